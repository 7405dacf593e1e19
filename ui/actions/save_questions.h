// The questions a save asks first, about what it would write that the user
// may not mean to (edit/save_questions.h): the named players it leaves out of
// their rosters, then what the edits since the load brought in that it writes
// as it stands, each with the step that brought it in. Each question lists
// what it found and asks "Save anyway" / "Cancel"; nothing the loaded ROM
// already held is asked about.
#pragma once

#include "ui/edit/editor_state.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/platform.h"

namespace rinkedit {

// True when there is nothing to ask or the user saves anyway at each question.
bool ConfirmSave(const EditorState& state, const ModelEditor& editor, Platform& platform);

}  // namespace rinkedit
