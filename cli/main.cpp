// rinkedit-cli: the editor's batch companion.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "base/version.h"
#include "cli/arguments.h"
#include "cli/commands.h"

namespace {

using namespace rinkedit::cli;

constexpr AddCommand kCommands[] = {
    AddSampleCommand, AddInfoCommand,  AddBuildCommand,
    AddExportCommand, AddPatchCommand, AddApplyCommand,
};

}  // namespace

int main(int argc, char** argv) {
  UseBinaryStandardStreams();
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
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> arguments = Utf8Arguments(argc, argv);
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
    std::cerr << "rinkedit-cli: " << error.what() << "\n\n";
    // The usage of the subcommand that was named, else of the whole program.
    const auto named = app.get_subcommands();
    std::cerr << (named.empty() ? app.help() : named.front()->help(app.get_name()));
    return kExitUsage;
  }
  return exit_status;
}
