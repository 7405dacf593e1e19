// Loading another ROM through cmd_input: confirmation, refusal without losing
// anything, and what an accepted ROM replaces.
#include <gmock/gmock.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "base/layout.h"
#include "base/version.h"
#include "data/slot_table.h"
#include "patch/checksums.h"
#include "tests/ui/window_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Drives the input button with prepared dialog answers and checks what is left of the model, the
// fields and the loaded image afterwards. SetUp loads the sample and leaves two edits on team 4,
// player 3, so that a test can tell kept work from replaced work. Answers are given before the
// click, in the order in which the dialogs will ask for them, and the platform's record of
// requests is read afterwards. The last test compares the size and checksums on display with
// values worked out from the file's bytes.
class LoadRomTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    // An edit still only in the window's model.
    Show(4, 3);
    TypeInto(window().ed_teamname, QStringLiteral("edited"));
    TypeInto(window().ed_stats2, QStringLiteral("123"));
    // Leaving the field is what stores its value; without the Tab the 123 would be only in the
    // field and not yet in the model.
    PressTab(window().ed_stats2);
  }
};

TEST_F(LoadRomTest, NoInTheConfirmationChangesNothing) {
  // This has to be a copy: model() refers to the live model, which would otherwise be compared
  // with itself.
  const EditorModel before = model();
  platform().AnswerMessage(MessageAnswer::No);
  Click(window().cmd_input);

  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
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
  // Set before the snapshot below, so that comparing the models also covers a picture chosen but
  // not yet saved.
  model().slot_file(12) = "/pictures/twelve.bpeg";
  const EditorModel before = model();
  const std::optional<RomImage> image_before = window().state().image;
  // Three dialogs follow from one click: Yes to the confirmation, the bad path for the open
  // dialog, then Ok to the box that gives the reason.
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(bad_path);
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(window().cmd_input);

  EXPECT_EQ(model(), before);
  EXPECT_EQ(window().state().image, image_before);
  EXPECT_EQ(model().team(4).name, "EDITED");
  EXPECT_EQ(PlayerData(4, 3).stat(2), 123);
  EXPECT_EQ(window().ed_teamname->text(), QStringLiteral("EDITED"));
  EXPECT_EQ(window().ed_stats2->text(), QStringLiteral("123"));
  EXPECT_EQ(window().lbl_input->text(), SamplePath());
  // The confirmation is message 0 and the refusal message 1; the assertion stops the test before
  // index 1 is read if the second box never came.
  ASSERT_EQ(platform().messages().size(), 2u);
  const MessageRequest& why = platform().messages()[1];
  EXPECT_EQ(why.icon, MessageIcon::Information);
  EXPECT_EQ(why.buttons, MessageButtons::Ok);
  EXPECT_THAT(why.prompt.toStdString(), HasSubstr(bad_path.toStdString()));
  EXPECT_THAT(why.prompt.toStdString(), HasSubstr("slot 12"));
}

TEST_F(LoadRomTest, AnAcceptedRomReplacesTheModelButKeepsPicturesAndListTexts) {
  std::vector<std::uint8_t> other = SampleBytes();
  // The name field is filled with blanks to 12 characters: nine letters and three blanks. The
  // array also holds a terminating zero, which the copy of exactly 12 leaves out; the model then
  // gives the name without its blanks.
  const char renamed[] = "OTHERTOWN   ";
  std::copy(renamed, renamed + 12, other.begin() + static_cast<long>(layout::TeamNameOffset(4)));
  const QString other_path = WriteFile(QStringLiteral("other.rom"), other);
  model().slot_file(12) = "/pictures/twelve.bpeg";
  model().slot_file(0) = "/pictures/none.bpeg";
  // Entry 3 is team 4, as the list counts from 0 and the teams from 1. Its text is kept here to
  // compare with after the load.
  const QString list_text = window().cb1->itemText(3);

  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(other_path);
  Click(window().cmd_input);

  EXPECT_EQ(window().lbl_input->text(), other_path);
  EXPECT_EQ(model().team(4).name, "OTHERTOWN");
  // The edit from SetUp must be gone; this relies on the sample holding something other than 123
  // in this stat.
  EXPECT_NE(PlayerData(4, 3).stat(2), 123);
  EXPECT_EQ(model().slot_file(12), "/pictures/twelve.bpeg");
  EXPECT_EQ(model().slot_file(0), "/pictures/none.bpeg");
  // The pages show the new model for the same team and player; the list keeps its texts.
  EXPECT_EQ(window().CurrentTeam(), 4);
  EXPECT_EQ(window().udn_player->value(), 3);
  EXPECT_EQ(window().ed_teamname->text(), QStringLiteral("OTHERTOWN"));
  EXPECT_EQ(window().ed_stats2->text(), QString::number(PlayerData(4, 3).stat(2)));
  EXPECT_EQ(window().cb1->itemText(3), list_text);
  EXPECT_EQ(platform().messages().size(), 1u);  // the confirmation only
}

// What ROM databases list, for the file as it was loaded: a save leaves it, a
// load replaces it.
TEST_F(LoadRomTest, TheTooltipAndAboutShowTheLoadedFilesSizeAndChecksums) {
  // Works out the expected lines from the bytes passed in, without asking the window, then looks
  // for them in the tooltip and in the About box. It opens that box itself, so it adds a message
  // on each call.
  const auto expect_shown = [this](const QString& path, const std::vector<std::uint8_t>& bytes) {
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<qsizetype>(bytes.size()));
    // The size is a fixed text, so the bytes passed in must be 4 MiB (4 * 1024 * 1024). The CRC is
    // padded with zeros to eight hex digits: a value of 0xabc would read 00000abc.
    const QStringList lines = {
        QStringLiteral("4,194,304 bytes"),
        QStringLiteral("CRC32: %1").arg(Crc32(bytes), 8, 16, QLatin1Char('0')),
        QStringLiteral("SHA-1: ") +
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex()),
    };
    // The tooltip has the full path and breaks its lines with \n; the About box below has only the
    // file name and breaks them with \r.
    EXPECT_EQ(window().lbl_input->toolTip().toStdString(),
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
  // The edits from SetUp are in the model at this point, yet the checksums expected are those of
  // the untouched sample file.
  expect_shown(SamplePath(), SampleBytes());

  platform().AnswerSave(QFileInfo(SamplePath()).dir().filePath(QStringLiteral("saved.rom")));
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(window().cmd_save);
  // Makes sure that the save went through; otherwise the unchanged checksums after it would prove
  // nothing.
  ASSERT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"));
  expect_shown(SamplePath(), SampleBytes());

  std::vector<std::uint8_t> other = SampleBytes();
  // One flipped bit keeps the size and changes both checksums, so values left over from the first
  // ROM would be noticed.
  other[layout::TeamNameOffset(4)] ^= 1;
  const QString other_path = WriteFile(QStringLiteral("identity.rom"), other);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(other_path);
  Click(window().cmd_input);
  expect_shown(other_path, other);
}

}  // namespace
}  // namespace rinkedit::testing
