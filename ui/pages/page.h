// What every page of the window is: a widget that owns its controls, shows
// the model and writes it only through the edit layer, and hears of changes
// for itself. The window gives each page the same PageContext and lays the
// pages out; no page reaches into another.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "rom/editor_model.h"

class QGroupBox;

namespace rinkedit {

class FieldWatch;
class ModelEditor;
class Platform;
class Selection;

// What the pages are given. All of it outlives the pages: the window deletes
// its pages first.
struct PageContext {
  const EditorModel& model;  // read only: the edit layer alone writes it
  ModelEditor& editor;
  Platform& platform;    // asks the user
  Selection& selection;  // the team and player shown
  FieldWatch& fields;    // the text fields stored on leaving
};

class Page : public QWidget {
  Q_OBJECT

 public:
  // Tells the FieldWatch to forget the page's controls.
  ~Page() override;

  // The page's controls in the order Tab visits them.
  virtual std::vector<QWidget*> TabOrder() const = 0;
  // Where the keyboard goes when the page's tab is chosen by its mnemonic:
  // the first enabled control in Tab order unless a page knows better.
  virtual QWidget* FirstControl() const;

 protected:
  Page(const PageContext& context, QWidget* parent);
  // A frame filling the whole page, named `name` and titled `title`, to hold
  // the page's controls.
  QGroupBox* AddFrame(const char* name, const QString& title);

  const EditorModel& model_;
  ModelEditor& editor_;
  Platform& platform_;
  Selection& selection_;
  FieldWatch& fields_;
};

}  // namespace rinkedit
