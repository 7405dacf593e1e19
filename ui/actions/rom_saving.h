// Writing the output file: the edited ROM, or a BPS or IPS patch to it from
// the loaded ROM file when the output's name ends in .bps or .ips
// (PatchKindOfName), so a name and its kind never disagree. The new image is
// built apart: the image and the model become the ones written only once the
// file is complete, and the window then goes on from that ROM, unmodified
// until the next edit. Asks nothing and shows no message itself.
#pragma once

#include <QString>

#include "ui/edit/editor_state.h"
#include "ui/platform/refusal.h"

namespace rinkedit {

class ModelEditor;

// Writes `output` from `state`, which holds a loaded ROM, through `editor`
// (whose model is the state's).
// Refused, titled "ROM not written" or "Patch not written", when the writer or
// the file system refuses; nothing was then changed, the edits are kept.
Answer<> SaveOutputFile(const QString& output, EditorState& state, ModelEditor& editor);

}  // namespace rinkedit
