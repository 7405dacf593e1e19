// A file's identity as ROM databases list it: its size, CRC32 (zlib's) and
// SHA-1 (Nettle's, or Windows' own), computed over bytes in memory.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace rinkedit {

using Sha1Digest = std::array<std::uint8_t, 20>;

struct FileIdentity {
  std::uint64_t size = 0;
  std::uint32_t crc32 = 0;
  Sha1Digest sha1{};
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
Sha1Digest Sha1(std::span<const std::uint8_t> bytes);
FileIdentity Identify(std::span<const std::uint8_t> bytes);

// Lower-case hex: "1a2b3c4d" (8 digits) and the SHA-1's 40 digits.
std::string Crc32Hex(std::uint32_t crc32);
std::string Sha1Hex(const Sha1Digest& sha1);

}  // namespace rinkedit
