// rinkedit-cli pictures ROM DIR [--force]: writes the picture of each of the
// 90 image slots to DIR as a .bpeg file named by slot number and label, ready
// to be edited and chosen again for its slot. All or nothing, and nothing in
// DIR is lost (base/folder_output.h): a file with a picture's name is
// refused, or with --force replaced; a symbolic link with one is refused
// either way.
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/folder_output.h"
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
  bool force = false;
};

void WritePictures(const Options& options, int& exit_status) {
  exit_status = kExitRefused;
  const std::vector<InputFile> inputs = {{PathFromUtf8(options.rom), "the loaded ROM"}};
  // What it says it wrote goes to standard output.
  if (!StandardOutputIsNoInputOrReport(inputs)) return;
  const CoreResult<LoadedRom> loaded = LoadRomOrReport(options.rom);
  if (!loaded) return;
  std::vector<FolderFile> files;
  for (int s = 1; s <= layout::kSlotCount; ++s) {
    const auto picture = SlotPicture(loaded->image, loaded->model, s);
    if (!picture) {
      Refuse(Describe(picture.error()));
      return;
    }
    files.push_back({SlotFileName(s), *picture});
  }
  const std::filesystem::path folder = PathFromUtf8(options.folder);
  const BasicStatus<FolderRefusal> written = WriteFilesIntoFolder(
      folder, files, options.force ? ExistingFiles::kReplace : ExistingFiles::kRefuse, inputs);
  if (!written) {
    const bool exists = written.error().why == FolderRefusal::Why::kExists;
    Refuse(written.error().message +
           (exists ? "; --force replaces files that have a picture's name" : ""));
    return;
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
      "slot number and label; all or nothing, never over an existing file without --force");
  command->add_option("ROM", options->rom, "the ROM file to read")->required()->check(NamesAFile());
  command->add_option("DIR", options->folder, "the folder to write to; made if it does not exist")
      ->required()
      ->check(NamesAFolder());
  command->add_flag("--force", options->force,
                    "replace files in DIR that have a picture's name (never a symbolic link)");
  command->callback([options, &exit_status] { WritePictures(*options, exit_status); });
}

}  // namespace rinkedit::cli
