// What one change of the model touched, as the edit layer tells a front end:
// the kind of value and where it lies. A view refreshes what shows that value,
// and nothing else; a change of the whole model (a load, an import, a league
// operation, a save) asks for everything to be shown again. Built with
// designated initialisers:
// ModelChange{.what = What::kColour, .team = t, .index = endpoint, .kit = k}.
#pragma once

#include <cstdint>

namespace rinkedit {

struct ModelChange {
  enum class What : std::uint8_t {
    kTeamName,    // team
    kFranchise,   // team
    kSkill,       // team, index = skill 1..7
    kComment,     // team, index = comment line 1..4
    kColour,      // team, kit, index = endpoint 1..8
    kPlayerName,  // team, player
    kPlayerStat,  // team, player, index = stat 1..15
    kSlotFile,    // index = slot 0..90
    kModel,       // everything
  };
  What what = What::kModel;
  int team = 0;    // 1..28, 0 where no team is concerned
  int player = 0;  // 1..32, 0 where no player is concerned
  int index = 0;
  int kit = 0;

  friend bool operator==(const ModelChange&, const ModelChange&) = default;
};

// Why the model changed.
enum class ChangeOrigin : std::uint8_t {
  kEdit,  // the user stored a value (also a value stored again unchanged)
  kUndo,  // a step taken back
  kRedo,  // a step done again
  kLoad,  // a ROM was loaded: a new model and a new history
  kSave,  // a save wrote the model and hands it back as written
};

}  // namespace rinkedit
