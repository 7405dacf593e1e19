/*
 * Gives checked access to the model's teams, players and slots, which are held in flat arrays but
 * numbered mostly from 1. The accessors pass their numbers through Index, which throws
 * std::out_of_range instead of reaching outside an array. The non-const ones return references
 * into the model, so a caller writes through them directly and the value written is not checked
 * here.
 */
#include "rom/editor_model.h"

#include <algorithm>
#include <stdexcept>

#include "data/slot_table.h"

namespace rinkedit {
namespace {

// Index of a number counted from `first`, checked against [first, first + count).
std::size_t Index(int number, int first, int count, const char* what) {
  // The range test must precede the cast, since a number below `first` would wrap to a huge index.
  // With `first` 1, number 1 gives index 0 and number 0 throws.
  if (number < first || number >= first + count) throw std::out_of_range(what);
  return static_cast<std::size_t>(number - first);
}

}  // namespace

std::uint8_t& Player::stat(int stat) {
  return stats_[Index(stat, 1, layout::kStatCount, "stat number")];
}
std::uint8_t Player::stat(int stat) const {
  return stats_[Index(stat, 1, layout::kStatCount, "stat number")];
}

// The span's fixed extent makes the length part of its type, so no count is checked here.
void Player::set_stats(std::span<const std::uint8_t, layout::kStatCount> stats) {
  std::copy(stats.begin(), stats.end(), stats_.begin());
}

Team::Team() = default;

std::uint8_t& Team::skill(int skill) {
  return skills_[Index(skill, 1, layout::kSkillCount, "skill number")];
}
std::uint8_t Team::skill(int skill) const {
  return skills_[Index(skill, 1, layout::kSkillCount, "skill number")];
}

// Kits lie one after another, each with kEndpointCount colours: kit 1, endpoint 2 is at
// kEndpointCount + 1. Both numbers are checked separately, because an endpoint too large for its
// kit could otherwise land on a colour of the next one.
Rgb& Team::colour(int kit, int endpoint) {
  return colours_[Index(kit, 0, layout::kKitCount, "kit") * layout::kEndpointCount +
                  Index(endpoint, 1, layout::kEndpointCount, "colour endpoint")];
}
Rgb Team::colour(int kit, int endpoint) const {
  return colours_[Index(kit, 0, layout::kKitCount, "kit") * layout::kEndpointCount +
                  Index(endpoint, 1, layout::kEndpointCount, "colour endpoint")];
}

std::string& Team::comment(int comment) {
  return comments_[Index(comment, 1, layout::kCommentCount, "comment number")];
}
const std::string& Team::comment(int comment) const {
  return comments_[Index(comment, 1, layout::kCommentCount, "comment number")];
}

// Laid out like the colours, with kSectionCount entries to a kit; kits count from 0 and sections
// from 1.
std::optional<GradientWords>& Team::loaded_words(int kit, int section) {
  return loaded_words_[Index(kit, 0, layout::kKitCount, "kit") * layout::kSectionCount +
                       Index(section, 1, layout::kSectionCount, "gradient section")];
}
const std::optional<GradientWords>& Team::loaded_words(int kit, int section) const {
  return loaded_words_[Index(kit, 0, layout::kKitCount, "kit") * layout::kSectionCount +
                       Index(section, 1, layout::kSectionCount, "gradient section")];
}

Player& Team::player(int player) {
  return players_[Index(player, 1, layout::kPlayersPerTeam, "player number")];
}
const Player& Team::player(int player) const {
  return players_[Index(player, 1, layout::kPlayersPerTeam, "player number")];
}

std::size_t& Team::pointer(int field) {
  return pointers_[Index(field, 1, layout::kTeamPointerCount, "team record field")];
}
std::size_t Team::pointer(int field) const {
  return pointers_[Index(field, 1, layout::kTeamPointerCount, "team record field")];
}

// Starts each slot listed in the table with its table label. The reserve comes before the assign
// so that the text can later grow by kDecorationRoom characters without a new allocation.
EditorModel::EditorModel() {
  for (const SlotEntry& entry : SlotTable()) {
    std::string& label = slot(entry.slot).label;
    label.reserve(entry.label.size() + SlotInfo::kDecorationRoom);
    label.assign(entry.label);
  }
}

Team& EditorModel::team(int team) {
  return teams_[Index(team, 1, layout::kTeamCount, "team number")];
}
const Team& EditorModel::team(int team) const {
  return teams_[Index(team, 1, layout::kTeamCount, "team number")];
}

SlotInfo& EditorModel::slot(int slot) {
  return slots_[Index(slot, 1, layout::kSlotCount, "slot number")];
}
const SlotInfo& EditorModel::slot(int slot) const {
  return slots_[Index(slot, 1, layout::kSlotCount, "slot number")];
}

// Unlike slot(), this accepts 0 as well, so there is one more file entry than there are slots, and
// slot n is at index n.
std::string& EditorModel::slot_file(int slot) {
  return slot_files_[Index(slot, 0, layout::kSlotCount + 1, "slot file number")];
}
const std::string& EditorModel::slot_file(int slot) const {
  return slot_files_[Index(slot, 0, layout::kSlotCount + 1, "slot file number")];
}

// Throws for a team number out of range, as team() does, so a caller must have a valid number
// before asking for its place.
Where TeamPlace(const EditorModel& model, int team) {
  return {.team = team, .team_name = model.team(team).name};
}

// The label comes from Slot(), not from a model, so changes to a SlotInfo label do not show in the
// place reported.
Where SlotPlace(int slot) {
  return {.slot = slot, .slot_label = std::string(Slot(slot).label)};
}

}  // namespace rinkedit
