// On Windows the console runs the handler on a thread of its own, while the
// save goes on: nothing can be held back, so a file is registered once its
// name is known and forgotten after the rename. A temporary file is opened
// with FILE_SHARE_DELETE, so that the handler may delete it while it is open.
#include <windows.h>

#include "base/temporary_file_places.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace {

BOOL WINAPI RemoveTemporaryFiles(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      temporary_file_places::RemoveEach([](const wchar_t* path) { ::DeleteFileW(path); },
                                        [](const wchar_t* path) { ::RemoveDirectoryW(path); });
      break;
    default:
      break;
  }
  return FALSE;  // the next handler, in the end the system's: the process ends
}

}  // namespace

void RemoveTemporaryFilesOnInterrupt() {
  ::SetConsoleCtrlHandler(RemoveTemporaryFiles, TRUE);
}

InterruptionsHeld::InterruptionsHeld() = default;
InterruptionsHeld::~InterruptionsHeld() = default;

}  // namespace rinkedit
