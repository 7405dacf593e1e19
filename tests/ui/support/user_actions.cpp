/*
 * Drives widgets with synthesized Qt events, so that a test passes through the event handling a
 * person's mouse and keyboard would reach. Click is the base of the typing, list and button
 * helpers; the others aim at a point of the widget or build the event themselves. Preconditions
 * are stated with ASSERT macros, which on failure return from the helper alone: the calling test
 * runs on unless it checks for a fatal failure. The ChoiceDialog methods look up the list and the
 * buttons anew on each call, holding nothing but the reference to the dialog.
 */
#include "tests/ui/support/user_actions.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace rinkedit::testing {

void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
}

// Ctrl+A and Delete empty the field first, so an empty `text` leaves it cleared. The focus stays
// in the field afterwards: a test that needs the text stored must still leave the field or press
// Enter.
void TypeInto(QLineEdit* field, const QString& text) {
  Click(field);
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  for (const QChar c : text) {
    // Printable ASCII, 0x20 to 0x7E, has a key that QTest can derive from the character. Others,
    // such as U+00E9, travel as the text of an unknown key.
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      QTest::keyClick(field, c.toLatin1());
    } else {  // a key with no ASCII name, such as an accented letter
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void PressTab(QWidget* widget) {
  ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
  QTest::keyClick(widget, Qt::Key_Tab);
  ASSERT_FALSE(widget->hasFocus()) << widget->objectName().toStdString();
}

// `entry` counts from 0. Going through the popup makes the list emit its activated signal even
// when the entry is already the current one, which setCurrentIndex on the list would not.
void Choose(QComboBox* list, int entry) {
  Click(list);
  QAbstractItemView* popup = list->view();
  ASSERT_TRUE(popup->isVisible()) << list->objectName().toStdString();
  popup->setCurrentIndex(list->model()->index(entry, 0));
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_FALSE(popup->isVisible());
}

void ClickSpinnerUp(QWidget* spinner) {
  QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(spinner->width() - 4, 3));
}

void ClickScrollRight(QWidget* scroll_bar) {
  QTest::mouseClick(scroll_bar, Qt::LeftButton, {},
                    QPoint(scroll_bar->width() - 3, scroll_bar->height() / 2));
}

void ChooseFromContextMenu(QWidget* widget, QPoint at, const QString& entry) {
  // The menu runs its own event loop: it is answered from inside it.
  bool chosen = false;
  // Armed before the right-click, because that call does not return while the menu's loop runs.
  QTimer::singleShot(0, widget, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      chosen = true;
      return;
    }
    // Without a match the menu must still be closed, or its loop would never end; `chosen` stays
    // false and the last assertion reports the entry.
    menu->close();
  });
  // Through the window, as the platform delivers a click: the window turns
  // the right button into the widget's context menu event.
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::RightButton, {}, widget->mapTo(top, at));
  // The offscreen platform does not give the activation back when a popup closes.
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  ASSERT_TRUE(chosen) << "no context menu entry " << entry.toStdString();
}

void TurnWheel(QWidget* widget, bool down) {
  const QPointF at = QRectF(widget->rect()).center();
  // Qt counts 120 units to a wheel notch, negative when turned down.
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

void DoubleClickTitle(QDockWidget* panel) {
  const QPoint title(panel->width() / 2, 6);
  // A docked panel draws its title bar itself and gets an ordinary double-click; a floating one
  // has it in the window frame, outside the widget, hence the non-client event.
  if (!panel->isFloating()) {
    QTest::mouseDClick(panel, Qt::LeftButton, {}, title);
    return;
  }
  const QPointF at(title.x(), -10);  // above the panel's inside, in the window frame
  QMouseEvent click(QEvent::NonClientAreaMouseButtonDblClick, at, panel->mapToGlobal(at),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &click);
}

void PressCtrl(Qt::Key key, bool shift) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key,
                  shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

QListWidget* ChoiceDialog::list() const {
  auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lst_choice"));
  EXPECT_NE(list, nullptr) << "no choice list in " << dialog.windowTitle().toStdString();
  return list;
}

QStringList ChoiceDialog::Entries() const {
  QStringList entries;
  for (int row = 0; row < list()->count(); ++row) entries << list()->item(row)->text();
  return entries;
}

std::vector<int> ChoiceDialog::Ticked() const {
  std::vector<int> ticked;
  for (int row = 0; row < list()->count(); ++row) {
    if (list()->item(row)->checkState() == Qt::Checked) ticked.push_back(row);
  }
  return ticked;
}

namespace {

QPushButton* ButtonOf(QDialog& dialog, const QString& caption) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
    // The mnemonic mark is dropped from a copy of the text, so "&OK" matches "OK" and the button
    // keeps its caption.
    if (button->text().remove(QLatin1Char('&')) == caption) return button;
  }
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

}  // namespace

bool ChoiceDialog::CanPressOk() const {
  QPushButton* ok = ButtonOf(dialog, QStringLiteral("OK"));
  return ok != nullptr && ok->isEnabled();
}

void ChoiceDialog::ClickEntry(int row) const {
  QListWidgetItem* item = list()->item(row);
  ASSERT_NE(item, nullptr) << "no entry " << row;
  // Scrolling comes first: visualItemRect is relative to the viewport, and a row scrolled out of
  // sight would give a point outside it.
  list()->scrollToItem(item);
  QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, list()->visualItemRect(item).center());
}

void ChoiceDialog::ClickButton(const QString& caption) const {
  if (QPushButton* button = ButtonOf(dialog, caption)) Click(button);
}

}  // namespace rinkedit::testing
