/*
 * Builds short pieces of message text from counts, addresses and names; the labels pass names
 * through ShownName to drop padding.
 */
#include "base/problem_words.h"

#include <cstdio>

namespace rinkedit::problem_words {

std::string Bytes(std::uint64_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string Hex(std::uint64_t value) {
  char text[16];
  // Pads to six digits, so 0x2F4 reads "0x0002F4"; a full 32-bit value takes eight and still fits
  // the buffer.
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value));
  return text;
}

// The result points into the caller's text, which must outlive it. "ELKSTONE    " has its last
// non-blank at 7 and keeps 8 characters; a name of blanks alone gives an empty view.
std::string_view ShownName(std::string_view name) {
  const std::size_t last = name.find_last_not_of(' ');
  return name.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string TeamLabel(const Where& where) {
  return "team " + std::to_string(where.team) + " (" + std::string(ShownName(where.team_name)) +
         ")";
}

std::string SlotLabel(const Where& where) {
  return "slot " + std::to_string(where.slot) + " (" + where.slot_label + ")";
}

std::string PlayersLeftOut(const std::vector<Named>& players, bool named) {
  std::string text = std::to_string(players.size()) + (named ? " named" : "") +
                     (players.size() == 1 ? " player: " : " players: ");
  for (std::size_t i = 0; i < players.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(players[i].number) + " " +
            std::string(ShownName(players[i].name));
  }
  return text;
}

}  // namespace rinkedit::problem_words
