/*
 * Turns a CoreError into its one-line sentence by filling the {name} placeholders in the words of
 * its kind. Describe() walks those words from left to right and hands each name to Part(), which
 * looks it up first among the parts of the kind's layer and then in the common table. A table
 * entry pairs a name with a captureless lambda that reads the error's fields, so wording depends
 * on nothing but the error. The checks that names are known and braces are paired run at compile
 * time, and the run-time code relies on them.
 */
#include "base/core_error.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string_view>

#include "base/problem_words.h"

namespace rinkedit {
namespace {

using problem_words::Bytes;
using problem_words::Hex;
using problem_words::ShownName;
using problem_words::SlotLabel;
using problem_words::TeamLabel;

std::string Number(std::uint64_t value) {
  return std::to_string(value);
}

std::string Team(int team) {
  return "team " + std::to_string(team);
}

// "player 5" or "players 4 to 6"
std::string Players(int first, int last) {
  // The range includes both ends, so equal ends mean one player and take the singular.
  if (first == last) return "player " + std::to_string(first);
  return "players " + std::to_string(first) + " to " + std::to_string(last);
}

// "player 4 A. BERG" or "players 4 A. BERG and 6 C. DAHL".
std::string NamedPlayers(const std::vector<Named>& players) {
  std::string text = players.size() == 1 ? "player " : "players ";
  for (std::size_t i = 0; i < players.size(); ++i) {
    // The word goes in front of each player but the first, and only the last gets "and": three
    // players read "4 A, 6 B and 9 C".
    if (i > 0) text += i + 1 == players.size() ? " and " : ", ";
    text += std::to_string(players[i].number) + " " + std::string(ShownName(players[i].name));
  }
  return text;
}

// The text found, quoted for a message: cut when long, control bytes as \xNN.
std::string Quote(std::string_view text) {
  // Counted in bytes of the input; an escaped byte takes four characters in the output but counts
  // once here.
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (const char c : text.substr(0, kShown)) {
    // Where char is signed, a byte such as 0xC3 would be negative and pass the test below as a
    // control byte. As unsigned it is 195 and is copied unchanged, which keeps UTF-8 letters
    // readable.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  out += text.size() > kShown ? "...\"" : "\"";
  return out;
}

std::string Pixels(std::uint64_t width, std::uint64_t height) {
  return std::to_string(width) + "x" + std::to_string(height) + " pixels";
}

// The common placeholders, in the order kCommonParts names them.
constexpr ProblemPart kCommonPartWords[] = {
    {"team", [](const CoreError& e) { return Team(e.where.team); }},
    {"team number", [](const CoreError& e) { return std::to_string(e.where.team); }},
    {"team name", [](const CoreError& e) { return std::string(ShownName(e.where.team_name)); }},
    {"team label", [](const CoreError& e) { return TeamLabel(e.where); }},
    {"player", [](const CoreError& e) { return std::to_string(e.where.player); }},
    {"player name", [](const CoreError& e) { return std::string(ShownName(e.where.player_name)); }},
    {"players", [](const CoreError& e) { return Players(e.first, e.last); }},
    {"slot", [](const CoreError& e) { return SlotLabel(e.where); }},
    {"file", [](const CoreError& e) { return e.where.file; }},
    {"number", [](const CoreError& e) { return std::to_string(e.where.number); }},
    {"column", [](const CoreError& e) { return std::to_string(e.where.column); }},
    {"column name", [](const CoreError& e) { return e.where.column_name; }},
    {"at", [](const CoreError& e) { return Number(e.where.at); }},
    {"line",
     [](const CoreError& e) {
       // The colon and space belong to the placeholder, so an error without a line number leaves
       // no stray punctuation in the sentence.
       return e.where.line > 0 ? "line " + std::to_string(e.where.line) + ": " : std::string();
     }},
    {"section", [](const CoreError& e) { return e.where.section; }},
    {"section line", [](const CoreError& e) { return std::to_string(e.where.section_line); }},
    {"size", [](const CoreError& e) { return Number(e.size); }},
    {"expected", [](const CoreError& e) { return Number(e.expected); }},
    {"found", [](const CoreError& e) { return Number(e.found); }},
    {"expected:hex", [](const CoreError& e) { return Hex(e.expected); }},
    {"found:hex", [](const CoreError& e) { return Hex(e.found); }},
    {"expected:bytes", [](const CoreError& e) { return Bytes(e.expected); }},
    {"found:bytes", [](const CoreError& e) { return Bytes(e.found); }},
    {"size:bytes", [](const CoreError& e) { return Bytes(e.size); }},
    {"moved:bytes", [](const CoreError& e) { return Bytes(e.moved); }},
    {"over:bytes", [](const CoreError& e) { return Bytes(e.found - e.expected); }},
    {"expected:pixels", [](const CoreError& e) { return Pixels(e.expected, e.expected_height); }},
    {"found:pixels", [](const CoreError& e) { return Pixels(e.found, e.found_height); }},
    {"text", [](const CoreError& e) { return e.text; }},
    {"quoted text", [](const CoreError& e) { return Quote(e.text); }},
    {"expected text", [](const CoreError& e) { return e.expected_text; }},
    {"other team", [](const CoreError& e) { return std::to_string(e.other.team); }},
    {"other team label", [](const CoreError& e) { return TeamLabel(e.other); }},
    {"other at", [](const CoreError& e) { return Number(e.other.at); }},
    {"other slot", [](const CoreError& e) { return SlotLabel(e.other); }},
    {"left out",
     [](const CoreError& e) { return problem_words::PlayersLeftOut(e.left_out, true); }},
    {"named players", [](const CoreError& e) { return NamedPlayers(e.left_out); }},
};

// Every common placeholder a kind may use is worded here, in the same order.
constexpr bool EveryCommonPartWorded() {
  // Comparing the lengths first keeps the loop's index inside both arrays.
  if (std::size(kCommonPartWords) != std::size(kCommonParts)) return false;
  for (std::size_t i = 0; i < std::size(kCommonParts); ++i) {
    if (kCommonPartWords[i].name != kCommonParts[i]) return false;
  }
  return true;
}
// A kind's words are checked against kCommonParts alone, so a name listed there but not worded
// here would compile and then fail to be filled. This stops the build instead; add or move a name
// in both lists together.
static_assert(EveryCommonPartWorded());

// One placeholder, without its braces.
std::string Part(const CoreError& error, std::string_view name) {
  // Which list comes first does not affect the result: AreWellFormed refuses a layer part that
  // takes a common name.
  for (const ProblemPart& part : error.problem.kind().layer_parts()) {
    if (part.name == name) return part.words(error);
  }
  for (const ProblemPart& part : kCommonPartWords) {
    if (part.name == name) return part.words(error);
  }
  // Never reached: the kind's words were checked as it compiled.
  std::string unknown(1, '{');
  unknown.append(name);
  unknown += '}';
  return unknown;
}

}  // namespace

std::string Describe(const CoreError& error) {
  const std::string_view text = error.problem.kind().words();
  std::string out;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t open = text.find('{', from);
    if (open == std::string_view::npos) break;
    // Needs no check for a missing brace, since AreWellFormed has paired them all. In "in {team}:
    // bad" open is 3 and close is 8, so "in " is copied, the name "team" is worded, and the search
    // resumes at 9.
    const std::size_t close = text.find('}', open);
    out.append(text.substr(from, open - from));
    // The filled-in text goes straight to the output and is not searched again, so a brace in a
    // file name or a quoted text stays as it is.
    out += Part(error, text.substr(open + 1, close - open - 1));
    from = close + 1;
  }
  // What follows the last placeholder, or the whole text when it has none; nothing is left when
  // the words end with a placeholder.
  if (from < text.size()) out.append(text.substr(from));
  return out;
}

std::ostream& operator<<(std::ostream& out, const ProblemKind& kind) {
  return out << kind.words();
}

std::ostream& operator<<(std::ostream& out, Problem problem) {
  // Picks the ProblemKind overload above. Without that one, the kind would convert implicitly back
  // to a Problem and this operator would call itself endlessly.
  return out << problem.kind();
}

}  // namespace rinkedit
