#include "ui/docks/changes_dock.h"

#include <QAbstractListModel>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "edit/revert.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/platform.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {

// The changes as lines of a list: a line is worded only when the list shows
// it, so that a league with thousands of changes refreshes within a frame.
class ChangeList : public QAbstractListModel {
 public:
  ChangeList(const std::vector<LeagueChange>& changes, QObject* parent)
      : QAbstractListModel(parent), changes_(changes) {}
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(changes_.size());
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= static_cast<int>(changes_.size())) return {};
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return QString::fromLatin1(DescribeChange(changes_[static_cast<std::size_t>(index.row())]));
  }
  void Reset(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
  }

 private:
  const std::vector<LeagueChange>& changes_;
};

namespace {

// The list of changes: Ctrl+C copies every selected line, in list order, one
// line each (the list's own copy takes only the current one).
class ChangeListView : public QListView {
 public:
  using QListView::QListView;

 protected:
  bool event(QEvent* event) override {
    // Ahead of the window's shortcuts, where the panel is docked.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
      event->accept();
      return true;
    }
    return QListView::event(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!event->matches(QKeySequence::Copy)) {
      QListView::keyPressEvent(event);
      return;
    }
    QModelIndexList rows = selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const QModelIndex& row : rows) lines << row.data().toString();
    if (!lines.isEmpty()) QGuiApplication::clipboard()->setText(lines.join(u'\n') + u'\n');
  }
};

}  // namespace

ChangesDock::ChangesDock(ModelEditor& editor, Platform& platform, const EditorModel& loaded,
                         QWidget* parent)
    : PanelDock(tr("Changes"), parent), editor_(editor), platform_(platform), loaded_(loaded) {
  setObjectName(QStringLiteral("dock_changes"));
  auto* body = new QWidget(this);
  summary_ = Make<QLabel>(body, "lbl_changes");
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);  // the panel's width is the pages' to give
  summary_->setAccessibleName(tr("Number of changes"));
  lines_ = new ChangeList(changes_, this);
  list_ = new ChangeListView(body);
  list_->setObjectName(QStringLiteral("lst_changes"));
  list_->setModel(lines_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setAccessibleName(tr("Changes since the ROM was loaded"));
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setUniformItemSizes(true);
  revert_ = Make<QPushButton>(body, "cmd_revert");
  revert_->setText(tr("Rever&t"));
  revert_->setAccessibleName(tr("Revert the selected changes"));
  revert_->setToolTip(tr("Put back the loaded values of the selected changes, as one step"));
  revert_->setEnabled(false);
  auto* column = new QVBoxLayout(body);
  column->addWidget(summary_);
  column->addWidget(list_, 1);
  column->addWidget(revert_);
  setWidget(body);
  setMinimumWidth(200);

  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { revert_->setEnabled(list_->selectionModel()->hasSelection()); });
  connect(list_, &QListView::activated, this, [this](const QModelIndex& index) {
    const int row = index.row();
    if (row >= 0 && row < static_cast<int>(changes_.size())) {
      emit goTo(changes_[static_cast<std::size_t>(row)]);
    }
  });
  connect(revert_, &QPushButton::clicked, this, &ChangesDock::RevertSelected);
  // A load is a new baseline; a save keeps the ROM as loaded (the names a
  // save blank-fills compare as the writer writes them).
  connect(&editor_, &ModelEditor::changed, this, [this] { ScheduleRefresh(); });
}

void ChangesDock::Fill() {
  std::vector<LeagueChange> changes = DiffModels(loaded_, editor_.model());
  // Keep the selection on the same changes where they are still there.
  const std::vector<LeagueChange> selected = Selected();
  lines_->Reset([&] { changes_ = std::move(changes); });
  if (!selected.empty()) {
    QItemSelection keep;
    for (std::size_t row = 0; row < changes_.size(); ++row) {
      if (std::find(selected.begin(), selected.end(), changes_[row]) == selected.end()) continue;
      const QModelIndex index = lines_->index(static_cast<int>(row));
      keep.select(index, index);
    }
    list_->selectionModel()->select(keep, QItemSelectionModel::Select);
  }
  summary_->setText(changes_.empty() ? tr("No changes since the ROM was loaded.")
                    : changes_.size() == 1
                        ? tr("1 change since the ROM was loaded:")
                        : tr("%1 changes since the ROM was loaded:").arg(changes_.size()));
  revert_->setEnabled(list_->selectionModel()->hasSelection());
}

std::vector<LeagueChange> ChangesDock::Selected() const {
  std::vector<LeagueChange> chosen;
  QModelIndexList rows = list_->selectionModel()->selectedRows();
  std::sort(rows.begin(), rows.end());
  for (const QModelIndex& index : rows) {
    if (index.row() < static_cast<int>(changes_.size())) {
      chosen.push_back(changes_[static_cast<std::size_t>(index.row())]);
    }
  }
  return chosen;
}

void ChangesDock::RevertSelected() {
  const CoreResult<bool> reverted = RevertChanges(editor_, loaded_, Selected());
  if (!reverted) {
    platform_.ShowRefusal({tr("Revert refused"), MessageText(Describe(reverted.error()))});
  }
}

}  // namespace rinkedit
