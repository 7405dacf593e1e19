// The player page: typed numbers, names, the two layouts, the position list's
// roster rule, the flag byte and the stored bytes no control can show; in the
// window, and on its own over a model and an edit layer.
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "tests/support/sample_rom.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/pages/player_page.h"
#include "ui/widgets/league_text.h"

namespace rinkedit::testing {
namespace {

constexpr int kTeam = 2;

class PlayerPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    LoadKnownPositions(kTeam);
  }
  // Stat `stat` of player `player` of kTeam set to `value`, as a load of it.
  void LoadStat(int player, int stat, std::uint8_t value) {
    LoadChanged([&](EditorModel& model) { model.team(kTeam).player(player).stat(stat) = value; });
  }
  const Player& Shown() { return PlayerData(kTeam, CurrentPlayer()); }
  std::vector<int> PositionCodes() {
    std::vector<int> codes;
    for (int i = 0; i < ui().cb_POS->count(); ++i)
      codes.push_back(ui().cb_POS->itemData(i).toInt());
    return codes;
  }
  bool GoalkeeperLayout() { return ui().ed_goal3->isEnabled(); }
};

// A number clamped, or a text that is no number, is said in the status bar.
TEST_F(PlayerPageTest, TypedNumbersAreRoundedHalfToEvenAndClamped) {
  struct Case {
    const char* field;
    int stat;
    const char* typed;
    int stored;
    const char* said = "";
  };
  const Case cases[] = {
      // a first byte of 0xFF would end the roster
      {"ed_stats1", 1, "300", 254, "stat 1 clamped to 254"},
      {"ed_stats1", 1, "254", 254},
      {"ed_stats2", 2, "300", 255, "stat 2 clamped to 255"},
      {"ed_stats2", 2, "-5", 0, "stat 2 clamped to 0"},
      {"ed_stats2", 2, "abc", 0, "stat 2: \"abc\" is no number: stored as 0"},
      {"ed_stats2", 2, "12.5", 12},
      {"ed_stats2", 2, "13.5", 14},
      {"ed_stats2", 2, " 7 kg", 7},
      {"ed_stats2", 2, "1e2", 100},
      {"ed_stats1", 1, "0.5", 0},
      {"ed_stats1", 1, "1.5", 2},
      {"ed_stats2", 2, "", 0, "stat 2 left empty: stored as 0"},
  };
  Show(kTeam, 4);
  for (const Case& c : cases) {
    auto* field = window().findChild<QLineEdit*>(QLatin1String(c.field));
    TypeInto(field, QLatin1String(c.typed));
    PressTab(field);
    EXPECT_EQ(Shown().stat(c.stat), c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(field->text(), QString::number(c.stored)) << c.field << " " << c.typed;
    EXPECT_EQ(window().statusBar()->currentMessage().toStdString(), c.said) << c.typed;
  }
}

TEST_F(PlayerPageTest, ASkatersStatFiveIsTheClampedSumOfThreeAndFour) {
  Show(kTeam, 4);
  TypeInto(ui().ed_stats3, QStringLiteral("200"));
  PressTab(ui().ed_stats3);
  EXPECT_EQ(Shown().stat(5), 200 + Shown().stat(4) > 255 ? 255 : 200 + Shown().stat(4));
  TypeInto(ui().ed_stats4, QStringLiteral("100"));
  PressTab(ui().ed_stats4);

  EXPECT_EQ(Shown().stat(3), 200);
  EXPECT_EQ(Shown().stat(4), 100);
  EXPECT_EQ(Shown().stat(5), 255);
  EXPECT_EQ(ui().ed_stats5->text(), QStringLiteral("255"));
  EXPECT_FALSE(ui().ed_stats5->isEnabled());
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("stat 5 (stats 3 and 4 added up) clamped to 255"));
}

TEST_F(PlayerPageTest, GoalkeeperFieldsShowTwoDigitsAndStoreWithoutSumming) {
  LoadStat(31, 3, 9);
  LoadStat(31, 4, 7);
  LoadStat(31, 5, 40);
  const Player& keeper = PlayerData(kTeam, 31);
  Show(kTeam, 31);
  ASSERT_TRUE(GoalkeeperLayout());
  EXPECT_EQ(ui().ed_goal4->text(), QStringLiteral("07"));
  EXPECT_TRUE(ui().ed_stats3->text().isEmpty());
  EXPECT_FALSE(ui().ed_stats3->isEnabled());
  EXPECT_EQ(ui().lbl_stats6->text(), QStringLiteral("Style"));
  EXPECT_EQ(ui().chk_scr1->text(), QStringLiteral("N/S"));
  EXPECT_FALSE(ui().chk_pk1->isEnabled());

  TypeInto(ui().ed_goal4, QStringLiteral("5"));
  PressTab(ui().ed_goal4);
  EXPECT_EQ(keeper.stat(4), 5);
  EXPECT_EQ(ui().ed_goal4->text(), QStringLiteral("5"));
  TypeInto(ui().ed_goal3, QStringLiteral("20"));
  PressTab(ui().ed_goal3);
  EXPECT_EQ(keeper.stat(5), 40);
}

TEST_F(PlayerPageTest, PlayerNamesAreUpperCasedAndCutTo15) {
  Show(kTeam, 6);
  TypeInto(ui().ed_playername, QStringLiteral("abcdefghijklmnopqrst"));
  PressTab(ui().ed_playername);
  EXPECT_EQ(Shown().name, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(ui().ed_playername->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("player name cut to 15 characters and upper-cased: ABCDEFGHIJKLMNO"));
}

TEST_F(PlayerPageTest, TheUpArrowStoresTheNameIntoThePlayerBeingLeft) {
  Show(kTeam, 6);
  TypeInto(ui().ed_playername, QStringLiteral("new name"));
  ClickSpinnerUp(ui().udn_player);

  EXPECT_EQ(ui().udn_player->value(), 7);
  EXPECT_EQ(PlayerData(kTeam, 6).name, "NEW NAME");
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(kTeam, 7).name);
  EXPECT_EQ(ui().lbl_player->text(), QStringLiteral("7/32"));
}

// A number typed into the spinner is taken whole, on Enter or when the focus
// moves on: Alt+M to the name then names the player typed, not the one shown
// before. A number that is no player is not taken.
TEST_F(PlayerPageTest, ATypedPlayerNumberIsShownOnEnterOrWhenTheFocusMovesOn) {
  Show(kTeam, 1);
  PlayerSpinner* spinner = ui().udn_player;
  const auto type = [spinner](const char* number) {
    Click(spinner);
    QTest::keyClick(spinner, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spinner, QLatin1String(number));
  };
  type("3");
  EXPECT_EQ(CurrentPlayer(), 1);
  QTest::keyClick(spinner, Qt::Key_Return);
  EXPECT_EQ(CurrentPlayer(), 3);
  EXPECT_EQ(ui().lbl_player->text(), QStringLiteral("3/32"));
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(kTeam, 3).name);

  const std::string third = PlayerData(kTeam, 3).name;
  type("12");
  EXPECT_EQ(CurrentPlayer(), 3);  // not player 1 on the way
  QTest::keyClick(spinner, Qt::Key_M, Qt::AltModifier);
  ASSERT_TRUE(ui().ed_playername->hasFocus());
  EXPECT_EQ(CurrentPlayer(), 12);
  TypeInto(ui().ed_playername, QStringLiteral("typed twelve"));
  PressTab(ui().ed_playername);
  EXPECT_EQ(PlayerData(kTeam, 12).name, "TYPED TWELVE");
  EXPECT_EQ(PlayerData(kTeam, 3).name, third);

  type("0");
  QTest::keyClick(spinner, Qt::Key_Return);
  EXPECT_EQ(CurrentPlayer(), 12);
  EXPECT_EQ(spinner->text(), QStringLiteral("12"));
}

TEST_F(PlayerPageTest, ThePositionListKeepsTheGoalkeepersInOneBlockEndingWithPlayer32) {
  struct Case {
    int player;
    std::vector<int> codes;
    bool goalkeeper_layout;
  };
  const Case cases[] = {
      {28, {0, 1, 2, 3, 4}, false},
      {29, {0, 1, 2, 3, 4, 5}, false},
      {30, {0, 1, 2, 3, 4, 5}, true},
      {31, {5}, true},
      {32, {5}, true},
  };
  for (const Case& c : cases) {
    Show(kTeam, c.player);
    EXPECT_EQ(PositionCodes(), c.codes) << "player " << c.player;
    EXPECT_EQ(GoalkeeperLayout(), c.goalkeeper_layout) << "player " << c.player;
  }

  // Player 1 is never offered the goalkeeper entry, even before a block of 31.
  LoadChanged([](EditorModel& model) {
    for (int p = 2; p <= 32; ++p) model.team(kTeam).player(p).stat(12) = 5;
  });
  Show(kTeam, 1);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4}));
  Show(kTeam, 2);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PlayerPageTest, TheGoalkeeperBlockGrowsAndShrinksAtItsFirstPlayer) {
  Show(kTeam, 29);
  Choose(ui().cb_POS, 5);  // "5 - Goalkeeper"
  EXPECT_EQ(Shown().stat(12), 5);
  EXPECT_TRUE(GoalkeeperLayout());
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Show(kTeam, 28);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Show(kTeam, 30);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{5}));

  Show(kTeam, 29);
  Choose(ui().cb_POS, 0);  // "0 - Center"
  EXPECT_EQ(Shown().stat(12), 0);
  EXPECT_FALSE(GoalkeeperLayout());
  EXPECT_EQ(ui().lbl_stats6->text(), QStringLiteral("Skating"));
  Show(kTeam, 30);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PlayerPageTest, ACheckBoxStoresTheSevenBitsAndACommitKeepsBit128) {
  LoadStat(5, 14, 129);
  LoadStat(6, 14, 129);
  Show(kTeam, 6);
  Choose(ui().cb1, kTeam - 1);  // stores the page: bit 128 has no box, it stays
  EXPECT_EQ(PlayerData(kTeam, 6).stat(14), 129);

  Show(kTeam, 5);
  EXPECT_TRUE(ui().chk_scr1->isChecked());
  Click(ui().chk_pk2);
  EXPECT_EQ(PlayerData(kTeam, 5).stat(14), 9);
}

TEST_F(PlayerPageTest, RatingsHandAndStyleStoreTheEntryIndex) {
  Show(kTeam, 8);
  Choose(ui().cb_stats8, 61);
  Choose(ui().cb_hand, 0);
  EXPECT_EQ(Shown().stat(8), 61);
  EXPECT_EQ(Shown().stat(13), 0);
  EXPECT_EQ(ui().cb_stats8->currentText(), QStringLiteral("77 (61)"));
}

TEST_F(PlayerPageTest, AGoalkeepersStyleAndStatSixAlwaysAgree) {
  LoadStat(31, 6, 1);
  Show(kTeam, 31);
  EXPECT_EQ(ui().cb_style->currentText(), QStringLiteral("Standup"));
  EXPECT_EQ(ui().ed_goal6->text(), QStringLiteral("01"));

  Choose(ui().cb_style, 0);
  EXPECT_EQ(Shown().stat(6), 0);
  EXPECT_EQ(ui().ed_goal6->text(), QStringLiteral("00"));

  TypeInto(ui().ed_goal6, QStringLiteral("1"));
  PressTab(ui().ed_goal6);
  EXPECT_EQ(Shown().stat(6), 1);
  EXPECT_EQ(ui().cb_style->currentIndex(), 1);

  TypeInto(ui().ed_goal6, QStringLiteral("7"));
  PressTab(ui().ed_goal6);
  EXPECT_EQ(ui().cb_style->currentIndex(), -1);
  EXPECT_EQ(ui().cb_style->placeholderText(), QStringLiteral("[7]"));
  Choose(ui().cb1, kTeam - 1);  // a commit keeps what the two show
  EXPECT_EQ(PlayerData(kTeam, 31).stat(6), 7);
}

// Bytes the lists or the two-digit fields cannot show are shown as they are
// and survive a commit untouched: showing them stores nothing. A player 32
// that is no goalkeeper, which a load never leaves, is shown so too.
TEST_F(PlayerPageTest, StoredBytesNoControlCanShowSurviveACommit) {
  struct Case {
    int player;
    int stat;
    std::uint8_t value;
    const char* control;
    QString shown;  // the placeholder of a list, the text of a field
  };
  const Case cases[] = {
      {4, 7, 150, "cb_stats7", QStringLiteral("[150]")},
      {4, 6, 100, "cb_stats6", QStringLiteral("[100]")},
      {4, 13, 3, "cb_hand", QStringLiteral("[3]")},
      {4, 12, 9, "cb_POS", QStringLiteral("[9]")},
      {1, 12, 5, "cb_POS", QStringLiteral("5 - Goalkeeper")},
      {31, 4, 123, "ed_goal4", QStringLiteral("123")},
      {31, 6, 200, "ed_goal6", QStringLiteral("200")},
      {32, 12, 2, "cb_POS", QStringLiteral("2 - Left Wing")},
  };
  for (const Case& c : cases) {
    LoadStat(c.player, c.stat, c.value);
    Show(kTeam, c.player);
    QWidget* control = window().findChild<QWidget*>(QLatin1String(c.control));
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      EXPECT_EQ(list->currentIndex(), -1) << c.control;
      EXPECT_EQ(list->placeholderText(), c.shown) << c.control;
    } else {
      EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text(), c.shown) << c.control;
    }
    const Player before = PlayerData(kTeam, c.player);
    EXPECT_EQ(before.stat(c.stat), c.value) << c.control;
    Choose(ui().cb1, kTeam - 1);
    EXPECT_EQ(PlayerData(kTeam, c.player), before) << c.control;
    EXPECT_FALSE(window().isWindowModified()) << c.control;
  }
}

TEST_F(PlayerPageTest, AFirstPlayerStoredAsGoalkeeperIsShownSoAndKept) {
  LoadStat(1, 12, 5);
  Show(kTeam, 1);
  EXPECT_TRUE(GoalkeeperLayout());
  EXPECT_EQ(ui().cb_POS->count(), 5);
  EXPECT_EQ(ui().cb_POS->placeholderText(), PositionText(5));
}

// The page on its own: a model, the edit layer, the selection and the field
// watch it shares with other pages, and no window.
class PlayerPageAloneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page_ =
        std::make_unique<PlayerPage>(PageContext{model_, editor_, platform_, selection_, fields_});
    page_->show();
    page_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page_.get()));
    editor_.Reset(Sample().model);
  }
  template <class T>
  T* Control(const char* name) {
    return page_->findChild<T*>(QLatin1String(name));
  }
  const Player& PlayerAt(int team, int player) { return model_.team(team).player(player); }

  EditorModel model_;
  ModelEditor editor_{model_};
  Selection selection_{editor_};
  FieldWatch fields_;
  ScriptedPlatform platform_;  // the player page asks nothing
  std::unique_ptr<PlayerPage> page_;
};

TEST_F(PlayerPageAloneTest, ShowsTheSelectedPlayerAndStoresWhatIsTypedAsOneStep) {
  auto* name = Control<QLineEdit>("ed_playername");
  auto* stat2 = Control<QLineEdit>("ed_stats2");
  EXPECT_EQ(name->text().toStdString(), PlayerAt(1, 1).name);
  selection_.Show(4, 6);
  EXPECT_EQ(name->text().toStdString(), PlayerAt(4, 6).name);
  EXPECT_EQ(Control<QSpinBox>("udn_player")->value(), 6);

  const std::uint8_t before = PlayerAt(4, 6).stat(2);
  TypeInto(stat2, QStringLiteral("44"));
  PressTab(stat2);
  EXPECT_EQ(PlayerAt(4, 6).stat(2), 44);
  EXPECT_EQ(editor_.history().undoText(), QStringLiteral("team 4 player 6 stat 2"));
  editor_.history().undo();
  EXPECT_EQ(PlayerAt(4, 6).stat(2), before);
  EXPECT_EQ(stat2->text(), QString::number(before));
}

// The team about to change takes what the page holds, typed but not yet left.
TEST_F(PlayerPageAloneTest, LeavingTheTeamStoresThePageIntoThePlayerShown) {
  auto* stat1 = Control<QLineEdit>("ed_stats1");
  selection_.Show(2, 3);
  TypeInto(stat1, QStringLiteral("99"));
  selection_.LeaveTeam();
  selection_.SetTeam(5);
  EXPECT_EQ(PlayerAt(2, 3).stat(1), 99);
  EXPECT_EQ(stat1->text(), QString::number(PlayerAt(5, 3).stat(1)));
  EXPECT_EQ(editor_.history().count(), 1);
}

// A goalkeeper block that is not whole (no load leaves one) is shown as it is:
// showing a player stores nothing, and the list keeps the stored code.
TEST_F(PlayerPageAloneTest, ShowingAPlayerStoresNothing) {
  EditorModel open = Sample().model;
  open.team(2).player(10).stat(12) = 5;
  open.team(2).player(11).stat(12) = 0;
  open.team(2).player(32).stat(12) = 1;
  editor_.Reset(open);
  for (int p : {10, 11, 32}) {
    selection_.Show(2, p);
    EXPECT_EQ(Control<QComboBox>("cb_POS")->currentIndex(), -1) << "player " << p;
  }
  EXPECT_EQ(Control<QComboBox>("cb_POS")->placeholderText(), PositionText(1));
  EXPECT_EQ(model_, open);
  EXPECT_EQ(editor_.history().count(), 0);
}

}  // namespace
}  // namespace rinkedit::testing
