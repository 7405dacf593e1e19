#include "ui/actions/rom_opening.h"

#include <QFile>
#include <filesystem>
#include <optional>
#include <utility>

#include "rom/league_rules.h"
#include "rom/picture_check.h"
#include "rom/rom_loader.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/file_paths.h"

namespace rinkedit {
namespace {

struct KeptPictures {
  bool any = false;     // a picture stays chosen
  QStringList dropped;  // the others
};

// Keeps each picture chosen in `before` that fits `loaded`'s slot. Entry 0
// belongs to no slot and is kept as it is.
KeptPictures KeepChosenPictures(const EditorModel& before, EditorModel& loaded) {
  KeptPictures kept;
  loaded.slot_file(0) = before.slot_file(0);
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    const std::string& chosen = before.slot_file(slot);
    if (chosen.empty()) continue;
    if (const std::optional<CoreError> refusal =
            CheckPicture(slot, loaded.slot(slot), FilePath(ShownPath(chosen)))) {
      CoreError named = *refusal;
      named.where.slot = slot;
      named.where.slot_label = loaded.slot(slot).label;
      kept.dropped << QString::fromStdString(Describe(named));
      continue;
    }
    loaded.slot_file(slot) = chosen;
    kept.any = true;
  }
  return kept;
}

}  // namespace

Answer<OpenedRom> OpenRomFile(const QString& path, EditorState& state, ModelEditor& editor) {
  CoreResult<LoadedRom> loaded =
      ParseRomFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
  if (!loaded) return Refusal::Because(QString::fromStdString(Describe(loaded.error())));

  // The chosen replacement pictures belong to the user, not to the ROM.
  const KeptPictures pictures = KeepChosenPictures(state.model, loaded->model);
  OpenedRom opened;
  opened.dropped_pictures = pictures.dropped;
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(loaded->model);
  state.load_warnings = loaded->warnings;
  opened.warnings = std::move(loaded->warnings);
  for (std::string& line : DescribeMadeGoalkeepers(loaded->model, made)) {
    opened.warnings.push_back(std::move(line));
  }
  state.image = std::move(loaded->image);
  // The loader accepts files of exactly 4 MiB and the image holds them byte for
  // byte: its identity is the file's, worked out when first asked for.
  state.loaded_identity.reset();
  state.loaded_path = path;
  state.loaded_model = loaded->model;
  // A new history; the change shows the new model on every page.
  editor.Reset(std::move(loaded->model));
  // The kept pictures are work a save of the new ROM has still to write.
  if (pictures.any) editor.MarkModified();
  return opened;
}

}  // namespace rinkedit
