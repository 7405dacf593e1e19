// The patch save: the patch from the loaded ROM to the very ROM a ROM save
// would write, written only after every check, and refused with the problem of
// the step that failed.
#include "save/patch_save.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "patch/patch.h"
#include "rom/rom_writer.h"
#include "save/save_problems.h"
#include "tests/support/sample_rom.h"
#include "tests/support/temp_folder.h"

namespace rinkedit {
namespace {

using testing::Sample;
using testing::TempFolder;

// A BPS patch from the sample as it was loaded.
Result<std::vector<std::uint8_t>> BpsFromSample(std::span<const std::uint8_t> target) {
  PatchResult<std::vector<std::uint8_t>> made =
      CreatePatch(PatchKind::kBps, Sample().image.bytes(), target);
  if (!made) return ToError(made.error());
  return std::move(made).value();
}

TEST(SavePatch, WritesThePatchToTheRomASaveWouldWrite) {
  TempFolder folder;
  EditorModel model = Sample().model;
  model.team(3).name = "PEERCHECK";
  const CoreResult<SavedPatch> saved =
      SavePatch(folder / "out.bps", {{folder / "in.rom", "the loaded ROM"}}, Sample().image, model,
                MemoryPictureSource(), BpsFromSample);
  ASSERT_TRUE(saved) << Describe(saved.error());
  const std::vector<std::uint8_t> patch = testing::FileBytes(folder / "out.bps");
  EXPECT_EQ(saved->patch_bytes, patch.size());
  const CoreResult<BuiltRom> built = BuildRom(Sample().image, model, MemoryPictureSource());
  ASSERT_TRUE(built) << Describe(built.error());
  EXPECT_TRUE(saved->rom.image == built->image);
  const PatchResult<std::vector<std::uint8_t>> applied = ApplyPatch(patch, Sample().image.bytes());
  ASSERT_TRUE(applied);
  EXPECT_TRUE(std::equal(applied->begin(), applied->end(), built->image.bytes().begin(),
                         built->image.bytes().end()));
}

// Each step's refusal: an output that is an input, a patch that cannot be
// made. Nothing is written.
TEST(SavePatch, RefusesWithTheProblemOfTheStepAndWritesNothing) {
  TempFolder folder;
  const std::filesystem::path input = folder / "in.rom";
  testing::WriteBytes(input, Sample().image.bytes());
  const std::vector<InputFile> inputs = {{input, "the loaded ROM"}};
  const MakePatch no_patch =
      [](std::span<const std::uint8_t>) -> Result<std::vector<std::uint8_t>> {
    return Error{"no patch today"};
  };
  const struct {
    const char* name;
    std::filesystem::path output;
    MakePatch make_patch;
    Problem problem;
    std::string reason;
  } cases[] = {
      {"output is the loaded ROM", input, BpsFromSample, save_problem::kOutputRefused,
       "is the loaded ROM"},
      {"no patch made", folder / "out.bps", no_patch, save_problem::kPatchNotMade,
       "no patch today"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CoreResult<SavedPatch> saved = SavePatch(c.output, inputs, Sample().image, Sample().model,
                                                   MemoryPictureSource(), c.make_patch);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().problem, c.problem);
    EXPECT_NE(Describe(saved.error()).find(c.reason), std::string::npos) << Describe(saved.error());
    EXPECT_EQ(folder.Files(), std::vector<std::string>{"in.rom"});
    EXPECT_EQ(testing::FileBytes(input), std::vector<std::uint8_t>(Sample().image.bytes().begin(),
                                                                   Sample().image.bytes().end()));
  }
}

}  // namespace
}  // namespace rinkedit
