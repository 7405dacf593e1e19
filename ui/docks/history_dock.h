// The History panel: the edit layer's undo stack as a list. A click on a step
// goes back (or forward) to it, as many undos or redos would.
#pragma once

#include <QDockWidget>

class QUndoView;

namespace rinkedit {

class ModelEditor;

class HistoryDock : public QDockWidget {
  Q_OBJECT

 public:
  explicit HistoryDock(ModelEditor& editor, QWidget* parent = nullptr);

 private:
  QUndoView* view_ = nullptr;  // lst_history
};

}  // namespace rinkedit
