// The placeholders that rom/'s problems word themselves, from the ROM's layout
// and its vocabulary: {field} "skills", {first address} "0x800000", {owner}
// "team 3 (X)'s logo, slot 17 (label): ". Every kind of rom/ names kRomParts.
#pragma once

#include <string>

#include "base/core_error.h"

namespace rinkedit {
namespace rom_parts {

std::string Field(const CoreError& error);       // where.field: "skills", "roster"
std::string OtherField(const CoreError& error);  // other.field
// "its " when other.team is where.team, else "team 3 (X)'s ".
std::string Whose(const CoreError& error);
std::string FirstAddress(const CoreError& error);  // of the image: "0x800000"
std::string LastAddress(const CoreError& error);   // "0xBFFFFF"
// Who a chosen picture belongs to: "slot 5 (label): " or "team 3 (X)'s logo,
// slot 17 (label): "; nothing for a picture a user is choosing (where.slot -1).
std::string Owner(const CoreError& error);
std::string MovedTeams(const CoreError& error);  // "teams 20 to 28": other.team on
// "team 3 (X) 812 bytes, ...": largest[0] and largest[1].
std::string LargestFirst(const CoreError& error);
std::string LargestSecond(const CoreError& error);
// Logos: "team 3 (X)'s big.bpg 812 bytes" or "team 3 (X)'s logo 812 bytes",
// largest[0] and largest[2].
std::string LargestLogosFirst(const CoreError& error);
std::string LargestLogosThird(const CoreError& error);
std::string Goalkeepers(const CoreError& error);  // "a goalkeeper" or "goalkeepers", by left_out

}  // namespace rom_parts

inline constexpr ProblemPart kRomParts[] = {
    {"field", rom_parts::Field},
    {"other field", rom_parts::OtherField},
    {"whose", rom_parts::Whose},
    {"first address", rom_parts::FirstAddress},
    {"last address", rom_parts::LastAddress},
    {"owner", rom_parts::Owner},
    {"moved teams", rom_parts::MovedTeams},
    {"largest 1", rom_parts::LargestFirst},
    {"largest 2", rom_parts::LargestSecond},
    {"largest logos 1", rom_parts::LargestLogosFirst},
    {"largest logos 3", rom_parts::LargestLogosThird},
    {"goalkeepers", rom_parts::Goalkeepers},
};

}  // namespace rinkedit
