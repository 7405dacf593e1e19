/*
 * Checks CRC32 and SHA-1 as hex text against published results, calling each directly and then
 * both through Identify.
 */
#include "patch/checksums.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rinkedit {
namespace {

// A view, not a copy: the text must outlive the span, as string literals do.
std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The check values of both algorithms' definitions.
TEST(Checksums, MatchTheStandardCheckValues) {
  EXPECT_EQ(Crc32Hex(Crc32(Bytes("123456789"))), "cbf43926");
  EXPECT_EQ(Sha1Hex(Sha1(Bytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");
  const FileIdentity empty = Identify({});
  EXPECT_EQ(empty.size, 0u);
  EXPECT_EQ(Crc32Hex(empty.crc32), "00000000");
  EXPECT_EQ(Sha1Hex(empty.sha1), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}  // namespace
}  // namespace rinkedit
