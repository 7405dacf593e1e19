#include "cli/output_file.h"

#include <system_error>

#include "rom/file_io.h"

namespace rinkedit::cli {
namespace {

// The file a path finally names, following symbolic links (also dangling ones,
// to the file they would create); Error on a loop of links.
Result<std::filesystem::path> FollowLinks(std::filesystem::path path) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) return path;
    const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
    if (ec) return Error{"cannot read the link " + path.string() + ": " + ec.message()};
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return Error{"cannot write " + path.string() + ": too many levels of symbolic links"};
}

}  // namespace

Status WriteOutput(const std::filesystem::path& output, std::span<const std::uint8_t> bytes,
                   const std::vector<InputFile>& inputs) {
  for (const InputFile& input : inputs) {
    if (!input.path.empty() && (output == input.path || SameFile(output, input.path))) {
      return Error{"the output file " + output.string() + " is " + input.what + " " +
                   input.path.string() + "; choose another output file"};
    }
  }
  const Result<std::filesystem::path> file = FollowLinks(output);
  if (!file) return file.error();
  return WriteFileAtomic(*file, bytes);
}

}  // namespace rinkedit::cli
