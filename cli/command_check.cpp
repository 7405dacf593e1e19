// rinkedit-cli check ROM [--rules RULES.json] [--json] [--strict]: loads ROM as
// the editor does and lists what is questionable about its league: problems,
// a league's own rules (from RULES.json, "-" for standard input;
// rules/rules_file.h) and notes (rom/league_check.h).
//
// Exit statuses, as a checker's: 0 no problems (rules and notes alone do not
// fail; under --strict rules do), 1 problems found, 2 usage errors and files
// that cannot be read or are no ROM.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/file_io.h"
#include "base/printable.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/json_text.h"
#include "cli/report.h"
#include "rom/league_check.h"
#include "rom/picture_source.h"
#include "rules/rules_file.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string rules;
  bool json = false;
  bool strict = false;
};

nlohmann::json ToJson(const std::vector<Finding>& findings) {
  using nlohmann::json;
  json list = json::array();
  for (const Finding& finding : findings) {
    const auto number_or_null = [](int n) { return n == 0 ? json(nullptr) : json(n); };
    list.push_back({{"level", LevelName(LevelOf(finding.kind))},
                    {"kind", KindName(finding.kind)},
                    {"team", number_or_null(finding.team)},
                    {"player", number_or_null(finding.player)},
                    {"field", finding.field.empty() ? json(nullptr) : json(finding.field)},
                    {"message", BytesAsCodePoints(DescribeFinding(finding))}});
  }
  return {{"findings", std::move(list)}};
}

void Check(const Options& options, int& exit_status) {
  exit_status = kExitUsage;
  const bool rules_from_stdin = options.rules == kStandardStream;
  std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the ROM"}};
  if (rules_from_stdin) {
    inputs.push_back({{}, "the rules file on standard input", true});
  } else if (!options.rules.empty()) {
    inputs.push_back({PathFromUtf8(options.rules), "the rules file"});
  }
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  LeagueLimits limits;
  if (!options.rules.empty()) {
    const Result<LeagueLimits> read =
        rules_from_stdin ? ReadRulesStandardInput() : ReadRulesFile(PathFromUtf8(options.rules));
    if (!read) {
      Refuse(read.error().message);
      return;
    }
    limits = *read;
  }
  const CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  // A loaded ROM has no chosen pictures: its own logos measure the space.
  const std::vector<Finding> findings =
      CheckLeague(loaded->model, limits, FilePictureSource(), loaded->warnings);
  const FindingCounts counts = CountFindings(findings);
  if (options.json) {
    std::cout << ToJson(findings).dump(2, ' ', true) << "\n";
  } else {
    for (const Finding& finding : findings) {
      std::cout << Printable(std::string(LevelName(LevelOf(finding.kind))) + ": " +
                             DescribeFinding(finding) + " [" + std::string(KindName(finding.kind)) +
                             "]")
                << "\n";
    }
    std::cout << Printable(options.rom) << ": " << DescribeCounts(counts) << "\n";
  }
  exit_status =
      counts.problems > 0 || (options.strict && counts.rules > 0) ? kExitRefused : kExitDone;
}

}  // namespace

void AddCheckCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "check",
      "Load ROM as the editor does and list its league's problems, broken rules and notes; "
      "exit 1 when there are problems");
  command->add_option("ROM", options->rom, "the ROM file to check")
      ->required()
      ->check(NamesAFile());
  command
      ->add_option("--rules", options->rules,
                   "a JSON file of the league's own limits (at most 64 KiB; - for standard "
                   "input): unique_player_names, min_players, max_players, max_rating, "
                   "max_team_skill_total")
      ->check(NamesAFile());
  command->add_flag("--json", options->json,
                    "print {\"findings\": [{level, kind, team, player, field, message}]}");
  command->add_flag("--strict", options->strict, "also exit 1 when a rule is broken");
  command->callback([options, &exit_status] { Check(*options, exit_status); });
}

}  // namespace rinkedit::cli
