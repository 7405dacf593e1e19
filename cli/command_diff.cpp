// rinkedit-cli diff A B [--json]: every difference between the league of ROM A
// and that of B, in the league's words, one line each (rom/league_diff.h). B
// is a ROM; a BPS or IPS patch, applied to A and checked as `apply` does; or a
// values file, imported onto A and built as `build` does ("-": B on standard
// input). Bytes that differ outside every field the editor knows are one
// summary line.
//
// Exit statuses, as diff's and cmp's: 0 the same league, 1 they differ,
// 2 usage errors and files that cannot be read, applied or loaded.
#include <algorithm>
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
#include "patch/patch.h"
#include "rom/league_diff.h"
#include "rom/league_rules.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "values/values_problems.h"
#include "values/values_reader.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string a;
  std::string b;
  bool json = false;
};

// The league B stands for, given A.
Result<LoadedRom> LeagueOfB(const Options& options, const LoadedRom& a) {
  const bool from_stdin = options.b == kStandardStream;
  const std::string shown = from_stdin ? "standard input" : options.b;
  const std::uint64_t limit = std::max<std::uint64_t>(kMaxPatchFileSize, kValuesFileLimit);
  std::vector<std::uint8_t> bytes;
  if (from_stdin) {
    Result<FileContent> read = ReadStandardInput(limit);
    if (!read) return Error{"standard input: " + read.error().message};
    if (read->size > limit) return Error{"standard input holds more than " + SizeText(limit)};
    bytes = std::move(read->bytes);
  } else {
    Result<std::vector<std::uint8_t>> read = ReadInputOrReport(
        options.b, limit, "B is a ROM, a patch or a values file of at most " + SizeText(limit));
    if (!read) return Error{};  // reported
    bytes = std::move(read).value();
  }
  if (PatchKindOfBytes(bytes)) {
    const PatchResult<std::vector<std::uint8_t>> patched = ApplyPatch(bytes, a.image.bytes());
    if (!patched) return Error{shown + ": " + Describe(patched.error())};
    CoreResult<LoadedRom> loaded = ParseRom(*patched);
    if (!loaded) return Error{shown + " applied to " + options.a + ": " + Describe(loaded.error())};
    return std::move(loaded).value();
  }
  if (bytes.size() == layout::kRomSize) {
    CoreResult<LoadedRom> loaded = ParseRom(bytes);
    if (!loaded) return Error{shown + ": " + Describe(loaded.error())};
    return std::move(loaded).value();
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::filesystem::path folder =
      from_stdin ? std::filesystem::path(".") : PathFromUtf8(options.b).parent_path();
  ImportResult imported = ImportValues(text, a.model, folder);
  if (!imported) {
    if (imported.error().problem == values_problem::kNotValuesFile) {
      return Error{shown + " is neither a ROM, a BPS or IPS patch nor a values file"};
    }
    return Error{shown + ": " + Describe(imported.error())};
  }
  // Built as `build` builds it, then loaded as the ROM it makes would be.
  EditorModel model = std::move(imported).value().model;
  CloseGoalkeeperBlocks(model);
  const CoreResult<BuiltRom> built = BuildRom(a.image, model, FilePictureSource());
  if (!built) return Error{shown + " built onto " + options.a + ": " + Describe(built.error())};
  CoreResult<LoadedRom> loaded = ParseRom(built->image.bytes());
  if (!loaded) return Error{shown + " built onto " + options.a + ": " + Describe(loaded.error())};
  return std::move(loaded).value();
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
        break;
      case ChangeKind::kPlayerRemoved:
        change["field"] = "player";
        change["from"] = BytesAsCodePoints(c.player_name);
        change["to"] = nullptr;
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
  command->add_option("A", options->a, "the ROM to compare from")->required()->check(NamesAFile());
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
