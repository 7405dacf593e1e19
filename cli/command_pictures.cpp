// rinkedit-cli pictures ROM DIR: writes the picture of each of the 90 image
// slots to DIR as a .bpeg file named by slot number and label, ready to be
// edited and chosen again for its slot.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/output_file.h"
#include "cli/commands.h"
#include "cli/files.h"
#include "cli/report.h"
#include "rom/layout.h"
#include "rom/slot_picture.h"

namespace rinkedit::cli {
namespace {

struct Options {
  std::string rom;
  std::string folder;
};

// The folder the pictures go to, made when it does not exist (its parent must).
bool MakeFolderOrReport(const std::filesystem::path& folder) {
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  if (std::filesystem::exists(folder, ec)) {
    Refuse(PathToUtf8(folder) + " is not a folder");
    return false;
  }
  if (!std::filesystem::create_directory(folder, ec)) {
    Refuse("cannot make the folder " + PathToUtf8(folder) + ": " + ec.message());
    return false;
  }
  return true;
}

void WritePictures(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  // What it says it wrote goes to standard output.
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  const std::filesystem::path folder = PathFromUtf8(options.folder);
  if (!MakeFolderOrReport(folder)) return;
  for (int s = 1; s <= layout::kSlotCount; ++s) {
    const auto picture = SlotPicture(loaded->image, loaded->model, s);
    if (!picture) {
      Refuse(Describe(picture.error()));
      return;
    }
    const Status written = WriteOutput(folder / SlotFileName(s), *picture, inputs);
    if (!written) {
      Refuse(written.error().message);
      return;
    }
  }
  Say("wrote the pictures of slots 1 to " + std::to_string(layout::kSlotCount) + " to " +
      PathToUtf8(folder));
  exit_status = kExitDone;
}

}  // namespace

void AddPicturesCommand(CLI::App& app, int& exit_status) {
  auto options = std::make_shared<Options>();
  CLI::App* command = app.add_subcommand(
      "pictures",
      "Write the pictures of all 90 image slots of ROM to the folder DIR, as .bpeg files named by "
      "slot number and label");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  command->add_option("DIR", options->folder, "the folder to write to; made if it does not exist")
      ->required()
      ->check(NamesAFolder());
  command->callback([options, &exit_status] { WritePictures(*options, exit_status); });
}

}  // namespace rinkedit::cli
