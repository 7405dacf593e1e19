// BPS: round trips, patches written out by hand from the format, and every
// refusal of a patch that is damaged, truncated or for another file.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "patch/bps.h"
#include "patch/bps_format.h"
#include "patch/checksums.h"
#include "tests/patch/sample_pairs.h"

namespace rinkedit {
namespace {

using namespace rinkedit::testing;

std::vector<std::uint8_t> Text(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Bps, RoundTripsEveryPair) {
  for (const FilePair& pair : SamplePairs()) {
    SCOPED_TRACE(pair.name);
    const PatchResult<std::vector<std::uint8_t>> patch = CreateBps(pair.original, pair.modified);
    ASSERT_TRUE(patch.ok()) << Describe(patch.error());
    const PatchResult<std::vector<std::uint8_t>> applied = ApplyBps(*patch, pair.original);
    ASSERT_TRUE(applied.ok()) << Describe(applied.error());
    EXPECT_TRUE(*applied == pair.modified);
  }
}

// What the writer moves travels as copies: a save of the unedited sample
// changes 24,733 bytes, most of them rosters and logos moved elsewhere.
TEST(Bps, MovedRostersAndLogosAreCopiesNotNewBytes) {
  const FilePair& unedited = SamplePairs().front();
  const PatchResult<std::vector<std::uint8_t>> patch =
      CreateBps(unedited.original, unedited.modified);
  ASSERT_TRUE(patch.ok());
  EXPECT_LT(patch->size(), 8'000u);
}

// Bytes that share nothing with other bytes of the same kind.
std::vector<std::uint8_t> Noise(std::size_t size, std::uint64_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    byte = static_cast<std::uint8_t>(seed >> 56);
  }
  return bytes;
}

// Where nothing can be copied, the patch is the whole target as new bytes,
// with the header, one command and the CRC32s: never a byte more.
TEST(Bps, IsNeverLargerThanTheWholeTargetAsNewBytes) {
  const std::vector<std::uint8_t> noise = Noise(200'000, 1);
  const struct {
    const char* name;
    std::vector<std::uint8_t> source;
    std::vector<std::uint8_t> target;
  } cases[] = {
      {"unrelated", Noise(200'000, 2), noise},
      {"no source", {}, noise},
      {"one byte", Text("a"), Text("b")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t whole = 4 + bps::NumberSize(c.source.size()) +
                              bps::NumberSize(c.target.size()) + 1 +
                              bps::NumberSize(bps::CommandWord(bps::kTargetRead, c.target.size())) +
                              c.target.size() + bps::kFooterSize;
    const PatchResult<std::vector<std::uint8_t>> patch = CreateBps(c.source, c.target);
    ASSERT_TRUE(patch.ok());
    EXPECT_LE(patch->size(), whole);
    EXPECT_EQ(*ApplyBps(*patch, c.source), c.target);
  }
}

// Worked out from the format: header, commands, then the CRC32s of source,
// target and the patch so far, little-endian.
TEST(Bps, WritesTheSmallestCommandsForTinyFiles) {
  const struct {
    const char* source;
    const char* target;
    std::vector<std::uint8_t> patch;
  } cases[] = {
      {"abcdefgh", "abcdXfgh", {'B',  'P',  'S',  '1',
                                0x88, 0x88, 0x80,  // sizes 8 and 8, no metadata
                                0x8C,              // SourceRead 4: (4 - 1) << 2 | 0, last byte
                                0x81, 'X',         // TargetRead 1: 0 << 2 | 1, and its byte
                                0x88,              // SourceRead 3
                                0x50, 0x2A, 0xEF, 0xAE,    // CRC32 AEEF2A50 of the source
                                0x2C, 0x0A, 0xAE, 0xAC,    // CRC32 ACAE0A2C of the target
                                0xDB, 0xCE, 0xBC, 0x1A}},  // CRC32 of the 19 bytes before
      {"0123456789ABCDEF",
       "89ABCDEF01234567zzzzzzzz",
       {'B',  'P',  'S',  '1',  0x90, 0x98, 0x80,  // sizes 16 and 24
        0x9E, 0x90,                                // SourceCopy 8: 7 << 2 | 2; cursor +8: 8 << 1
        0x9E, 0xA1,                                // SourceCopy 8; cursor 16 - 16: 16 << 1 | 1
        0x81, 'z',                                 // TargetRead 1
        0x9B, 0xA0,              // TargetCopy 7: 6 << 2 | 3; cursor +16, repeating
        0xB5, 0x37, 0x3C, 0x98,  // CRC32 983C37B5
        0xAE, 0x6B, 0x0C, 0x7E,  // CRC32 7E0C6BAE
        0x24, 0xB4, 0x02, 0xDF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    const PatchResult<std::vector<std::uint8_t>> patch = CreateBps(Text(c.source), Text(c.target));
    ASSERT_TRUE(patch.ok());
    EXPECT_EQ(*patch, c.patch);
    EXPECT_EQ(*ApplyBps(c.patch, Text(c.source)), Text(c.target));
  }
}

// A patch with commands written by hand and correct CRC32s around them.
std::vector<std::uint8_t> Crafted(std::uint64_t source_size, std::uint64_t target_size,
                                  std::vector<std::uint8_t> commands, std::uint32_t source_crc,
                                  std::uint32_t target_crc) {
  std::vector<std::uint8_t> patch = {'B', 'P', 'S', '1'};
  bps::AppendNumber(patch, source_size);
  bps::AppendNumber(patch, target_size);
  bps::AppendNumber(patch, 0);
  patch.insert(patch.end(), commands.begin(), commands.end());
  bps::AppendLe32(patch, source_crc);
  bps::AppendLe32(patch, target_crc);
  bps::AppendLe32(patch, Crc32(patch));
  return patch;
}

TEST(Bps, RefusesPatchesThatDoNotFitAndHandsBackNothing) {
  const std::vector<std::uint8_t> source = Text("abcdefgh");
  const std::uint32_t crc = Crc32(source);  // AEEF2A50
  const FilePair& sample = SamplePairs().front();
  const std::vector<std::uint8_t> real = *CreateBps(sample.original, sample.modified);
  std::vector<std::uint8_t> damaged = real;
  damaged[damaged.size() / 2] ^= 0x40;
  const std::vector<std::uint8_t> cut(real.begin(), real.end() - 1);
  const std::vector<std::uint8_t> zeros(12, 0x00);

  using P = PatchProblem;
  const struct {
    const char* name;
    std::vector<std::uint8_t> patch;
    std::vector<std::uint8_t> source;
    PatchError error;
  } cases[] = {
      {"not a patch", Text("PATCHES"), source, {P::kUnknownFormat}},
      {"damaged",
       damaged,
       sample.original,
       {P::kPatchChecksum, Crc32(std::span(real).first(real.size() - 4)),
        Crc32(std::span(damaged).first(damaged.size() - 4))}},
      {"for another file",
       Crafted(8, 8, {0x9C}, 0x1A2B3C4D, crc),
       source,
       {P::kWrongSource, 0x1A2B3C4D, crc}},
      {"for a file of another size",
       Crafted(9, 8, {0x9C}, crc, crc),
       source,
       {P::kWrongSourceSize, 9, 8}},
      {"result not the recorded one",
       Crafted(8, 8, {0x9C}, crc, 0xDEADBEEF),
       source,
       {P::kWrongResult, 0xDEADBEEF, crc}},
      // The first command is at byte 7, after "BPS1" and three one-byte numbers.
      {"SourceRead past the source",
       Crafted(8, 9, {0xA0}, crc, 0),
       source,
       {P::kReadPastSource, 8, 9, 7}},
      {"SourceCopy past the source",
       Crafted(8, 8, {0x9E, 0x82}, crc, 0),
       source,
       {P::kReadPastSource, 8, 9, 7}},
      {"SourceCopy before the source",
       Crafted(8, 8, {0x9E, 0x83}, crc, 0),
       source,
       {P::kSourceCursor, 0, 1, 7}},
      {"TargetCopy of bytes not made",
       Crafted(8, 8, {0x81, 'x', 0x9B, 0x82}, crc, 0),
       source,
       {P::kCopyAhead, 1, 1, 9}},
      {"TargetCopy before the target",
       Crafted(8, 8, {0x81, 'x', 0x9B, 0x83}, crc, 0),
       source,
       {P::kTargetCursor, 0, 1, 9}},
      {"more bytes than recorded",
       Crafted(8, 4, {0x9C}, crc, 0),
       source,
       {P::kWritePastResult, 4, 8, 7}},
      {"fewer bytes than recorded", Crafted(8, 8, {0x8C}, crc, 0), source, {P::kShortResult, 8, 4}},
      {"TargetRead past the commands",
       Crafted(8, 8, {0x9D, 'a', 'b', 'c'}, crc, 0),
       source,
       {P::kTruncated, 8, 3, 8}},
      {"number of 80 bits", Crafted(8, 8, zeros, crc, 0), source, {P::kNumberTooLarge, 0, 0, 7}},
      {"result too large",
       Crafted(8, bps::kMaxFileSize + 1, {}, crc, 0),
       source,
       {P::kResultTooLarge, bps::kMaxFileSize, bps::kMaxFileSize + 1}},
      {"shorter than any patch", Text("BPS1"), source, {P::kTruncated, 15, 0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PatchResult<std::vector<std::uint8_t>> applied = ApplyBps(c.patch, c.source);
    ASSERT_FALSE(applied.ok());
    EXPECT_EQ(applied.error(), c.error) << Describe(applied.error());
  }
  // A cut patch fails its own CRC32 like a damaged one.
  EXPECT_EQ(ApplyBps(cut, sample.original).error().problem, P::kPatchChecksum);
}

// A result of exactly the limit is made; one byte more is refused before
// anything is allocated for it (the row "result too large" above). Either
// way the patch is 32 bytes: one new byte, then a copy of it repeated.
TEST(Bps, MakesAResultOfTheLimitAndRefusesMoreOnEitherSide) {
  const std::vector<std::uint8_t> source = Text("abcdefgh");
  const std::vector<std::uint8_t> expected(bps::kMaxFileSize, 'z');
  std::vector<std::uint8_t> commands = {0x81, 'z'};  // TargetRead 1
  bps::AppendNumber(commands, bps::CommandWord(bps::kTargetCopy, bps::kMaxFileSize - 1));
  bps::AppendNumber(commands, 0);  // from the target's start
  const std::vector<std::uint8_t> patch =
      Crafted(8, bps::kMaxFileSize, commands, Crc32(source), Crc32(expected));
  const PatchResult<std::vector<std::uint8_t>> applied = ApplyBps(patch, source);
  ASSERT_TRUE(applied.ok()) << Describe(applied.error());
  EXPECT_TRUE(*applied == expected);

  std::vector<std::uint8_t> over(bps::kMaxFileSize + 1, 'z');
  EXPECT_EQ(CreateBps(source, over).error(),
            (PatchError{PatchProblem::kModifiedTooLarge, bps::kMaxFileSize, over.size()}));
  EXPECT_EQ(CreateBps(over, source).error(),
            (PatchError{PatchProblem::kOriginalTooLarge, bps::kMaxFileSize, over.size()}));
  over.pop_back();
  EXPECT_TRUE(CreateBps(source, over).ok());
}

// Each bound of a command: one that reaches exactly to it applies, one that
// goes a byte past it is refused.
TEST(Bps, EachCommandMayReachItsBoundAndNotOneBytePast) {
  const std::vector<std::uint8_t> source = Text("abcdefgh");
  const std::uint32_t crc = Crc32(source);
  using P = PatchProblem;
  const struct {
    const char* name;
    std::uint64_t target_size;
    std::vector<std::uint8_t> commands;
    std::string made;                 // the result when the patch applies
    std::optional<PatchError> error;  // the refusal when it does not
  } cases[] = {
      // The first command is at byte 7, after "BPS1" and three one-byte numbers.
      {"SourceRead to the result's end", 4, {0x8C}, "abcd", std::nullopt},
      {"SourceRead one past the result's end",
       4,
       {0x90},
       "",
       PatchError{P::kWritePastResult, 4, 5, 7}},
      {"SourceRead to the source's end", 8, {0x9C}, "abcdefgh", std::nullopt},
      {"SourceRead one past the source's end",
       9,
       {0xA0},
       "",
       PatchError{P::kReadPastSource, 8, 9, 7}},
      {"SourceCopy to the source's end", 7, {0x9A, 0x82}, "bcdefgh", std::nullopt},
      {"SourceCopy one past the source's end",
       8,
       {0x9E, 0x82},
       "",
       PatchError{P::kReadPastSource, 8, 9, 7}},
      {"SourceCopy from the source's start", 2, {0x82, 0x80, 0x82, 0x83}, "aa", std::nullopt},
      {"SourceCopy from one before the source's start",
       2,
       {0x82, 0x80, 0x82, 0x85},
       "",
       PatchError{P::kSourceCursor, 1, 2, 9}},
      {"TargetCopy of the last byte made", 4, {0x81, 'x', 0x8B, 0x80}, "xxxx", std::nullopt},
      {"TargetCopy of the next byte, not yet made",
       4,
       {0x81, 'x', 0x8B, 0x82},
       "",
       PatchError{P::kCopyAhead, 1, 1, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> made = Text(c.made);
    const PatchResult<std::vector<std::uint8_t>> applied =
        ApplyBps(Crafted(8, c.target_size, c.commands, crc, Crc32(made)), source);
    if (c.error) {
      ASSERT_FALSE(applied.ok());
      EXPECT_EQ(applied.error(), *c.error) << Describe(applied.error());
    } else {
      ASSERT_TRUE(applied.ok()) << Describe(applied.error());
      EXPECT_EQ(*applied, made);
    }
  }
}

TEST(Bps, ARefusalNamesWhatWasExpectedAndWhatWasFound) {
  EXPECT_EQ(Describe({PatchProblem::kWrongSource, 0x1A2B3C4D, 0x5E6F7081}),
            "this patch is for a file with CRC32 1A2B3C4D; ROM has 5E6F7081");
  EXPECT_EQ(Describe({PatchProblem::kReadPastSource, 8, 9, 7}),
            "the patch is damaged: the command at byte 7 reads up to byte 9 of the ROM, which "
            "has 8");
}

TEST(Bps, HeaderTellsWhatThePatchJoins) {
  const FilePair& renamed = SamplePairs()[3];
  const PatchResult<BpsHeader> header =
      ReadBpsHeader(*CreateBps(renamed.original, renamed.modified));
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header->source_size, layout::kRomSize);
  EXPECT_EQ(header->target_size, layout::kRomSize);
  EXPECT_EQ(header->source_crc32, Crc32(renamed.original));
  EXPECT_EQ(header->target_crc32, Crc32(renamed.modified));
  EXPECT_EQ(header->metadata, "");
}

}  // namespace
}  // namespace rinkedit
