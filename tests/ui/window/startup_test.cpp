// Start-up: the ROM-required loop, the lists filled once, team 1 and player 1,
// and every control under its name.
#include <gmock/gmock.h>

#include "rom/layout.h"
#include "rom/league_rules.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/widgets/rating_list.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

// Runs the window's start-up with scripted answers: a file dialog, then an error box when no
// usable ROM came of it, again and again until a ROM is accepted or the user cancels. Answers must
// be queued before StartUp is called, because it asks for them while it runs. The other tests
// check what an accepted ROM puts into the lists and fields, how rating entries turn into text,
// and that the controls can be found by name.
const QString kNeedRomTitle = QStringLiteral("Program needs a valid ROM to run!");
const QString kNeedRomPrompt = QStringLiteral(
    "No valid ROM! Select another or exit the program.\rSo, do you want to load a ROM?");

// Adds no SetUp of its own, so no ROM is loaded when a test begins, and each test chooses its own
// way through start-up.
class StartUpTest : public WindowTest {};

TEST_F(StartUpTest, CancelInTheRomBoxEndsWithoutTheWindow) {
  platform().AnswerOpen(QString());  // the user closes the file dialog
  platform().AnswerMessage(MessageAnswer::Cancel);

  EXPECT_FALSE(window().StartUp());

  EXPECT_FALSE(window().isVisible());
  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
  EXPECT_EQ(box.title, kNeedRomTitle);
  EXPECT_EQ(box.prompt, kNeedRomPrompt);
  EXPECT_EQ(box.buttons, MessageButtons::RetryCancel);
  EXPECT_EQ(box.icon, MessageIcon::Error);
  // The detail gives the reason a file was refused; here no file was chosen, so there is none.
  EXPECT_TRUE(box.detail.isEmpty());
  EXPECT_TRUE(ui().lbl_input->text().isEmpty());
}

TEST_F(StartUpTest, RetryAsksAgainAndARefusedFileSaysWhy) {
  // One byte short of the size required, the nearest miss from below; the box must report this
  // length, 4194303.
  const std::vector<std::uint8_t> short_file(layout::kRomSize - 1, 0);
  const QString short_path = WriteFile(QStringLiteral("short.rom"), short_file);
  platform().AnswerOpen(QString());
  platform().AnswerMessage(MessageAnswer::Retry);
  platform().AnswerOpen(short_path);
  platform().AnswerMessage(MessageAnswer::Retry);
  platform().AnswerOpen(SamplePath());

  ASSERT_TRUE(window().StartUp());

  EXPECT_TRUE(window().isVisible());
  // Three dialogs but only two boxes: the third file is accepted, so nothing is asked after it.
  ASSERT_EQ(platform().open_requests().size(), 3u);
  for (const OpenFileRequest& dialog : platform().open_requests()) {
    EXPECT_EQ(dialog.title, QStringLiteral("Load Mardo ROM"));
    EXPECT_EQ(dialog.mask, QStringLiteral("*.ROM;*.jag"));
  }
  ASSERT_EQ(platform().messages().size(), 2u);
  for (const MessageRequest& box : platform().messages()) {
    EXPECT_EQ(box.title, kNeedRomTitle);
    EXPECT_EQ(box.prompt, kNeedRomPrompt);
    EXPECT_EQ(box.buttons, MessageButtons::RetryCancel);
  }
  // The boxes come in the order of the rounds: the first follows the cancelled dialog, the second
  // the short file.
  EXPECT_TRUE(platform().messages()[0].detail.isEmpty());
  const std::string detail = platform().messages()[1].detail.toStdString();
  EXPECT_THAT(detail, HasSubstr(short_path.toStdString()));
  EXPECT_THAT(detail, HasSubstr("4194303"));
  EXPECT_EQ(ui().lbl_input->text(), SamplePath());
}

TEST_F(StartUpTest, FillsTheListsAndShowsTeamOnePlayerOne) {
  StartOnSample();

  ASSERT_EQ(ui().cb1->count(), 28);
  for (int t = 1; t <= 28; ++t) {
    // Pads the number to two digits, and team t stands in row t - 1: row 8 reads "Team 09: ".
    const QString expected = QStringLiteral("Team %1: ").arg(t, 2, 10, QLatin1Char('0')) +
                             QString::fromStdString(model().team(t).name);
    EXPECT_EQ(ui().cb1->itemText(t - 1), expected);
  }
  EXPECT_TRUE(ui().cb1->itemText(8).startsWith(QStringLiteral("Team 09: ")));
  EXPECT_EQ(ui().cb1->currentIndex(), 0);

  ASSERT_EQ(ui().cb_POS->count(), 5);
  EXPECT_EQ(ui().cb_POS->itemText(3), QStringLiteral("3 - Right Defender"));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ui().cb_POS->itemData(i).toInt(), i);

  for (QComboBox* list :
       {ui().cb_stats6, ui().cb_stats7, ui().cb_stats8, ui().cb_stats9, ui().cb_stats10}) {
    ASSERT_EQ(list->count(), 100);
    // The text is the number shown with the entry in brackets, and the item's data is the entry
    // alone.
    EXPECT_EQ(list->itemText(0), QStringLiteral("40 (0)"));
    EXPECT_EQ(list->itemText(99), QStringLiteral("99 (99)"));
    EXPECT_EQ(list->itemData(57).toInt(), 57);
    // Compares pointers: the five lists must share one model object, not hold equal copies.
    EXPECT_EQ(list->model(), ui().cb_stats6->model()) << "one model for the five lists";
  }
  ASSERT_EQ(ui().cb_style->count(), 2);
  EXPECT_EQ(ui().cb_style->itemText(0), QStringLiteral("Sprawl"));
  // The data of this list is not the row number: rows 0 and 1 carry 59 and 60, so a row cannot
  // stand in for the value.
  EXPECT_EQ(ui().cb_style->itemData(0).toInt(), 59);
  EXPECT_EQ(ui().cb_style->itemText(1), QStringLiteral("Standup"));
  EXPECT_EQ(ui().cb_style->itemData(1).toInt(), 60);
  ASSERT_EQ(ui().cb_hand->count(), 2);
  EXPECT_EQ(ui().cb_hand->itemText(0), QStringLiteral("Left"));
  EXPECT_EQ(ui().cb_hand->itemText(1), QStringLiteral("Right"));
  ASSERT_EQ(ui().cb_BPEG->count(), 90);
  // Slots count from 1 and rows from 0, so row 0 shows slot 1.
  EXPECT_EQ(ui().cb_BPEG->itemText(0), QString::fromStdString(model().slot(1).label));
  EXPECT_EQ(ui().cb_BPEG->currentIndex(), 0);
  EXPECT_EQ(ui().lbl_bpegbytes->text(), QStringLiteral("24632 bytes"));
  for (QComboBox* list :
       {ui().cb_team1, ui().cb_team2, ui().cb_team3, ui().cb_team4, ui().cb_team5}) {
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->itemText(4), QStringLiteral("4"));
  }

  EXPECT_EQ(ui().scl1->value(), 10);
  EXPECT_EQ(ui().udn_player->value(), 1);
  EXPECT_EQ(ui().lbl_player->text(), QStringLiteral("1/32"));
  // The expected texts are read from the league, so the check holds whatever names the sample has.
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(1).name);
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(1, 1).name);
  EXPECT_EQ(ui().ed_stats1->text(), QString::number(PlayerData(1, 1).stat(1)));
  EXPECT_EQ(ui().lbl_input->text(), SamplePath());
  // Loading a ROM does not choose an output; that label stays empty until the user picks a file.
  EXPECT_TRUE(ui().lbl_output->text().isEmpty());
}

// Needs no window, as RatingText works from the entry alone. Neighbouring entries can share a
// number, as 1 and 2 both give 41, so the text cannot be turned back into an entry.
TEST(RatingTextTest, MapsEntriesToTheNumbersShown) {
  const std::pair<int, const char*> cases[] = {{0, "40"},  {1, "41"},  {2, "41"},  {61, "77"},
                                               {65, "79"}, {66, "79"}, {98, "99"}, {99, "99"}};
  for (const auto& [entry, text] : cases)
    EXPECT_EQ(RatingText(entry), QLatin1String(text)) << entry;
  std::map<QString, int> seen;
  for (int i = 0; i < kRatingEntries; ++i) ++seen[RatingText(i)];
  int twice = 0;
  // The comparison adds 1 for each number that exactly two entries share.
  for (const auto& [text, count] : seen) twice += count == 2;
  EXPECT_EQ(seen.size(), 60u);
  // With 100 entries on 60 numbers, 40 numbers used twice take 80 entries and leave 20 for the
  // other 20 numbers, so none is used three times.
  EXPECT_EQ(twice, 40);
}

// The lists are filled from the first ROM accepted; a refused one fills nothing.
TEST_F(StartUpTest, ThePagesStayEmptyUntilARomIsAccepted) {
  // A file of no bytes is refused like any other wrong size, and Cancel then ends the loop.
  platform().AnswerOpen(WriteFile(QStringLiteral("empty.rom"), {}));
  platform().AnswerMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(window().StartUp());
  EXPECT_EQ(ui().cb1->count(), 0);
  EXPECT_EQ(ui().cb_BPEG->count(), 0);
  EXPECT_TRUE(ui().ed_teamname->text().isEmpty());
  EXPECT_TRUE(ui().ed_playername->text().isEmpty());
}

// The form's 111 controls, each found under its own name.
TEST_F(StartUpTest, EveryControlCarriesItsName) {
  QStringList names = {QStringLiteral("frm1"), QStringLiteral("cd1")};
  for (int i = 1; i <= 6; ++i) names << QStringLiteral("fr%1").arg(i);
  // Spelled out because the numbering has gaps: there is no 16, 19 or 20.
  for (int i : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
    names << QStringLiteral("lbl%1").arg(i);
  }
  for (int i = 1; i <= 5; ++i) {
    // The second half of the ratings is numbered on from the first: i = 1 gives ed_stats1 but
    // lbl_stats6 and cb_stats6.
    names << QStringLiteral("cb_team%1").arg(i) << QStringLiteral("ed_stats%1").arg(i)
          << QStringLiteral("lbl_stats%1").arg(i + 5) << QStringLiteral("cb_stats%1").arg(i + 5);
  }
  for (int i = 1; i <= 4; ++i) {
    // The goalie fields start at 3, so i from 1 to 4 gives ed_goal3 to ed_goal6.
    names << QStringLiteral("ed_comment%1").arg(i) << QStringLiteral("ed_goal%1").arg(i + 2);
    for (int k = 1; k <= 4; ++k) names << QStringLiteral("lbl_c%1g%2").arg(i).arg(k);
  }
  for (const char* name :
       {"cb1",           "scl1",          "ed_teamname",    "ed_franchise",   "udn_player",
        "lbl_player",    "ed_playername", "cb_POS",         "cb_hand",        "cb_style",
        "chk_scr1",      "chk_pk1",       "chk_pp1",        "chk_pk2",        "chk_pp2",
        "chk_chk",       "chk_scr2",      "opt_home",       "opt_away",       "cb_BPEG",
        "lbl_bpegbytes", "lbl_BPEGfile",  "cmd_selectBPEG", "cmd_input",      "lbl_input",
        "cmd_output",    "lbl_output",    "cmd_save",       "cmd_savevalues", "cmd_loadvalues"}) {
    names << QLatin1String(name);
  }
  // Guards the list itself against a lost name: 2 + 6 + 29 + 20 + 24 + 30 = 111.
  ASSERT_EQ(names.size(), 111);
  // The window is checked apart because findChildren looks only below it, which is also why the
  // loop skips the first name.
  EXPECT_EQ(window().objectName(), QStringLiteral("frm1"));
  for (const QString& name : names.mid(1)) {
    // Exactly one match fails both a missing name and a repeated one, and searching for QObject
    // also finds objects that are not widgets.
    EXPECT_EQ(window().findChildren<QObject*>(name).size(), 1) << name.toStdString();
  }
}

}  // namespace
}  // namespace rinkedit::testing
