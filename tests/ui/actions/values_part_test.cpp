// File → Import part of values…, its two choices made in the window's own
// dialogs with the mouse and with the keyboard: no warnings of the whole
// import, the file checked whole first, one undo step, and a status line that
// says what came in.
#include <QFile>
#include <QStatusBar>
#include <QTest>

#include "tests/ui/support/window_fixture.h"
#include "values/values_writer.h"

namespace rinkedit::testing {
namespace {

// Imports chosen teams and chosen parts from values files the tests write themselves, so what
// should arrive is known beforehand. A test queues the file to open first, then its answers to the
// team and part dialogs in the order they appear, and ImportPart then runs the menu entry through
// them. List rows count from 0, so row 2 is team 3. The outcome is read from the model, the status
// line, the messages and the undo history.
class ValuesPartTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  // A values file of the league with teams 3 and 7 renamed, given other
  // skills and another first player.
  QString WriteEdited() {
    // Works on a copy, so the file differs from the window's model and writing it changes nothing
    // there.
    EditorModel edited = model();
    for (const int t : {3, 7}) {
      edited.team(t).name = "NEW" + std::to_string(t);
      // The skill is changed as well, so that a part left unticked has a different value in the
      // file that must not come in.
      edited.team(t).skill(2) = 40;
      edited.team(t).player(1).name = "NEW PLAYER";
    }
    const std::string text = ExportValues(edited);
    return WriteFile(QStringLiteral("part.txt"),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void ImportPart() {
    ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pa&rt of values…"));
  }
};

TEST_F(ValuesPartTest, TeamsAndPartsAreTickedWithTheMouseAndTakenAsOneStep) {
  const EditorModel before = model();
  platform().AnswerOpen(WriteEdited());
  platform().AnswerChoiceByHand([](QDialog& dialog) {
    const ChoiceDialog teams{dialog};
    EXPECT_TRUE(teams.Ticked().empty());
    // With no team ticked there is nothing to import, so OK stays off.
    EXPECT_FALSE(teams.CanPressOk());
    teams.ClickEntry(2);
    teams.ClickEntry(6);  // ticks team 7 and keeps team 3
    teams.ClickEntry(9);
    teams.ClickEntry(9);  // and clears team 10 again
    EXPECT_EQ(teams.Ticked(), (std::vector<int>{2, 6}));
    teams.ClickButton(QStringLiteral("OK"));
  });
  platform().AnswerChoiceByHand([](QDialog& dialog) {
    const ChoiceDialog parts{dialog};
    ASSERT_EQ(parts.Entries().size(), 7);
    EXPECT_EQ(parts.Entries()[5], QStringLiteral("roster"));
    EXPECT_EQ(parts.Ticked(), (std::vector<int>{0, 1, 2, 3, 4, 5}));  // all but the pictures
    // A click on a ticked part clears it. Taking 1 to 4 out of 0 to 5 leaves row 0, the names, and
    // row 5, the roster.
    for (const int part : {1, 2, 3, 4}) parts.ClickEntry(part);
    EXPECT_EQ(parts.Ticked(), (std::vector<int>{0, 5}));
    parts.ClickButton(QStringLiteral("OK"));
  });
  ImportPart();

  EXPECT_TRUE(platform().messages().empty());  // neither of the whole import's boxes
  EXPECT_TRUE(platform().AllAnswered());
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    SCOPED_TRACE(t);
    const bool taken = t == 3 || t == 7;
    EXPECT_EQ(model().team(t).name, taken ? "NEW" + std::to_string(t) : before.team(t).name);
    EXPECT_EQ(PlayerData(t, 1).name, taken ? "NEW PLAYER" : before.team(t).player(1).name);
    // Skills were unticked, so even teams 3 and 7 keep their old value instead of the file's 40.
    EXPECT_EQ(model().team(t).skill(2), before.team(t).skill(2));
  }
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Imported teams 3 and 7: names, roster (from part.txt)"));
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo import of part of part.txt"));
  // Two teams and two parts came in, yet one undo has to take back the lot.
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);
}

TEST_F(ValuesPartTest, WithTheKeyboardCancelOnThePartsGoesBackToTheTeamsAsTheyWereLeft) {
  const EditorModel before = model();
  platform().AnswerOpen(WriteEdited());
  platform().AnswerChoiceByHand([](QDialog& dialog) {
    const ChoiceDialog teams{dialog};
    QListWidget* list = teams.list();
    // The keys go to the list without a click before them, so it must have the focus on opening.
    // Two Downs from row 0 then reach row 2, which is team 3.
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);  // team 3
    EXPECT_EQ(teams.Ticked(), (std::vector<int>{2}));
    QTest::keyClick(list, Qt::Key_Return);
  });
  platform().AnswerChoiceByHand(
      [](QDialog& dialog) { QTest::keyClick(ChoiceDialog{dialog}.list(), Qt::Key_Escape); });
  platform().AnswerChoiceByHand([](QDialog& dialog) {
    const ChoiceDialog teams{dialog};
    EXPECT_EQ(teams.Ticked(), (std::vector<int>{2}));
    QTest::keyClick(teams.list(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(teams.Ticked().size(), std::size_t{layout::kTeamCount});
    // Escape on the teams ends the whole import, even with every team ticked.
    QTest::keyClick(teams.list(), Qt::Key_Escape);
  });
  ImportPart();

  EXPECT_TRUE(platform().AllAnswered());
  EXPECT_EQ(platform().choice_requests().size(), 3u);
  EXPECT_TRUE(model() == before);
  // A cancelled import must not leave an empty undo step behind.
  EXPECT_EQ(window().editor().history().count(), 0);
}

TEST_F(ValuesPartTest, APartTheFileHasNoSectionForIsSaid) {
  std::string text = ExportValues(model());
  const std::size_t names = text.find("[Team names]");
  // Cuts from the [Team names] header up to, but not including, [Franchise names]. The header goes
  // with its values, so the section is absent rather than empty.
  text.erase(names, text.find("[Franchise names]") - names);
  platform().AnswerOpen(
      WriteFile(QStringLiteral("short.txt"), std::vector<std::uint8_t>(text.begin(), text.end())));
  platform().AnswerChoice(std::vector<int>{0});
  platform().AnswerChoice(std::vector<int>{0, 2});  // names and skills
  ImportPart();
  // The missing section does not stop the import: the skills are still taken, and the message
  // names the part that gave nothing.
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Imported team 1: names, skills (from short.txt); the part \"names\" is "
                           "asked for, and the values file has no [Team names] section: it gives "
                           "nothing of that part, and the ROM keeps its values"));
}

TEST_F(ValuesPartTest, ARefusedFileIsRefusedBeforeAnythingIsChosen) {
  const std::string text = "not a values file\n";
  platform().AnswerOpen(
      WriteFile(QStringLiteral("bad.txt"), std::vector<std::uint8_t>(text.begin(), text.end())));
  // One box is queued and no choice, since the file is checked before the team list would open.
  platform().AnswerMessage(MessageAnswer::Ok);
  ImportPart();
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].title, QStringLiteral("*bzzzzzt*!"));
  EXPECT_TRUE(platform().choice_requests().empty());
}

}  // namespace
}  // namespace rinkedit::testing
