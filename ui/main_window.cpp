// The controls of frm1, their layout, tab order and the wiring of the user's
// actions to the handlers.
#include "ui/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/field_text.h"
#include "ui/rating_list.h"
#include "ui/roster_model.h"
#include "ui/roster_view.h"

namespace rinkedit {
namespace {

// Makes a control as a child of `parent`, which then owns it and deletes it. `name` has to be
// Latin-1 text; it becomes the object name, by which findChild and style sheets can pick the
// control.
template <class T>
T* Make(QWidget* parent, const char* name) {
  auto* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  return control;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = Make<QLabel>(parent, name);
  label->setText(text);
  return label;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& title) {
  QGroupBox* frame = Make<QGroupBox>(parent, name);
  frame->setTitle(title);
  return frame;
}

// A label that shows a path: plain text, cut off rather than widening the window.
QLabel* PathLabel(QWidget* parent, const char* name) {
  QLabel* label = Make<QLabel>(parent, name);
  // Without this a label guesses the format, and a path with markup characters in it could be read
  // as rich text and shown wrongly.
  label->setTextFormat(Qt::PlainText);
  // Ignored makes the layout disregard the width the text asks for, so the label takes whatever
  // room is there. The minimum width below keeps it from shrinking away when there is little.
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(120);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// The 64 pixels limit the width and nothing else: no validator or maximum length is set, so the
// field can hold text that is not a number, and the code that reads it has to cope with that.
QLineEdit* NumberField(QWidget* parent, const char* name) {
  QLineEdit* field = Make<QLineEdit>(parent, name);
  field->setMaximumWidth(64);
  return field;
}

}  // namespace

// The steps build on one another. CreateControls makes the widgets and fills the arrays that
// LayOut and Connect go through, and Connect comes last, so that nothing done to the controls
// during the set-up reaches a handler.
MainWindow::MainWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
  setObjectName(QStringLiteral("frm1"));
  setWindowTitle(QStringLiteral("rinkedit"));
  ratings_ = new RatingListModel(this);
  CreateControls();
  LayOut();
  CreateMenus();
  SetTabOrder();
  Connect();
}

// findChildren searches the whole tree below the window, so controls nested in frames and tab
// pages are covered too. Removing the filter from a child that never had it does nothing, so the
// loop need not know which ones Connect chose.
MainWindow::~MainWindow() {
  // The controls outlive this object's own members while Qt deletes them; their
  // focus changes must not reach the handlers any more.
  for (QObject* child : findChildren<QObject*>()) child->removeEventFilter(this);
}

// Makes the controls and sets their lasting properties, but leaves their places to LayOut and
// their signals to Connect. The arrays filled near the end repeat some of the members, so a new
// field, list or flag box of those kinds must be added there as well as created.
void MainWindow::CreateControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  fr1 = Frame(central, "fr1", tr("Team"));
  fr2 = Frame(central, "fr2", tr("Player"));
  fr3 = Frame(central, "fr3", tr("Kit colours (click the top or bottom swatch to change it)"));
  fr4 = Frame(central, "fr4", tr("Pictures"));
  fr5 = Frame(central, "fr5", tr("ROM"));
  fr6 = Frame(central, "fr6", tr("Values file"));

  // Team page.
  lbl1 = Caption(fr1, "lbl1", tr("Team"));
  cb1 = Make<QComboBox>(fr1, "cb1");
  cb1->setMinimumContentsLength(24);
  cb1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  scl1 = new UserScrollBar(Qt::Horizontal, fr1);
  scl1->setObjectName(QStringLiteral("scl1"));
  // The bar counts in tenths of a team: with 28 teams it runs from 10 to 280, one arrow click
  // moves it by 10, which is one team, and a page step by 40, which is four. A drag can stop
  // between two teams, and CurrentTeam rounds such a value.
  scl1->setRange(10, 10 * layout::kTeamCount);
  scl1->setSingleStep(10);
  scl1->setPageStep(40);
  // Scroll bars take no focus by default; a click or Tab gives it, the wheel does not.
  scl1->setFocusPolicy(Qt::StrongFocus);
  lbl2 = Caption(fr1, "lbl2", tr("Name"));
  ed_teamname = Make<QLineEdit>(fr1, "ed_teamname");
  lbl3 = Caption(fr1, "lbl3", tr("Franchise"));
  ed_franchise = Make<QLineEdit>(fr1, "ed_franchise");
  lbl4 = Caption(fr1, "lbl4", tr("Skill 2"));
  lbl5 = Caption(fr1, "lbl5", tr("Skill 3"));
  lbl6 = Caption(fr1, "lbl6", tr("Skill 4"));
  lbl7 = Caption(fr1, "lbl7", tr("Skill 5"));
  lbl8 = Caption(fr1, "lbl8", tr("Skill 6"));
  cb_team1 = Make<QComboBox>(fr1, "cb_team1");
  cb_team2 = Make<QComboBox>(fr1, "cb_team2");
  cb_team3 = Make<QComboBox>(fr1, "cb_team3");
  cb_team4 = Make<QComboBox>(fr1, "cb_team4");
  cb_team5 = Make<QComboBox>(fr1, "cb_team5");
  lbl9 = Caption(fr1, "lbl9", tr("Comments"));
  ed_comment1 = Make<QLineEdit>(fr1, "ed_comment1");
  ed_comment2 = Make<QLineEdit>(fr1, "ed_comment2");
  ed_comment3 = Make<QLineEdit>(fr1, "ed_comment3");
  ed_comment4 = Make<QLineEdit>(fr1, "ed_comment4");

  // Player page.
  lbl10 = Caption(fr2, "lbl10", tr("Player"));
  udn_player = new PlayerSpinner(fr2);
  udn_player->setObjectName(QStringLiteral("udn_player"));
  // These bounds are what keeps CurrentPlayer in range: it returns the spinner's value as it is,
  // while CurrentTeam clamps its own result.
  udn_player->setRange(1, layout::kPlayersPerTeam);
  lbl_player = Make<QLabel>(fr2, "lbl_player");
  lbl_player->setMinimumWidth(48);
  lbl11 = Caption(fr2, "lbl11", tr("Name"));
  ed_playername = Make<QLineEdit>(fr2, "ed_playername");
  lbl24 = Caption(fr2, "lbl24", tr("Position"));
  cb_POS = Make<QComboBox>(fr2, "cb_POS");
  cb_POS->setMinimumContentsLength(18);
  cb_POS->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lbl25 = Caption(fr2, "lbl25", tr("Hand"));
  cb_hand = Make<QComboBox>(fr2, "cb_hand");
  lbl12 = Caption(fr2, "lbl12", tr("Stat 1"));
  ed_stats1 = NumberField(fr2, "ed_stats1");
  lbl13 = Caption(fr2, "lbl13", tr("Stat 2"));
  ed_stats2 = NumberField(fr2, "ed_stats2");
  lbl14 = Caption(fr2, "lbl14", tr("Stat 3"));
  ed_stats3 = NumberField(fr2, "ed_stats3");
  lbl15 = Caption(fr2, "lbl15", tr("Stat 4"));
  ed_stats4 = NumberField(fr2, "ed_stats4");
  lbl17 = Caption(fr2, "lbl17", tr("Stat 5"));
  ed_stats5 = NumberField(fr2, "ed_stats5");
  // Stat 5 is derived and not typed. Being disabled, it cannot take the focus, and it is
  // accordingly left out of the tab order, of the focus filters in Connect and of the handler
  // table in OnFocusOut.
  ed_stats5->setEnabled(false);
  ed_stats5->setToolTip(tr("Stats 3 and 4 added up"));
  lbl18 = Caption(fr2, "lbl18", tr("Goalie 3"));
  ed_goal3 = NumberField(fr2, "ed_goal3");
  lbl21 = Caption(fr2, "lbl21", tr("Goalie 4"));
  ed_goal4 = NumberField(fr2, "ed_goal4");
  lbl22 = Caption(fr2, "lbl22", tr("Goalie 5"));
  ed_goal5 = NumberField(fr2, "ed_goal5");
  lbl23 = Caption(fr2, "lbl23", tr("Goalie 6"));
  ed_goal6 = NumberField(fr2, "ed_goal6");
  lbl_stats6 = Caption(fr2, "lbl_stats6", tr("Skating"));
  lbl_stats7 = Caption(fr2, "lbl_stats7", tr("Shot"));
  lbl_stats8 = Caption(fr2, "lbl_stats8", tr("Strength"));
  lbl_stats9 = Caption(fr2, "lbl_stats9", tr("Handling"));
  lbl_stats10 = Caption(fr2, "lbl_stats10", tr("Defense"));
  cb_stats6 = Make<QComboBox>(fr2, "cb_stats6");
  cb_stats7 = Make<QComboBox>(fr2, "cb_stats7");
  cb_stats8 = Make<QComboBox>(fr2, "cb_stats8");
  cb_stats9 = Make<QComboBox>(fr2, "cb_stats9");
  cb_stats10 = Make<QComboBox>(fr2, "cb_stats10");
  cb_style = Make<QComboBox>(fr2, "cb_style");
  lbl26 = Caption(fr2, "lbl26", tr("Flags"));
  chk_scr1 = Make<QCheckBox>(fr2, "chk_scr1");
  // The flag texts do not go through tr, so they stay the same in a translated window, unlike the
  // captions.
  chk_scr1->setText(QStringLiteral("SCR1"));
  chk_scr2 = Make<QCheckBox>(fr2, "chk_scr2");
  chk_scr2->setText(QStringLiteral("SCR2"));
  chk_pk1 = Make<QCheckBox>(fr2, "chk_pk1");
  chk_pk1->setText(QStringLiteral("PK1"));
  chk_pk2 = Make<QCheckBox>(fr2, "chk_pk2");
  chk_pk2->setText(QStringLiteral("PK2"));
  chk_pp1 = Make<QCheckBox>(fr2, "chk_pp1");
  chk_pp1->setText(QStringLiteral("PP1"));
  chk_pp2 = Make<QCheckBox>(fr2, "chk_pp2");
  chk_pp2->setText(QStringLiteral("PP2"));
  chk_chk = Make<QCheckBox>(fr2, "chk_chk");
  chk_chk->setText(QStringLiteral("CHK"));

  // Colour page: one column per gradient section, start at the top, end at the bottom.
  opt_home = Make<QRadioButton>(fr3, "opt_home");
  opt_home->setText(tr("Home kit"));
  // Checked from the start, so that CurrentKit has a definite answer before the user clicks. The
  // two buttons exclude each other because they share the parent fr3; a third radio button in that
  // frame would join the same group.
  opt_home->setChecked(true);
  opt_away = Make<QRadioButton>(fr3, "opt_away");
  opt_away->setText(tr("Away kit"));
  lbl27 = Caption(fr3, "lbl27", tr("Section 1"));
  lbl28 = Caption(fr3, "lbl28", tr("Section 2"));
  lbl29 = Caption(fr3, "lbl29", tr("Section 3"));
  lbl30 = Caption(fr3, "lbl30", tr("Section 4"));
  // Holds the addresses of the named swatch pointers, a row for each section and a column for each
  // step, so that the loop below can set the named members and swatches_ together. Both then refer
  // to the same widgets.
  Swatch** swatch_members[4][4] = {
      {&lbl_c1g1, &lbl_c1g2, &lbl_c1g3, &lbl_c1g4},
      {&lbl_c2g1, &lbl_c2g2, &lbl_c2g3, &lbl_c2g4},
      {&lbl_c3g1, &lbl_c3g2, &lbl_c3g3, &lbl_c3g4},
      {&lbl_c4g1, &lbl_c4g2, &lbl_c4g3, &lbl_c4g4},
  };
  // Indexes count from 0 and names from 1: s = 1 and k = 3 make the swatch named lbl_c2g4, which
  // is stored in the member of that name and in swatches_[1][3].
  for (int s = 0; s < 4; ++s) {
    for (int k = 0; k < 4; ++k) {
      auto* swatch = new Swatch(fr3);
      swatch->setObjectName(QStringLiteral("lbl_c%1g%2").arg(s + 1).arg(k + 1));
      swatch->setMinimumSize(64, 26);
      if (k == 0) swatch->setToolTip(tr("Start colour of section %1: click to change").arg(s + 1));
      if (k == 3) swatch->setToolTip(tr("End colour of section %1: click to change").arg(s + 1));
      // Connect gives a click handler to steps 0 and 3 only, so just these two get the hand cursor
      // and can take the focus. The two swatches between them would otherwise be dead stops for
      // the Tab key.
      if (k == 0 || k == 3) {
        swatch->setCursor(Qt::PointingHandCursor);
        swatch->setFocusPolicy(Qt::StrongFocus);  // Space or Enter opens the colour dialog
      }
      *swatch_members[s][k] = swatch;
      swatches_[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)] = swatch;
    }
  }
  cd1 = new ColourChooser(platform_, this);
  cd1->setObjectName(QStringLiteral("cd1"));

  // The colour page and the roster table share the space below the team page.
  tab_pages = Make<QTabWidget>(central, "tab_pages");
  // fr3 was made as a child of the central widget; addTab moves it into the tab widget, which is
  // why LayOut fills fr3 but puts tab_pages, not fr3, into the left column.
  tab_pages->addTab(fr3, tr("&Kit colours"));
  auto* roster_page = new QWidget(tab_pages);
  CreateRoster(roster_page);
  tab_pages->addTab(roster_page, tr("&Roster"));

  // Image slot page.
  lbl31 = Caption(fr4, "lbl31", tr("Image slot"));
  cb_BPEG = Make<QComboBox>(fr4, "cb_BPEG");
  cb_BPEG->setMinimumContentsLength(36);
  cb_BPEG->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lbl_bpegbytes = Make<QLabel>(fr4, "lbl_bpegbytes");
  lbl32 = Caption(fr4, "lbl32", tr("Picture"));
  lbl_BPEGfile = PathLabel(fr4, "lbl_BPEGfile");
  cmd_selectBPEG = Make<QPushButton>(fr4, "cmd_selectBPEG");
  cmd_selectBPEG->setText(tr("Choose picture..."));

  // The file buttons.
  cmd_input = Make<QPushButton>(fr5, "cmd_input");
  cmd_input->setText(tr("Load ROM..."));
  lbl_input = PathLabel(fr5, "lbl_input");
  cmd_output = Make<QPushButton>(fr5, "cmd_output");
  cmd_output->setText(tr("Output ROM..."));
  lbl_output = PathLabel(fr5, "lbl_output");
  cmd_save = Make<QPushButton>(fr5, "cmd_save");
  cmd_save->setText(tr("Save ROM"));
  cmd_savevalues = Make<QPushButton>(fr6, "cmd_savevalues");
  cmd_savevalues->setText(tr("Export values..."));
  cmd_loadvalues = Make<QPushButton>(fr6, "cmd_loadvalues");
  cmd_loadvalues->setText(tr("Import values..."));

  // Lists sized by a number of characters, not by measuring every entry.
  const auto fixed_width = [](QComboBox* list, int characters) {
    list->setMinimumContentsLength(characters);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  };
  for (QComboBox* list : {cb_stats6, cb_stats7, cb_stats8, cb_stats9, cb_stats10}) {
    fixed_width(list, 5);  // also room for a stored value such as [150]
  }
  for (QComboBox* list : {cb_team1, cb_team2, cb_team3, cb_team4, cb_team5}) fixed_width(list, 4);
  fixed_width(cb_hand, 5);
  fixed_width(cb_style, 7);

  // The order within these arrays matters. LayOut pairs entry i of rating_lists_ with entry i of
  // rating_captions_, and entry k of skill_lists_ with the captions lbl4 to lbl8, so a list moved
  // in one place would stand beside the wrong caption.
  comment_fields_ = {ed_comment1, ed_comment2, ed_comment3, ed_comment4};
  skill_lists_ = {cb_team1, cb_team2, cb_team3, cb_team4, cb_team5};
  rating_lists_ = {cb_stats6, cb_stats7, cb_stats8, cb_stats9, cb_stats10};
  rating_captions_ = {lbl_stats6, lbl_stats7, lbl_stats8, lbl_stats9, lbl_stats10};
  flag_boxes_ = {chk_scr1, chk_scr2, chk_pk1, chk_pk2, chk_pp1, chk_pp2, chk_chk};

  // A list or the spinner takes the focus from a click or Tab, never from a
  // passing wheel (which it ignores until it has the focus).
  for (QWidget* control : WheelGuarded()) control->setFocusPolicy(Qt::StrongFocus);

  // The first call of statusBar() creates the bar, so the window has it from the beginning and its
  // height does not change when the first message appears.
  statusBar()->setObjectName(QStringLiteral("status"));
}

// The controls whose value a wheel could change by accident. CreateControls sets their focus
// policy from this list, Connect installs the event filter on them and FilterWheel tests against
// it, so a control added here gets the whole treatment. It reads skill_lists_ and rating_lists_,
// so it must not be called before CreateControls has filled them.
std::vector<QWidget*> MainWindow::WheelGuarded() const {
  std::vector<QWidget*> controls = {cb1, scl1, udn_player, cb_POS, cb_hand, cb_style, cb_BPEG};
  for (QComboBox* list : skill_lists_) controls.push_back(list);
  for (QComboBox* list : rating_lists_) controls.push_back(list);
  return controls;
}

// Places the controls made by CreateControls. A layout constructed with a widget installs itself
// on that widget; one made without a parent, such as the row of skills, gets its owner when it is
// added to another layout. Forgetting that addition would leave its controls unplaced.
void MainWindow::LayOut() {
  // Team: the team chooser on top, then names, skills and comments.
  auto* team = new QGridLayout(fr1);
  team->addWidget(lbl1, 0, 0);
  // The numbers are row, column, row span and column span: the chooser starts in column 1 and
  // covers three columns, the full width beside its caption. The rows below use the same four
  // columns as two pairs of caption and field.
  team->addWidget(cb1, 0, 1, 1, 3);
  team->addWidget(scl1, 1, 1, 1, 3);
  team->addWidget(lbl2, 2, 0);
  team->addWidget(ed_teamname, 2, 1);
  team->addWidget(lbl3, 2, 2);
  team->addWidget(ed_franchise, 2, 3);
  auto* skills = new QHBoxLayout;
  // Must match skill_lists_ in length and order, because the loop below uses k for both: lbl4
  // stands before cb_team1 and lbl8 before cb_team5.
  QLabel* skill_captions[] = {lbl4, lbl5, lbl6, lbl7, lbl8};
  for (std::size_t k = 0; k < skill_lists_.size(); ++k) {
    skills->addWidget(skill_captions[k]);
    skills->addWidget(skill_lists_[k]);
    skills->addSpacing(6);
  }
  // The stretch takes the spare width at the end of the row, so that captions and lists stay
  // together at the left when the window grows.
  skills->addStretch();
  team->addLayout(skills, 3, 0, 1, 4);
  team->addWidget(lbl9, 4, 0, Qt::AlignTop);
  auto* comments = new QVBoxLayout;
  for (QLineEdit* field : comment_fields_) comments->addWidget(field);
  team->addLayout(comments, 4, 1, 1, 3);
  // Columns 1 and 3 share the spare width equally: the name and franchise fields grow with the
  // window while their captions keep their size.
  team->setColumnStretch(1, 1);
  team->setColumnStretch(3, 1);

  // Colours: section captions over four columns of swatches.
  auto* colours = new QGridLayout(fr3);
  auto* kits = new QHBoxLayout;
  kits->addWidget(opt_home);
  kits->addWidget(opt_away);
  kits->addStretch();
  colours->addLayout(kits, 0, 0, 1, 4);
  QLabel* section_captions[] = {lbl27, lbl28, lbl29, lbl30};
  for (int s = 0; s < 4; ++s) {
    colours->addWidget(section_captions[s], 1, s, Qt::AlignHCenter);
    for (int k = 0; k < 4; ++k) {
      // The section gives the column and the step gives the row, below the kit buttons in row 0
      // and the captions in row 1. With s = 1 and k = 3, lbl_c2g4 lands in row 5, column 1, at the
      // bottom of the second section.
      colours->addWidget(swatches_[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)], 2 + k,
                         s);
    }
  }
  // Rows 0 to 5 of this grid are taken by now, so anything placed in it from here on belongs below
  // or beside them.
  AddGameStrips(colours);

  // Player: who, where, the numbers, the ratings, the flags.
  auto* player = new QGridLayout(fr2);
  auto* who = new QHBoxLayout;
  who->addWidget(lbl10);
  who->addWidget(udn_player);
  who->addWidget(lbl_player);
  who->addSpacing(12);
  who->addWidget(lbl11);
  who->addWidget(ed_playername, 1);
  // The player grid has eight columns, enough for four pairs of caption and field. Parts that do
  // not fit those pairs, such as this row, get a layout of their own that spans all eight, so
  // their widths do not disturb the number fields.
  player->addLayout(who, 0, 0, 1, 8);
  auto* where = new QHBoxLayout;
  where->addWidget(lbl24);
  where->addWidget(cb_POS);
  where->addSpacing(12);
  where->addWidget(lbl25);
  where->addWidget(cb_hand);
  where->addStretch();
  player->addLayout(where, 1, 0, 1, 8);
  player->addWidget(lbl12, 2, 0);
  player->addWidget(ed_stats1, 2, 1);
  player->addWidget(lbl13, 2, 2);
  player->addWidget(ed_stats2, 2, 3);
  player->addWidget(lbl14, 3, 0);
  player->addWidget(ed_stats3, 3, 1);
  player->addWidget(lbl15, 3, 2);
  player->addWidget(ed_stats4, 3, 3);
  player->addWidget(lbl17, 3, 4);
  player->addWidget(ed_stats5, 3, 5);
  player->addWidget(lbl18, 4, 0);
  player->addWidget(ed_goal3, 4, 1);
  player->addWidget(lbl21, 4, 2);
  player->addWidget(ed_goal4, 4, 3);
  player->addWidget(lbl22, 4, 4);
  player->addWidget(ed_goal5, 4, 5);
  player->addWidget(lbl23, 4, 6);
  player->addWidget(ed_goal6, 4, 7);
  auto* ratings = new QGridLayout;
  for (std::size_t i = 0; i < rating_lists_.size(); ++i) {
    const int row = static_cast<int>(i);
    ratings->addWidget(rating_captions_[i], row, 0);
    ratings->addWidget(rating_lists_[i], row, 1);
  }
  // Stands beside the first rating list, cb_stats6, and for that reason follows it in the tab
  // order, before cb_stats7.
  ratings->addWidget(cb_style, 0, 2);
  // Column 3 holds nothing; its stretch takes the spare width, so the lists stay next to their
  // captions.
  ratings->setColumnStretch(3, 1);
  player->addLayout(ratings, 5, 0, 1, 8);
  auto* flags = new QHBoxLayout;
  flags->addWidget(lbl26);
  for (QCheckBox* box : flag_boxes_) flags->addWidget(box);
  flags->addStretch();
  player->addLayout(flags, 6, 0, 1, 8);
  // Row 7 is empty and takes the spare height. Without it the rows above would be spread apart,
  // since this frame gets the extra height of the right-hand column.
  player->setRowStretch(7, 1);

  // Pictures.
  auto* pictures = new QGridLayout(fr4);
  pictures->addWidget(lbl31, 0, 0);
  pictures->addWidget(cb_BPEG, 0, 1, 1, 2);
  pictures->addWidget(lbl_bpegbytes, 1, 1);
  pictures->addWidget(lbl32, 2, 0);
  pictures->addWidget(lbl_BPEGfile, 2, 1);
  pictures->addWidget(cmd_selectBPEG, 2, 2);
  pictures->setColumnStretch(1, 1);

  // ROM files and the values file.
  auto* rom = new QGridLayout(fr5);
  rom->addWidget(cmd_input, 0, 0);
  rom->addWidget(lbl_input, 0, 1);
  rom->addWidget(cmd_output, 1, 0);
  rom->addWidget(lbl_output, 1, 1);
  rom->addWidget(cmd_save, 2, 0);
  // The path labels are in the stretching column. As their size policy asks for no width of its
  // own, they show as much of the path as the window leaves them, and the buttons keep their size.
  rom->setColumnStretch(1, 1);
  auto* values = new QHBoxLayout(fr6);
  values->addWidget(cmd_savevalues);
  values->addWidget(cmd_loadvalues);
  values->addStretch();

  // Team and colours on the left, player, pictures and files on the right.
  auto* left = new QVBoxLayout;
  left->addWidget(fr1);
  // The stretch factor gives the spare height on the left to the tab pages, so that the roster
  // table can grow while the team frame stays as high as its fields need.
  left->addWidget(tab_pages, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(fr2, 1);
  right->addWidget(fr4);
  right->addWidget(fr5);
  right->addWidget(fr6);
  auto* columns = new QHBoxLayout(centralWidget());
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
}

// Chains the widgets in the order listed, whatever order they were created in. The swatches go row
// by row, the four start colours before the four end colours. The list holds widgets of the roster
// page too, so it has to run after CreateControls has called CreateRoster.
void MainWindow::SetTabOrder() {
  const std::initializer_list<QWidget*> order = {cb1,
                                                 scl1,
                                                 ed_teamname,
                                                 ed_franchise,
                                                 cb_team1,
                                                 cb_team2,
                                                 cb_team3,
                                                 cb_team4,
                                                 cb_team5,
                                                 ed_comment1,
                                                 ed_comment2,
                                                 ed_comment3,
                                                 ed_comment4,
                                                 udn_player,
                                                 ed_playername,
                                                 cb_POS,
                                                 cb_hand,
                                                 ed_stats1,
                                                 ed_stats2,
                                                 ed_stats3,
                                                 ed_stats4,
                                                 ed_goal3,
                                                 ed_goal4,
                                                 ed_goal5,
                                                 ed_goal6,
                                                 cb_stats6,
                                                 cb_style,
                                                 cb_stats7,
                                                 cb_stats8,
                                                 cb_stats9,
                                                 cb_stats10,
                                                 chk_scr1,
                                                 chk_scr2,
                                                 chk_pk1,
                                                 chk_pk2,
                                                 chk_pp1,
                                                 chk_pp2,
                                                 chk_chk,
                                                 opt_home,
                                                 opt_away,
                                                 lbl_c1g1,
                                                 lbl_c2g1,
                                                 lbl_c3g1,
                                                 lbl_c4g1,
                                                 lbl_c1g4,
                                                 lbl_c2g4,
                                                 lbl_c3g4,
                                                 lbl_c4g4,
                                                 cmd_rosterorder,
                                                 tbl_roster,
                                                 cb_BPEG,
                                                 cmd_selectBPEG,
                                                 cmd_input,
                                                 cmd_output,
                                                 cmd_save,
                                                 cmd_savevalues,
                                                 cmd_loadvalues};
  QWidget* previous = nullptr;
  for (QWidget* widget : order) {
    // Each call puts the second widget directly after the first, so the pairs must be set from
    // front to back: cb1 with scl1, then scl1 with ed_teamname, and so on. The first widget has no
    // predecessor and is skipped.
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
}

// Ties the user's actions to the handlers. The lists use activated and the buttons clicked, which
// Qt does not send when code sets an index or a check mark. Filling the pages from the model
// therefore does not run these handlers; with currentIndexChanged or toggled it would.
void MainWindow::Connect() {
  using Handler = void (MainWindow::*)();
  const auto on_activated = [this](QComboBox* list, Handler handler) {
    // The inner lambda drops the index that activated passes, because the handlers take no
    // arguments. It must capture `handler` by value, since it is called long after this function
    // has returned.
    connect(list, &QComboBox::activated, this, [this, handler](int) { (this->*handler)(); });
  };
  const auto on_clicked = [this](QAbstractButton* button, Handler handler) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
  };

  on_activated(cb1, &MainWindow::cb1_Click);
  connect(scl1, &UserScrollBar::userMoved, this, &MainWindow::scl1_Change);
  on_activated(cb_team1, &MainWindow::cb_team1_Click);
  on_activated(cb_team2, &MainWindow::cb_team2_Click);
  on_activated(cb_team3, &MainWindow::cb_team3_Click);
  on_activated(cb_team4, &MainWindow::cb_team4_Click);
  on_activated(cb_team5, &MainWindow::cb_team5_Click);

  connect(udn_player, &PlayerSpinner::upClicked, this, &MainWindow::udn_player_UpClick);
  connect(udn_player, &PlayerSpinner::downClicked, this, &MainWindow::udn_player_DownClick);
  connect(udn_player, &PlayerSpinner::userChanged, this, &MainWindow::udn_player_Change);
  on_activated(cb_stats6, &MainWindow::cb_stats6_Click);
  on_activated(cb_stats7, &MainWindow::cb_stats7_Click);
  on_activated(cb_stats8, &MainWindow::cb_stats8_Click);
  on_activated(cb_stats9, &MainWindow::cb_stats9_Click);
  on_activated(cb_stats10, &MainWindow::cb_stats10_Click);
  on_activated(cb_POS, &MainWindow::cb_POS_Click);
  on_activated(cb_hand, &MainWindow::cb_hand_Click);
  on_activated(cb_style, &MainWindow::cb_style_Click);
  on_clicked(chk_scr1, &MainWindow::chk_scr1_Click);
  on_clicked(chk_scr2, &MainWindow::chk_scr2_Click);
  on_clicked(chk_pk1, &MainWindow::chk_pk1_Click);
  on_clicked(chk_pk2, &MainWindow::chk_pk2_Click);
  on_clicked(chk_pp1, &MainWindow::chk_pp1_Click);
  on_clicked(chk_pp2, &MainWindow::chk_pp2_Click);
  on_clicked(chk_chk, &MainWindow::chk_chk_Click);

  // A radio button sends clicked even when it is already checked, so these handlers can run
  // without any change of kit.
  on_clicked(opt_home, &MainWindow::opt_home_Click);
  on_clicked(opt_away, &MainWindow::opt_away_Click);
  // Indexed by section like swatches_, so the order matters: entry 1 serves swatches_[1][0], the
  // swatch lbl_c2g1. The table of end colours goes with column 3 in the same way.
  const Handler start_clicks[] = {&MainWindow::lbl_c1g1_Click, &MainWindow::lbl_c2g1_Click,
                                  &MainWindow::lbl_c3g1_Click, &MainWindow::lbl_c4g1_Click};
  const Handler end_clicks[] = {&MainWindow::lbl_c1g4_Click, &MainWindow::lbl_c2g4_Click,
                                &MainWindow::lbl_c3g4_Click, &MainWindow::lbl_c4g4_Click};
  for (std::size_t s = 0; s < 4; ++s) {
    // Copied out of the table so that the lambdas below hold the pointer itself; the tables are
    // local and gone once Connect returns.
    const Handler start = start_clicks[s];
    const Handler end = end_clicks[s];
    connect(swatches_[s][0], &Swatch::clicked, this, [this, start] { (this->*start)(); });
    connect(swatches_[s][3], &Swatch::clicked, this, [this, end] { (this->*end)(); });
  }

  on_activated(cb_BPEG, &MainWindow::cb_BPEG_Click);
  on_clicked(cmd_selectBPEG, &MainWindow::cmd_selectBPEG_Click);
  on_clicked(cmd_input, &MainWindow::cmd_input_Click);
  on_clicked(cmd_output, &MainWindow::cmd_output_Click);
  on_clicked(cmd_save, &MainWindow::cmd_save_Click);
  on_clicked(cmd_savevalues, &MainWindow::cmd_savevalues_Click);
  on_clicked(cmd_loadvalues, &MainWindow::cmd_loadvalues_Click);

  // Focus changes: the text fields store when they lose the focus, the team
  // chooser stores the player page when it gains it.
  const std::initializer_list<QWidget*> watched = {
      cb1,         scl1,        ed_teamname,   ed_franchise, ed_comment1, ed_comment2,
      ed_comment3, ed_comment4, ed_playername, ed_stats1,    ed_stats2,   ed_stats3,
      ed_stats4,   ed_goal3,    ed_goal4,      ed_goal5,     ed_goal6};
  for (QWidget* widget : watched) {
    // The window itself is the filter, so eventFilter sees the events of these controls before the
    // controls do. A text field missing from this list would not be stored when the user leaves
    // it.
    widget->installEventFilter(this);
    // Enter stores a text field as leaving it does.
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
      connect(field, &QLineEdit::returnPressed, this, [this, field] {
        // Enter leaves the focus in the field, so the same handler runs once more when the field
        // is left later, then with text that may already be stored.
        if (!updating_) OnFocusOut(field);
      });
    }
  }
  // cb1 and scl1 were in the list above as well. Installing the same filter twice on one object
  // does not double it in Qt, so their events still arrive once.
  for (QWidget* control : WheelGuarded()) control->installEventFilter(this);

  // Every change of the model, whoever made it, is shown from here.
  connect(&editor_, &ModelEditor::changed, this, &MainWindow::OnModelChanged);
}

// Returning true keeps the event from the control, returning false lets it through. Wheel events
// are settled by FilterWheel alone, and a shortcut key is withheld when the field has no use for
// it. Focus events are only watched here: they are passed on, so the control still reacts to them.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) return FilterWheel(watched);
  if (event->type() == QEvent::ShortcutOverride &&
      FilterShortcutOverride(watched, static_cast<QKeyEvent*>(event))) {
    // The field never gets to claim the key, and Qt goes on to the action that has it as a
    // shortcut.
    return true;
  }
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // A list's popup takes the focus and gives it back: the user has not left
    // the control. Code updating the pages never stores what it shows.
    if (reason != Qt::PopupFocusReason && !updating_) {
      if (event->type() == QEvent::FocusOut) {
        // This branch also runs when the user switches to another window, so a value typed so far
        // is stored then. Coming back is not treated as entering the control: the test below
        // leaves out ActiveWindowFocusReason.
        OnFocusOut(watched);
      } else if (reason != Qt::ActiveWindowFocusReason) {
        OnFocusIn(watched);
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// A wheel turned over a list, the spinner or the scroll bar changes it only
// while it has the keyboard focus: a passing wheel edits nothing.
bool MainWindow::FilterWheel(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  const std::vector<QWidget*> guarded = WheelGuarded();
  // The text fields send their events through the same filter but are not guarded, so their wheel
  // events go through untouched.
  if (std::find(guarded.begin(), guarded.end(), widget) == guarded.end()) return false;
  return !widget->hasFocus();
}

// A text field takes Ctrl+Z and the redo keys for its own typing; with no
// typing of its own to take back, they go to the Edit menu.
bool MainWindow::FilterShortcutOverride(QObject* watched, QKeyEvent* key) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return false;
  const QKeySequence pressed(key->keyCombination());
  // An action may have several shortcuts, as redo often has, so the pressed combination is
  // compared with the whole list and not just with the first.
  const auto matches = [&](const QAction* action) { return action->shortcuts().contains(pressed); };
  // True here makes eventFilter withhold the key from the field. Text set by code clears a field's
  // undo history, so in a field just filled Ctrl+Z goes to the action; once a letter is typed,
  // Ctrl+Z takes back that letter instead.
  if (matches(act_undo)) return !field->isUndoAvailable();
  if (matches(act_redo)) return !field->isRedoAvailable();
  return false;
}

// Brings the model up to date with text that is typed but not yet left, by running the field's
// handler while the focus stays where it is. It does nothing if no widget has the focus, if the
// focused one has no entry in OnFocusOut, or while the pages are being updated.
void MainWindow::StoreFieldBeingEdited() {
  if (updating_) return;
  if (QWidget* focused = QApplication::focusWidget()) OnFocusOut(focused);
}

// The two team controls are the only ones that act on gaining the focus; any other watched control
// matches neither test.
void MainWindow::OnFocusIn(QObject* watched) {
  if (watched == cb1) cb1_GotFocus();
  if (watched == scl1) scl1_GotFocus();
}

// Finds the handler of the control that lost the focus. Controls without an entry, such as cb1 and
// the lists, are ignored. A new text field needs an entry here and a place in the watched list in
// Connect: with one of the two missing, leaving it stores nothing.
void MainWindow::OnFocusOut(QObject* watched) {
  using Handler = void (MainWindow::*)();
  const std::pair<QObject*, Handler> handlers[] = {
      {ed_teamname, &MainWindow::ed_teamname_LostFocus},
      {ed_franchise, &MainWindow::ed_franchise_LostFocus},
      {ed_comment1, &MainWindow::ed_comment1_LostFocus},
      {ed_comment2, &MainWindow::ed_comment2_LostFocus},
      {ed_comment3, &MainWindow::ed_comment3_LostFocus},
      {ed_comment4, &MainWindow::ed_comment4_LostFocus},
      {ed_playername, &MainWindow::ed_playername_LostFocus},
      {ed_stats1, &MainWindow::ed_stats1_LostFocus},
      {ed_stats2, &MainWindow::ed_stats2_LostFocus},
      {ed_stats3, &MainWindow::ed_stats3_LostFocus},
      {ed_stats4, &MainWindow::ed_stats4_LostFocus},
      {ed_goal3, &MainWindow::ed_goal3_LostFocus},
      {ed_goal4, &MainWindow::ed_goal4_LostFocus},
      {ed_goal5, &MainWindow::ed_goal5_LostFocus},
      {ed_goal6, &MainWindow::ed_goal6_LostFocus},
  };
  for (const auto& [field, handler] : handlers) {
    if (field == watched) (this->*handler)();
  }
}

// Shows a stored value in a list without storing anything, since setting the index by code does
// not send activated. In a list of ten entries, indexes 0 to 9 select an entry; 10 or -1 selects
// none, and `stored` is shown in its place.
void MainWindow::SelectEntry(QComboBox* list, int index, const QString& stored) {
  if (index >= 0 && index < list->count()) {
    list->setCurrentIndex(index);
    // Takes away the tip that an earlier value without an entry may have left on this list.
    list->setToolTip(QString());
    return;
  }
  // A combo box draws its placeholder only while no entry is current, so the text and the index of
  // -1 belong together.
  list->setPlaceholderText(stored);
  list->setCurrentIndex(-1);
  list->setToolTip(stored.isEmpty()
                       ? QString()
                       : tr("The stored value has no entry in this list. It is kept as it is "
                            "until you pick an entry."));
}

int MainWindow::CurrentTeam() const {
  // Divides by 10.0 and not by 10, so that the fraction survives until the rounding: 47 gives 4.7
  // and so team 5, where whole-number division would give 4. The ends of the bar, 10 and 280, give
  // teams 1 and 28.
  return RoundAndClamp(scl1->value() / 10.0, 1, layout::kTeamCount);
}

int MainWindow::CurrentPlayer() const {
  return udn_player->value();
}

// Depends on opt_away alone, so the answer is the home kit whenever the away button is not
// checked.
int MainWindow::CurrentKit() const {
  return opt_away->isChecked() ? kAwayKit : kHomeKit;
}

}  // namespace rinkedit
