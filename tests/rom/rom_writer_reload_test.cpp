// ROMs the writer wrote load again, and saving is byte-stable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rom/logo_record.h"
#include "rom/ramp_encoder.h"
#include "rom/rom_writer.h"
#include "save/rom_save.h"
#include "tests/support/system_text.h"
#include "writer_fixture.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;
using namespace rinkedit::testing;

// Edits that move logos about: a bigger logo of odd length for team 3, a smaller
// one for team 12, one for team 20 that pushes teams 20 to 28 into the FreeArea,
// a picture for slot 5; and a few team, player and colour edits.
struct EditedSave {
  TempFolder folder;
  RomImage image = Sample().image;
  EditorModel model = Sample().model;

  EditedSave() {
    const std::pair<int, std::vector<std::uint8_t>> pictures[] = {
        {layout::LogoSlotOfTeam(3), Picture(Slot(17).size() + 201, 0x31)},
        {layout::LogoSlotOfTeam(12), Picture(700, 0x32)},
        {layout::LogoSlotOfTeam(20), Picture(13'000, 0x33)},
        {5, Picture(5'000, 0x34)},
    };
    for (const auto& [slot, bytes] : pictures) {
      const auto path = folder / ("slot" + std::to_string(slot) + ".bpg");
      WriteBytes(path, bytes);
      model.slot_file(slot) = path.string();
    }
    model.team(2).name = "RENAMED";
    model.team(2).franchise = "";
    model.team(8).player(3).name = "Z. NEWCOMER";
    model.team(8).player(3).stat(1) = 254;
    model.team(9).player(1).name = "";
    for (int e = 1; e <= layout::kEndpointCount; ++e) {  // colours a user picked freely
      model.team(2).colour(kAwayKit, e) =
          MakeRgb(static_cast<std::uint8_t>(37 * e), static_cast<std::uint8_t>(255 - 29 * e),
                  static_cast<std::uint8_t>(3 + 61 * e));
    }
  }
  CoreStatus Save(const std::string& name) {
    return SaveRom(folder / name, folder / "in.rom", image, model, FilePictureSource());
  }
};

// Every value of every team changed, the 28th as much as the 1st: saved,
// loaded again and compared, value by value.
TEST(SavedRom, AFullLeagueWithEveryValueChangedComesBackWhole) {
  EditorModel model = Sample().model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    const auto byte = [t](int n) { return static_cast<std::uint8_t>((t * 37 + n * 11) % 250); };
    team.name = std::string(1 + t % 12, static_cast<char>('A' + t % 26));
    team.franchise = std::to_string(t) + " CLUB" + std::string(static_cast<std::size_t>(t), 'F');
    for (int j = 1; j <= layout::kSkillCount; ++j) team.skill(j) = byte(j);
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      for (int e = 1; e <= layout::kEndpointCount; ++e) {
        team.colour(kit, e) = MakeRgb(byte(e + kit), byte(e * 3 + kit), byte(e * 7 + kit));
      }
    }
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      team.comment(c) = std::to_string(t * 10 + c);
      team.comment(c).append(static_cast<std::size_t>(c * 7), 'Z');
    }
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      Player& player = team.player(p);
      player.name = std::to_string(t * 100 + p);
      player.name += " PLAYER";
      for (int s = 1; s <= layout::kStatCount; ++s) player.stat(s) = byte(p * 15 + s);
    }
  }
  TempFolder folder;
  RomImage image = Sample().image;
  EditorModel saved = model;
  ASSERT_TRUE(SaveRom(folder / "league.rom", "", image, saved, MemoryPictureSource()).ok());
  const CoreResult<LoadedRom> loaded = ParseRomFile(folder / "league.rom");
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  EXPECT_TRUE(loaded->warnings.empty());

  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE("team " + std::to_string(t));
    const Team& put = model.team(t);
    const Team& got = loaded->model.team(t);
    EXPECT_EQ(got.name, put.name);  // the blanks that fill it to 12 are trimmed
    EXPECT_EQ(got.franchise, put.franchise);
    for (int j = 1; j <= layout::kSkillCount; ++j) EXPECT_EQ(got.skill(j), put.skill(j)) << j;
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      for (int s = 1; s <= layout::kSectionCount; ++s) {
        // The game shows a section as 16 colour words: its ends come back as those words show them.
        const GradientWords words =
            EncodeGradientSection(put.colour(kit, s), put.colour(kit, s + layout::kSectionCount));
        EXPECT_EQ(got.colour(kit, s), ColourWordToRgb(words.front())) << kit << " " << s;
        EXPECT_EQ(got.colour(kit, s + layout::kSectionCount), ColourWordToRgb(words.back()))
            << kit << " " << s;
      }
    }
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      std::string written = put.comment(c);
      written.resize(layout::kCommentTextLength, ' ');
      EXPECT_EQ(got.comment(c), written + '\0') << "comment " << c;
    }
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      EXPECT_EQ(got.player(p), put.player(p)) << "player " << p;
    }
  }
}

TEST(SavedRom, LoadsAgainWithEveryLogoWhereTheWriterPutIt) {
  EditedSave save;
  ASSERT_TRUE(save.Save("a.rom").ok());
  ASSERT_GE(save.model.team(20).logo.offset, layout::kFreeAreaStart);  // the edits did overflow

  const CoreResult<LoadedRom> loaded = ParseRomFile(save.folder / "a.rom");
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE("team " + std::to_string(t));
    EXPECT_EQ(loaded->model.team(t).logo, save.model.team(t).logo);
    if (t != 3 && t != 12 && t != 20) {
      EXPECT_EQ(loaded->model.slot(14 + t).label, Sample().model.slot(14 + t).label);
    }
    EXPECT_EQ(loaded->model.team(t).franchise, save.model.team(t).franchise);
    EXPECT_EQ(loaded->model.team(t).name + std::string(12 - loaded->model.team(t).name.size(), ' '),
              save.model.team(t).name);
  }
  // Unchanged logos keep their picture; chosen ones are the file's.
  EXPECT_EQ(loaded->model.slot(17).label, "Team #3 big logo (64x48, compression:85%)");
  const LogoPlace three = loaded->model.team(3).logo;
  EXPECT_EQ(BytesAt(loaded->image, three.offset, three.size), Picture(Slot(17).size() + 201, 0x31));
  EXPECT_EQ(loaded->model.team(8).player(3).name, "Z. NEWCOMER");
  EXPECT_EQ(loaded->model.team(9).player(1).name, "");
}

TEST(SavedRom, SaveLoadSaveAndTwoSavesInARunGiveIdenticalFiles) {
  EditedSave save;
  ASSERT_TRUE(save.Save("first.rom").ok());
  ASSERT_TRUE(save.Save("second.rom").ok());  // same run: logos from where the first save put them
  const auto first = FileBytes(save.folder / "first.rom");
  EXPECT_EQ(FileBytes(save.folder / "second.rom"), first);

  // Again from the file, with no pictures chosen: every logo comes from the ROM.
  CoreResult<LoadedRom> loaded = ParseRomFile(save.folder / "first.rom");
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  ASSERT_TRUE(SaveRom(save.folder / "third.rom", save.folder / "first.rom", loaded->image,
                      loaded->model, FilePictureSource())
                  .ok());
  EXPECT_EQ(FileBytes(save.folder / "third.rom"), first);

  // An unchanged sample, saved, loaded and saved.
  RomImage image = Sample().image;
  EditorModel model = Sample().model;
  ASSERT_TRUE(SaveRom(save.folder / "plain.rom", "", image, model, MemoryPictureSource()).ok());
  CoreResult<LoadedRom> plain = ParseRomFile(save.folder / "plain.rom");
  ASSERT_TRUE(plain.ok()) << Describe(plain.error());
  const BuiltRom again = MustBuild(plain->image, plain->model);
  EXPECT_TRUE(again.image == image);
}

// A ROM whose logos overflowed into the FreeArea but whose size record is lost,
// as another writer leaves it: each logo is bounded by what follows it, and a
// save of it keeps every logo's bytes.
TEST(SavedRom, WithoutItsSizeRecordLoadsSavesAndReloadsWithEveryLogoIntact) {
  EditedSave save;
  ASSERT_TRUE(save.Save("a.rom").ok());
  const RomImage& source = save.image;
  const LogoPlace last_in_logo_area = save.model.team(19).logo;
  const LogoPlace last_in_free_area = save.model.team(28).logo;
  ASSERT_LT(last_in_logo_area.offset, layout::kLogoAreaEnd);
  ASSERT_GE(save.model.team(20).logo.offset, layout::kFreeAreaStart);

  for (const bool corrupted : {true, false}) {
    SCOPED_TRACE(corrupted ? "corrupted" : "missing");
    std::vector<std::uint8_t> bytes(source.bytes().begin(), source.bytes().end());
    if (corrupted) {
      bytes.back() ^= 0x01;  // the record's last byte, part of its checksum
    } else {
      std::fill(bytes.begin() + kLogoRecordOffset, bytes.end(), 0);
    }
    CoreResult<LoadedRom> loaded = ParseRom(bytes);
    ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
    ASSERT_FALSE(ReadLogoRecord(loaded->image).has_value());
    // Only the last logo of each area has nothing known after it. Team 19's
    // runs on to the first picture its bytes were packed over (team 20's, as
    // the game ships it); team 28's ends where the FreeArea's filler begins.
    const std::size_t team19_end = Slot(34).start;
    const std::size_t team28_end = last_in_free_area.offset + last_in_free_area.size;
    EXPECT_EQ(
        loaded->warnings,
        (std::vector<std::string>{
            "team 19 (SLEETWATER): the logo at " + std::to_string(last_in_logo_area.offset) +
                " has no recorded size; " + std::to_string(team19_end - last_in_logo_area.offset) +
                " bytes up to the picture at " + std::to_string(team19_end) +
                " are taken as the logo",
            "team 28 (COLDSPIRE): the logo at " + std::to_string(last_in_free_area.offset) +
                " has no recorded size; " + std::to_string(last_in_free_area.size) +
                " bytes up to a run of filler bytes at " + std::to_string(team28_end) +
                " are taken as the logo"}));
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      SCOPED_TRACE("team " + std::to_string(t));
      const LogoPlace found = loaded->model.team(t).logo;
      const LogoPlace put = save.model.team(t).logo;
      EXPECT_EQ(found.offset, put.offset);
      EXPECT_EQ(found.size, t == 19 ? team19_end - put.offset : put.size);
    }

    // Saved and loaded again, every logo begins with the source's bytes, and
    // no logo is longer than the load took it to be.
    const LoadedRom first = loaded.value();
    ASSERT_TRUE(
        SaveRom(save.folder / "b.rom", "", loaded->image, loaded->model, FilePictureSource()).ok());
    const CoreResult<LoadedRom> again = ParseRomFile(save.folder / "b.rom");
    ASSERT_TRUE(again.ok()) << Describe(again.error());
    EXPECT_TRUE(again->warnings.empty());
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      SCOPED_TRACE("team " + std::to_string(t));
      const LogoPlace put = save.model.team(t).logo;
      const LogoPlace reloaded = again->model.team(t).logo;
      EXPECT_EQ(reloaded.size, first.model.team(t).logo.size);
      EXPECT_EQ(BytesAt(again->image, reloaded.offset, put.size),
                BytesAt(source, put.offset, put.size));
      EXPECT_EQ(again->model.slot(14 + t).label, first.model.slot(14 + t).label);
    }
  }
}

TEST(ParseRom, FollowsALogoAddressOnlyToAPictureWhereALogoCanLie) {
  std::vector<std::uint8_t> rom = MakeSampleRom();
  const auto point_logo = [&rom](int team, std::size_t offset) {
    PutAddress(rom, layout::TeamRecordField(team, layout::kFieldLogo), offset);
  };
  const std::vector<std::uint8_t> planted = Picture(500, 0x44);
  std::copy(planted.begin(), planted.end(), rom.begin() + 4'100'000);
  point_logo(5, 4'100'000);           // a picture in the FreeArea: taken there
  point_logo(6, 100);                 // no picture: the slot's start
  point_logo(7, Slot(22).start + 1);  // inside another logo
  point_logo(8, Slot(1).start);       // a background
  point_logo(9, Slot(30).start);      // team 16's logo
  const CoreResult<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << Describe(loaded.error());
  const EditorModel& model = loaded->model;
  EXPECT_EQ(model.team(5).logo, (LogoPlace{4'100'000, 500}));
  EXPECT_EQ(model.slot(19).label, "Team #5 big logo (64x48, compression:85%)");
  for (const int t : {6, 7, 8}) {
    EXPECT_EQ(model.team(t).logo, (LogoPlace{Slot(14 + t).start, Slot(14 + t).size()})) << t;
    EXPECT_EQ(model.slot(14 + t).label, Sample().model.slot(14 + t).label) << t;
  }
  EXPECT_EQ(model.team(9).logo, model.team(16).logo);
  // The pictures left at the slot starts of teams 5 and 9 end the logos before them.
  EXPECT_EQ(model.team(4).logo.size, Slot(18).size());
  EXPECT_EQ(model.team(8).logo.size, Slot(22).size());
  EXPECT_EQ(
      loaded->warnings,
      (std::vector<std::string>{
          "team 5 (ELKSTONE): the logo at 4100000 has no recorded size; 500 bytes up to a run of "
          "filler bytes at 4100500 are taken as the logo",
          "team 6 (FROSTVALE): the logo address points to 100, outside the LogoArea and the "
          "FreeArea; the logo is taken from its slot at 423840",
          "team 7 (GLENHARROW): the logo address points to 426465, where no picture begins; the "
          "logo is taken from its slot at 425024",
          "team 8 (HOLLOWMERE): the logo address points to 36408, outside the LogoArea and the "
          "FreeArea; the logo is taken from its slot at 426464",
          "team 9 (ISENFORD): the logo address points to team 16's logo at 437016; a save gives "
          "each team a copy of it"}));
}

TEST(FilePictureSource, ReadsWholeFilesAndOnlyMeasuresLongOnes) {
  TempFolder folder;
  WriteBytes(folder / "p.bpg", Picture(300));
  const FilePictureSource files;
  const Result<PictureFile> whole = files.Read((folder / "p.bpg").string(), 300);
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(whole->size, 300u);
  EXPECT_EQ(whole->bytes, Picture(300));
  const Result<PictureFile> longer = files.Read((folder / "p.bpg").string(), 299);
  ASSERT_TRUE(longer.ok());
  EXPECT_EQ(longer->size, 300u);
  EXPECT_TRUE(longer->bytes.empty());
  EXPECT_THAT(files.Read((folder / "none.bpg").string(), 10).error().message,
              HasSubstr(testing_files::NoSuchFile()));
  EXPECT_THAT(files.Read(folder.path().string(), 10).error().message, HasSubstr("is a folder"));
}

}  // namespace
}  // namespace rinkedit
