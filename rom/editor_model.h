// EditorModel: every value the editor shows, edits, exports and writes, as one
// value type. The model is passed explicitly; there is no global copy.
//
// Numbering at this interface is the league's own: teams 1..28, players 1..32,
// stats 1..15, skills 1..7, comments 1..4, kits 0 (home) and 1 (away), colour
// endpoints 1..8 (s = start of section s, s + 4 = its end), TeamRecord fields
// 1..9, image slots 1..90 and slot files 0..90. A number outside its range is a
// programming error and throws std::out_of_range; no caller translates indexes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "base/core_error.h"
#include "rom/colour.h"
#include "rom/layout.h"

namespace rinkedit {

inline constexpr int kHomeKit = 0;
inline constexpr int kAwayKit = 1;

// Texts are byte strings: one ROM byte is one char with the same code.
class Player {
 public:
  std::uint8_t& stat(int stat);
  std::uint8_t stat(int stat) const;
  // All 15 stats at once, stat 1 first: the roster record's layout.
  void set_stats(std::span<const std::uint8_t, layout::kStatCount> stats);
  std::span<const std::uint8_t, layout::kStatCount> stats() const { return stats_; }

  // Empty means no player: the writer ends a roster at the first one.
  std::string name;

  friend bool operator==(const Player&, const Player&) = default;

 private:
  std::array<std::uint8_t, layout::kStatCount> stats_{};
};

// Where a team's big logo lies in the loaded image and how long it is. Derived
// from the ROM by the loader; the writer gathers unchanged logos from here.
struct LogoPlace {
  std::size_t offset = 0;
  std::size_t size = 0;
  friend bool operator==(const LogoPlace&, const LogoPlace&) = default;
};

class Team {
 public:
  Team();

  std::uint8_t& skill(int skill);
  std::uint8_t skill(int skill) const;
  Rgb& colour(int kit, int endpoint);
  Rgb colour(int kit, int endpoint) const;
  std::string& comment(int comment);
  const std::string& comment(int comment) const;
  Player& player(int player);
  const Player& player(int player) const;
  // TeamRecord field f (+(f - 1) * 4) as a file offset. Derived from the ROM.
  std::size_t& pointer(int field);
  std::size_t pointer(int field) const;
  // The 16 words of section `section` (1..4) of kit `kit` as the loaded ROM
  // holds them; nothing in a model that no ROM was loaded into. Derived from
  // the ROM by the loader and left as they are by a save, which writes them
  // again wherever the section's colours still are their first and last word
  // (rom/written_gradients.h).
  std::optional<GradientWords>& loaded_words(int kit, int section);
  const std::optional<GradientWords>& loaded_words(int kit, int section) const;

  std::string name;                            // the writer uses its first 12 characters
  std::string franchise;                       // NUL-terminated in the ROM
  int player_count = layout::kPlayersPerTeam;  // always 32, whatever the roster holds
  LogoPlace logo;

  friend bool operator==(const Team&, const Team&) = default;

 private:
  std::array<std::uint8_t, layout::kSkillCount> skills_{};
  std::array<Rgb, layout::kKitCount * layout::kEndpointCount> colours_{};
  std::array<std::string, layout::kCommentCount> comments_;
  std::array<Player, layout::kPlayersPerTeam> players_;
  std::array<std::size_t, layout::kTeamPointerCount> pointers_{};
  std::array<std::optional<GradientWords>, layout::kKitCount * layout::kSectionCount> loaded_words_;
};

// What the loader learnt of one image slot's picture.
struct SlotInfo {
  // Room the loader's decoration takes at most, " (65535x65535, compression:100%)"
  // and more: kept from the start, so that a load does not grow every label.
  static constexpr std::size_t kDecorationRoom = 40;

  std::string label;  // the slot table's label, decorated by the loader
  int width = 0;      // pixels
  int height = 0;     // pixels
  int quality = 0;    // percent
  friend bool operator==(const SlotInfo&, const SlotInfo&) = default;
};

class EditorModel {
 public:
  // Texts empty, numbers 0, slot labels as the slot table gives them.
  EditorModel();

  Team& team(int team);
  const Team& team(int team) const;
  SlotInfo& slot(int slot);
  const SlotInfo& slot(int slot) const;
  // Path of a chosen replacement picture, empty for none. Entry 0 belongs to no
  // slot: the values file carries it, nothing writes it into a ROM.
  std::string& slot_file(int slot);
  const std::string& slot_file(int slot) const;

  friend bool operator==(const EditorModel&, const EditorModel&) = default;

 private:
  std::array<Team, layout::kTeamCount> teams_;
  std::array<SlotInfo, layout::kSlotCount> slots_;
  std::array<std::string, layout::kSlotCount + 1> slot_files_;
};

// Where a message places team `team` (its number and name) and image slot
// `slot` (its number and label).
Where TeamPlace(const EditorModel& model, int team);
Where SlotPlace(int slot);

}  // namespace rinkedit
