// CheckPicture: may this file replace the picture of an image slot? The image
// slot page asks when the user chooses a file, the values file reader for every
// picture path it imports, so a file can only reach a ROM through these tests,
// and a file they accept is one the ROM writer writes.
//
// The tests, in order; the first that fails decides the answer:
//  1. the path names a regular file that can be read (a folder, device or FIFO
//     is refused without being read): kPictureUnreadable, text: the reason;
//  2. it begins with a BPEG header the writer accepts (rom/bpeg_header.h): the
//     magic "BPEG" (upper case), all 97 header bytes, a quantiser that has a
//     quality: kPictureNoMagic, kPictureHeaderShort, kPictureNoQuality;
//  3. its width and height (bytes 4-5 and 6-7, big-endian, in 16-pixel units)
//     equal those of the picture the loaded ROM holds in the slot:
//     kWrongDimensions, found: the file's, expected: the slot's, in pixels;
//  4. outside the team-logo slots 15 to 42, which the writer repacks, it is no
//     longer than SlotCapacity(slot): the slot's size, or 43,080 bytes for slot
//     43, whose last four bytes belong to slot 44's picture: kPictureTooBig,
//     found: the file's size, expected: the capacity.
// Only the header bytes and the file's length are read. Every refusal has the
// path in where.file; those of tests 3 and 4 also name the slot.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "base/core_error.h"
#include "rom/editor_model.h"

namespace rinkedit {

// `slot` is 1 to 90 (any other number throws std::out_of_range); `picture` is
// the loaded model's slot(slot), whose width and height a new file must match.
// Answers nothing when the file is accepted.
std::optional<CoreError> CheckPicture(int slot, const SlotInfo& picture,
                                      const std::filesystem::path& path);

// Tests 2 to 4 of a picture held in memory (a file a browser handed over),
// named `name` in where.file: the same answers as for a file of these bytes.
std::optional<CoreError> CheckPictureBytes(int slot, const SlotInfo& picture, std::string_view name,
                                           std::span<const std::uint8_t> bytes);

}  // namespace rinkedit
