// A handler that throws: the window stays open, the league is as it was
// before the gesture (a step half made, or made whole, is taken back and
// cannot be redone), the user is told, and the next gesture works.
#include <gmock/gmock.h>

#include <QTest>
#include <functional>
#include <stdexcept>

#include "rom/bulk_change.h"
#include "tests/ui/support/roster_table_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

class HandlerFaultsTest : public RosterTableFixture {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  // A fault in a view that hears of the changes: the `nth` value stored throws.
  QMetaObject::Connection FailOnChange(int nth) {
    told_ = 0;
    return QObject::connect(&window().editor(), &ModelEditor::changed, &window(),
                            [this, nth](const ModelChange&, ChangeOrigin origin) {
                              if (origin == ChangeOrigin::kEdit && ++told_ == nth) {
                                throw std::out_of_range("player index 33");
                              }
                            });
  }
  int told_ = 0;
};

TEST_F(HandlerFaultsTest, AGestureWhoseHandlerThrowsLeavesTheLeagueAsItWasAndTheWindowOpen) {
  constexpr int kShot = 9;
  struct Case {
    const char* what;
    int nth;  // the change that throws
    std::function<void()> gesture;
  };
  const Case cases[] = {
      {"a step half made: Change values… over three players", 2,
       [this] {
         ShowRosterTab();
         ClickCell(1, kShot);
         ClickCell(3, kShot, Qt::ShiftModifier);
         platform().AnswerBulkChange(BulkChange{BulkOperation::kAdd, 5});
         ChooseFromContextMenu(table()->viewport(), CellCentre(2, kShot),
                               QStringLiteral("&Change values…"));
       }},
      {"a step made whole: a team name", 1,
       [this] {
         TypeInto(ui().ed_teamname, QStringLiteral("faulty"));
         PressTab(ui().ed_teamname);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(2, 1);
    const EditorModel before = model();
    const int steps = window().editor().history().count();
    const QMetaObject::Connection fault = FailOnChange(c.nth);
    const std::size_t shown = platform().messages().size();
    platform().AnswerMessage(MessageAnswer::Ok);
    c.gesture();
    QObject::disconnect(fault);

    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(model() == before);
    EXPECT_EQ(window().editor().history().count(), steps);
    EXPECT_FALSE(window().editor().history().canRedo());
    ASSERT_EQ(platform().messages().size(), shown + 1);
    const MessageRequest& box = platform().messages().back();
    EXPECT_EQ(box.title, QStringLiteral("Not done"));
    EXPECT_THAT(box.prompt.toStdString(), HasSubstr("player index 33"));
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_EQ(ui().ed_teamname->text(), QString::fromStdString(model().team(2).name));
  }
  // Without the fault, the same edit goes through.
  TypeInto(ui().ed_teamname, QStringLiteral("mended"));
  PressTab(ui().ed_teamname);
  EXPECT_EQ(model().team(2).name, "MENDED");
  EXPECT_TRUE(window().isWindowModified());
}

}  // namespace
}  // namespace rinkedit::testing
