// What the editor is editing: the loaded ROM image and the model read from it.
// The main window owns one EditorState; nothing else holds a copy.
#pragma once

#include "rom/editor_model.h"
#include "rom/rom_image.h"

namespace rinkedit {

struct EditorState {
  RomImage image;     // the ROM as loaded; the writer applies the model to it
  EditorModel model;  // every edit lands here first
};

}  // namespace rinkedit
