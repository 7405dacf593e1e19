// Imports arbitrary bytes as a values file into the sample's league and takes
// part of it, as `build --teams LIST --parts LIST` and the window's Import part
// of values… do. Checks that the import and the choice never crash, hang or
// read out of bounds, that a refusal always says why, and that exactly the
// chosen values change: each chosen team's chosen parts are the import's,
// everything else is the league's as it was, and a part named as missing has
// no section in the file.
//
// The input's first five bytes are the choice, the rest the values file:
// bytes 0 to 3 hold the teams (bit t - 1 for team t), byte 4 the parts (bit
// p for ValuesPart p). The choice goes through the lists as the command line
// writes them ("3,7-9", "names,roster"), so the lists' reading is fuzzed with it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "values/values_format.h"
#include "values/values_parts.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit;

constexpr std::size_t kChoiceBytes = 5;

const EditorModel& Sample() {
  static const EditorModel model = ParseRom(MakeSampleRom()).value().model;
  return model;
}

std::string ListOfTeams(std::uint32_t bits) {
  std::string text;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    if (bits & (1u << (t - 1))) text += (text.empty() ? "" : ",") + std::to_string(t);
  }
  return text;
}

std::string ListOfParts(std::uint8_t bits) {
  std::string text;
  for (int p = 0; p < kValuesPartCount; ++p) {
    if (bits & (1u << p)) {
      text += (text.empty() ? "" : ",") + std::string(ValuesPartName(static_cast<ValuesPart>(p)));
    }
  }
  return text;
}

// The choice the input's first bytes give; every team and part when a list is empty.
ValuesChoice ChoiceOf(const std::uint8_t* data) {
  ValuesChoice choice = EveryValue();
  const std::uint32_t teams = data[0] | (data[1] << 8) | (data[2] << 16) | ((data[3] & 0x0F) << 24);
  if (const std::string list = ListOfTeams(teams); !list.empty()) {
    const auto parsed = ParseTeamList(list);
    if (!parsed) fuzz::Fail("a team list the command line writes is refused:", list);
    choice.teams = *parsed;
  }
  if (const std::string list = ListOfParts(data[4]); !list.empty()) {
    const auto parsed = ParsePartList(list);
    if (!parsed) fuzz::Fail("a part list the command line writes is refused:", list);
    choice.parts = *parsed;
  }
  return choice;
}

void WriteSeed(const std::filesystem::path& path, std::uint32_t teams, std::uint8_t parts,
               const std::string& values) {
  std::string input(kChoiceBytes, '\0');
  for (int i = 0; i < 4; ++i)
    input[static_cast<std::size_t>(i)] = static_cast<char>(teams >> (8 * i));
  input[4] = static_cast<char>(parts);
  fuzz::WriteSeed(path, input + values);
}

// The sample's values file with every team's values changed, taken whole and
// in part, and one that lacks [Team names].
void WriteSeeds(const std::filesystem::path& corpus) {
  EditorModel model = Sample();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    model.team(t).name = "NEW" + std::to_string(t);
    model.team(t).skill(3) = 30;
    model.team(t).player(2).name = "A. NEWCOMER";
  }
  model.slot_file(5) = "pics/five.bpeg";
  const std::string values = ExportValues(model);
  WriteSeed(corpus / "whole.txt", 0, 0, values);
  WriteSeed(corpus / "teams_3_7_9.txt", (1u << 2) | (1u << 6) | (1u << 8), 0b0100001, values);
  std::string lacking = values;
  const std::size_t names = lacking.find(values_format::kTeamNames);
  lacking.erase(names, lacking.find(values_format::kFranchiseNames) - names);
  WriteSeed(corpus / "no_names.txt", 0x0FFFFFFF, 0b1111111, lacking);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::Initialize(argc, argv, WriteSeeds, kChoiceBytes + kValuesFileLimit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kChoiceBytes) return 0;
  static const EditorModel pristine = Sample();
  const EditorModel& base = Sample();
  const ValuesChoice choice = ChoiceOf(data);
  const std::string_view text(reinterpret_cast<const char*>(data + kChoiceBytes),
                              size - kChoiceBytes);
  const ImportResult imported = ImportValues(text, base, "/values", fuzz::CheckPictureWithoutFiles);
  if (!(base == pristine)) fuzz::Fail("the caller's league changed");
  if (!imported) {
    if (Describe(imported.error()).empty())
      fuzz::Fail("a values file was refused without a reason");
    return 0;
  }
  for (const CoreError& missing : PartsNotInFile(choice, imported->sections)) {
    for (const std::string_view section : imported->sections) {
      if (section == missing.where.section)
        fuzz::Fail("a part named missing is there:", section.data());
    }
  }
  const EditorModel taken = TakeValues(base, imported->model, choice);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = taken.team(t);
    const Team& as_chosen = choice.HasTeam(t) ? imported->model.team(t) : base.team(t);
    const auto from = [&](ValuesPart part) -> const Team& {
      return choice.Has(part) ? as_chosen : base.team(t);
    };
    bool same = team.name == from(ValuesPart::kNames).name &&
                team.franchise == from(ValuesPart::kFranchise).franchise;
    for (int s = 1; s <= layout::kSkillCount; ++s) {
      same = same && team.skill(s) == from(ValuesPart::kSkills).skill(s);
    }
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      for (int e = 1; e <= layout::kEndpointCount; ++e) {
        same = same && team.colour(kit, e) == from(ValuesPart::kColours).colour(kit, e);
      }
    }
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      same = same && team.comment(c) == from(ValuesPart::kComments).comment(c);
    }
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      same = same && team.player(p) == from(ValuesPart::kRoster).player(p);
    }
    if (!same) fuzz::Fail("team", std::to_string(t) + " holds values that were not chosen");
  }
  const EditorModel& slots_from = choice.Has(ValuesPart::kPictures) ? imported->model : base;
  for (int s = 0; s <= layout::kSlotCount; ++s) {
    if (taken.slot_file(s) != slots_from.slot_file(s)) fuzz::Fail("slot", std::to_string(s));
  }
  return 0;
}
