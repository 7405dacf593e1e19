// The words of the league check: every finding's kind name and sentence.
#include <array>
#include <cstdio>
#include <string>

#include "base/problem_words.h"
#include "rom/league_check.h"

namespace rinkedit {
namespace {

struct KindWords {
  FindingKind kind;
  // Points at a string literal, so the view KindName hands out stays valid for the whole run.
  std::string_view name;
};

// The stable names, in FindingKind's order; scripts and the README rely on them.
constexpr std::array<KindWords, 17> kKinds = {{
    {FindingKind::kRosterGap, "roster-gap"},
    {FindingKind::kGoalkeeperBlock, "goalkeeper-block"},
    {FindingKind::kStat1RosterEnd, "stat1-roster-end"},
    {FindingKind::kFreeAreaFull, "free-area-full"},
    {FindingKind::kLogoAreaFull, "logo-area-full"},
    {FindingKind::kSpaceUnknown, "space-unknown"},
    {FindingKind::kLoadWarning, "load-warning"},
    {FindingKind::kDuplicateName, "duplicate-name"},
    {FindingKind::kTooFewPlayers, "too-few-players"},
    {FindingKind::kTooManyPlayers, "too-many-players"},
    {FindingKind::kRatingOverCap, "rating-over-cap"},
    {FindingKind::kSkillTotalOverCap, "skill-total-over-cap"},
    {FindingKind::kKitsAlike, "kits-alike"},
    {FindingKind::kOutsideFont, "outside-font"},
    {FindingKind::kCommentFiltered, "comment-filtered"},
    {FindingKind::kUnlistedValue, "unlisted-value"},
    {FindingKind::kBetweenEntries, "between-entries"},
}};
// KindName uses the kind as an index into this table, so a row's place must equal its kind's
// value. A row missing from the list would leave a zeroed last element and fail here. An exchange
// of two earlier rows would still pass, so keep their order by hand when adding a kind.
static_assert(kKinds.back().kind == FindingKind::kBetweenEntries);

// Falls back to the bare number when ShownName leaves nothing to show: team 5 becomes "team 5
// (HARBOUR)" or just "team 5", without empty brackets.
std::string Team(int team, std::string_view name) {
  name = problem_words::ShownName(name);
  return "team " + std::to_string(team) + (name.empty() ? "" : " (" + std::string(name) + ")");
}

// "team 5 (HARBOUR) player 7 (J. SMITH)", "team 5 (HARBOUR)", or "the league".
std::string Place(const Finding& f) {
  // Team 0 marks a finding about the whole league, and a player number is ignored then.
  if (f.team == 0) return "the league";
  std::string place = Team(f.team, f.team_name);
  // Player 0 means the finding is about the team itself, so the place stops at the team.
  if (f.player != 0) {
    place += " player " + std::to_string(f.player);
    const std::string_view name = problem_words::ShownName(f.player_name);
    if (!name.empty()) place += " (" + std::string(name) + ")";
  }
  return place;
}

// Takes the text byte by byte, so it expects one character per byte. The two characters # and /
// come out as "#", "/", and an empty text gives an empty result.
std::string Quoted(const std::string& characters) {
  std::string quoted;
  for (const char c : characters) {
    if (!quoted.empty()) quoted += ", ";
    quoted += '"';
    quoted += c;
    quoted += '"';
  }
  return quoted;
}

// Rounds to one digit after the point, so 4.26 gives "4.3". A longer number would be cut to the
// buffer, since snprintf keeps within the size and ends the text with a NUL.
std::string OneDecimal(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// Gives the part after the place, so the wording has to read on from "team 5 (HARBOUR) player 7:
// ". The same few fields carry different things from kind to kind; the checks in
// rom/league_check.cpp fill them, and a change of meaning there needs the matching case changed
// here.
std::string Sentence(const Finding& f) {
  const std::string n = std::to_string(f.number);
  const std::string found = std::to_string(f.found);
  const std::string limit = std::to_string(f.limit);
  switch (f.kind) {
    case FindingKind::kRosterGap:
      // The number is the first unnamed player, not the one the finding is about: with player 5
      // unnamed, the finding for player 7 reads "comes after player 5".
      return "comes after player " + n +
             ", who has no name: a save ends the roster there and "
             "leaves this player out";
    case FindingKind::kGoalkeeperBlock:
      // Player 32 has its own wording because the rule makes it a goalkeeper even when no
      // goalkeeper comes before it.
      return std::string(f.player == 32 ? "is player 32" : "comes after a goalkeeper") +
             " but is no goalkeeper: the goalkeepers end the roster in one block with player "
             "32, and a save makes this player one";
    case FindingKind::kUnlistedValue:
      return f.field + " is stored as " + found +
             ", which its list has no entry for; the byte is kept as it is unless an entry is "
             "picked";
    case FindingKind::kBetweenEntries:
      // Here the limit is no cap: it carries the entry the list shows in place of the stored byte.
      return f.field + " is stored as " + found + ", between its list's entries: the list shows " +
             limit + ", and the byte is kept as it is unless an entry is picked";
    case FindingKind::kStat1RosterEnd:
      // The cap itself is still allowed, so the sentence says "above". Stat 1 is the first byte of
      // a roster record, where the game looks for the end mark.
      return f.field + " is " + found + ", above " + limit +
             ": the game would read the roster as ending here";
    case FindingKind::kFreeAreaFull:
      // Both numbers are bytes for the whole area, not the excess: the reader subtracts them to
      // see how much must go.
      return "a save needs " + found + " bytes of the FreeArea, which holds " + limit;
    case FindingKind::kLogoAreaFull:
      return "the logos need " + found + " bytes of the LogoArea, which holds " + limit;
    case FindingKind::kSpaceUnknown:
      return "the space a save takes is unknown: " + f.text;
    case FindingKind::kLoadWarning:
      return f.text;
    case FindingKind::kDuplicateName:
      // Names the place where the name was found first, so several copies of one name all point to
      // the same player.
      return "has the name of " + Team(f.other_team, f.other_team_name) + " player " +
             std::to_string(f.other_player);
    case FindingKind::kTooFewPlayers:
      return "has " + found + " players, fewer than " + limit;
    case FindingKind::kTooManyPlayers:
      return "has " + found + " players, more than " + limit;
    case FindingKind::kRatingOverCap:
      return f.field + " is rated " + found + ", above " + limit;
    case FindingKind::kSkillTotalOverCap:
      return "skills add up to " + found + ", above " + limit;
    case FindingKind::kKitsAlike:
      // The distance is the mean colour difference of the two home kits; a smaller number means
      // they look more alike.
      return "home kit looks like that of " + Team(f.other_team, f.other_team_name) +
             " (colour difference " + OneDecimal(f.distance) + ")";
    case FindingKind::kOutsideFont:
      return f.field + " has characters the game's font lacks: " + Quoted(f.text);
    case FindingKind::kCommentFiltered:
      return f.field + " has characters an import replaces by spaces: " + Quoted(f.text);
  }
  // Reached just for a value that is no enumerator. The switch has no default, so a compiler that
  // warns about unhandled enumerators can point out a new kind without a sentence.
  return {};
}

}  // namespace

std::string_view KindName(FindingKind kind) {
  // The kind must be one of the table's 17, as the index is not checked.
  return kKinds[static_cast<std::size_t>(kind)].name;
}

// Gives an empty name for a value outside the enumeration.
std::string_view LevelName(FindingLevel level) {
  switch (level) {
    case FindingLevel::kProblem:
      return "problem";
    case FindingLevel::kRule:
      return "rule";
    case FindingLevel::kNote:
      return "note";
    case FindingLevel::kKept:
      return "kept";
  }
  return {};
}

std::string DescribeFinding(const Finding& finding) {
  // A load warning is a complete sentence with its own wording; going on would put "the league: "
  // in front of it.
  if (finding.kind == FindingKind::kLoadWarning) return finding.text;
  return Place(finding) + ": " + Sentence(finding);
}

// Takes the level from LevelOf, not from the finding, so a kind moved to another level is counted
// there without a change here.
FindingCounts CountFindings(const std::vector<Finding>& findings) {
  FindingCounts counts;
  for (const Finding& finding : findings) {
    switch (LevelOf(finding.kind)) {
      case FindingLevel::kProblem:
        ++counts.problems;
        break;
      case FindingLevel::kRule:
        ++counts.rules;
        break;
      case FindingLevel::kNote:
        ++counts.notes;
        break;
      case FindingLevel::kKept:
        ++counts.kept;
        break;
    }
  }
  return counts;
}

// The first three counts appear even when they are 0, so the line keeps its shape; kept bytes are
// added just when there are some. Counts of 1, 0, 2 and 0 give "1 problem, 0 rules broken, 2
// notes", and 3 kept bytes add ", 3 bytes kept as stored".
std::string DescribeCounts(const FindingCounts& counts) {
  const auto counted = [](int count, const char* one, const char* many) {
    // Only exactly 1 takes the singular, so 0 reads "0 notes".
    return std::to_string(count) + " " + (count == 1 ? one : many);
  };
  return counted(counts.problems, "problem", "problems") + ", " +
         counted(counts.rules, "rule broken", "rules broken") + ", " +
         counted(counts.notes, "note", "notes") +
         (counts.kept == 0
              ? ""
              : ", " + counted(counts.kept, "byte kept as stored", "bytes kept as stored"));
}

}  // namespace rinkedit
