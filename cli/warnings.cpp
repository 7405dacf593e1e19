/*
 * Turns a command's warnings into a bounded list of lines on stderr and decides whether the
 * command may go on. Warnings are counted per kind in an array indexed by the enum's value, so the
 * order of WarningKind sets both the array's size and the order of the closing lines.
 */
#include "cli/warnings.h"

#include <array>
#include <iostream>

#include "cli/report.h"

namespace rinkedit::cli {
namespace {

// kResult must stay the last kind: one added after it would index past the end of `seen`.
constexpr std::size_t kKinds = static_cast<std::size_t>(WarningKind::kResult) + 1;

const char* WhatTheyAreAbout(WarningKind kind) {
  switch (kind) {
    case WarningKind::kRom:
      return "the ROM";
    case WarningKind::kValuesLoss:
      return "values the values file cannot carry";
    case WarningKind::kSpreadsheetLoss:
      return "names the players spreadsheet cannot carry";
    case WarningKind::kPicture:
      return "dropped pictures";
    case WarningKind::kPartMissing:
      return "parts the values file lacks";
    case WarningKind::kPlayersLeftOut:
      return "players left out";
    case WarningKind::kTextSkipped:
      return "text skipped";
    case WarningKind::kGoalkeepers:
      return "players made goalkeepers";
    case WarningKind::kResult:
      return "the file written";
  }
  return "";
}

}  // namespace

std::vector<std::string> BoundedWarningLines(const std::vector<Warning>& warnings) {
  std::array<std::size_t, kKinds> seen{};
  std::vector<std::string> lines;
  for (const Warning& warning : warnings) {
    // The count goes up also for warnings that are not shown: the tenth of a kind is printed, the
    // eleventh only counted.
    if (++seen[static_cast<std::size_t>(warning.kind)] <= kWarningsShownPerKind) {
      lines.push_back(warning.text);
    }
  }
  for (std::size_t kind = 0; kind < kKinds; ++kind) {
    // Without this skip the unsigned subtraction below would wrap for a kind seen fewer than ten
    // times. With 13 dropped pictures it yields 3: "3 more warnings about dropped pictures not
    // shown".
    if (seen[kind] <= kWarningsShownPerKind) continue;
    const std::size_t more = seen[kind] - kWarningsShownPerKind;
    lines.push_back(std::to_string(more) + (more == 1 ? " more warning" : " more warnings") +
                    " about " + WhatTheyAreAbout(static_cast<WarningKind>(kind)) + " not shown");
  }
  return lines;
}

void AddStrictFlag(CLI::App& command, bool& strict) {
  // CLI11 keeps a reference to `strict` and sets it during parsing, so the variable must outlive
  // the parse.
  command.add_flag("--strict", strict,
                   "refuse (exit status 1, nothing written) when there is any warning");
}

bool ReportWarnings(const std::vector<Warning>& warnings, bool strict) {
  for (const std::string& line : BoundedWarningLines(warnings)) Warn(line);
  if (!strict || warnings.empty()) return true;
  // The number is that of all warnings, not of the lines printed above. As the text says nothing
  // was written, a command must ask here before it writes its output.
  Refuse("refused under --strict: " + std::to_string(warnings.size()) +
         (warnings.size() == 1 ? " warning" : " warnings") + "; nothing was written");
  return false;
}

std::vector<Warning> WarningsOf(WarningKind kind, const std::vector<std::string>& texts) {
  std::vector<Warning> warnings;
  warnings.reserve(texts.size());
  for (const std::string& text : texts) warnings.push_back({kind, text});
  return warnings;
}

}  // namespace rinkedit::cli
