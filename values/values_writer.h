// The values file: every editable value of the model as a sectioned text file
// that users edit by hand and import into this or another ROM.
//
// Layout: the header line, six comment lines, an empty line, then the sections
// [Team names], [Franchise names], [Team skills], [Team colours], [Player stats],
// [BPEG] and [Team comments], each followed by an empty line. Texts are written
// byte for byte as the model holds them, numbers as plain decimal digits,
// colours as six upper-case hex digits (blue, green, red: red is the low byte).
// [Player stats] lists each team's players up to the first unnamed one, at most
// 32; [BPEG] holds slot files 0 to 90; a comment is written as the game shows
// it (ShownComment), so the file holds no NUL byte and none of the bytes that
// follow one in the ROM.
//
// A CR or LF byte inside a text would split its line and move every later
// value on import, so each is written as a blank. Every line ends with
// values_format::kLineEnd.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/output_file.h"
#include "base/result.h"
#include "rom/editor_model.h"

namespace rinkedit {

std::string ExportValues(const EditorModel& model);

// The text the game shows of a comment as the model holds it: up to its first
// NUL byte, and at most its 29 characters.
std::string_view ShownComment(std::string_view comment);

// Writes ExportValues(model) to `output` with WriteOutput, as text: never over
// one of `inputs` (the ROM the model came from), through a symbolic link, never
// to a folder or device; standard output or a descriptor as a stream. On
// failure no partial file is left, an earlier file stays whole, and the error
// names the output and the reason.
Status SaveValues(const OutputName& output, const EditorModel& model,
                  const std::vector<InputFile>& inputs = {});

}  // namespace rinkedit
