/*
 * Keeps the image slots as a constant table and looks them up by slot number. The static_asserts
 * test the table while compiling, so an edit that breaks the numbering, the slot 43 overlap or the
 * logo layout stops the build. Because the numbering is proven there, lookups index with the slot
 * number minus one and do not search. Slot adds the range check, and SlotCapacity goes through it
 * except for the one slot whose capacity differs from its size. The references handed out stay
 * valid for the whole run.
 */
#include "data/slot_table.h"

#include <stdexcept>

namespace rinkedit {
namespace {

// Rows are in slot order, not address order: slot 28 starts at 430392, below slot 25 at 431864.
// Neighbours need not touch either; slot 2 ends at 80196 and slot 3 starts at 80200. Do not sort
// the rows by offset, since the position of a row is its lookup key.
constexpr std::array<SlotEntry, layout::kSlotCount> kSlots{{
    {1, "menu arena background", 36408, 61040},
    {2, "setup lines background", 61040, 80196},
    {3, "skills background", 80200, 99624},
    {4, "Mardo Pekk Title", 118504, 147528},
    {5, "NHL licensed logo", 147528, 163868},
    {6, "NHLPA logo", 163872, 174900},
    {7, "Tarnoly logo", 175024, 186668},
    {8, "background Tarnoly", 189000, 195496},
    {9, "puck rotating anim menu", 196944, 230792},
    {10, "background playoff stanley Cup", 240000, 298676},
    {11, "HOCKEY journal ranking", 336448, 360492},
    {12, "team versus skills", 369264, 388932},
    {13, "brown screen", 389016, 390776},
    {14, "Tarnoly studios logo", 395416, 416164},
    {15, "Team #1 big logo", 416808, 418344},
    {16, "Team #2 big logo", 418344, 419760},
    {17, "Team #3 big logo", 419760, 421112},
    {18, "Team #4 big logo", 421112, 422616},
    {19, "Team #5 big logo", 422616, 423840},
    {20, "Team #6 big logo", 423840, 425024},
    {21, "Team #7 big logo", 425024, 426464},
    {22, "Team #8 big logo", 426464, 427928},
    {23, "Team #9 big logo", 427928, 429336},
    {24, "Team #10 big logo", 429336, 430392},
    {25, "Team #11 big logo", 431864, 432920},
    {26, "Team #12 big logo", 432920, 434376},
    {27, "Team #13 big logo", 434376, 435728},
    {28, "Team #14 big logo", 430392, 431864},
    {29, "Team #15 big logo", 435728, 437016},
    {30, "Team #16 big logo", 437016, 438264},
    {31, "Team #17 big logo", 438264, 439480},
    {32, "Team #18 big logo", 439480, 440568},
    {33, "Team #19 big logo", 440568, 441672},
    {34, "Team #20 big logo", 441672, 442712},
    {35, "Team #21 big logo", 442712, 444008},
    {36, "Team #22 big logo", 444008, 445216},
    {37, "Team #23 big logo", 445216, 446408},
    {38, "Team #24 big logo", 446408, 447992},
    {39, "Team #25 big logo", 447992, 449280},
    {40, "Team #26 big logo", 449280, 450832},
    {41, "Team #27 big logo", 450832, 452312},
    {42, "Team #28 big logo", 452312, 453732},
    {43, "camera mode", 494720, 537804},
    {44, "DynaCam", 537800, 553980},
    {45, "Zoom cam on", 555960, 568096},
    {46, "Set cam on", 570228, 580432},
    {47, "public arena", 2676544, 2682792},
    {48, "background public", 2682792, 2688504},
    {49, "Big referee penalty screen", 2976664, 2993520},
    {50, "Gooooaaaaaal", 2993520, 3016816},
    {51, "Paused (use any key change cam)", 3030088, 3034208},
    {52, "Paused", 3034296, 3037112},
    {53, "Face off Pekk", 3037200, 3041824},
    {54, "Face-off Atari", 3041824, 3045968},
    {55, "face-off Jaguar", 3045968, 3049960},
    {56, "in game background team name", 3053480, 3054840},
    {57, "in game background score / time / logo team", 3054912, 3060252},
    {58, "half-time background", 3083016, 3103952},
    {59, "end of 1/2/game overtime", 3103952, 3109256},
    {60, "Stats team in-game background", 3109256, 3125952},
    {61, "Stanley Cup 'win the Cup'", 3125992, 3136772},
    {62, "'Coach' + menu coach", 3137400, 3148452},
    {63, "Team #1 coach background", 3150104, 3171664},
    {64, "Team #2 coach background", 3171664, 3198796},
    {65, "Team #3 coach background", 3198800, 3221872},
    {66, "Team #4 coach background", 3221872, 3236404},
    {67, "Team #5 coach background", 3236408, 3256128},
    {68, "Team #6 coach background", 3256128, 3278104},
    {69, "Team #7 coach background", 3278104, 3297152},
    {70, "Team #8 coach background", 3297152, 3319472},
    {71, "Team #9 coach background", 3319472, 3340384},
    {72, "Team #10 coach background", 3340384, 3363120},
    {73, "Team #11 coach background", 3363120, 3384352},
    {74, "Team #12 coach background", 3384352, 3406176},
    {75, "Team #13 coach background", 3406176, 3425856},
    {76, "Team #14 coach background", 3425856, 3445136},
    {77, "Team #15 coach background", 3445136, 3464160},
    {78, "Team #16 coach background", 3464160, 3484728},
    {79, "Team #17 coach background", 3484728, 3504648},
    {80, "Team #18 coach background", 3504648, 3527224},
    {81, "Team #19 coach background", 3527224, 3545728},
    {82, "Team #20 coach background", 3545728, 3568776},
    {83, "Team #21 coach background", 3568776, 3589680},
    {84, "Team #22 coach background", 3589680, 3614360},
    {85, "Team #23 coach background", 3614360, 3637624},
    {86, "Team #24 coach background", 3637624, 3653432},
    {87, "Team #25 coach background", 3653432, 3674520},
    {88, "Team #26 coach background", 3674520, 3697720},
    {89, "Team #27 coach background", 3697720, 3709872},
    {90, "Team #28 coach background", 3709872, 3720128},
}};

constexpr bool SlotsAreNumberedInOrder() {
  for (int i = 0; i < layout::kSlotCount; ++i) {
    // An end at or below its start is refused as well, because size() subtracts unsigned values
    // and would wrap to a huge number.
    if (kSlots[i].slot != i + 1 || kSlots[i].end <= kSlots[i].start) return false;
  }
  return true;
}
static_assert(SlotsAreNumberedInOrder());
// Index 42 is slot 43: 537804 - 494720 = 43084 bytes, of which the last four, from 537800 on, also
// belong to slot 44.
static_assert(kSlots[42].size() == 43'084 && kSlots[43].start == 537'800);
// Slot 28 starts where slot 24 ends, at 430392, and slot 25 starts where slot 28 ends, at 431864.
static_assert(kSlots[27].start == 430'392 && kSlots[24].start == 431'864);
// Testing the last row is enough while slot 90 has the highest end of the table, 3720128.
static_assert(kSlots[89].end <= layout::kFreeAreaStart);

// Each logo must lie inside the logo area and the sizes must add up to its length. From slot 15's
// start at 416808 to slot 42's end at 453732 that is 36924 bytes. Changing one logo's bounds alone
// changes the total and fails the build.
constexpr bool LogosCoverTheLogoArea() {
  std::size_t total = 0;
  for (int s = layout::kFirstLogoSlot; s <= layout::kLastLogoSlot; ++s) {
    const auto& e = kSlots[s - 1];
    if (e.start < layout::kLogoAreaStart || e.end > layout::kLogoAreaEnd) return false;
    total += e.size();
  }
  return total == layout::kLogoAreaEnd - layout::kLogoAreaStart;
}
static_assert(LogosCoverTheLogoArea());

}  // namespace

const std::array<SlotEntry, layout::kSlotCount>& SlotTable() {
  return kSlots;
}

const SlotEntry& Slot(int slot) {
  // The test comes before the cast: slot 0 would otherwise turn into the index -1, which wraps to
  // a huge unsigned value.
  if (slot < 1 || slot > layout::kSlotCount) throw std::out_of_range("slot number");
  return kSlots[static_cast<std::size_t>(slot - 1)];
}

std::size_t SlotCapacity(int slot) {
  // Slot 15 gives 418344 - 416808 = 1536. A number outside the table reaches Slot and throws
  // there.
  return slot == layout::kSlotOverlappingNext ? layout::kSlot43Capacity : Slot(slot).size();
}

}  // namespace rinkedit
