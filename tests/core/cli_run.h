// Runs the built rinkedit-cli as a user would, for the command-line tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rinkedit::testing_cli {

struct CliRun {
  int exit_status;
  std::string out;
  std::string err;
};

// Files of this process only: several builds may run their tests at once.
inline std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) /
         ("cli_test_" + std::to_string(::getpid()) + "_" + name);
}

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs rinkedit-cli with `arguments`, which may end in a shell redirection of
// its standard input ("< values.txt"). A run that hangs (a FIFO opened for a
// blocking read) is ended after a minute and gives exit status 124.
inline CliRun Cli(const std::string& arguments) {
  const auto out = TempFile("out");
  const auto err = TempFile("err");
  const std::string command = "timeout 60 " + std::string(RINKEDIT_BIN_DIR) + "/rinkedit-cli " +
                              arguments + " >" + out.string() + " 2>" + err.string();
  const int status = std::system(command.c_str());
  CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

}  // namespace rinkedit::testing_cli
