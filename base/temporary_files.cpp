#include <atomic>
#include <cstring>

#include "base/temporary_file_places.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace {

using temporary_file_places::PathChar;

constexpr int kPlaces = 8;
constexpr std::size_t kLongestPath = 4096;  // PATH_MAX on Linux: no longer path can be opened

enum PlaceState : int { kFree, kFilling, kRegistered };

struct Place {
  std::atomic<int> state{kFree};  // lock-free, so a handler may read it
  int numbered_files = -1;        // a folder's files 1 to this; -1 for a file
  PathChar path[kLongestPath];
};

// The registered temporary files: the one global of the core, for the handler.
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free);

#ifdef _WIN32
constexpr PathChar kSeparator = L'\\';
#else
constexpr PathChar kSeparator = '/';
#endif

// `folder`, a separator and `number` in `out`, which has room for
// kLongestPath + 16 characters; with no library call, for a signal handler.
void NumberedPath(const PathChar* folder, int number, PathChar* out) {
  std::size_t length = 0;
  while (folder[length] != 0) {
    out[length] = folder[length];
    ++length;
  }
  out[length++] = kSeparator;
  PathChar digits[12];
  int count = 0;
  do {
    digits[count++] = static_cast<PathChar>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  while (count > 0) out[length++] = digits[--count];
  out[length] = 0;
}

// Takes a free place for `path`; -1 when there is none or the path is too long.
int Register(const std::filesystem::path& path, int numbered_files) {
  const std::filesystem::path::string_type& text = path.native();
  if (text.size() >= kLongestPath) return -1;
  for (int i = 0; i < kPlaces; ++i) {
    int free = kFree;
    if (!places[i].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(places[i].path, text.c_str(), (text.size() + 1) * sizeof(PathChar));
    places[i].numbered_files = numbered_files;
    places[i].state.store(kRegistered);
    return i;
  }
  return -1;
}

}  // namespace

void temporary_file_places::RemoveEach(void (*remove_file)(const PathChar* path),
                                       void (*remove_folder)(const PathChar* path)) {
  // Files first, a folder's numbered ones with them; then the folders, twice,
  // so that a folder inside another registered one is gone before its parent.
  PathChar file[kLongestPath + 16];
  for (Place& place : places) {
    if (place.state.load() != kRegistered) continue;
    if (place.numbered_files < 0) remove_file(place.path);
    for (int number = 1; number <= place.numbered_files; ++number) {
      NumberedPath(place.path, number, file);
      remove_file(file);
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    for (Place& place : places) {
      if (place.state.load() == kRegistered && place.numbered_files >= 0) {
        remove_folder(place.path);
      }
    }
  }
}

RegisteredTemporaryFile::RegisteredTemporaryFile(const std::filesystem::path& path)
    : place_(Register(path, -1)) {}

RegisteredTemporaryFile::~RegisteredTemporaryFile() {
  if (place_ >= 0) places[place_].state.store(kFree);
}

RegisteredTemporaryFolder::RegisteredTemporaryFolder(const std::filesystem::path& path,
                                                     int numbered_files)
    : place_(Register(path, numbered_files)) {}

RegisteredTemporaryFolder::~RegisteredTemporaryFolder() {
  if (place_ >= 0) places[place_].state.store(kFree);
}

}  // namespace rinkedit
