// The window's frame: the title and its mark for unsaved changes, the menu bar
// and closing the window with and without unsaved changes.
#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <optional>
#include <vector>

#include "rom/rom_loader.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/platform/file_paths.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

// Drives the main window by shortcut, menu and button against a scripted platform: a test queues
// the answers to the dialogs before the gesture that opens them, then reads back the requests the
// platform recorded. Every test here starts with the sample ROM loaded, and Rename is how the
// tests make an unsaved change. Files to be saved go to a temporary directory and are parsed
// again, so that the checks read what reached the disk and not what the window shows.
class CloseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  // Leaving the field with Tab is what stores the typing in the league; text still being typed is
  // not yet an edit.
  void Rename(const QString& name) {
    TypeInto(ui().ed_teamname, name);
    PressTab(ui().ed_teamname);
  }
  // Each test has its own fixture, so its own directory, which is removed with its files when the
  // fixture goes.
  QTemporaryDir out_;
};

TEST_F(CloseTest, TheTitleNamesTheRomAndMarksUnsavedChanges) {
  // windowTitle() gives back the raw text with Qt's [*] placeholder, so the mark itself has to be
  // checked through isWindowModified().
  EXPECT_EQ(window().windowTitle(), QStringLiteral("league.rom[*] - rinkedit"));
  EXPECT_FALSE(window().isWindowModified());
  Rename(QStringLiteral("marked"));
  EXPECT_TRUE(window().isWindowModified());
  // Storing a field again unchanged is no change.
  PressCtrl(Qt::Key_Z);
  // The undo took back the only edit, so the mark goes, and the retyping below starts from an
  // unmarked window.
  EXPECT_FALSE(window().isWindowModified());
  TypeInto(ui().ed_teamname, ui().ed_teamname->text());
  PressTab(ui().ed_teamname);
  EXPECT_FALSE(window().isWindowModified());
}

TEST_F(CloseTest, ClosingWithoutChangesAsksNothing) {
  PressCtrl(Qt::Key_Q);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(platform().messages().empty());
}

// The cases share one window and run in order. Those where Save must ask for a file come before
// the one that chooses an output, since that choice would outlast its case.
TEST_F(CloseTest, ClosingWithUnsavedChangesAsksAndEachAnswerDoesWhatItSays) {
  struct Case {
    const char* what;
    MessageAnswer answer;               // to "Save changes?"
    QString output;                     // chosen before closing, if not empty
    std::vector<QString> save_asks;     // the answers to the output dialog, if it asks
    std::optional<QString> then_shows;  // the title of the box after the question
    bool closes;
  };
  const QString written = out_.filePath(QStringLiteral("closing.rom"));
  const Case cases[] = {
      {"cancel", MessageAnswer::Cancel, {}, {}, {}, false},
      {"save, output dialog cancelled", MessageAnswer::Save, {}, {QString()}, {}, false},
      // The dialog refuses the loaded ROM and stays open; then cancelled.
      {"save onto the loaded ROM",
       MessageAnswer::Save,
       {},
       {SamplePath(), QString()},
       QStringLiteral("No can do, chief!"),
       false},
      {"save to a new file", MessageAnswer::Save, written, {}, QStringLiteral("OSSOM!"), true},
      {"discard", MessageAnswer::Discard, {}, {}, {}, true},
  };
  // Numbers the names so that each case makes a real change; the fourth case is the one that
  // saves, which is why the file is expected to hold "CLOSE 4".
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.output.isEmpty()) {
      platform().AnswerSave(c.output);
      Click(ui().cmd_output);
    }
    Rename(QStringLiteral("close %1").arg(++n));
    ASSERT_TRUE(window().isWindowModified());
    // The log of boxes grows over all cases, so this is the index of the first box this case adds.
    const std::size_t shown = platform().messages().size();
    // Message answers are queued in the order the boxes appear: the question first, then the box
    // that follows it, if the case expects one.
    platform().AnswerMessage(c.answer);
    for (const QString& path : c.save_asks) platform().AnswerSave(path);
    if (c.then_shows) platform().AnswerMessage(MessageAnswer::Ok);
    PressCtrl(Qt::Key_Q);

    ASSERT_GT(platform().messages().size(), shown);
    const MessageRequest& ask = platform().messages()[shown];
    // Only the start is compared, as the rest of the prompt depends on the output chosen.
    EXPECT_TRUE(ask.prompt.startsWith(QStringLiteral("Save changes?\r")))
        << ask.prompt.toStdString();
    EXPECT_EQ(ask.buttons, MessageButtons::SaveDiscardCancel);
    if (c.then_shows) {
      ASSERT_EQ(platform().messages().size(), shown + 2);
      EXPECT_EQ(platform().messages().back().title, *c.then_shows);
    }
    EXPECT_EQ(window().isVisible(), !c.closes);
    if (c.closes) {
      // Closing only hid the window, so the same one is shown again for the next case; it must be
      // active before shortcuts reach it.
      window().show();
      window().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
  }
  // The save before closing wrote the name as it then was.
  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(written));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(1).name, "CLOSE 4");
}

// The output chosen was then loaded as the ROM: the question does not offer
// to write it, and Save asks for another output first.
TEST_F(CloseTest, TheQuestionNeverOffersASaveOntoTheLoadedRom) {
  const QString copy = out_.filePath(QStringLiteral("copy.rom"));
  ASSERT_TRUE(QFile::copy(SamplePath(), copy));
  platform().AnswerSave(copy);
  Click(ui().cmd_output);
  // Loading while a league is open raises a box first, and Yes lets it go on to the file dialog.
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(copy);
  Click(ui().cmd_input);
  // Makes sure that the loaded ROM and the chosen output are now the same file, the state this
  // test is about.
  ASSERT_EQ(ui().lbl_input->text(), copy);
  Rename(QStringLiteral("after"));

  const QString written = out_.filePath(QStringLiteral("other.rom"));
  platform().AnswerMessage(MessageAnswer::Save);
  platform().AnswerSave(written);
  platform().AnswerMessage(MessageAnswer::Ok);  // "File created successfully!"
  // Taken after the load, whose own box is already in the log, so the two boxes counted below are
  // the question and the report of the save.
  const std::size_t shown = platform().messages().size();
  PressCtrl(Qt::Key_Q);
  ASSERT_EQ(platform().messages().size(), shown + 2);
  const MessageRequest& ask = platform().messages()[shown];
  EXPECT_THAT(ask.prompt.toStdString(),
              HasSubstr("Save asks for another output file first: copy.rom cannot be written."));
  EXPECT_FALSE(window().isVisible());
  EXPECT_EQ(ui().lbl_output->text(), written);
  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(written));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(1).name, "AFTER");
}

TEST_F(CloseTest, TheMenusRunTheButtonsHandlersWithTheirShortcuts) {
  MainWindow& w = window();
  struct Case {
    QAction* action;
    QString text;
    QKeySequence shortcut;
  };
  // Undo and Redo have their bare texts here because nothing has been edited; after an edit the
  // text also names the step.
  const Case cases[] = {
      {w.act_load, QStringLiteral("&Load ROM…"), QKeySequence(QStringLiteral("Ctrl+O"))},
      {w.act_output, QStringLiteral("&Output ROM…"), QKeySequence()},
      {w.act_save, QStringLiteral("&Save ROM"), QKeySequence(QStringLiteral("Ctrl+S"))},
      {w.act_export, QStringLiteral("&Export values…"), QKeySequence()},
      {w.act_import, QStringLiteral("&Import values…"), QKeySequence()},
      {w.act_quit, QStringLiteral("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q"))},
      {w.act_undo, QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z"))},
      {w.act_redo, QStringLiteral("&Redo"), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->text(), c.text);
    EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.text.toStdString();
  }
  // shortcut() gives only the first key sequence, so the second one for Redo is looked up in the
  // full list.
  EXPECT_TRUE(w.act_redo->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));

  // An empty path stands for a cancelled dialog: the request is recorded and no file is chosen.
  platform().AnswerSave(QString());
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("&Export values…"));
  ASSERT_EQ(platform().save_requests().size(), 1u);
  EXPECT_EQ(platform().save_requests()[0].title, QStringLiteral("Select values file for save"));

  // No ends the load at this box, so no answer for the open dialog is queued.
  platform().AnswerMessage(MessageAnswer::No);
  PressCtrl(Qt::Key_O);
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].title, QStringLiteral("Open new file - please note!"));

  platform().AnswerMessage(MessageAnswer::Ok);
  ChooseFromMenuBar(QStringLiteral("&Help"), QStringLiteral("&About rinkedit"));
  ASSERT_EQ(platform().messages().size(), 2u);
  EXPECT_EQ(platform().messages()[1].title, QStringLiteral("About rinkedit"));
  EXPECT_THAT(platform().messages()[1].prompt.toStdString(), HasSubstr("rinkedit 0."));
}

}  // namespace
}  // namespace rinkedit::testing
