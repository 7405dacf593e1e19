/*
 * Parses edited copies of one generated sample ROM and checks how each ends: refused with an exact
 * sentence, loaded with warnings, or loaded with the expected values. A test copies the shared
 * bytes, changes a few of them or points a team's field at data it has planted, and hands the
 * result to ParseRom. The shared sample and the model parsed from it are built once and are const,
 * so the tests do not depend on their order. The last test goes through a real file with
 * ParseRomFile.
 */
#include "rom/rom_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "data/slot_table.h"
#include "sample/sample_rom.h"
#include "tests/support/process_tag.h"
#include "tests/support/system_text.h"

namespace rinkedit {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Built on the first call and shared by the tests after that; a test that edits bytes has to take
// a copy.
const Bytes& Sample() {
  static const Bytes sample = MakeSampleRom(1);
  return sample;
}

// The sample's own team data, to aim edits at.
const EditorModel& SampleModel() {
  static const EditorModel model = ParseRom(Sample()).value().model;
  return model;
}

// Big-endian, highest byte first: 0x7FFFFC is written as 00 7F FF FC.
void PutBe32(Bytes& rom, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) rom[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// Stores the address as given, without adding the image's base. Callers that have an offset
// convert it with layout::AddressOf; the refusal cases pass addresses outside the image on
// purpose.
void PutField(Bytes& rom, int team, int field, std::uint32_t address) {
  PutBe32(rom, layout::TeamRecordField(team, field), address);
}

// Points `field` of `team` at the last `tail` bytes of the image.
void PointAtTail(Bytes& rom, int team, int field, std::size_t tail) {
  // A tail of 5 gives offset 4194304 - 5 = 4194299, the position the refusal then names.
  PutField(rom, team, field, layout::AddressOf(rom.size() - tail));
}

// A roster of `count` players written at `offset`, ended by 0xFF unless told otherwise.
void PutRoster(Bytes& rom, std::size_t offset, int count, bool terminated = true) {
  // All 15 stats of a player hold the player's number, so a test can tell whose record it got. The
  // count must stay below 255, because a first stat of 0xFF would read as the roster's end. A
  // record takes 24 bytes up to player 9 and 25 from player 10, whose name is a letter longer.
  for (int p = 1; p <= count; ++p) {
    for (int s = 0; s < layout::kStatCount; ++s) rom[offset++] = static_cast<std::uint8_t>(p);
    const std::string name = "PLAYER " + std::to_string(p);
    for (char c : name) rom[offset++] = static_cast<std::uint8_t>(c);
    rom[offset++] = 0;
  }
  if (terminated) rom[offset] = layout::kRosterEnd;
}

// One way to spoil the sample. `what` becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores; `edit` works on a fresh copy; `reason` is the whole
// expected sentence, not a part of it.
struct RefusalCase {
  std::string what;
  std::function<void(Bytes&)> edit;
  std::string reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; otherwise it
// would dump the object's raw bytes.
void PrintTo(const RefusalCase& refusal, std::ostream* out) {
  *out << refusal.what;
}

class RefusedRom : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedRom, NamesWhatIsWrongAndWhere) {
  Bytes rom = Sample();
  GetParam().edit(rom);
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  // Has to stop the test here, since error() below is meaningful only for a refused ROM.
  ASSERT_FALSE(loaded.ok());
  EXPECT_EQ(Describe(loaded.error()), GetParam().reason);
}

// The team table holds four-byte addresses starting with team 1, so kTeamTable + 4 * 4 is the
// entry of team 5. The tail cases leave a field fewer bytes than it needs, such as 64 for colours
// of 128. The lambda at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    SampleEdits, RefusedRom,
    testing::Values(
        RefusalCase{"OneByteShort", [](Bytes& rom) { rom.pop_back(); },
                    "file is 4194303 bytes, a ROM is 4194304"},
        RefusalCase{"OneByteLong", [](Bytes& rom) { rom.push_back(0); },
                    "file is 4194305 bytes, a ROM is 4194304"},
        RefusalCase{"TeamTableEntryBelowBase",
                    [](Bytes& rom) { PutBe32(rom, layout::kTeamTable + 4 * 4, 0x7FFFFC); },
                    "team 5: the team table entry 0x7FFFFC is below 0x800000"},
        RefusalCase{"TeamRecordPastTheEnd",
                    [](Bytes& rom) { PutBe32(rom, layout::kTeamTable + 5 * 4, 0xBFFFF0); },
                    "team 6: the team table entry 0xBFFFF0 points to a team record outside the "
                    "image"},
        RefusalCase{"FieldAddressPastTheEnd",
                    [](Bytes& rom) { PutField(rom, 2, layout::kFieldSkills, 0xC00000); },
                    "team 2: skills address 0xC00000 is outside the image (0x800000 to "
                    "0xBFFFFF)"},
        RefusalCase{"FieldAddressBelowBase",
                    [](Bytes& rom) { PutField(rom, 4, layout::kFieldFranchise, 0x10); },
                    "team 4: franchise name address 0x000010 is outside the image (0x800000 to "
                    "0xBFFFFF)"},
        RefusalCase{"MissingMagic", [](Bytes& rom) { rom[Slot(12).start + 3] = 'X'; },
                    "slot 12 (team versus skills) has no picture at 369264"},
        RefusalCase{"Quantiser31",
                    [](Bytes& rom) { rom[Slot(7).start + layout::kBpegQuantiserOffset] = 31; },
                    "slot 7 (Tarnoly logo) has quantiser 31, which has no quality"},
        RefusalCase{"Quantiser200",
                    [](Bytes& rom) { rom[Slot(90).start + layout::kBpegQuantiserOffset] = 200; },
                    "slot 90 (Team #28 coach background) has quantiser 200, which has no "
                    "quality"},
        RefusalCase{"TeamNamePastTheEnd",
                    [](Bytes& rom) { PointAtTail(rom, 3, layout::kFieldTeamName, 5); },
                    "team 3: team name at 4194299 (12 bytes) runs past the end of the image"},
        RefusalCase{"FranchiseWithoutNul",
                    [](Bytes& rom) {
                      // The six bytes up to the image's end hold no NUL, so the search for the
                      // name's end runs out of image.
                      std::fill(rom.end() - 6, rom.end(), 'A');
                      PointAtTail(rom, 9, layout::kFieldFranchise, 6);
                    },
                    "team 9: franchise name has no terminating NUL before the end of the image"},
        RefusalCase{"CommentsPastTheEnd",
                    [](Bytes& rom) { PointAtTail(rom, 7, layout::kFieldComments, 100); },
                    "team 7: comments at 4194204 (120 bytes) runs past the end of the image"},
        RefusalCase{"ColoursPastTheEnd",
                    [](Bytes& rom) { PointAtTail(rom, 8, layout::kFieldAwayColours, 64); },
                    "team 8: away colours at 4194240 (128 bytes) runs past the end of the "
                    "image"},
        RefusalCase{"SkillsPastTheEnd",
                    [](Bytes& rom) { PointAtTail(rom, 28, layout::kFieldSkills, 6); },
                    "team 28: skills at 4194298 (7 bytes) runs past the end of the image"},
        RefusalCase{"PlayerNameRunsOffTheEnd",
                    [](Bytes& rom) {
                      // Of the 20 bytes, 15 are read as stats and 5 as the start of a name that
                      // never ends. The filler must not be 0xFF, which would make this an empty
                      // roster.
                      std::fill(rom.end() - 20, rom.end(), 'B');
                      PointAtTail(rom, 4, layout::kFieldPlayerList, 20);
                    },
                    "team 4: roster player 1 has no terminating NUL before the end of the image"},
        RefusalCase{"RosterWithoutItsEnd",
                    [](Bytes& rom) {
                      // Two whole players that end exactly at the image's end: no 0xFF.
                      const std::size_t at = rom.size() - 2 * (15 + 9);
                      // Each record is 15 stats, the eight letters of "PLAYER 1" and a NUL: 24
                      // bytes, 48 for the two.
                      PutRoster(rom, at, 2, /*terminated=*/false);
                      PointAtTail(rom, 10, layout::kFieldPlayerList, 2 * (15 + 9));
                    },
                    "team 10: roster has no terminating 0xFF before the end of the image"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.what; });

TEST(ParseRom, LoadsTheSample) {
  const CoreResult<LoadedRom> loaded = ParseRom(Sample());
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_TRUE(loaded->warnings.empty());
  const EditorModel& model = loaded->model;
  EXPECT_EQ(model.slot(1).label, "menu arena background (320x240, compression:85%)");
  EXPECT_EQ(model.slot(1).width, 320);
  EXPECT_EQ(model.slot(1).quality, 85);
  EXPECT_EQ(model.team(14).name, "NORTH CAIRN");  // blanks trimmed, the inner one kept
  EXPECT_EQ(model.team(28).franchise, "BLIZZARD OWLS");
  // The logos of teams 1 to 28 sit in slots 15 to 42, hence 14 + t. Pointers in the model are
  // offsets into the image, not addresses, so they compare directly with a slot's start.
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    EXPECT_EQ(team.player_count, 32);
    EXPECT_EQ(team.logo, (LogoPlace{Slot(14 + t).start, Slot(14 + t).size()}));
    EXPECT_EQ(team.pointer(layout::kFieldLogo), Slot(14 + t).start);
    EXPECT_EQ(team.pointer(layout::kFieldTeamName), layout::TeamNameOffset(t));
  }
  EXPECT_EQ(model.team(1).player(32).stat(12), 5);
  EXPECT_EQ(model.team(3).player(1).name, "");
}

TEST(ParseRom, ShortRosterLeavesTheRestEmpty) {
  const Team& team = SampleModel().team(2);
  int players = 0;
  while (players < 32 && !team.player(players + 1).name.empty()) ++players;
  // Both guards keep the loop below meaningful: the sample's team 2 must have some players but not
  // a full roster, or nothing would be checked.
  ASSERT_GT(players, 0);
  ASSERT_LT(players, 32);
  for (int p = players + 1; p <= 32; ++p) {
    // Compares with a default Player as a whole, so leftover stats would fail as well as a
    // leftover name.
    EXPECT_EQ(team.player(p), Player{}) << "player " << p;
  }
}

TEST(ParseRom, CommentKeepsAllThirtyBytes) {
  const std::string& comment = SampleModel().team(1).comment(1);
  ASSERT_EQ(comment.size(), 30u);
  const std::size_t nul = comment.find('\0');
  // A NUL at index 28 at the latest leaves at least one byte after it, so the comparison below
  // really covers bytes behind the NUL.
  ASSERT_LT(nul, 29u);
  // Bytes after the NUL are the ROM's, kept as they are.
  const std::size_t offset = SampleModel().team(1).pointer(layout::kFieldComments);
  // Built from a pair of iterators, which keeps the embedded NUL; a string made from a char
  // pointer would stop there.
  EXPECT_EQ(comment, std::string(Sample().begin() + offset, Sample().begin() + offset + 30));
}

TEST(ParseRom, SameRomTwiceGivesTheSameModel) {
  const CoreResult<LoadedRom> first = ParseRom(Sample());
  // Parses a separate copy of the bytes, so the equality cannot come from both results sharing one
  // buffer.
  const CoreResult<LoadedRom> second = ParseRom(Bytes(Sample()));
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(first->model, second->model);
  EXPECT_EQ(first->image, second->image);
  EXPECT_EQ(first->model.slot(43).label, second->model.slot(43).label);
}

// An address outside the image in the logo or unused field is kept as offset 0 instead of refusing
// the ROM, as the other fields do. Both 0x00000000 and 0xFFFFFFFF end up as 0, while an address
// inside the image comes back as its offset, here 1234.
TEST(ParseRom, PointersNeverReadThroughDoNotRefuse) {
  Bytes rom = Sample();
  PutField(rom, 5, layout::kFieldLogo, 0x00000000);
  PutField(rom, 5, layout::kFieldUnused, 0xFFFFFFFF);
  PutField(rom, 6, layout::kFieldUnused, layout::AddressOf(1234));
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(5).pointer(layout::kFieldLogo), 0u);
  EXPECT_EQ(loaded->model.team(5).pointer(layout::kFieldUnused), 0u);
  EXPECT_EQ(loaded->model.team(6).pointer(layout::kFieldUnused), 1234u);
}

TEST(ParseRom, LongRosterIsCutAtThirtyTwoWithAWarning) {
  Bytes rom = Sample();
  const std::size_t at = layout::kFreeAreaStart;
  // This roster has its 0xFF, so the loader can count past the 32 it keeps and the warning gives
  // the exact 40.
  PutRoster(rom, at, 40);
  PutField(rom, 2, layout::kFieldPlayerList, layout::AddressOf(at));
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  const Team& team = loaded->model.team(2);
  EXPECT_EQ(team.player(32).name, "PLAYER 32");
  EXPECT_EQ(team.player(32).stat(15), 32);
  ASSERT_EQ(loaded->warnings.size(), 1u);
  EXPECT_EQ(loaded->warnings[0],
            "team 2: BRISKMOOR's roster holds 40 players; only the first 32 were loaded");
}

TEST(ParseRom, WarnsOfAnUnnamedPlayerThatWouldEndTheRosterOnSaving) {
  Bytes rom = Sample();
  const std::size_t at = layout::kFreeAreaStart;
  // Written out by hand because PutRoster names every player.
  Bytes roster;
  for (int p = 1; p <= 5; ++p) {
    for (int s = 0; s < 15; ++s) roster.push_back(static_cast<std::uint8_t>(p));
    // Player 3's record is 15 stats and a lone NUL. Loading reads on past it, so player 4 still
    // arrives; it is a save that would stop there.
    const std::string name = p == 3 ? "" : "PLAYER " + std::to_string(p);
    roster.insert(roster.end(), name.begin(), name.end());
    roster.push_back(0);
  }
  roster.push_back(layout::kRosterEnd);
  std::copy(roster.begin(), roster.end(), rom.begin() + static_cast<std::ptrdiff_t>(at));
  PutField(rom, 2, layout::kFieldPlayerList, layout::AddressOf(at));
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(2).player(4).name, "PLAYER 4");
  ASSERT_EQ(loaded->warnings.size(), 1u);
  EXPECT_EQ(loaded->warnings[0],
            "team 2: BRISKMOOR's player 3 has no name; a save ends the roster there and leaves "
            "out players 4 to 5");
}

TEST(ParseRom, LongRosterRunningOffTheEndIsStillCut) {
  Bytes rom = Sample();
  // 33 records of 25 bytes are 825, and starting 3 bytes later leaves 822. The first 32 take 800
  // of them, so player 33 has 22: 15 stats and 7 letters, with no room for a NUL.
  const std::size_t at = rom.size() - 33 * (15 + 10) + 3;  // player 33 leaves the image
  for (std::size_t i = at; i < rom.size(); ++i) rom[i] = 'C';
  // Offset 24 is the last byte of each 25-byte record; the 'C' filler serves as both stats and
  // letters.
  for (int p = 0; p < 32; ++p) rom[at + p * 25 + 24] = 0;  // 15 stats, 9 letters, NUL
  PutField(rom, 2, layout::kFieldPlayerList, layout::AddressOf(at));
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(2).player(32).name, "CCCCCCCCC");
  ASSERT_EQ(loaded->warnings.size(), 1u);
  // With no end to count to, the warning says "more than 32" instead of a number. The broken
  // record lies beyond the players that are kept, so it does not refuse the ROM.
  EXPECT_EQ(loaded->warnings[0],
            "team 2: BRISKMOOR's roster holds more than 32 players; only the first 32 were "
            "loaded");
}

TEST(ParseRomFile, ReadsAFileAndGivesTheSystemsReasonForAMissingOne) {
  // The process tag keeps test processes that run at the same time from using each other's file.
  const std::filesystem::path path = std::filesystem::path(testing::TempDir()) /
                                     ("rom_loader_test_" + testing_files::ProcessTag() + ".rom");
  ASSERT_TRUE(WriteFileAtomic(path, Sample()).ok());
  const CoreResult<LoadedRom> loaded = ParseRomFile(path);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_EQ(loaded->model, SampleModel());
  std::filesystem::remove(path);

  // The same path, just removed: its folder exists, so the missing file is the only reason the
  // open can give.
  const CoreResult<LoadedRom> missing = ParseRomFile(path);
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(Describe(missing.error()),
            "cannot open " + path.string() + ": " + testing_files::NoSuchFile());
}

}  // namespace
}  // namespace rinkedit
