/*
 * Hands the editor's own undo stack to Qt's undo view, which follows the stack and moves it on a
 * click, so no refresh code is needed here.
 */
#include "ui/docks/history_dock.h"

#include <QUndoView>

#include "edit/step_names.h"
#include "ui/edit/model_editor.h"
#include "ui/widgets/league_text.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {

HistoryDock::HistoryDock(ModelEditor& editor, QWidget* parent)
    : QDockWidget(tr("History"), parent) {
  setObjectName(QStringLiteral("dock_history"));
  view_ = new QUndoView(&editor.history(), this);
  view_->setObjectName(QStringLiteral("lst_history"));
  view_->setAccessibleName(tr("Edit history: choose a step to go back to it"));
  // Labels the row before the first step.
  view_->setEmptyLabel(Latin(kLoadedStateName));
  setWidget(view_);
  setMinimumWidth(200);
}

}  // namespace rinkedit
