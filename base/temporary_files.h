// Temporary files (and folders of them) of saves under way, removed when the
// process is interrupted.
//
// A save writes a temporary file beside its output and renames it into place
// (base/file_io.h). Ended by a signal halfway, the process would leave that
// file behind: on POSIX systems SIGINT, SIGTERM and SIGHUP; on Windows Ctrl+C,
// Ctrl+Break and the closing of the console window (Windows has no SIGHUP, and
// a process ended by TerminateProcess runs no code at all). Once the handler
// is installed, each of those first removes every temporary file still
// registered and then ends the process as it would have without it (by the
// same signal, so the exit status tells it). The output itself stays as it
// was: it is replaced only by the rename.
//
// This is the one piece of process-wide state in the core: a signal handler
// can reach nothing else. It holds a fixed number of paths, written only while
// the signals are held back.
#pragma once

#include <filesystem>

namespace rinkedit {

// Installs the handler; each program's main() calls it once, before any save.
// A signal the process was started with ignored (nohup) stays ignored.
void RemoveTemporaryFilesOnInterrupt();

// While an object lives, the interruptions above wait: they are handled when
// it goes. Held around creating and registering a temporary file, and around
// renaming and forgetting it, so that a file never exists unregistered.
class InterruptionsHeld {
 public:
  InterruptionsHeld();
  ~InterruptionsHeld();
  InterruptionsHeld(const InterruptionsHeld&) = delete;
  InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

 private:
  unsigned held_ = 0;  // which of them this object held back (POSIX), to let go again
};

// Registers `path` for removal on an interruption for the object's life. When
// every place is taken (more saves at once than a program makes), the file is
// not registered.
class RegisteredTemporaryFile {
 public:
  explicit RegisteredTemporaryFile(const std::filesystem::path& path);
  ~RegisteredTemporaryFile();
  RegisteredTemporaryFile(const RegisteredTemporaryFile&) = delete;
  RegisteredTemporaryFile& operator=(const RegisteredTemporaryFile&) = delete;

 private:
  int place_;  // -1: not registered
};

// Registers the folder `path`, which holds files named 1 to `numbered_files`
// (0: none) and nothing else once they are written, for the object's life: an
// interruption removes those files, then the folder when it is empty, after
// any registered folder inside it. Files being written into it register
// themselves (RegisteredTemporaryFile). When every place is taken, the folder
// is not registered.
class RegisteredTemporaryFolder {
 public:
  RegisteredTemporaryFolder(const std::filesystem::path& path, int numbered_files);
  ~RegisteredTemporaryFolder();
  RegisteredTemporaryFolder(const RegisteredTemporaryFolder&) = delete;
  RegisteredTemporaryFolder& operator=(const RegisteredTemporaryFolder&) = delete;

 private:
  int place_;  // -1: not registered
};

}  // namespace rinkedit
