// The image slot page: the size caption, the dialog's title, and the tests a
// chosen picture goes through, in order, each with its own message.
#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "data/slot_table.h"
#include "tests/support/bpeg_picture.h"
#include "tests/ui/support/window_fixture.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

// Chooses picture files for image slots through a scripted file dialog and checks the model, the
// two captions and the message boxes. Picture() builds a file that fits a slot unless told
// otherwise, and ChooseFile() sets the answers before it clicks, because the click runs the dialog
// and a refusal's message box to their end. An accepted path lands in the model's slot_file and in
// the file label; a refusal must leave both alone. Later tests take the choice out again, undo
// that, and write a slot's picture to disk. The "\r" in the text below separates the lines of the
// prompt.
const QString kTooBig =
    QStringLiteral("BPEG file is too big for this slot!\rConsider increasing the compression");

// Starts on the sample with slot 1 selected, which is why several tests choose a file without
// calling SelectSlot first.
class ImageSlotTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }

  // A picture file for `slot`: the magic, the slot's dimensions moved by the
  // given 16-pixel units, padded to `length` bytes, the quantiser at byte 96.
  QString Picture(const QString& name, int slot, std::size_t length, const char* magic = "BPEG",
                  int wider = 0, int taller = 0, std::uint8_t quantiser = 30) {
    // Sizes are counted in units of 16 pixels: slot 1 is 320x240, so 20 by 15 units, and `wider` =
    // -1 gives 19 units, or 304 pixels. Taking the size from the model makes the file fit
    // whichever slot is passed.
    const SlotInfo& info = model().slot(slot);
    return WriteFile(name, BpegPicture(length, {.width_units = info.width / 16 + wider,
                                                .height_units = info.height / 16 + taller,
                                                .quantiser = quantiser,
                                                .magic = magic}));
  }

  // Slots count from 1 and list entries from 0, so slot 20 is entry 19.
  void SelectSlot(int slot) { Choose(ui().cb_BPEG, slot - 1); }

  // Chooses `path` for the selected slot through the dialog.
  void ChooseFile(const QString& path, bool refused = false) {
    platform().AnswerOpen(path);
    // A refusal opens a message box, which needs its own answer ready; a file that is taken opens
    // none.
    if (refused) platform().AnswerMessage(MessageAnswer::Ok);
    Click(ui().cmd_selectBPEG);
  }
};

TEST_F(ImageSlotTest, TheCaptionShowsTheSlotsLimitAndNothingForLogos) {
  EXPECT_EQ(ui().lbl_bpegbytes->text(), QStringLiteral("24632 bytes"));
  // The cases sit on both sides of the logo range: 14 and 43 show a limit, 15 and 42 show none.
  const std::pair<int, QString> cases[] = {
      {1, QStringLiteral("24632 bytes")},
      {14, QString::number(Slot(14).size()) + QStringLiteral(" bytes")},
      {15, QString()},
      {20, QString()},
      {42, QString()},
      {43, QStringLiteral("43080 bytes")},  // its last four bytes are slot 44's
      {90, QString::number(Slot(90).size()) + QStringLiteral(" bytes")},
  };
  for (const auto& [slot, caption] : cases) {
    SelectSlot(slot);
    EXPECT_EQ(ui().lbl_bpegbytes->text(), caption) << slot;
  }
}

TEST_F(ImageSlotTest, TheDialogNamesTheSlotAndItsSizeAndCancelChangesNothing) {
  SelectSlot(20);
  // An empty path is the answer of a cancelled dialog.
  ChooseFile(QString());
  ASSERT_EQ(platform().open_requests().size(), 2u);  // the ROM's, then this one
  const OpenFileRequest& dialog = platform().open_requests()[1];
  EXPECT_EQ(dialog.title, QStringLiteral("Load file for ") +
                              QString::fromStdString(model().slot(20).label) +
                              QStringLiteral(", at most1184 bytes"));
  EXPECT_EQ(dialog.mask, QStringLiteral("*"));  // files without an extension too
  EXPECT_TRUE(platform().messages().empty());
  EXPECT_TRUE(model().slot_file(20).empty());
  EXPECT_TRUE(ui().lbl_BPEGfile->text().isEmpty());
}

// The tests run in order and the first that fails speaks; the earlier choice
// and both captions stay as they were.
TEST_F(ImageSlotTest, ARefusedFileKeepsTheEarlierChoice) {
  // A valid choice comes first, so that "unchanged" differs from "empty" in the checks below.
  const QString earlier = Picture(QStringLiteral("earlier.bpeg"), 1, 100);
  ChooseFile(earlier);
  ASSERT_EQ(model().slot_file(1), earlier.toStdString());

  struct Case {
    const char* what;
    QString path;
    QString title;
    QString caption;  // the prompt's first line, the window's own; empty for none
    QString reason;   // a part of the core's reason, which follows it
    MessageIcon icon;
  };
  // Adding a suffix to a file just written gives a path in a real folder where no such file
  // exists.
  const QString missing = WriteFile(QStringLiteral("gone.bpeg"), {}) + QStringLiteral(".not");
  // The cases follow the order of the tests, and one file fails two of them: narrow.bpeg has the
  // wrong width and, at 30000 bytes, is also over the limit of 24632, yet only its dimensions are
  // reported. A header takes 97 bytes because the quantiser is at byte 96, so the 100-byte files
  // get past the length test.
  const Case cases[] = {
      {"no such file", missing, QStringLiteral("Cannot read picture"), QString(), missing,
       MessageIcon::Error},
      {"shorter than the header", Picture(QStringLiteral("short.bpeg"), 1, 7),
       QStringLiteral("Not a picture"), QString(),
       QStringLiteral("short.bpeg is 7 bytes, shorter than a picture header (97 bytes)"),
       MessageIcon::Error},
      {"quantiser of no quality", Picture(QStringLiteral("q31.bpeg"), 1, 100, "BPEG", 0, 0, 31),
       QStringLiteral("Not a picture"), QString(),
       QStringLiteral("q31.bpeg has quantiser 31, which has no quality"), MessageIcon::Error},
      {"magic in lower case", Picture(QStringLiteral("lower.bpeg"), 1, 100, "bpeg"),
       QStringLiteral("Tricked me, you have not."), QStringLiteral("File is not a valid BPEG!"),
       QStringLiteral("lower.bpeg does not begin with \"BPEG\""), MessageIcon::Error},
      {"one unit narrower and too big",
       Picture(QStringLiteral("narrow.bpeg"), 1, 30000, "BPEG", -1, 0), QString(),
       QStringLiteral("BPEG has wrong dimensions!"),
       QStringLiteral("narrow.bpeg is 304x240 pixels; the picture in slot 1 (menu arena "
                      "background) is 320x240 pixels"),
       MessageIcon::None},
      {"one unit taller", Picture(QStringLiteral("tall.bpeg"), 1, 100, "BPEG", 0, 1), QString(),
       QStringLiteral("BPEG has wrong dimensions!"), QStringLiteral("tall.bpeg is 320x256 pixels"),
       MessageIcon::None},
      {"one byte too big", Picture(QStringLiteral("big.bpeg"), 1, 24633),
       QStringLiteral("Close, but no cigar!"), kTooBig,
       QStringLiteral("big.bpeg is 24633 bytes, 1 byte more than the 24632 bytes slot 1 (menu "
                      "arena background) can take"),
       MessageIcon::Error},
  };
  const EditorModel before = model();
  for (const Case& c : cases) {
    // The scripted platform keeps its earlier messages, so the count before the click is needed to
    // show that this file brought exactly one more.
    const std::size_t shown = platform().messages().size();
    ChooseFile(c.path, true);
    ASSERT_EQ(platform().messages().size(), shown + 1) << c.what;
    const MessageRequest& box = platform().messages().back();
    EXPECT_EQ(box.title, c.title) << c.what;
    if (!c.caption.isEmpty()) {
      // The "\r" after the caption makes sure that it fills the whole first line and that the
      // reason starts on the next one.
      EXPECT_TRUE(box.prompt.startsWith(c.caption + QStringLiteral("\r"))) << c.what;
    }
    EXPECT_THAT(box.prompt.toStdString(), HasSubstr(c.reason.toStdString())) << c.what;
    EXPECT_EQ(box.buttons, MessageButtons::Ok) << c.what;
    EXPECT_EQ(box.icon, c.icon) << c.what;
    // The model still holds the earlier path, and comparing all of it shows that a refusal changes
    // no other field either.
    EXPECT_EQ(model(), before) << c.what;
    EXPECT_EQ(ui().lbl_BPEGfile->text(), earlier) << c.what;
    EXPECT_EQ(ui().lbl_bpegbytes->text(), QStringLiteral("24632 bytes")) << c.what;
  }
}

TEST_F(ImageSlotTest, AFileOfExactlyTheLimitIsTakenAndSlot43StopsShortOfSlot44) {
  struct Case {
    int slot;
    std::size_t length;
    bool taken;
  };
  // The limit is inclusive: 43080 bytes fit slot 43 and 43081 do not. The two slot 43 cases depend
  // on their order, because the refused file has to meet a slot that already holds a choice.
  const Case cases[] = {
      {1, 24632, true},
      {43, 43080, true},
      {43, 43081, false},
      {20, 5000, true},  // logos are repacked: no limit
  };
  for (const Case& c : cases) {
    SelectSlot(c.slot);
    // Slot and length are both part of the file name, so the two files for slot 43 have different
    // paths and the check after a refusal can tell them apart.
    const QString path =
        Picture(QStringLiteral("slot%1_%2.bpeg").arg(c.slot).arg(c.length), c.slot, c.length);
    const std::size_t shown = platform().messages().size();
    ChooseFile(path, !c.taken);
    if (c.taken) {
      EXPECT_EQ(platform().messages().size(), shown) << c.slot << " " << c.length;
      EXPECT_EQ(model().slot_file(c.slot), path.toStdString());
      EXPECT_EQ(ui().lbl_BPEGfile->text(), path);
    } else {
      ASSERT_EQ(platform().messages().size(), shown + 1) << c.slot << " " << c.length;
      EXPECT_TRUE(platform().messages().back().prompt.startsWith(kTooBig));
      EXPECT_NE(model().slot_file(c.slot), path.toStdString());
    }
  }
}

TEST_F(ImageSlotTest, SelectingASlotShowsItsChoiceAndASecondChoiceReplacesTheFirst) {
  const QString first = Picture(QStringLiteral("first.bpeg"), 1, 100);
  const QString second = Picture(QStringLiteral("second.bpeg"), 1, 200);
  ChooseFile(first);
  SelectSlot(2);
  // Slot 2 has no choice of its own, so the label has to be emptied rather than keep slot 1's
  // path.
  EXPECT_TRUE(ui().lbl_BPEGfile->text().isEmpty());
  SelectSlot(1);
  EXPECT_EQ(ui().lbl_BPEGfile->text(), first);
  ChooseFile(second);
  EXPECT_EQ(model().slot_file(1), second.toStdString());
  EXPECT_EQ(ui().lbl_BPEGfile->text(), second);
}

// Clear, with its button or Delete on the slot list, takes the chosen picture
// out as one step; with none chosen it is disabled and Delete does nothing.
TEST_F(ImageSlotTest, ClearTakesTheChosenPictureOutAsOneStep) {
  auto* clear = window().findChild<QPushButton*>(QStringLiteral("cmd_clearBPEG"));
  ASSERT_NE(clear, nullptr);
  EXPECT_FALSE(clear->isEnabled());
  const QString path = Picture(QStringLiteral("clear.bpeg"), 1, 100);
  ChooseFile(path);
  ASSERT_TRUE(clear->isEnabled());
  Click(clear);
  EXPECT_EQ(model().slot_file(1), "");
  EXPECT_TRUE(ui().lbl_BPEGfile->text().isEmpty());
  EXPECT_FALSE(clear->isEnabled());
  // A single undo brings the path back, so the clear was one step.
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(model().slot_file(1), path.toStdString());

  // Delete acts on the slot list only while the list has the keyboard focus.
  ui().cb_BPEG->setFocus(Qt::TabFocusReason);
  QTest::keyClick(ui().cb_BPEG, Qt::Key_Delete);
  EXPECT_EQ(model().slot_file(1), "");
  EXPECT_EQ(ui().cb_BPEG->currentIndex(), 0);  // Delete picks no entry
  // Counted after the first Delete has emptied the slot, so the second one finds nothing to take
  // out and must add no step.
  const int steps = window().editor().history().count();
  QTest::keyClick(ui().cb_BPEG, Qt::Key_Delete);
  EXPECT_EQ(window().editor().history().count(), steps);
  EXPECT_TRUE(platform().messages().empty());
}

// Save picture writes the slot's current picture, proposing a name from the
// slot's label: the ROM's, which the slot takes back, or the file chosen.
TEST_F(ImageSlotTest, SavePictureWritesTheSlotsCurrentPicture) {
  auto* save = window().findChild<QPushButton*>(QStringLiteral("cmd_saveBPEG"));
  ASSERT_NE(save, nullptr);
  SelectSlot(5);
  QTemporaryDir out;
  const QString target = out.filePath(QStringLiteral("five.bpeg"));
  platform().AnswerSave(target);
  Click(save);
  ASSERT_EQ(platform().save_requests().size(), 1u);
  // Only the end of the path is compared, because the folder proposed depends on where the test
  // runs.
  EXPECT_TRUE(platform().save_requests()[0].file_name.endsWith(
      QStringLiteral("/05-NHL-licensed-logo.bpeg")))
      << platform().save_requests()[0].file_name.toStdString();
  EXPECT_EQ(platform().save_requests()[0].default_suffix, QStringLiteral("bpeg"));
  QFile written(target);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  // With no file chosen, the picture written must match the ROM byte for byte, from the slot's
  // start and over its full size.
  const auto& rom = SampleBytes();
  EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(rom.data() + Slot(5).start),
                              static_cast<qsizetype>(Slot(5).size())));
  ChooseFile(target);  // the slot takes its own picture back
  EXPECT_EQ(model().slot_file(5), target.toStdString());

  // The odd length of 321 bytes marks the copy as coming from the chosen file.
  const QString chosen = Picture(QStringLiteral("chosen5.bpeg"), 5, 321);
  ChooseFile(chosen);
  const QString copy = out.filePath(QStringLiteral("copy.bpeg"));
  platform().AnswerSave(copy);
  Click(save);
  EXPECT_EQ(QFileInfo(copy).size(), 321);
  EXPECT_TRUE(platform().messages().empty());

  // Never over the loaded ROM.
  platform().AnswerSave(SamplePath());
  // The save is refused with a message box, so an Ok has to be ready before the click.
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(save);
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].title, QStringLiteral("Picture not saved"));
  // The sample on disk must keep its full length; a picture written over it would have left a much
  // shorter file.
  EXPECT_EQ(QFileInfo(SamplePath()).size(), static_cast<qint64>(SampleBytes().size()));
}

}  // namespace
}  // namespace rinkedit::testing
