// The keys of the Edit menu's Undo and Redo. The menu binds them, and a text
// field with typing of its own to take back keeps them for itself.
#pragma once

#include <QKeySequence>
#include <QList>

namespace rinkedit {

inline QList<QKeySequence> UndoKeys() {
  return {QKeySequence(QKeySequence::Undo)};
}

inline QList<QKeySequence> RedoKeys() {
  return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

}  // namespace rinkedit
