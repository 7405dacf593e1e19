/*
 * Builds the labels of edit steps as plain strings. StepName words a change of one value by its
 * kind, and the other functions word whole operations from their counts, teams or file names. They
 * share TeamText and PlayerCount, so a team or a number of players reads the same in each label.
 * Only StepName needs the model, to learn whether a stat belongs to a goalkeeper.
 */
#include "edit/step_names.h"

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

std::string TeamText(int team) {
  return "team " + std::to_string(team);
}

// A stat as the player page captions it, in lower case; stats 1 to 5 by
// number, as the roster table's header has them for goalkeepers too.
std::string StatName(int stat, bool goalkeeper) {
  // The goalkeeper caption is asked for only above the sum stat. The caption is copied into a
  // string of its own, so lowering its letters does not touch the original.
  std::string name(StatCaption(stat, goalkeeper && stat > kSkaterSumStat));
  for (char& c : name) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace

std::string StepName(const EditorModel& model, const ModelChange& c) {
  switch (c.what) {
    case What::kTeamName:
      return TeamText(c.team) + " name";
    case What::kFranchise:
      return TeamText(c.team) + " franchise";
    case What::kSkill:
      return TeamText(c.team) + " skill " + std::to_string(c.index);
    case What::kComment:
      return TeamText(c.team) + " comment " + std::to_string(c.index);
    case What::kColour: {
      // Indexes count from 1, first the start colours of all sections, then the end colours. Index
      // kSectionCount + 2 gives section 2, "end"; without the - 1 the last start colour would be
      // named section 1.
      const int section = (c.index - 1) % layout::kSectionCount + 1;
      const bool start = c.index <= layout::kSectionCount;
      return TeamText(c.team) + (c.kit == kAwayKit ? " away" : " home") + " kit section " +
             std::to_string(section) + (start ? " start" : " end");
    }
    case What::kPlayerName:
      return TeamText(c.team) + " player " + std::to_string(c.player) + " name";
    case What::kPlayerStat: {
      // The caption follows the position in the model passed in, so the same stat can get another
      // name once the player's position has changed.
      const bool goalkeeper = IsGoalkeeper(model.team(c.team).player(c.player));
      return TeamText(c.team) + " player " + std::to_string(c.player) + " " +
             StatName(c.index, goalkeeper);
    }
    case What::kSlotFile:
      return "picture of slot " + std::to_string(c.index);
    // A change of the whole model has no single place to name and takes the general word below.
    case What::kModel:
      break;
  }
  return "values";
}

std::string PlayerStepName(int team, int player) {
  return TeamText(team) + " player " + std::to_string(player);
}

// Only a count of exactly 1 is singular; 0 gives "0 players".
std::string PlayerCount(std::size_t count) {
  return count == 1 ? "1 player" : std::to_string(count) + " players";
}

std::string InsertPlayerStepName(int team, int slot) {
  return "insert a player at " + TeamText(team) + " slot " + std::to_string(slot);
}

std::string DeletePlayersStepName(std::size_t count, int team) {
  return "delete " + PlayerCount(count) + " from " + TeamText(team);
}

std::string MoveUpStepName(std::size_t count, int team) {
  return "move " + PlayerCount(count) + " up in " + TeamText(team);
}

std::string MoveDownStepName(std::size_t count, int team) {
  return "move " + PlayerCount(count) + " down in " + TeamText(team);
}

std::string ReorderStepName(std::size_t count, int team) {
  return "move " + PlayerCount(count) + " in " + TeamText(team);
}

std::string MoveToTeamStepName(std::size_t count, int from, int to) {
  return "move " + PlayerCount(count) + " from " + TeamText(from) + " to " + TeamText(to);
}

std::string TradeStepName(std::size_t count, int team, int other) {
  return "trade " + PlayerCount(count) + " of " + TeamText(team) + " with " + TeamText(other);
}

std::string PasteIntoTeamStepName(int team) {
  return "paste into " + TeamText(team);
}

// StoreLeaguePaste opens its group under this name and passes an empty one for each team, so the
// paste is named once, however many teams it covers.
std::string PasteIntoLeagueStepName() {
  return "paste into the league table";
}

std::string ChangeValuesStepName(int count) {
  return "change " + std::to_string(count) + " values";
}

// A literal and a string_view cannot be joined with +, so the view is copied into a string first,
// here and in the import names.
std::string RevertStepName(std::string_view change_line) {
  return "revert " + std::string(change_line);
}

std::string RevertStepName(std::size_t count) {
  return "revert " + std::to_string(count) + " changes";
}

std::string ImportStepName(std::string_view file) {
  return "import of " + std::string(file);
}

std::string ImportPartStepName(std::string_view file) {
  return "import of part of " + std::string(file);
}

std::string ImportPlayersStepName(std::string_view file) {
  return "import of players from " + std::string(file);
}

}  // namespace rinkedit
