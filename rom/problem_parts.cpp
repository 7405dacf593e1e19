/*
 * Turns the facts held in a CoreError into the short phrases that problem messages insert. The
 * functions keep no state: they read a few members of the error, or just the layout constants, and
 * return a new string. Shared wording for teams, slots, addresses and byte counts comes from
 * problem_words, and the lists of largest items go through one helper.
 */
#include "rom/problem_parts.h"

#include <string_view>
#include <vector>

#include "base/problem_words.h"
#include "rom/layout.h"

namespace rinkedit::rom_parts {
namespace {

using problem_words::TeamLabel;

// What a TeamRecord field holds, as messages name it.
std::string_view FieldName(int field) {
  switch (field) {
    case layout::kFieldTeamName:
      return "team name";
    case layout::kFieldFranchise:
      return "franchise name";
    case layout::kFieldHomeColours:
      return "home colours";
    case layout::kFieldAwayColours:
      return "away colours";
    case layout::kFieldLogo:
      return "logo";
    case layout::kFieldUnused:
      return "unused field";
    case layout::kFieldPlayerList:
      return "roster";
    case layout::kFieldSkills:
      return "skills";
    case layout::kFieldComments:
      return "comments";
    default:
      // An unlisted number still gives a noun, so the sentence around it stays readable.
      return "field";
  }
}

// Keeps the order of `items` and does not sort; an empty list gives an empty text.
std::string Largest(const std::vector<Sized>& items, bool logos) {
  std::string text;
  for (const Sized& item : items) {
    if (!text.empty()) text += ", ";
    text += TeamLabel(item.owner);
    if (logos) {
      text += "'s ";
      text += item.owner.file.empty() ? std::string("logo") : item.owner.file;
    }
    text += ' ';
    text += problem_words::Bytes(item.size);
  }
  return text;
}

}  // namespace

std::string Field(const CoreError& error) {
  return std::string(FieldName(error.where.field));
}

std::string OtherField(const CoreError& error) {
  return std::string(FieldName(error.other.field));
}

std::string Whose(const CoreError& error) {
  // Both forms end in a blank, so the noun can follow directly.
  return error.other.team == error.where.team ? "its " : TeamLabel(error.other) + "'s ";
}

std::string FirstAddress(const CoreError&) {
  return problem_words::Hex(layout::kCartridgeBase);
}

std::string LastAddress(const CoreError&) {
  // The last byte is at kRomSize - 1; kRomSize itself is already one past the end.
  return problem_words::Hex(layout::AddressOf(layout::kRomSize - 1));
}

std::string Owner(const CoreError& error) {
  const Where& where = error.where;
  if (where.slot < 0) return {};
  const std::string slot = problem_words::SlotLabel(where);
  // Team 0 means that the slot belongs to no team, so its label stands alone.
  return (where.team != 0 ? TeamLabel(where) + "'s logo, " + slot : slot) + ": ";
}

std::string MovedTeams(const CoreError& error) {
  return "teams " + std::to_string(error.other.team) + " to " + std::to_string(layout::kTeamCount);
}

std::string LargestFirst(const CoreError& error) {
  return Largest(error.largest[0], false);
}

std::string LargestSecond(const CoreError& error) {
  return Largest(error.largest[1], false);
}

std::string LargestLogosFirst(const CoreError& error) {
  return Largest(error.largest[0], true);
}

std::string LargestLogosThird(const CoreError& error) {
  return Largest(error.largest[2], true);
}

std::string Goalkeepers(const CoreError& error) {
  // Only exactly one gives the singular; an empty left_out also reads "goalkeepers".
  return error.left_out.size() == 1 ? "a goalkeeper" : "goalkeepers";
}

}  // namespace rinkedit::rom_parts
