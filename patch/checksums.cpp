/*
 * Computes the size, CRC32 and SHA-1 that together identify a file's bytes, and spells the two
 * checksums in hex.
 */
#include "patch/checksums.h"

#include <zlib.h>

#include <cstdio>

namespace rinkedit {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

FileIdentity Identify(std::span<const std::uint8_t> bytes) {
  return {bytes.size(), Crc32(bytes), Sha1(bytes)};
}

std::string Crc32Hex(std::uint32_t crc32) {
  // Eight digits and the terminating zero; leading zeros are kept, so 0x1A2B gives "00001a2b".
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc32));
  return hex;
}

std::string Sha1Hex(const Sha1Digest& sha1) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sha1.size());
  for (const std::uint8_t byte : sha1) {
    // High half first: 0x3C gives '3', then 'c'.
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

}  // namespace rinkedit
