// Outputs a user names: the one place that decides whether an output may be
// written there and then writes it. Every writer goes through here (the ROM
// save, the values export, the sample ROM, patches), so that all of them keep
// the same rules:
//  - an output never replaces a file being read (`inputs`), whatever names it:
//    another relative or absolute path, a symbolic or hard link, a descriptor
//    of this process (/dev/stdout when standard output is that file), or
//    standard input when it is one of the inputs; files are told apart by what
//    they are (device and inode), not by their names;
//  - an output that is a symbolic link is written through: the new content
//    lands atomically at the link's final target, and the link stays a link;
//  - an existing output keeps its permission bits and, where the system
//    allows, its owner and group; one the user may not write is refused, as cp
//    refuses it, rather than replaced;
//  - a folder, a device, a FIFO or a socket as output is refused, as is a path
//    that ends in a separator (it names a folder); nothing is opened there;
//  - standard output, and a path that names a descriptor of this process
//    (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N), are streams:
//    written where they stand, appending where the descriptor appends, never
//    replaced by a rename; binary content is not written to a terminal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/result.h"

namespace rinkedit {

// A file the command reads, which its output must not replace.
struct InputFile {
  std::filesystem::path path;   // empty for standard input
  std::string role;             // what it is to the user: "the loaded ROM", "the values file"
  bool standard_input = false;  // the file or pipe on standard input, whatever names it
};

// The output a user named: a path, or standard output ("-" on the command line).
struct OutputName {
  OutputName(std::filesystem::path path) : path(std::move(path)) {}  // NOLINT
  static OutputName StandardOutput() {
    OutputName name{std::filesystem::path()};
    name.standard_output = true;
    return name;
  }
  // How messages name it: the path, or "standard output".
  std::string Shown() const;

  std::filesystem::path path;
  bool standard_output = false;
};

// Binary content (a ROM, a patch) is refused on a terminal; text is not.
enum class OutputContent { kText, kBinary };

// Where an output goes once the rules allow it.
struct OutputPlace {
  std::filesystem::path file;  // the file to replace: the final target of the links
  std::optional<int> stream;   // or a descriptor of this process, written as a stream
  std::string shown;           // how messages name the output
  bool terminal = false;       // the stream is a terminal, where text is shown, not kept
};

// Where writing `output` would go, once the rules above allow it. Error: why
// not, naming `output` ("the output file a.rom is the loaded ROM (b.rom);
// choose another output file", "cannot write /dev/null: it is a device, not a
// file", "cannot write ro.rom: Permission denied").
Result<OutputPlace> CheckOutput(const OutputName& output, const std::vector<InputFile>& inputs,
                                OutputContent content = OutputContent::kBinary);

// Writes `bytes` to a place CheckOutput answered: atomically to a file, or
// everything to a stream. On a failure no file is changed or left behind; a
// stream may have taken part of the bytes.
Status WriteOutputPlace(const OutputPlace& place, std::span<const std::uint8_t> bytes);

// CheckOutput, then WriteOutputPlace. On any refusal or failure nothing is
// written or left behind.
Status WriteOutput(const OutputName& output, std::span<const std::uint8_t> bytes,
                   const std::vector<InputFile>& inputs = {},
                   OutputContent content = OutputContent::kBinary);

// True when writing `output` would replace `input`: the same file by any name.
bool OutputIsInput(const OutputName& output, const std::filesystem::path& input);

// Standard output is never an input either, whatever is written to it: a
// command that prints a line to a standard output that is one of the files it
// reads would change that file. Error: "standard output is the ROM (t.rom);
// ...".
Status CheckStandardOutputIsNoInput(const std::vector<InputFile>& inputs);

}  // namespace rinkedit
