// The edit layer on its own: what a step keeps, and what it must not keep; and
// in the window, from the keyboard: every kind of step the window makes is
// taken back and done again, the pages show the team, player, kit or slot it
// belongs to with the values restored, and the modified mark follows.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <vector>

#include "tests/ui/support/window_fixture.h"
#include "ui/edit/model_editor.h"
#include "values/values_writer.h"

namespace rinkedit::testing {
namespace {

// An import is undone after a save moved the rosters and logos: the model
// comes back, but the places stay where the save wrote them, so that the next
// save reads the image it has.
TEST(ModelEditorTest, AnImportUndoneAfterASaveKeepsTheImagesPlaces) {
  EditorModel model;
  model.team(2).name = "LOADED";
  model.team(2).pointer(5) = 1000;
  model.team(2).logo = {5000, 300};
  ModelEditor editor(model);

  EditorModel imported = model;
  imported.team(2).name = "IMPORTED";
  editor.ApplyLeagueChange(imported, "import");
  EditorModel saved = model;
  saved.team(2).pointer(5) = 2000;
  saved.team(2).logo = {6000, 310};
  saved.slot(7).width = 64;
  editor.AdoptSaved(saved);
  EXPECT_TRUE(editor.history().isClean());

  editor.history().undo();
  EXPECT_EQ(model.team(2).name, "LOADED");
  EXPECT_EQ(model.team(2).pointer(5), 2000u);
  EXPECT_EQ(model.team(2).logo, (LogoPlace{6000, 310}));
  EXPECT_EQ(model.slot(7).width, 64);
  editor.history().redo();
  EXPECT_EQ(model, saved);
}

// Values stored within a group are one step; a group that stored nothing new
// makes no step and leaves the steps to redo in place.
TEST(ModelEditorTest, AGroupIsOneStepAndAnEmptyOneLeavesTheHistoryAlone) {
  EditorModel model;
  ModelEditor editor(model);
  std::vector<ModelChange> told;
  QObject::connect(&editor, &ModelEditor::changed,
                   [&](const ModelChange& change, ChangeOrigin) { told.push_back(change); });
  {
    ModelEdits::Group group(editor, "two stats");
    editor.SetStat(3, 4, 3, 200);
    editor.SetStat(3, 4, 5, 255);
  }
  ASSERT_EQ(editor.history().count(), 1);
  EXPECT_EQ(editor.history().undoText(), QStringLiteral("two stats"));
  editor.history().undo();
  EXPECT_EQ(model, EditorModel{});
  EXPECT_EQ(told.size(), 4u);  // each value, stored, then taken back

  {
    ModelEdits::Group group(editor, "nothing new");
    editor.SetStat(3, 4, 3, 0);  // what it holds already
  }
  EXPECT_EQ(editor.history().count(), 1);
  EXPECT_TRUE(editor.history().canRedo());
  {
    ModelEdits::Group group(editor, "one value");
    editor.SetTeamName(3, "ONE");
  }
  EXPECT_EQ(editor.history().undoText(), QStringLiteral("team 3 name"));
}

class UndoTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
  }
  static QString Plain(const QAction* action) { return action->text().remove(QLatin1Char('&')); }
  // A picture that the image slot page accepts for `slot`.
  QString Picture(int slot) {
    const SlotInfo& info = model().slot(slot);
    std::vector<std::uint8_t> bytes = {'B', 'P', 'E', 'G'};
    for (int units : {info.width / 16, info.height / 16}) {
      bytes.push_back(static_cast<std::uint8_t>(units >> 8));
      bytes.push_back(static_cast<std::uint8_t>(units));
    }
    bytes.resize(200, 0);
    bytes[96] = 30;  // a quantiser the quality table knows
    return WriteFile(QStringLiteral("slot%1.bpeg").arg(slot), bytes);
  }
  // Somewhere else: team 1, the next player, the home kit, slot 1.
  void LookElsewhere(bool other_team) {
    if (other_team) {
      Choose(ui().cb1, 0);
      ClickSpinnerUp(ui().udn_player);
    }
    Click(ui().opt_home);
    Choose(ui().cb_BPEG, 0);
  }
};

TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedoneWhereItWasMade) {
  struct Case {
    QString step;
    int team;    // 0: no team to show
    int player;  // 0: no player to show
    int slot;    // 0: no slot to show
    std::function<void()> edit;
    std::function<QString()> shown;  // what the pages show of the value
    std::function<void()> prepare = [] {};
  };
  MainWindow& w = window();
  const auto text_of = [](QLineEdit* field) { return [field] { return field->text(); }; };
  const auto type = [this](QLineEdit* field, const char* text) {
    return [this, field, text] {
      TypeInto(field, QLatin1String(text));
      PressTab(field);
    };
  };
  const auto other_entry = [](QComboBox* list) { return list->currentIndex() == 0 ? 1 : 0; };
  const QString imported = [this] {
    EditorModel changed = model();
    changed.team(4).name = "IMPORTED";
    const std::string text = ExportValues(changed);
    return WriteFile(QStringLiteral("undo.txt"),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
  }();
  const QString picture = Picture(5);

  const Case cases[] = {
      {QStringLiteral("team 4 name"), 4, 0, 0, type(ui().ed_teamname, "undone"),
       text_of(ui().ed_teamname)},
      {QStringLiteral("team 4 franchise"), 4, 0, 0, type(ui().ed_franchise, "Elsewhere"),
       text_of(ui().ed_franchise)},
      {QStringLiteral("team 4 comment 2"), 4, 0, 0, type(ui().ed_comment2, "a new line"),
       text_of(ui().ed_comment2)},
      {QStringLiteral("team 4 skill 3"), 4, 0, 0,
       [&] { Choose(ui().cb_team2, (ui().cb_team2->currentIndex() + 1) % 5); },
       [&] { return ui().cb_team2->currentText(); }},
      {QStringLiteral("team 4 player 5 name"), 4, 5, 0, type(ui().ed_playername, "someone"),
       text_of(ui().ed_playername)},
      {QStringLiteral("team 4 player 5 stat 1"), 4, 5, 0, type(ui().ed_stats1, "123"),
       text_of(ui().ed_stats1)},
      // Stat 5 follows stats 3 and 4: one step for both.
      {QStringLiteral("team 4 player 5 stat 3"), 4, 5, 0, type(ui().ed_stats3, "200"),
       [&] { return ui().ed_stats3->text() + '/' + ui().ed_stats5->text(); }},
      {QStringLiteral("team 4 player 5 shot"), 4, 5, 0, [&] { Choose(ui().cb_stats7, 10); },
       [&] { return ui().cb_stats7->currentText(); }},
      {QStringLiteral("team 4 player 5 hand"), 4, 5, 0,
       [&] { Choose(ui().cb_hand, other_entry(ui().cb_hand)); },
       [&] { return ui().cb_hand->currentText(); }},
      {QStringLiteral("team 4 player 5 flags"), 4, 5, 0, [&] { Click(ui().chk_pp1); },
       [&] { return QString::number(ui().chk_pp1->isChecked()); }},
      // The layout follows the position back and forth.
      {QStringLiteral("team 4 player 21 position"), 4, 21, 0, [&] { Choose(ui().cb_POS, 5); },
       [&] {
         return ui().cb_POS->currentText() + (ui().ed_goal3->isEnabled() ? " keeper" : " skater");
       }},
      {QStringLiteral("team 4 player 23 style"), 4, 23, 0,
       [&] { Choose(ui().cb_style, other_entry(ui().cb_style)); }, text_of(ui().ed_goal6)},
      {QStringLiteral("team 4 away kit section 3 end"), 4, 0, 0,
       [&] {
         platform().AnswerColour(QColor(10, 20, 30));
         Click(ui().lbl_c3g4);
       },
       [&] {
         return ui().lbl_c3g4->palette().color(QPalette::Window).name() +
                (ui().opt_away->isChecked() ? " away" : " home");
       },
       [&] { Click(ui().opt_away); }},
      {QStringLiteral("picture of slot 5"), 0, 0, 5,
       [&] {
         Choose(ui().cb_BPEG, 4);
         platform().AnswerOpen(picture);
         Click(ui().cmd_selectBPEG);
       },
       [&] { return ui().lbl_BPEGfile->text(); }},
      // No team of its own: the pages show the imported values of the team shown.
      {QStringLiteral("import of undo.txt"), 0, 0, 0,
       [&] {
         platform().AnswerMessage(MessageAnswer::Yes);
         platform().AnswerMessage(MessageAnswer::Ok);
         platform().AnswerOpen(imported);
         Click(ui().cmd_loadvalues);
       },
       text_of(ui().ed_teamname)},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.step.toStdString());
    Show(c.team != 0 ? c.team : 4, c.player != 0 ? c.player : 1);
    c.prepare();
    const EditorModel before = model();
    const std::string shown_before = c.shown().toStdString();
    ASSERT_FALSE(w.isWindowModified());
    EXPECT_FALSE(w.act_undo->isEnabled());

    c.edit();
    const EditorModel after = model();
    const std::string shown_after = c.shown().toStdString();
    ASSERT_NE(after, before);
    ASSERT_NE(shown_after, shown_before);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(Plain(w.act_undo), QStringLiteral("Undo ") + c.step);

    const auto expect_shown = [&](const EditorModel& model_then, const std::string& shown_then) {
      EXPECT_EQ(model(), model_then);
      if (c.team != 0) {
        EXPECT_EQ(CurrentTeam(), c.team);
        EXPECT_EQ(ui().cb1->currentIndex(), c.team - 1);
        EXPECT_EQ(ui().ed_teamname->text().toStdString(), model().team(c.team).name);
      }
      if (c.player != 0) {
        EXPECT_EQ(CurrentPlayer(), c.player);
      }
      if (c.slot != 0) {
        EXPECT_EQ(ui().cb_BPEG->currentIndex(), c.slot - 1);
      }
      EXPECT_EQ(c.shown().toStdString(), shown_then);
    };
    LookElsewhere(c.team != 0);
    PressCtrl(Qt::Key_Z);
    expect_shown(before, shown_before);
    EXPECT_FALSE(w.isWindowModified());  // back at the state loaded
    EXPECT_EQ(Plain(w.act_redo), QStringLiteral("Redo ") + c.step);

    LookElsewhere(c.team != 0);
    PressCtrl(Qt::Key_Z, /*shift=*/true);
    expect_shown(after, shown_after);
    EXPECT_TRUE(w.isWindowModified());

    PressCtrl(Qt::Key_Z);  // the next case starts from the loaded state
  }
}

// A field that has the focus but no typing of its own leaves Ctrl+Z to the Edit
// menu; Ctrl+Y redoes as Ctrl+Shift+Z does; the menu is disabled when there is
// nothing to take back.
TEST_F(UndoTest, TheKeysReachTheHistoryFromATextFieldAndCtrlYRedoes) {
  MainWindow& w = window();
  EXPECT_FALSE(w.act_undo->isEnabled());
  EXPECT_FALSE(w.act_redo->isEnabled());
  EXPECT_EQ(Plain(w.act_undo), QStringLiteral("Undo"));
  const std::string name = model().team(1).name;
  TypeInto(ui().ed_teamname, QStringLiteral("first"));
  PressTab(ui().ed_teamname);  // the focus is in ed_franchise now
  ASSERT_TRUE(ui().ed_franchise->hasFocus());

  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(model().team(1).name, name);
  EXPECT_EQ(ui().ed_teamname->text().toStdString(), name);
  PressCtrl(Qt::Key_Y);
  EXPECT_EQ(model().team(1).name, "FIRST");
  EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("FIRST"));

  // Typing of its own: Ctrl+Z takes back the typing, not the step.
  QTest::keyClick(ui().ed_franchise, Qt::Key_X);
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(model().team(1).name, "FIRST");
}

// Undoing through the Edit menu while a field holds a typed value: the menu
// names the typing; the value is stored first, as leaving the field would, and
// that step is taken back.
TEST_F(UndoTest, TheEditMenuStoresTheFieldBeingEditedThenUndoesIt) {
  MainWindow& w = window();
  TypeInto(ui().ed_teamname, QStringLiteral("kept"));
  PressTab(ui().ed_teamname);
  TypeInto(ui().ed_franchise, QStringLiteral("typed, not left"));
  ChooseFromMenuBar(QStringLiteral("&Edit"), QStringLiteral("&Undo typing in Franchise"));
  // The franchise became a step and was undone; the name stays.
  EXPECT_EQ(model().team(1).name, "KEPT");
  EXPECT_EQ(Plain(w.act_redo), QStringLiteral("Redo team 1 franchise"));
  EXPECT_EQ(Plain(w.act_undo), QStringLiteral("Undo team 1 name"));
}

// A save writes the model as the ROM holds it; the pages show that, the mark
// clears, and the history goes on across the save.
TEST_F(UndoTest, ASaveShowsTheValuesAsWrittenAndKeepsTheHistory) {
  MainWindow& w = window();
  const std::string name = model().team(1).name;
  TypeInto(ui().ed_teamname, QStringLiteral("abc"));
  PressTab(ui().ed_teamname);
  QTemporaryDir out;
  platform().AnswerSave(out.filePath(QStringLiteral("saved.rom")));
  platform().AnswerMessage(MessageAnswer::Ok);
  Click(ui().cmd_save);

  EXPECT_EQ(ui().ed_teamname->text(), QStringLiteral("ABC         "));  // blank-filled, as written
  EXPECT_FALSE(w.isWindowModified());
  PressCtrl(Qt::Key_Z);
  EXPECT_EQ(model().team(1).name, name);
  EXPECT_TRUE(w.isWindowModified());
  PressCtrl(Qt::Key_Z, /*shift=*/true);
  EXPECT_EQ(model().team(1).name, "ABC         ");
  EXPECT_FALSE(w.isWindowModified());  // the saved state again
}

// Loading a ROM starts a new history.
TEST_F(UndoTest, LoadingARomStartsANewHistory) {
  MainWindow& w = window();
  TypeInto(ui().ed_teamname, QStringLiteral("before load"));
  PressTab(ui().ed_teamname);
  ASSERT_TRUE(w.act_undo->isEnabled());
  platform().AnswerMessage(MessageAnswer::Discard);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(SamplePath());
  Click(ui().cmd_input);

  EXPECT_FALSE(w.act_undo->isEnabled());
  EXPECT_FALSE(w.isWindowModified());
  EXPECT_NE(model().team(1).name, "BEFORE LOAD");
}

}  // namespace
}  // namespace rinkedit::testing
