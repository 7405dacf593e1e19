/*
 * Decides whether an output may go where the user named it, then writes it there. CheckOutput
 * turns an OutputName into an OutputPlace, which is a file or a stream descriptor, or into an
 * Error. WriteOutputPlace writes to that place without checking again, so the check has to come
 * first, as in WriteOutput. Inputs are recognised by InputAt, which compares file nodes rather
 * than names and serves files and streams alike. No state is kept between calls.
 */
#include "base/output_file.h"

#include <cstdio>
#include <iostream>
#include <string_view>

#include "base/file_io.h"
#include "base/file_system.h"

namespace rinkedit {
namespace {

using file_system::FileNode;

constexpr int kStandardInput = 0;
constexpr int kStandardOutput = 1;
constexpr int kStandardError = 2;

std::optional<FileNode> NodeOfInput(const InputFile& input) {
  if (input.standard_input) return file_system::NodeOfStream(kStandardInput);
  if (input.path.empty()) return std::nullopt;
  return file_system::NodeOfPath(input.path);
}

std::string DescribeInput(const InputFile& input) {
  if (input.path.empty()) return input.role;
  return input.role + " (" + PathToUtf8(input.path) + ")";
}

// The input that is the file `node` stands for, if any. A terminal or other
// character device is no file whose content a write could lose.
const InputFile* InputAt(const std::optional<FileNode>& node,
                         const std::vector<InputFile>& inputs) {
  if (!node || node->character_device) return nullptr;
  for (const InputFile& input : inputs) {
    // `node` holds a value here, so an input that yielded no node compares unequal: two absent
    // files never count as the same one.
    if (NodeOfInput(input) == node) return &input;
  }
  return nullptr;
}

Error IsAnInput(std::string_view output, const InputFile& input) {
  return Error{std::string(output) + " is " + DescribeInput(input) +
               "; choose another output file"};
}

Result<OutputPlace> CheckStream(int descriptor, const std::string& shown, std::string_view words,
                                const std::vector<InputFile>& inputs, OutputContent content) {
  // A terminal is a character device, which InputAt passes over, so a terminal shared with
  // standard input is judged by the content check below and text may still go to it.
  if (const InputFile* input = InputAt(file_system::NodeOfStream(descriptor), inputs)) {
    return IsAnInput(words, *input);
  }
  const bool terminal = file_system::IsTerminal(descriptor);
  if (content == OutputContent::kBinary && terminal) {
    return Error{"cannot write " + shown +
                 ": it is a terminal, and binary data is not written to one; redirect it to a "
                 "file or a pipe"};
  }
  return OutputPlace{{}, descriptor, shown, terminal};
}

}  // namespace

std::string OutputName::Shown() const {
  return standard_output ? std::string("standard output") : PathToUtf8(path);
}

Result<OutputPlace> CheckOutput(const OutputName& output, const std::vector<InputFile>& inputs,
                                OutputContent content) {
  if (output.standard_output) {
    return CheckStream(kStandardOutput, output.Shown(), "standard output", inputs, content);
  }
  if (output.path.empty()) return Error{"no output file is chosen"};
  const std::string shown = output.Shown();
  const std::string words = "the output file " + shown;
  // The same text is the same file, also before it exists.
  for (const InputFile& input : inputs) {
    // Standard input is left out because it is compared by node further down, whatever path it
    // carries.
    if (!input.standard_input && !input.path.empty() && output.path == input.path) {
      return IsAnInput(words, input);
    }
  }
  Result<file_system::Located> located = file_system::LocateOutput(output.path);
  if (!located) return located.error();
  // A path such as /dev/stdout follows the stream rules from here on; the file checks below do not
  // apply to it.
  if (located->stream) return CheckStream(*located->stream, shown, words, inputs, content);
  const std::filesystem::path& target = located->file;
  // Looked up at the final target, so a link to an input is caught although its own text differs
  // from the input's path.
  if (const InputFile* input = InputAt(file_system::NodeOfPath(target), inputs)) {
    return IsAnInput(words, *input);
  }
  Result<FileKind> kind = KindOfFile(target);
  if (!kind) return kind.error();
  const std::string link =
      target == output.path ? std::string() : " (a link to " + PathToUtf8(target) + ")";
  if (*kind != FileKind::kMissing && *kind != FileKind::kRegular) {
    return Error{"cannot write " + shown + link + ": it is " +
                 std::string(DescribeFileKind(*kind)) + ", not a file"};
  }
  // A path like "out/" has no file name part, so it is refused here even when nothing exists there
  // and the kind check let it pass.
  if (!target.has_filename()) {
    return Error{"cannot write " + shown + ": it ends in a separator, so it names a " +
                 "folder, not a file"};
  }
  if (Status may = file_system::MayReplace(target, shown + link); !may) return may.error();
  return OutputPlace{target, std::nullopt, shown};
}

Status WriteOutputPlace(const OutputPlace& place, std::span<const std::uint8_t> bytes) {
  if (!place.stream) return WriteFileAtomic(place.file, bytes);
  // What the C and C++ libraries still hold for the same stream goes first.
  if (*place.stream == kStandardOutput) {
    std::cout.flush();
    std::fflush(stdout);
  }
  if (*place.stream == kStandardError) std::fflush(stderr);
  return file_system::WriteStream(*place.stream, bytes, place.shown);
}

Status WriteOutput(const OutputName& output, std::span<const std::uint8_t> bytes,
                   const std::vector<InputFile>& inputs, OutputContent content) {
  Result<OutputPlace> place = CheckOutput(output, inputs, content);
  if (!place) return place.error();
  return WriteOutputPlace(*place, bytes);
}

// Nodes tell existing files apart, while the text comparison also covers a path where nothing
// exists yet. A location that cannot be resolved answers false, so false does not promise that the
// output can be written.
bool OutputIsInput(const OutputName& output, const std::filesystem::path& input) {
  const std::vector<InputFile> inputs = {{input, "the input"}};
  if (output.standard_output) {
    return InputAt(file_system::NodeOfStream(kStandardOutput), inputs) != nullptr;
  }
  if (output.path == input) return true;
  Result<file_system::Located> located = file_system::LocateOutput(output.path);
  if (!located) return false;
  const std::optional<FileNode> node = located->stream ? file_system::NodeOfStream(*located->stream)
                                                       : file_system::NodeOfPath(located->file);
  return InputAt(node, inputs) != nullptr;
}

// Takes no content kind, since a terminal never matches an input: printing to the terminal that is
// also standard input passes.
Status CheckStandardOutputIsNoInput(const std::vector<InputFile>& inputs) {
  if (const InputFile* input = InputAt(file_system::NodeOfStream(kStandardOutput), inputs)) {
    return Error{"standard output is " + DescribeInput(*input) +
                 ", which what this command prints would change; redirect it elsewhere"};
  }
  return Status::Ok();
}

}  // namespace rinkedit
