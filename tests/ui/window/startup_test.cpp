// Start-up and loading a ROM: the ROM-required loop, the lists filled once,
// team 1 and player 1; another ROM through cmd_input: confirmation, refusal
// without losing anything, what an accepted ROM replaces, and the goalkeeper
// rule as part of a load.
#include <gmock/gmock.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

#include "base/version.h"
#include "data/slot_table.h"
#include "patch/checksums.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "tests/support/bpeg_picture.h"
#include "tests/support/sample_rom.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/widgets/rating_list.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const QString kNeedRomTitle = QStringLiteral("Program needs a valid ROM to run!");
const QString kNeedRomPrompt = QStringLiteral(
    "No valid ROM! Select another or exit the program.\rSo, do you want to load a ROM?");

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
  EXPECT_TRUE(box.detail.isEmpty());
  EXPECT_TRUE(ui().lbl_input->text().isEmpty());
}

TEST_F(StartUpTest, RetryAsksAgainAndARefusedFileSaysWhy) {
  const std::vector<std::uint8_t> short_file(layout::kRomSize - 1, 0);
  const QString short_path = WriteFile(QStringLiteral("short.rom"), short_file);
  platform().AnswerOpen(QString());
  platform().AnswerMessage(MessageAnswer::Retry);
  platform().AnswerOpen(short_path);
  platform().AnswerMessage(MessageAnswer::Retry);
  platform().AnswerOpen(SamplePath());

  ASSERT_TRUE(window().StartUp());

  EXPECT_TRUE(window().isVisible());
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
    EXPECT_EQ(list->itemText(0), QStringLiteral("40"));
    EXPECT_EQ(list->itemText(99), QStringLiteral("99"));
    EXPECT_EQ(list->itemData(57).toInt(), 57);
    EXPECT_EQ(list->model(), ui().cb_stats6->model()) << "one model for the five lists";
  }
  ASSERT_EQ(ui().cb_style->count(), 2);
  EXPECT_EQ(ui().cb_style->itemText(0), QStringLiteral("Sprawl"));
  EXPECT_EQ(ui().cb_style->itemData(0).toInt(), 59);
  EXPECT_EQ(ui().cb_style->itemText(1), QStringLiteral("Standup"));
  EXPECT_EQ(ui().cb_style->itemData(1).toInt(), 60);
  ASSERT_EQ(ui().cb_hand->count(), 2);
  EXPECT_EQ(ui().cb_hand->itemText(0), QStringLiteral("Left"));
  EXPECT_EQ(ui().cb_hand->itemText(1), QStringLiteral("Right"));
  ASSERT_EQ(ui().cb_BPEG->count(), 90);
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
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(1).name);
  EXPECT_EQ(ui().ed_playername->text().toStdString(), PlayerData(1, 1).name);
  EXPECT_EQ(ui().ed_stats1->text(), QString::number(PlayerData(1, 1).stat(1)));
  EXPECT_EQ(ui().lbl_input->text(), SamplePath());
  EXPECT_TRUE(ui().lbl_output->text().isEmpty());
}

TEST(RatingTextTest, MapsEntriesToTheNumbersShown) {
  const std::pair<int, const char*> cases[] = {{0, "40"},  {1, "41"},  {2, "41"},  {61, "77"},
                                               {65, "79"}, {66, "79"}, {98, "99"}, {99, "99"}};
  for (const auto& [entry, text] : cases)
    EXPECT_EQ(RatingText(entry), QLatin1String(text)) << entry;
  std::map<QString, int> seen;
  for (int i = 0; i < kRatingEntries; ++i) ++seen[RatingText(i)];
  int twice = 0;
  for (const auto& [text, count] : seen) twice += count == 2;
  EXPECT_EQ(seen.size(), 60u);
  EXPECT_EQ(twice, 40);
}

// The lists are filled from the first ROM accepted; a refused one fills nothing.
TEST_F(StartUpTest, ThePagesStayEmptyUntilARomIsAccepted) {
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
  for (int i : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                17, 18, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32}) {
    names << QStringLiteral("lbl%1").arg(i);
  }
  for (int i = 1; i <= 5; ++i) {
    names << QStringLiteral("cb_team%1").arg(i) << QStringLiteral("ed_stats%1").arg(i)
          << QStringLiteral("lbl_stats%1").arg(i + 5) << QStringLiteral("cb_stats%1").arg(i + 5);
  }
  for (int i = 1; i <= 4; ++i) {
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
  ASSERT_EQ(names.size(), 111);
  EXPECT_EQ(window().objectName(), QStringLiteral("frm1"));
  for (const QString& name : names.mid(1)) {
    EXPECT_EQ(window().findChildren<QObject*>(name).size(), 1) << name.toStdString();
  }
}

class LoadRomTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    // An edit still only in the window's model.
    Show(4, 3);
    TypeInto(ui().ed_teamname, QStringLiteral("edited"));
    TypeInto(ui().ed_stats2, QStringLiteral("123"));
    PressTab(ui().ed_stats2);
  }
};

// With unsaved changes, Load ROM first asks what closing asks; Cancel there
// ends it, Discard goes on to the load's own question.
TEST_F(LoadRomTest, UnsavedChangesAreAskedAboutFirstAndCancelChangesNothing) {
  const EditorModel before = model();
  platform().AnswerMessage(MessageAnswer::Cancel);
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("&Load ROM…"));
  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& ask = platform().messages()[0];
  EXPECT_EQ(ask.prompt, QStringLiteral("Save changes?\rSave asks for the output file first."));
  EXPECT_EQ(ask.buttons, MessageButtons::SaveDiscardCancel);
  EXPECT_EQ(model(), before);
  EXPECT_TRUE(window().isWindowModified());
  EXPECT_EQ(platform().open_requests().size(), 1u);  // the one at start-up

  // Save writes the output chosen, then the load goes on.
  const QString output = QFileInfo(SamplePath()).dir().filePath(QStringLiteral("first.rom"));
  platform().AnswerSave(output);
  Click(ui().cmd_output);
  platform().AnswerMessage(MessageAnswer::Save);
  platform().AnswerMessage(MessageAnswer::Ok);  // "File created successfully!"
  platform().AnswerMessage(MessageAnswer::No);  // the load's own question
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("&Load ROM…"));
  ASSERT_EQ(platform().messages().size(), 4u);
  EXPECT_EQ(platform().messages()[1].prompt.toStdString(),
            "Save changes?\rSave writes the ROM first.rom (in " +
                QFileInfo(output).path().toStdString() + ").");
  EXPECT_EQ(platform().messages()[2].title, QStringLiteral("OSSOM!"));
  EXPECT_EQ(platform().messages()[3].title, QStringLiteral("Open new file - please note!"));
  EXPECT_FALSE(window().isWindowModified());
  EXPECT_TRUE(QFileInfo::exists(output));
}

TEST_F(LoadRomTest, NoInTheConfirmationChangesNothing) {
  const EditorModel before = model();
  platform().AnswerMessage(MessageAnswer::Discard);
  platform().AnswerMessage(MessageAnswer::No);
  Click(ui().cmd_input);

  ASSERT_EQ(platform().messages().size(), 2u);
  const MessageRequest& box = platform().messages()[1];
  EXPECT_EQ(box.title, QStringLiteral("Open new file - please note!"));
  EXPECT_EQ(box.prompt,
            QStringLiteral("Please note that opening another rom\rwill invalidate all your current "
                           "work!\rMake sure you save your work first!\rSo, are you sure you want "
                           "to load a new ROM?"));
  EXPECT_EQ(box.buttons, MessageButtons::YesNo);
  EXPECT_EQ(box.icon, MessageIcon::Question);
  EXPECT_EQ(model(), before);
  EXPECT_TRUE(platform().open_requests().size() == 1u);  // the one at start-up
}

TEST_F(LoadRomTest, ARefusedRomLeavesEveryEditInPlaceAndSaysWhy) {
  std::vector<std::uint8_t> bad = SampleBytes();
  bad[Slot(12).start] = 'X';  // no picture where slot 12 begins
  const QString bad_path = WriteFile(QStringLiteral("bad.rom"), bad);
  window().editor().SetSlotFile(12, "/pictures/twelve.bpeg");
  const EditorModel before = model();
  const std::optional<RomImage> image_before = window().state().image;
  platform().AnswerMessage(MessageAnswer::Discard);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(bad_path);
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(ui().cmd_input);

  EXPECT_EQ(model(), before);
  EXPECT_EQ(window().state().image, image_before);
  EXPECT_EQ(model().team(4).name, "EDITED");
  EXPECT_EQ(PlayerData(4, 3).stat(2), 123);
  EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("EDITED"));
  EXPECT_EQ(ui().ed_stats2->text(), QStringLiteral("123"));
  EXPECT_EQ(ui().lbl_input->text(), SamplePath());
  ASSERT_EQ(platform().messages().size(), 3u);
  const MessageRequest& why = platform().messages()[2];
  EXPECT_EQ(why.icon, MessageIcon::Information);
  EXPECT_EQ(why.buttons, MessageButtons::Ok);
  EXPECT_THAT(why.prompt.toStdString(), HasSubstr(bad_path.toStdString()));
  EXPECT_THAT(why.prompt.toStdString(), HasSubstr("slot 12"));
}

// The chosen pictures are checked against the new ROM's slots as a choice is:
// one that fits stays chosen and leaves the window modified; one that does not
// is dropped and named. The slot list's texts follow the new ROM, the team
// list's stay.
TEST_F(LoadRomTest, AnAcceptedRomReplacesTheModelAndKeepsOnlyPicturesThatFit) {
  std::vector<std::uint8_t> other = SampleBytes();
  const char renamed[] = "OTHERTOWN   ";
  std::copy(renamed, renamed + 12, other.begin() + static_cast<long>(layout::TeamNameOffset(4)));
  other[Slot(12).start + 5] += 1;  // slot 12's picture one unit (16 pixels) wider
  const QString other_path = WriteFile(QStringLiteral("other.rom"), other);
  const auto picture = [this](int slot, const char* name) {
    const SlotInfo& info = model().slot(slot);
    return WriteFile(QLatin1String(name), BpegPicture(100, {.width_units = info.width / 16,
                                                            .height_units = info.height / 16}));
  };
  const QString twelve = picture(12, "twelve.bpeg");
  const QString thirteen = picture(13, "thirteen.bpeg");
  for (const auto& [slot, path] : {std::pair{12, twelve}, std::pair{13, thirteen}}) {
    Choose(ui().cb_BPEG, slot - 1);
    platform().AnswerOpen(path);
    Click(ui().cmd_selectBPEG);
  }
  window().editor().SetSlotFile(0, "/pictures/none.bpeg");
  const QString list_text = ui().cb1->itemText(3);
  const QString slot_text = ui().cb_BPEG->itemText(11);
  const SlotInfo twelve_before = model().slot(12);

  platform().AnswerMessage(MessageAnswer::Discard);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(other_path);
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(ui().cmd_input);

  EXPECT_EQ(ui().lbl_input->text(), other_path);
  EXPECT_EQ(model().team(4).name, "OTHERTOWN");
  EXPECT_NE(PlayerData(4, 3).stat(2), 123);
  EXPECT_EQ(model().slot_file(12), "");
  EXPECT_EQ(model().slot_file(13), thirteen.toStdString());
  EXPECT_EQ(model().slot_file(0), "/pictures/none.bpeg");
  EXPECT_TRUE(window().isWindowModified());  // a save has the kept picture to write
  ASSERT_EQ(platform().messages().size(), 3u);
  const MessageRequest& dropped = platform().messages()[2];
  EXPECT_EQ(dropped.title, QStringLiteral("Pictures dropped"));
  EXPECT_THAT(dropped.prompt.toStdString(),
              HasSubstr(twelve.toStdString() + " is " + std::to_string(twelve_before.width) + "x" +
                        std::to_string(twelve_before.height) + " pixels; the picture in slot 12"));
  EXPECT_EQ(model().slot(12).width, twelve_before.width + 16);
  EXPECT_THAT(dropped.prompt.toStdString(), Not(HasSubstr("thirteen")));
  // The pages show the new model for the same team and player.
  EXPECT_EQ(CurrentTeam(), 4);
  EXPECT_EQ(ui().udn_player->value(), 3);
  EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("OTHERTOWN"));
  EXPECT_EQ(ui().ed_stats2->text(), QString::number(PlayerData(4, 3).stat(2)));
  EXPECT_EQ(ui().cb1->itemText(3), list_text);
  EXPECT_NE(ui().cb_BPEG->itemText(11), slot_text);
  EXPECT_EQ(ui().cb_BPEG->itemText(11), QString::fromStdString(model().slot(12).label));
  EXPECT_EQ(ui().cb_BPEG->count(), 90);

  // Closing asks, though no step was made since the load.
  platform().AnswerMessage(MessageAnswer::Cancel);
  PressCtrl(Qt::Key_Q);
  EXPECT_TRUE(window().isVisible());
}

// What ROM databases list, for the file as it was loaded: a save leaves it, a
// load replaces it.
TEST_F(LoadRomTest, TheTooltipAndAboutShowTheLoadedFilesSizeAndChecksums) {
  const auto expect_shown = [this](const QString& path, const std::vector<std::uint8_t>& bytes) {
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    const QStringList lines = {
        QStringLiteral("4,194,304 bytes"),
        QStringLiteral("CRC32: %1").arg(Crc32(bytes), 8, 16, QLatin1Char('0')),
        QStringLiteral("SHA-1: ") +
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()),
    };
    EXPECT_EQ(ui().lbl_input->toolTip().toStdString(),
              (path + '\n' + lines.join('\n')).toStdString());
    platform().AnswerMessage(MessageAnswer::Ok);
    ChooseFromMenuBar(QStringLiteral("&Help"), QStringLiteral("&About rinkedit"));
    EXPECT_THAT(platform().messages().back().prompt.toStdString(),
                StartsWith("rinkedit " + std::string(VersionText()) + "\r\r"));
    EXPECT_THAT(
        platform().messages().back().prompt.toStdString(),
        HasSubstr(("\r\rLoaded ROM: " + QFileInfo(path).fileName() + '\r' + lines.join('\r'))
                      .toStdString()));
  };
  expect_shown(SamplePath(), SampleBytes());

  platform().AnswerSave(QFileInfo(SamplePath()).dir().filePath(QStringLiteral("saved.rom")));
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(ui().cmd_save);
  ASSERT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"));
  expect_shown(SamplePath(), SampleBytes());

  std::vector<std::uint8_t> other = SampleBytes();
  other[layout::TeamNameOffset(4)] ^= 1;
  const QString other_path = WriteFile(QStringLiteral("identity.rom"), other);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(other_path);
  Click(ui().cmd_input);
  expect_shown(other_path, other);
}

// A ROM whose goalkeepers do not end a roster in one block is loaded with the
// block made whole: part of the load, so no step and no unsaved mark; the
// status bar names the players it changed.
TEST_F(LoadRomTest, ALoadMakesTheGoalkeeperBlockWholeAndSaysWhom) {
  std::vector<std::uint8_t> rom = SampleBytes();
  const Team& team = Sample().model.team(1);  // 32 named players
  std::size_t record = team.pointer(layout::kFieldPlayerList);
  for (int p = 1; p <= 32; ++p) {
    const std::uint8_t codes[] = {kGoalkeeperCode, 0, 2};  // players 30, 31, 32
    if (p >= 30) rom[record + kPositionStat - 1] = codes[p - 30];
    record += layout::kStatCount + team.player(p).name.size() + 1;
  }
  platform().AnswerMessage(MessageAnswer::Discard);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(WriteFile(QStringLiteral("open-block.rom"), rom));
  Click(ui().cmd_input);

  for (int p : {30, 31, 32}) EXPECT_EQ(PlayerData(1, p).stat(kPositionStat), kGoalkeeperCode) << p;
  EXPECT_FALSE(window().isWindowModified());
  EXPECT_FALSE(window().act_undo->isEnabled());
  EXPECT_EQ(window().statusBar()->currentMessage().toStdString(),
            "team 1 (ALDERHOLM): players 31 " + team.player(31).name + " and 32 " +
                team.player(32).name +
                " made goalkeepers: the goalkeepers end the roster in one block with player 32");
}

}  // namespace
}  // namespace rinkedit::testing
