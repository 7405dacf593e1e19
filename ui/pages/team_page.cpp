/*
 * Edits one team's names, comments and skills, and lets the user choose that team from a list or a
 * scroll bar. A choice goes to selection_.SetTeam, and teamChanged then brings both choosers and
 * the fields into line. Text is stored when its field is left, a skill as soon as it is picked;
 * both go through editor_, whose changed signal leads back to OnModelChanged, so the controls show
 * what the model holds. The model's values are put into the fields under a FieldWatch::Updating.
 */
#include "ui/pages/team_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "edit/field_notes.h"
#include "rom/store_rules.h"
#include "ui/edit/field_text.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/edit/selection.h"
#include "ui/edit/status_note.h"
#include "ui/edit/store_rules.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/league_text.h"
#include "ui/widgets/list_entry.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {

TeamPage::TeamPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  QWidget* frame = AddFrame("fr1", tr("Team"));
  // The controls come first: LayOut and Connect use the pointers and arrays filled here.
  CreateControls(frame);
  LayOut(frame);
  Connect();
}

void TeamPage::CreateControls(QWidget* frame) {
  team_list_ = MakeList(frame, "cb1", 24);
  team_scroll_ = new UserScrollBar(Qt::Horizontal, frame);
  team_scroll_->setObjectName(QStringLiteral("scl1"));
  // Positions are ten times the team, so a single step moves one team and a page step four.
  team_scroll_->setRange(10, 10 * layout::kTeamCount);
  team_scroll_->setSingleStep(10);
  team_scroll_->setPageStep(40);
  name_field_ = Make<QLineEdit>(frame, "ed_teamname");
  franchise_field_ = Make<QLineEdit>(frame, "ed_franchise");
  for (int k = 1; k <= kEditedSkills; ++k) {
    QComboBox* list = MakeList(frame, qPrintable(QStringLiteral("cb_team%1").arg(k)), 4);
    for (int entry = 0; entry < kSkillEntries; ++entry) list->addItem(QString::number(entry));
    // Adding the first entry makes a combo box select it; -1 undoes that, so no skill seems chosen
    // before a team is shown.
    list->setCurrentIndex(-1);
    skill_lists_[static_cast<std::size_t>(k - 1)] = list;
  }
  for (int c = 1; c <= layout::kCommentCount; ++c) {
    comment_fields_[static_cast<std::size_t>(c - 1)] =
        Make<QLineEdit>(frame, qPrintable(QStringLiteral("ed_comment%1").arg(c)));
  }
}

void TeamPage::LayOut(QWidget* frame) {
  // The team chooser on top, then names, skills and comments.
  auto* grid = new QGridLayout(frame);
  grid->addWidget(CaptionFor(frame, "lbl1", tr("&Team"), team_list_), 0, 0);
  grid->addWidget(team_list_, 0, 1, 1, 3);
  grid->addWidget(team_scroll_, 1, 1, 1, 3);
  grid->addWidget(CaptionFor(frame, "lbl2", tr("&Name"), name_field_), 2, 0);
  grid->addWidget(name_field_, 2, 1);
  grid->addWidget(CaptionFor(frame, "lbl3", tr("Fr&anchise"), franchise_field_), 2, 2);
  grid->addWidget(franchise_field_, 2, 3);
  // Each skill's caption over its list: the row stays narrow on a small screen.
  auto* skills = new QGridLayout;
  skills->setVerticalSpacing(0);
  for (std::size_t k = 0; k < skill_lists_.size(); ++k) {
    // Slot 0 is skill 2 with caption lbl4 and slot 4 is skill 6 with lbl8, which is why the
    // comments' caption goes on with lbl9. The & before the number makes Alt+2 to Alt+6 reach the
    // lists.
    const int skill = kFirstEditedSkill + static_cast<int>(k);
    const int column = static_cast<int>(k);
    skills->addWidget(CaptionFor(frame, qPrintable(QStringLiteral("lbl%1").arg(4 + k)),
                                 tr("Skill &%1").arg(skill), skill_lists_[k]),
                      0, column);
    skills->addWidget(skill_lists_[k], 1, column);
  }
  // An empty column after the last list takes the spare width and keeps the lists packed to the
  // left.
  skills->setColumnStretch(static_cast<int>(skill_lists_.size()), 1);
  grid->addLayout(skills, 3, 0, 1, 4);
  // The four comment lines two by two, in reading order.
  grid->addWidget(CaptionFor(frame, "lbl9", tr("C&omments"), comment_fields_[0]), 4, 0,
                  Qt::AlignTop);
  auto* comments = new QGridLayout;
  for (std::size_t c = 0; c < comment_fields_.size(); ++c) {
    // The third comment, c = 2, lands in row 1, column 0.
    comments->addWidget(comment_fields_[c], static_cast<int>(c / 2), static_cast<int>(c % 2));
  }
  grid->addLayout(comments, 4, 1, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);

  // What a screen reader says of each control: its caption, made whole.
  team_scroll_->setAccessibleName(tr("Team scroll bar"));
  name_field_->setAccessibleName(tr("Team name"));
  for (std::size_t c = 0; c < comment_fields_.size(); ++c) {
    comment_fields_[c]->setAccessibleName(tr("Comment %1").arg(c + 1));
  }
}

std::vector<QWidget*> TeamPage::TabOrder() const {
  std::vector<QWidget*> order = {team_list_, team_scroll_, name_field_, franchise_field_};
  order.insert(order.end(), skill_lists_.begin(), skill_lists_.end());
  order.insert(order.end(), comment_fields_.begin(), comment_fields_.end());
  return order;
}

void TeamPage::Connect() {
  // activated is emitted for the user's picks only, not for setCurrentIndex, so showing a team or
  // its skills does not set off a store or another team change.
  connect(team_list_, &QComboBox::activated, this, [this] { cb1_Click(); });
  connect(team_scroll_, &UserScrollBar::userMoved, this, &TeamPage::scl1_Change);
  for (std::size_t k = 0; k < skill_lists_.size(); ++k) {
    const int list = static_cast<int>(k) + 1;
    connect(skill_lists_[k], &QComboBox::activated, this, [this, list] { StoreSkill(list); });
  }
  fields_.OnEnter(team_list_, [this] { cb1_GotFocus(); });
  fields_.OnEnter(team_scroll_, [this] { scl1_GotFocus(); });
  fields_.OnLeave(name_field_, [this] { ed_teamname_LostFocus(); });
  fields_.OnLeave(franchise_field_, [this] { ed_franchise_LostFocus(); });
  for (std::size_t c = 0; c < comment_fields_.size(); ++c) {
    const int comment = static_cast<int>(c) + 1;
    fields_.OnLeave(comment_fields_[c], [this, comment] { StoreComment(comment); });
  }
  for (QWidget* control :
       {static_cast<QWidget*>(team_list_), static_cast<QWidget*>(team_scroll_)}) {
    fields_.GuardWheel(control);
  }
  for (QComboBox* list : skill_lists_) fields_.GuardWheel(list);

  connect(&selection_, &Selection::teamChanged, this, &TeamPage::OnTeamChanged);
  connect(&editor_, &ModelEditor::changed, this,
          [this](const ModelChange& change, ChangeOrigin) { OnModelChanged(change); });
}

// The thumb can rest between teams: position 37 gives 3.7, taken as team 4. The clamp keeps the
// result a valid team number.
int TeamPage::ScrollBarTeam() const {
  return RoundAndClamp(team_scroll_->value() / 10.0, 1, layout::kTeamCount);
}

void TeamPage::cb1_Click() {
  const int team = team_list_->currentIndex() + 1;
  // With no entry current the index is -1 and the team 0, which is turned away here.
  if (team < 1 || team > layout::kTeamCount) return;
  // Sets the thumb on the exact multiple of ten. OnTeamChanged would not: it leaves a thumb at 37
  // alone when team 4 is chosen, since it already reads as 4.
  team_scroll_->SetValueQuietly(team * 10);
  selection_.SetTeam(team);
}

void TeamPage::scl1_Change() {
  selection_.SetTeam(ScrollBarTeam());
}

// Before the team can change, the player page goes into the team being left.
void TeamPage::cb1_GotFocus() {
  selection_.LeaveTeam();
}
void TeamPage::scl1_GotFocus() {
  cb1_GotFocus();
}

// The list and the scroll bar follow the team shown, however it was chosen.
void TeamPage::OnTeamChanged(int team) {
  {
    FieldWatch::Updating updating(fields_);
    if (team_list_->currentIndex() != team - 1) team_list_->setCurrentIndex(team - 1);
    // A thumb being dragged stays where it is as long as it reads as the team shown; it is moved
    // only when it reads as another team.
    if (ScrollBarTeam() != team) team_scroll_->SetValueQuietly(team * 10);
  }
  ShowTeam();
}

QString TeamPage::TeamEntryText(int team) const {
  // The number is filled in before the name, so a percent sign and digit inside a name are not
  // taken for a placeholder.
  return QStringLiteral("Team %1: %2")
      .arg(team, 2, 10, QLatin1Char('0'))
      .arg(ShownText(model_.team(team).name));
}

void TeamPage::ShowTeamNames() {
  FieldWatch::Updating updating(fields_);
  // The first call fills the list and then picks the team shown, because adding entries selects
  // the first. Later calls rewrite the texts in place, which keeps the current entry.
  if (team_list_->count() == 0) {
    for (int t = 1; t <= layout::kTeamCount; ++t) team_list_->addItem(TeamEntryText(t));
    team_list_->setCurrentIndex(selection_.team() - 1);
    return;
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) team_list_->setItemText(t - 1, TeamEntryText(t));
}

void TeamPage::ShowTeam() {
  FieldWatch::Updating updating(fields_);
  const Team& team = model_.team(selection_.team());
  // setText also clears a line edit's modified flag, so a field filled here stores nothing when it
  // is left, until the user types in it.
  name_field_->setText(ShownText(team.name));
  franchise_field_->setText(ShownText(team.franchise));
  for (int c = 1; c <= layout::kCommentCount; ++c) {
    comment_fields_[static_cast<std::size_t>(c - 1)]->setText(ShownText(team.comment(c)));
  }
  ShowSkills(team);
}

void TeamPage::ShowSkills(const Team& team) {
  for (std::size_t k = 0; k < skill_lists_.size(); ++k) {
    const int skill = team.skill(kFirstEditedSkill + static_cast<int>(k));
    // The value goes along as text too, because a stored byte need not be a multiple of 10 like
    // the ones the entries stand for.
    SelectEntry(skill_lists_[k], SkillEntry(static_cast<std::uint8_t>(skill)),
                StoredValueText(skill));
  }
}

void TeamPage::OnModelChanged(const ModelChange& change) {
  using What = ModelChange::What;
  if (change.what == What::kModel) {
    // A load, an import or an undo of one may rename any team. The scroll bar
    // comes to rest on the team shown, as a pick in the list leaves it.
    ShowTeamNames();
    team_scroll_->SetValueQuietly(selection_.team() * 10);
    ShowTeam();
    return;
  }
  if (change.what == What::kTeamName) {
    // Any team's: the list names them all.
    FieldWatch::Updating updating(fields_);
    team_list_->setItemText(change.team - 1, TeamEntryText(change.team));
  }
  // Renaming team 7 while team 3 is shown changes list entry 6 above and stops here; the fields
  // below belong to the team shown.
  if (change.team != selection_.team()) return;
  FieldWatch::Updating updating(fields_);
  const Team& team = model_.team(change.team);
  switch (change.what) {
    case What::kTeamName:
      name_field_->setText(ShownText(team.name));
      break;
    case What::kFranchise:
      franchise_field_->setText(ShownText(team.franchise));
      break;
    case What::kComment:
      comment_fields_[static_cast<std::size_t>(change.index - 1)]->setText(
          ShownText(team.comment(change.index)));
      break;
    case What::kSkill:
      ShowSkills(team);
      break;
    default:
      break;
  }
}

// A field the user has not typed into since it was shown stores nothing: what it
// shows may be less than the model holds (a comment's bytes after its NUL, a
// franchise name longer than 13), and passing through must not cut it.
void TeamPage::ed_teamname_LostFocus() {
  if (!name_field_->isModified()) return;
  // The typed text is copied first: storing can make OnModelChanged rewrite the field with the
  // stored form, and the note is worked out from what was typed.
  const std::string typed = StoredText(name_field_->text());
  editor_.SetTeamName(selection_.team(), StoredTeamName(typed));
  ShowStatusNote(this, Latin(TeamNameNote(typed)));
}

void TeamPage::ed_franchise_LostFocus() {
  if (!franchise_field_->isModified()) return;
  const std::string typed = StoredText(franchise_field_->text());
  editor_.SetFranchise(selection_.team(), StoredFranchise(typed));
  ShowStatusNote(this, Latin(FranchiseNote(typed)));
}

void TeamPage::StoreComment(int comment) {
  QLineEdit* field = comment_fields_[static_cast<std::size_t>(comment - 1)];
  if (!field->isModified()) return;
  const std::string typed = StoredText(field->text());
  editor_.SetComment(selection_.team(), comment, StoredComment(typed));
  ShowStatusNote(this, Latin(CommentNote(comment, typed)));
}

// Entry k of a skill list stands for the skill byte 10 x k.
void TeamPage::StoreSkill(int list) {
  const int entry = skill_lists_[static_cast<std::size_t>(list - 1)]->currentIndex();
  if (entry < 0) return;
  // List 3 is skill 2 + 3 - 1 = 4, and its entry 7 stores 70. An index of -1, nothing picked, has
  // already returned above.
  editor_.SetSkill(selection_.team(), kFirstEditedSkill + list - 1, SkillOfEntry(entry));
}

}  // namespace rinkedit
