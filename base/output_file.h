// Outputs a user names: the one place that decides whether a file may be
// written there and then writes it. Every writer of files goes through here
// (the ROM save, the values export, the sample ROM, patches), so that all of
// them keep the same rules:
//  - an output never replaces a file being read (`inputs`), whatever text names
//    it: another relative or absolute path, a symbolic link, a hard link;
//  - an output that is a symbolic link is written through: the new content
//    lands atomically at the link's final target, and the link stays a link;
//  - an existing output keeps its permission bits;
//  - a folder, a device, a FIFO or a socket as output is refused, as is a path
//    that ends in a separator (it names a folder); nothing is opened there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace rinkedit {

// A file the command reads, which its output must not replace.
struct InputFile {
  std::filesystem::path path;
  std::string role;  // what it is to the user: "the loaded ROM", "the values file"
};

// The file that writing `output` would replace, once the rules above allow it:
// the final target of its symbolic links, or `output` itself. Error: why not,
// naming `output` ("the output file a.rom is the loaded ROM (b.rom); choose
// another output file", "cannot write /dev/null: it is a device, not a file").
Result<std::filesystem::path> CheckOutput(const std::filesystem::path& output,
                                          const std::vector<InputFile>& inputs);

// CheckOutput, then WriteFileAtomic at the target it answers. On any refusal
// or failure nothing is written or left behind.
Status WriteOutputAtomic(const std::filesystem::path& output, std::span<const std::uint8_t> bytes,
                         const std::vector<InputFile>& inputs = {});

}  // namespace rinkedit
