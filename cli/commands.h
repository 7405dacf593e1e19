// The subcommands of rinkedit-cli. Each lives in its own command_<name>.cpp and
// adds itself to the application through one function listed here and in
// main.cpp's kCommands.
//
// Exit statuses, shared by every subcommand: 0 done, 1 refused (the reason is
// on stderr: a ROM or file that did not pass, a file that could not be
// written), 2 usage error (the usage is on stderr).
#pragma once

#include <CLI/CLI.hpp>

namespace rinkedit::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// Adds one subcommand to `app`. Its callback runs during parsing and stores
// its exit status in `exit_status`.
using AddCommand = void (*)(CLI::App& app, int& exit_status);

void AddSampleCommand(CLI::App& app, int& exit_status);
void AddInfoCommand(CLI::App& app, int& exit_status);
void AddBuildCommand(CLI::App& app, int& exit_status);
void AddExportCommand(CLI::App& app, int& exit_status);
void AddPatchCommand(CLI::App& app, int& exit_status);
void AddApplyCommand(CLI::App& app, int& exit_status);
// check and diff answer as checkers do: 0 nothing found, 1 found, 2 errors.
void AddCheckCommand(CLI::App& app, int& exit_status);
void AddDiffCommand(CLI::App& app, int& exit_status);
void AddPicturesCommand(CLI::App& app, int& exit_status);
void AddPlayersCommand(CLI::App& app, int& exit_status);

}  // namespace rinkedit::cli
