// What rinkedit-cli says of itself: --version, and its usage when run bare.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "base/version.h"
#include "tests/cli/cli_run.h"

namespace {

using namespace rinkedit::testing_cli;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(CliVersion, VersionNamesTheBuildAndTheLicence) {
  const CliRun run = Cli("--version");
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_THAT(run.out, StartsWith("rinkedit-cli " + std::string(rinkedit::VersionText()) + "\n"));
  EXPECT_THAT(run.out, HasSubstr("GPL-3.0-or-later"));
  EXPECT_EQ(run.err, "");
}

// Run with nothing, it shows its usage under its own name, as a usage error;
// so does a command missing an argument.
TEST(CliVersion, NoArgumentsPrintTheUsageAndExit2) {
  const CliRun run = Cli("");
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, HasSubstr("Usage: rinkedit-cli [OPTIONS] SUBCOMMAND"));
  EXPECT_THAT(run.err, HasSubstr("--version"));
  for (const char* command : {"sample", "info", "export", "build", "patch", "apply"}) {
    EXPECT_THAT(run.err, HasSubstr(std::string("\n  ") + command + " ")) << command;
  }
  EXPECT_THAT(Cli("info").err, HasSubstr("\nUsage: rinkedit-cli info [OPTIONS] ROM\n"));
}

}  // namespace
