/*
 * Tests how an edited team model becomes a ROM image, and the image a file, by comparing bytes,
 * addresses and error texts with values worked out in each test. The BuildRom tests mostly edit a
 * copy of the model in Sample(), build it through MustBuild or BuildRom, and look into the
 * resulting image and model; Sample() itself is shared and read only. The SaveRom tests add the
 * file side: which outputs are refused, and that a refusal leaves image, model and files as they
 * were. MeasureSpace gives the bytes used and available, from which several tests compute an input
 * that lands exactly on a limit. Pictures come from a MemoryPictureSource filled by the test, and
 * files live in a TempFolder.
 */
#include "rom/rom_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "rom/in_place_fields.h"
#include "rom/logo_record.h"
#include "rom/ramp_encoder.h"
#include "save/rom_save.h"
#include "tests/support/system_text.h"
#include "writer_fixture.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace rinkedit::testing;

// Bytes on offer to franchise names, rosters and logos moved out of the LogoArea. The end is the
// logo size record's place rather than kFreeAreaEnd; the refusal texts below show the result as
// 162180.
constexpr std::size_t kFreeCapacity = kLogoRecordOffset - layout::kFreeAreaStart;

// Walks a player list as it is stored: kStatCount stat bytes, a name and its NUL, repeated until
// the end byte 0xFF stands where the next player's first stat would be. The end byte is counted,
// so a list without players has length 1. The list must end inside the image, since each byte read
// is dereferenced directly.
std::size_t RosterLength(const RomImage& image, std::size_t at) {
  std::size_t o = at;
  while (*image.ReadByte(o) != layout::kRosterEnd) {
    // The stats are skipped by their count, because a stat of 0 would otherwise be taken for the
    // NUL that ends the name.
    o += layout::kStatCount;
    while (*image.ReadByte(o) != 0) ++o;
    ++o;
  }
  return o + 1 - at;
}

// The free cursor a build ends with: just past team 28's roster.
std::size_t FreeCursorOf(const RomImage& image) {
  // Rosters follow the franchise names in team order, so the last team's list is the last thing
  // written before any logos that had to move here.
  const std::size_t roster =
      AddressAt(image, layout::TeamRecordField(28, layout::kFieldPlayerList));
  return roster + RosterLength(image, roster);
}

// Marks in `owned` the ranges a save may rewrite, checks what was written for each team, then
// compares the rest of the image with the sample. Comments and kit colours are not marked: this
// save has to give back their very bytes, so the last comparison covers them too.
TEST(BuildRom, SaveWithoutEditsRewritesEveryTeamAndNothingElse) {
  const LoadedRom& sample = Sample();
  const BuiltRom built = MustBuild(sample.image, sample.model);
  const RomImage& out = built.image;

  std::vector<bool> owned(layout::kRomSize, false);
  const auto own = [&owned](std::size_t offset, std::size_t length) {
    std::fill_n(owned.begin() + static_cast<std::ptrdiff_t>(offset), length, true);
  };
  own(layout::kLogoAreaStart, layout::kLogoAreaEnd - layout::kLogoAreaStart);
  own(layout::kFreeAreaStart, layout::kFreeAreaEnd - layout::kFreeAreaStart);
  // One 4-byte address per team, which has to agree with the player list address in the team's own
  // record; the loop below compares the two.
  own(layout::kPlayerListTable, layout::kTeamCount * 4);

  // Where the next franchise name has to begin. Each name moves it on by its length plus one for
  // the NUL.
  std::size_t next_franchise = layout::kFreeAreaStart;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE("team " + std::to_string(t));
    const Team& team = sample.model.team(t);
    // Adding 12 blanks before cutting to 12 serves both cases: a short name is filled up and a
    // long one loses its tail.
    const std::string padded = (team.name + std::string(12, ' ')).substr(0, 12);
    EXPECT_EQ(built.model.team(t).name, padded);
    const auto name = BytesAt(out, layout::TeamNameOffset(t), 12);
    EXPECT_EQ(std::string(name.begin(), name.end()), padded);

    const std::size_t franchise =
        AddressAt(out, layout::TeamRecordField(t, layout::kFieldFranchise));
    EXPECT_EQ(franchise, next_franchise);  // back to back from the FreeArea's start
    const auto text = BytesAt(out, franchise, team.franchise.size() + 1);
    EXPECT_EQ(std::string(text.begin(), text.end()), team.franchise + '\0');
    next_franchise += team.franchise.size() + 1;

    const std::size_t roster = AddressAt(out, layout::TeamRecordField(t, layout::kFieldPlayerList));
    EXPECT_EQ(AddressAt(out, layout::kPlayerListTable + (t - 1) * 4), roster);
    EXPECT_GE(roster, layout::kFreeAreaStart);

    // Kits nobody changed keep the ROM's own words, which the encoder would not give back.
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      // Relies on the kits' field numbers following one another in kit order, beginning with the
      // home colours.
      const int field = layout::kFieldHomeColours + kit;
      const auto loaded = BytesAt(sample.image, team.pointer(field), layout::kKitBytes);
      EXPECT_EQ(BytesAt(out, team.pointer(field), layout::kKitBytes), loaded);
      // Without its loaded words a kit must be encoded from its colours. The result has to differ
      // from the ROM's bytes, or the equality above would hold even for a save that encoded
      // everything anew.
      Team unloaded = team;
      for (int s = 1; s <= layout::kSectionCount; ++s) unloaded.loaded_words(kit, s).reset();
      EXPECT_NE(InPlaceBytes(unloaded, field), loaded);
    }
    own(layout::TeamNameOffset(t), 12);
    for (int field : {layout::kFieldFranchise, layout::kFieldLogo, layout::kFieldPlayerList}) {
      own(layout::TeamRecordField(t, field), 4);
    }
    own(team.pointer(layout::kFieldSkills), layout::kSkillCount);
    // Comments as loaded, the bytes after each NUL as the ROM had them.
    EXPECT_EQ(BytesAt(out, team.pointer(layout::kFieldComments), 120),
              BytesAt(sample.image, team.pointer(layout::kFieldComments), 120));

    // The logos lie in team order, each as it was in its slot.
    const LogoPlace logo = built.model.team(t).logo;
    const SlotEntry& slot = Slot(layout::LogoSlotOfTeam(t));
    // The first logo opens the area and each later one begins where the one before it ends, so a
    // gap or a padding byte between two logos fails here.
    EXPECT_EQ(logo.offset,
              t == 1 ? layout::kLogoAreaStart
                     : built.model.team(t - 1).logo.offset + built.model.team(t - 1).logo.size);
    EXPECT_EQ(logo.size, slot.size());
    EXPECT_EQ(AddressAt(out, layout::TeamRecordField(t, layout::kFieldLogo)), logo.offset);
    EXPECT_EQ(BytesAt(out, logo.offset, logo.size), BytesAt(sample.image, slot.start, slot.size()));
  }
  // Team 14's logo, which the game keeps between those of teams 10 and 11, now follows team 13's.
  EXPECT_EQ(built.model.team(11).logo.offset, Slot(28).start);
  // Team t's logo slot is 14 + t. Slot 28 used to lie before slots 25 to 27; packing in team order
  // moves those three down by slot 28's size and puts team 14 into the space freed at the end of
  // slot 27.
  EXPECT_EQ(built.model.team(14).logo.offset, Slot(27).end - Slot(28).size());
  // A new order leaves the total length alone, so the last logo still ends exactly where the area
  // does.
  EXPECT_EQ(built.model.team(28).logo.offset + built.model.team(28).logo.size,
            layout::kLogoAreaEnd);

  // Counting gives one failure for the whole image instead of one for each stray byte.
  std::size_t changed_outside = 0;
  for (std::size_t i = 0; i < layout::kRomSize; ++i) {
    if (!owned[i] && out.bytes()[i] != sample.image.bytes()[i]) ++changed_outside;
  }
  EXPECT_EQ(changed_outside, 0u);
}

TEST(BuildRom, TeamNamesAreBlankFilledOrCutToTwelve) {
  const std::pair<std::string, std::string> cases[] = {
      {"LEAFS", "LEAFS       "},
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
      {"TWELVE CHARS", "TWELVE CHARS"},
      {"", "            "},
  };
  for (const auto& [name, written] : cases) {
    EditorModel model = Sample().model;
    model.team(9).name = name;
    const BuiltRom built = MustBuild(Sample().image, model);
    // Reads one byte more than the field holds: the thirteenth lies behind the name and must still
    // be the sample's, which shows that a 16-character name was cut and did not spill over.
    const auto bytes = BytesAt(built.image, layout::TeamNameOffset(9), 13);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), written) << name;
    EXPECT_EQ(bytes[12], Sample().image.bytes()[layout::TeamNameOffset(9) + 12]) << name;
    // The model returned with the image carries the filled or cut name, so it describes what the
    // ROM now holds and not what was typed.
    EXPECT_EQ(built.model.team(9).name, written);
  }
}

TEST(BuildRom, EmptyFranchiseNameIsASingleNul) {
  EditorModel model = Sample().model;
  model.team(2).franchise = "";
  const BuiltRom built = MustBuild(Sample().image, model);
  const std::size_t at =
      AddressAt(built.image, layout::TeamRecordField(2, layout::kFieldFranchise));
  EXPECT_EQ(*built.image.ReadByte(at), 0);
  // An empty name still costs its NUL, so team 3's name begins one byte later and not at the same
  // address.
  EXPECT_EQ(AddressAt(built.image, layout::TeamRecordField(3, layout::kFieldFranchise)), at + 1);
}

TEST(BuildRom, RostersEndAtTheFirstPlayerWithoutAName) {
  EditorModel model = Sample().model;
  model.team(2).player(1).name = "";  // the list is the single 0xFF
  model.team(4).player(5).name = "";  // players 6 to 32 keep their names but are not written
  for (int p = 6; p <= 32; ++p) model.team(4).player(p).name = "LATER " + std::to_string(p);
  for (int p = 1; p <= 32; ++p) model.team(5).player(p).name = "FULL " + std::to_string(p);
  const BuiltRom built = MustBuild(Sample().image, model);

  const auto roster_of = [&](int t) {
    return AddressAt(built.image, layout::TeamRecordField(t, layout::kFieldPlayerList));
  };
  EXPECT_EQ(RosterLength(built.image, roster_of(2)), 1u);
  EXPECT_EQ(RosterLength(built.image, roster_of(3)), 1u);  // the sample's team without players
  // Loading the built image again checks the lists through the loader, independently of
  // RosterLength above.
  const CoreResult<LoadedRom> reloaded = ParseRom(built.image.bytes());
  ASSERT_TRUE(reloaded.ok()) << Describe(reloaded.error());
  // Counts players up to the first empty name. The bound is tested before the name, so player(33)
  // is not asked for when a roster is full.
  const auto count = [&](int t) {
    int n = 0;
    while (n < 32 && !reloaded->model.team(t).player(n + 1).name.empty()) ++n;
    return n;
  };
  EXPECT_EQ(count(2), 0);
  EXPECT_EQ(count(4), 4);
  EXPECT_EQ(count(5), 32);
  EXPECT_EQ(count(1), 32);
  // Player 32 is the last one a roster can hold and player 4 the last one before the gap. Both
  // stand right before an end byte, where a list cut too early or too late would show.
  EXPECT_EQ(reloaded->model.team(5).player(32), model.team(5).player(32));
  EXPECT_EQ(reloaded->model.team(4).player(4), model.team(4).player(4));
  // Each list follows the one before it.
  EXPECT_EQ(roster_of(5), roster_of(4) + RosterLength(built.image, roster_of(4)));
}

TEST(BuildRom, SkillsAndCommentsAreWrittenInPlace) {
  EditorModel model = Sample().model;
  Team& team = model.team(6);
  for (int j = 1; j <= 7; ++j) team.skill(j) = static_cast<std::uint8_t>(10 * j);
  // A typed comment becomes 29 characters, blank filled or cut, and a NUL. "SHORT" gets 24 blanks,
  // the 40 X lose 11, and the empty text turns into 29 blanks.
  team.comment(1) = "SHORT";
  team.comment(2) = std::string(40, 'X');
  team.comment(3) = "";
  // A whole field ended within its 29 characters, as a load gives one, is kept as it is.
  team.comment(4) = std::string("AS LOADED\0", 10) + std::string(19, 'Q') + 'R';
  const BuiltRom built = MustBuild(Sample().image, model);
  EXPECT_EQ(BytesAt(built.image, team.pointer(layout::kFieldSkills), 7),
            (std::vector<std::uint8_t>{10, 20, 30, 40, 50, 60, 70}));
  const auto comments = BytesAt(built.image, team.pointer(layout::kFieldComments), 120);
  const std::string text(comments.begin(), comments.end());
  EXPECT_EQ(text.substr(0, 30), "SHORT" + std::string(24, ' ') + '\0');
  EXPECT_EQ(text.substr(30, 30), std::string(29, 'X') + '\0');
  EXPECT_EQ(text.substr(60, 30), std::string(29, ' ') + '\0');
  // The fourth comment already has the field's full 30 bytes with a NUL inside, so it comes back
  // whole, down to the 'R' in the place where a typed comment gets its closing NUL.
  EXPECT_EQ(text.substr(90, 30), team.comment(4));
  EXPECT_EQ(built.model.team(6).comment(1), "SHORT");  // the model keeps what the user typed
}

// A section is encoded anew only when its start or end shows another colour in
// the game; every other section keeps the loaded ROM's words.
TEST(BuildRom, AChangedColourReencodesItsSectionAlone) {
  const Team& loaded = Sample().model.team(5);
  // Endpoint 2 is the start of section 2 and endpoint 6 its end, the pair that is given to
  // EncodeGradientSection below.
  const Rgb start = loaded.colour(kAwayKit, 2);
  // The first case flips a high bit, which changes the colour shown. The second sets low bits
  // alone, 0x03, 0x03 and 0x07 in the three bytes, and the third stores the old value again; in
  // both of these the loaded words have to stay.
  const struct {
    const char* what;
    Rgb new_start;
    bool reencoded;
  } cases[] = {
      {"another start", start ^ 0x400000, true},
      {"the same levels, other low bits", start | 0x030307, false},
      {"the start it had", start, false},
  };
  for (const auto& c : cases) {
    EditorModel model = Sample().model;
    model.team(5).colour(kAwayKit, 2) = c.new_start;
    const BuiltRom built = MustBuild(Sample().image, model);
    const std::size_t kit = loaded.pointer(layout::kFieldAwayColours);
    // Sections are numbered from 1, so section 2 lies one section length into the kit.
    const std::size_t section = kit + layout::kSectionBytes;
    // Begins with the sample's whole kit and replaces section 2 alone, so the comparison below
    // also fails when a neighbouring section changes.
    std::vector<std::uint8_t> expected = BytesAt(Sample().image, kit, layout::kKitBytes);
    if (c.reencoded) {
      std::size_t at = layout::kSectionBytes;
      for (const ColourWord word : EncodeGradientSection(c.new_start, loaded.colour(kAwayKit, 6))) {
        // Colour words are stored high byte first: 0x0ABC is written as 0x0A, 0xBC.
        expected[at++] = static_cast<std::uint8_t>(word >> 8);
        expected[at++] = static_cast<std::uint8_t>(word);
      }
      // Checks the case itself: if the new words equalled the old ones, the test could not tell a
      // section encoded anew from one that was kept.
      EXPECT_NE(BytesAt(built.image, section, layout::kSectionBytes),
                BytesAt(Sample().image, section, layout::kSectionBytes))
          << c.what;
    }
    EXPECT_EQ(BytesAt(built.image, kit, layout::kKitBytes), expected) << c.what;
    EXPECT_EQ(BytesAt(built.image, loaded.pointer(layout::kFieldHomeColours), layout::kKitBytes),
              BytesAt(Sample().image, loaded.pointer(layout::kFieldHomeColours), layout::kKitBytes))
        << c.what;
    // A save leaves the loaded words as they were, for the next save.
    EXPECT_EQ(built.model.team(5).loaded_words(kAwayKit, 2), loaded.loaded_words(kAwayKit, 2));
  }
}

TEST(BuildRom, ChosenPicturesAreCopiedFromTheSlotStart) {
  EditorModel model = Sample().model;
  MemoryPictureSource pictures;
  pictures.Add("small.bpg", Picture(1000, 0x11));
  // Fills slot 43 to its capacity, so a copy that ran on too far would damage slot 44, which is
  // compared at the end.
  pictures.Add("camera.bpg", Picture(layout::kSlot43Capacity, 0x22));
  model.slot_file(5) = "small.bpg";
  model.slot_file(43) = "camera.bpg";
  // The picture source holds no file of this name, so a build that tried to read entry 0 would be
  // refused as unable to open it.
  model.slot_file(0) = "belongs to no slot.bpg";  // never read, never written
  const BuiltRom built = MustBuild(Sample().image, model, pictures);
  EXPECT_EQ(BytesAt(built.image, Slot(5).start, 1000), Picture(1000, 0x11));
  // A picture shorter than its slot replaces the front of it; the rest keeps the old bytes and is
  // not cleared.
  EXPECT_EQ(BytesAt(built.image, Slot(5).start + 1000, Slot(5).size() - 1000),
            BytesAt(Sample().image, Slot(5).start + 1000, Slot(5).size() - 1000));
  EXPECT_EQ(BytesAt(built.image, Slot(43).start, layout::kSlot43Capacity),
            Picture(layout::kSlot43Capacity, 0x22));
  EXPECT_EQ(BytesAt(built.image, Slot(44).start, Slot(44).size()),
            BytesAt(Sample().image, Slot(44).start, Slot(44).size()));
}

TEST(BuildRom, LogosPackInTeamOrderAndTheOddLengthOneShiftsTheRest) {
  EditorModel model = Sample().model;
  MemoryPictureSource pictures;
  pictures.Add("odd.bpg", Picture(1001, 0x33));
  model.slot_file(layout::LogoSlotOfTeam(1)) = "odd.bpg";
  const BuiltRom built = MustBuild(Sample().image, model, pictures);
  EXPECT_EQ(built.model.team(1).logo, (LogoPlace{layout::kLogoAreaStart, 1001}));
  // Inside the LogoArea logos are not aligned: after 1,001 bytes team 2's logo begins at an odd
  // distance from the start.
  EXPECT_EQ(built.model.team(2).logo.offset, layout::kLogoAreaStart + 1001);
  EXPECT_EQ(BytesAt(built.image, layout::kLogoAreaStart, 1001), Picture(1001, 0x33));
  EXPECT_EQ(BytesAt(built.image, layout::kLogoAreaStart + 1001, Slot(16).size()),
            BytesAt(Sample().image, Slot(16).start, Slot(16).size()));
  // The chosen logo is shorter than the 1,536 bytes it replaces, so the 28 logos still fit
  // together and none has to move to the FreeArea.
  for (int t = 2; t <= 28; ++t) EXPECT_LT(built.model.team(t).logo.offset, layout::kLogoAreaEnd);
}

TEST(BuildRom, LogosThatFitExactlyStayAndOneByteMoreMovesTheLast) {
  // The sample's logos fill the LogoArea exactly.
  const BuiltRom fits = MustBuild(Sample().image, Sample().model);
  EXPECT_EQ(fits.model.team(28).logo.offset + fits.model.team(28).logo.size, layout::kLogoAreaEnd);
  EXPECT_EQ(MeasureSpace(Sample().model, MemoryPictureSource())->logo_area,
            (AreaUse{36'924, 36'924}));

  EditorModel model = Sample().model;
  MemoryPictureSource pictures;
  // The sample fills the LogoArea to the byte, so one byte more in team 28's logo, slot 42, is
  // enough to push it out.
  pictures.Add("bigger.bpg", Picture(Slot(42).size() + 1));
  model.slot_file(42) = "bigger.bpg";
  const BuiltRom moved = MustBuild(Sample().image, model, pictures);
  const std::size_t cursor = FreeCursorOf(moved.image);
  // Rounds up to an even offset: an even cursor stays as it is, an odd one moves on by one byte.
  EXPECT_EQ(moved.model.team(28).logo.offset, (cursor + 1) & ~std::size_t{1});
  // A logo that no longer fits does not disturb those before it; team 27 keeps its place and size.
  EXPECT_EQ(moved.model.team(27).logo, fits.model.team(27).logo);
  EXPECT_EQ(BytesAt(moved.image, moved.model.team(28).logo.offset, Slot(42).size() + 1),
            Picture(Slot(42).size() + 1));
}

TEST(BuildRom, OverflowingLogosStartAtTheFirstEvenOffsetAfterTheRosters) {
  EditorModel base = Sample().model;
  base.team(1).franchise = "";
  // With the logos as loaded nothing moves into the FreeArea, so the used bytes are names and
  // rosters alone and this is where the cursor would end. Each letter then given to team 1's empty
  // franchise name moves the cursor on by one byte.
  const std::size_t cursor_without_franchise =
      layout::kFreeAreaStart + MeasureSpace(base, MemoryPictureSource())->free_area.used;
  MemoryPictureSource pictures;
  pictures.Add("wide.bpg", Picture(30'000));

  // One even cursor and one odd one. After 4,050,000 the first moved logo starts right there;
  // after 4,050,001 one byte is skipped and it starts at 4,050,002.
  for (const auto& [cursor, relocation] :
       {std::pair<std::size_t, std::size_t>{4'050'000, 4'050'000}, {4'050'001, 4'050'002}}) {
    SCOPED_TRACE(cursor);
    EditorModel model = base;
    // For the cursor 4,050,000 this makes names and rosters take 18,000 bytes, as the FreeArea
    // starts at 4,032,000.
    model.team(1).franchise.assign(cursor - cursor_without_franchise, 'F');
    model.slot_file(layout::LogoSlotOfTeam(1)) = "wide.bpg";
    const BuiltRom built = MustBuild(Sample().image, model, pictures);
    ASSERT_EQ(FreeCursorOf(built.image), cursor);

    // Team 1's 30,000 bytes and teams 2 to 6 fit; team 7 would end past the LogoArea.
    const LogoPlace six = built.model.team(6).logo;
    // Team 1 leaves 36,924 - 30,000 = 6,924 bytes for the logos after it. These two checks show
    // that the area breaks between teams 6 and 7, which the loop below depends on.
    EXPECT_LE(six.offset + six.size, layout::kLogoAreaEnd);
    EXPECT_GT(six.offset + six.size + Slot(21).size(), layout::kLogoAreaEnd);
    std::size_t expected = relocation;
    // Once one logo does not fit, all later ones go with it, in team order and back to back. The
    // evening out applies to the first of them alone, so each later offset is the previous one
    // plus its size.
    for (int t = 7; t <= 28; ++t) {
      EXPECT_EQ(built.model.team(t).logo.offset, expected) << "team " << t;
      EXPECT_EQ(BytesAt(built.image, expected, Slot(14 + t).size()),
                BytesAt(Sample().image, Slot(14 + t).start, Slot(14 + t).size()));
      expected += Slot(14 + t).size();
    }
    // The FreeArea's use runs to the end of the last moved logo, so the byte skipped after an odd
    // cursor counts as used. The LogoArea's use stops behind team 6.
    EXPECT_EQ(MeasureSpace(model, pictures).value(),
              (SpaceUse{{expected - layout::kFreeAreaStart, kFreeCapacity},
                        {six.offset + six.size - layout::kLogoAreaStart, 36'924}}));
    // Entry 0 of the logo size record belongs to team 1, whose logo is the 30,000-byte picture.
    EXPECT_EQ(ReadLogoRecord(built.image).value()[0], 30'000u);
  }
}

// The FreeArea takes names and rosters up to the logo size record's place. The
// record is written only where the loader could not tell the logos' sizes
// from their places: not for logos that tile the LogoArea, but for a smaller
// chosen logo, which leaves a gap after the last one.
TEST(BuildRom, FreeAreaMayBeFilledToItsLastByte) {
  MemoryPictureSource pictures;
  // 100 bytes less than team 1's own logo, which leaves a gap of 100 bytes behind team 28's.
  pictures.Add("small.bpg", Picture(Slot(15).size() - 100));
  for (const bool smaller_logo : {false, true}) {
    SCOPED_TRACE(smaller_logo ? "a smaller logo" : "the logos as loaded");
    EditorModel model = Sample().model;
    if (smaller_logo) model.slot_file(layout::LogoSlotOfTeam(1)) = "small.bpg";
    const SpaceUse use = MeasureSpace(model, pictures).value();
    // The space is measured after the logo was chosen, so the letters added fill exactly what this
    // model leaves free.
    model.team(1).franchise += std::string(use.free_area.available - use.free_area.used, 'F');
    const BuiltRom built = MustBuild(Sample().image, model, pictures);
    // The last roster byte lies directly before the record's place, so rosters and record meet
    // without sharing a byte.
    EXPECT_EQ(FreeCursorOf(built.image), kLogoRecordOffset);
    EXPECT_EQ(ReadLogoRecord(built.image).has_value(), smaller_logo);
    // Both are asked because a record that was written but could not be read would also give no
    // value above; without the magic there is no record at all.
    EXPECT_EQ(HasLogoRecordMagic(built.image), smaller_logo);

    // The loader has to find each logo's offset and size again, from the logos' places alone in
    // the first pass and with the record's help in the second.
    const CoreResult<LoadedRom> reloaded = ParseRom(built.image.bytes());
    ASSERT_TRUE(reloaded) << Describe(reloaded.error());
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      EXPECT_EQ(reloaded->model.team(t).logo, built.model.team(t).logo) << "team " << t;
    }
  }
}

// Each limit of a save: a model exactly at it is written (or, for the logo
// buffer, which the FreeArea cannot hold, refused for the FreeArea), and one
// byte or one step past it is refused for that limit.
TEST(BuildRom, EachLimitTakesExactlyItAndRefusesOneMore) {
  const SpaceUse use = MeasureSpace(Sample().model, MemoryPictureSource()).value();
  // The bytes the sample leaves free, and so the number of letters that fills the FreeArea
  // exactly.
  const std::size_t free_left = use.free_area.available - use.free_area.used;
  // The logos of the other teams count against the same buffer, so team 1's picture may take just
  // what they leave.
  std::size_t other_logos = 0;  // teams 2 to 28, as the sample ships them
  for (int t = 2; t <= layout::kTeamCount; ++t)
    other_logos += Slot(layout::LogoSlotOfTeam(t)).size();
  // One row of the table. The same edit runs twice on fresh data, with `over` 0 and then 1, so a
  // row pins down both sides of its limit.
  struct Limit {
    const char* name;
    // Puts the model at the limit, or `over` past it.
    std::function<void(EditorModel&, MemoryPictureSource&, std::size_t over)> edit;
    std::string at;    // a part of the refusal at the limit; empty when it is written
    std::string past;  // a part of the refusal one past it
  };
  const Limit limits[] = {
      {"FreeArea",
       [free_left](EditorModel& m, MemoryPictureSource&, std::size_t over) {
         m.team(1).franchise += std::string(free_left + over, 'F');
       },
       "", "the FreeArea is 1 byte over: franchise names and rosters take"},
      {"logo buffer",
       [other_logos](EditorModel& m, MemoryPictureSource& p, std::size_t over) {
         // The others take 35,388 bytes, so team 1's picture is 476,612 bytes at the limit. That
         // is far more than the FreeArea holds, hence the refusal expected there; one byte more
         // must name the logo buffer instead, so the buffer's limit is checked before the
         // FreeArea's.
         p.Add("huge.bpg", Picture(layout::kLogoBufferSize - other_logos + over));
         m.slot_file(layout::LogoSlotOfTeam(1)) = "huge.bpg";
       },
       "the FreeArea is ",
       "the 28 team logos take 512001 bytes, 1 byte over the 512000 bytes of the logo buffer"},
      {"slot size",
       [](EditorModel& m, MemoryPictureSource& p, std::size_t over) {
         p.Add("big.bpg", Picture(Slot(5).size() + over));
         m.slot_file(5) = "big.bpg";
       },
       "", "big.bpg is 16341 bytes, 1 byte over the 16340 bytes the slot can take"},
      {"slot 43, before slot 44",
       [](EditorModel& m, MemoryPictureSource& p, std::size_t over) {
         // The limit here is kSlot43Capacity, which is what keeps the picture clear of slot 44.
         p.Add("cam.bpg", Picture(layout::kSlot43Capacity + over));
         m.slot_file(43) = "cam.bpg";
       },
       "", "cam.bpg is 43081 bytes, 1 byte over the 43080 bytes the slot can take"},
      {"stat 1",
       [](EditorModel& m, MemoryPictureSource&, std::size_t over) {
         // 254 is the highest first stat, as 255 is the byte that ends a list. Player 32 closes
         // team 1's full roster, so the check has to reach the very last player.
         m.team(1).player(32).stat(1) = static_cast<std::uint8_t>(254 + over);
       },
       "", "team 1 (ALDERHOLM), player 32 ("},
  };
  for (const Limit& limit : limits) {
    // Runs both sides with new copies of model and pictures, since the edits add to what they
    // find.
    for (const std::size_t over : {0u, 1u}) {
      SCOPED_TRACE(std::string(limit.name) + (over == 0 ? " at the limit" : " one past it"));
      EditorModel model = Sample().model;
      MemoryPictureSource pictures;
      limit.edit(model, pictures, over);
      const CoreResult<BuiltRom> built = BuildRom(Sample().image, model, pictures);
      const std::string& expected = over == 0 ? limit.at : limit.past;
      // An empty text stands for a save that succeeds, so a refusal that should happen at the
      // limit must have a text in its row.
      if (expected.empty()) {
        EXPECT_TRUE(built.ok()) << Describe(built.error());
      } else {
        ASSERT_FALSE(built.ok());
        EXPECT_THAT(Describe(built.error()), HasSubstr(expected));
      }
    }
  }
}

// Each way a save can be refused: the reason, and nothing changed or left behind.
struct Refusal {
  const char* name;
  // Runs on a copy of the sample's model and an empty picture source, so a row adds the pictures
  // it names, or leaves one out to make the read fail.
  std::function<void(EditorModel&, MemoryPictureSource&)> edit;
  // Looked for inside the whole message, so a row may leave out the parts that depend on the
  // sample, such as a player's name.
  std::string reason;
};

TEST(SaveRom, EveryRefusalNamesItsCauseAndChangesNothing) {
  // Computed here so that the FreeArea row can go over by a chosen number of bytes whatever the
  // sample's names and rosters take.
  const std::size_t free_left = [] {
    const SpaceUse use = MeasureSpace(Sample().model, MemoryPictureSource()).value();
    return use.free_area.available - use.free_area.used;
  }();
  const Refusal refusals[] = {
      {"stat 1 of 255",
       [](EditorModel& m, MemoryPictureSource&) { m.team(7).player(3).stat(1) = 255; },
       "team 7 (GLENHARROW), player 3 ("},
      {"NUL in a player name",
       [](EditorModel& m, MemoryPictureSource&) {
         // The length is given because a string built from the literal alone would end at the NUL.
         // Characters are counted from 1 in the message, so this NUL is at character 2.
         m.team(2).player(1).name = std::string("A\0B", 3);
       },
       "team 2 (BRISKMOOR), player 1: the name holds a NUL byte at character 2, which would end "
       "it early"},
      {"NUL in a franchise name",
       [](EditorModel& m, MemoryPictureSource&) { m.team(5).franchise = std::string("AB\0C", 4); },
       "team 5 (ELKSTONE): the franchise name holds a NUL byte at character 3, which would end "
       "it early"},
      {"picture longer than its slot",
       [](EditorModel& m, MemoryPictureSource& p) {
         // 16,340 + 20 = 16,360 bytes; the message gives the size, the excess and the limit.
         p.Add("big.bpg", Picture(Slot(5).size() + 20));
         m.slot_file(5) = "big.bpg";
       },
       "slot 5 (NHL licensed logo): big.bpg is 16360 bytes, 20 bytes over the 16340 bytes the "
       "slot can take"},
      {"slot 43 past 43,080 bytes",
       [](EditorModel& m, MemoryPictureSource& p) {
         p.Add("cam.bpg", Picture(43'081));
         m.slot_file(43) = "cam.bpg";
       },
       "slot 43 (camera mode): cam.bpg is 43081 bytes, 1 byte over the 43080 bytes"},
      {"picture that cannot be read",
       [](EditorModel& m, MemoryPictureSource&) { m.slot_file(2) = "missing.bpg"; },
       "slot 2 (setup lines background): cannot open missing.bpg"},
      {"logo that is not a picture",
       [](EditorModel& m, MemoryPictureSource& p) {
         // Long enough to hold a header but made of 'x' throughout, so it fails on the missing
         // "BPEG" at its start.
         std::vector<std::uint8_t> text(200, 'x');
         p.Add("notes.txt", text);
         m.slot_file(layout::LogoSlotOfTeam(4)) = "notes.txt";
       },
       "team 4 (DUNMARROW)'s logo, slot 18 (Team #4 big logo): notes.txt does not begin with "
       "\"BPEG\""},
      {"logo buffer",
       [](EditorModel& m, MemoryPictureSource& p) {
         // This picture fills the logo buffer by itself, so the excess is what the other 27 logos
         // take: 36,924 - 1,536 = 35,388 bytes. The expected text also fixes the order of the
         // three largest logos, longest first.
         p.Add("huge.bpg", Picture(layout::kLogoBufferSize));
         m.slot_file(layout::LogoSlotOfTeam(1)) = "huge.bpg";
       },
       "the 28 team logos take " + std::to_string(layout::kLogoBufferSize + 36'924 - 1536) +
           " bytes, " + std::to_string(36'924 - 1536) +
           " bytes over the 512000 bytes of the logo buffer. The largest: team 1 (ALDERHOLM)'s "
           "huge.bpg 512000 bytes, team 24 (YARROWDALE)'s logo 1584 bytes, team 26 "
           "(ASHENCROFT)'s logo 1552 bytes"},
      {"FreeArea by names and rosters",
       [free_left](EditorModel& m, MemoryPictureSource&) {
         // Seven bytes past the capacity of 162,180 gives 162,187. Team 1's franchise name counts
         // 11 bytes in the sample, to which the added letters come in the expected text.
         m.team(1).franchise += std::string(free_left + 7, 'F');
       },
       "the FreeArea is 7 bytes over: franchise names and rosters take " +
           std::to_string(kFreeCapacity + 7) +
           " bytes, of 162180 bytes available. The largest franchise names: team 1 (ALDERHOLM) " +
           std::to_string(11 + free_left + 7) +
           " bytes, team 28 (COLDSPIRE) 14 bytes, team 26 (ASHENCROFT) 13 bytes; rosters: team 1 "
           "(ALDERHOLM) "},
      {"FreeArea by logos",
       [](EditorModel& m, MemoryPictureSource& p) {
         // Too long for the LogoArea and for the 162,180 bytes of the FreeArea, but with the other
         // logos still below the 512,000 bytes of the buffer, so the FreeArea is what refuses it.
         // As team 1's logo is the first to miss the LogoArea, the message speaks of teams 1 to
         // 28.
         p.Add("wide.bpg", Picture(200'000));
         m.slot_file(layout::LogoSlotOfTeam(1)) = "wide.bpg";
       },
       "the logos of teams 1 to 28 that do not fit the LogoArea "},
      {"FreeArea refusal names the largest logos",
       [](EditorModel& m, MemoryPictureSource& p) {
         p.Add("wide.bpg", Picture(200'000));
         m.slot_file(layout::LogoSlotOfTeam(1)) = "wide.bpg";
       },
       "; logos: team 1 (ALDERHOLM)'s wide.bpg 200000 bytes, team 24 (YARROWDALE)'s logo 1584 "
       "bytes, team 26 (ASHENCROFT)'s logo 1552 bytes"},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    TempFolder folder;
    const std::vector<std::uint8_t> old_output = {'o', 'l', 'd'};
    // An older output is already there, so a save that opened or cleared the file before it failed
    // would be noticed.
    WriteBytes(folder / "out.rom", old_output);
    RomImage image = Sample().image;
    EditorModel model = Sample().model;
    MemoryPictureSource pictures;
    refusal.edit(model, pictures);
    // Taken after the edit: a refusal has to leave the user's edits in the model, not bring back
    // the loaded state.
    const EditorModel model_before = model;

    const CoreResult<BuiltRom> built = BuildRom(image, model, pictures);
    ASSERT_FALSE(built.ok());
    EXPECT_THAT(Describe(built.error()), HasSubstr(refusal.reason));

    const CoreStatus saved = SaveRom(folder / "out.rom", folder / "in.rom", image, model, pictures);
    ASSERT_FALSE(saved.ok());
    // The save passes on the build's message unaltered, so the reason checked above holds for
    // both.
    EXPECT_EQ(Describe(saved.error()), Describe(built.error()));
    // A successful save replaces the image and model it is given, so both are compared to show
    // that a refusal does not touch them.
    EXPECT_TRUE(image == Sample().image);
    EXPECT_TRUE(model == model_before);
    EXPECT_EQ(FileBytes(folder / "out.rom"), old_output);
    // The folder must list out.rom alone, so a temporary file left by the save would fail here.
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.rom"});
  }
}

// A ROM whose team data lies where a save writes: the load warns, naming the
// team and field, and the save is refused with the same reason.
struct Overwrite {
  const char* name;
  std::function<void(std::vector<std::uint8_t>&)> edit;
  // The message without its ending: the load's warning adds that the ROM can be viewed and
  // exported but not saved, while the save's refusal is this text alone.
  std::string problem;
};

TEST(SaveRom, RefusesToOverwriteTeamDataItStillNeeds) {
  const EditorModel& sample = Sample().model;
  // Copies a field's data to `to` and points the field there.
  const auto move_field = [&sample](std::vector<std::uint8_t>& rom, int team, int field,
                                    std::size_t length, std::size_t to) {
    // The source address comes from the sample, not from `rom`, so a field should be moved once
    // per copy. The old bytes stay behind, and the target must not begin inside the source, as
    // std::copy requires.
    const auto from = rom.begin() + static_cast<std::ptrdiff_t>(sample.team(team).pointer(field));
    std::copy(from, from + static_cast<std::ptrdiff_t>(length),
              rom.begin() + static_cast<std::ptrdiff_t>(to));
    PutAddress(rom, layout::TeamRecordField(team, field), to);
  };
  const auto move_record = [](std::vector<std::uint8_t>& rom, int team, std::size_t to) {
    const auto from = rom.begin() + static_cast<std::ptrdiff_t>(layout::TeamRecordOffset(team));
    std::copy(from, from + layout::kTeamRecordSize, rom.begin() + static_cast<std::ptrdiff_t>(to));
    // The team table holds one 4-byte address per team, counted from 0, so team 5's entry is 16
    // bytes in.
    PutAddress(rom, layout::kTeamTable + static_cast<std::size_t>(team - 1) * 4, to);
  };
  const std::size_t team7_comments = sample.team(7).pointer(layout::kFieldComments);
  // The wording depends on where the data begins: data that starts inside the FreeArea lies in it,
  // data that starts before it and runs over the border reaches into it.
  const Overwrite cases[] = {
      {"skills in the FreeArea",
       [&](auto& rom) { move_field(rom, 1, layout::kFieldSkills, 7, 4'100'000); },
       "team 1 (ALDERHOLM): the skills at 4100000 lie in the FreeArea, which a save fills"},
      {"comments reaching into the FreeArea",
       [&](auto& rom) {
         // Of the 120 comment bytes 20 stay before the FreeArea and 100 fall inside it, so the
         // start address alone would not reveal the conflict.
         move_field(rom, 3, layout::kFieldComments, 120, layout::kFreeAreaStart - 20);
       },
       "team 3 (CALDERWICK): the comments at 4031980 reach into the FreeArea, which a save "
       "fills"},
      {"home colours in the FreeArea",
       [&](auto& rom) { move_field(rom, 2, layout::kFieldHomeColours, 128, 4'150'000); },
       "team 2 (BRISKMOOR): the home colours at 4150000 lie in the FreeArea, which a save fills"},
      {"team name in the FreeArea",
       [&](auto& rom) { move_field(rom, 4, layout::kFieldTeamName, 12, 4'100'100); },
       "team 4 (DUNMARROW): the team name at 4100100 lies in the FreeArea, which a save fills"},
      {"team record in the FreeArea", [&](auto& rom) { move_record(rom, 5, 4'100'200); },
       "team 5 (ELKSTONE): the team record at 4100200 lies in the FreeArea, which a save "
       "fills"},
      {"team record away from its fixed place", [&](auto& rom) { move_record(rom, 6, 590'000); },
       "team 6 (FROSTVALE): the team record at 590000 is not where a save writes it (458134)"},
      {"skills over another team's comments",
       [&](auto& rom) {
         // No data is moved here; the address alone now points 10 bytes into team 7's comments, so
         // the skills are read from that text and saving either field would damage the other.
         PutAddress(rom, layout::TeamRecordField(6, layout::kFieldSkills), team7_comments + 10);
       },
       "team 6 (FROSTVALE): the skills at " + std::to_string(team7_comments + 10) +
           " overlap team 7 (GLENHARROW)'s comments at " + std::to_string(team7_comments)},
      {"colours over a picture",
       [&](auto& rom) { move_field(rom, 8, layout::kFieldAwayColours, 128, Slot(50).start + 200); },
       "team 8 (HOLLOWMERE): the away colours at " + std::to_string(Slot(50).start + 200) +
           " overlap the picture of slot 50 (Gooooaaaaaal)"},
  };
  for (const Overwrite& overwrite : cases) {
    SCOPED_TRACE(overwrite.name);
    std::vector<std::uint8_t> rom(Sample().image.bytes().begin(), Sample().image.bytes().end());
    overwrite.edit(rom);
    CoreResult<LoadedRom> loaded = ParseRom(rom);
    ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
    // Compares the whole list, so a second warning for the same ROM would fail as well. The ROM
    // still loads: a conflict stops saving, not viewing.
    EXPECT_EQ(loaded->warnings,
              std::vector<std::string>{overwrite.problem + "; the ROM can be viewed and exported "
                                                           "but not saved"});
    TempFolder folder;
    // A copy of the loaded state, because SaveRom may change the image and model passed to it.
    const LoadedRom before = loaded.value();
    const CoreStatus saved = SaveRom(folder / "out.rom", folder / "in.rom", loaded->image,
                                     loaded->model, MemoryPictureSource());
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(Describe(saved.error()), overwrite.problem);
    EXPECT_TRUE(loaded->image == before.image);
    EXPECT_TRUE(loaded->model == before.model);
    // The folder started empty, so neither an output nor a temporary file may have been made.
    EXPECT_TRUE(folder.Files().empty());
  }
}

// Team data up to the FreeArea's first byte stays where it is, saved in place
// and read back; one byte further in is refused, as the save would fill it.
TEST(SaveRom, TeamDataUpToTheFreeAreaIsKeptAndOneByteIntoItRefused) {
  const auto skills = [](const Team& team) {
    std::vector<int> values;
    for (int s = 1; s <= layout::kSkillCount; ++s) values.push_back(team.skill(s));
    return values;
  };
  const auto colours = [](const Team& team) {
    std::vector<int> values;
    for (int e = 1; e <= layout::kEndpointCount; ++e) {
      values.push_back(static_cast<int>(team.colour(kHomeKit, e)));
    }
    return values;
  };
  const auto comments = [](const Team& team) {  // as a save writes them: 29 characters each
    std::vector<int> values;
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      // Leaves out the thirtieth byte of a loaded comment, which a save may replace by a NUL.
      for (const char k : team.comment(c).substr(0, layout::kCommentFieldSize - 1)) {
        values.push_back(k);
      }
    }
    return values;
  };
  const struct {
    const char* name;
    int team;
    int field;
    std::size_t length;
    // Turns skills, colours and comments into the same list of numbers, so one comparison in the
    // loop serves all three fields.
    std::function<std::vector<int>(const Team&)> values;
  } fields[] = {
      {"skills", 1, layout::kFieldSkills, layout::kSkillCount, skills},
      {"home colours", 2, layout::kFieldHomeColours, layout::kKitBytes, colours},
      {"comments", 3, layout::kFieldComments, layout::kCommentCount * layout::kCommentFieldSize,
       comments},
  };
  // The values as a save of the sample, with nothing moved, writes them.
  const EditorModel plain =
      ParseRom(
          BuildRom(Sample().image, Sample().model, MemoryPictureSource()).value().image.bytes())
          .value()
          .model;
  // Values are compared with those of a saved sample, not with the loaded ones, because a save
  // itself may alter details.
  for (const auto& f : fields) {
    for (const std::size_t into : {std::size_t{0}, std::size_t{1}}) {
      SCOPED_TRACE(std::string(f.name) + (into == 0 ? " ending at" : " reaching into"));
      std::vector<std::uint8_t> rom(Sample().image.bytes().begin(), Sample().image.bytes().end());
      // Skills take 7 bytes: with `into` 0 they start at 4,031,993 and end on the last byte before
      // the FreeArea, with 1 they start at 4,031,994 and their last byte is the FreeArea's first,
      // 4,032,000.
      const std::size_t at = layout::kFreeAreaStart + into - f.length;
      const auto from =
          rom.begin() + static_cast<std::ptrdiff_t>(Sample().model.team(f.team).pointer(f.field));
      std::copy(from, from + static_cast<std::ptrdiff_t>(f.length),
                rom.begin() + static_cast<std::ptrdiff_t>(at));
      PutAddress(rom, layout::TeamRecordField(f.team, f.field), at);
      CoreResult<LoadedRom> loaded = ParseRom(rom);
      ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
      const CoreResult<BuiltRom> built =
          BuildRom(loaded->image, loaded->model, MemoryPictureSource());
      if (into == 0) {
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(loaded->warnings.empty()) << loaded->warnings.front();
        ASSERT_TRUE(built.ok()) << Describe(built.error());
        const CoreResult<LoadedRom> again = ParseRom(built->image.bytes());
        ASSERT_TRUE(again.ok()) << Describe(again.error());
        // The field stays at its unusual address; a save writes through the pointer and does not
        // move the data back.
        EXPECT_EQ(again->model.team(f.team).pointer(f.field), at);
        EXPECT_EQ(f.values(again->model.team(f.team)), f.values(plain.team(f.team)));
      } else {
        ASSERT_FALSE(built.ok());
        // The full text is compared, so the reported address must be the field's start and not the
        // byte where it crosses the border.
        EXPECT_EQ(Describe(built.error()), "team " + std::to_string(f.team) + " (" +
                                               loaded->model.team(f.team).name + "): the " +
                                               f.name + " at " + std::to_string(at) +
                                               " reach into the FreeArea, which a save fills");
      }
    }
  }
}

TEST(SaveRom, KeepsSharedTeamDataWhileItsValuesAgree) {
  std::vector<std::uint8_t> rom(Sample().image.bytes().begin(), Sample().image.bytes().end());
  const std::size_t skills = Sample().model.team(11).pointer(layout::kFieldSkills);
  const std::size_t colours = Sample().model.team(12).pointer(layout::kFieldHomeColours);
  // Teams 10 and 11 now read the same 7 bytes, so both load with team 11's skills and agree until
  // one of them is edited.
  PutAddress(rom, layout::TeamRecordField(10, layout::kFieldSkills), skills);
  // The same sharing within one team: both kits of team 12 read the home colours.
  PutAddress(rom, layout::TeamRecordField(12, layout::kFieldAwayColours), colours);
  CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_TRUE(loaded->warnings.empty());
  // Both owners write the same bytes to the shared place, so the order of writing does not matter
  // and the build goes through.
  MustBuild(loaded->image, loaded->model);

  EditorModel skill_edited = loaded->model;
  // Flipping a bit changes the value whatever it was, so the two teams are sure to disagree.
  skill_edited.team(10).skill(3) ^= 1;
  EXPECT_EQ(Describe(BuildRom(loaded->image, skill_edited, MemoryPictureSource()).error()),
            "team 10 (JARROWLAKE): the skills at " + std::to_string(skills) +
                " are also team 11 (KESTRELTON)'s skills, which hold other values; a save can "
                "keep only one of them");
  EditorModel kit_edited = loaded->model;
  // Flips the highest bit of the colour, as a change in the lowest bits alone can leave the
  // written words as they were.
  kit_edited.team(12).colour(kAwayKit, 1) ^= 0x800000;
  EXPECT_EQ(Describe(BuildRom(loaded->image, kit_edited, MemoryPictureSource()).error()),
            "team 12 (LOWENBROOK): the home colours at " + std::to_string(colours) +
                " are also its away colours, which hold other values; a save can keep only one "
                "of them");
}

TEST(SaveRom, RefusesAnOutputThatCannotBeWritten) {
  TempFolder folder;
  RomImage image = Sample().image;
  EditorModel model = Sample().model;
  // The parent folder does not exist, so the build succeeds and the failure comes from writing the
  // file.
  const CoreStatus saved = SaveRom(folder / "no such folder" / "out.rom", folder / "in.rom", image,
                                   model, MemoryPictureSource());
  ASSERT_FALSE(saved.ok());
  // The message names the folder as well as the system's own reason, which comes from
  // NoSuchFolder() because its wording differs between systems.
  EXPECT_THAT(Describe(saved.error()),
              StartsWith("cannot write " + (folder / "no such folder").string()));
  EXPECT_THAT(Describe(saved.error()), HasSubstr(testing_files::NoSuchFolder()));
  // The new image and model must be taken over after the file is written, or a failed write would
  // leave the program holding a state that no file has.
  EXPECT_TRUE(image == Sample().image);
  EXPECT_TRUE(model == Sample().model);
  EXPECT_TRUE(folder.Files().empty());
}

TEST(SaveRom, RefusesTheLoadedRomThroughAnyNameOfIt) {
  TempFolder folder;
  const std::filesystem::path input = folder / "in.rom";
  WriteBytes(input, Sample().image.bytes());
  // A hard link is a second name of equal rank, which no comparison of path texts can reveal; the
  // files themselves have to be compared.
  std::filesystem::create_hard_link(input, folder / "hard.rom");
  std::vector<std::filesystem::path> names = {
      input,
      folder.path() / "." / "in.rom",
      folder / "hard.rom",
  };
  // A relative name exists only where the folder is on the working directory's drive.
  if (const auto relative = std::filesystem::relative(input); !relative.empty()) {
    names.push_back(relative);
  }
  // Not every system lets a program make symbolic links (Windows without the right).
  std::error_code no_links;
  // The error code version does not throw, so where links are not permitted the test goes on
  // without this name.
  std::filesystem::create_symlink(input, folder / "link.rom", no_links);
  if (!no_links) names.push_back(folder / "link.rom");
  for (const std::filesystem::path& output : names) {
    SCOPED_TRACE(output.string());
    // Asked directly and then through SaveRom, so a failure shows whether the comparison or its
    // use is at fault.
    EXPECT_TRUE(OutputIsInput(output, input));
    RomImage image = Sample().image;
    EditorModel model = Sample().model;
    const CoreStatus saved = SaveRom(output, input, image, model, MemoryPictureSource());
    ASSERT_FALSE(saved.ok());
    EXPECT_THAT(Describe(saved.error()), HasSubstr("is the loaded ROM"));
    EXPECT_TRUE(model == Sample().model);
  }
  // After the attempts through all the names the ROM on disk must still hold its first bytes.
  EXPECT_EQ(FileBytes(input), std::vector<std::uint8_t>(Sample().image.bytes().begin(),
                                                        Sample().image.bytes().end()));
  // This file does not exist, and that must count as a different file, or no new output could ever
  // be written.
  EXPECT_FALSE(OutputIsInput(folder / "other.rom", input));
}

// A build reads its pictures and values file too: none of them is replaced.
TEST(SaveRom, RefusesAChosenPictureOrAnotherInputAsOutput) {
  TempFolder folder;
  const std::filesystem::path picture = folder / "title.bpg";
  const std::filesystem::path last = folder / "last.bpg";
  const std::filesystem::path values = folder / "values.txt";
  WriteBytes(picture, std::vector<std::uint8_t>{'p'});
  WriteBytes(last, std::vector<std::uint8_t>{'p'});
  WriteBytes(values, std::vector<std::uint8_t>{'v'});
  EditorModel model = Sample().model;
  model.slot_file(1) = picture.string();
  // The last slot is used next to the first, so a check that stopped one slot short would be
  // caught.
  model.slot_file(layout::kSlotCount) = last.string();
  const struct {
    std::filesystem::path output;
    std::string reason;
  } cases[] = {
      {picture, "is the picture chosen for slot 1 (" + picture.string() + ")"},
      {last, "is the picture chosen for slot 90 (" + last.string() + ")"},
      {values, "is the values file (" + values.string() + ")"},
  };
  for (const auto& c : cases) {
    RomImage image = Sample().image;
    // The picture source is empty, so reading slot 1's picture would give a different error. The
    // expected text therefore also requires that the output is compared with the inputs before
    // pictures are read. The last argument lists further input files, each with the words the
    // message uses for it.
    const CoreStatus saved = SaveRom(c.output, folder / "in.rom", image, model,
                                     MemoryPictureSource(), {{values, "the values file"}});
    ASSERT_FALSE(saved.ok()) << c.output;
    EXPECT_THAT(Describe(saved.error()), HasSubstr(c.reason));
  }
  EXPECT_EQ(FileBytes(picture), std::vector<std::uint8_t>{'p'});
  EXPECT_EQ(FileBytes(values), std::vector<std::uint8_t>{'v'});
}

TEST(SaveRom, WritesTheBuiltImageAndThenTakesIt) {
  TempFolder folder;
  WriteBytes(folder / "out.rom", std::vector<std::uint8_t>{'o', 'l', 'd'});
  RomImage image = Sample().image;
  EditorModel model = Sample().model;
  model.team(3).name = "NEW";
  // The same image and model built beforehand give the state that the save has to arrive at. This
  // must happen first, as the save replaces both.
  const BuiltRom expected = MustBuild(image, model);
  ASSERT_TRUE(
      SaveRom(folder / "out.rom", folder / "in.rom", image, model, MemoryPictureSource()).ok());
  // Image and model are taken over together: the image alone would leave the model with the typed
  // name and the old logo places.
  EXPECT_TRUE(image == expected.image);
  EXPECT_TRUE(model == expected.model);
  EXPECT_EQ(model.team(3).name, "NEW         ");
  EXPECT_EQ(FileBytes(folder / "out.rom"),
            std::vector<std::uint8_t>(image.bytes().begin(), image.bytes().end()));
  // The old file was replaced and nothing else is left. in.rom was not created either, so a save
  // does not need the input file to be there.
  EXPECT_EQ(folder.Files(), std::vector<std::string>{"out.rom"});
}

TEST(MeasureSpace, CountsWhatASaveWouldPutInEachArea) {
  const BuiltRom built = MustBuild(Sample().image, Sample().model);
  // Measuring must agree with a real build: the FreeArea's use is the distance from its start to
  // the cursor that the build ends with.
  EXPECT_EQ(
      MeasureSpace(Sample().model, MemoryPictureSource()).value(),
      (SpaceUse{{FreeCursorOf(built.image) - layout::kFreeAreaStart, 162'180}, {36'924, 36'924}}));
  EditorModel model = Sample().model;
  // A chosen logo's size is known only from its file, so measuring fails with the picture's error
  // and gives no figures.
  model.slot_file(layout::LogoSlotOfTeam(3)) = "missing.bpg";
  EXPECT_THAT(Describe(MeasureSpace(model, MemoryPictureSource()).error()),
              HasSubstr("cannot open missing.bpg"));
}

}  // namespace
}  // namespace rinkedit
