// Patches of either kind and against a file on disk, as the window makes them.
#include "patch/patch_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "patch/patch.h"
#include "tests/patch/sample_pairs.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;
using namespace rinkedit::testing;

// The kind follows from the last extension alone, whatever its case: "league.bps.rom" is no patch,
// and neither is a bare "bps" with no dot before it.
TEST(PatchKind, ComesFromTheOutputNameOrThePatchsFirstBytes) {
  const struct {
    const char* name;
    std::optional<PatchKind> kind;
  } names[] = {{"league.bps", PatchKind::kBps},
               {"/x/LEAGUE.IPS", PatchKind::kIps},
               {"league.rom", std::nullopt},
               {"bps", std::nullopt},
               {"league.bps.rom", std::nullopt}};
  for (const auto& n : names) EXPECT_EQ(PatchKindOfName(n.name), n.kind) << n.name;

  // Pair 3 is the sample ROM and the same ROM saved with one team renamed.
  const FilePair& pair = SamplePairs()[3];
  for (const PatchKind kind : {PatchKind::kBps, PatchKind::kIps}) {
    const std::vector<std::uint8_t> patch = *CreatePatch(kind, pair.original, pair.modified);
    // ApplyPatch takes no kind, so the patch's own first bytes have to tell which format it is.
    EXPECT_EQ(PatchKindOfBytes(patch), kind);
    EXPECT_TRUE(*ApplyPatch(patch, pair.original) == pair.modified);
  }
  // A ROM handed in as the patch begins like neither format and gets an error instead of output.
  EXPECT_EQ(ApplyPatch(pair.original, pair.original).error().problem, PatchProblem::kUnknownFormat);
}

TEST(PatchFile, IsMadeAgainstTheFileAsLoadedOrRefused) {
  TempFolder folder;
  const auto path = folder / "league.rom";
  const FilePair& pair = SamplePairs()[3];
  WriteBytes(path, pair.original);
  // The identity taken here stands for the moment of loading, and the later calls compare the file
  // on disk with it.
  const Result<FileIdentity> loaded = IdentifyFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(*loaded, Identify(pair.original));

  const Result<std::vector<std::uint8_t>> patch =
      CreatePatchFromFile(PatchKind::kBps, path, *loaded, pair.modified);
  ASSERT_TRUE(patch.ok()) << patch.error().message;
  EXPECT_TRUE(*ApplyPatch(*patch, pair.original) == pair.modified);

  std::vector<std::uint8_t> changed = pair.original;
  // Flipping one bit keeps the file's length, so a check of the size alone would miss this change.
  changed[1000] ^= 1;
  WriteBytes(path, changed);
  EXPECT_EQ(CreatePatchFromFile(PatchKind::kIps, path, *loaded, pair.modified).error().message,
            path.string() +
                " has changed since it was loaded; load it again to make an IPS patch against it");
  // With the file gone, the error has to be about opening it, not about a changed file.
  std::filesystem::remove(path);
  EXPECT_THAT(CreatePatchFromFile(PatchKind::kBps, path, *loaded, pair.modified).error().message,
              HasSubstr("cannot open " + path.string()));
}

}  // namespace
}  // namespace rinkedit
