// Opening a ROM file, at start-up and by Load ROM: the loader's work
// (rom/rom_loader.h) and what the window keeps across it. The file is parsed
// into a value of its own, so a refused one leaves the state, the model and
// the history exactly as they were, edits included. An accepted one replaces
// the image, the model (with the goalkeeper rule applied as part of the load,
// so that no page shows a player the rule would change) and the history.
// Each chosen picture is checked against the new ROM's slot as a choice is:
// one that fits stays chosen and leaves the model modified, the others are
// dropped. Shows no message itself.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "ui/edit/editor_state.h"
#include "ui/platform/refusal.h"

namespace rinkedit {

class ModelEditor;

struct OpenedRom {
  // The loader's warnings, then the players the goalkeeper rule made goalkeepers.
  std::vector<std::string> warnings;
  // The chosen pictures taken out of their slots, each as the check that refused it says.
  QStringList dropped_pictures;
};

// Opens `path` into `state` through `editor` (whose model is the state's).
// The refusal holds the loader's reason only, for the caller to word.
Answer<OpenedRom> OpenRomFile(const QString& path, EditorState& state, ModelEditor& editor);

}  // namespace rinkedit
