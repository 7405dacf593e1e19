// On Windows the console runs the handler on a thread of its own, while the
// save goes on: nothing can be held back, so a file is registered once its
// name is known and forgotten after the rename. A temporary file is opened
// with FILE_SHARE_DELETE, so that the handler may delete it while it is open.
#include <windows.h>

#include <atomic>
#include <cstring>

#include "base/temporary_files.h"

namespace rinkedit {
namespace {

constexpr int kPlaces = 8;
constexpr std::size_t kLongestPath = 4096;

enum PlaceState : int { kFree, kFilling, kRegistered };

struct Place {
  std::atomic<int> state{kFree};
  wchar_t path[kLongestPath];
};

// The registered temporary files: the one global of the core, for the handler.
Place places[kPlaces];

BOOL WINAPI RemoveTemporaryFiles(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      for (Place& place : places) {
        if (place.state.load() == kRegistered) ::DeleteFileW(place.path);
      }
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

RegisteredTemporaryFile::RegisteredTemporaryFile(const std::filesystem::path& path) : place_(-1) {
  const std::wstring& text = path.native();
  if (text.size() >= kLongestPath) return;
  for (int i = 0; i < kPlaces; ++i) {
    int free = kFree;
    if (!places[i].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(places[i].path, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    places[i].state.store(kRegistered);
    place_ = i;
    return;
  }
}

RegisteredTemporaryFile::~RegisteredTemporaryFile() {
  if (place_ >= 0) places[place_].state.store(kFree);
}

}  // namespace rinkedit
