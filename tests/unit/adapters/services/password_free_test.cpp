#include "ferrowind/adapters/services/password_free.h"

#include <string>

#include <gtest/gtest.h>

namespace ferrowind {
namespace {

TEST(PasswordFree, HidesThePasswordOfAUri) {
  EXPECT_EQ(PasswordFree("postgresql://anna:secret@db.example:5432/calendars"), "postgresql://anna:***");
}

TEST(PasswordFree, HidesAPasswordThatHoldsAnAtSignOrASlash) {
  EXPECT_EQ(PasswordFree("postgresql://anna:se@cret@db/x"), "postgresql://anna:***");
  EXPECT_EQ(PasswordFree("postgresql://anna:se/cret@db/x"), "postgresql://anna:***");
}

TEST(PasswordFree, HidesAllThatFollowsAsNobodyKnowsWhereAPasswordEnds) {
  EXPECT_EQ(PasswordFree("tried a://u:one@h and b://u:two@h"), "tried a://u:***");
  EXPECT_EQ(PasswordFree("a://h/x and b://u:two@h"), "a://h/x and b:***");
  for (const char* sign : {"'", "\"", " ", "\t", "\n", "&", ";", "\\"}) {
    const std::string password = std::string("one") + sign + "two";
    EXPECT_EQ(PasswordFree("to postgresql://anna:" + password + "@db"), "to postgresql://anna:***");
    EXPECT_EQ(PasswordFree("password=" + password), "password=***");
  }
}

TEST(PasswordFree, HidesWhatAUriEncodes) {
  EXPECT_EQ(PasswordFree("postgresql://db/x?pass%77ord=secret"), "postgresql://db/x?pass***");
}

TEST(PasswordFree, LeavesAUriWithoutAPasswordAsItIs) {
  for (const char* text : {"postgresql://db.example:5432/calendars", "postgresql://anna@db/x",
                           "sqlite:/tmp/a.db", "see https://example.org/a:b", "", "://"}) {
    EXPECT_EQ(PasswordFree(text), text);
  }
}

TEST(PasswordFree, HidesTheValueOfAKeyword) {
  EXPECT_EQ(PasswordFree("host=db password=secret user=anna"), "host=db password=***");
  EXPECT_EQ(PasswordFree("PWD = secret;Server=db"), "PWD = ***");
  EXPECT_EQ(PasswordFree("postgresql://db/x?user=anna&sslpassword=secret&a=b"),
            "postgresql://db/x?user=anna&sslpassword=***");
  for (const std::string keyword : {"oauth_client_secret", "scram_client_key", "scram_server_key"}) {
    EXPECT_EQ(PasswordFree("postgresql://db/x?" + keyword + "=abc&a=b"),
              "postgresql://db/x?" + keyword + "=***");
  }
}

TEST(PasswordFree, HidesAQuotedValueWhole) {
  EXPECT_EQ(PasswordFree(R"(password='two \' words' host=db)"), "password=***");
  EXPECT_EQ(PasswordFree("password='never closed"), "password=***");
}

TEST(PasswordFree, LeavesOtherTextAsItIs) {
  for (const char* text : {"@Comment = password", "password=", "passwords = many", "= 1", "a=b"}) {
    EXPECT_EQ(PasswordFree(text), text);
  }
}

}  // namespace
}  // namespace ferrowind
