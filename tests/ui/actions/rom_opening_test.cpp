// Loading another ROM through cmd_input: confirmation, refusal without losing
// anything, what an accepted ROM replaces (and which chosen pictures it
// keeps), its identity shown, and the goalkeeper rule as part of a load.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QStatusBar>
#include <QToolTip>

#include "base/version.h"
#include "data/slot_table.h"
#include "patch/checksums.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "tests/support/bpeg_picture.h"
#include "tests/support/sample_rom.h"
#include "tests/ui/support/window_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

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
  EXPECT_EQ(ui().cb1->itemText(3), QStringLiteral("Team 04: OTHERTOWN"));  // the new ROM's names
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
    // The tooltip, as the mouse resting on the path shows it.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), ui().lbl_input->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ui().lbl_input, &hover);
    EXPECT_EQ(QToolTip::text().toStdString(), (path + '\n' + lines.join('\n')).toStdString());
    QToolTip::hideText();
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
