// What the editor is editing: the loaded ROM file, its image and the model
// read from it. The main window owns one EditorState; nothing else holds a
// copy. The edit layer alone writes the model; opening a ROM and saving one
// (ui/actions/rom_opening.h, rom_saving.h) replace the rest.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "patch/checksums.h"
#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct EditorState {
  // The loaded ROM file as the user chose it (lbl_input shows it), which no
  // save or export may replace; empty until the first ROM is accepted.
  QString loaded_path;
  // The ROM as loaded; the writer applies the model to it. Empty until the
  // first ROM is accepted, which start-up insists on before the window shows.
  std::optional<RomImage> image;
  // The loaded ROM file's size, CRC32 and SHA-1 when it was accepted, taken
  // from the image when first asked for (hashing 4 MiB is no part of a load)
  // and, at the latest, before a save writes into the image or replaces it
  // with the ROM it wrote; patches still go from the loaded file, and only
  // while it has this identity.
  const FileIdentity& LoadedIdentity() {
    if (!loaded_identity) loaded_identity = Identify(image->bytes());
    return *loaded_identity;
  }
  std::optional<FileIdentity> loaded_identity;  // LoadedIdentity's, once asked for
  EditorModel model;                            // every edit lands here first
  // The league as the ROM was loaded, its goalkeeper blocks closed and the
  // pictures kept chosen across the load: a save asks only about what edits
  // since brought in (edit/save_questions.h), and the Changes panel compares
  // with it. A save keeps it.
  EditorModel loaded_model;
  // The loader's warnings of the ROM loaded, until a save writes a ROM anew.
  std::vector<std::string> load_warnings;
};

}  // namespace rinkedit
