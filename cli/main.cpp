// rinkedit-cli: the editor's batch companion.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "base/temporary_files.h"
#include "base/version.h"
#include "cli/commands.h"
#include "cli/report.h"
#include "cli/system.h"

namespace {

using namespace rinkedit::cli;

constexpr AddCommand kCommands[] = {
    AddSampleCommand, AddInfoCommand,  AddBuildCommand, AddExportCommand,   AddPatchCommand,
    AddApplyCommand,  AddCheckCommand, AddDiffCommand,  AddPicturesCommand, AddPlayersCommand,
};

// The first argument when it is meant as a command but names none: CLI11
// would only say that a subcommand is required.
const std::string* UnknownCommand(const CLI::App& app, const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty() || arguments.front().front() == '-') {
    return nullptr;
  }
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    if (command->check_name(arguments.front())) return nullptr;
  }
  return &arguments.front();
}

std::string CommandNames(const CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
    names += (names.empty() ? "" : ", ") + command->get_name();
  }
  return names;
}

int Run(int argc, char** argv) {
  CLI::App app{"rinkedit-cli: inspect and make league ROMs of the ice-hockey cartridge",
               "rinkedit-cli"};
  app.require_subcommand(1);
  app.set_version_flag("--version",
                       "rinkedit-cli " + std::string(rinkedit::VersionText()) +
                           "\nLicense GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.",
                       "Print the version and exit");
  // "/x" is a path, never a Windows-style option, on every system.
  app.allow_windows_style_options(false);
  int exit_status = kExitDone;
  for (AddCommand add : kCommands) add(app, exit_status);
  // Run bare, it shows what it can do, as a usage error.
  if (argc <= 1) {
    std::cerr << app.help();
    return kExitUsage;
  }
  std::vector<std::string> arguments = Utf8Arguments(argc, argv);
  if (const std::string* unknown = UnknownCommand(app, arguments)) {
    Refuse("unknown command \"" + *unknown + "\"; the commands are " + CommandNames(app));
    std::cerr << "\n" << app.help();
    return kExitUsage;
  }
  try {
    // CLI11 takes the arguments last first.
    std::reverse(arguments.begin(), arguments.end());
    app.parse(arguments);
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << "\n";
    return kExitDone;
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return kExitDone;
  } catch (const CLI::CallForAllHelp&) {
    std::cout << app.help("", CLI::AppFormatMode::All);
    return kExitDone;
  } catch (const CLI::ParseError& error) {
    Refuse(error.what());
    // The usage of the subcommand that was named, else of the whole program.
    const auto named = app.get_subcommands();
    std::cerr << "\n" << (named.empty() ? app.help() : named.front()->help(app.get_name()));
    return kExitUsage;
  }
  return exit_status;
}

}  // namespace

int main(int argc, char** argv) {
  GuardClosedStandardStreams();
  UseBinaryStandardStreams();
  rinkedit::RemoveTemporaryFilesOnInterrupt();
  StandardOutputCapture standard_output;
  int exit_status = Run(argc, argv);
  // What was printed must have been written: a full disk or a closed stream
  // on standard output is a failure of the command.
  if (!standard_output.AllWritten() && exit_status == kExitDone) exit_status = kExitRefused;
  return exit_status;
}
