// The team page: choosing teams as a user does, storing names, skills and
// comment lines, and the player page stored into the team being left.
#include <QStatusBar>
#include <QTest>

#include "tests/ui/support/window_fixture.h"

namespace rinkedit::testing {
namespace {

class TeamPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
};

TEST_F(TeamPageTest, PickingATeamMovesTheScrollBarAndKeepsThePlayerNumber) {
  Show(3, 12);
  Choose(ui().cb1, 7);  // team 8

  EXPECT_EQ(ui().scl1->value(), 80);
  EXPECT_EQ(CurrentTeam(), 8);
  EXPECT_EQ(ui().udn_player->value(), 12);
  EXPECT_EQ(ui().lbl_player->text(), QStringLiteral("12/32"));
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(8, 12).name);
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(8).name);
}

TEST_F(TeamPageTest, TheScrollBarStepsToTheNextTeamAndSelectsItInTheList) {
  Show(4, 5);
  ClickScrollRight(ui().scl1);

  EXPECT_EQ(ui().scl1->value(), 50);
  EXPECT_EQ(ui().cb1->currentIndex(), 4);
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(5).name);
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(5, 5).name);
}

// The stat typed for team 1's player is stored there, not in the team chosen next.
TEST_F(TeamPageTest, AStatBeingEditedGoesIntoTheTeamBeingLeft) {
  LoadChanged([](EditorModel& model) { model.team(7).player(2).stat(1) = 11; });
  Show(1, 2);
  TypeInto(ui().ed_stats1, QStringLiteral("77"));
  Choose(ui().cb1, 6);  // team 7

  EXPECT_EQ(PlayerData(1, 2).stat(1), 77);
  EXPECT_EQ(PlayerData(7, 2).stat(1), 11);
  EXPECT_EQ(ui().ed_stats1->text(), QStringLiteral("11"));
}

TEST_F(TeamPageTest, TheScrollBarTakingTheFocusStoresThePlayerPageFirst) {
  Show(1, 3);
  TypeInto(ui().ed_stats2, QStringLiteral("66"));
  ClickScrollRight(ui().scl1);

  EXPECT_EQ(CurrentTeam(), 2);
  EXPECT_EQ(PlayerData(1, 3).stat(2), 66);
}

// What the page changed of what was typed is said in the status bar.
TEST_F(TeamPageTest, NamesAreCutAndTeamNamesUpperCased) {
  struct Case {
    QLineEdit* field;
    QString typed;
    std::string stored;
    QString said;
  };
  Show(5, 1);
  const Case cases[] = {
      {ui().ed_teamname, QStringLiteral("Frostbite Hawks"), "FROSTBITE HA",
       QStringLiteral("team name cut to 12 characters and upper-cased: FROSTBITE HA")},
      {ui().ed_teamname, QStringLiteral("short"), "SHORT",
       QStringLiteral("team name upper-cased: SHORT")},
      {ui().ed_teamname, QString(), "", QString()},
      {ui().ed_franchise, QStringLiteral("Twenty Characters Ok"), "Twenty Charac",
       QStringLiteral("franchise cut to 13 characters: Twenty Charac")},
      {ui().ed_franchise, QStringLiteral("Flyers"), "Flyers", QString()},
  };
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    PressTab(c.field);
    const Team& team = model().team(5);
    EXPECT_EQ(c.field == ui().ed_teamname ? team.name : team.franchise, c.stored);
    EXPECT_EQ(c.field->text().toStdString(), c.stored);
    EXPECT_EQ(window().statusBar()->currentMessage(), c.said) << c.typed.toStdString();
  }
}

// The team list names each team as it is named now: a rename shows in its
// entry at once, and an undo takes it back.
TEST_F(TeamPageTest, TheTeamListFollowsTheTeamsNames) {
  Show(5, 1);
  const QString before = ui().cb1->itemText(4);
  TypeInto(ui().ed_teamname, QStringLiteral("renamed"));
  PressTab(ui().ed_teamname);

  EXPECT_EQ(model().team(5).name, "RENAMED");
  EXPECT_EQ(ui().cb1->itemText(4), QStringLiteral("Team 05: RENAMED"));
  EXPECT_EQ(ui().cb1->currentText(), QStringLiteral("Team 05: RENAMED"));
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(ui().cb1->itemText(4), before);
}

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
    TypeInto(ui().ed_comment3, c.typed);
    PressTab(ui().ed_comment3);
    EXPECT_EQ(model().team(2).comment(3), c.stored) << c.typed.toStdString();
    EXPECT_EQ(ui().ed_comment3->text().toStdString(), c.stored);
  }
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("comment 3 cut to 29 characters, \"#\" made spaces: ") +
                QString(29, QLatin1Char(' ')));
}

TEST_F(TeamPageTest, ASkillEntryStoresTenTimesItsNumber) {
  Show(6, 1);
  const Team& team = model().team(6);
  const Team before = team;
  Choose(ui().cb_team3, 2);

  EXPECT_EQ(team.skill(4), 20);
  for (int skill : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(team.skill(skill), before.skill(skill)) << skill;
}

TEST_F(TeamPageTest, SkillsShowTheNearestEntryAndKeepWhatNoEntryShows) {
  struct Case {
    std::uint8_t skill;
    int entry;  // -1: none, the stored number shown instead
  };
  const Case cases[] = {{0, 0}, {20, 2}, {25, 2}, {35, 4}, {44, 4}, {45, 4}, {57, -1}, {255, -1}};
  for (const Case& c : cases) {
    LoadChanged([&](EditorModel& model) { model.team(9).skill(2) = c.skill; });
    Show(9, 1);
    EXPECT_EQ(ui().cb_team1->currentIndex(), c.entry) << int{c.skill};
    if (c.entry < 0) {
      EXPECT_EQ(ui().cb_team1->placeholderText(), QStringLiteral("[%1]").arg(c.skill));
    }
    Choose(ui().cb1, 8);  // the same team again: the pages are stored and shown anew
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
  const Case cases[] = {
      {QStringLiteral("Scroll here"), 0.75, 0},
      {QStringLiteral("Right edge"), 0.5, 28},
      {QStringLiteral("Scroll here"), 0.3, 0},
  };
  Show(1, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    const int before_team = CurrentTeam();
    UserScrollBar* bar = ui().scl1;
    ChooseFromContextMenu(bar, QPoint(static_cast<int>(bar->width() * c.at), bar->height() / 2),
                          c.entry);
    const int team = CurrentTeam();
    if (c.team != 0) {
      EXPECT_EQ(team, c.team);
    } else {
      EXPECT_NE(team, before_team);
    }
    EXPECT_EQ(ui().cb1->currentIndex(), team - 1);
    EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(team).name);
    EXPECT_EQ(ui().ed_franchise->text().toStdString(), model().team(team).franchise);
    EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(team, 2).name);

    const EditorModel before = model();
    TypeInto(ui().ed_teamname, QStringLiteral("landed"));
    PressTab(ui().ed_teamname);
    const int entry = ui().cb_team1->currentIndex() == 3 ? 1 : 3;
    Choose(ui().cb_team1, entry);
    EXPECT_EQ(model().team(team).name, "LANDED");
    EXPECT_EQ(model().team(team).skill(2), entry * 10);
    EXPECT_EQ(model().team(team).franchise, before.team(team).franchise);
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (t == team) continue;
      EXPECT_EQ(model().team(t), before.team(t)) << "team " << t;
    }
  }
}

// A wheel turned over a list, the spinner or the scroll bar does nothing to it
// unless it has the keyboard focus; with the focus, it steps.
TEST_F(TeamPageTest, AWheelChangesOnlyTheControlWithTheFocus) {
  Show(4, 5);
  Click(ui().ed_teamname);
  const EditorModel before = model();
  for (QWidget* control :
       std::initializer_list<QWidget*>{ui().cb1, ui().scl1, ui().udn_player, ui().cb_team1,
                                       ui().cb_stats7, ui().cb_hand, ui().cb_POS, ui().cb_BPEG}) {
    TurnWheel(control);
    TurnWheel(control, /*down=*/false);
    EXPECT_EQ(model(), before) << control->objectName().toStdString();
    EXPECT_EQ(CurrentTeam(), 4);
    EXPECT_EQ(CurrentPlayer(), 5);
    EXPECT_EQ(ui().cb_BPEG->currentIndex(), 0);
    EXPECT_TRUE(ui().ed_teamname->hasFocus()) << control->objectName().toStdString();
  }

  Click(ui().ed_franchise);
  QTest::keyClick(ui().ed_franchise, Qt::Key_Tab);
  ASSERT_TRUE(ui().cb_team1->hasFocus());
  const int entry = ui().cb_team1->currentIndex();
  const bool down = entry < 4;
  TurnWheel(ui().cb_team1, down);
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
      {ui().ed_teamname, QStringLiteral("entered"), QStringLiteral("ENTERED")},
      {ui().ed_comment1, QStringLiteral("a #line"), QStringLiteral("a  line")},
      {ui().ed_playername, QStringLiteral("return"), QStringLiteral("RETURN")},
      {ui().ed_stats1, QStringLiteral("300"), QStringLiteral("254")},
  };
  for (const Case& c : cases) {
    TypeInto(c.field, c.typed);
    QTest::keyClick(c.field, Qt::Key_Return);
    EXPECT_TRUE(c.field->hasFocus());
    EXPECT_EQ(c.field->text(), c.shown) << c.typed.toStdString();
  }
  EXPECT_EQ(model().team(5).name, "ENTERED");
  EXPECT_EQ(model().team(5).comment(1), "a  line");
  EXPECT_EQ(PlayerData(5, 1).name, "RETURN");
  EXPECT_EQ(PlayerData(5, 1).stat(1), 254);
}

}  // namespace
}  // namespace rinkedit::testing
