/*
 * Puts the stats of the selected player into lists, text fields and check boxes, and turns what
 * the user does there into stores through the edit layer. A handler converts the input and calls
 * the editor; the editor's change signal comes back through OnModelChanged, which rewrites the
 * control concerned or, for a new position or a whole model, the page. Some stats mean different
 * things for a skater and a goalkeeper, so the layout last shown decides which control a changed
 * stat goes to. ShowPlayer must run first, as it sets that layout.
 */
#include "ui/pages/player_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

#include "edit/field_notes.h"
#include "edit/player_stores.h"
#include "edit/step_names.h"
#include "ui/edit/field_text.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/edit/store_rules.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/league_text.h"
#include "ui/widgets/list_entry.h"
#include "ui/widgets/rating_list.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

// The captions of the number fields, in the order of the fields.
constexpr std::array<const char*, 5> kStatCaptionNames = {"lbl12", "lbl13", "lbl14", "lbl15",
                                                          "lbl17"};
// Entry i belongs to stat i + 3, as in goal_fields_: "lbl22", entry 2, is the caption of stat 5.
constexpr std::array<const char*, 4> kGoalCaptionNames = {"lbl18", "lbl21", "lbl22", "lbl23"};
// The index is the flag's number in FlagBoxes and FlagText, so the order here ties each box name
// to the flag it shows and stores.
constexpr std::array<const char*, kFlagBits> kFlagBoxNames = {
    "chk_scr1", "chk_scr2", "chk_pk1", "chk_pk2", "chk_pp1", "chk_pp2", "chk_chk"};

}  // namespace

// The order matters: CreateControls gives ratings_ to the lists, and LayOut and Connect use the
// pointers CreateControls sets. No player is shown here; the controls wait for a signal or a
// caller to run ShowPlayer.
PlayerPage::PlayerPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  ratings_ = new RatingListModel(this);
  QWidget* frame = AddFrame("fr2", tr("Player"));
  CreateControls(frame);
  LayOut(frame);
  Connect();
}

void PlayerPage::CreateControls(QWidget* frame) {
  spinner_ = new PlayerSpinner(frame);
  spinner_->setObjectName(QStringLiteral("udn_player"));
  spinner_->setRange(1, layout::kPlayersPerTeam);
  number_label_ = Make<QLabel>(frame, "lbl_player");
  number_label_->setMinimumWidth(48);
  name_field_ = Make<QLineEdit>(frame, "ed_playername");

  position_list_ = MakeList(frame, "cb_POS", 18);
  // These entries are a first filling; FillPositionList clears them and puts in the codes allowed
  // for the player shown.
  for (int code = 0; code < kGoalkeeperCode; ++code) AddPosition(position_list_, code);
  position_list_->setCurrentIndex(0);
  hand_list_ = MakeList(frame, "cb_hand", 5);
  for (std::string_view hand : kHandNames) hand_list_->addItem(Latin(hand));
  // Index -1 means no entry is selected, which the store methods take as nothing to store.
  hand_list_->setCurrentIndex(-1);
  style_list_ = MakeList(frame, "cb_style", 7);
  // The item data is the style's old code, which nothing reads.
  style_list_->addItem(Latin(kStyleNames[0]), 59);
  style_list_->addItem(Latin(kStyleNames[1]), 60);
  style_list_->setCurrentIndex(-1);

  for (int stat = 1; stat <= 5; ++stat) {
    stat_fields_[static_cast<std::size_t>(stat - 1)] =
        NumberField(frame, qPrintable(QStringLiteral("ed_stats%1").arg(stat)));
  }
  // Stat 5 is calculated from stats 3 and 4, so its field takes no typing; Connect gives it no
  // leave handler and TabOrder leaves it out.
  QLineEdit* sum = stat_fields_[kSkaterSumStat - 1];
  sum->setEnabled(false);
  sum->setToolTip(Latin(kSkaterSumNote));
  for (int stat = 3; stat <= 6; ++stat) {
    goal_fields_[static_cast<std::size_t>(stat - 3)] =
        NumberField(frame, qPrintable(QStringLiteral("ed_goal%1").arg(stat)));
  }
  for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
    const auto i = static_cast<std::size_t>(stat - kFirstRatingStat);
    rating_captions_[i] =
        Caption(frame, qPrintable(QStringLiteral("lbl_stats%1").arg(stat)), StatText(stat, false));
    // Room for "79 (66)", and a stored value such as [150].
    QComboBox* list = MakeList(frame, qPrintable(QStringLiteral("cb_stats%1").arg(stat)), 7);
    // The five lists share this model, but each keeps its own current entry. The index is reset
    // after setModel, because setting a model can select an entry by itself.
    list->setModel(ratings_);
    list->setCurrentIndex(-1);
    list->setAccessibleName(StatText(stat, false));
    rating_captions_[i]->setBuddy(list);
    rating_lists_[i] = list;
  }
  for (int bit = 0; bit < kFlagBits; ++bit) {
    QCheckBox* box = Make<QCheckBox>(frame, kFlagBoxNames[static_cast<std::size_t>(bit)]);
    box->setText(FlagText(bit, false));
    flag_boxes_[static_cast<std::size_t>(bit)] = box;
  }
}

void PlayerPage::LayOut(QWidget* frame) {
  // Who, where, the numbers, the ratings, the flags.
  auto* grid = new QGridLayout(frame);
  auto* who = new QHBoxLayout;
  who->addWidget(CaptionFor(frame, "lbl10", tr("Pla&yer"), spinner_));
  who->addWidget(spinner_);
  who->addWidget(number_label_);
  who->addSpacing(12);
  who->addWidget(CaptionFor(frame, "lbl11", tr("Na&me"), name_field_));
  who->addWidget(name_field_, 1);
  grid->addLayout(who, 0, 0, 1, 8);
  auto* where = new QHBoxLayout;
  where->addWidget(CaptionFor(frame, "lbl24", StatText(kPositionStat, false), position_list_));
  where->addWidget(position_list_);
  where->addSpacing(12);
  where->addWidget(CaptionFor(frame, "lbl25", StatText(kHandStat, false), hand_list_));
  where->addWidget(hand_list_);
  where->addStretch();
  grid->addLayout(where, 1, 0, 1, 8);
  // Stats 1 and 2 on one row, 3 to 5 on the next, the goalkeeper's 3 to 6 below.
  const auto add_field = [&](const char* caption, const QString& text, QLineEdit* field, int row,
                             int column) {
    grid->addWidget(CaptionFor(frame, caption, text, field), row, column);
    grid->addWidget(field, row, column + 1);
  };
  for (int stat = 1; stat <= 5; ++stat) {
    // Stats 1 and 2 take row 2, stats 3 to 5 row 3, each with a caption column and a field column.
    // Stat 2 gets caption column 2 and field column 3; stat 5 gets columns 4 and 5.
    const auto i = static_cast<std::size_t>(stat - 1);
    const int row = stat <= 2 ? 2 : 3;
    const int column = 2 * (stat <= 2 ? stat - 1 : stat - 3);
    add_field(kStatCaptionNames[i], StatText(stat, false), stat_fields_[i], row, column);
  }
  for (int stat = 3; stat <= 6; ++stat) {
    const auto i = static_cast<std::size_t>(stat - 3);
    // Four caption and field pairs fill all eight columns of the grid: stat 6 has its caption in
    // column 6 and its field in column 7. That is why the other rows span eight.
    add_field(kGoalCaptionNames[i], Latin(GoalkeeperFieldCaption(stat)), goal_fields_[i], 4,
              2 * (stat - 3));
  }
  // The ratings in two columns, in reading order; the style beside the skating.
  auto* ratings = new QGridLayout;
  for (std::size_t i = 0; i < rating_lists_.size(); ++i) {
    // Each half takes a caption and a list column, with column 2 left between them. Index 3 goes
    // to row 1, caption column 3 and list column 4.
    const int row = static_cast<int>(i) / 2;
    const int column = 3 * (static_cast<int>(i) % 2);
    ratings->addWidget(rating_captions_[i], row, column);
    ratings->addWidget(rating_lists_[i], row, column + 1);
  }
  // The style list sits in the gap column of the first row, next to the first rating, because both
  // controls stand for stat 6.
  ratings->addWidget(style_list_, 0, 2);
  ratings->setColumnMinimumWidth(2, 12);
  ratings->setColumnStretch(6, 1);
  grid->addLayout(ratings, 5, 0, 1, 8);
  auto* flags = new QHBoxLayout;
  flags->addWidget(Caption(frame, "lbl26", StatText(kFlagStat, false)));
  for (QCheckBox* box : flag_boxes_) flags->addWidget(box);
  flags->addStretch();
  grid->addLayout(flags, 6, 0, 1, 8);
  // Row 7 is empty and takes the spare height, so the rows above stay together at the top.
  grid->setRowStretch(7, 1);

  spinner_->setAccessibleName(tr("Player number"));
  number_label_->setAccessibleName(tr("Player of the team's players"));
  name_field_->setAccessibleName(tr("Player name"));
  style_list_->setAccessibleName(Latin(StatCaption(kFirstRatingStat, true)));
}

std::vector<QWidget*> PlayerPage::TabOrder() const {
  // Holds the controls of both layouts; FirstControl skips the disabled ones. The style list
  // follows the first rating, as it does on the page, so the ratings are inserted in two parts.
  std::vector<QWidget*> order = {spinner_,        name_field_,     position_list_,
                                 hand_list_,      stat_fields_[0], stat_fields_[1],
                                 stat_fields_[2], stat_fields_[3]};
  order.insert(order.end(), goal_fields_.begin(), goal_fields_.end());
  order.push_back(rating_lists_[0]);
  order.push_back(style_list_);
  order.insert(order.end(), rating_lists_.begin() + 1, rating_lists_.end());
  order.insert(order.end(), flag_boxes_.begin(), flag_boxes_.end());
  return order;
}

void PlayerPage::Connect() {
  connect(spinner_, &PlayerSpinner::upClicked, this, &PlayerPage::udn_player_UpClick);
  connect(spinner_, &PlayerSpinner::downClicked, this, &PlayerPage::udn_player_DownClick);
  connect(spinner_, &PlayerSpinner::userChanged, this, &PlayerPage::udn_player_Change);
  fields_.OnLeave(name_field_, [this] { ed_playername_LostFocus(); });
  // Stats 3 and 4 need the store that also renews the sum; stats 1 and 2 stand alone.
  for (int stat = 1; stat <= 4; ++stat) {
    QLineEdit* field = stat_fields_[static_cast<std::size_t>(stat - 1)];
    if (stat <= 2) {
      fields_.OnLeave(field, [this, field, stat] { StoreStatField(field, stat); });
    } else {
      fields_.OnLeave(field, [this, field, stat] { StoreSkaterSum(field, stat); });
    }
  }
  for (int stat = 3; stat <= 6; ++stat) {
    QLineEdit* field = goal_fields_[static_cast<std::size_t>(stat - 3)];
    fields_.OnLeave(field, [this, field, stat] { StoreStatField(field, stat); });
  }
  for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
    // activated comes from the user's choice and not from setCurrentIndex, so showing a player
    // does not store its ratings again. The same holds for clicked and setChecked on the flag
    // boxes.
    connect(rating_lists_[static_cast<std::size_t>(stat - kFirstRatingStat)], &QComboBox::activated,
            this, [this, stat] { StoreRating(stat); });
  }
  connect(position_list_, &QComboBox::activated, this, [this] { cb_POS_Click(); });
  connect(hand_list_, &QComboBox::activated, this, [this] { cb_hand_Click(); });
  connect(style_list_, &QComboBox::activated, this, [this] { cb_style_Click(); });
  for (QCheckBox* box : flag_boxes_) {
    connect(box, &QCheckBox::clicked, this, [this] { StoreFlags(); });
  }
  for (QWidget* control :
       std::initializer_list<QWidget*>{spinner_, position_list_, hand_list_, style_list_}) {
    fields_.GuardWheel(control);
  }
  for (QComboBox* list : rating_lists_) fields_.GuardWheel(list);

  connect(&selection_, &Selection::teamChanged, this, [this] { ShowPlayer(); });
  connect(&selection_, &Selection::playerChanged, this, [this] { ShowPlayer(); });
  // CommitPlayer reads the team and player from the selection, so this signal has to arrive while
  // the old ones are still selected.
  connect(&selection_, &Selection::leavingTeam, this, &PlayerPage::CommitPlayer);
  // The origin of the change is ignored: the page's own stores and changes made elsewhere refresh
  // the controls in the same way.
  connect(&editor_, &ModelEditor::changed, this,
          [this](const ModelChange& change, ChangeOrigin) { OnModelChanged(change); });
}

const Team& PlayerPage::ShownTeam() const {
  return model_.team(selection_.team());
}
const Player& PlayerPage::ShownPlayer() const {
  return ShownTeam().player(selection_.player());
}

void PlayerPage::StoreStat(double value, int stat) {
  // Lists and flags store through here; typed numbers go through StoredStatText instead, because
  // their text has to be read first.
  editor_.SetStat(selection_.team(), selection_.player(), stat, StoredStat(value, stat));
}

// Text fields store only what the user typed (isModified): a name or number
// merely shown and passed through stays as the model holds it, even where the
// field cannot show it whole (a name longer than 15, a stat 5 that is not the
// sum of stats 3 and 4).
void PlayerPage::ed_playername_LostFocus() {
  if (!name_field_->isModified()) return;
  // The text is taken before the store, since the resulting change rewrites the field with the
  // stored name. The note needs what was typed, to compare it with what was kept. That setText
  // also clears the modified mark, so leaving the field again stores nothing.
  const std::string typed = StoredText(name_field_->text());
  editor_.SetPlayerName(selection_.team(), selection_.player(), StoredPlayerName(typed));
  ShowStatusNote(this, Latin(PlayerNameNote(typed)));
}

// The field a number was typed into shows it back as a plain number, even where
// the layout shows two digits, until the player is shown again.
void PlayerPage::StoreStatField(QLineEdit* field, int stat) {
  if (!field->isModified()) return;
  // While SetStat runs, typed_field_ tells ShowStat which field the number came from; the old
  // value returns when the method ends. Typing 5 into ed_goal4 therefore leaves a plain 5 there,
  // while the same change made elsewhere is shown by TwoDigits.
  const QScopedValueRollback<QLineEdit*> source(typed_field_, field);
  const QString typed = field->text();  // the store shows the stored number in the field
  const std::uint8_t stored = StoredStatText(typed, stat);
  editor_.SetStat(selection_.team(), selection_.player(), stat, stored);
  ShowStatusNote(this, StatNote(typed, stat, stored));
}

// A skater's stat 5 is the sum of stats 3 and 4, stored whenever either is: one step.
void PlayerPage::StoreSkaterSum(QLineEdit* field, int stat) {
  if (!field->isModified()) return;
  const QScopedValueRollback<QLineEdit*> source(typed_field_, field);
  const QString typed = field->text();
  const std::uint8_t stored = StoredStatText(typed, stat);
  // StoreStatByte writes the sum together with the typed stat, where SetStat would write one stat.
  // The new sum reaches the disabled stat 5 field through ShowStat. With stat 4 at 12, typing 10
  // as stat 3 gives a sum of 22.
  StoreStatByte(editor_, selection_.team(), selection_.player(), stat, stored);
  ShowStatusNote(this, StatNote(typed, stat, stored));
}

QString PlayerPage::StatNote(const QString& typed, int stat, int stored) const {
  // Called after the store, so the player passed on already holds the new value, while typed is
  // the text from before it.
  return QString::fromStdString(StatFieldNote(ShownPlayer(), stat, typed.toStdString(), stored));
}

// The spinner's arrows store the name into the player being left: they come
// before its value changes.
void PlayerPage::udn_player_UpClick() {
  ed_playername_LostFocus();
}
void PlayerPage::udn_player_DownClick() {
  ed_playername_LostFocus();
}
void PlayerPage::udn_player_Change() {
  // Only the selection is changed here; its playerChanged signal is what makes ShowPlayer fill the
  // page.
  selection_.SetPlayer(spinner_->value());
}

// A goalkeeper's stat 6 is one byte shown twice, as a number in ed_goal6 and as
// the style in cb_style; whichever the user edits stores it, and the change
// shows it in the other.
void PlayerPage::cb_style_Click() {
  // The entry number is the stored value itself: the first style stores 0, the second 1. With no
  // entry selected, a stored value outside the list is left alone.
  const int style = style_list_->currentIndex();
  if (style >= 0) StoreStat(style, kStyleStat);
}

void PlayerPage::ShowGoalkeeperStyle(int stat6) {
  // The value serves as the entry number, and its text is passed along for a value that has no
  // entry. A stat 6 of 5 lies past the two styles and would need that text.
  SelectEntry(style_list_, stat6, StoredValueText(stat6));
}

void PlayerPage::StoreRating(int stat) {
  // Row n of the rating list stands for the value n, so picking entry 40 stores 40. When the
  // stored value has no entry the index is -1, and skipping the store keeps that value.
  const int entry =
      rating_lists_[static_cast<std::size_t>(stat - kFirstRatingStat)]->currentIndex();
  if (entry >= 0) StoreStat(entry, stat);
}

// The layout and the position list follow the new code at once: the change
// shows the player again.
void PlayerPage::cb_POS_Click() {
  // Without this check an empty selection would store code 0, because toInt on missing item data
  // returns 0. The code is read from the item data and not from the index, as the list may offer
  // just some of the codes.
  if (position_list_->currentIndex() < 0) return;
  StoreStat(position_list_->currentData().toInt(), kPositionStat);
}

void PlayerPage::cb_hand_Click() {
  if (hand_list_->currentIndex() >= 0) StoreStat(hand_list_->currentIndex(), kHandStat);
}

FlagBoxes PlayerPage::Flags() const {
  FlagBoxes boxes{};
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) boxes[bit] = flag_boxes_[bit]->isChecked();
  return boxes;
}

// The flag byte is built from the seven boxes alone: a click clears bit 128.
void PlayerPage::StoreFlags() {
  StoreStat(FlagsByte(Flags(), 0), kFlagStat);
}

void PlayerPage::ShowPlayer() {
  const int p = selection_.player();
  // The guard must be a named variable: it lasts until the method returns and so covers the layout
  // methods called below as well.
  const FieldWatch::Updating updating(fields_);
  if (spinner_->value() != p) spinner_->setValue(p);
  const Team& team = ShownTeam();
  const Player& player = team.player(p);

  stat_fields_[0]->setText(QString::number(player.stat(1)));
  stat_fields_[1]->setText(QString::number(player.stat(2)));
  // Starts one past the first rating: stat 6 is a rating for a skater but the style for a
  // goalkeeper, so the layout methods below show it.
  for (int stat = kFirstRatingStat + 1; stat <= kLastRatingStat; ++stat) {
    SelectEntry(rating_lists_[static_cast<std::size_t>(stat - kFirstRatingStat)], player.stat(stat),
                StoredValueText(player.stat(stat)));
  }
  FillPositionList(p, team);
  SelectEntry(hand_list_, player.stat(kHandStat), StoredValueText(player.stat(kHandStat)));
  const FlagBoxes boxes = FlagBoxesOf(player.stat(kFlagStat));
  for (std::size_t bit = 0; bit < boxes.size(); ++bit) flag_boxes_[bit]->setChecked(boxes[bit]);
  // The position code in the model picks the layout, and the method chosen records it in
  // shown_goalkeeper_ for ShowStat.
  if (IsGoalkeeper(player)) {
    ShowGoalkeeperLayout(player);
  } else {
    ShowSkaterLayout(player);
  }
  spinner_->setMaximum(team.player_count);
  name_field_->setText(ShownText(player.name));
  number_label_->setText(QStringLiteral("%1/%2").arg(p).arg(team.player_count));
}

// The entries the goalkeeper rule offers player p. A stored code that is not
// among them (player 1 as a goalkeeper) is shown and kept, never changed here.
void PlayerPage::FillPositionList(int p, const Team& team) {
  const PositionChoices choices = PositionChoicesFor(team, p);
  position_list_->clear();
  for (int code : choices.codes) AddPosition(position_list_, code);
  const int code = team.player(p).stat(kPositionStat);
  // The entry number is the place of the code among those offered. If the offer is 0, 2, 3 and the
  // player holds 3, entry 2 is selected; a code outside the offer gives -1.
  const auto entry = std::find(choices.codes.begin(), choices.codes.end(), code);
  const int index =
      entry == choices.codes.end() ? -1 : static_cast<int>(entry - choices.codes.begin());
  const QString text = PositionText(code);
  // Even a code without an entry gets a text: its position name if it has one, otherwise the
  // stored number. CommitPlayer sees index -1 then and leaves the code as it is.
  SelectEntry(position_list_, index, text.isEmpty() ? StoredValueText(code) : text);
  // ShowStat compares against this, so storing the same code again does not rebuild the page.
  shown_position_ = code;
}

void PlayerPage::ShowCaptions(bool goalkeeper) {
  for (int stat = kFirstRatingStat; stat <= kLastRatingStat; ++stat) {
    const auto i = static_cast<std::size_t>(stat - kFirstRatingStat);
    // The same stat has another caption in each layout, so the visible text and the accessible
    // name change together.
    rating_captions_[i]->setText(StatText(stat, goalkeeper));
    rating_lists_[i]->setAccessibleName(StatText(stat, goalkeeper));
  }
  flag_boxes_[0]->setText(FlagText(0, goalkeeper));
  // The goalkeeper layout leaves only the first box to the user.
  for (std::size_t bit = 1; bit < flag_boxes_.size(); ++bit) {
    flag_boxes_[bit]->setEnabled(!goalkeeper);
  }
}

void PlayerPage::ShowSkaterLayout(const Player& player) {
  shown_goalkeeper_ = false;
  for (int stat = 3; stat <= 5; ++stat) {
    QLineEdit* field = stat_fields_[static_cast<std::size_t>(stat - 1)];
    field->setText(QString::number(player.stat(stat)));
    // Everything but the sum is open to the user again, also after a goalkeeper was shown.
    field->setEnabled(stat != kSkaterSumStat);
  }
  // Stats 3 to 6 are the same stored stats as the goalkeeper's, so a skater's values appear in one
  // set of controls and the other set is emptied.
  for (QLineEdit* field : goal_fields_) {
    field->clear();
    field->setEnabled(false);
  }
  QComboBox* skating = rating_lists_[0];
  SelectEntry(skating, player.stat(kFirstRatingStat),
              StoredValueText(player.stat(kFirstRatingStat)));
  skating->setEnabled(true);
  // Entry 0 is a filler for the disabled list and says nothing about the player. It is not stored,
  // since CommitPlayer does not read the style list.
  SelectEntry(style_list_, 0, QString());
  style_list_->setEnabled(false);
  ShowCaptions(false);
}

void PlayerPage::ShowGoalkeeperLayout(const Player& player) {
  shown_goalkeeper_ = true;
  for (int stat = 3; stat <= 5; ++stat) {
    QLineEdit* field = stat_fields_[static_cast<std::size_t>(stat - 1)];
    field->clear();
    field->setEnabled(false);
  }
  goal_fields_[0]->setText(QString::number(player.stat(3)));
  // Stats 4 and 6 are shown in two digits, stats 3 and 5 as plain numbers; ShowStat has to keep to
  // the same split.
  goal_fields_[1]->setText(TwoDigits(player.stat(4)));
  goal_fields_[2]->setText(QString::number(player.stat(5)));
  goal_fields_[3]->setText(TwoDigits(player.stat(6)));
  for (QLineEdit* field : goal_fields_) field->setEnabled(true);
  // The list is disabled but keeps whatever entry it had. CommitPlayer therefore must not store it
  // for a goalkeeper: that would overwrite stat 6, which holds the style.
  rating_lists_[0]->setEnabled(false);
  ShowGoalkeeperStyle(player.stat(kStyleStat));
  style_list_->setEnabled(true);
  ShowCaptions(true);
}

void PlayerPage::CommitPlayer() {
  const int t = selection_.team();
  const int p = selection_.player();
  // The group stays open until the method returns, so every store below joins one undo step. It
  // needs its name; an unnamed temporary would close at once.
  const ModelEdits::Group step(editor_, PlayerStepName(t, p));
  const Player& player = ShownPlayer();
  StoreStatField(stat_fields_[0], 1);
  StoreStatField(stat_fields_[1], 2);
  for (int stat = kFirstRatingStat + 1; stat <= kLastRatingStat; ++stat) StoreRating(stat);
  // A list with no entry selected shows a stored value it cannot hold: kept.
  if (position_list_->currentIndex() >= 0) {
    StoreStat(position_list_->currentData().toInt(), kPositionStat);
  }
  // Called as a plain method for its check: a hand value outside the list is kept.
  cb_hand_Click();
  // The boxes agree with the low seven bits already (a click stores at once);
  // bit 128, which no box shows, is kept.
  StoreStat(FlagsByte(Flags(), player.stat(kFlagStat)), kFlagStat);
  // Only the controls of the player's own layout are read. Those of the other layout are blank or
  // left over, and storing them would damage stats 3 to 6.
  if (IsGoalkeeper(player)) {
    for (int stat = 3; stat <= 6; ++stat) {
      StoreStatField(goal_fields_[static_cast<std::size_t>(stat - 3)], stat);
    }
  } else {
    for (int stat = 3; stat <= 5; ++stat) {
      // Stat 5 as shown: not summed again.
      StoreStatField(stat_fields_[static_cast<std::size_t>(stat - 1)], stat);
    }
    StoreRating(kFirstRatingStat);
  }
  ed_playername_LostFocus();
}

void PlayerPage::OnModelChanged(const ModelChange& change) {
  // A change of the whole model may touch anything shown, so the page is filled anew; kinds of
  // change not named here do not concern it.
  if (change.what == What::kModel) {
    ShowPlayer();
  } else if (change.what == What::kPlayerName || change.what == What::kPlayerStat) {
    ShowPlayerValue(change);
  }
}

void PlayerPage::ShowPlayerValue(const ModelChange& change) {
  if (change.team != selection_.team()) return;
  if (change.player != selection_.player()) {
    // A neighbour's position decides which entries this player's list offers.
    if (change.what == What::kPlayerStat && change.index == kPositionStat &&
        std::abs(change.player - selection_.player()) == 1) {
      // With player 4 shown, a new position for player 3 or 5 leads here, while one for player 6
      // changes nothing on the page.
      ShowPlayer();
    }
    return;
  }
  if (change.what == What::kPlayerName) {
    const FieldWatch::Updating updating(fields_);
    name_field_->setText(ShownText(ShownPlayer().name));
    return;
  }
  ShowStat(change.index);
}

void PlayerPage::ShowStat(int stat) {
  const FieldWatch::Updating updating(fields_);
  const int value = ShownPlayer().stat(stat);
  const QString number = QString::number(value);
  const auto two_digits = [&](QLineEdit* field) {
    // The field being typed into keeps the plain number, so its text does not change form under
    // the user; any other source gets two digits.
    field->setText(field == typed_field_ ? number : TwoDigits(value));
  };
  if (stat == 1 || stat == 2) {
    stat_fields_[static_cast<std::size_t>(stat - 1)]->setText(number);
  } else if (stat >= 3 && stat <= 5) {
    // The layout on the page decides, not the position in the model: the fields of the other
    // layout are blank and disabled and must stay so until ShowPlayer switches.
    if (!shown_goalkeeper_) {
      stat_fields_[static_cast<std::size_t>(stat - 1)]->setText(number);
    } else if (stat == 4) {
      two_digits(goal_fields_[1]);
    } else {
      goal_fields_[static_cast<std::size_t>(stat - 3)]->setText(number);
    }
  } else if (stat == kStyleStat && shown_goalkeeper_) {
    // This case has to come before the rating range, which contains stat 6 too. For a goalkeeper
    // the number field and the style list are both renewed; for a skater stat 6 falls through to
    // the first rating list.
    two_digits(goal_fields_[3]);
    ShowGoalkeeperStyle(value);
  } else if (stat >= kFirstRatingStat && stat <= kLastRatingStat) {
    SelectEntry(rating_lists_[static_cast<std::size_t>(stat - kFirstRatingStat)], value,
                StoredValueText(value));
  } else if (stat == kPositionStat) {
    // A new code may change the layout and the entries offered: the whole page.
    if (value != shown_position_) ShowPlayer();
  } else if (stat == kHandStat) {
    SelectEntry(hand_list_, value, StoredValueText(value));
  } else if (stat == kFlagStat) {
    // setChecked does not emit clicked, so showing the flags does not call StoreFlags, which would
    // clear bit 128.
    const FlagBoxes boxes = FlagBoxesOf(static_cast<std::uint8_t>(value));
    for (std::size_t bit = 0; bit < boxes.size(); ++bit) flag_boxes_[bit]->setChecked(boxes[bit]);
  }
  // Stats 11 and 15 are not shown.
}

}  // namespace rinkedit
