// The ROM save: the writer's new image (rom/rom_writer.h) written to the file
// the user chose, under the output rules of base/output_file.h.
#pragma once

#include <filesystem>
#include <vector>

#include "base/core_error.h"
#include "base/output_file.h"
#include "base/result.h"
#include "rom/editor_model.h"
#include "rom/picture_source.h"
#include "rom/rom_image.h"

namespace rinkedit {

// The files a save reads, none of which its output may replace: the loaded ROM
// `input`, `other_inputs` and every chosen picture.
std::vector<InputFile> SaveInputs(const std::filesystem::path& input, const EditorModel& model,
                                  const std::vector<InputFile>& other_inputs = {});

// A save's output refused, or its write failed, for the output layer's
// `reason` (base/output_file.h), which names the file (save/save_problems.h).
CoreError OutputRefused(const Error& reason);

// Checks the output with CheckOutput: never the loaded ROM `input`, a chosen
// picture or one of `other_inputs` (such as the values file just imported),
// written through a symbolic link, never a folder or device. Then builds,
// writes the new image (atomically to a file, or to a stream the output names)
// and only then replaces `image` and `model` with the built ones. On any
// refusal or write failure nothing is changed or left behind. The refusal is
// the writer's (rom/rom_writer.h), or kOutputRefused (save/save_problems.h)
// with the output layer's reason, which names the file.
CoreStatus SaveRom(const OutputName& output, const std::filesystem::path& input, RomImage& image,
                   EditorModel& model, const PictureSource& pictures,
                   const std::vector<InputFile>& other_inputs = {});

}  // namespace rinkedit
