// The IPS patch format, shared by the encoder and the decoder:
//
//   "PATCH", records, "EOF", optionally a 3-byte size the result is cut or
//   lengthened to
//
// A record is a 3-byte offset and a 2-byte length, both big-endian, then that
// many bytes; a length of 0 makes a run record instead: a 2-byte count and the
// byte written that many times. A record at offset 0x454F46 cannot be written,
// since its offset reads as "EOF".
#pragma once

#include <cstddef>
#include <cstdint>

namespace rinkedit::ips {

inline constexpr std::uint8_t kMagic[] = {'P', 'A', 'T', 'C', 'H'};
inline constexpr std::uint8_t kEnd[] = {'E', 'O', 'F'};
inline constexpr std::size_t kEndOffset = 0x454F46;
inline constexpr std::size_t kMaxRecord = 0xFFFF;
inline constexpr std::size_t kHeaderSize = 5;     // offset and length
inline constexpr std::size_t kRunRecordSize = 8;  // header, count and byte
inline constexpr std::size_t kSizeFieldSize = 3;  // the size after "EOF"

static_assert(kEndOffset == ((std::size_t{'E'} << 16) | (std::size_t{'O'} << 8) | 'F'));

}  // namespace rinkedit::ips
