/*
 * Builds a fresh window and a fresh table of its controls for each test, over one temporary folder
 * that the suite shares. A test calls StartOnSample first, which answers the open dialog with the
 * sample file and makes the window active; after that it can change the model through LoadChanged,
 * move with Show, or act through the controls and the menu bar. LoadChanged and its callers
 * replace the editor's model as a whole, while Show calls the pages' handlers directly.
 */
#include "tests/ui/support/window_fixture.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "rom/league_rules.h"
#include "rom/store_rules.h"
#include "sample/sample_rom.h"
#include "ui/edit/field_text.h"
#include "ui/pages/player_page.h"
#include "ui/pages/team_page.h"

namespace rinkedit::testing {
namespace {

template <class T>
T* Find(QObject& window, const char* name) {
  // The search covers all descendants and matches type as well as name, so a control of another
  // class counts as missing. The failure is not fatal: the remaining controls are still looked up
  // and each missing one is named.
  T* found = window.findChild<T*>(QLatin1String(name));
  if (found == nullptr) ADD_FAILURE() << "no control " << name;
  return found;
}

}  // namespace

// Members are initialized in the order the struct declares them, not in the order written here.
// `roster` and `roster_order` read `tbl_roster`, so its declaration must stay ahead of theirs. The
// table's model is the sorting proxy, and the proxy's source is the roster model.
WindowControls::WindowControls(QWidget& window)
    : cb1(Find<QComboBox>(window, "cb1")),
      cb_team1(Find<QComboBox>(window, "cb_team1")),
      cb_team2(Find<QComboBox>(window, "cb_team2")),
      cb_team3(Find<QComboBox>(window, "cb_team3")),
      cb_team4(Find<QComboBox>(window, "cb_team4")),
      cb_team5(Find<QComboBox>(window, "cb_team5")),
      scl1(Find<UserScrollBar>(window, "scl1")),
      ed_teamname(Find<QLineEdit>(window, "ed_teamname")),
      ed_franchise(Find<QLineEdit>(window, "ed_franchise")),
      ed_comment1(Find<QLineEdit>(window, "ed_comment1")),
      ed_comment2(Find<QLineEdit>(window, "ed_comment2")),
      ed_comment3(Find<QLineEdit>(window, "ed_comment3")),
      ed_comment4(Find<QLineEdit>(window, "ed_comment4")),
      udn_player(Find<PlayerSpinner>(window, "udn_player")),
      lbl_player(Find<QLabel>(window, "lbl_player")),
      lbl_stats6(Find<QLabel>(window, "lbl_stats6")),
      ed_playername(Find<QLineEdit>(window, "ed_playername")),
      ed_stats1(Find<QLineEdit>(window, "ed_stats1")),
      ed_stats2(Find<QLineEdit>(window, "ed_stats2")),
      ed_stats3(Find<QLineEdit>(window, "ed_stats3")),
      ed_stats4(Find<QLineEdit>(window, "ed_stats4")),
      ed_stats5(Find<QLineEdit>(window, "ed_stats5")),
      ed_goal3(Find<QLineEdit>(window, "ed_goal3")),
      ed_goal4(Find<QLineEdit>(window, "ed_goal4")),
      ed_goal5(Find<QLineEdit>(window, "ed_goal5")),
      ed_goal6(Find<QLineEdit>(window, "ed_goal6")),
      cb_POS(Find<QComboBox>(window, "cb_POS")),
      cb_hand(Find<QComboBox>(window, "cb_hand")),
      cb_style(Find<QComboBox>(window, "cb_style")),
      cb_stats6(Find<QComboBox>(window, "cb_stats6")),
      cb_stats7(Find<QComboBox>(window, "cb_stats7")),
      cb_stats8(Find<QComboBox>(window, "cb_stats8")),
      cb_stats9(Find<QComboBox>(window, "cb_stats9")),
      cb_stats10(Find<QComboBox>(window, "cb_stats10")),
      chk_scr1(Find<QCheckBox>(window, "chk_scr1")),
      chk_scr2(Find<QCheckBox>(window, "chk_scr2")),
      chk_pk1(Find<QCheckBox>(window, "chk_pk1")),
      chk_pk2(Find<QCheckBox>(window, "chk_pk2")),
      chk_pp1(Find<QCheckBox>(window, "chk_pp1")),
      chk_pp2(Find<QCheckBox>(window, "chk_pp2")),
      chk_chk(Find<QCheckBox>(window, "chk_chk")),
      opt_home(Find<QRadioButton>(window, "opt_home")),
      opt_away(Find<QRadioButton>(window, "opt_away")),
      lbl_c1g1(Find<Swatch>(window, "lbl_c1g1")),
      lbl_c2g1(Find<Swatch>(window, "lbl_c2g1")),
      lbl_c1g2(Find<Swatch>(window, "lbl_c1g2")),
      lbl_c3g3(Find<Swatch>(window, "lbl_c3g3")),
      lbl_c2g4(Find<Swatch>(window, "lbl_c2g4")),
      lbl_c3g4(Find<Swatch>(window, "lbl_c3g4")),
      tab_pages(Find<QTabWidget>(window, "tab_pages")),
      tbl_roster(Find<RosterView>(window, "tbl_roster")),
      cmd_rosterorder(Find<QPushButton>(window, "cmd_rosterorder")),
      // Through the table: the league page holds roster models of its own.
      roster(qobject_cast<RosterModel*>(
          qobject_cast<QSortFilterProxyModel*>(tbl_roster->model())->sourceModel())),
      roster_order(qobject_cast<QSortFilterProxyModel*>(tbl_roster->model())),
      cb_BPEG(Find<QComboBox>(window, "cb_BPEG")),
      lbl_bpegbytes(Find<QLabel>(window, "lbl_bpegbytes")),
      lbl_BPEGfile(Find<QLabel>(window, "lbl_BPEGfile")),
      cmd_selectBPEG(Find<QPushButton>(window, "cmd_selectBPEG")),
      cmd_input(Find<QPushButton>(window, "cmd_input")),
      cmd_output(Find<QPushButton>(window, "cmd_output")),
      cmd_save(Find<QPushButton>(window, "cmd_save")),
      cmd_savevalues(Find<QPushButton>(window, "cmd_savevalues")),
      cmd_loadvalues(Find<QPushButton>(window, "cmd_loadvalues")),
      lbl_input(Find<QLabel>(window, "lbl_input")),
      lbl_output(Find<QLabel>(window, "lbl_output")) {}

// Static because the suite-level functions are static and the folder outlives the single test.
QTemporaryDir* WindowTest::folder_ = nullptr;

void WindowTest::SetUpTestSuite() {
  folder_ = new QTemporaryDir;
  ASSERT_TRUE(folder_->isValid());
  WriteFile(QStringLiteral("league.rom"), SampleBytes());
}

void WindowTest::TearDownTestSuite() {
  delete folder_;
  // Cleared so that no later suite built on this fixture sees a deleted folder; its own
  // SetUpTestSuite makes a new one.
  folder_ = nullptr;
}

// The controls are searched for before StartUp runs, so they have to exist as soon as the window
// is constructed.
void WindowTest::SetUp() {
  window_ = std::make_unique<MainWindow>(platform_);
  controls_ = std::make_unique<WindowControls>(*window_);
}

// The controls are plain pointers into the window and go before it. The script is checked last, so
// an answer used up while the window is being destroyed still counts as asked for.
void WindowTest::TearDown() {
  controls_.reset();
  window_.reset();
  EXPECT_TRUE(platform_.AllAnswered()) << "a scripted answer was never asked for";
}

QString WindowTest::SamplePath() {
  return folder_->filePath(QStringLiteral("league.rom"));
}

const std::vector<std::uint8_t>& WindowTest::SampleBytes() {
  // Built on the first call and kept for the rest of the run.
  static const std::vector<std::uint8_t> bytes = MakeSampleRom();
  return bytes;
}

// An existing file of the same name is overwritten. `file` is flushed and closed as the function
// returns, so the caller can open the path at once.
QString WindowTest::WriteFile(const QString& name, const std::vector<std::uint8_t>& bytes) {
  const QString path = folder_->filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  return path;
}

void WindowTest::StartOnSample() {
  // The answer has to be queued before StartUp, which asks for the file to open.
  platform_.AnswerOpen(SamplePath());
  ASSERT_TRUE(window_->StartUp());
  window_->activateWindow();
  // Widgets report the keyboard focus only in an active window, and helpers such as TypeInto
  // assert on it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::LoadChanged(const std::function<void(EditorModel&)>& change) {
  // `change` works on a copy; the window's own model stays as it was until Reset takes the new
  // one.
  EditorModel changed = model();
  change(changed);
  window_->editor().Reset(std::move(changed));
}

void WindowTest::LoadKnownPositions(int team) {
  LoadChanged([team](EditorModel& changed) {
    // The remainder spreads the codes 0 to 4 over the skaters: player 7 gets 2, player 10 gets 0
    // and player 29 gets 4.
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      changed.team(team).player(p).stat(kPositionStat) =
          static_cast<std::uint8_t>(p >= 30 ? kGoalkeeperCode : p % 5);
    }
  });
}

int WindowTest::CurrentTeam() const {
  // Dividing by 10.0 keeps the fraction for the rounding: position 47 gives 4.7 and so team 5,
  // where an integer division would give 4. The clamp holds the result between 1 and the team
  // count.
  return RoundAndClamp(ui().scl1->value() / 10.0, 1, layout::kTeamCount);
}

int WindowTest::CurrentPlayer() const {
  return ui().udn_player->value();
}

// List indexes count from 0, so team 3 is index 2. Setting the index from code does not emit the
// list's activated signal, which is why the handler is called here. The team is shown before the
// player is chosen.
void WindowTest::Show(int team, int player) {
  ui().cb1->setCurrentIndex(team - 1);
  window_->findChild<TeamPage*>()->cb1_Click();
  ui().udn_player->setValue(player);
  window_->findChild<PlayerPage*>()->udn_player_Change();
}

// Unlike a context menu, a menu opened from the bar does not block the click that opens it, so its
// entry can be clicked in the next step. Titles and entries must match exactly, including any
// mnemonic mark.
void WindowTest::ChooseFromMenuBar(const QString& menu_title, const QString& text) {
  QMenuBar* bar = window_->menuBar();
  for (QAction* title : bar->actions()) {
    if (title->text() != menu_title) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    QMenu* menu = title->menu();
    ASSERT_TRUE(menu->isVisible()) << menu_title.toStdString();
    for (QAction* action : menu->actions()) {
      if (action->text() != text) continue;
      ASSERT_TRUE(action->isEnabled()) << text.toStdString();
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      return;
    }
    // An open popup would go on taking the input, so it is closed before the failure returns.
    menu->close();
    FAIL() << "no entry " << text.toStdString() << " in " << menu_title.toStdString();
  }
  FAIL() << "no menu " << menu_title.toStdString();
}

}  // namespace rinkedit::testing
