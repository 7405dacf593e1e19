#include "rom/picture_check.h"

#include <cstdint>
#include <string>

#include "base/file_io.h"
#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/layout.h"
#include "rom/picture_problems.h"

namespace rinkedit {
namespace {

int Be16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return bytes[offset] << 8 | bytes[offset + 1];
}

}  // namespace

std::optional<CoreError> CheckPicture(int slot, const SlotInfo& picture,
                                      const std::filesystem::path& path) {
  const std::size_t capacity = SlotCapacity(slot);  // also rejects a bad slot number
  Where file{.file = PathToUtf8(path)};
  Result<FileContent> head = ReadFileHead(path, layout::kBpegHeaderSize);
  if (!head) {
    return CoreError{
        .problem = rom_problem::kPictureUnreadable, .where = file, .text = head.error().message};
  }
  const std::vector<std::uint8_t>& bytes = head->bytes;
  if (std::optional<CoreError> fault = FindBpegHeaderFault(bytes)) {
    fault->where = std::move(file);
    return fault;
  }
  Where in_slot = SlotPlace(slot);
  in_slot.file = std::move(file.file);
  const int width = Be16(bytes, layout::kBpegWidthOffset) * layout::kBpegUnit;
  const int height = Be16(bytes, layout::kBpegHeightOffset) * layout::kBpegUnit;
  if (width != picture.width || height != picture.height) {
    return CoreError{.problem = rom_problem::kWrongDimensions,
                     .where = std::move(in_slot),
                     .expected = static_cast<std::uint64_t>(picture.width),
                     .found = static_cast<std::uint64_t>(width),
                     .expected_height = static_cast<std::uint64_t>(picture.height),
                     .found_height = static_cast<std::uint64_t>(height)};
  }
  if (!layout::IsLogoSlot(slot) && head->size > capacity) {
    return CoreError{.problem = rom_problem::kPictureTooBig,
                     .where = std::move(in_slot),
                     .expected = capacity,
                     .found = head->size};
  }
  return std::nullopt;
}

}  // namespace rinkedit
