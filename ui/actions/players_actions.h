// File → Export players… and Import players…: the players spreadsheet
// (values/players_csv.h) out of the model and into it. An import is checked
// whole before anything changes and is one undo step; a refusal names the
// file, the line, the column and the value.
#pragma once

#include <QAction>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace rinkedit {

class FieldWatch;
class ModelEditor;
class Platform;

class PlayersFileActions : public QObject {
  Q_OBJECT

 public:
  // `loaded_rom` gives the path of the loaded ROM, which an export never replaces.
  PlayersFileActions(ModelEditor& editor, Platform& platform, FieldWatch& fields,
                     std::function<QString()> loaded_rom, QWidget* window);

  QAction* act_export = nullptr;  // act_exportplayers
  QAction* act_import = nullptr;  // act_importplayers

  void ExportPlayers();
  void ImportPlayers();

 private:
  ModelEditor& editor_;
  Platform& platform_;
  FieldWatch& fields_;
  std::function<QString()> loaded_rom_;
};

}  // namespace rinkedit
