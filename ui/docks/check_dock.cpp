/*
 * Runs the league check over the edited model and lists its findings in a panel, where they can be
 * filtered, sorted and followed to their place. Fill makes the findings and swaps them into
 * findings_, which FindingList presents, FindingFilter narrows and orders, and the tree view
 * shows. A row of the view is therefore not a row of findings_ until the filter has mapped it
 * back. The combo boxes act on the filter alone, while an edit of the model or a newly read rules
 * file calls for a new check.
 */
#include "ui/docks/check_dock.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "rom/picture_source.h"
#include "rules/rules_file.h"
#include "ui/docks/finding_list.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

// The length comes from the view, so the text needs no terminating zero.
QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A finding as tall as its sentence wrapped to the width of the list: a tree
// view asks a row's height without its width.
class WrappedFinding : public QStyledItemDelegate {
 public:
  // The view is also the delegate's parent and deletes it, so view_ does not outlive its target.
  explicit WrappedFinding(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem wrapped(option);
    // The base class wraps the text to the width of this rectangle; the height of 1 only keeps the
    // rectangle from being empty.
    wrapped.rect = QRect(0, 0, view_->header()->sectionSize(index.column()), 1);
    return QStyledItemDelegate::sizeHint(wrapped, index);
  }

 private:
  QTreeView* view_;
};

}  // namespace

CheckDock::CheckDock(ModelEditor& editor, Platform& platform,
                     const std::vector<std::string>& load_warnings, QWidget* parent)
    : PanelDock(tr("Check"), parent),
      editor_(editor),
      platform_(platform),
      load_warnings_(load_warnings) {
  setObjectName(QStringLiteral("dock_check"));
  auto* body = new QWidget(this);
  summary_ = Make<QLabel>(body, "lbl_findings");
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);  // the panel's width is the pages' to give
  summary_->setAccessibleName(tr("Number of findings"));

  level_list_ = Make<QComboBox>(body, "cb_findinglevel");
  level_list_->setAccessibleName(tr("Show the findings of level"));
  // Real levels are stored as their enum values, so a negative number is free to mean no filter.
  level_list_->addItem(tr("All levels"), -1);
  for (const FindingLevel level : FindingLevels()) {
    level_list_->addItem(Text(LevelName(level)), static_cast<int>(level));
  }
  kind_list_ = Make<QComboBox>(body, "cb_findingkind");
  kind_list_->setAccessibleName(tr("Show the findings of kind"));
  // Must come after the level list is filled, because FillKinds reads its current item. An empty
  // list would give 0, which counts as a level, instead of the -1 of "All levels".
  FillKinds();
  sort_list_ = Make<QComboBox>(body, "cb_findingsort");
  sort_list_->setAccessibleName(tr("Sort the findings"));
  // Each entry carries the role to sort by, which the handler below hands straight to the filter.
  sort_list_->addItem(tr("Problems first"), FindingList::kLevelRole);
  sort_list_->addItem(tr("By place"), FindingList::kPlaceRole);
  sort_list_->addItem(tr("By kind"), FindingList::kKindRole);

  list_ = new FindingList(findings_, this);
  filter_ = new FindingFilter(findings_, this);
  filter_->setSourceModel(list_);
  view_ = Make<QTreeView>(body, "tbl_findings");
  view_->setAccessibleName(tr("Findings of the league check"));
  view_->setModel(filter_);
  view_->setHeaderHidden(true);
  view_->setRootIsDecorated(false);
  view_->setItemsExpandable(false);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Each finding wraps to the panel's width: none is cut off. A tree view
  // sizes only the rows it shows.
  view_->setWordWrap(true);
  // Wrapped findings differ in height, so the view must not take the first row's height for the
  // others.
  view_->setUniformRowHeights(false);
  view_->setTextElideMode(Qt::ElideNone);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlternatingRowColors(true);
  view_->setItemDelegate(new WrappedFinding(view_));
  // Rows take their heights anew at another width.
  connect(view_->header(), &QHeaderView::sectionResized, view_, [this] { view_->doItemsLayout(); });

  rules_label_ = PathLabel(body, "lbl_rules");
  rules_label_->setText(tr("No rules file"));
  rules_label_->setAccessibleName(tr("Rules file"));
  rules_button_ = Make<QPushButton>(body, "cmd_rules");
  rules_button_->setText(tr("R&ules…"));
  rules_button_->setAccessibleName(tr("Open a rules file"));
  rules_button_->setToolTip(
      tr("Check by a league's own limits, a JSON file: unique_player_names, min_players, "
         "max_players, max_rating, max_team_skill_total"));
  // Narrow enough to leave the pages their width when the panel is docked.
  for (QComboBox* list : {level_list_, kind_list_, sort_list_}) {
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(4);
  }
  auto* filters = new QGridLayout;
  filters->addWidget(level_list_, 0, 0);
  filters->addWidget(kind_list_, 0, 1);
  filters->addWidget(sort_list_, 1, 0, 1, 2);
  filters->setColumnStretch(1, 1);
  auto* rules = new QHBoxLayout;
  rules->addWidget(rules_label_, 1);
  rules->addWidget(rules_button_);
  auto* column = new QVBoxLayout(body);
  column->addWidget(summary_);
  column->addLayout(filters);
  column->addWidget(view_, 1);
  column->addLayout(rules);
  setWidget(body);
  setMinimumWidth(200);

  connect(view_, &QTreeView::activated, this, [this](const QModelIndex& index) {
    // The view's row counts what is left after filtering and sorting: its top row may be
    // findings_[5]. An index that maps to nothing has row -1 and is dropped by the range test.
    const int row = filter_->mapToSource(index).row();
    if (row >= 0 && row < static_cast<int>(findings_.size())) {
      emit goTo(findings_[static_cast<std::size_t>(row)]);
    }
  });
  // The signal `activated` comes from a choice by the user, not from changes made in code, so
  // rebuilding the kind list does not run the handler below.
  connect(level_list_, &QComboBox::activated, this, [this] {
    const int level = level_list_->currentData().toInt();
    filter_->SetLevel(level < 0 ? std::nullopt
                                : std::optional<FindingLevel>(static_cast<FindingLevel>(level)));
    FillKinds();
    // The rebuilt list stands at "All kinds" again, so the filter has to drop its old kind too;
    // otherwise it would go on hiding rows by a kind the list no longer shows as chosen.
    filter_->SetKind(std::nullopt);
  });
  connect(kind_list_, &QComboBox::activated, this, [this] {
    const int kind = kind_list_->currentData().toInt();
    filter_->SetKind(kind < 0 ? std::nullopt
                              : std::optional<FindingKind>(static_cast<FindingKind>(kind)));
  });
  connect(sort_list_, &QComboBox::activated, this, [this] {
    filter_->SortBy(static_cast<FindingList::Role>(sort_list_->currentData().toInt()));
  });
  connect(rules_button_, &QPushButton::clicked, this, &CheckDock::cmd_rules_Click);
  connect(&editor_, &ModelEditor::changed, this, [this] { ScheduleRefresh(); });
}

// The kinds of the level chosen, or of every level.
void CheckDock::FillKinds() {
  const int level = level_list_->currentData().toInt();
  // After the clearing, the first entry added becomes the current one, so an earlier choice of
  // kind is not kept.
  kind_list_->clear();
  kind_list_->addItem(tr("All kinds"), -1);
  for (const FindingKind kind : AllFindingKinds()) {
    if (level >= 0 && static_cast<int>(LevelOf(kind)) != level) continue;
    kind_list_->addItem(Text(KindName(kind)), static_cast<int>(kind));
  }
}

void CheckDock::cmd_rules_Click() {
  OpenFileRequest dialog;
  dialog.title = tr("Open rules file");
  dialog.mask = QStringLiteral("*.json");
  dialog.description = tr("League rules");
  const QString chosen = platform_.OpenFile(dialog);
  // Ends with the limits and the label as they were.
  if (!NamesFile(chosen)) return;
  const Result<LeagueLimits> read = ReadRulesFile(FilePath(chosen));
  if (!read) {
    platform_.ShowRefusal(
        {tr("Rules not read"), tr("The rules file was not read:\r%1\r\rThe check keeps its rules.")
                                   .arg(QString::fromStdString(read.error().message))});
    return;
  }
  // The limits are replaced only after a successful read, and the label changes with them, so it
  // names the file whose rules are in force.
  limits_ = *read;
  rules_label_->setText(chosen);
  rules_label_->setToolTip(chosen);
  // New limits are no edit of the model, so ModelEditor does not announce them and the refresh is
  // asked for here.
  Refresh();
}

// The new findings are built beside the old ones, which are still needed to look up the chosen
// finding before the swap.
void CheckDock::Fill() {
  std::vector<Finding> findings =
      CheckLeague(editor_.model(), limits_, FilePictureSource(), load_warnings_);
  // The finding chosen stays chosen where the check still finds it: going to
  // its place, or an edit there, refills the table.
  const QModelIndex current = filter_->mapToSource(view_->currentIndex());
  std::optional<Finding> kept;
  if (current.isValid() && current.row() < static_cast<int>(findings_.size())) {
    kept = findings_[static_cast<std::size_t>(current.row())];
  }
  // The swap happens inside the model's reset, which makes the view drop its current index; that
  // is why the finding was copied first.
  list_->Reset([&] { findings_ = std::move(findings); });
  if (kept) {
    // Searched by value, since its row may have moved: if two findings ahead of it are gone, the
    // one from row 5 is found at row 3. Among equal findings the first is taken.
    const auto found = std::find(findings_.begin(), findings_.end(), *kept);
    if (found != findings_.end()) {
      const QModelIndex row =
          filter_->mapFromSource(list_->index(static_cast<int>(found - findings_.begin())));
      view_->selectionModel()->setCurrentIndex(
          row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
  }
  // Counts all the findings, including those the filters hide.
  summary_->setText(Text(DescribeCounts(CountFindings(findings_))));
}

}  // namespace rinkedit
