// IPS: round trips, a patch worked out by hand, the record limits, the offset
// that reads as "EOF", and a check of the encoder against a plain search for
// the smallest patch.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string_view>

#include "patch/ips.h"
#include "tests/patch/sample_pairs.h"

namespace rinkedit {
namespace {

using namespace rinkedit::testing;

// Takes a view, so a caller can pass bytes holding zeros by giving their count; a bare literal
// would end at its first zero.
std::vector<std::uint8_t> Text(std::string_view text) {
  return {text.begin(), text.end()};
}

// For a run, length is how many bytes it writes, not how many it takes in the patch.
struct Record {
  std::size_t offset;
  std::size_t length;
  bool run;
  friend bool operator==(const Record&, const Record&) = default;
};

// The records of a patch the encoder wrote, read by the format's definition.
std::vector<Record> Records(const std::vector<std::uint8_t>& patch) {
  std::vector<Record> records;
  // Reads big-endian numbers; at() throws on a patch that ends too early, so a broken one can't be
  // read past its end.
  const auto be = [&](std::size_t at, int size) {
    std::size_t value = 0;
    for (int i = 0; i < size; ++i)
      value = (value << 8) | patch.at(at + static_cast<std::size_t>(i));
    return value;
  };
  // The first record follows the five bytes of "PATCH".
  std::size_t at = 5;
  while (be(at, 3) != 0x454F46) {
    // A length of 0 marks a run: offset 3, zero length 2, count 2 and value 1 make the 8 bytes
    // skipped below.
    const std::size_t length = be(at + 3, 2);
    if (length == 0) {
      records.push_back({be(at, 3), be(at + 5, 2), true});
      at += 8;
    } else {
      records.push_back({be(at, 3), length, false});
      at += 5 + length;
    }
  }
  // The encoder must end at "EOF", with no size after it.
  EXPECT_EQ(at + 3, patch.size());
  return records;
}

TEST(Ips, RoundTripsEveryPairItCanJoin) {
  for (const FilePair& pair : SamplePairs()) {
    // CreateIps refuses a modified file shorter than the original, so such pairs are left out.
    if (pair.modified.size() < pair.original.size()) continue;
    SCOPED_TRACE(pair.name);
    const PatchResult<std::vector<std::uint8_t>> patch = CreateIps(pair.original, pair.modified);
    ASSERT_TRUE(patch.ok()) << Describe(patch.error());
    const PatchResult<std::vector<std::uint8_t>> applied = ApplyIps(*patch, pair.original);
    ASSERT_TRUE(applied.ok()) << Describe(applied.error());
    EXPECT_TRUE(*applied == pair.modified);
  }
}

// Two changes three bytes apart share a record; eight equal bytes are a run
// record; bytes past the original's end are written too.
TEST(Ips, WritesTheSmallestRecordsForATinyFile) {
  // One record over offsets 0 to 3 takes 5 + 4 = 9 bytes, where two one-byte records would take
  // 12. The two "!" stay plain at 7 bytes, since a run record takes 8.
  const auto source = Text("ABCDEFGHIJKLMNOPQRSTUVWX");
  const auto target = Text("aBCdEFGHIJKLzzzzzzzzUVWX!!");
  const std::vector<std::uint8_t> expected = {
      'P',  'A',  'T',  'C',  'H',                         //
      0x00, 0x00, 0x00, 0x00, 0x04, 'a',  'B',  'C', 'd',  // offset 0, 4 bytes
      0x00, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x08, 'z',       // offset 12, a run of 8
      0x00, 0x00, 0x18, 0x00, 0x02, '!',  '!',             // offset 24, 2 bytes
      'E',  'O',  'F'};
  EXPECT_EQ(*CreateIps(source, target), expected);
  EXPECT_EQ(*ApplyIps(expected, source), target);
}

TEST(Ips, KeepsRecordsWithinTheirLimitFromOffsetZero) {
  std::vector<std::uint8_t> source(200'000, 0);
  std::vector<std::uint8_t> target = source;
  std::fill_n(target.begin(), 70'000, 0x11);  // a run longer than a record can be
  const std::vector<std::uint8_t> data = Varied(70'000, 3);
  std::copy(data.begin(), data.end(), target.begin() + 100'000);
  for (std::size_t i = 100'000; i < 170'000; i += 2) target[i] |= 0x80;  // no run in there

  const std::vector<std::uint8_t> patch = *CreateIps(source, target);
  const std::vector<Record> records = Records(patch);
  // Each stretch of 70,000 bytes exceeds the 65,535 a record can hold, so each needs at least two
  // records.
  ASSERT_GE(records.size(), 4u);
  // Any split of the run in two costs 16 bytes; this pins the one that fills the first record,
  // leaving 70,000 - 65,535 = 4,465.
  EXPECT_EQ(records[0], (Record{0, 65'535, true}));
  EXPECT_EQ(records[1], (Record{65'535, 4'465, true}));
  for (const Record& r : records) EXPECT_LE(r.length, 65'535u);
  EXPECT_EQ(*ApplyIps(patch, source), target);
}

// No record can begin at 0x454F46, which reads as "EOF": the change there is
// written from the byte before.
TEST(Ips, NeverWritesARecordAtTheOffsetThatReadsAsEof) {
  // The file goes on a few bytes past 0x454F46, so the change lies inside it. The record starts at
  // 0x454F45 and carries that unchanged 0 before the 0x77.
  const std::vector<std::uint8_t> source(0x454F50, 0);
  std::vector<std::uint8_t> target = source;
  target[0x454F46] = 0x77;
  const std::vector<std::uint8_t> expected = {'P',  'A',  'T',  'C',  'H', 0x45, 0x4F, 0x45,
                                              0x00, 0x02, 0x00, 0x77, 'E', 'O',  'F'};
  EXPECT_EQ(*CreateIps(source, target), expected);
  EXPECT_EQ(*ApplyIps(expected, source), target);
}

// The size of the smallest linear IPS patch, by trying every record.
std::size_t SmallestPatchSize(const std::vector<std::uint8_t>& source,
                              const std::vector<std::uint8_t>& target) {
  // best[i] is the fewest record bytes that produce the first i target bytes. A plain record from
  // 0 reaches any i, so best[j] is set before it is added to. The length limit and the "EOF"
  // offset are ignored, which holds only for small inputs; the time grows with the cube of the
  // size.
  const std::size_t n = target.size();
  std::vector<std::size_t> best(n + 1, SIZE_MAX);
  best[0] = 0;
  for (std::size_t i = 1; i <= n; ++i) {
    // An unchanged byte costs nothing, but only where the source has one.
    if (i - 1 < source.size() && source[i - 1] == target[i - 1]) best[i] = best[i - 1];
    for (std::size_t j = 0; j < i; ++j) {
      best[i] = std::min(best[i], best[j] + 5 + (i - j));
      if (std::all_of(target.begin() + j, target.begin() + i,
                      [&](auto b) { return b == target[j]; })) {
        best[i] = std::min(best[i], best[j] + 8);
      }
    }
  }
  // Adds "PATCH" and "EOF" around the records.
  return 5 + best[n] + 3;
}

// The seed is fixed, so a failing round comes back with the same number. Targets are at most 47 +
// 5 = 52 bytes, small enough for the full search.
TEST(Ips, IsAsSmallAsAnyLinearPatch) {
  std::mt19937 random(11);
  const auto pick = [&](int below) { return static_cast<int>(random() % below); };
  for (int round = 0; round < 400; ++round) {
    std::vector<std::uint8_t> source(static_cast<std::size_t>(pick(48)));
    // Only three values, so that equal neighbours and chance matches are frequent.
    for (auto& b : source) b = static_cast<std::uint8_t>(pick(3));
    std::vector<std::uint8_t> target = source;
    target.resize(source.size() + static_cast<std::size_t>(pick(6)), 1);
    // The check for an empty target must come before pick, which would otherwise divide by zero.
    for (int k = pick(8); k > 0 && !target.empty(); --k) {  // changes and runs of changes
      const std::size_t at = static_cast<std::size_t>(pick(static_cast<int>(target.size())));
      const std::size_t length = std::min<std::size_t>(target.size() - at, 1 + pick(7));
      // Values 0 to 2 fill the stretch with one byte, a likely run; 3 draws each byte anew.
      const int value = pick(4);
      for (std::size_t i = at; i < at + length; ++i)
        target[i] = static_cast<std::uint8_t>(value < 3 ? value : pick(200));
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const std::vector<std::uint8_t> patch = *CreateIps(source, target);
    // Sizes are compared, not bytes, because several patches can tie for smallest.
    EXPECT_EQ(patch.size(), SmallestPatchSize(source, target));
    EXPECT_EQ(*ApplyIps(patch, source), target);
  }
}

TEST(Ips, RefusesWhatItCannotMakeOrRead) {
  using P = PatchProblem;
  const std::vector<std::uint8_t> big(kIpsMaxFileSize + 1, 0);
  // A view into big, one byte shorter, so both sides of the limit are tried without a second
  // buffer.
  const std::span<const std::uint8_t> limit = std::span(big).first(kIpsMaxFileSize);
  EXPECT_TRUE(CreateIps(limit, limit).ok());
  EXPECT_EQ(CreateIps(big, big).error(),
            (PatchError{P::kOriginalTooLarge, kIpsMaxFileSize, kIpsMaxFileSize + 1}));
  EXPECT_EQ(CreateIps(limit, big).error(),
            (PatchError{P::kModifiedTooLarge, kIpsMaxFileSize, kIpsMaxFileSize + 1}));
  // Unlike the size errors above, this one carries the two lengths, original first.
  EXPECT_EQ(CreateIps(Text("abc"), Text("ab")).error(), (PatchError{P::kModifiedShorter, 3, 2}));

  const auto source = Text("abcdefgh");
  // For a truncated patch the error holds the bytes needed, the bytes left and where they were to
  // start. "ab" with length 5 gives 5, 2 and 10: 5 for "PATCH", 3 for the offset, 2 for the
  // length. That literal is split because "\x05ab" would be read as one long hex escape.
  const struct {
    const char* name;
    std::vector<std::uint8_t> patch;
    PatchError error;
  } cases[] = {
      {"not a patch", Text("BPS1"), {P::kUnknownFormat}},
      {"record cut in its offset",
       Text(std::string_view("PATCH\0\0", 7)),
       {P::kTruncated, 3, 2, 5}},
      {"record cut in its bytes",
       Text(std::string_view("PATCH\0\0\0\0\x05"
                             "ab",
                             12)),
       {P::kTruncated, 5, 2, 10}},
      {"run record cut",
       Text(std::string_view("PATCH\0\0\0\0\0\0", 11)),
       {P::kTruncated, 3, 1, 10}},
      {"no end", Text(std::string_view("PATCH\0\0\1\0\1x", 11)), {P::kTruncated, 3, 0, 11}},
      {"bytes after the end", Text("PATCHEOFxy"), {P::kTrailingBytes, 0, 2, 8}},
      {"a byte after the size",
       Text(std::string_view("PATCHEOF\0\0\4x", 12)),
       {P::kTrailingBytes, 0, 4, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PatchResult<std::vector<std::uint8_t>> applied = ApplyIps(c.patch, source);
    ASSERT_FALSE(applied.ok());
    EXPECT_EQ(applied.error(), c.error) << Describe(applied.error());
  }
}

// After "EOF" a patch may give the size of the result, which cuts or lengthens it.
TEST(Ips, HonoursTheSizeAfterTheEnd) {
  const auto source = Text("abcdefgh");
  // Exactly three bytes after "EOF" are a size; two or four are refused in the test above.
  EXPECT_EQ(*ApplyIps(Text(std::string_view("PATCHEOF\0\0\4", 11)), source), Text("abcd"));
  // The record writes at offset 10 of an 8-byte source, so bytes 8 and 9 become zeros; the size 12
  // then adds one more zero after the "z".
  EXPECT_EQ(*ApplyIps(Text(std::string_view("PATCH\0\0\x0A\0\1zEOF\0\0\x0C", 17)), source),
            Text(std::string_view("abcdefgh\0\0z\0", 12)));
}

}  // namespace
}  // namespace rinkedit
