// CheckPicture: may this file replace the picture of an image slot? The image
// slot page asks when the user chooses a file, the values file reader for every
// picture path it imports, so a file can only reach a ROM through these tests,
// and a file they accept is one the ROM writer writes.
//
// The tests, in order; the first that fails decides the answer:
//  1. the path names a regular file that can be read (a folder, device or FIFO
//     is refused without being read);
//  2. it begins with a BPEG header the writer accepts (rom/bpeg_header.h): the
//     magic "BPEG" (upper case), all 97 header bytes, a quantiser that has a
//     quality;
//  3. its width and height (bytes 4-5 and 6-7, big-endian, in 16-pixel units)
//     equal those of the picture the loaded ROM holds in the slot;
//  4. outside the team-logo slots 15 to 42, which the writer repacks, it is no
//     longer than SlotCapacity(slot): the slot's size, or 43,080 bytes for slot
//     43, whose last four bytes belong to slot 44's picture.
// Only the header bytes and the file's length are read.
#pragma once

#include <filesystem>
#include <optional>

#include "base/user_message.h"
#include "rom/editor_model.h"

namespace rinkedit {

enum class PictureProblem {
  kUnreadable,
  kNotBpeg,
  kTooShort,
  kNoQuality,
  kWrongDimensions,
  kTooBig,
};

struct PictureRefusal {
  PictureProblem problem;
  UserMessage message;  // the image slot page's own texts for the magic, dimensions and size
};

// `slot` is 1 to 90 (any other number throws std::out_of_range); `picture` is
// the loaded model's slot(slot), whose width and height a new file must match.
// Answers nothing when the file is accepted.
std::optional<PictureRefusal> CheckPicture(int slot, const SlotInfo& picture,
                                           const std::filesystem::path& path);

}  // namespace rinkedit
