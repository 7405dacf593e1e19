#include "rom/picture_check.h"

#include <cstdint>
#include <string>

#include "base/file_io.h"
#include "base/layout.h"
#include "data/slot_table.h"
#include "rom/bpeg_header.h"

namespace rinkedit {
namespace {

PictureRefusal Refuse(PictureProblem problem, std::string title, std::string prompt,
                      UserMessage::Icon icon) {
  return {problem, UserMessage{std::move(title), std::move(prompt), icon}};
}

int Be16(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  return bytes[offset] << 8 | bytes[offset + 1];
}

}  // namespace

std::optional<PictureRefusal> CheckPicture(int slot, const SlotInfo& picture,
                                           const std::filesystem::path& path) {
  const std::size_t capacity = SlotCapacity(slot);  // also rejects a bad slot number
  Result<FileContent> head = ReadFileHead(path, layout::kBpegHeaderSize);
  if (!head) {
    return Refuse(PictureProblem::kUnreadable, "Cannot read picture", head.error().message,
                  UserMessage::Icon::kError);
  }
  const std::vector<std::uint8_t>& bytes = head->bytes;
  if (std::optional<BpegHeaderFault> fault = FindBpegHeaderFault(bytes)) {
    switch (fault->problem) {
      case BpegHeaderProblem::kNoMagic:
        return Refuse(PictureProblem::kNotBpeg, "Tricked me, you have not.",
                      "File is not a valid BPEG!", UserMessage::Icon::kError);
      case BpegHeaderProblem::kTooShort:
        return Refuse(PictureProblem::kTooShort, "Not a picture",
                      "File " + PathToUtf8(path) + "\rholds " + std::to_string(bytes.size()) +
                          " bytes; a BPEG picture begins with a " +
                          std::to_string(layout::kBpegHeaderSize) + "-byte header.",
                      UserMessage::Icon::kError);
      case BpegHeaderProblem::kNoQuality:
        return Refuse(PictureProblem::kNoQuality, "Not a picture",
                      "File " + PathToUtf8(path) + "\r" + fault->reason + ".",
                      UserMessage::Icon::kError);
    }
  }
  const int width = Be16(bytes, layout::kBpegWidthOffset) * layout::kBpegUnit;
  const int height = Be16(bytes, layout::kBpegHeightOffset) * layout::kBpegUnit;
  if (width != picture.width || height != picture.height) {
    return Refuse(PictureProblem::kWrongDimensions, "", "BPEG has wrong dimensions!",
                  UserMessage::Icon::kNone);
  }
  if (!layout::IsLogoSlot(slot) && head->size > capacity) {
    return Refuse(PictureProblem::kTooBig, "Close, but no cigar!",
                  "BPEG file is too big for this slot!\rConsider increasing the compression",
                  UserMessage::Icon::kError);
  }
  return std::nullopt;
}

}  // namespace rinkedit
