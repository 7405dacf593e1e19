// File → Export players… and Import players…, and Import part of values…:
// each import one undo step, a refused file naming its cell and changing nothing.
#include <QFile>
#include <QTemporaryDir>

#include "tests/ui/support/window_fixture.h"
#include "values/players_csv.h"
#include "values/values_writer.h"

namespace rinkedit::testing {
namespace {

class PlayersFileTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  QString Write(const QString& name, const std::string& text) {
    const QString path = folder_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
  }
  QTemporaryDir folder_;
};

TEST_F(PlayersFileTest, ExportThenAnEditedImportIsOneStep) {
  const EditorModel before = model();
  const QString exported = folder_.filePath(QStringLiteral("players.csv"));
  platform().AnswerSave(exported);
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Export &players…"));
  QFile file(exported);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(), WritePlayersCsv(before));

  platform().AnswerOpen(Write(QStringLiteral("edit.csv"), "Team,Slot,Name\n4,2,\"A, B\"\n"));
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pla&yers…"));
  EXPECT_EQ(PlayerData(4, 2).name, "A, B");
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo import of players from edit.csv"));
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);

  platform().AnswerOpen(Write(QStringLiteral("bad.csv"), "Team,Slot,Stat 1\n4,2,255\n"));
  platform().AnswerMessage(MessageAnswer::Ok);
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pla&yers…"));
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_TRUE(platform().messages()[0].prompt.contains(
      QStringLiteral("line 2: column 3 (Stat 1) must be a whole number from 0 to 254")));
  EXPECT_TRUE(model() == before);
}

TEST_F(PlayersFileTest, APartOfAValuesFileTakesOnlyTheChosenTeamsAndValues) {
  EditorModel edited = model();
  for (int t = 1; t <= 3; ++t) {
    edited.team(t).name = "NEW" + std::to_string(t);
    edited.team(t).skill(2) = 40;
  }
  const EditorModel before = model();
  platform().AnswerMessage(MessageAnswer::Yes);  // "Import values?"
  platform().AnswerMessage(MessageAnswer::Ok);   // the parser's warning
  platform().AnswerOpen(Write(QStringLiteral("values.txt"), ExportValues(edited)));
  platform().AnswerChoice(std::vector<int>{1, 2});  // teams 2 and 3
  platform().AnswerChoice(std::vector<int>{0});     // names
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pa&rt of values…"));
  EXPECT_EQ(model().team(1).name, before.team(1).name);
  EXPECT_EQ(model().team(2).name, "NEW2");
  EXPECT_EQ(model().team(3).name, "NEW3");
  EXPECT_EQ(model().team(2).skill(2), before.team(2).skill(2));
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);
}

}  // namespace
}  // namespace rinkedit::testing
