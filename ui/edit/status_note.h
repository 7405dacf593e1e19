// A note in the window's status bar from any page: what an edit or a paste
// stored otherwise than it was typed (a number clamped, a name cut), or what it
// left out. It stays until the next note, or until a field stores what was
// typed as it was typed, which shows an empty note.
#pragma once

#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "base/printable.h"

namespace rinkedit {

inline void ShowStatusNote(QWidget* from, const QString& note) {
  for (QWidget* widget = from; widget != nullptr; widget = widget->parentWidget()) {
    if (auto* window = qobject_cast<QMainWindow*>(widget)) {
      window->statusBar()->showMessage(note);
      return;
    }
  }
}

// The core's lines as one note, each escaped as the window shows a core text,
// joined by "; ": a load's warnings, the players an import made goalkeepers.
// No lines clear the last note.
inline void ShowStatusLines(QWidget* from, const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) shown << QString::fromStdString(Printable(line));
  ShowStatusNote(from, shown.join(QStringLiteral("; ")));
}

}  // namespace rinkedit
