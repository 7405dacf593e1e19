/*
 * Finds the bytes of an image slot's picture, from the model for a team logo and from the slot
 * table for the rest, and builds a file name from the slot's number and label.
 */
#include "rom/slot_picture.h"

#include <cstdio>

#include "data/slot_table.h"
#include "rom/layout.h"
#include "rom/loader_problems.h"

namespace rinkedit {

Result<std::span<const std::uint8_t>, CoreError> SlotPicture(const RomImage& image,
                                                             const EditorModel& model, int slot) {
  const SlotEntry& entry = Slot(slot);
  std::size_t offset = entry.start;
  std::size_t size = SlotCapacity(slot);
  if (layout::IsLogoSlot(slot)) {
    // The first logo slot belongs to team 1, hence the + 1.
    const LogoPlace& logo = model.team(slot - layout::kFirstLogoSlot + 1).logo;
    offset = logo.offset;
    size = logo.size;
  }
  if (const auto bytes = image.Read(offset, size)) return *bytes;
  Where where = SlotPlace(slot);
  where.at = offset;
  return CoreError{.problem = rom_problem::kNoPicture, .where = where};
}

std::string SlotFileName(int slot) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", slot);
  std::string name = number;
  // Starts true so that a hyphen parts the number from the first word. A run of other characters
  // only sets it again, so it yields one hyphen, and none at the end.
  bool new_word = true;
  for (const char c : Slot(slot).label) {
    const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!kept) {
      new_word = true;
      continue;
    }
    if (new_word) name.push_back('-');
    name.push_back(c);
    new_word = false;
  }
  return name + ".bpeg";
}

}  // namespace rinkedit
