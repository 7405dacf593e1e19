// rinkedit-cli info [--json] ROM: the file's size, CRC32 and SHA-1, and what the
// loader reads from it.
#include <cstdio>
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
#include "cli/warnings.h"
#include "data/slot_table.h"
#include "patch/checksums.h"
#include "rom/picture_source.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"

namespace rinkedit::cli {
namespace {

// The team's players up to 32: those with a name, in roster order.
int NamedPlayers(const Team& team) {
  int count = 0;
  // An empty name marks an unused place and is skipped rather than ending the count: names at
  // places 1, 2 and 4 give 3. ToJson applies the same test, so this count equals the length of its
  // "players" array.
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) count += team.player(p).name.empty() ? 0 : 1;
  return count;
}

// printf's formatting, printed through std::cout like every other line.
template <class... Args>
void Print(const char* format, Args... args) {
  // With no buffer, the first call only measures; the second writes. The arguments pass through C
  // varargs, which convert nothing to fit the format, so each must match its specifier exactly and
  // a std::string must come as c_str(). A temporary's c_str() is fine here, since it lives until
  // the call ends.
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return;
  // snprintf also writes a closing NUL, hence one byte more than the length; pop_back drops it so
  // it is not printed. "Teams" needs 6 bytes and leaves 5.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.pop_back();
  std::cout << text;
}

// `text` escaped for the terminal and padded with blanks to `width` characters
// as they show (a UTF-8 letter is one, an escaped byte four).
std::string Column(const std::string& text, std::size_t width) {
  std::string shown = Printable(text);
  std::size_t characters = 0;
  // Counts the bytes that start a character: UTF-8 continuation bytes have 10 as their top bits.
  // The two bytes C3 A9 mask to C0 and 80, so they count as one. A printf width would count both
  // and pad one blank too few.
  for (const char c : shown) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  // Longer text is kept whole and pushes the rest of its row to the right. Without the test the
  // unsigned subtraction would wrap around to a huge padding.
  if (characters < width) shown.append(width - characters, ' ');
  return shown;
}

// Texts from the model go in through BytesAsCodePoints, since dump() by default throws on a string
// that is not valid UTF-8. nlohmann::json sorts object keys, so the order written here is not the
// order printed.
nlohmann::json ToJson(const FileIdentity& file, const EditorModel& model, const SpaceUse& space) {
  using nlohmann::json;
  json teams = json::array();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    json skills = json::array();
    for (int j = 1; j <= layout::kSkillCount; ++j) skills.push_back(team.skill(j));
    json comments = json::array();
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      comments.push_back(BytesAsCodePoints(team.comment(c)));
    }
    json colours = json::object();
    for (int kit : {kHomeKit, kAwayKit}) {
      json endpoints = json::array();
      for (int e = 1; e <= layout::kEndpointCount; ++e) endpoints.push_back(team.colour(kit, e));
      colours[kit == kHomeKit ? "home" : "away"] = std::move(endpoints);
    }
    json players = json::array();
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      const Player& player = team.player(p);
      // Elements carry no roster place, so a gap closes up: players at places 1 and 3 become
      // elements 0 and 1.
      if (player.name.empty()) continue;
      json stats = json::array();
      for (int s = 1; s <= layout::kStatCount; ++s) stats.push_back(player.stat(s));
      players.push_back({{"name", BytesAsCodePoints(player.name)}, {"stats", std::move(stats)}});
    }
    teams.push_back({{"number", t},
                     {"name", BytesAsCodePoints(team.name)},
                     {"franchise", BytesAsCodePoints(team.franchise)},
                     {"skills", std::move(skills)},
                     {"comments", std::move(comments)},
                     {"colours", std::move(colours)},
                     {"players", std::move(players)}});
  }
  json slots = json::array();
  // Start and size come from the fixed table, the rest from the loaded model; entry.slot joins the
  // two, not the position in the table.
  for (const SlotEntry& entry : SlotTable()) {
    const SlotInfo& slot = model.slot(entry.slot);
    slots.push_back({{"slot", entry.slot},
                     {"label", BytesAsCodePoints(slot.label)},
                     {"start", entry.start},
                     {"size", entry.size()},
                     {"width", slot.width},
                     {"height", slot.height},
                     {"quality", slot.quality}});
  }
  const auto area = [](const AreaUse& use) {
    return json{{"used", use.used}, {"available", use.available}};
  };
  return {{"file",
           {{"size", file.size}, {"crc32", Crc32Hex(file.crc32)}, {"sha1", Sha1Hex(file.sha1)}}},
          {"teams", std::move(teams)},
          {"slots", std::move(slots)},
          {"space", {{"free_area", area(space.free_area)}, {"logo_area", area(space.logo_area)}}}};
}

void PrintSummary(const std::string& path, const FileIdentity& file, const LoadedRom& rom,
                  const SpaceUse& space) {
  const EditorModel& model = rom.model;
  Print("%s: a league ROM of %d teams and %d image slots\n\n", Printable(path).c_str(),
        layout::kTeamCount, layout::kSlotCount);
  // The cast makes the argument fit %llu whatever integer type the size has.
  Print("File\n  size    %llu bytes\n  CRC32   %s\n  SHA-1   %s\n\n",
        static_cast<unsigned long long>(file.size), Crc32Hex(file.crc32).c_str(),
        Sha1Hex(file.sha1).c_str());
  // The widths 12 and 16 are repeated in the Column calls below; change them together or the
  // headings no longer line up.
  Print("Teams\n%4s  %-12s  %-16s  %s\n", "#", "name", "franchise", "players");
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    Print("%4d  %s  %s  %7d\n", t, Column(team.name, 12).c_str(),
          Column(team.franchise, 16).c_str(), NamedPlayers(team));
  }
  Print("\nImage slots\n%4s  %8s  %6s  %s\n", "#", "start", "size", "picture");
  for (const SlotEntry& entry : SlotTable()) {
    Print("%4d  %8zu  %6zu  %s\n", entry.slot, entry.start, entry.size(),
          Printable(model.slot(entry.slot).label).c_str());
  }
  Print("\nSpace a save takes\n");
  Print("  FreeArea  %6zu of %6zu bytes\n", space.free_area.used, space.free_area.available);
  Print("  LogoArea  %6zu of %6zu bytes\n", space.logo_area.used, space.logo_area.available);
  if (!rom.warnings.empty()) {
    Print("\nWarnings\n");
    for (const std::string& line :
         BoundedWarningLines(WarningsOf(WarningKind::kRom, rom.warnings))) {
      Print("  %s\n", Printable(line).c_str());
    }
  }
}

}  // namespace

void AddInfoCommand(CLI::App& app, int& exit_status) {
  struct Options {
    std::string rom;
    bool json = false;
  };
  // Shared because the callback runs during parsing, after this function has returned. exit_status
  // is held by reference, so the caller's variable must outlive the parse.
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "info",
      "Check a ROM as the editor does and show its size, CRC32 and SHA-1, teams, image slots, "
      "the space a save takes and warnings");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  command->add_flag("--json", options->json, "print every loaded value as JSON");
  command->callback([options, &exit_status] {
    // Set first so that every early return below leaves a refusal; only the last statement turns
    // it into success.
    exit_status = kExitRefused;
    if (!StandardOutputIsNoInputOrReport({{PathFromUtf8(options->rom), "the ROM"}})) return;
    const CoreResult<LoadedRom> loaded = LoadRomOrReport(options->rom);
    if (!loaded) return;
    // What a save of this ROM would take; a loaded ROM has no chosen pictures.
    const CoreResult<SpaceUse> space = MeasureSpace(loaded->model, FilePictureSource());
    // Measured before anything is printed, so a failure here leaves no partial summary or JSON on
    // standard output.
    if (!space) {
      Refuse(Describe(space.error()));
      return;
    }
    // The ROM as it was read is the file's every byte.
    const FileIdentity file = Identify(loaded->image.bytes());
    if (options->json) {
      // ASCII only: every other code point as \uXXXX, so no byte of the ROM
      // reaches the terminal as a control, C1 controls included.
      std::cout << ToJson(file, loaded->model, *space).dump(2, ' ', true) << "\n";
      // stdout keeps to the JSON shape; what the user should know goes to stderr.
      ReportWarnings(WarningsOf(WarningKind::kRom, loaded->warnings), false);
    } else {
      PrintSummary(options->rom, file, *loaded, *space);
    }
    exit_status = kExitDone;
  });
}

}  // namespace rinkedit::cli
