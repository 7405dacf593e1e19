// A note in the window's status bar from any page: what an edit or a paste
// stored otherwise than it was typed (a number clamped, a name cut), or what it
// left out. It stays until the next note or edit.
#pragma once

#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QWidget>

namespace rinkedit {

inline void ShowStatusNote(QWidget* from, const QString& note) {
  for (QWidget* widget = from; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* window = qobject_cast<QMainWindow*>(widget)) {
      window->statusBar()->showMessage(note);
      return;
    }
  }
}

}  // namespace rinkedit
