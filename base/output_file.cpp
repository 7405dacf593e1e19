#include "base/output_file.h"

#include "base/file_io.h"

namespace rinkedit {

Result<std::filesystem::path> CheckOutput(const std::filesystem::path& output,
                                          const std::vector<InputFile>& inputs) {
  if (output.empty()) return Error{"no output file is chosen"};
  for (const InputFile& input : inputs) {
    if (!input.path.empty() && SameFile(output, input.path)) {
      return Error{"the output file " + PathToUtf8(output) + " is " + input.role + " (" +
                   PathToUtf8(input.path) + "); choose another output file"};
    }
  }
  Result<std::filesystem::path> target = FollowLinks(output);
  if (!target) return target.error();
  Result<FileKind> kind = KindOfFile(*target);
  if (!kind) return kind.error();
  if (*kind != FileKind::kMissing && *kind != FileKind::kRegular) {
    const std::string link =
        *target == output ? std::string() : " (a link to " + target->string() + ")";
    return Error{"cannot write " + PathToUtf8(output) + link + ": it is " +
                 std::string(DescribeFileKind(*kind)) + ", not a file"};
  }
  if (!target->has_filename()) {
    return Error{"cannot write " + PathToUtf8(output) + ": it ends in a separator, so it names a " +
                 "folder, not a file"};
  }
  return target;
}

Status WriteOutputAtomic(const std::filesystem::path& output, std::span<const std::uint8_t> bytes,
                         const std::vector<InputFile>& inputs) {
  Result<std::filesystem::path> target = CheckOutput(output, inputs);
  if (!target) return target.error();
  return WriteFileAtomic(*target, bytes);
}

}  // namespace rinkedit
