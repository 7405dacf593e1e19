// What the editor is editing: the loaded ROM image and the model read from it.
// The main window owns one EditorState; nothing else holds a copy.
#pragma once

#include <optional>

#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct EditorState {
  // The ROM as loaded; the writer applies the model to it. Empty until the
  // first ROM is accepted, which start-up insists on before the window shows.
  std::optional<RomImage> image;
  EditorModel model;  // every edit lands here first
};

}  // namespace rinkedit
