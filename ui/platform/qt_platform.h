// Platform on Qt's own dialogs. The file dialogs are Qt's, not the desktop's, so
// a path typed into them works the same everywhere (also without a window
// manager); a "\r" in a prompt becomes a new line.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/platform/platform.h"

namespace rinkedit {

class QtPlatform : public Platform {
 public:
  // Points Qt's own settings (where its file dialog keeps its history and its
  // colour dialog the custom colours) at a place that cannot be written: the
  // editor keeps no settings between runs, and Qt's dialogs keep none either.
  QtPlatform();

  // Dialogs are centred on `parent` once it is set (it may stay hidden).
  void set_parent(QWidget* parent) { parent_ = parent; }

  QString OpenFile(const OpenFileRequest& request) override;
  QString SaveFile(const SaveFileRequest& request) override;
  std::optional<QColor> PickColour(const QColor& initial, const CustomColours& custom,
                                   const QString& title) override;
  std::optional<std::vector<int>> ChooseItems(const ChoiceRequest& request) override;
  std::optional<BulkChange> AskBulkChange(const BulkChangeRequest& request) override;

  // "*.ROM;*.jag" as a Qt name filter: "*.ROM *.jag".
  static QString NameFilter(const QString& description, const QString& mask);

 protected:
  MessageAnswer ShowMessageBox(const MessageRequest& request) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace rinkedit
