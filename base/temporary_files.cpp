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
  PathChar path[kLongestPath];
};

// The registered temporary files: the one global of the core, for the handler.
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void temporary_file_places::RemoveEach(void (*remove)(const PathChar* path)) {
  for (Place& place : places) {
    if (place.state.load() == kRegistered) remove(place.path);
  }
}

RegisteredTemporaryFile::RegisteredTemporaryFile(const std::filesystem::path& path) : place_(-1) {
  const std::filesystem::path::string_type& text = path.native();
  if (text.size() >= kLongestPath) return;
  for (int i = 0; i < kPlaces; ++i) {
    int free = kFree;
    if (!places[i].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(places[i].path, text.c_str(), (text.size() + 1) * sizeof(PathChar));
    places[i].state.store(kRegistered);
    place_ = i;
    return;
  }
}

RegisteredTemporaryFile::~RegisteredTemporaryFile() {
  if (place_ >= 0) places[place_].state.store(kFree);
}

}  // namespace rinkedit
