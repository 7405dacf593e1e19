/*
 * Walks the whole model and collects findings in one list, without changing the model. CheckLeague
 * runs the passes in the order problems, rules, notes and kept bytes, and each pass appends to the
 * same vector, so the findings come out grouped by level. CheckStoredValues runs just the two
 * passes that need neither limits nor pictures. A finding carries only a kind, a place and raw
 * values; its level follows from the kind's position in the enumeration, and its sentence is made
 * in rom/finding_words.cpp.
 */
#include "rom/league_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "rom/game_font.h"
#include "rom/league_rules.h"
#include "rom/rom_writer.h"
#include "rom/written_gradients.h"

namespace rinkedit {
namespace {

constexpr int kTeams = layout::kTeamCount;
constexpr int kPlayers = layout::kPlayersPerTeam;

// Starts a finding with its place and the names there. Team 0 stands for the league and player 0
// for the team as a whole; a player needs a team, because model.team(0) throws.
Finding At(FindingKind kind, const EditorModel& model, int team, int player = 0) {
  Finding finding{.kind = kind, .team = team};
  if (team != 0) finding.team_name = model.team(team).name;
  if (player != 0) {
    finding.player = player;
    finding.player_name = model.team(team).player(player).name;
  }
  return finding;
}

bool Named(const Player& player) {
  return !player.name.empty();
}

// ---- Problems ----------------------------------------------------------------

// The goalkeepers end the roster in one block with player 32: player 32, and
// every player after a goalkeeper, is one. A named skater the rule makes a
// goalkeeper is written as one by the next save.
void CheckGoalkeeperBlock(const EditorModel& model, int t, std::vector<Finding>& out) {
  const Team& team = model.team(t);
  const int written = RosterLength(team);
  for (const int p : SkatersMadeGoalkeepers(team)) {
    // Players past the written length are left out of the save, so the rule does not touch them;
    // CheckProblems reports them as roster gaps. Stopping at the first such player relies on the
    // list being in rising order.
    if (p > written) break;
    Finding finding = At(FindingKind::kGoalkeeperBlock, model, t, p);
    finding.field = "Position";
    finding.found = team.player(p).stat(kPositionStat);
    out.push_back(std::move(finding));
  }
}

// ---- Kept as stored ------------------------------------------------------------

void Kept(FindingKind kind, const EditorModel& model, int t, int p, std::string field, int number,
          int byte, std::vector<Finding>& out) {
  // The number is the skill or stat number and the found value is the raw byte. For a skill p is
  // 0, which places the finding at the team.
  Finding finding = At(kind, model, t, p);
  finding.field = std::move(field);
  finding.number = number;
  finding.found = byte;
  out.push_back(std::move(finding));
}

// Bytes a list of the pages shows no entry for ("[value]"), and skill bytes
// between the entries, which the list shows as the nearest: the editor keeps
// each as it is until the user picks an entry.
void CheckKeptValues(const EditorModel& model, int t, std::vector<Finding>& out) {
  const Team& team = model.team(t);
  for (int k = 0; k < kEditedSkills; ++k) {
    const int skill = kFirstEditedSkill + k;
    const std::uint8_t byte = team.skill(skill);
    const std::string field = "skill " + std::to_string(skill);
    // This test must come first: a byte past the last entry may also be off the step, and it
    // should be reported as unlisted, not as lying between entries.
    if (SkillEntry(byte) >= kSkillEntries) {
      Kept(FindingKind::kUnlistedValue, model, t, 0, field, skill, byte, out);
    } else if (byte % kSkillStep != 0) {
      Kept(FindingKind::kBetweenEntries, model, t, 0, field, skill, byte, out);
      // Completes the finding just appended with the entry the list shows, which the sentence
      // prints next to the stored byte.
      out.back().limit = SkillEntry(byte);
    }
  }
  for (int p = 1; p <= kPlayers; ++p) {
    const Player& player = team.player(p);
    // A slot without a name holds no player, so its stat bytes are not looked at.
    if (!Named(player)) continue;
    const bool goalkeeper = IsGoalkeeper(player);
    const auto unlisted = [&](int stat, std::string field) {
      Kept(FindingKind::kUnlistedValue, model, t, p, std::move(field), stat, player.stat(stat),
           out);
    };
    for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
      // For a goalkeeper this one stat picks from the list of styles instead of the ratings, so
      // its bound is the length of that list.
      const bool style = goalkeeper && stat == kStyleStat;
      const int entries = style ? static_cast<int>(kStyleNames.size()) : kRatingEntries;
      if (player.stat(stat) >= entries) unlisted(stat, std::string(StatCaption(stat, goalkeeper)));
    }
    if (player.stat(kPositionStat) >= kPositionCount) unlisted(kPositionStat, "Position");
    if (player.stat(kHandStat) >= static_cast<int>(kHandNames.size())) unlisted(kHandStat, "Hand");
  }
}

// Runs the roster checks team by team, then the checks on the league as a whole: the space a save
// needs and the warnings from loading.
void CheckProblems(const EditorModel& model, const PictureSource& pictures,
                   const std::vector<std::string>& load_warnings, std::vector<Finding>& out) {
  for (int t = 1; t <= kTeams; ++t) {
    const Team& team = model.team(t);
    // A roster ends at its first unnamed player: the named ones after it are lost.
    int unnamed = 0;
    for (int p = 1; p <= kPlayers; ++p) {
      if (!Named(team.player(p))) {
        // Keeps the first gap, because that is where a save stops. With players 5 and 7 unnamed
        // and 6 and 8 named, both 6 and 8 are reported as coming after player 5. Empty places at
        // the end of a roster give no finding.
        if (unnamed == 0) unnamed = p;
      } else if (unnamed != 0) {
        Finding finding = At(FindingKind::kRosterGap, model, t, p);
        finding.field = "name";
        finding.number = unnamed;
        out.push_back(std::move(finding));
      }
    }
    CheckGoalkeeperBlock(model, t, out);
    for (int p = 1; p <= kPlayers; ++p) {
      // Stat 1 is the first byte of a roster record, and 0xFF at that position is the mark that
      // ends a roster. Players without a name are skipped, as a save writes no record for them.
      if (Named(team.player(p)) && team.player(p).stat(1) > StatLimit(1)) {
        Finding finding = At(FindingKind::kStat1RosterEnd, model, t, p);
        finding.field = std::string(StatCaption(1, IsGoalkeeper(team.player(p))));
        finding.found = team.player(p).stat(1);
        finding.limit = StatLimit(1);
        out.push_back(std::move(finding));
      }
    }
  }
  // Measuring can fail, and then neither area has a figure to compare; one finding with the
  // error's text takes the place of both area checks.
  const CoreResult<SpaceUse> space = MeasureSpace(model, pictures);
  if (!space) {
    Finding finding{.kind = FindingKind::kSpaceUnknown};
    finding.text = Describe(space.error());
    out.push_back(std::move(finding));
  } else {
    const auto over = [&](FindingKind kind, const AreaUse& area) {
      // An area filled to its last byte still fits.
      if (area.used <= area.available) return;
      Finding finding{.kind = kind};
      finding.found = static_cast<int>(area.used);
      finding.limit = static_cast<int>(area.available);
      out.push_back(std::move(finding));
    };
    over(FindingKind::kFreeAreaFull, space->free_area);
    over(FindingKind::kLogoAreaFull, space->logo_area);
  }
  for (const std::string& warning : load_warnings) {
    Finding finding{.kind = FindingKind::kLoadWarning};
    finding.text = warning;
    out.push_back(std::move(finding));
  }
}

// ---- Rules -------------------------------------------------------------------

int NamedPlayers(const Team& team) {
  // Counts named players wherever they stand, also behind a gap. With players 1 to 4 and 6 to 7
  // named it gives 6, although a save would end the roster after 4.
  int named = 0;
  for (int p = 1; p <= kPlayers; ++p) named += Named(team.player(p)) ? 1 : 0;
  return named;
}

// A text as the game shows it: up to its first NUL.
std::string_view Shown(const std::string& text) {
  // Without a NUL, find gives npos and the whole text is kept. The result is a view into the text,
  // which must outlive it.
  return std::string_view(text).substr(0, text.find('\0'));
}

// Applies the limits that are set; an unset one skips its check. A value equal to its limit keeps
// the rule.
void CheckRules(const EditorModel& model, const LeagueLimits& limits, std::vector<Finding>& out) {
  // Where each name is first found, for duplicates on other teams.
  std::map<std::string_view, std::pair<int, int>> first_place;
  // The map's keys are views of names inside the model, which stays unchanged and alive during the
  // loop. Teams are visited in rising order, so the stored place is the one with the lowest team,
  // then the lowest player.
  for (int t = 1; t <= kTeams; ++t) {
    const Team& team = model.team(t);
    const int named = NamedPlayers(team);
    if (limits.min_players && named < *limits.min_players) {
      Finding finding = At(FindingKind::kTooFewPlayers, model, t);
      finding.field = "roster";
      finding.found = named;
      finding.limit = *limits.min_players;
      out.push_back(std::move(finding));
    }
    if (limits.max_players && named > *limits.max_players) {
      Finding finding = At(FindingKind::kTooManyPlayers, model, t);
      finding.field = "roster";
      finding.found = named;
      finding.limit = *limits.max_players;
      out.push_back(std::move(finding));
    }
    if (limits.max_team_skill_total) {
      int total = 0;
      // Adds the raw bytes of all 7 skills, not just those the pages edit. The sum is at most 7 *
      // 255 = 1785.
      for (int s = 1; s <= layout::kSkillCount; ++s) total += team.skill(s);
      if (total > *limits.max_team_skill_total) {
        Finding finding = At(FindingKind::kSkillTotalOverCap, model, t);
        finding.field = "skills";
        finding.found = total;
        finding.limit = *limits.max_team_skill_total;
        out.push_back(std::move(finding));
      }
    }
    for (int p = 1; p <= kPlayers; ++p) {
      const Player& player = team.player(p);
      if (!Named(player)) continue;
      if (limits.unique_player_names) {
        // An existing entry is left as it is. A name on teams 2, 5 and 9 therefore gives findings
        // at 5 and 9, both pointing to team 2. Names are compared byte for byte, so a difference
        // in case makes them different.
        const auto [place, first] = first_place.try_emplace(player.name, t, p);
        // Two players of one name on the team where it was first found are accepted; the rule is
        // about other teams.
        if (!first && place->second.first != t) {
          Finding finding = At(FindingKind::kDuplicateName, model, t, p);
          finding.field = "name";
          finding.other_team = place->second.first;
          finding.other_team_name = model.team(finding.other_team).name;
          finding.other_player = place->second.second;
          out.push_back(std::move(finding));
        }
      }
      // Leaves the loop for this player, so a check that does not depend on the rating cap must
      // stand above this line.
      if (!limits.max_rating) continue;
      const bool goalkeeper = IsGoalkeeper(player);
      for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
        // A goalkeeper's value here is a style, not a rating, and has no place under a rating cap.
        if (goalkeeper && stat == kStyleStat) continue;
        const int entry = player.stat(stat);
        // A byte without a list entry has no shown rating to compare; CheckKeptValues reports it.
        // The cap applies to the rating as shown, not to the stored entry number.
        if (entry >= kRatingEntries || RatingShown(entry) <= *limits.max_rating) continue;
        Finding finding = At(FindingKind::kRatingOverCap, model, t, p);
        finding.field = std::string(StatCaption(stat, goalkeeper));
        finding.found = RatingShown(entry);
        finding.limit = *limits.max_rating;
        out.push_back(std::move(finding));
      }
    }
  }
}

// ---- Notes -------------------------------------------------------------------

struct Lab {
  double l, a, b;
};

// Undoes the sRGB curve, giving 0 to 1. Channels 0 to 10 take the straight part near black, since
// 10 / 255 = 0.039 and 11 / 255 = 0.043; channel 128 gives about 0.216.
double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The cube root is too steep near 0, so values up to (6/29)^3, about 0.0089, use a straight line
// that meets it at 6/29. Zero gives 4/29, which makes the lightness of black 116 * 4/29 - 16 = 0.
double LabF(double t) {
  constexpr double kDelta = 6.0 / 29.0;
  return t > kDelta * kDelta * kDelta ? std::cbrt(t) : t / (3 * kDelta * kDelta) + 4.0 / 29.0;
}

// sRGB (D65) to CIELAB.
Lab ToLab(Rgb rgb) {
  const double r = Linear(RedOf(rgb)), g = Linear(GreenOf(rgb)), b = Linear(BlueOf(rgb));
  // The divisors are the D65 white point, so that white gives about 1 on all three axes and comes
  // out as lightness 100 with a and b near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// 4 sections of 16 words make 64 colours, the size HomeKitLab fills and the divisor in
// KitDifference.
constexpr std::size_t kKitColours = layout::kSectionCount * layout::kWordsPerSection;
using KitLab = std::array<Lab, kKitColours>;

// The colours the game shows for a team's home kit, in CIELAB.
KitLab HomeKitLab(const Team& team) {
  KitLab lab{};
  std::size_t i = 0;
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    // Uses the words a save would write, not the model's endpoint colours, so the gradient steps
    // and the coarser stored colours count too. The index runs on across sections, so each must
    // give 16 words.
    for (const ColourWord word : WrittenSection(team, kHomeKit, s)) {
      lab[i++] = ToLab(ColourWordToRgb(word));
    }
  }
  return lab;
}

// Averages the straight-line Lab distance between colours at the same position. If 16 of the 64
// differ by 8 and the rest agree, the result is 2. The same colours in another order count as
// different.
double KitDifference(const KitLab& a, const KitLab& b) {
  double sum = 0;
  for (std::size_t i = 0; i < kKitColours; ++i) {
    sum += std::hypot(a[i].l - b[i].l, a[i].a - b[i].a, a[i].b - b[i].b);
  }
  return sum / kKitColours;
}

// The characters of `text` the game's font lacks, each once, in their order.
std::string OutsideFontCharacters(std::string_view text) {
  std::string characters;
  for (const char c : text) {
    // The search in the result drops repeats: A#B/# gives #/ as its result.
    if (!InGameFont(c) && characters.find(c) == std::string::npos) characters.push_back(c);
  }
  return characters;
}

void OutsideFont(const EditorModel& model, int t, int p, std::string field, const std::string& text,
                 std::vector<Finding>& out) {
  // Looks at the text up to its first NUL, as the game does. A player number of 0 files the
  // finding under the team.
  std::string characters = OutsideFontCharacters(Shown(text));
  if (characters.empty()) return;
  Finding finding = At(FindingKind::kOutsideFont, model, t, p);
  finding.field = std::move(field);
  finding.text = std::move(characters);
  out.push_back(std::move(finding));
}

void CheckNotes(const EditorModel& model, std::vector<Finding>& out) {
  std::array<KitLab, kTeams> kits{};
  // Converts the 28 kits once, before the 378 pairs are compared; doing it inside the pair loop
  // would repeat the costly colour conversion.
  for (int t = 1; t <= kTeams; ++t)
    kits[static_cast<std::size_t>(t - 1)] = HomeKitLab(model.team(t));
  for (int t = 1; t <= kTeams; ++t) {
    const Team& team = model.team(t);
    // Compares with earlier teams only, so a pair is reported once, at the later team. If teams 2,
    // 5 and 9 look alike, 5 names 2, and 9 gets two findings, for 2 and 5.
    for (int other = 1; other < t; ++other) {
      const double difference = KitDifference(kits[static_cast<std::size_t>(t - 1)],
                                              kits[static_cast<std::size_t>(other - 1)]);
      if (difference >= kKitsAlikeThreshold) continue;
      Finding finding = At(FindingKind::kKitsAlike, model, t);
      finding.field = "home kit";
      finding.other_team = other;
      finding.other_team_name = model.team(other).name;
      finding.distance = difference;
      out.push_back(std::move(finding));
    }
    OutsideFont(model, t, 0, "name", team.name, out);
    OutsideFont(model, t, 0, "franchise", team.franchise, out);
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      // A loaded comment may carry further ROM bytes after its NUL, which the game does not show;
      // without the cut they would be reported here. Comments have their own kind because an
      // import replaces these characters, while names are just reported.
      std::string replaced = OutsideFontCharacters(Shown(team.comment(c)));
      if (replaced.empty()) continue;
      Finding finding = At(FindingKind::kCommentFiltered, model, t);
      finding.field = "comment " + std::to_string(c);
      finding.number = c;
      finding.text = std::move(replaced);
      out.push_back(std::move(finding));
    }
    for (int p = 1; p <= kPlayers; ++p) {
      if (Named(team.player(p))) OutsideFont(model, t, p, "name", team.player(p).name, out);
    }
  }
}

}  // namespace

FindingLevel LevelOf(FindingKind kind) {
  // Compares positions in the enumeration, where the kinds stand grouped by level. A new kind must
  // go inside its level's group, and a new last one of a group must replace the bound here.
  if (kind <= FindingKind::kLoadWarning) return FindingLevel::kProblem;
  if (kind <= FindingKind::kSkillTotalOverCap) return FindingLevel::kRule;
  if (kind <= FindingKind::kCommentFiltered) return FindingLevel::kNote;
  return FindingLevel::kKept;
}

// Counts up from 0 to the last kind, so the enumeration must have no holes and kBetweenEntries
// must stay at its end.
std::vector<FindingKind> AllFindingKinds() {
  std::vector<FindingKind> kinds;
  for (int k = 0; k <= static_cast<int>(FindingKind::kBetweenEntries); ++k) {
    kinds.push_back(static_cast<FindingKind>(k));
  }
  return kinds;
}

// Load warnings come from the caller, as the model does not hold them; they are passed on as
// problems with their text unchanged.
std::vector<Finding> CheckLeague(const EditorModel& model, const LeagueLimits& limits,
                                 const PictureSource& pictures,
                                 const std::vector<std::string>& load_warnings) {
  std::vector<Finding> findings;
  CheckProblems(model, pictures, load_warnings, findings);
  CheckRules(model, limits, findings);
  CheckNotes(model, findings);
  for (int t = 1; t <= kTeams; ++t) CheckKeptValues(model, t, findings);
  return findings;
}

// Reports what can be told from the model alone: skaters a save would turn into goalkeepers, then
// bytes the lists cannot show exactly. The first loop finishes before the second starts, so
// problems come before kept bytes, as in CheckLeague.
std::vector<Finding> CheckStoredValues(const EditorModel& model) {
  std::vector<Finding> findings;
  for (int t = 1; t <= kTeams; ++t) CheckGoalkeeperBlock(model, t, findings);
  for (int t = 1; t <= kTeams; ++t) CheckKeptValues(model, t, findings);
  return findings;
}

}  // namespace rinkedit
