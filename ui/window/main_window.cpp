// The pages, the file buttons, their layout and tab order, and what the window
// itself shows of every change of the model.
#include "ui/window/main_window.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/pages/colour_page.h"
#include "ui/pages/image_slot_page.h"
#include "ui/pages/league_page.h"
#include "ui/pages/player_page.h"
#include "ui/pages/roster_page.h"
#include "ui/pages/team_page.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
  auto* button = Make<QPushButton>(parent, name);
  button->setText(text);
  return button;
}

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
      pages_, state_.image, [this] { return input_label_->text(); }, central);

  // The colour page and the roster table share the space below the team page.
  tab_pages_ = Make<QTabWidget>(central, "tab_pages");
  colour_page_ = new ColourPage(pages_, tab_pages_);
  tab_pages_->addTab(colour_page_, tr("&Kit colours"));
  roster_page_ = new RosterPage(pages_, tab_pages_);
  tab_pages_->addTab(roster_page_, tr("&Roster"));
  // A tab's mnemonic (Alt+K, Alt+R) shows the tab and takes the keyboard into
  // it, to the first swatch or the roster table's first control.
  tab_pages_->tabBar()->installEventFilter(this);
  league_page_ = new LeaguePage(pages_, tab_pages_);
  tab_pages_->addTab(league_page_, tr("Lea&gue"));

  // Team and colours on the left, player, pictures and files on the right.
  auto* left = new QVBoxLayout;
  left->addWidget(team_page_);
  left->addWidget(tab_pages_, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(player_page_, 1);
  right->addWidget(image_slot_page_);
  CreateFileFrames(central, right);
  auto* columns = new QHBoxLayout(central);
  // Room beyond the minimum goes mostly to the left, where the roster table is.
  columns->addLayout(left, 3);
  columns->addLayout(right, 2);
}

void MainWindow::CreateFileFrames(QWidget* central, QVBoxLayout* column) {
  auto* rom = new QGroupBox(central);
  NameFrame(rom, "fr5", tr("ROM"));
  load_button_ = Button(rom, "cmd_input", tr("Load ROM..."));
  input_label_ = PathLabel(rom, "lbl_input");
  output_button_ = Button(rom, "cmd_output", tr("Output ROM..."));
  output_label_ = PathLabel(rom, "lbl_output");
  save_button_ = Button(rom, "cmd_save", tr("Save ROM"));
  auto* rom_grid = new QGridLayout(rom);
  rom_grid->addWidget(load_button_, 0, 0);
  rom_grid->addWidget(input_label_, 0, 1);
  rom_grid->addWidget(output_button_, 1, 0);
  rom_grid->addWidget(output_label_, 1, 1);
  rom_grid->addWidget(save_button_, 1, 2);
  rom_grid->setColumnStretch(1, 1);

  auto* values = new QGroupBox(central);
  NameFrame(values, "fr6", tr("Values file"));
  export_button_ = Button(values, "cmd_savevalues", tr("Export values..."));
  import_button_ = Button(values, "cmd_loadvalues", tr("Import values..."));
  auto* values_column = new QVBoxLayout(values);
  values_column->addWidget(export_button_);
  values_column->addWidget(import_button_);
  values_column->addStretch();

  // Side by side: the window fits a small screen's height.
  auto* files = new QHBoxLayout;
  files->addWidget(rom, 1);
  files->addWidget(values);
  column->addLayout(files);

  connect(load_button_, &QPushButton::clicked, this, [this] { cmd_input_Click(); });
  connect(output_button_, &QPushButton::clicked, this, [this] { cmd_output_Click(); });
  connect(save_button_, &QPushButton::clicked, this, [this] { cmd_save_Click(); });
  connect(export_button_, &QPushButton::clicked, this, [this] { cmd_savevalues_Click(); });
  connect(import_button_, &QPushButton::clicked, this, [this] { cmd_loadvalues_Click(); });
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
  add({load_button_, output_button_, save_button_, export_button_, import_button_});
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
