/*
 * Starts a real MainWindow and works it mostly through Qt input events, so the tests reach the
 * handlers that a user's clicks, keys and wheel turns reach. One temporary folder holding the
 * sample ROM serves the whole suite, while each test gets a fresh window and scripted platform.
 * SetUp only builds the window: StartOnSample has to follow before the helpers that need focus or
 * an active window. A failed ASSERT inside a helper ends that helper, not the test that called it.
 */
#include "tests/ui/window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "sample/sample_rom.h"

namespace rinkedit::testing {

QTemporaryDir* WindowTest::folder_ = nullptr;

void WindowTest::SetUpTestSuite() {
  folder_ = new QTemporaryDir;
  ASSERT_TRUE(folder_->isValid());
  WriteFile(QStringLiteral("league.rom"), SampleBytes());
}

void WindowTest::TearDownTestSuite() {
  delete folder_;
  folder_ = nullptr;
}

void WindowTest::SetUp() {
  window_ = std::make_unique<MainWindow>(platform_);
}

void WindowTest::TearDown() {
  // The window goes before the check, so a question its destructor asks the platform still counts.
  window_.reset();
  EXPECT_TRUE(platform_.AllAnswered()) << "a scripted answer was never asked for";
}

QString WindowTest::SamplePath() {
  return folder_->filePath(QStringLiteral("league.rom"));
}

const std::vector<std::uint8_t>& WindowTest::SampleBytes() {
  static const std::vector<std::uint8_t> bytes = MakeSampleRom();
  return bytes;
}

QString WindowTest::WriteFile(const QString& name, const std::vector<std::uint8_t>& bytes) {
  const QString path = folder_->filePath(name);
  QFile file(path);
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value. Truncate makes
  // a second write under the same name replace the first.
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

void WindowTest::StartOnSample() {
  platform_.AnswerOpen(SamplePath());
  ASSERT_TRUE(window_->StartUp());
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::Show(int team, int player) {
  // Teams count from 1 and list entries from 0, so team 1 is entry 0. Qt sends no change signal
  // for a value that is already set, so the handlers are called outright.
  window_->cb1->setCurrentIndex(team - 1);
  window_->cb1_Click();
  window_->udn_player->setValue(player);
  window_->udn_player_Change();
}

void WindowTest::Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton);
}

void WindowTest::TypeInto(QLineEdit* field, const QString& text) {
  Click(field);
  // The keys below are sent straight to the field and would reach it unfocused, so this check is
  // what proves the click gave it the focus.
  ASSERT_TRUE(field->hasFocus()) << field->objectName().toStdString();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  for (const QChar c : text) {
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
      QTest::keyClick(field, c.toLatin1());
    } else {  // a key with no ASCII name, such as an accented letter
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

void WindowTest::PressTab(QWidget* widget) {
  ASSERT_TRUE(widget->hasFocus()) << widget->objectName().toStdString();
  QTest::keyClick(widget, Qt::Key_Tab);
  ASSERT_FALSE(widget->hasFocus()) << widget->objectName().toStdString();
}

void WindowTest::Choose(QComboBox* list, int entry) {
  Click(list);
  QAbstractItemView* popup = list->view();
  ASSERT_TRUE(popup->isVisible()) << list->objectName().toStdString();
  // This only moves the highlight; Return makes it the list's choice and closes the popup. `entry`
  // counts from 0.
  popup->setCurrentIndex(list->model()->index(entry, 0));
  QTest::keyClick(popup, Qt::Key_Return);
  ASSERT_FALSE(popup->isVisible());
}

void WindowTest::ClickSpinnerUp(QWidget* spinner) {
  QTest::mouseClick(spinner, Qt::LeftButton, {}, QPoint(spinner->width() - 4, 3));
}

void WindowTest::ClickScrollRight(QWidget* scroll_bar) {
  QTest::mouseClick(scroll_bar, Qt::LeftButton, {},
                    QPoint(scroll_bar->width() - 3, scroll_bar->height() / 2));
}

void WindowTest::ChooseFromContextMenu(QWidget* widget, QPoint at, const QString& entry) {
  // The menu runs its own event loop: it is answered from inside it.
  bool chosen = false;
  // Queued before the right click, because that call does not return while the menu is open.
  QTimer::singleShot(0, widget, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() != entry) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      chosen = true;
      return;
    }
    // Without a match the menu must still close, or its loop would not end; `chosen` stays false
    // and the last check fails.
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

void WindowTest::TurnWheel(QWidget* widget, bool down) {
  const QPointF at = QRectF(widget->rect()).center();
  // Qt counts a wheel turn in eighths of a degree: 120 is a notch of 15 degrees, negative towards
  // the user.
  QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

void WindowTest::PressCtrl(Qt::Key key, bool shift) {
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, key,
                  shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
}

void WindowTest::ChooseFromMenuBar(const QString& menu_title, const QString& text) {
  QMenuBar* bar = window_->menuBar();
  for (QAction* title : bar->actions()) {
    if (title->text() != menu_title) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_TRUE(menu->isVisible()) << menu_title.toStdString();
    for (QAction* action : menu->actions()) {
      if (action->text() != text) continue;
      ASSERT_TRUE(action->isEnabled()) << text.toStdString();
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
    // Closed before failing, so that no popup is left open to catch later clicks.
    menu->close();
    FAIL() << "no entry " << text.toStdString() << " in " << menu_title.toStdString();
  }
  FAIL() << "no menu " << menu_title.toStdString();
}

}  // namespace rinkedit::testing
