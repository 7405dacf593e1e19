// The table of registered temporary files behind base/temporary_files.h, shared
// by each system's handler. A handler may only read it: its places are
// lock-free atomics and fixed arrays, filled in while interruptions are held.
#pragma once

#include <filesystem>

namespace rinkedit::temporary_file_places {

using PathChar = std::filesystem::path::value_type;

// Calls `remove_file` with the name of every file registered now, and for
// every folder registered the same with each of its numbered files (the
// folder's name, a separator and the number), then `remove_folder` with the
// folder's name. Safe in a signal handler as long as the two are.
void RemoveEach(void (*remove_file)(const PathChar* path),
                void (*remove_folder)(const PathChar* path));

}  // namespace rinkedit::temporary_file_places
