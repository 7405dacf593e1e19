// HandlerFaults: what the window does when a handler fails with an exception
// (a fault of the editor's own, never a refusal of the user's input, which
// every handler words itself): it takes back every step the handler had
// recorded, so that the model is as it was before the event (a step half made
// was taken back as it broke off, edit/model_edits.h), has every view show the
// model again, and says what happened in a message box, once: a fault while
// that box is open is written to standard error only. The window stays open
// with the work done before, unsaved work included.
//
// While alive, it is the faults' handler of the EditorApplication, if the
// process has one (EditorApplication::instance()).
#pragma once

#include "ui/edit/model_editor.h"

namespace rinkedit {

class Platform;

class HandlerFaults {
 public:
  HandlerFaults(ModelEditor& editor, Platform& platform);
  ~HandlerFaults();
  HandlerFaults(const HandlerFaults&) = delete;
  HandlerFaults& operator=(const HandlerFaults&) = delete;

  ModelEditor::Mark Before() const { return editor_.MarkNow(); }
  // `what` is the exception's own text, or nullptr for one that has none.
  void Fault(const ModelEditor::Mark& before, const char* what);

 private:
  ModelEditor& editor_;
  Platform& platform_;
  bool telling_ = false;  // the box of a fault is open
};

}  // namespace rinkedit
