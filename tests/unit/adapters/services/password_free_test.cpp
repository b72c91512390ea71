#include "ferrowind/adapters/services/password_free.h"

#include <gtest/gtest.h>

namespace ferrowind {
namespace {

TEST(PasswordFree, HidesThePasswordOfAUri) {
  EXPECT_EQ(PasswordFree("postgresql://anna:secret@db.example:5432/calendars"),
            "postgresql://anna:***@db.example:5432/calendars");
}

TEST(PasswordFree, HidesAPasswordThatHoldsAnAtSignOrASlash) {
  EXPECT_EQ(PasswordFree("postgresql://anna:se@cret@db/x"), "postgresql://anna:***@db/x");
  EXPECT_EQ(PasswordFree("postgresql://anna:se/cret@db/x"), "postgresql://anna:***@db/x");
}

TEST(PasswordFree, HidesEveryPasswordInAText) {
  EXPECT_EQ(PasswordFree("tried a://u:one@h and b://u:two@h"), "tried a://u:***@h and b://u:***@h");
}

TEST(PasswordFree, LeavesAUriWithoutAPasswordAsItIs) {
  for (const char* text : {"postgresql://db.example:5432/calendars", "postgresql://anna@db/x",
                           "sqlite:/tmp/a.db", "see https://example.org/a:b", "", "://"}) {
    EXPECT_EQ(PasswordFree(text), text);
  }
}

TEST(PasswordFree, HidesTheValueOfAKeyword) {
  EXPECT_EQ(PasswordFree("host=db password=secret user=anna"), "host=db password=*** user=anna");
  EXPECT_EQ(PasswordFree("PWD = secret;Server=db"), "PWD = ***;Server=db");
  EXPECT_EQ(PasswordFree("postgresql://db/x?user=anna&sslpassword=secret&a=b"),
            "postgresql://db/x?user=anna&sslpassword=***&a=b");
}

TEST(PasswordFree, HidesAQuotedValueWhole) {
  EXPECT_EQ(PasswordFree(R"(password='two \' words' host=db)"), "password=*** host=db");
  EXPECT_EQ(PasswordFree("password='never closed"), "password=***");
}

TEST(PasswordFree, LeavesOtherTextAsItIs) {
  for (const char* text : {"@Comment = password", "password=", "passwords = many", "= 1", "a=b"}) {
    EXPECT_EQ(PasswordFree(text), text);
  }
}

}  // namespace
}  // namespace ferrowind
