#include "patch/checksums.h"

#include <zlib.h>

#include <cstdio>
#include <system_error>
#include <thread>

namespace rinkedit {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

FileIdentity Identify(std::span<const std::uint8_t> bytes) {
  // Over a whole ROM each sum takes milliseconds: where there is a second core
  // the SHA-1, the slower, runs beside the CRC32.
  constexpr std::size_t kWorthAThread = std::size_t{1} << 20;
  if (bytes.size() >= kWorthAThread && std::thread::hardware_concurrency() > 1) {
    try {
      Sha1Digest sha1{};
      std::thread worker([&sha1, bytes] { sha1 = Sha1(bytes); });
      const std::uint32_t crc32 = Crc32(bytes);
      worker.join();
      return {bytes.size(), crc32, sha1};
    } catch (const std::system_error&) {
      // No thread to be had: one after the other, below.
    }
  }
  return {bytes.size(), Crc32(bytes), Sha1(bytes)};
}

std::string Crc32Hex(std::uint32_t crc32) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc32));
  return hex;
}

std::string Sha1Hex(const Sha1Digest& sha1) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * sha1.size());
  for (const std::uint8_t byte : sha1) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

}  // namespace rinkedit
