// The user's ways of driving a window or a page: clicks, typing, leaving a
// field, picking entries, the wheel and the keyboard's shortcuts.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QWidget>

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
// A key with Ctrl (and Shift) where the keyboard focus is.
void PressCtrl(Qt::Key key, bool shift = false);

}  // namespace rinkedit::testing
