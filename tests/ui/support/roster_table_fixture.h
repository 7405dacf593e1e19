// A window test that works in the roster table, as a user does: the Roster
// tab clicked, cells found where the view shows them, clicked and typed into.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include "tests/ui/support/window_fixture.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"

namespace rinkedit::testing {

class RosterTableFixture : public WindowTest {
 protected:
  RosterView* table() { return ui().tbl_roster; }
  void ShowRosterTab() {
    QTabBar* tabs = ui().tab_pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_TRUE(table()->isVisible());
  }
  QModelIndex Cell(int player, int column) {
    return ui().roster_order->mapFromSource(ui().roster->index(player - 1, column));
  }
  QPoint CellCentre(int player, int column) {
    const QModelIndex cell = Cell(player, column);
    table()->scrollTo(cell);
    return table()->visualRect(cell).center();
  }
  void ClickCell(int player, int column, Qt::KeyboardModifiers keys = {}) {
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, keys, CellCentre(player, column));
  }
  QWidget* OpenEditor(int player, int column) {
    const QPoint at = CellCentre(player, column);
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
    return QApplication::focusWidget();
  }
  void TypeInCell(int player, int column, const QString& text) {
    auto* field = qobject_cast<QLineEdit*>(OpenEditor(player, column));
    ASSERT_NE(field, nullptr) << "no text editor in column " << column;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view stores an editor's text once back in its loop
  }
};

}  // namespace rinkedit::testing
