// rinkedit-cli diff A B [--json]: every difference between the league of ROM A
// and that of B, in the league's words, one line each (rom/league_diff.h). B
// is a ROM; a BPS or IPS patch, applied to A and checked as `apply` does; or a
// values file, imported onto A and built as `build` does ("-": B on standard
// input; A is a file), each read within the limits of its kind
// (cli/league_source.h). Bytes that differ outside every field the editor
// knows are one summary line.
//
// Exit statuses, as diff's and cmp's: 0 the same league, 1 they differ,
// 2 usage errors and files that cannot be read, applied or loaded.
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/file_io.h"
#include "base/printable.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/json_text.h"
#include "cli/league_source.h"
#include "cli/report.h"
#include "patch/patch.h"
#include "rom/league_diff.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "values/values_reader.h"

namespace rinkedit::cli {
namespace {

// AddDiffCommand fills an Options while the arguments are parsed, and its callback passes it to
// Diff. Diff loads A first, because LeagueOfB needs A's image and model to turn a patch or a
// values file into a league. Whatever form B has, LeagueOfB ends in ParseRom, so DiffRoms gets two
// leagues read by the same kind of loading. The resulting LeagueDiff is then printed as JSON
// through ToJson or as text lines, and also decides the exit status.
struct Options {
  std::string a;
  std::string b;
  bool json = false;
};

// The league B stands for, given A, read as its kind is read by every other
// command (cli/league_source.h). A refusal that was printed already is an
// Error without a message.
Result<LoadedRom> LeagueOfB(const Options& options, const LoadedRom& a) {
  const bool from_stdin = options.b == kStandardStream;
  const LeagueSourceNames names{from_stdin ? "standard input" : options.b, options.a};
  const FilePictureSource pictures;
  if (from_stdin) {
    // A pipe shows its kind only once read: as far as the largest kind may go.
    const std::uint64_t limit = LeagueSourceLimit();
    Result<FileContent> read = ReadStandardInput(limit);
    if (!read) return read.error();
    if (read->size > limit) {
      return Error{"standard input holds more than " + SizeText(limit) +
                   "; B is a ROM, a patch of at most " + SizeText(kMaxPatchFileSize) +
                   " or a values file of at most " + SizeText(kValuesFileLimit)};
    }
    return LeagueOfBytes(read->bytes, a, names, ".", CheckImportedPicture, pictures);
  }
  const std::filesystem::path path = PathFromUtf8(options.b);
  // The first bytes and the size tell the kind, and so the limit it is read within.
  const Result<FileContent> head = ReadFileHead(path, 8);
  if (!head) return head.error();
  switch (KindOfLeagueSource(head->bytes, head->size)) {
    case LeagueSourceKind::kPatch: {
      const Result<std::vector<std::uint8_t>> patch =
          ReadInputOrReport(options.b, kMaxPatchFileSize, PatchFileRule());
      if (!patch) return Error{};
      return LeagueOfPatch(*patch, a, names);
    }
    case LeagueSourceKind::kRom: {
      CoreResult<LoadedRom> loaded = LoadRomOrReport(options.b);
      if (!loaded) return Error{};
      return std::move(loaded).value();
    }
    case LeagueSourceKind::kValues:
      break;
  }
  return LeagueOfValues(ImportValuesFile(path, a.model), a, pictures, names);
}

nlohmann::json ToJson(const LeagueDiff& diff) {
  using nlohmann::json;
  json changes = json::array();
  for (const LeagueChange& c : diff.changes) {
    const auto value = [&c](const std::string& text) {
      if (text.empty()) return json(nullptr);
      return c.numeric ? json(std::stoull(text)) : json(BytesAsCodePoints(text));
    };
    json change = {{"team", c.team == 0 ? json(nullptr) : json(c.team)},
                   {"player", c.player == 0 ? json(nullptr) : json(c.player)}};
    switch (c.kind) {
      case ChangeKind::kValue:
        change["field"] = c.field;
        change["from"] = value(c.from);
        change["to"] = value(c.to);
        break;
      case ChangeKind::kPlayerAdded:
        change["field"] = "player";
        change["from"] = nullptr;
        change["to"] = BytesAsCodePoints(c.player_name);
        change["shifts"] = c.shifts;
        break;
      case ChangeKind::kPlayerRemoved:
        change["field"] = "player";
        change["from"] = BytesAsCodePoints(c.player_name);
        change["to"] = nullptr;
        change["shifts"] = c.shifts;
        break;
      case ChangeKind::kPlayerMoved:
        change["field"] = "place";
        change["from"] = {{"team", c.team}, {"player", c.player}};
        change["to"] = {{"team", c.to_team}, {"player", c.to_player}};
        break;
      case ChangeKind::kPicture:
        change["slot"] = c.slot;
        change["field"] = "picture";
        change["from"] = c.numeric ? value(c.from) : json(nullptr);
        change["to"] = c.numeric ? value(c.to) : json(nullptr);
        if (!c.numeric) change["bytes_differ"] = c.differ;
        break;
    }
    if (c.kind != ChangeKind::kPicture && c.player != 0) {
      change["name"] = BytesAsCodePoints(c.player_name);
    }
    change["message"] = BytesAsCodePoints(DescribeChange(c));
    changes.push_back(std::move(change));
  }
  return {{"changes", std::move(changes)}, {"other_bytes", diff.other_bytes}};
}

void Diff(const Options& options, int& exit_status) {
  exit_status = kExitUsage;
  std::vector<InputFile> inputs = {{PathFromUtf8(options.a), "A"}};
  inputs.push_back(options.b == kStandardStream ? InputFile{{}, "B on standard input", true}
                                                : InputFile{PathFromUtf8(options.b), "B"});
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const CoreResult<LoadedRom> a = LoadRomOrReport(options.a);
  if (!a) return;
  const Result<LoadedRom> b = LeagueOfB(options, *a);
  if (!b) {
    if (!b.error().message.empty()) Refuse(b.error().message);
    return;
  }
  const LeagueDiff diff = DiffRoms(a->image, a->model, b->image, b->model);
  if (options.json) {
    std::cout << ToJson(diff).dump(2, ' ', true) << "\n";
  } else {
    for (const LeagueChange& change : diff.changes) {
      std::cout << Printable(DescribeChange(change)) << "\n";
    }
    if (diff.other_bytes != 0) std::cout << DescribeOtherBytes(diff) << "\n";
  }
  exit_status = diff.changes.empty() && diff.other_bytes == 0 ? kExitDone : kExitRefused;
}

}  // namespace

void AddDiffCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "diff",
      "List every difference between the league of ROM A and that of B, in the league's words; "
      "B is a ROM, a BPS or IPS patch applied to A, or a values file imported onto A; exit 1 "
      "when they differ");
  command->add_option("A", options->a, "the ROM to compare from; a file, not standard input")
      ->required()
      ->check(NamesAFile())
      ->check(NamesNoStream(
          "'-' is standard input, which A cannot be (B can): name its file, ./- for one named -"));
  command
      ->add_option("B", options->b,
                   "a ROM, a BPS or IPS patch for A, or a values file; - for standard input")
      ->required()
      ->check(NamesAFile());
  command->add_flag("--json", options->json,
                    "print {\"changes\": [{team, player, field, from, to}], \"other_bytes\": N}");
  command->callback([options, &exit_status] { Diff(*options, exit_status); });
}

}  // namespace rinkedit::cli
