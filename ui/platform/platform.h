// The window's only way to ask the user something: modal file dialogs, message
// boxes and the colour dialog. QtPlatform shows Qt's own dialogs; the window
// tests script the answers and record every message shown.
//
// Every call is modal: it returns when the user has answered. Texts are given as
// this system writes them; a "\r" in a prompt starts a new line.
#pragma once

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rom/bulk_change.h"
#include "ui/platform/message.h"
#include "ui/platform/refusal.h"

namespace rinkedit {

struct OpenFileRequest {
  QString title;
  QString mask;         // patterns separated by ';', e.g. "*.ROM;*.jag"
  QString description;  // what the mask stands for, e.g. "Text file"; may be empty
  QString folder;       // where the dialog starts
};

// One entry of a save dialog's list of file types.
struct FileFilter {
  QString description;     // e.g. "BPS patch"; may be empty
  QString mask;            // as for OpenFileRequest
  QString default_suffix;  // added to a name typed without one while this entry is chosen
  friend bool operator==(const FileFilter&, const FileFilter&) = default;
};

// The dialog starts on the first file type (mask, description, default_suffix);
// `more_filters` are offered after it, in order.
struct SaveFileRequest {
  QString title;
  QString mask;            // as for OpenFileRequest
  QString description;     // as for OpenFileRequest
  QString default_suffix;  // added to a name typed without one, e.g. "rom"
  std::vector<FileFilter> more_filters;
  QString file_name;  // the name the dialog proposes, with or without a folder; may be empty
  bool confirm_overwrite = true;
  // Why a file chosen cannot be taken (the loaded ROM as the output), or
  // nothing: the dialog shows a refusal and stays open for another choice.
  std::function<std::optional<Refusal>(const QString& path)> refuse;

  // Every file type, the first one included.
  std::vector<FileFilter> filters() const {
    std::vector<FileFilter> all{{description, mask, default_suffix}};
    all.insert(all.end(), more_filters.begin(), more_filters.end());
    return all;
  }
};

// A choice of `count` entries of a list (1: one entry, as in a list box), e.g.
// the team to move players to, or the players to take in a trade.
struct ChoiceRequest {
  QString title;
  QString prompt;  // the list's label, with a mnemonic
  std::vector<QString> items;
  int count = 1;             // 0: any number of entries, at least one
  std::vector<int> initial;  // the entries chosen when the dialog opens
};

// What a change would do to the values selected: how many it alters, and
// the first it alters as its cell reads before and after, e.g.
// "team 2 player 3 Shot: 82 -> 87" (empty when it alters none).
struct BulkPreview {
  int altered = 0;
  QString first;
};

// Change values…: how to change the `cells` values selected; `note` says how
// they are read (ratings as their cells show them). `preview` tells what a
// change would do, for the dialog to show as it is set.
struct BulkChangeRequest {
  QString title;
  int cells = 0;
  QString note;
  std::function<BulkPreview(const BulkChange&)> preview;
};

// The colour dialog's sixteen custom colours.
using CustomColours = std::array<QColor, 16>;

class Platform {
 public:
  virtual ~Platform() = default;

  // The path chosen, or an empty text when the user cancelled. The open dialog
  // accepts existing files only.
  virtual QString OpenFile(const OpenFileRequest& request) = 0;
  virtual QString SaveFile(const SaveFileRequest& request) = 0;

  // The button that closed the box; closing it otherwise answers No for Yes/No,
  // Cancel for Retry/Cancel and Ok for Ok. Every text of the box is shown with
  // its control characters escaped (base/printable.h), "\r" and "\n" aside:
  // names and paths from a ROM or a values file may hold any byte.
  MessageAnswer ShowMessage(const MessageRequest& request);
  // A refusal, as a box with one button (RefusalBox).
  void ShowRefusal(const Refusal& refusal);

  // The colour chosen, or nothing when the user cancelled. The dialog, titled
  // `title` (the colour it sets), opens on `initial` with the custom colours shown.
  virtual std::optional<QColor> PickColour(const QColor& initial, const CustomColours& custom,
                                           const QString& title) = 0;

  // The entries chosen, ascending, exactly request.count of them (or at least
  // one for a count of 0); or nothing when the user cancelled.
  virtual std::optional<std::vector<int>> ChooseItems(const ChoiceRequest& request) = 0;

  // The change chosen, or nothing when the user cancelled.
  virtual std::optional<BulkChange> AskBulkChange(const BulkChangeRequest& request) = 0;

 protected:
  // Shows the box ShowMessage has made safe to show.
  virtual MessageAnswer ShowMessageBox(const MessageRequest& request) = 0;
};

// A text of the core (a name, a path, a reason) as the window shows it: UTF-8,
// control characters escaped.
QString MessageText(const std::string& text);

}  // namespace rinkedit
