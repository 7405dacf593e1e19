// The words the common placeholders of a problem are made of (base/core_error.h),
// for the layers that word placeholders of their own from the same pieces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"

namespace rinkedit::problem_words {

// "1 byte", "12 bytes"
std::string Bytes(std::uint64_t count);

// A 32-bit address or table entry as the ROM holds it: "0x80A2F4".
std::string Hex(std::uint64_t value);

// A name as a message shows it: without the blanks at its end, which a save
// fills a team name out with ("ELKSTONE    " reads "ELKSTONE").
std::string_view ShownName(std::string_view name);

// "team 4 (DUNMARROW)": where.team with the name the model holds (ShownName).
std::string TeamLabel(const Where& where);

// "slot 17 (label)"
std::string SlotLabel(const Where& where);

// "1 named player: 4 A. BERG" or "2 named players: 4 A. BERG, 6 C. DAHL";
// without `named`, "2 players: ...".
std::string PlayersLeftOut(const std::vector<Named>& players, bool named);

}  // namespace rinkedit::problem_words
