#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>

#include "rom/picture_check.h"
#include "rom/picture_problems.h"
#include "tests/support/bpeg_picture.h"
#include "tests/support/temp_folder.h"
#include "tests/values/values_fixture.h"
#include "values/values_reader.h"

namespace rinkedit {
namespace {

using testing_values::FixtureModel;

// A file of `length` bytes that begins with a BPEG header of the given size in
// 16-pixel units (the fixture's slots hold 320 x 240 pictures: 20 x 15) and
// quantiser 30 (85 %) at byte 96, when the file reaches that far.
void WritePicture(const std::filesystem::path& path, std::size_t length, int width_units = 20,
                  int height_units = 15, const char* magic = "BPEG", std::uint8_t quantiser = 30) {
  testing::WriteBytes(path, testing::BpegPicture(length, {.width_units = width_units,
                                                          .height_units = height_units,
                                                          .quantiser = quantiser,
                                                          .magic = magic,
                                                          .fill = 0x55}));
}

TEST(CheckPicture, TestsInOrderAndSaysWhatItFound) {
  testing::TempFolder folder;
  const EditorModel model = FixtureModel();
  const auto file = [&](const char* name) { return folder.path() / name; };
  WritePicture(file("slot1-exact"), 24632);
  WritePicture(file("slot1-over"), 24633);
  WritePicture(file("lower-magic"), 100, 20, 15, "bpeg");
  WritePicture(file("narrow-and-big"), 30000, 19);
  WritePicture(file("tall"), 100, 20, 16);
  WritePicture(file("logo-huge"), 100000);
  WritePicture(file("slot43-limit"), 43080);
  WritePicture(file("slot43-over"), 43081);
  WritePicture(file("short"), 5);
  WritePicture(file("header-cut"), 96);
  WritePicture(file("quantiser-31"), 1000, 20, 15, "BPEG", 31);
#ifndef _WIN32  // FIFOs are a POSIX kind of file
  ASSERT_EQ(::mkfifo(file("fifo").c_str(), 0600), 0);
#endif

  struct Case {
    int slot;
    const char* name;
    std::optional<Problem> problem;
    std::string reason;  // after the path; empty: only the problem is compared
  };
  const Case cases[] = {
      {1, "slot1-exact", std::nullopt, ""},
      {1, "slot1-over", rom_problem::kPictureTooBig,
       " is 24633 bytes, 1 byte more than the 24632 bytes slot 1 (menu arena background) can "
       "take"},
      {1, "lower-magic", rom_problem::kPictureNoMagic, " does not begin with \"BPEG\""},
      // Dimensions decide first; the file's and the slot's, in pixels.
      {1, "narrow-and-big", rom_problem::kWrongDimensions,
       " is 304x240 pixels; the picture in slot 1 (menu arena background) is 320x240 pixels"},
      {2, "tall", rom_problem::kWrongDimensions, ""},
      {20, "logo-huge", std::nullopt, ""},  // team logos are repacked: no size limit
      {43, "slot43-limit", std::nullopt, ""},
      {43, "slot43-over", rom_problem::kPictureTooBig, ""},  // its last 4 bytes are slot 44's
      {10, "slot43-over", std::nullopt, ""},                 // slot 10 holds 58,676 bytes
      {1, "short", rom_problem::kPictureHeaderShort,
       " is 5 bytes, shorter than a picture header (97 bytes)"},
      {1, "header-cut", rom_problem::kPictureHeaderShort, ""},  // the quantiser is byte 96
      {1, "quantiser-31", rom_problem::kPictureNoQuality,
       " has quantiser 31, which has no quality"},
      {20, "quantiser-31", rom_problem::kPictureNoQuality, ""},  // logos too: the writer needs it
      {1, "missing", rom_problem::kPictureUnreadable, ""},
      {1, ".", rom_problem::kPictureUnreadable, ""},  // a folder
#ifndef _WIN32
      {1, "fifo", rom_problem::kPictureUnreadable, ""},  // never opened: no writer would ever come
#endif
  };
  for (const Case& c : cases) {
    const std::optional<CoreError> refusal = CheckPicture(c.slot, model.slot(c.slot), file(c.name));
    ASSERT_EQ(refusal.has_value(), c.problem.has_value()) << c.name;
    // The same picture handed over in memory, as a browser hands a file over.
    if (std::filesystem::is_regular_file(file(c.name))) {
      const std::optional<CoreError> in_memory = CheckPictureBytes(
          c.slot, model.slot(c.slot), file(c.name).string(), testing::FileBytes(file(c.name)));
      ASSERT_EQ(in_memory.has_value(), refusal.has_value()) << c.name;
      if (in_memory) {
        EXPECT_EQ(Describe(*in_memory), Describe(*refusal)) << c.name;
      }
    }
    if (!refusal) continue;
    EXPECT_EQ(refusal->problem, *c.problem) << c.name;
    const std::string reason = Describe(*refusal);
    EXPECT_NE(reason.find(c.name), std::string::npos) << reason;
    EXPECT_EQ(reason.find('\r'), std::string::npos) << reason;
    if (!c.reason.empty()) {
      EXPECT_EQ(reason, file(c.name).string() + c.reason);
    }
  }
}

TEST(ImportValues, PicturePathsAreCheckedClearedAndReported) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "pics");
  WritePicture(dir / "pics" / "good.bpeg", 1000);
  WritePicture(dir / "plain.txt", 100, 20, 15, "TEXT");
  WritePicture(dir / "wide.bpeg", 1000, 40);
  WritePicture(dir / "big.bpeg", 20000);  // slot 8 holds 6496 bytes
  WritePicture(dir / "cam.bpeg", 43081);
  WritePicture(dir / "q31.bpeg", 1000, 20, 15, "BPEG", 31);
  const std::string missing = (dir / "gone.bpeg").string();

  std::vector<std::string> paths(91);
  paths[0] = (dir / "plain.txt").string();  // slot 0: existence is its only test
  paths[1] = "pics/good.bpeg";              // relative to the values file's folder
  paths[2] = (dir / "plain.txt").string();
  paths[3] = (dir / "wide.bpeg").string();
  paths[4] = (dir / "q31.bpeg").string();  // one the writer would refuse
  paths[8] = (dir / "big.bpeg").string();
  paths[43] = (dir / "cam.bpeg").string();
  paths[50] = missing;
  paths[90] = (dir / "pics" / "good.bpeg").string();
  std::string text = "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane\n[BPEG]\n";
  for (const std::string& path : paths) text += path + "\n";
  text += "\n";
  std::ofstream(dir / "values.txt", std::ios::binary) << text;

  EditorModel base = FixtureModel();
  base.slot_file(2) = "/earlier/choice.bpeg";
  const ImportResult result = ImportValuesFile(dir / "values.txt", base);
  ASSERT_TRUE(result) << Describe(result.error());
  const EditorModel& model = result.value().model;

  EXPECT_EQ(model.slot_file(0), paths[0]);
  EXPECT_EQ(model.slot_file(1), (dir / "pics" / "good.bpeg").string());
  EXPECT_EQ(model.slot_file(90), paths[90]);
  for (const int slot : {2, 3, 4, 8, 43, 50}) EXPECT_EQ(model.slot_file(slot), "") << slot;

  const std::vector<ClearedPicture>& cleared = result.value().cleared_pictures;
  const std::pair<int, Problem> expected[] = {
      {2, rom_problem::kPictureNoMagic},   {3, rom_problem::kWrongDimensions},
      {4, rom_problem::kPictureNoQuality}, {8, rom_problem::kPictureTooBig},
      {43, rom_problem::kPictureTooBig},   {50, rom_problem::kPictureMissing},
  };
  ASSERT_EQ(cleared.size(), std::size(expected));
  for (std::size_t i = 0; i < cleared.size(); ++i) {
    EXPECT_EQ(cleared[i].slot, expected[i].first);
    EXPECT_EQ(cleared[i].path, paths[static_cast<std::size_t>(expected[i].first)]);
    EXPECT_EQ(cleared[i].problem.problem, expected[i].second) << cleared[i].slot;
  }
  EXPECT_EQ(Describe(cleared[5].problem), "File " + missing + " does not exist - ignored!");
}

}  // namespace
}  // namespace rinkedit
