// Qt's own save dialog as the window shows it: the file types of a request in
// order, and the suffix of the type chosen added to a name typed without one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "tests/ui/support/window_fixture.h"
#include "ui/platform/qt_platform.h"

namespace rinkedit::testing {
namespace {

class QtSaveDialogTest : public WindowTest {
 protected:
  // Opens the dialog for `request`, picks file type `type` from its list, types
  // `name` and presses Return. The dialog's answer; its list in `types`.
  QString ChooseIn(const SaveFileRequest& request, int type, const QString& name,
                   QStringList& types) {
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
      auto* list = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(list, nullptr);
      ASSERT_NE(field, nullptr);
      for (int i = 0; i < list->count(); ++i) types << list->itemText(i);
      if (type != list->currentIndex()) Choose(list, type);
      TypeInto(field, name);
      QTest::keyClick(field, Qt::Key_Return);
      if (dialog->isVisible()) dialog->reject();  // a failed step above leaves it open
    });
    return QtPlatform().SaveFile(request);
  }

  QTemporaryDir folder_;
};

TEST_F(QtSaveDialogTest, ANameWithoutSuffixTakesThatOfTheFileTypeChosen) {
  SaveFileRequest request;
  request.title = QStringLiteral("Save");
  request.description = QStringLiteral("Jaguar ROM");
  request.mask = QStringLiteral("*.rom;*.jag");
  request.default_suffix = QStringLiteral("ROM");
  request.more_filters = {
      {QStringLiteral("BPS patch"), QStringLiteral("*.bps"), QStringLiteral("bps")},
      {QStringLiteral("IPS patch"), QStringLiteral("*.ips"), QStringLiteral("ips")},
  };
  const struct {
    int type;
    QString typed;
    QString answer;
  } cases[] = {
      {0, QStringLiteral("league"), QStringLiteral("league.ROM")},
      {1, QStringLiteral("league"), QStringLiteral("league.bps")},
      {2, QStringLiteral("league"), QStringLiteral("league.ips")},
      {1, QStringLiteral("league.jag"), QStringLiteral("league.jag")},  // a suffix typed stays
  };
  for (const auto& c : cases) {
    QStringList types;
    const QString answer = ChooseIn(request, c.type, folder_.filePath(c.typed), types);
    EXPECT_EQ(answer.toStdString(), folder_.filePath(c.answer).toStdString()) << c.type;
    EXPECT_EQ(types.join(QStringLiteral("; ")).toStdString(),
              "Jaguar ROM (*.rom *.jag); BPS patch (*.bps); IPS patch (*.ips)");
  }
}

}  // namespace
}  // namespace rinkedit::testing
