// The player page: typed numbers, names, the two layouts, the position list's
// roster rule, the flag byte and the stored bytes no control can show.
#include <QTest>

#include "tests/ui/window_fixture.h"
#include "ui/position_list.h"

namespace rinkedit::testing {
namespace {

// Teams and players count from 1 here, list entries from 0, so the tests hand cb1 the entry kTeam
// - 1.
constexpr int kTeam = 2;

class PlayerPageTest : public WindowTest {
 protected:
  // Written straight into the data, so a test calls Show before it looks at the page. p % 5 stays
  // within 0 to 4 and never yields a goalkeeper's 5: player 4 gets 4, player 5 gets 0, player 29
  // gets 4.
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    // A known roster: skaters everywhere, then goalkeepers 30 to 32.
    for (int p = 1; p <= 32; ++p)
      PlayerData(kTeam, p).stat(12) = p >= 30 ? 5 : static_cast<std::uint8_t>(p % 5);
  }
  // Looks up the current player at each call, so after the page moves it names another one; a test
  // that leaves a player reads PlayerData by number instead.
  Player& Shown() { return PlayerData(kTeam, window().CurrentPlayer()); }
  // Reads the data behind each entry, the code stored in stat 12, so that entry texts and order
  // can be told apart from codes.
  std::vector<int> PositionCodes() {
    std::vector<int> codes;
    for (int i = 0; i < window().cb_POS->count(); ++i)
      codes.push_back(window().cb_POS->itemData(i).toInt());
    return codes;
  }
  // One field stands for the whole layout: ed_goal3 is enabled only while the goalkeeper fields
  // are in use.
  bool GoalkeeperLayout() { return window().ed_goal3->isEnabled(); }
};

TEST_F(PlayerPageTest, TypedNumbersAreRoundedHalfToEvenAndClamped) {
  struct Case {
    const char* field;
    int stat;
    const char* typed;
    int stored;
  };
  // A half goes to the even neighbour: 12.5 to 12 but 13.5 to 14, 0.5 to 0 but 1.5 to 2. Text
  // after a leading number is ignored, an exponent counts, and text without a number gives 0.
  const Case cases[] = {
      {"ed_stats1", 1, "300", 254},  // a first byte of 0xFF would end the roster
      {"ed_stats1", 1, "254", 254}, {"ed_stats2", 2, "300", 255}, {"ed_stats2", 2, "-5", 0},
      {"ed_stats2", 2, "abc", 0},   {"ed_stats2", 2, "12.5", 12}, {"ed_stats2", 2, "13.5", 14},
      {"ed_stats2", 2, " 7 kg", 7}, {"ed_stats2", 2, "1e2", 100}, {"ed_stats1", 1, "0.5", 0},
      {"ed_stats1", 1, "1.5", 2},   {"ed_stats2", 2, "", 0},
  };
  Show(kTeam, 4);
  for (const Case& c : cases) {
    auto* field = window().findChild<QLineEdit*>(QLatin1String(c.field));
    TypeInto(field, QLatin1String(c.typed));
    // Leaving the field is what stores the number; the field is then rewritten with the stored
    // value, so "300" in ed_stats2 reads 255.
    PressTab(field);
    EXPECT_EQ(Shown().stat(c.stat), c.stored) << c.field << " " << c.typed;
    EXPECT_EQ(field->text(), QString::number(c.stored)) << c.field << " " << c.typed;
  }
}

TEST_F(PlayerPageTest, ASkatersStatFiveIsTheClampedSumOfThreeAndFour) {
  Show(kTeam, 4);
  TypeInto(window().ed_stats3, QStringLiteral("200"));
  PressTab(window().ed_stats3);
  // Stat 4 is still whatever the sample holds, so the expected sum is worked out here: with 20 it
  // would be 220, with 60 it would stop at 255.
  EXPECT_EQ(Shown().stat(5), 200 + Shown().stat(4) > 255 ? 255 : 200 + Shown().stat(4));
  TypeInto(window().ed_stats4, QStringLiteral("100"));
  PressTab(window().ed_stats4);

  // 200 + 100 is 300, so the sum is held at 255 while its two parts keep their own values. The sum
  // field is disabled because its value follows from the other two.
  EXPECT_EQ(Shown().stat(3), 200);
  EXPECT_EQ(Shown().stat(4), 100);
  EXPECT_EQ(Shown().stat(5), 255);
  EXPECT_EQ(window().ed_stats5->text(), QStringLiteral("255"));
  EXPECT_FALSE(window().ed_stats5->isEnabled());
}

TEST_F(PlayerPageTest, GoalkeeperFieldsShowTwoDigitsAndStoreWithoutSumming) {
  Player& keeper = PlayerData(kTeam, 31);
  // 9 + 7 is 16, so the 40 in stat 5 would give away any summing. It must still be 40 after both
  // parts are edited below.
  keeper.stat(3) = 9;
  keeper.stat(4) = 7;
  keeper.stat(5) = 40;
  Show(kTeam, 31);
  ASSERT_TRUE(GoalkeeperLayout());
  EXPECT_EQ(window().ed_goal4->text(), QStringLiteral("07"));
  EXPECT_TRUE(window().ed_stats3->text().isEmpty());
  EXPECT_FALSE(window().ed_stats3->isEnabled());
  EXPECT_EQ(window().lbl_stats6->text(), QStringLiteral("Style"));
  EXPECT_EQ(window().chk_scr1->text(), QStringLiteral("N/S"));
  EXPECT_FALSE(window().chk_pk1->isEnabled());

  // The leading zero belongs to showing a player, not to storing: 7 was shown as "07", yet a typed
  // "5" stays "5" after Tab.
  TypeInto(window().ed_goal4, QStringLiteral("5"));
  PressTab(window().ed_goal4);
  EXPECT_EQ(keeper.stat(4), 5);
  EXPECT_EQ(window().ed_goal4->text(), QStringLiteral("5"));
  TypeInto(window().ed_goal3, QStringLiteral("20"));
  PressTab(window().ed_goal3);
  EXPECT_EQ(keeper.stat(5), 40);
}

TEST_F(PlayerPageTest, PlayerNamesAreUpperCasedAndCutTo15) {
  Show(kTeam, 6);
  TypeInto(window().ed_playername, QStringLiteral("abcdefghijklmnopqrst"));
  // Twenty letters are typed and the first 15, a to o, are kept; the field then shows the stored
  // form.
  PressTab(window().ed_playername);
  EXPECT_EQ(Shown().name, "ABCDEFGHIJKLMNO");
  EXPECT_EQ(window().ed_playername->text(), QStringLiteral("ABCDEFGHIJKLMNO"));
}

TEST_F(PlayerPageTest, TheUpArrowStoresTheNameIntoThePlayerBeingLeft) {
  Show(kTeam, 6);
  TypeInto(window().ed_playername, QStringLiteral("new name"));
  // No Tab comes first, so the name is still only in the field when the arrow is clicked. It has
  // to be stored before the page moves to player 7, or it would be lost or land in the wrong
  // player.
  ClickSpinnerUp(window().udn_player);

  EXPECT_EQ(window().udn_player->value(), 7);
  EXPECT_EQ(PlayerData(kTeam, 6).name, "NEW NAME");
  EXPECT_EQ(window().ed_playername->text().toStdString(), PlayerData(kTeam, 7).name);
  EXPECT_EQ(window().lbl_player->text(), QStringLiteral("7/32"));
}

TEST_F(PlayerPageTest, ThePositionListKeepsTheGoalkeepersInOneBlockEndingWithPlayer32) {
  struct Case {
    int player;
    std::vector<int> codes;
    bool goalkeeper_layout;
  };
  PlayerData(kTeam, 2).stat(12) = 5;   // player 1 is never offered the goalkeeper entry
  PlayerData(kTeam, 32).stat(12) = 2;  // player 32 is a goalkeeper whatever it holds
  // The goalkeeper entry is offered where the next player is a goalkeeper, which lets 29 join the
  // block but not 28. Player 30 may still leave it, as 29 is a skater; 31 may not, as that would
  // leave 30 cut off from 32.
  const Case cases[] = {
      {1, {0, 1, 2, 3, 4}, false},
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
  // The 2 set above has become 5 although nothing was chosen in the list.
  EXPECT_EQ(PlayerData(kTeam, 32).stat(12), 5);
}

TEST_F(PlayerPageTest, TheGoalkeeperBlockGrowsAndShrinksAtItsFirstPlayer) {
  Show(kTeam, 29);
  // The block now starts at 29. That player keeps the full list and can step out again, 28 may now
  // join, and 30 lies inside the block with 5 as its only choice.
  Choose(window().cb_POS, 5);  // "5 - Goalkeeper"
  EXPECT_EQ(Shown().stat(12), 5);
  EXPECT_TRUE(GoalkeeperLayout());
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Show(kTeam, 28);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  Show(kTeam, 30);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{5}));

  // Undoing the choice makes 30 the first of the block again, so its full list returns.
  Show(kTeam, 29);
  Choose(window().cb_POS, 0);  // "0 - Center"
  EXPECT_EQ(Shown().stat(12), 0);
  EXPECT_FALSE(GoalkeeperLayout());
  EXPECT_EQ(window().lbl_stats6->text(), QStringLiteral("Skating"));
  Show(kTeam, 30);
  EXPECT_EQ(PositionCodes(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(PlayerPageTest, ACheckBoxStoresTheSevenBitsAndACommitKeepsBit128) {
  // 129 is 128 + 1: the bit without a box and the bit of chk_scr1. Two players hold it, one for a
  // commit of the page and one for a click on a box.
  PlayerData(kTeam, 5).stat(14) = 129;
  PlayerData(kTeam, 6).stat(14) = 129;
  Show(kTeam, 6);
  Choose(window().cb1, kTeam - 1);  // stores the page: bit 128 has no box, it stays
  EXPECT_EQ(PlayerData(kTeam, 6).stat(14), 129);

  Show(kTeam, 5);
  EXPECT_TRUE(window().chk_scr1->isChecked());
  // The click rebuilds the byte from the boxes alone: 1 from chk_scr1 plus 8 from chk_pk2 makes 9,
  // and 128 is dropped.
  Click(window().chk_pk2);
  EXPECT_EQ(PlayerData(kTeam, 5).stat(14), 9);
}

TEST_F(PlayerPageTest, RatingsHandAndStyleStoreTheEntryIndex) {
  Show(kTeam, 8);
  // What is stored is the place in the list, not the number read there: entry 61 reads 77, and the
  // byte becomes 61.
  Choose(window().cb_stats8, 61);
  Choose(window().cb_hand, 0);
  EXPECT_EQ(Shown().stat(8), 61);
  EXPECT_EQ(Shown().stat(13), 0);
  EXPECT_EQ(window().cb_stats8->currentText(), QStringLiteral("77"));
}

TEST_F(PlayerPageTest, AGoalkeepersStyleAndStatSixAlwaysAgree) {
  // The style list and ed_goal6 both show this one byte, so a change through either has to refresh
  // the other.
  PlayerData(kTeam, 31).stat(6) = 1;
  Show(kTeam, 31);
  EXPECT_EQ(window().cb_style->currentText(), QStringLiteral("Standup"));
  EXPECT_EQ(window().ed_goal6->text(), QStringLiteral("01"));

  Choose(window().cb_style, 0);
  EXPECT_EQ(Shown().stat(6), 0);
  EXPECT_EQ(window().ed_goal6->text(), QStringLiteral("00"));

  TypeInto(window().ed_goal6, QStringLiteral("1"));
  PressTab(window().ed_goal6);
  EXPECT_EQ(Shown().stat(6), 1);
  EXPECT_EQ(window().cb_style->currentIndex(), 1);

  // The list has no entry for 7, so it selects nothing and shows the number in brackets as its
  // placeholder.
  TypeInto(window().ed_goal6, QStringLiteral("7"));
  PressTab(window().ed_goal6);
  EXPECT_EQ(window().cb_style->currentIndex(), -1);
  EXPECT_EQ(window().cb_style->placeholderText(), QStringLiteral("[7]"));
  Choose(window().cb1, kTeam - 1);  // a commit keeps what the two show
  EXPECT_EQ(PlayerData(kTeam, 31).stat(6), 7);
}

// Bytes the lists or the two-digit fields cannot show are shown as they are
// and survive a commit untouched.
TEST_F(PlayerPageTest, StoredBytesNoControlCanShowSurviveACommit) {
  struct Case {
    int player;
    int stat;
    std::uint8_t value;
    const char* control;
    QString shown;  // the placeholder of a list, the text of a field
  };
  // Player 1 is not offered the goalkeeper entry, so a stored 5 appears there as a placeholder, by
  // its name rather than in brackets. Bytes set for player 4 stay from case to case, so the later
  // cases commit several odd bytes at once.
  const Case cases[] = {
      {4, 7, 150, "cb_stats7", QStringLiteral("[150]")},
      {4, 6, 100, "cb_stats6", QStringLiteral("[100]")},
      {4, 13, 3, "cb_hand", QStringLiteral("[3]")},
      {4, 12, 9, "cb_POS", QStringLiteral("[9]")},
      {1, 12, 5, "cb_POS", QStringLiteral("5 - Goalkeeper")},
      {31, 4, 123, "ed_goal4", QStringLiteral("123")},
      {31, 6, 200, "ed_goal6", QStringLiteral("200")},
  };
  for (const Case& c : cases) {
    PlayerData(kTeam, c.player).stat(c.stat) = c.value;
    Show(kTeam, c.player);
    QWidget* control = window().findChild<QWidget*>(QLatin1String(c.control));
    if (auto* list = qobject_cast<QComboBox*>(control)) {
      EXPECT_EQ(list->currentIndex(), -1) << c.control;
      EXPECT_EQ(list->placeholderText(), c.shown) << c.control;
    } else {
      EXPECT_EQ(qobject_cast<QLineEdit*>(control)->text(), c.shown) << c.control;
    }
    // A copy, not a reference, taken after Show: the comparison then covers the commit alone, and
    // the whole player rather than just the byte under test.
    const Player before = PlayerData(kTeam, c.player);
    Choose(window().cb1, kTeam - 1);
    EXPECT_EQ(PlayerData(kTeam, c.player), before) << c.control;
  }
}

TEST_F(PlayerPageTest, AFirstPlayerStoredAsGoalkeeperIsShownSoAndKept) {
  PlayerData(kTeam, 1).stat(12) = 5;
  Show(kTeam, 1);
  EXPECT_TRUE(GoalkeeperLayout());
  // The five entries are 0 to 4. The layout follows the stored byte, even where the list does not
  // offer it.
  EXPECT_EQ(window().cb_POS->count(), 5);
  EXPECT_EQ(window().cb_POS->placeholderText(), PositionText(5));
}

}  // namespace
}  // namespace rinkedit::testing
