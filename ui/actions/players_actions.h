// File → Export players… and Import players…: the players spreadsheet
// (values/players_csv.h) out of the model and into it. An import is checked
// whole before anything changes and is one undo step; a refusal names the
// file, the line, the column and the value. The status bar says what each did.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>

#include "ui/edit/editor_state.h"
#include "ui/pages/page.h"

class QWidget;

namespace rinkedit {

class PlayersFileActions : public QObject {
  Q_OBJECT

 public:
  // `state` gives the loaded ROM file, which an export never replaces.
  PlayersFileActions(const PageContext& context, const EditorState& state, QWidget* window);

  QAction* act_export = nullptr;  // act_exportplayers
  QAction* act_import = nullptr;  // act_importplayers

  void ExportPlayers();
  void ImportPlayers();

 private:
  const PageContext context_;
  const EditorState& state_;
  QWidget* window_;  // where the status bar says what was done
};

}  // namespace rinkedit
