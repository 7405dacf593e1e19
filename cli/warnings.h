// Warnings of a subcommand: what the user should know that did not stop it
// (a loader warning, a value the values file cannot carry, a picture path the
// import cleared). `--strict` makes any of them a refusal, for pipelines.
#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace rinkedit::cli {

// Adds the --strict flag to `command`.
void AddStrictFlag(CLI::App& command, bool& strict);

// Prints each warning on stderr as "warning: ...". Answers whether the command
// may go on: always, unless `strict` and there is a warning; it then says on
// stderr that nothing is written.
bool ReportWarnings(const std::vector<std::string>& warnings, bool strict);

}  // namespace rinkedit::cli
