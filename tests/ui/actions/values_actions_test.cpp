// Exporting and importing the values file from the window: the dialogs and
// boxes, an import that takes all or nothing, and the pages shown afterwards.
#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <sstream>

#include "rom/league_rules.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/platform/file_paths.h"
#include "values/values_writer.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

const QString kAskPrompt = QStringLiteral(
    "Please note that importing values\rwill invalidate all your current work!\rMake sure you "
    "save your work first!\rSo, all ready?");
const QString kWarnPrompt = QStringLiteral(
    "Note that the file parser is a bit dumb.\rIt does minimal checking, so if you\rmade a "
    "mistake when editing the program\rmight crash or distort data!");

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The index of the line `offset` lines after the header `section`.
std::size_t LineAfter(const std::vector<std::string>& lines, const std::string& section,
                      std::size_t offset) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == section) return i + offset;
  }
  ADD_FAILURE() << "no " << section;
  return 0;
}

class ValuesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  QString Write(const QString& name, const std::string& text) {
    return WriteFile(name, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  // The user imports `path`, answering Yes and OK to the two boxes and OK to
  // the `boxes` that follow.
  void Import(const QString& path, int boxes = 0) {
    platform().AnswerMessage(MessageAnswer::Yes);
    platform().AnswerMessage(MessageAnswer::Ok);
    for (int i = 0; i < boxes; ++i) platform().AnswerMessage(MessageAnswer::Ok);
    platform().AnswerOpen(path);
    Click(ui().cmd_loadvalues);
  }
  // Messages shown after the two boxes every import begins with.
  std::vector<MessageRequest> ImportMessages() {
    const auto& all = platform().messages();
    return {all.begin() + std::min<std::ptrdiff_t>(2, std::ssize(all)), all.end()};
  }
  static std::string Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
  }
  // An edit on the team page, so that an import has something to replace.
  void RenameTeam(int team, const QString& name) {
    Show(team, 1);
    TypeInto(ui().ed_teamname, name);
    PressTab(ui().ed_teamname);
  }
};

TEST_F(ValuesTest, ExportWritesTheModelAndTheDialogAsksForATextFile) {
  const QString path = QFileInfo(SamplePath()).absolutePath() + QStringLiteral("/export.txt");
  platform().AnswerSave(path);
  Click(ui().cmd_savevalues);
  platform().AnswerSave(QString());  // cancelled: nothing
  Click(ui().cmd_savevalues);

  ASSERT_EQ(platform().save_requests().size(), 2u);
  const SaveFileRequest& dialog = platform().save_requests()[0];
  EXPECT_EQ(dialog.title, QStringLiteral("Select values file for save"));
  EXPECT_EQ(dialog.mask, QStringLiteral("*.txt"));
  EXPECT_EQ(dialog.default_suffix, QStringLiteral("TXT"));
  EXPECT_TRUE(dialog.confirm_overwrite);
  EXPECT_TRUE(platform().messages().empty());
  EXPECT_EQ(Contents(path), ExportValues(model()));
}

TEST_F(ValuesTest, AnExportThatCannotBeWrittenSaysWhy) {
  const std::string rom = Contents(SamplePath());
  const struct {
    QString output;
    std::string reason;
  } cases[] = {
      {QFileInfo(SamplePath()).absolutePath() + QStringLiteral("/none/x.txt"), "none/x.txt"},
      {SamplePath(), "is the loaded ROM"},  // never replaced by its own values
  };
  for (const auto& c : cases) {
    platform().AnswerSave(c.output);
    platform().AnswerMessage(MessageAnswer::Ok);
    Click(ui().cmd_savevalues);
    ASSERT_FALSE(platform().messages().empty());
    EXPECT_EQ(platform().messages().back().icon, MessageIcon::Error);
    EXPECT_THAT(platform().messages().back().prompt.toStdString(), HasSubstr(c.reason));
  }
  EXPECT_EQ(platform().messages().size(), 2u);
  EXPECT_EQ(Contents(SamplePath()), rom);
}

TEST_F(ValuesTest, AnExportSaysWhatTheFileCannotCarry) {
  Show(3, 1);
  TypeInto(ui().ed_franchise, QStringLiteral("PORT, NORTH"));
  PressTab(ui().ed_franchise);
  const QString path = QFileInfo(SamplePath()).absolutePath() + QStringLiteral("/comma.txt");
  platform().AnswerSave(path);
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(ui().cmd_savevalues);

  EXPECT_EQ(Contents(path), ExportValues(model()));  // written all the same
  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
  EXPECT_EQ(box.title, QStringLiteral("Not every value fits the values file"));
  EXPECT_THAT(box.prompt.toStdString(), HasSubstr("would lose or move 1 of its values"));
  EXPECT_THAT(box.detail.toStdString(),
              HasSubstr("the franchise name of team 3 (" + model().team(3).name +
                        ") \"PORT, NORTH\" holds a comma"));
  EXPECT_EQ(box.icon, MessageIcon::Information);
}

TEST_F(ValuesTest, NoToTheQuestionEndsTheImportBeforeAnyDialog) {
  platform().AnswerMessage(MessageAnswer::No);
  Click(ui().cmd_loadvalues);

  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& ask = platform().messages()[0];
  EXPECT_EQ(ask.title, QStringLiteral("Import values?"));
  EXPECT_EQ(ask.prompt, kAskPrompt);
  EXPECT_EQ(ask.buttons, MessageButtons::YesNo);
  EXPECT_EQ(ask.icon, MessageIcon::Question);
  EXPECT_EQ(platform().open_requests().size(), 1u);  // only the ROM's at start-up
}

TEST_F(ValuesTest, ExportThenImportGivesBackTheModelAndShowsIt) {
  Show(4, 2);
  const EditorModel exported = model();
  const QString path = Write(QStringLiteral("round.txt"), ExportValues(exported));
  RenameTeam(4, QStringLiteral("changed"));
  platform().AnswerColour(QColor(1, 2, 3));
  Click(window().findChild<QWidget*>(QStringLiteral("lbl_c2g1")));
  ASSERT_NE(model(), exported);

  Import(path);

  ASSERT_EQ(platform().messages().size(), 2u);  // the question and the warning, nothing else
  EXPECT_EQ(platform().messages()[1].title, QStringLiteral("Proceed at your own risk!"));
  EXPECT_EQ(platform().messages()[1].prompt, kWarnPrompt);
  EXPECT_EQ(platform().messages()[1].buttons, MessageButtons::Ok);
  EXPECT_EQ(platform().messages()[1].icon, MessageIcon::Information);
  const OpenFileRequest& dialog = platform().open_requests().back();
  EXPECT_EQ(dialog.title, QStringLiteral("Select values file for load"));
  EXPECT_EQ(dialog.mask, QStringLiteral("*.txt"));

  // The file carries each comment as the game shows it; a comment that comes
  // back as the game showed it keeps its bytes after the NUL.
  EXPECT_EQ(model(), exported);
  // RefreshPages: the pages show the imported team and player.
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), exported.team(4).name);
  EXPECT_EQ(ui().ed_playername->text().toStdString(),
            exported.team(4).player(CurrentPlayer()).name);
  EXPECT_EQ(window().findChild<Swatch*>(QStringLiteral("lbl_c2g1"))->colour(),
            exported.team(4).colour(kHomeKit, 2));
}

// A missing picture is reported once, with the core's message, and cleared;
// the rest of the file is taken.
TEST_F(ValuesTest, AnImportReportsEachPictureItCannotTakeAndGoesOn) {
  std::vector<std::string> lines = Lines(ExportValues(model()));
  const QString missing = QFileInfo(SamplePath()).absolutePath() + QStringLiteral("/gone.bpeg");
  const QString not_bpeg = Write(QStringLiteral("text.bpeg"), "just some text");
  lines[LineAfter(lines, "[BPEG]", 6)] = missing.toStdString();    // slot 5
  lines[LineAfter(lines, "[BPEG]", 10)] = not_bpeg.toStdString();  // slot 9
  lines[LineAfter(lines, "[Team names]", 2)] = "IMPORTED";         // team 2
  window().editor().SetSlotFile(5, "chosen-before.bpeg");
  Import(Write(QStringLiteral("pictures.txt"), Joined(lines)), 2);

  const std::vector<MessageRequest> shown = ImportMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, QStringLiteral("Oopsie!"));
  EXPECT_EQ(shown[0].prompt,
            QStringLiteral("File ") + missing + QStringLiteral("\rdoes not exist - ignored!"));
  EXPECT_EQ(shown[0].buttons, MessageButtons::Ok);
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(shown[1].title, QStringLiteral("Tricked me, you have not."));
  EXPECT_EQ(shown[1].prompt, QStringLiteral("File is not a valid BPEG!\r") + not_bpeg +
                                 QStringLiteral(" does not begin with \"BPEG\""));
  EXPECT_THAT(shown[1].detail.toStdString(), HasSubstr(not_bpeg.toStdString()));
  EXPECT_TRUE(model().slot_file(5).empty());
  EXPECT_TRUE(model().slot_file(9).empty());
  EXPECT_EQ(model().team(2).name, "IMPORTED");
}

// Player lines that leave named players out of a roster are named in one box
// before the import goes on.
TEST_F(ValuesTest, AnImportNamesThePlayersItsPlayerLinesLeaveOut) {
  std::vector<std::string> lines = Lines(ExportValues(model()));
  std::string& second = lines[LineAfter(lines, "Team 1", 2)];
  second.erase(second.rfind(',') + 1);  // team 1's player 2 has no name
  Import(Write(QStringLiteral("gap.txt"), Joined(lines)), 1);

  const std::vector<MessageRequest> shown = ImportMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("Players left out"));
  EXPECT_THAT(shown[0].prompt.toStdString(),
              HasSubstr("team 1 (ALDERHOLM): the values file gives player 2 no name; a save ends "
                        "the roster there and leaves out 30 named players: 3 "));
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
  EXPECT_TRUE(model().team(1).player(2).name.empty());  // imported all the same
  EXPECT_FALSE(model().team(1).player(3).name.empty());
}

// Text after a section's values is skipped and named, with its line, in one box.
TEST_F(ValuesTest, AnImportNamesTheTextItSkipped) {
  std::vector<std::string> lines = Lines(ExportValues(model()));
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(LineAfter(lines, "[Team names]", 29)),
               "renamed the last three");
  Import(Write(QStringLiteral("notes.txt"), Joined(lines)), 1);

  const std::vector<MessageRequest> shown = ImportMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("Text skipped"));
  EXPECT_THAT(shown[0].prompt.toStdString(),
              HasSubstr("line 38: text after the 28 names of [Team names] is skipped"));
  EXPECT_EQ(shown[0].icon, MessageIcon::Information);
}

// Nothing of a refused file reaches the model, not even the sections before
// the fault, and the pages keep showing the model.
TEST_F(ValuesTest, ARefusedImportLeavesTheModelAsItWas) {
  const std::string good = ExportValues(model());
  std::vector<std::string> unknown_section = Lines(good);
  unknown_section[LineAfter(unknown_section, "[Team names]", 1)] = "RENAMED";
  unknown_section.insert(unknown_section.begin() + static_cast<std::ptrdiff_t>(LineAfter(
                                                       unknown_section, "[Team skills]", 0)),
                         "[Bogus]");
  std::vector<std::string> bad_number = Lines(good);
  bad_number[LineAfter(bad_number, "[Team names]", 1)] = "RENAMED";
  bad_number[LineAfter(bad_number, "[Team skills]", 2)] = "10,20,256,30,40";
  // One team name deleted: every later team would take the next team's name.
  std::vector<std::string> name_short = Lines(good);
  name_short.erase(name_short.begin() +
                   static_cast<std::ptrdiff_t>(LineAfter(name_short, "[Team names]", 10)));
  // An empty line inside team 1's player lines: the players after it would be lost.
  std::vector<std::string> blank_in_roster = Lines(good);
  blank_in_roster.insert(blank_in_roster.begin() +
                             static_cast<std::ptrdiff_t>(LineAfter(blank_in_roster, "Team 1", 5)),
                         "");

  struct Case {
    const char* what;
    std::string text;
    QString title;
    QString prompt;    // the prompt's first line, for a title
    std::string part;  // a part of the prompt
  };
  const Case cases[] = {
      {"header line", "Mardo Pekk editor v2.0\n" + good.substr(good.find('\n') + 1),
       QStringLiteral("*bzzzzzt*!"), QStringLiteral("Invalid file!"),
       "line 1: the first line is not the values file's header line"},
      {"unknown section", Joined(unknown_section), QStringLiteral("*bzzzzzt*!"),
       QStringLiteral("Invalid file!"), "\"[Bogus]\" is not a section header"},
      {"number over 255", Joined(bad_number), QString(), QString(), "256"},
      {"ends inside a section", good.substr(0, good.find("[Team skills]") + 40), QString(),
       QString(), "line"},
      {"a team name short", Joined(name_short), QString(), QString(),
       "line 9: [Team names] holds 27 names and must hold 28"},
      {"an empty line among the player lines", Joined(blank_in_roster), QString(), QString(),
       "team 1 (ALDERHOLM): an empty line ends the team's player lines"},
  };
  RenameTeam(1, QStringLiteral("mine"));
  const EditorModel before = model();
  for (const Case& c : cases) {
    const std::size_t shown = platform().messages().size();
    Import(Write(QStringLiteral("bad.txt"), c.text), 1);
    ASSERT_EQ(platform().messages().size(), shown + 3) << c.what;
    const MessageRequest& box = platform().messages().back();
    EXPECT_EQ(box.icon, MessageIcon::Error) << c.what;
    EXPECT_EQ(box.buttons, MessageButtons::Ok) << c.what;
    if (!c.title.isEmpty()) {
      EXPECT_EQ(box.title, c.title) << c.what;
      EXPECT_TRUE(box.prompt.startsWith(c.prompt + QStringLiteral("\r"))) << c.what;
    }
    EXPECT_THAT(box.prompt.toStdString(), HasSubstr(c.part)) << c.what;
    EXPECT_EQ(model(), before) << c.what;
    EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("MINE")) << c.what;
  }
}

// The goalkeeper rule is part of an import: one step with it, and the status
// bar names the players it made goalkeepers.
TEST_F(ValuesTest, AnImportMakesTheGoalkeeperBlockWholeInTheSameStep) {
  EditorModel edited = model();
  edited.team(1).name = "KEEPERS";  // a change beside the one the rule takes back
  edited.team(1).player(30).stat(kPositionStat) = kGoalkeeperCode;
  edited.team(1).player(32).stat(kPositionStat) = 2;
  const EditorModel before = model();
  Import(Write(QStringLiteral("keepers.txt"), ExportValues(edited)));

  EXPECT_EQ(PlayerData(1, 32).stat(kPositionStat), kGoalkeeperCode);
  EXPECT_TRUE(GoalkeeperBlockIsWhole(model().team(1)));
  EXPECT_EQ(window().statusBar()->currentMessage().toStdString(),
            "Imported keepers.txt; team 1 (KEEPERS): player 32 " + PlayerData(1, 32).name +
                " made a goalkeeper: the goalkeepers end the roster in one block with player 32");
  EXPECT_EQ(window().editor().history().count(), 1);
  window().editor().history().undo();
  EXPECT_EQ(model(), before);
}

}  // namespace
}  // namespace rinkedit::testing
