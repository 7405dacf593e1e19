/*
 * Runs a cleanup of the registered temporary files when an interrupting signal arrives, then lets
 * that signal end the process. InterruptionsHeld blocks the same signals for its lifetime, and one
 * that arrives meanwhile stays pending until the destructor unblocks it. Both sides take their
 * signals from kSignals.
 */
#include <signal.h>
#include <unistd.h>

#include <iterator>

#include "base/temporary_file_places.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryFilesAndEnd(int signal) {
  temporary_file_places::RemoveEach([](const char* path) { ::unlink(path); },
                                    [](const char* path) { ::rmdir(path); });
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
    // A signal already ignored, as SIGHUP is under nohup, stays ignored.
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryFilesAndEnd;
    // Blocks the other signals too while the handler runs, so that none interrupts the removal
    // halfway.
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
    // Bit i stands for kSignals[i]. A signal blocked beforehand gets no bit, so an inner hold
    // doesn't release what an outer one still needs.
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

}  // namespace rinkedit
