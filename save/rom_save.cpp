/*
 * Gathers the files a save reads, checks the output against them, builds the new ROM, writes it
 * and hands the result back through `image` and `model`. The list of inputs comes first because
 * the output check compares against it. Each failure returns before the two moves at the end.
 */
#include "save/rom_save.h"

#include <string>
#include <utility>

#include "base/file_io.h"
#include "rom/layout.h"
#include "rom/rom_writer.h"
#include "save/save_problems.h"

namespace rinkedit {

std::vector<InputFile> SaveInputs(const std::filesystem::path& input, const EditorModel& model,
                                  const std::vector<InputFile>& other_inputs) {
  std::vector<InputFile> inputs = {{input, "the loaded ROM"}};
  inputs.insert(inputs.end(), other_inputs.begin(), other_inputs.end());
  // Slots count from 1 up to and including kSlotCount. An empty path means no picture was chosen
  // for the slot, so it adds no input.
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    if (const std::string& path = model.slot_file(slot); !path.empty()) {
      inputs.push_back({PathFromUtf8(path), "the picture chosen for slot " + std::to_string(slot)});
    }
  }
  return inputs;
}

CoreError OutputRefused(const Error& reason) {
  return {.problem = save_problem::kOutputRefused, .text = reason.message};
}

CoreStatus SaveRom(const OutputName& output, const std::filesystem::path& input, RomImage& image,
                   EditorModel& model, const PictureSource& pictures,
                   const std::vector<InputFile>& other_inputs) {
  const std::vector<InputFile> inputs = SaveInputs(input, model, other_inputs);
  Result<OutputPlace> place = CheckOutput(output, inputs, OutputContent::kBinary);
  if (!place) return OutputRefused(place.error());
  CoreResult<BuiltRom> built = BuildRom(image, model, pictures);
  if (!built) return built.error();
  if (Status written = WriteOutputPlace(*place, built->image.bytes()); !written) {
    return OutputRefused(written.error());
  }
  // Image and model are replaced together, since the built model points into the built image.
  image = std::move(built->image);
  model = std::move(built->model);
  return CoreStatus::Ok();
}

}  // namespace rinkedit
