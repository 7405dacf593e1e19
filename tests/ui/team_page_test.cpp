// The team page: choosing teams as a user does, storing names, skills and
// comment lines, and the player page stored into the team being left.
#include <QTest>

#include "tests/ui/window_fixture.h"

namespace rinkedit::testing {
namespace {

// Each test gets its own started window, so edits made to the model in one test do not reach the
// next; Show then picks the team and player it begins with.
class TeamPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
};

TEST_F(TeamPageTest, PickingATeamMovesTheScrollBarAndKeepsThePlayerNumber) {
  Show(3, 12);
  Choose(window().cb1, 7);  // team 8

  // The bar's position is ten times the team number, so team 8 stands at 80.
  EXPECT_EQ(window().scl1->value(), 80);
  EXPECT_EQ(window().CurrentTeam(), 8);
  EXPECT_EQ(window().udn_player->value(), 12);
  EXPECT_EQ(window().lbl_player->text(), QStringLiteral("12/32"));
  EXPECT_EQ(window().ed_playername->text().toStdString(), PlayerData(8, 12).name);
  EXPECT_EQ(window().ed_teamname->text().toStdString(), model().team(8).name);
}

TEST_F(TeamPageTest, TheScrollBarStepsToTheNextTeamAndSelectsItInTheList) {
  Show(4, 5);
  // One click on the arrow moves the bar by ten, from 40 to 50: team 5, which is index 4 in the
  // list.
  ClickScrollRight(window().scl1);

  EXPECT_EQ(window().scl1->value(), 50);
  EXPECT_EQ(window().cb1->currentIndex(), 4);
  EXPECT_EQ(window().ed_teamname->text().toStdString(), model().team(5).name);
  EXPECT_EQ(window().ed_playername->text().toStdString(), PlayerData(5, 5).name);
}

// The stat typed for team 1's player is stored there, not in the team chosen next.
TEST_F(TeamPageTest, AStatBeingEditedGoesIntoTheTeamBeingLeft) {
  Show(1, 2);
  // A known value, different from the one typed, in the same player slot of the team chosen next:
  // a stat stored after the switch would turn this 11 into 77.
  PlayerData(7, 2).stat(1) = 11;
  TypeInto(window().ed_stats1, QStringLiteral("77"));
  // No Tab is pressed before this, so the edit is still open when the list is used, and choosing
  // the team has to get it stored.
  Choose(window().cb1, 6);  // team 7

  EXPECT_EQ(PlayerData(1, 2).stat(1), 77);
  EXPECT_EQ(PlayerData(7, 2).stat(1), 11);
  EXPECT_EQ(window().ed_stats1->text(), QStringLiteral("11"));
}

// Here too the field is left without Tab. The edit has to be stored before the bar's step changes
// the team, or the 66 would land in team 2.
TEST_F(TeamPageTest, TheScrollBarTakingTheFocusStoresThePlayerPageFirst) {
  Show(1, 3);
  TypeInto(window().ed_stats2, QStringLiteral("66"));
  ClickScrollRight(window().scl1);

  EXPECT_EQ(window().CurrentTeam(), 2);
  EXPECT_EQ(PlayerData(1, 3).stat(2), 66);
}

// Team names hold 12 characters and franchise names 13: the 16 letters typed lose their last four,
// and "Twenty Characters Ok" ends after "Charac" with its case kept. The cases run in order on one
// team, so the empty name has to replace "SHORT".
TEST_F(TeamPageTest, NamesAreCutAndTeamNamesUpperCased) {
  struct Case {
    QLineEdit* field;
    QString typed;
    std::string stored;
  };
  Show(5, 1);
  const Case cases[] = {
      {window().ed_teamname, QStringLiteral("abcdefghijklmnop"), "ABCDEFGHIJKL"},
      {window().ed_teamname, QStringLiteral("short"), "SHORT"},
      {window().ed_teamname, QString(), ""},
      {window().ed_franchise, QStringLiteral("Twenty Characters Ok"), "Twenty Charac"},
  };
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    PressTab(c.field);
    const Team& team = model().team(5);
    EXPECT_EQ(c.field == window().ed_teamname ? team.name : team.franchise, c.stored);
    EXPECT_EQ(c.field->text().toStdString(), c.stored);
  }
}

// Index 4 is team 5's entry. Renaming the team changes the model but leaves the text in the list
// alone.
TEST_F(TeamPageTest, TheTeamListKeepsItsStartUpTexts) {
  Show(5, 1);
  const QString before = window().cb1->itemText(4);
  TypeInto(window().ed_teamname, QStringLiteral("renamed"));
  PressTab(window().ed_teamname);

  EXPECT_EQ(model().team(5).name, "RENAMED");
  EXPECT_EQ(window().cb1->itemText(4), before);
}

// A character that is not kept becomes one space, so the length does not change: in "No #1: 100%
// sure" the three marks each widen a gap to two spaces, and the accented letters around a space
// give three. Forty marks are cut to 29 and come out as 29 spaces.
TEST_F(TeamPageTest, CommentLinesAreCutTo29CharactersThenFiltered) {
  struct Case {
    QString typed;
    std::string stored;
  };
  const Case cases[] = {
      {QStringLiteral("It's a well-run club, ok!"), "It's a well-run club, ok!"},
      {QStringLiteral("No #1: 100% sure"), "No  1  100  sure"},
      {QString::fromUtf8("Caf\u00e9 \u00fcber"), "Caf   ber"},
      {QStringLiteral("0123456789").repeated(4), "01234567890123456789012345678"},
      {QStringLiteral("#").repeated(40), std::string(29, ' ')},
  };
  Show(2, 1);
  for (const Case& c : cases) {
    TypeInto(window().ed_comment3, c.typed);
    PressTab(window().ed_comment3);
    EXPECT_EQ(model().team(2).comment(3), c.stored) << c.typed.toStdString();
    EXPECT_EQ(window().ed_comment3->text().toStdString(), c.stored);
  }
}

TEST_F(TeamPageTest, ASkillEntryStoresTenTimesItsNumber) {
  Show(6, 1);
  // `team` refers to the live model and shows the store, while `before` is a copy to compare with.
  Team& team = model().team(6);
  const Team before = team;
  Choose(window().cb_team3, 2);

  // The list cb_team3 edits skill 4, and entry 2 stores 20; the loop covers the other skills from
  // 1 to 7.
  EXPECT_EQ(team.skill(4), 20);
  for (int skill : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(team.skill(skill), before.skill(skill)) << skill;
}

TEST_F(TeamPageTest, SkillsShowTheNearestEntryAndKeepWhatNoEntryShows) {
  struct Case {
    std::uint8_t skill;
    int entry;  // -1: none, the stored number shown instead
  };
  // Halves go to the even entry: 25 is 2.5 and shows entry 2, 35 is 3.5 and shows 4, and 45 is 4.5
  // and shows 4 again. 57 would round to 6, which the list does not have, so nothing is selected
  // and the placeholder reads "[57]".
  const Case cases[] = {{0, 0}, {20, 2}, {25, 2}, {35, 4}, {44, 4}, {45, 4}, {57, -1}, {255, -1}};
  for (const Case& c : cases) {
    model().team(9).skill(2) = c.skill;
    Show(9, 1);
    EXPECT_EQ(window().cb_team1->currentIndex(), c.entry) << int{c.skill};
    if (c.entry < 0) {
      EXPECT_EQ(window().cb_team1->placeholderText(), QStringLiteral("[%1]").arg(c.skill));
    }
    // Storing the pages must not write the rounded entry back: a skill of 25 shown as entry 2 has
    // to stay 25 rather than become 20.
    Choose(window().cb1, 8);  // the same team again: the pages are stored and shown anew
    EXPECT_EQ(model().team(9).skill(2), c.skill);
  }
}

// The scroll bar's own menu moves it without any of its action signals: the
// pages, cb1 and the handlers must still agree on the team shown.
TEST_F(TeamPageTest, TheScrollBarsOwnMenuShowsTheTeamThatEditsThenLandIn) {
  struct Case {
    QString entry;
    double at;  // where along the bar the right-click is
    int team;   // the team expected, 0 for any but the one before
  };
  // "Right edge" takes the bar to its end, team 28, wherever the click falls. Where "Scroll here"
  // lands depends on the bar's drawn size, so those cases ask only for a change; the last one also
  // moves the bar back from the end.
  const Case cases[] = {
      {QStringLiteral("Scroll here"), 0.75, 0},
      {QStringLiteral("Right edge"), 0.5, 28},
      {QStringLiteral("Scroll here"), 0.3, 0},
  };
  Show(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    const int before_team = window().CurrentTeam();
    UserScrollBar* bar = window().scl1;
    ChooseFromContextMenu(bar, QPoint(static_cast<int>(bar->width() * c.at), bar->height() / 2),
                          c.entry);
    const int team = window().CurrentTeam();
    if (c.team != 0) {
      EXPECT_EQ(team, c.team);
    } else {
      EXPECT_NE(team, before_team);
    }
    EXPECT_EQ(window().cb1->currentIndex(), team - 1);
    EXPECT_EQ(window().ed_teamname->text().toStdString(), model().team(team).name);
    EXPECT_EQ(window().ed_franchise->text().toStdString(), model().team(team).franchise);
    EXPECT_EQ(window().ed_playername->text().toStdString(), PlayerData(team, 2).name);

    // Copied before the edits, as the reference for everything they must leave alone.
    const EditorModel before = model();
    TypeInto(window().ed_teamname, QStringLiteral("landed"));
    PressTab(window().ed_teamname);
    // Picks an entry other than the one shown, so that the choice is a real change: 1 if 3 is
    // selected, otherwise 3, stored as 10 or 30.
    const int entry = window().cb_team1->currentIndex() == 3 ? 1 : 3;
    Choose(window().cb_team1, entry);
    EXPECT_EQ(model().team(team).name, "LANDED");
    EXPECT_EQ(model().team(team).skill(2), entry * 10);
    EXPECT_EQ(model().team(team).franchise, before.team(team).franchise);
    // An edit landing in a team other than the one shown would be caught here.
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (t == team) continue;
      EXPECT_EQ(model().team(t), before.team(t)) << "team " << t;
    }
  }
}

// A wheel turned over a list, the spinner or the scroll bar does nothing to it
// unless it has the keyboard focus; with the focus, it steps.
TEST_F(TeamPageTest, AWheelChangesOnlyTheControlWithTheFocus) {
  MainWindow& w = window();
  Show(4, 5);
  // This field is not among the controls tried below, so none of them has the focus while the
  // wheel turns.
  Click(w.ed_teamname);
  const EditorModel before = model();
  // The element type is spelled out because the controls have different classes, from which the
  // compiler could not deduce a common one.
  for (QWidget* control : std::initializer_list<QWidget*>{
           w.cb1, w.scl1, w.udn_player, w.cb_team1, w.cb_stats7, w.cb_hand, w.cb_POS, w.cb_BPEG}) {
    TurnWheel(control);
    TurnWheel(control, /*down=*/false);
    EXPECT_EQ(model(), before) << control->objectName().toStdString();
    EXPECT_EQ(w.CurrentTeam(), 4);
    EXPECT_EQ(w.CurrentPlayer(), 5);
    EXPECT_EQ(w.cb_BPEG->currentIndex(), 0);
    EXPECT_TRUE(w.ed_teamname->hasFocus()) << control->objectName().toStdString();
  }

  // Tab brings the focus to cb_team1 without a click, which would open its popup.
  Click(w.ed_franchise);
  QTest::keyClick(w.ed_franchise, Qt::Key_Tab);
  ASSERT_TRUE(w.cb_team1->hasFocus());
  const int entry = w.cb_team1->currentIndex();
  // Turns the way that has room for a step: from entry 4 up to 3, storing 30; from entry 2 down to
  // 3, also storing 30.
  const bool down = entry < 4;
  TurnWheel(w.cb_team1, down);
  EXPECT_EQ(model().team(4).skill(2), (entry + (down ? 1 : -1)) * 10);
}

TEST_F(TeamPageTest, EnterStoresATextFieldAsLeavingItDoes) {
  struct Case {
    QLineEdit* field;
    QString typed;
    QString shown;
  };
  Show(5, 1);
  const Case cases[] = {
      {window().ed_teamname, QStringLiteral("entered"), QStringLiteral("ENTERED")},
      {window().ed_comment1, QStringLiteral("a #line"), QStringLiteral("a  line")},
      {window().ed_playername, QStringLiteral("return"), QStringLiteral("RETURN")},
      {window().ed_stats1, QStringLiteral("300"), QStringLiteral("254")},
  };
  // Return alone has to store the text and show its stored form, with the focus still in the
  // field; a stat of 300 comes back as 254.
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_TRUE(c.field->hasFocus());
    EXPECT_EQ(c.field->text(), c.shown) << c.typed.toStdString();
  }
  // Checked after all the cases, so each stored value must also have survived the edits that
  // followed it.
  EXPECT_EQ(model().team(5).name, "ENTERED");
  EXPECT_EQ(model().team(5).comment(1), "a  line");
  EXPECT_EQ(PlayerData(5, 1).name, "RETURN");
  EXPECT_EQ(PlayerData(5, 1).stat(1), 254);
}

}  // namespace
}  // namespace rinkedit::testing
