// The user's ways of driving a window or a page: clicks, typing, leaving a
// field, picking entries, the wheel and the keyboard's shortcuts.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace rinkedit::testing {

void Click(QWidget* widget);
void TypeInto(QLineEdit* field, const QString& text);  // click, select all, type
void PressTab(QWidget* widget);                        // leaves the field
void Choose(QComboBox* list, int entry);               // opens the popup and picks the entry
void ClickSpinnerUp(QWidget* spinner);
void ClickScrollRight(QWidget* scroll_bar);
// Right-clicks `widget` at `at` and clicks `entry` of the context menu it pops.
void ChooseFromContextMenu(QWidget* widget, QPoint at, const QString& entry);
// One notch of the mouse wheel over the middle of `widget`, down (towards the
// next entry) or up.
void TurnWheel(QWidget* widget, bool down = true);
// A double-click on a panel's title bar, which docks a floating panel and
// floats a docked one: the window system's title bar of a floating panel,
// the panel's own of a docked one.
void DoubleClickTitle(QDockWidget* panel);
// A key with Ctrl (and Shift) where the keyboard focus is.
void PressCtrl(Qt::Key key, bool shift = false);

// The window's choice dialog (ui/platform/choice_dialog.h) as a user sees it:
// its list's entries, the ticked ones, whether OK can be pressed; a click on
// an entry, and on a button by its caption ("OK", "Cancel").
struct ChoiceDialog {
  QDialog& dialog;
  QListWidget* list() const;
  QStringList Entries() const;
  std::vector<int> Ticked() const;
  bool CanPressOk() const;
  void ClickEntry(int row) const;
  void ClickButton(const QString& caption) const;
};

}  // namespace rinkedit::testing
