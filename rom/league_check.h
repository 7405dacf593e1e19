// The league check: everything questionable about a league, sorted into
// problems (a save would lose or refuse something, or the game would show
// something wrong), rules (the limits a league sets itself), notes, and bytes
// kept as stored: values the pages' lists show no entry for, or show as
// another, which the editor keeps as they are until the user picks an entry
// (a shipped league holds many).
//
// Findings are values, as CoreError is: a stable kind, a place (team, player,
// field) and the numbers involved. DescribeFinding (rom/finding_words.cpp)
// words every one of them; the window shows them as a table, the command line
// as lines or JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rom/editor_model.h"
#include "rom/picture_source.h"

namespace rinkedit {

enum class FindingLevel { kProblem, kRule, kNote, kKept };

enum class FindingKind {
  // Problems.
  kRosterGap,        // player: the first named player after an unnamed one; number: unnamed one
  kGoalkeeperBlock,  // player: a named skater the goalkeeper rule makes a goalkeeper; found: code
  kStat1RosterEnd,   // player; found: 255
  kFreeAreaFull,     // found: bytes used; limit: bytes available
  kLogoAreaFull,     // found: bytes used; limit: bytes available
  kSpaceUnknown,     // text: why a save's space could not be measured
  kLoadWarning,      // text: the loader's warning
  // Rules.
  kDuplicateName,      // other_team, other_player: where the name is first found
  kTooFewPlayers,      // found: named players; limit: the least
  kTooManyPlayers,     // found: named players; limit: the most
  kRatingOverCap,      // player, field; found: the rating shown; limit
  kSkillTotalOverCap,  // found: the sum of the 7 skill bytes; limit
  // Notes.
  kKitsAlike,        // other_team; distance: the kits' colour difference
  kOutsideFont,      // player (0: the team's name or franchise), field; text: the characters
  kCommentFiltered,  // number: the comment; text: the characters an import replaces
  // Kept as stored.
  kUnlistedValue,   // player (0 for a skill), field; number: the stat (skill); found: the byte
  kBetweenEntries,  // field "skill n"; number: the skill; found: the byte; limit: the entry shown
};

// A league's own limits; an absent one is not checked.
struct LeagueLimits {
  bool unique_player_names = false;
  std::optional<int> min_players;
  std::optional<int> max_players;
  std::optional<int> max_rating;
  std::optional<int> max_team_skill_total;
  friend bool operator==(const LeagueLimits&, const LeagueLimits&) = default;
};

struct Finding {
  FindingKind kind;
  int team = 0;  // 1..28; 0 for the league
  std::string team_name{};
  int player = 0;  // 1..32; 0 for the team
  std::string player_name{};
  std::string field{};  // "Shot", "skill 3", "name", "home kit", "comment 2"; empty for none
  int number = 0;
  int found = 0;
  int limit = 0;
  int other_team = 0;
  std::string other_team_name{};
  int other_player = 0;
  double distance = 0;
  std::string text{};
  friend bool operator==(const Finding&, const Finding&) = default;
};

FindingLevel LevelOf(FindingKind kind);
// The stable names of kinds and levels: "roster-gap", "problem", ...
std::string_view KindName(FindingKind kind);
std::string_view LevelName(FindingLevel level);
// Every kind, in the order above.
std::vector<FindingKind> AllFindingKinds();

// Two home kits look alike when the mean CIE76 difference (in CIELAB) of the
// 64 colours the game shows for them (16 per section, as a save writes them:
// rom/written_gradients.h) is under this: about what an eye tells apart at a glance on a
// small sprite. Equal kits are 0; black against white is 100.
inline constexpr double kKitsAlikeThreshold = 12.0;

// Every finding of `model`, problems first, then rules, notes and bytes kept
// as stored; each level in team and player order. `load_warnings` are the loader's of the ROM
// the model came from; `pictures` gives the chosen pictures' sizes, for the
// space a save would take.
std::vector<Finding> CheckLeague(const EditorModel& model, const LeagueLimits& limits,
                                 const PictureSource& pictures,
                                 const std::vector<std::string>& load_warnings = {});

// The findings about values as the model stores them, which a save writes as
// they stand: named skaters the goalkeeper rule makes goalkeepers, then bytes
// kept as stored; in team and player order. What CheckLeague finds of them,
// without the space a save takes or a load's warnings.
std::vector<Finding> CheckStoredValues(const EditorModel& model);

// The sentence of a finding, e.g. "team 5 (HARBOUR) player 7 (J. SMITH): Shot
// is stored as 120, which its list has no entry for".
std::string DescribeFinding(const Finding& finding);

// How many findings there are of each level.
struct FindingCounts {
  int problems = 0;
  int rules = 0;
  int notes = 0;
  int kept = 0;
};
FindingCounts CountFindings(const std::vector<Finding>& findings);
// "1 problem, 0 rules broken, 2 notes", then ", 3 bytes kept as stored" where there are any.
std::string DescribeCounts(const FindingCounts& counts);

}  // namespace rinkedit
