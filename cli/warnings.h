// Warnings of a subcommand: what the user should know that did not stop it
// (a loader warning, a value the values file cannot carry, a picture path the
// import cleared). `--strict` makes any of them a refusal, for pipelines.
//
// Warnings are bounded: the first few of each kind are printed, then one line
// says how many more there are. A values file that repeats its [BPEG] section
// ten thousand times warns of a million dropped pictures in a dozen lines.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace rinkedit::cli {

enum class WarningKind {
  kRom,              // the loader's, about the ROM read
  kValuesLoss,       // a value the values file cannot carry back
  kSpreadsheetLoss,  // a name the players spreadsheet cannot carry back
  kPicture,          // a picture path of the values file that was dropped
  kPartMissing,      // a part --parts asks for that the values file lacks
  kPlayersLeftOut,   // named players the values file leaves out of a roster
  kTextSkipped,      // text after a section of the values file that the import skipped
  kGoalkeepers,      // players the goalkeeper rule made goalkeepers
  kResult,           // about the file a command wrote
};

struct Warning {
  WarningKind kind;
  std::string text;
};

// How many warnings of one kind are printed.
inline constexpr std::size_t kWarningsShownPerKind = 10;

// The lines that report `warnings`: the first kWarningsShownPerKind of each
// kind, in their order, then for each kind with more a line "N more warnings
// about <what> not shown". Not yet escaped for the terminal.
std::vector<std::string> BoundedWarningLines(const std::vector<Warning>& warnings);

// Adds the --strict flag to `command`.
void AddStrictFlag(CLI::App& command, bool& strict);

// Prints the warnings' lines on stderr as "warning: ...". Answers whether the
// command may go on: always, unless `strict` and there is a warning; it then
// says on stderr that nothing is written.
bool ReportWarnings(const std::vector<Warning>& warnings, bool strict);

// The same strings, all of one kind.
std::vector<Warning> WarningsOf(WarningKind kind, const std::vector<std::string>& texts);

}  // namespace rinkedit::cli
