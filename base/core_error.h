// CoreError: a refusal or a warning of the core (the ROM, its tables, the
// values file), as a value: what is wrong (its kind), where (a team and its
// TeamRecord field, a player, an image slot, a line of a values file, an offset
// in the ROM), what was expected and what was found. Describe() turns one into
// the sentence the command line prints and the window shows. Each kind and its
// words stand with the layer whose rule it is (rom/loader_problems.h,
// values/values_problems.h, ...), so a new refusal edits only its own layer;
// this file holds the mechanism that fills their placeholders. A sentence is
// one line: it holds no line breaks, and no title or icon: how to show it is the
// front end's choice.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace rinkedit {

struct CoreError;

// A placeholder that a layer words for its own problems: {name} in their words
// becomes words(error), e.g. {field} the TeamRecord field "skills".
struct ProblemPart {
  std::string_view name;
  std::string (*words)(const CoreError& error);
};

// The placeholders every kind may use, worded from the error's own fields
// (base/core_error.cpp): "team 4", "team 4 (DUNMARROW)", "12 bytes", "line 3: ".
inline constexpr std::string_view kCommonParts[] = {
    "team",
    "team number",
    "team name",
    "team label",
    "player",
    "player name",
    "players",
    "slot",
    "file",
    "number",
    "column",
    "column name",
    "at",
    "line",
    "section",
    "section line",
    "size",
    "expected",
    "found",
    "expected:hex",
    "found:hex",
    "expected:bytes",
    "found:bytes",
    "size:bytes",
    "moved:bytes",
    "over:bytes",
    "expected:pixels",
    "found:pixels",
    "text",
    "quoted text",
    "expected text",
    "other team",
    "other team label",
    "other at",
    "other slot",
    "left out",
    "named players",
};

namespace problem_kind_detail {
// Named so that a compiler's error says what is wrong with a kind's words.
void UnknownPlaceholderOrLineBreakInProblemWords();

consteval bool IsKnownPart(std::string_view name, std::span<const ProblemPart> layer_parts) {
  for (const std::string_view common : kCommonParts) {
    if (name == common) return true;
  }
  for (const ProblemPart& part : layer_parts) {
    if (name == part.name) return true;
  }
  return false;
}

// One line, every {name} known, no brace left open or standing alone; no
// layer part takes a common part's name, so that each name has one meaning.
consteval bool AreWellFormed(std::string_view words, std::span<const ProblemPart> layer_parts) {
  for (const ProblemPart& part : layer_parts) {
    if (IsKnownPart(part.name, {})) return false;
  }
  std::size_t from = 0;
  while (from < words.size()) {
    const std::size_t special = words.find_first_of("{}\r\n", from);
    if (special == std::string_view::npos) return true;
    if (words[special] != '{') return false;
    const std::size_t close = words.find_first_of("{}\r\n", special + 1);
    if (close == std::string_view::npos || words[close] != '}') return false;
    if (!IsKnownPart(words.substr(special + 1, close - special - 1), layer_parts)) return false;
    from = close + 1;
  }
  return true;
}
}  // namespace problem_kind_detail

// One kind of problem. Its layer declares it, inline constexpr in a header of
// its own, with its words: each {name} in them is one of kCommonParts or of
// the layer's parts. Words that hold a line break or an unknown placeholder do
// not compile. Kinds are told apart by identity: each is one object, never copied.
class ProblemKind {
 public:
  consteval ProblemKind(std::string_view words, std::span<const ProblemPart> layer_parts = {})
      : words_(words), layer_parts_(layer_parts) {
    if (!problem_kind_detail::AreWellFormed(words, layer_parts)) {
      problem_kind_detail::UnknownPlaceholderOrLineBreakInProblemWords();
    }
  }
  ProblemKind(const ProblemKind&) = delete;
  ProblemKind& operator=(const ProblemKind&) = delete;

  constexpr std::string_view words() const { return words_; }
  constexpr std::span<const ProblemPart> layer_parts() const { return layer_parts_; }

 private:
  std::string_view words_;
  std::span<const ProblemPart> layer_parts_;
};

// Which kind a CoreError is: `error.problem == rom_problem::kFieldPastEnd`.
class Problem {
 public:
  constexpr Problem(const ProblemKind& kind)
      : kind_(&kind) {}  // NOLINT(google-explicit-constructor)
  constexpr const ProblemKind& kind() const { return *kind_; }
  friend constexpr bool operator==(Problem a, Problem b) { return a.kind_ == b.kind_; }

 private:
  const ProblemKind* kind_;
};

// The kind's words, placeholders unfilled: what a failed test shows.
std::ostream& operator<<(std::ostream& out, const ProblemKind& kind);
std::ostream& operator<<(std::ostream& out, Problem problem);

struct Where {
  int team = 0;             // 1 to 28; 0 for none
  std::string team_name{};  // as the model holds it; empty while the loader has not read it
  int field = 0;            // TeamRecord field 1 to 9; 0 for none
  int player = 0;           // 1 to 32; 0 for none
  std::string player_name{};
  int slot = -1;  // 0 to 90; -1 for none
  std::string slot_label{};
  std::string file{};  // a path as the user gave it
  int line = 0;        // a line of a values file, counted from 1; 0 for none
  int item = 0;    // which value of a file, in its layer's numbering (values/: ValuesItem); 0: none
  int number = 0;  // a skill, stat, section or comment number
  int kit = 0;     // 0 home, 1 away
  int column = 0;  // a column of the ramp table
  std::string section{};  // a values file section being read, and the line it begins on
  int section_line = 0;
  std::uint64_t at = 0;       // a file offset in the ROM, or a character in a text counted from 1
  std::string column_name{};  // a column of a spreadsheet, beside where.column
};

// A player by number and name.
struct Named {
  int number = 0;
  std::string name{};
};

// A team's item that takes room (a franchise name, a roster, a logo: where.file
// for a chosen picture), for a refusal that names the largest.
struct Sized {
  Where owner{};
  std::uint64_t size = 0;
};

struct CoreError {
  Problem problem;
  Where where{};
  std::uint64_t expected = 0;
  std::uint64_t found = 0;
  std::uint64_t expected_height = 0;  // pictures: the heights beside the widths
  std::uint64_t found_height = 0;
  std::uint64_t size = 0;   // how long the thing at where.at is
  std::uint64_t moved = 0;  // the FreeArea: the logos moved there
  std::string text{};       // a text found, or a reason that comes from elsewhere
  Where other{};            // another team, field, slot or place the problem involves
  int first = 0;            // a range of players, counted from 1
  int last = 0;
  std::string expected_text{};    // a text expected: a header line, the section names
  std::vector<Named> left_out{};  // players left out: their number in the roster and name
  std::array<std::vector<Sized>, 3> largest{};  // the largest items, largest first
};

// One sentence, e.g. "team 5: skills at 4194298 (7 bytes) runs past the end of the image".
std::string Describe(const CoreError& error);

// The plain Error with Describe()'s sentence, for callers that only show it.
inline Error ToError(const CoreError& error) {
  return Error{Describe(error)};
}

template <class T>
using CoreResult = Result<T, CoreError>;
using CoreStatus = BasicStatus<CoreError>;

}  // namespace rinkedit
