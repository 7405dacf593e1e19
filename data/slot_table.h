// The 90 image slots: fixed areas of the ROM as the game ships it, each holding
// one BPEG picture. Slots 15 to 42 are the team big logos (team t: slot 14 + t);
// slot 28 (team 14) lies between slots 24 and 25. Slot 43 ends four bytes into
// slot 44 (the magic of slot 44's picture): see layout::kSlot43Capacity.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rom/layout.h"

namespace rinkedit {

struct SlotEntry {
  int slot;
  std::string_view label;
  std::size_t start;
  std::size_t end;  // exclusive
  constexpr std::size_t size() const { return end - start; }
};

// Entry i - 1 is slot i.
const std::array<SlotEntry, layout::kSlotCount>& SlotTable();

// Slot 1 to 90; any other number is a programming error (std::out_of_range).
const SlotEntry& Slot(int slot);

// The most bytes a picture may have in `slot`: its size, but 43,080 for slot 43
// so that slot 44's picture is never overwritten. Team logos are repacked and
// have no fixed capacity; for them this is the size the game ships with.
std::size_t SlotCapacity(int slot);

}  // namespace rinkedit
