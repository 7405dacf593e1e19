// Runs the built rinkedit-cli as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

// What one run left behind; exit_status is -1 when the command did not exit normally.
struct CliRun {
  int exit_status;
  std::string out;
  std::string err;
};

// Files of this process only: several builds may run their tests at once.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) /
         ("cli_test_" + std::to_string(::getpid()) + "_" + name);
}

// Binary mode keeps bytes and line ends as they are. A file that cannot be opened gives an empty
// string, not an error.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shell sends both output streams to files, which are read back once the command has ended.
// Arguments go into the shell line unquoted, so a path with a space in it would be split in two.
CliRun Cli(const std::string& arguments) {
  const auto out = TempFile("out");
  const auto err = TempFile("err");
  const std::string command = std::string(RINKEDIT_BIN_DIR) + "/rinkedit-cli " + arguments + " >" +
                              out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  // std::system returns a wait status, from which the exit code has to be unpacked. The files are
  // read here, before the removal below; their names are the same for each run of this process, so
  // runs must follow one another.
  CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The reading half relies on the file being whole, so the cut to 4194303 bytes comes after it, and
// the runs without a ROM come last.
TEST(Cli, SampleThenInfoAsJsonAndTheExitStatuses) {
  const std::string rom = TempFile("league.rom").string();
  ASSERT_EQ(Cli("sample " + rom + " --seed 3").exit_status, 0);

  const CliRun info = Cli("info --json " + rom);
  ASSERT_EQ(info.exit_status, 0) << info.err;
  const nlohmann::json json = nlohmann::json::parse(info.out);
  // Asserted, not just expected, because the lines below index into both arrays.
  ASSERT_EQ(json["teams"].size(), 28u);
  ASSERT_EQ(json["slots"].size(), 90u);
  const auto& team1 = json["teams"][0];
  EXPECT_EQ(team1["number"], 1);
  EXPECT_EQ(team1["players"].size(), 32u);
  EXPECT_EQ(team1["players"][31]["stats"].size(), 15u);
  EXPECT_EQ(team1["skills"].size(), 7u);
  EXPECT_EQ(team1["colours"]["away"].size(), 8u);
  const std::string comment = team1["comments"][0];
  EXPECT_EQ(comment.size(), 30u);  // the NUL and the bytes after it kept
  EXPECT_NE(comment.find('\0'), std::string::npos);
  EXPECT_TRUE(json["teams"][2]["players"].empty());
  EXPECT_EQ(json["slots"][0]["label"], "menu arena background (320x240, compression:85%)");
  EXPECT_EQ(json["slots"][42]["size"], 43084);

  std::filesystem::resize_file(rom, 4194303);
  const CliRun refused = Cli("info " + rom);
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_EQ(refused.err, "rinkedit-cli: " + rom + ": file is 4194303 bytes, a ROM is 4194304\n");
  std::filesystem::remove(rom);

  const CliRun usage = Cli("info");
  EXPECT_EQ(usage.exit_status, 2);
  EXPECT_NE(usage.err.find("Usage:"), std::string::npos);
  EXPECT_EQ(Cli("").exit_status, 2);
}

}  // namespace
