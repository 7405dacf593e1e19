// Runs the built rinkedit-cli as a user would, for the command-line tests.
#pragma once

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/file_io.h"
#include "tests/support/process_tag.h"

namespace rinkedit::testing_cli {

struct CliRun {
  int exit_status;
  std::string out;
  std::string err;
};

// Files of this process only: several builds may run their tests at once.
inline std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::path(testing::TempDir()) /
         ("cli_test_" + testing_files::ProcessTag() + "_" + name);
}

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

#ifdef _WIN32
// Windows: the rinkedit-cli.exe beside this test program, through cmd.exe and
// its UTF-16 command line, so arguments outside ASCII arrive as they are.
inline CliRun Cli(const std::string& arguments) {
  const auto out = TempFile("out");
  const auto err = TempFile("err");
  wchar_t self[MAX_PATH];
  const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::filesystem::path cli =
      std::filesystem::path(std::wstring(self, length)).parent_path() / L"rinkedit-cli.exe";
  // cmd /c drops the first and last quote of the whole line.
  const std::wstring command = L"\"\"" + cli.native() + L"\" " + PathFromUtf8(arguments).native() +
                               L" >\"" + out.native() + L"\" 2>\"" + err.native() + L"\"\"";
  const int status = ::_wsystem(command.c_str());
  CliRun run{status, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}
#else
// The program, for a shell command of a test's own.
inline std::string CliProgram() {
  return std::string(RINKEDIT_BIN_DIR) + "/rinkedit-cli";
}

// Runs a shell command (rinkedit-cli named by CliProgram()) that may redirect
// its streams itself; what it leaves on them is caught. Ended after a minute.
inline CliRun Shell(const std::string& command) {
  const auto out = TempFile("out");
  const auto err = TempFile("err");
  const std::string wrapped =
      "timeout 60 sh -c '" + command + "' >" + out.string() + " 2>" + err.string();
  const int status = std::system(wrapped.c_str());
  CliRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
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
#endif

}  // namespace rinkedit::testing_cli
