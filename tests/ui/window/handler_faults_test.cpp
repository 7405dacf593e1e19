// A handler that throws: the window stays open, the league is as it was
// before the gesture (a step half made, or made whole, is taken back and
// cannot be redone), the user is told, and the next gesture works.
#include <gmock/gmock.h>

#include <QTest>
#include <functional>
#include <stdexcept>

#include "tests/ui/support/window_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

class HandlerFaultsTest : public WindowTest {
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
  struct Case {
    const char* what;
    int nth;  // the change that throws
    std::function<void()> gesture;
  };
  const Case cases[] = {
      // A skater's stat 3 is one step with stat 5 after it.
      {"a step half made: stat 3 and the sum", 2,
       [this] {
         TypeInto(ui().ed_stats3, QStringLiteral("99"));
         PressTab(ui().ed_stats3);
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
    // The pages show the league as it is again.
    EXPECT_EQ(ui().ed_teamname->text(), QString::fromStdString(model().team(2).name));
    EXPECT_EQ(ui().ed_stats3->text(), QString::number(model().team(2).player(1).stat(3)));
  }
  // Without the fault, the same edit goes through.
  TypeInto(ui().ed_teamname, QStringLiteral("mended"));
  PressTab(ui().ed_teamname);
  EXPECT_EQ(model().team(2).name, "MENDED");
  EXPECT_TRUE(window().isWindowModified());
}

}  // namespace
}  // namespace rinkedit::testing
