#include "host/session/private_arguments.h"

#include <array>
#include <cstdlib>
#include <string>

#include <gmock/gmock.h>

namespace ferrowind::host {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

TEST(PrivateArguments, KeepThePasswordsThatTheSystemNoLongerShows) {
  std::string name = "program";
  std::string uri = "--database=postgresql://anna:sesame@host/db?sslpassword=mellon";
  std::string keyword = "--pwd=x";
  std::string other = "--open";
  std::array<char*, 5> argv = {name.data(), uri.data(), keyword.data(), other.data(), nullptr};
  PrivateArguments arguments(4, argv.data());

  EXPECT_EQ(name, "program");
  EXPECT_EQ(uri.size(), 62U) << "nothing moved";
  EXPECT_THAT(uri, HasSubstr("--database=postgresql://anna:***@host/db?sslpassword=***"));
  EXPECT_THAT(uri, Not(HasSubstr("mellon")));
  EXPECT_EQ(keyword, "--pwd=*") << "what hides it has no more room than it had";
  EXPECT_EQ(other, "--open");

  EXPECT_THAT(
      arguments.BehindName(),
      ElementsAre("--database=postgresql://anna:sesame@host/db?sslpassword=mellon", "--pwd=x", "--open"));
  EXPECT_EQ(arguments.Count(), 4);
  EXPECT_STREQ(arguments.Values()[0], "program");
  EXPECT_STREQ(arguments.Values()[2], "--pwd=x");
  EXPECT_EQ(arguments.Values()[4], nullptr);
}

TEST(PrivateArguments, MoveThePasswordOfTheEnvironment) {
  std::string shown = "PGPASSWORD=sesame";
  ASSERT_EQ(putenv(shown.data()), 0);
  const PrivateArguments arguments(0, nullptr);
  EXPECT_STREQ(std::getenv("PGPASSWORD"), "sesame");
  EXPECT_THAT(shown, Not(HasSubstr("sesame")));
  unsetenv("PGPASSWORD");
}

TEST(PrivateArguments, OfAProgramWithoutAnyAreNone) {
  const PrivateArguments arguments(0, nullptr);
  EXPECT_THAT(arguments.BehindName(), ElementsAre());
}

}  // namespace
}  // namespace ferrowind::host
