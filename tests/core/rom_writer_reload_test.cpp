// ROMs the writer wrote load again, and saving is byte-stable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rom/logo_record.h"
#include "rom/rom_writer.h"
#include "tests/core/system_text.h"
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
  Status Save(const std::string& name) {
    return SaveRom(folder / name, folder / "in.rom", image, model, FilePictureSource());
  }
};

TEST(SavedRom, LoadsAgainWithEveryLogoWhereTheWriterPutIt) {
  EditedSave save;
  ASSERT_TRUE(save.Save("a.rom").ok());
  ASSERT_GE(save.model.team(20).logo.offset, layout::kFreeAreaStart);  // the edits did overflow

  const Result<LoadedRom> loaded = ParseRomFile(save.folder / "a.rom");
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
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
  Result<LoadedRom> loaded = ParseRomFile(save.folder / "first.rom");
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  ASSERT_TRUE(SaveRom(save.folder / "third.rom", save.folder / "first.rom", loaded->image,
                      loaded->model, FilePictureSource())
                  .ok());
  EXPECT_EQ(FileBytes(save.folder / "third.rom"), first);

  // An unchanged sample, saved, loaded and saved.
  RomImage image = Sample().image;
  EditorModel model = Sample().model;
  ASSERT_TRUE(SaveRom(save.folder / "plain.rom", "", image, model, MemoryPictureSource()).ok());
  Result<LoadedRom> plain = ParseRomFile(save.folder / "plain.rom");
  ASSERT_TRUE(plain.ok()) << plain.error().message;
  const BuiltRom again = MustBuild(plain->image, plain->model);
  EXPECT_TRUE(again.image == image);
}

TEST(SavedRom, WithoutItsSizeRecordEachLogoEndsWhereTheNextBegins) {
  EditedSave save;
  ASSERT_TRUE(save.Save("a.rom").ok());
  const RomImage& written = save.image;
  for (const bool corrupted : {true, false}) {
    SCOPED_TRACE(corrupted ? "corrupted" : "missing");
    std::vector<std::uint8_t> bytes(written.bytes().begin(), written.bytes().end());
    if (corrupted) {
      bytes.back() ^= 0x01;  // the record's last byte, part of its checksum
    } else {
      std::fill(bytes.begin() + kLogoRecordOffset, bytes.end(), 0);
    }
    const Result<LoadedRom> loaded = ParseRom(bytes);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    EXPECT_FALSE(ReadLogoRecord(loaded->image).has_value());
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      SCOPED_TRACE("team " + std::to_string(t));
      const LogoPlace found = loaded->model.team(t).logo;
      const LogoPlace put = save.model.team(t).logo;
      EXPECT_EQ(found.offset, put.offset);
      // Exact where another logo follows in the same area, else up to the area's end.
      if (t != 19 && t != 28) {
        EXPECT_EQ(found.size, put.size);
      } else {
        EXPECT_EQ(found.offset + found.size, t == 19 ? layout::kLogoAreaEnd : layout::kFreeAreaEnd);
      }
    }
  }
}

TEST(ParseRom, TakesALogoWhereItsTeamRecordPointsOnlyWhenAPictureIsThere) {
  std::vector<std::uint8_t> rom = MakeSampleRom();
  const auto point_logo = [&rom](int team, std::size_t offset) {
    const std::uint32_t address = layout::AddressOf(offset);
    for (int i = 0; i < 4; ++i) {
      rom[layout::TeamRecordField(team, layout::kFieldLogo) + i] =
          static_cast<std::uint8_t>(address >> (24 - 8 * i));
    }
  };
  const std::vector<std::uint8_t> planted = Picture(500, 0x44);
  std::copy(planted.begin(), planted.end(), rom.begin() + 4'100'000);
  point_logo(5, 4'100'000);  // a picture: taken there
  point_logo(6, 100);        // no picture: the slot's start
  point_logo(7, Slot(22).start + 1);
  const Result<LoadedRom> loaded = ParseRom(rom);
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  EXPECT_EQ(loaded->model.team(5).logo.offset, 4'100'000u);
  EXPECT_EQ(loaded->model.slot(19).label, "Team #5 big logo (64x48, compression:85%)");
  EXPECT_EQ(loaded->model.team(6).logo, (LogoPlace{Slot(20).start, Slot(20).size()}));
  EXPECT_EQ(loaded->model.team(7).logo, (LogoPlace{Slot(21).start, Slot(21).size()}));
  // Team 5's old slot is no logo now: team 4's ends where team 6's begins.
  EXPECT_EQ(loaded->model.team(4).logo.size, Slot(18).size() + Slot(19).size());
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
