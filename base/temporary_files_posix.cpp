#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <iterator>

#include "base/temporary_files.h"

namespace rinkedit {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kPlaces = 8;
constexpr std::size_t kLongestPath = 4096;  // PATH_MAX on Linux: no longer path can be opened

enum PlaceState : int { kFree, kFilling, kRegistered };

struct Place {
  std::atomic<int> state{kFree};  // lock-free, so the handler may read it
  char path[kLongestPath];
};

// The registered temporary files: the one global of the core, for the handler.
Place places[kPlaces];
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RemoveTemporaryFilesAndEnd(int signal) {
  for (Place& place : places) {
    if (place.state.load() == kRegistered) ::unlink(place.path);
  }
  // SA_RESETHAND has put back the default action: the signal, raised again,
  // ends the process as soon as this handler returns.
  ::raise(signal);
}

sigset_t Interruptions() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

void RemoveTemporaryFilesOnInterrupt() {
  for (const int signal : kSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFilesAndEnd;
    action.sa_mask = Interruptions();
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

InterruptionsHeld::InterruptionsHeld() {
  const sigset_t interruptions = Interruptions();
  sigset_t before;
  if (::pthread_sigmask(SIG_BLOCK, &interruptions, &before) != 0) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (!sigismember(&before, kSignals[i])) held_ |= 1u << i;
  }
}

InterruptionsHeld::~InterruptionsHeld() {
  sigset_t release;
  sigemptyset(&release);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (held_ & (1u << i)) sigaddset(&release, kSignals[i]);
  }
  ::pthread_sigmask(SIG_UNBLOCK, &release, nullptr);
}

RegisteredTemporaryFile::RegisteredTemporaryFile(const std::filesystem::path& path) : place_(-1) {
  const std::string& text = path.native();
  if (text.size() >= kLongestPath) return;
  for (int i = 0; i < kPlaces; ++i) {
    int free = kFree;
    if (!places[i].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(places[i].path, text.c_str(), text.size() + 1);
    places[i].state.store(kRegistered);
    place_ = i;
    return;
  }
}

RegisteredTemporaryFile::~RegisteredTemporaryFile() {
  if (place_ >= 0) places[place_].state.store(kFree);
}

}  // namespace rinkedit
