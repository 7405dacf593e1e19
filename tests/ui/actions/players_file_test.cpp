// File → Export players… and Import players…: each import one undo step, a
// refused file naming its cell and changing nothing.
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>

#include "rom/league_rules.h"
#include "tests/ui/support/window_fixture.h"
#include "values/players_csv.h"

namespace rinkedit::testing {
namespace {

// Drives the players export and import from the File menu to the status bar, on a window that has
// loaded the sample ROM. Each test copies the model first and compares against that copy, so a
// stray change anywhere in the league fails it. Answers for the file dialogs and message boxes are
// queued before the menu entry is chosen, because the action asks for them while it runs.
class PlayersFileTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  // The file is closed when the local QFile goes out of scope, so the returned path can go
  // straight into AnswerOpen with the text fully written.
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
  // Opened without the Text flag, so line endings are compared byte for byte too.
  EXPECT_EQ(file.readAll().toStdString(), WritePlayersCsv(before));
  // Empty roster slots don't count as exported players, so the expected number is of named ones.
  int named = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p)
      named += !before.team(t).player(p).name.empty();
  }
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Exported %1 players to players.csv").arg(named));

  // The quotes keep the comma inside one field: the name read is A, B and not a fourth column.
  platform().AnswerOpen(Write(QStringLiteral("edit.csv"), "Team,Slot,Name\n4,2,\"A, B\"\n"));
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pla&yers…"));
  EXPECT_EQ(PlayerData(4, 2).name, "A, B");
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Imported edit.csv: 1 player read, 1 changed"));
  EXPECT_EQ(window().act_undo->text(), QStringLiteral("&Undo import of players from edit.csv"));
  PressCtrl(Qt::Key_Z);
  EXPECT_TRUE(model() == before);

  platform().AnswerOpen(Write(QStringLiteral("bad.csv"), "Team,Slot,Stat 1\n4,2,255\n"));
  platform().AnswerMessage(MessageAnswer::Ok);
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pla&yers…"));
  // Messages add up over the test, so a count of one also shows that the export and the good
  // import raised none.
  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_TRUE(platform().messages()[0].prompt.contains(
      QStringLiteral("line 2: column 3 (Stat 1) must be a whole number from 0 to 254")));
  EXPECT_TRUE(model() == before);
}

// A goalkeeper inside the block made a skater: the goalkeeper rule makes it
// one again, in the same step, and the status bar names it.
TEST_F(PlayersFileTest, AnImportClosesTheGoalkeeperBlockAndSaysWhom) {
  const EditorModel before = model();
  const int last = RosterLength(before.team(2));
  // The player before the last must be a goalkeeper too, or turning the last into a Center would
  // leave no block for the rule to extend.
  ASSERT_TRUE(IsGoalkeeper(before.team(2).player(last - 1)));
  platform().AnswerOpen(Write(QStringLiteral("block.csv"),
                              "Team,Slot,Position\n2," + std::to_string(last) + ",Center\n"));
  ChooseFromMenuBar(QStringLiteral("&File"), QStringLiteral("Import pla&yers…"));
  EXPECT_TRUE(platform().messages().empty());
  // The rule undoes the file's only edit within the import, hence 1 player read but 0 changed.
  EXPECT_TRUE(model() == before);
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Imported block.csv: 1 player read, 0 changed; team 2 (BRISKMOOR): "
                           "player %1 %2 made a goalkeeper: the goalkeepers end the roster in one "
                           "block with player 32")
                .arg(last)
                .arg(QString::fromStdString(before.team(2).player(last).name)));
}

}  // namespace
}  // namespace rinkedit::testing
