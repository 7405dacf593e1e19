// What a values file cannot carry back. The format has no escapes: a comma
// always ends a value, a line end always ends a line, and [Player stats] ends a
// team's list at its first unnamed player. ExportLosses names every value of
// the model that an export followed by an import would lose or move, so that
// the export can say so instead of writing a file that comes back different.
//
// Not counted: comment bytes that the import's CommentFilter turns into blanks
// and comment bytes past the 29 the ROM holds; the import rules of the values
// file define those changes, and the ROM writer writes comments alike.
#pragma once

#include <string>
#include <vector>

#include "rom/editor_model.h"

namespace rinkedit {

// One sentence per lost or moved value, in the order of the file: team names,
// franchise names, players, picture paths. Empty when the round trip is exact.
std::vector<std::string> ExportLosses(const EditorModel& model);

}  // namespace rinkedit
