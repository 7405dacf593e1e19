// The pages, the file frames, their layout and tab order, and what the window
// itself shows of every change of the model.
#include "ui/window/main_window.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/actions/rom_actions.h"
#include "ui/actions/values_actions.h"
#include "ui/pages/colour_page.h"
#include "ui/pages/image_slot_page.h"
#include "ui/pages/lazy_page.h"
#include "ui/pages/league_page.h"
#include "ui/pages/player_page.h"
#include "ui/pages/roster_page.h"
#include "ui/pages/team_page.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

// What the left column keeps however narrow the window: the team list and the
// start of its fields, the rest a sideways scroll away.
constexpr int kLeftColumnMinimum = 240;

}  // namespace

MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("frm1"));
  setWindowTitle(QStringLiteral("rinkedit"));
  CreatePages();
  CreateMenus();
  CreatePanels();
  SetTabOrder();
  statusBar()->setObjectName(QStringLiteral("status"));
  connect(&editor_, &ModelEditor::changed, this, &MainWindow::OnModelChanged);
}

// The pages go first, while the FieldWatch, the Selection and the edit layer
// they were given are still there; the focus changes their deletion causes
// store nothing.
MainWindow::~MainWindow() {
  const FieldWatch::Updating closing(fields_);
  delete takeCentralWidget();
  // The panels listen to the edit layer and read the state: they go before them.
  for (QDockWidget* dock : Docks()) delete dock;
}

void MainWindow::CreatePages() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  team_page_ = new TeamPage(pages_, central);
  player_page_ = new PlayerPage(pages_, central);
  image_slot_page_ = new ImageSlotPage(
      pages_, state_.image, [this] { return state_.loaded_path; }, central);

  // The colour page and the roster table share the space below the team page.
  tab_pages_ = Make<QTabWidget>(central, "tab_pages");
  colour_page_ = new ColourPage(pages_, tab_pages_);
  tab_pages_->addTab(colour_page_, tr("&Kit colours"));
  roster_page_ = new RosterPage(pages_, tab_pages_);
  tab_pages_->addTab(roster_page_, tr("&Roster"));
  // A tab's mnemonic (Alt+K, Alt+R) shows the tab and takes the keyboard into
  // it, to the first swatch or the roster table's first control.
  tab_pages_->tabBar()->installEventFilter(this);
  // The league table of every player is made when its tab is first shown.
  league_page_ = new LazyPage(
      pages_, [this](QWidget* parent) { return new LeaguePage(pages_, parent); }, tab_pages_);
  tab_pages_->addTab(league_page_, tr("Lea&gue"));
  connect(league_page_, &LazyPage::made, this, [this] {
    // Its controls join the Tab order where the tab stands.
    std::vector<QWidget*> order = roster_page_->TabOrder();
    const std::vector<QWidget*> league = league_page_->TabOrder();
    order.insert(order.end(), league.begin(), league.end());
    order.push_back(image_slot_page_->TabOrder().front());
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  });

  // Team and colours on the left, player, pictures and files on the right.
  // The left column scrolls sideways rather than ask for more width than the
  // screen has: a panel docked beside the pages takes its room from there,
  // and the player page, the pictures and the files stay whole.
  auto* left_area = Make<QScrollArea>(central, "area_left");
  left_area->setFrameShape(QFrame::NoFrame);
  left_area->setWidgetResizable(true);
  left_area->setMinimumWidth(kLeftColumnMinimum);
  left_area->setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside
  auto* left_pages = new QWidget(left_area);
  auto* left = new QVBoxLayout(left_pages);
  left->setContentsMargins(0, 0, 0, 0);
  left->addWidget(team_page_);
  left->addWidget(tab_pages_, 1);
  left_area->setWidget(left_pages);
  auto* right = new QVBoxLayout;
  right->addWidget(player_page_, 1);
  right->addWidget(image_slot_page_);
  CreateFileFrames(central, right);
  auto* columns = new QHBoxLayout(central);
  // Room beyond what the right column asks for goes to the left, where the
  // roster and league tables are.
  columns->addWidget(left_area, 1);
  columns->addLayout(right, 0);
}

void MainWindow::CreateFileFrames(QWidget* central, QVBoxLayout* column) {
  rom_actions_ = new RomActions(pages_, state_, central);
  values_actions_ = new ValuesFileActions(pages_, state_, central);
  // Side by side: the window fits a small screen's height.
  auto* files = new QHBoxLayout;
  files->addWidget(rom_actions_->frame(), 1);
  files->addWidget(values_actions_->frame());
  column->addLayout(files);
}

void MainWindow::SetTabOrder() {
  std::vector<QWidget*> order;
  const auto add = [&order](const std::vector<QWidget*>& page) {
    order.insert(order.end(), page.begin(), page.end());
  };
  add(team_page_->TabOrder());
  add(player_page_->TabOrder());
  add(colour_page_->TabOrder());
  add(roster_page_->TabOrder());
  add(league_page_->TabOrder());
  add(image_slot_page_->TabOrder());
  add(rom_actions_->TabOrder());
  add(values_actions_->TabOrder());
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The type first: while the window is destroyed, its tab bar still sends
  // events here after the tab widget has gone.
  if (event->type() == QEvent::Shortcut && watched == tab_pages_->tabBar()) {
    // The tab bar picks the tab first; the focus follows once it has.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (auto* page = qobject_cast<Page*>(tab_pages_->currentWidget())) {
            if (QWidget* first = page->FirstControl()) first->setFocus(Qt::ShortcutFocusReason);
          }
        },
        Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

// What the window shows itself: the title after a load, and the status bar.
// The pages show the values.
void MainWindow::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  using What = ModelChange::What;
  if (revealing_) {
    if (change.what == What::kColour) revealed_.colour = true;
    if (change.what == What::kPlayerName || change.what == What::kPlayerStat) {
      revealed_.players.insert({change.team, change.player});
    }
  }
  if (change.what == What::kModel) {
    if (origin == ChangeOrigin::kLoad) UpdateTitle();
    ModelEdited();
    ShowRosterGaps();
    return;
  }
  // What a save would take depends on the texts in the free area and the pictures.
  if (change.what == What::kFranchise || change.what == What::kPlayerName ||
      change.what == What::kSlotFile) {
    ModelEdited();
  }
  if (change.what == What::kPlayerName) ShowRosterGaps();
}

}  // namespace rinkedit
