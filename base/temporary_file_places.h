// The table of registered temporary files behind base/temporary_files.h, shared
// by each system's handler. A handler may only read it: its places are
// lock-free atomics and fixed arrays, filled in while interruptions are held.
#pragma once

#include <filesystem>

namespace rinkedit::temporary_file_places {

using PathChar = std::filesystem::path::value_type;

// Calls `remove` with the name of every file registered now. Safe in a signal
// handler as long as `remove` is.
void RemoveEach(void (*remove)(const PathChar* path));

}  // namespace rinkedit::temporary_file_places
