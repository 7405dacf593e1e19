#include "base/folder_output.h"

#include <optional>
#include <system_error>

#include "base/file_io.h"
#include "base/file_system.h"
#include "base/temporary_files.h"

namespace rinkedit {
namespace {

using Why = FolderRefusal::Why;

constexpr std::string_view kNothingWritten = "; nothing was written";

FolderRefusal Refusal(Why why, std::string message) {
  return FolderRefusal{why, std::move(message)};
}

// Why the entry `path`, which has the name of a file to write, may not stay
// in its way; nothing when it may (it is missing, or a file to replace).
std::optional<FolderRefusal> InTheWay(const std::filesystem::path& path, ExistingFiles existing,
                                      const std::vector<InputFile>& inputs) {
  const std::string shown = PathToUtf8(path);
  const Result<FileKind> kind = KindOfEntry(path);
  if (!kind) return Refusal(Why::kInTheWay, kind.error().message);
  switch (*kind) {
    case FileKind::kMissing:
      return std::nullopt;
    case FileKind::kRegular:
      break;
    case FileKind::kLink:
      return Refusal(Why::kInTheWay, shown +
                                         " is a symbolic link, and a file is never written "
                                         "through one or put in its place");
    default:
      return Refusal(Why::kInTheWay,
                     shown + " is " + std::string(DescribeFileKind(*kind)) + ", not a file");
  }
  if (existing == ExistingFiles::kRefuse) return Refusal(Why::kExists, shown + " exists");
  for (const InputFile& input : inputs) {
    if (!input.path.empty() && SameFile(path, input.path)) {
      return Refusal(Why::kInTheWay, shown + " is " + input.role + " (" + PathToUtf8(input.path) +
                                         "), which is never replaced");
    }
  }
  if (Status may = file_system::MayReplace(path, shown); !may) {
    return Refusal(Why::kInTheWay, may.error().message);
  }
  return std::nullopt;
}

// The system's reason in a file layer Error about `path` ("cannot write
// <path>: <reason>"), or the whole message.
std::string ReasonOf(const Error& error, const std::filesystem::path& path) {
  const std::string prefix = "cannot write " + PathToUtf8(path) + ": ";
  return error.message.starts_with(prefix) ? error.message.substr(prefix.size()) : error.message;
}

// The files of one call: written into the temporary folder, then moved into
// place, or all moved back.
class FolderWrite {
 public:
  FolderWrite(const std::filesystem::path& folder, const std::vector<FolderFile>& files,
              const std::filesystem::path& temporary)
      : folder_(folder),
        files_(files),
        temporary_(temporary),
        placed_(files.size(), false),
        moved_aside_(files.size(), false) {}

  std::filesystem::path Written(std::size_t i) const { return temporary_ / std::to_string(i + 1); }
  std::filesystem::path Aside(std::size_t i) const {
    return temporary_ / ("replaced-" + std::to_string(i + 1));
  }
  std::filesystem::path Target(std::size_t i) const {
    return folder_ / PathFromUtf8(files_[i].name);
  }

  // Writes every file into the temporary folder; the reason of the first that fails.
  std::optional<std::string> WriteAll() {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      if (Status written = WriteFileAtomic(Written(i), files_[i].bytes); !written) {
        return "cannot write " + PathToUtf8(Target(i)) + ": " +
               ReasonOf(written.error(), Written(i));
      }
    }
    return std::nullopt;
  }

  // Moves every file into place, each file it replaces aside; the reason of
  // the first that fails, everything then moved back.
  std::optional<std::string> Place(ExistingFiles existing) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      const std::filesystem::path target = Target(i);
      // Looked at again: something may have been put in the way since.
      const Result<FileKind> kind = KindOfEntry(target);
      std::optional<std::string> failure;
      if (!kind) {
        failure = kind.error().message;
      } else if (*kind == FileKind::kRegular && existing == ExistingFiles::kReplace) {
        if (const auto code = file_system::RenameReplacing(target, Aside(i)); code != 0) {
          failure = "cannot move " + PathToUtf8(target) + " aside: " + file_system::Reason(code);
        } else {
          moved_aside_[i] = true;
        }
      } else if (*kind != FileKind::kMissing) {
        failure = PathToUtf8(target) + " is " + std::string(DescribeFileKind(*kind)) +
                  " now, in the way of the file";
      }
      if (!failure) {
        if (const auto code = file_system::RenameReplacing(Written(i), target); code != 0) {
          failure = "cannot write " + PathToUtf8(target) + ": " + file_system::Reason(code);
        } else {
          placed_[i] = true;
        }
      }
      if (failure) return *failure + PutBack();
    }
    file_system::SyncFolder(folder_);
    return std::nullopt;
  }

  // A file that was replaced could not be put back: it stays in the
  // temporary folder, which is then kept.
  bool kept() const { return kept_; }

  // Removes what is left in the temporary folder, and the folder.
  void Clear() {
    std::error_code ec;
    for (std::size_t i = 0; i < files_.size(); ++i) {
      std::filesystem::remove(Written(i), ec);
      std::filesystem::remove(Aside(i), ec);
    }
    std::filesystem::remove(temporary_, ec);
  }

 private:
  // Undoes Place: each file placed back into the temporary folder, each one
  // moved aside back into place. What could not be put back is said.
  std::string PutBack() {
    std::string trouble;
    for (std::size_t i = files_.size(); i-- > 0;) {
      if (placed_[i] && file_system::RenameReplacing(Target(i), Written(i)) != 0) {
        trouble += "; " + PathToUtf8(Target(i)) + " could not be taken back";
      }
      if (moved_aside_[i]) {
        if (const auto code = file_system::RenameReplacing(Aside(i), Target(i)); code != 0) {
          trouble += "; the file it replaced could not be put back, and is " +
                     PathToUtf8(Aside(i)) + " (" + file_system::Reason(code) + ")";
          moved_aside_[i] = false;  // kept, not cleared
          kept_ = true;
        }
      }
    }
    return trouble;
  }

  const std::filesystem::path& folder_;
  const std::vector<FolderFile>& files_;
  std::filesystem::path temporary_;
  std::vector<bool> placed_;
  std::vector<bool> moved_aside_;
  bool kept_ = false;
};

}  // namespace

BasicStatus<FolderRefusal> WriteFilesIntoFolder(const std::filesystem::path& folder,
                                                const std::vector<FolderFile>& files,
                                                ExistingFiles existing,
                                                const std::vector<InputFile>& inputs) {
  const std::string shown = PathToUtf8(folder);
  const Result<FileKind> kind = KindOfFile(folder);
  if (!kind) return Refusal(Why::kNoFolder, kind.error().message);
  if (*kind != FileKind::kMissing && *kind != FileKind::kFolder) {
    return Refusal(Why::kNoFolder, shown + " is not a folder");
  }
  if (*kind == FileKind::kFolder) {
    // Every entry in the way is found before anything is written; the first is named.
    std::optional<FolderRefusal> first;
    std::size_t more = 0;
    for (const FolderFile& file : files) {
      std::optional<FolderRefusal> refusal =
          InTheWay(folder / PathFromUtf8(file.name), existing, inputs);
      if (!refusal) continue;
      if (first) {
        ++more;
      } else {
        first = std::move(refusal);
      }
    }
    if (first) {
      if (more > 0) {
        first->message += " (and " + std::to_string(more) + " more of the " +
                          std::to_string(files.size()) + " names)";
      }
      first->message += kNothingWritten;
      return *first;
    }
  }

  // A folder made here is taken away again by a failure or an interruption.
  std::optional<RegisteredTemporaryFolder> made;
  if (*kind == FileKind::kMissing) {
    const InterruptionsHeld held;
    std::error_code ec;
    if (!std::filesystem::create_directory(folder, ec)) {
      return Refusal(Why::kNoFolder, "cannot make the folder " + shown + ": " + ec.message());
    }
    made.emplace(folder, 0);
  }
  const auto as_it_was = [&] {
    std::error_code ec;
    if (made) std::filesystem::remove(folder, ec);
    return made ? "; nothing was written, and " + shown + " was removed again"
                : "; " + shown + " is as it was";
  };

  std::optional<RegisteredTemporaryFolder> registered;
  std::filesystem::path temporary;
  {
    const InterruptionsHeld held;  // the folder never exists unregistered
    Result<std::filesystem::path> created = file_system::MakeTemporaryFolder(folder, "rinkedit");
    if (!created) return Refusal(Why::kWrite, created.error().message + as_it_was());
    temporary = std::move(created).value();
    registered.emplace(temporary, static_cast<int>(files.size()));
  }
  FolderWrite write(folder, files, temporary);
  if (std::optional<std::string> failure = write.WriteAll()) {
    const InterruptionsHeld held;
    write.Clear();
    registered.reset();
    return Refusal(Why::kWrite, *failure + as_it_was());
  }
  // Placed, or all put back, without an interruption between (POSIX).
  const InterruptionsHeld held;
  registered.reset();
  if (std::optional<std::string> failure = write.Place(existing)) {
    if (!write.kept()) write.Clear();
    return Refusal(Why::kWrite, *failure + (write.kept() ? std::string() : as_it_was()));
  }
  write.Clear();
  made.reset();
  return {};
}

}  // namespace rinkedit
