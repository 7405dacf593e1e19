#include "ui/window/editor_application.h"

#include <exception>

#include "ui/window/handler_faults.h"

namespace rinkedit {

EditorApplication* EditorApplication::instance() {
  return dynamic_cast<EditorApplication*>(QCoreApplication::instance());
}

bool EditorApplication::notify(QObject* receiver, QEvent* event) {
  if (faults_ == nullptr) return QApplication::notify(receiver, event);
  // Where the edit layer stood before the event: events delivered within a
  // handler (a focus change, a dialog's own loop) each have their mark, so a
  // fault takes back only what its own event's handler began.
  const ModelEditor::Mark before = faults_->Before();
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& fault) {
    faults_->Fault(before, fault.what());
  } catch (...) {
    faults_->Fault(before, nullptr);
  }
  return true;  // handled, as far as it went: no one else gets the event
}

}  // namespace rinkedit
