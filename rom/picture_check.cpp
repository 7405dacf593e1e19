/*
 * Decides whether a picture may go into an image slot, for a file on disk and for bytes in memory.
 * Both entry points reduce their input to leading bytes plus a total length and hand these to one
 * shared check, so the two routes cannot drift apart. That check stops at the first failure and
 * returns it as a CoreError; an empty optional means accepted. Nothing is kept between calls.
 */
#include "rom/picture_check.h"

#include <cstdint>
#include <span>
#include <string>

#include "base/file_io.h"
#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/layout.h"
#include "rom/picture_problems.h"

namespace rinkedit {
namespace {

// Does no bounds check: offset + 1 must lie inside `bytes`. Bytes 0x00 0x14 give 20, which is 320
// pixels in 16-pixel units.
int Be16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return bytes[offset] << 8 | bytes[offset + 1];
}

// Tests 2 to 4 of a picture named `name` whose first bytes are `head` (its
// header or more) and whose length is `size`.
std::optional<CoreError> CheckHead(int slot, const SlotInfo& picture, std::string name,
                                   std::span<const std::uint8_t> head, std::uint64_t size) {
  const std::size_t capacity = SlotCapacity(slot);  // also rejects a bad slot number
  // Must come before the Be16 reads below, because it refuses a head too short to hold the width
  // and height.
  if (std::optional<CoreError> fault = FindBpegHeaderFault(head)) {
    fault->where = Where{.file = std::move(name)};
    return fault;
  }
  Where in_slot = SlotPlace(slot);
  in_slot.file = std::move(name);
  const int width = Be16(head, layout::kBpegWidthOffset) * layout::kBpegUnit;
  const int height = Be16(head, layout::kBpegHeightOffset) * layout::kBpegUnit;
  if (width != picture.width || height != picture.height) {
    return CoreError{.problem = rom_problem::kWrongDimensions,
                     .where = std::move(in_slot),
                     .expected = static_cast<std::uint64_t>(picture.width),
                     .found = static_cast<std::uint64_t>(width),
                     .expected_height = static_cast<std::uint64_t>(picture.height),
                     .found_height = static_cast<std::uint64_t>(height)};
  }
  // A picture that exactly fills the slot passes; only a longer one is refused.
  if (!layout::IsLogoSlot(slot) && size > capacity) {
    return CoreError{.problem = rom_problem::kPictureTooBig,
                     .where = std::move(in_slot),
                     .expected = capacity,
                     .found = size};
  }
  return std::nullopt;
}

}  // namespace

std::optional<CoreError> CheckPicture(int slot, const SlotInfo& picture,
                                      const std::filesystem::path& path) {
  SlotCapacity(slot);  // rejects a bad slot number before the file is read
  Result<FileContent> head = ReadFileHead(path, layout::kBpegHeaderSize);
  if (!head) {
    return CoreError{.problem = rom_problem::kPictureUnreadable,
                     .where = Where{.file = PathToUtf8(path)},
                     .text = head.error().message};
  }
  // The length passed on is the file's, not that of the header bytes read; the capacity test
  // depends on it.
  return CheckHead(slot, picture, PathToUtf8(path), head->bytes, head->size);
}

std::optional<CoreError> CheckPictureBytes(int slot, const SlotInfo& picture, std::string_view name,
                                           std::span<const std::uint8_t> bytes) {
  // `bytes` must be the whole picture, since its length is what the capacity test measures.
  return CheckHead(slot, picture, std::string(name), bytes, bytes.size());
}

}  // namespace rinkedit
