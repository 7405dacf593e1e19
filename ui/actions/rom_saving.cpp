#include "ui/actions/rom_saving.h"

#include <QCoreApplication>
#include <optional>
#include <utility>

#include "patch/patch.h"
#include "patch/patch_file.h"
#include "rom/picture_source.h"
#include "save/patch_save.h"
#include "save/rom_save.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/file_paths.h"

namespace rinkedit {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("RomSaving", text);
}

}  // namespace

Answer<> SaveOutputFile(const QString& output, EditorState& state, ModelEditor& editor) {
  const std::filesystem::path input = FilePath(state.loaded_path);
  // Of the image as loaded, before the save writes into it.
  const FileIdentity loaded = state.LoadedIdentity();
  // A patch goes from the loaded ROM file to the ROM a ROM save would write.
  const std::optional<PatchKind> patch = PatchKindOfName(FilePath(output));
  EditorModel written = state.model;
  CoreStatus saved;
  if (!patch) {
    saved = SaveRom(FilePath(output), input, *state.image, written, FilePictureSource{});
  } else if (CoreResult<SavedPatch> built = SavePatch(
                 FilePath(output), SaveInputs(input, state.model), *state.image, state.model,
                 FilePictureSource{}, [&](std::span<const std::uint8_t> target) {
                   return CreatePatchFromFile(*patch, input, loaded, target);
                 })) {
    state.image = std::move(built->rom.image);
    written = std::move(built->rom.model);
  } else {
    saved = built.error();
  }
  if (!saved) {
    return Refusal(patch ? Tr("Patch not written") : Tr("ROM not written"),
                   Tr("%1 was not written:\r%2\r\rNothing was changed; your edits are kept.")
                       .arg(output, QString::fromStdString(Describe(saved.error()))));
  }
  // The pages show the values as written (names blank-filled or cut). The
  // ROM the window goes on from is the one written, which a load would not
  // warn of.
  state.load_warnings.clear();
  editor.AdoptSaved(std::move(written));
  return Done{};
}

}  // namespace rinkedit
