// The league diff: in the league's words, players matched by name, and the
// same whichever way the second league was made (a built ROM, a patch to it,
// the values file it was built from).
#include "rom/league_diff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "patch/patch.h"
#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "rom/roster_moves.h"
#include "tests/support/sample_rom.h"

namespace rinkedit {
namespace {

// How a rating list shows a byte.
std::string Shown(int byte) {
  // Meant for bytes the list has an entry for, as 70, which gives "82"; the diff words a byte
  // without one in brackets, as "[146]".
  return std::to_string(RatingShown(byte));
}

std::vector<std::string> Lines(const std::vector<LeagueChange>& changes) {
  std::vector<std::string> lines;
  for (const LeagueChange& change : changes) lines.push_back(DescribeChange(change));
  return lines;
}

LoadedRom Loaded(std::span<const std::uint8_t> bytes) {
  CoreResult<LoadedRom> loaded = ParseRom(bytes);
  // Thrown, as a helper that returns a value cannot use ASSERT_TRUE; the test that called it fails
  // with the loader's message.
  if (!loaded) throw std::runtime_error(Describe(loaded.error()));
  return std::move(loaded).value();
}

TEST(LeagueDiff, ALeagueAgainstItselfIsEmpty) {
  const LoadedRom& sample = testing::Sample();
  EXPECT_EQ(DiffRoms(sample.image, sample.model, sample.image, sample.model), LeagueDiff{});
  EXPECT_TRUE(DiffModels(sample.model, sample.model).empty());
}

TEST(LeagueDiff, SaysEachChangeInTheLeaguesWords) {
  // Old numbers, comments and player names in the expected lines are read from the sample. A
  // comment is cut at its first NUL, as the sentence shows it; with none, find gives npos and
  // substr keeps it whole.
  const EditorModel& a = testing::Sample().model;
  const std::string smith = a.team(5).player(7).name;
  const struct {
    const char* name;
    std::function<void(EditorModel&)> change;
    std::vector<std::string> lines;
  } cases[] = {
      {"team name",
       [](EditorModel& m) { m.team(3).name = "PEERCHECK"; },
       {"team 3 name: CALDERWICK -> PEERCHECK"}},
      {"skill",
       [](EditorModel& m) { m.team(3).skill(2) = 40; },
       {"team 3 skill 2: " + std::to_string(a.team(3).skill(2)) + " -> 40"}},
      {"kit colour",
       [](EditorModel& m) { m.team(3).colour(kHomeKit, 2) = MakeRgb(0x40, 0x50, 0x60); },
       {"team 3 home kit section 2 start: #" +
        [&] {
          char hex[8];
          const Rgb c = a.team(3).colour(kHomeKit, 2);
          std::snprintf(hex, sizeof hex, "%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
          return std::string(hex);
        }() +
        " -> #405060"}},
      {"comment",
       [](EditorModel& m) { m.team(3).comment(1) = "NEW LINE"; },
       {"team 3 comment 1: \"" + a.team(3).comment(1).substr(0, a.team(3).comment(1).find('\0')) +
        "\" -> \"NEW LINE\""}},
      {"stat",
       [](EditorModel& m) { m.team(5).player(7).stat(2) = 50; },
       {"team 5 player 7 (" + smith + ") stat 2: " + std::to_string(a.team(5).player(7).stat(2)) +
        " -> 50"}},
      {"rating, as its list shows it",
       [](EditorModel& m) { m.team(5).player(7).stat(7) = 70; },
       {"team 5 player 7 (" + smith + ") shot: " + Shown(a.team(5).player(7).stat(7)) + " -> 82"}},
      {"player renamed",
       [](EditorModel& m) { m.team(5).player(7).name = "J. SMITH"; },
       {"team 5 player 7 name: " + smith + " -> J. SMITH"}},
      {"player added",
       [](EditorModel& m) { m.team(3).player(1).name = "J. DOE"; },
       {"team 3 player 1: J. DOE added"}},
      {"player removed",
       [](EditorModel& m) { m.team(5).player(7).name.clear(); },
       {"team 5 player 7: " + smith + " removed"}},
      {"picture chosen",
       [](EditorModel& m) { m.slot_file(20) = "logo.bpeg"; },
       {"slot 20 picture: replaced by logo.bpeg"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EditorModel b = a;
    c.change(b);
    EXPECT_EQ(Lines(DiffModels(a, b)), c.lines);
  }
}

// A rating reads as the pages show it, with its bytes where that is not
// enough; a goalkeeper's style is no rating.
TEST(LeagueDiff, RatingsReadAsTheListsShowThem) {
  // A model of its own, not the sample, with two named players. Player 32 is made a goalkeeper,
  // which turns his stat 6 from skating to style and his stat 7 from shot to glove.
  EditorModel a;
  a.team(1).player(1).name = "A. SKATER";
  a.team(1).player(32).name = "B. KEEPER";
  a.team(1).player(32).stat(kPositionStat) = kGoalkeeperCode;
  // Bytes 1 and 2 both read 41, so the line adds the bytes, or the change would look like none.
  // Byte 146 has no entry and appears in brackets, and the style is shown as stored.
  const struct {
    int player;
    int stat;
    int from;
    int to;
    std::string line;
  } cases[] = {
      {1, 6, 94, 65, "team 1 player 1 (A. SKATER) skating: 96 -> 79"},
      {1, 7, 1, 2, "team 1 player 1 (A. SKATER) shot: 41 -> 41 (byte 1 -> 2)"},
      {1, 8, 99, 146, "team 1 player 1 (A. SKATER) strength: 99 -> [146]"},
      {32, 7, 0, 99, "team 1 player 32 (B. KEEPER) glove: 40 -> 99"},
      {32, 6, 0, 1, "team 1 player 32 (B. KEEPER) style: 0 -> 1"},
  };
  for (const auto& c : cases) {
    EditorModel from = a;
    from.team(1).player(c.player).stat(c.stat) = static_cast<std::uint8_t>(c.from);
    EditorModel to = from;
    to.team(1).player(c.player).stat(c.stat) = static_cast<std::uint8_t>(c.to);
    EXPECT_EQ(Lines(DiffModels(from, to)), std::vector<std::string>{c.line});
  }
}

TEST(LeagueDiff, APlayerWhoMovedIsOneLine) {
  const EditorModel& a = testing::Sample().model;
  EditorModel b = a;
  const int free_place = RosterLength(b.team(8)) + 1;
  b.team(8).player(free_place) = a.team(5).player(7);
  // The old place must be emptied, or he would stand on both teams. That leaves a hole at player
  // 7, and the players after it keep their numbers and get no line.
  b.team(5).player(7) = Player{};
  EXPECT_EQ(Lines(DiffModels(a, b)),
            std::vector<std::string>{a.team(5).player(7).name +
                                     " moved from team 5 player 7 to team 8 player " +
                                     std::to_string(free_place)});
  // A move with a change of stats names the player at the new place.
  b.team(8).player(free_place).stat(7) = 1;
  EXPECT_EQ(Lines(DiffModels(a, b)).back(),
            "team 8 player " + std::to_string(free_place) + " (" + a.team(5).player(7).name +
                ") shot: " + Shown(a.team(5).player(7).stat(7)) + " -> 41");
}

// A roster operation is one line however many players it moves along: the
// players of a team are matched in order, not slot by slot.
TEST(LeagueDiff, AnInsertOrDeleteIsOneLineNotAMoveOfEveryLaterPlayer) {
  const EditorModel& a = testing::Sample().model;
  const auto name = [&a](int team, int player) { return a.team(team).player(player).name; };
  // Goalkeepers are passed over and the last named skater is kept: with skaters in 1 to 20 and
  // goalkeepers behind them the result is 21, and with no skater it is 1.
  const int after_skaters = [&a] {  // where team 6 takes skaters: after its last named one
    int last = 0;
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      const Player& player = a.team(6).player(p);
      if (!player.name.empty() && !IsGoalkeeper(player)) last = p;
    }
    return last + 1;
  }();
  // Takes the outcome by value so that the model can be moved out of it; a refused operation
  // throws and fails the test with its message.
  const auto operated = [](CoreResult<RosterOutcome> done) {
    if (!done) throw std::runtime_error(Describe(done.error()));
    return std::move(done).value().model;
  };
  // Players who close up or make room get no line. Deleting the last player moves nobody, so it is
  // worded as a plain removal and not as a deletion from a slot.
  const struct {
    const char* name;
    std::function<EditorModel()> change;
    std::vector<std::string> lines;
  } cases[] = {
      {"slot inserted",
       [&] { return operated(InsertPlayer(a, 4, 3)); },
       {"inserted a player without a name at slot 3 of team 4"}},
      {"slot inserted and named",
       [&] {
         // The name given afterwards becomes part of the insertion and is no line of its own.
         EditorModel m = operated(InsertPlayer(a, 4, 3));
         m.team(4).player(3).name = "J. DOE";
         return m;
       },
       {"inserted J. DOE at slot 3 of team 4"}},
      {"player deleted",
       [&] { return operated(DeletePlayers(a, 4, {3})); },
       {"deleted " + name(4, 3) + " from slot 3 of team 4"}},
      {"one deleted, one inserted, a later one renamed",
       [&] {
         // After the deletion old players 4 to 10 stand at 3 to 9, and the insertion at 10 puts
         // old player 11 and those after him back at their own numbers.
         EditorModel m = operated(InsertPlayer(operated(DeletePlayers(a, 4, {3})), 4, 10));
         m.team(4).player(14).name = "J. SMYTH";  // up one, then down one: back at 14
         return m;
       },
       {"deleted " + name(4, 3) + " from slot 3 of team 4",
        "inserted a player without a name at slot 10 of team 4",
        "team 4 player 14 name: " + name(4, 14) + " -> J. SMYTH"}},
      {"the last player deleted",
       [&] { return operated(DeletePlayers(a, 4, {24})); },
       {"team 4 player 24: " + name(4, 24) + " removed"}},
      {"player moved down one",
       [&] { return operated(ShiftPlayers(a, 4, {3}, +1)); },
       {name(4, 3) + " moved from team 4 player 3 to team 4 player 4"}},
      {"players moved to another team",
       [&] {
         // The two land side by side after team 6's skaters, in the order they had. A goalkeeper
         // pushed along there and the players closing up on team 4 add no lines.
         return operated(MoveToTeam(a, 4, {2, 5}, 6));
       },
       {name(4, 2) + " moved from team 4 player 2 to team 6 player " +
            std::to_string(after_skaters),
        name(4, 5) + " moved from team 4 player 5 to team 6 player " +
            std::to_string(after_skaters + 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Lines(DiffModels(a, c.change())), c.lines);
  }
}

// Two players of one name, each with stats of his own, both moving: each is
// matched to his own new place, in team and roster order, and nothing else.
TEST(LeagueDiff, TwoPlayersOfOneNameMovingAreTwoMoves) {
  EditorModel a = testing::Sample().model;
  a.team(6).player(2) = a.team(5).player(7);
  // The names being equal, this one stat tells the two apart. Matched the wrong way round, the
  // first would appear to go to team 9.
  a.team(6).player(2).stat(7) = static_cast<std::uint8_t>(a.team(5).player(7).stat(7) + 1);
  const std::string name = a.team(5).player(7).name;
  EditorModel b = a;
  const int to_8 = RosterLength(b.team(8)) + 1;
  const int to_9 = RosterLength(b.team(9)) + 1;
  b.team(8).player(to_8) = a.team(5).player(7);
  b.team(9).player(to_9) = a.team(6).player(2);
  b.team(5).player(7) = Player{};
  b.team(6).player(2) = Player{};
  // Moves are told in order of the old place, team 5 before team 6, and no stat lines follow, as
  // each man keeps his stats.
  EXPECT_EQ(Lines(DiffModels(a, b)),
            (std::vector<std::string>{
                name + " moved from team 5 player 7 to team 8 player " + std::to_string(to_8),
                name + " moved from team 6 player 2 to team 9 player " + std::to_string(to_9)}));
}

TEST(LeagueDiff, ABuiltRomAndItsPatchDiffAlike) {
  const LoadedRom& a = testing::Sample();
  EditorModel edited = a.model;
  edited.team(3).name = "PEERCHECK";
  edited.team(5).player(7).stat(7) = 50;
  edited.team(8).player(RosterLength(edited.team(8)) + 1) = edited.team(5).player(2);
  // He is counted now, so the roster length itself is his number, without the + 1 of the line
  // before.
  edited.team(8).player(RosterLength(edited.team(8))).stat(kPositionStat) = 0;
  const CoreResult<BuiltRom> built = BuildRom(a.image, edited, MemoryPictureSource());
  ASSERT_TRUE(built) << Describe(built.error());
  // Read back from the written bytes rather than taken from the edited model, so the diff is about
  // what the ROM holds.
  const LoadedRom b = Loaded(built->image.bytes());
  // This diff is the measure for both patches below; one change is looked up in it by value, so
  // that two equally empty diffs could not pass.
  const LeagueDiff expected = DiffRoms(a.image, a.model, b.image, b.model);
  EXPECT_NE(std::find(expected.changes.begin(), expected.changes.end(),
                      LeagueChange{.what = ChangeField::kTeamName,
                                   .team = 3,
                                   .field = "name",
                                   .from = "CALDERWICK",
                                   .to = "PEERCHECK"}),
            expected.changes.end());
  EXPECT_EQ(expected.other_bytes, 0u);

  for (const PatchKind kind : {PatchKind::kBps, PatchKind::kIps}) {
    // The patch goes from the sample to the built ROM and is applied to the sample again, so the
    // loader must see the same league whichever format carried it.
    const auto patch = CreatePatch(kind, a.image.bytes(), built->image.bytes());
    ASSERT_TRUE(patch);
    const auto patched = ApplyPatch(*patch, a.image.bytes());
    ASSERT_TRUE(patched);
    const LoadedRom c = Loaded(*patched);
    EXPECT_EQ(DiffRoms(a.image, a.model, c.image, c.model), expected) << PatchKindName(kind);
  }
}

TEST(LeagueDiff, CountsBytesOutsideTheKnownFieldsAndNamesPictures) {
  const LoadedRom& a = testing::Sample();
  RomImage image = a.image;
  // XOR with 0xFF changes the byte whatever it was, so these two are sure to count as bytes
  // outside the fields.
  image.mutable_bytes()[1000] ^= 0xFF;
  image.mutable_bytes()[1001] ^= 0xFF;
  // A byte inside team 6's logo, which slot 20 holds: it is told as a picture change and not
  // counted with the others, and the size is the same on both sides.
  const std::size_t logo = a.model.team(6).logo.offset + 200;
  image.mutable_bytes()[logo] ^= 0xFF;
  const LoadedRom b = Loaded(image.bytes());
  const LeagueDiff diff = DiffRoms(a.image, a.model, b.image, b.model);
  EXPECT_EQ(diff.other_bytes, 2u);
  EXPECT_EQ(diff.first_other_offset, 1000u);
  EXPECT_EQ(DescribeOtherBytes(diff),
            "2 bytes differ outside the fields the editor knows, the first at offset 1,000");
  const std::string size = Grouped(a.model.team(6).logo.size);
  EXPECT_EQ(Lines(diff.changes), std::vector<std::string>{"slot 20 picture: replaced (" + size +
                                                          " -> " + size + " bytes)"});
}

// Every byte of a roster is the editor's, its end mark too: a roster moved
// away from a place that is then cleared differs in no other byte.
TEST(LeagueDiff, ARosterMovedAwayLeavesNoOtherBytes) {
  const LoadedRom& sample = testing::Sample();
  std::vector<std::uint8_t> a(sample.image.bytes().begin(), sample.image.bytes().end());
  const std::size_t roster = sample.model.team(2).pointer(layout::kFieldPlayerList);
  // A player takes his stats, his name and one byte more: with 15 stats and a name of 8 letters
  // that is 24 bytes, so two such players and the end mark make 49.
  std::size_t length = 1;  // the end mark
  for (int p = 1; p <= RosterLength(sample.model.team(2)); ++p) {
    length += layout::kStatCount + sample.model.team(2).player(p).name.size() + 1;
  }
  constexpr std::size_t kAway = 2000;  // before every table and picture
  std::copy_n(a.begin() + static_cast<std::ptrdiff_t>(roster), length,
              a.begin() + static_cast<std::ptrdiff_t>(kAway));
  // Writes the address into team 2's record, highest byte first: 0x00012345 goes in as 00 01 23
  // 45.
  const auto point_roster = [](std::vector<std::uint8_t>& rom, std::size_t to) {
    const std::size_t field = layout::TeamRecordField(2, layout::kFieldPlayerList);
    const std::uint32_t address = layout::AddressOf(to);
    for (int i = 0; i < 4; ++i) rom[field + i] = static_cast<std::uint8_t>(address >> (24 - 8 * i));
  };
  point_roster(a, kAway);
  // Both ROMs still hold the roster at its old place, so they differ in just the pointer and the
  // cleared copy. b is pointed back there, so clearing the copy leaves the roster it reads whole.
  std::vector<std::uint8_t> b = a;
  point_roster(b, roster);
  std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(kAway), length, 0);
  const LoadedRom from = Loaded(a);
  const LoadedRom to = Loaded(b);
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    ASSERT_EQ(from.model.team(2).player(p), to.model.team(2).player(p)) << p;
  }
  const LeagueDiff diff = DiffRoms(from.image, from.model, to.image, to.model);
  EXPECT_EQ(Lines(diff.changes), std::vector<std::string>{});
  // If the roster were taken to stop before its end mark, that byte would be counted here: it is
  // 255 in one ROM and 0 in the other.
  EXPECT_EQ(diff.other_bytes, 0u) << DescribeOtherBytes(diff);
}

}  // namespace
}  // namespace rinkedit
