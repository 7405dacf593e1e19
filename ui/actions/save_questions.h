// The questions a save asks first, about what it would write that the user
// may not mean to. Each lists what it found and asks "Save anyway" /
// "Cancel"; true when there is nothing to ask or the user saves anyway.
#pragma once

#include "rom/editor_model.h"
#include "ui/edit/editor_state.h"
#include "ui/platform/platform.h"

namespace rinkedit {

// A roster ends at its first unnamed player: a save leaves out the named
// players after one. Names the teams and players.
bool ConfirmRosterGaps(const EditorModel& model, Platform& platform);

// The league check's problems besides roster gaps that a save writes all the
// same (a goalkeeper block, a value no list shows, a load warning), the first
// ten of them; rules and notes never stop a save.
bool ConfirmProblems(const EditorState& state, Platform& platform);

}  // namespace rinkedit
