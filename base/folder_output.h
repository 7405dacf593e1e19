// A set of files written into one folder all or nothing (the pictures of every
// image slot): nothing already there is lost, and a run that fails leaves the
// folder as it was.
//  - The folder is made when it does not exist (its parent must); a path that
//    names anything else than a folder is refused. A folder reached through a
//    symbolic link is written into.
//  - Before anything is written, every name is looked at: an entry that is a
//    symbolic link is refused (a file is never written through one, nor
//    replaces one), as is a folder, device or other non-file; an existing
//    regular file is refused unless ExistingFiles::kReplace, and then still
//    when it is one of `inputs` or the user may not write it.
//  - The files are written into a temporary folder inside the folder, each
//    flushed, then renamed into place one by one, with any file they replace
//    moved aside first. A failure (a full disk, a folder put in the way
//    meanwhile) moves every file back where it was, removes the temporary
//    folder and the folder when this call made it, and says what happened.
//  - An interruption while the files are written (base/temporary_files.h)
//    removes the temporary folder and what is in it. On POSIX systems the
//    renames into place, and their undoing, are never interrupted; on Windows,
//    whose console handler cannot be held back, Ctrl+C in those milliseconds
//    may leave the files moved so far, and those they replaced in the
//    temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/output_file.h"
#include "base/result.h"

namespace rinkedit {

struct FolderFile {
  std::string name;                     // a file name without a folder, UTF-8
  std::span<const std::uint8_t> bytes;  // held by the caller until the call returns
};

enum class ExistingFiles { kRefuse, kReplace };

struct FolderRefusal {
  enum class Why {
    kNoFolder,  // the folder is something else, or cannot be made
    kExists,    // a regular file has one of the names, and none is replaced
    kInTheWay,  // an entry that is no regular file, or may not be replaced
    kWrite,     // writing or renaming failed; the folder is as it was
  };
  Why why;
  std::string message;  // names the entry or the folder, and says that nothing was written
};

BasicStatus<FolderRefusal> WriteFilesIntoFolder(const std::filesystem::path& folder,
                                                const std::vector<FolderFile>& files,
                                                ExistingFiles existing,
                                                const std::vector<InputFile>& inputs = {});

}  // namespace rinkedit
