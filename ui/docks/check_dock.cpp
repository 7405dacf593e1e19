#include "ui/docks/check_dock.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "rom/picture_source.h"
#include "rules/rules_file.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

enum Column { kLevel, kPlace, kFinding, kKind, kColumns };

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString PlaceOf(const Finding& finding) {
  if (finding.team == 0) return QObject::tr("league");
  QString place = QObject::tr("team %1").arg(finding.team);
  if (finding.player != 0) place += QObject::tr(" player %1").arg(finding.player);
  return place;
}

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
  table_ = Make<QTableWidget>(body, "tbl_findings");
  table_->setAccessibleName(tr("Findings of the league check"));
  table_->setColumnCount(kColumns);
  table_->setHorizontalHeaderLabels({tr("Level"), tr("Where"), tr("Finding"), tr("Kind")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->horizontalHeader()->setSectionResizeMode(kFinding, QHeaderView::Stretch);
  rules_label_ = PathLabel(body, "lbl_rules");
  rules_label_->setText(tr("No rules file"));
  rules_label_->setAccessibleName(tr("Rules file"));
  rules_button_ = Make<QPushButton>(body, "cmd_rules");
  rules_button_->setText(tr("R&ules…"));
  rules_button_->setAccessibleName(tr("Open a rules file"));
  rules_button_->setToolTip(
      tr("Check by a league's own limits, a JSON file: unique_player_names, min_players, "
         "max_players, max_rating, max_team_skill_total"));
  auto* rules = new QHBoxLayout;
  rules->addWidget(rules_label_, 1);
  rules->addWidget(rules_button_);
  auto* column = new QVBoxLayout(body);
  column->addWidget(summary_);
  column->addWidget(table_, 1);
  column->addLayout(rules);
  setWidget(body);
  setMinimumWidth(200);

  connect(table_, &QTableWidget::itemActivated, this, [this](QTableWidgetItem* item) {
    const int row = item->row();
    if (row >= 0 && row < static_cast<int>(findings_.size())) {
      emit goTo(findings_[static_cast<std::size_t>(row)]);
    }
  });
  connect(rules_button_, &QPushButton::clicked, this, &CheckDock::cmd_rules_Click);
  connect(&editor_, &ModelEditor::changed, this, [this] { ScheduleRefresh(); });
}

void CheckDock::cmd_rules_Click() {
  OpenFileRequest dialog;
  dialog.title = tr("Open rules file");
  dialog.mask = QStringLiteral("*.json");
  dialog.description = tr("League rules");
  const QString chosen = platform_.OpenFile(dialog);
  if (!NamesFile(chosen)) return;
  const Result<LeagueLimits> read = ReadRulesFile(FilePath(chosen));
  if (!read) {
    platform_.ShowRefusal(
        {tr("Rules not read"), tr("The rules file was not read:\r%1\r\rThe check keeps its rules.")
                                   .arg(QString::fromStdString(read.error().message))});
    return;
  }
  limits_ = *read;
  rules_label_->setText(chosen);
  rules_label_->setToolTip(chosen);
  Refresh();
}

void CheckDock::Fill() {
  findings_ = CheckLeague(editor_.model(), limits_, FilePictureSource(), load_warnings_);
  table_->setUpdatesEnabled(false);
  table_->clearContents();
  table_->setRowCount(static_cast<int>(findings_.size()));
  for (int row = 0; row < static_cast<int>(findings_.size()); ++row) {
    const Finding& finding = findings_[static_cast<std::size_t>(row)];
    const QString sentence = Text(DescribeFinding(finding));
    const QString cells[kColumns] = {Text(LevelName(LevelOf(finding.kind))), PlaceOf(finding),
                                     sentence, Text(KindName(finding.kind))};
    for (int c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(cells[c]);
      item->setToolTip(sentence);
      table_->setItem(row, c, item);
    }
  }
  table_->resizeColumnToContents(kLevel);
  table_->resizeColumnToContents(kPlace);
  table_->setUpdatesEnabled(true);
  summary_->setText(Text(DescribeCounts(CountFindings(findings_))));
}

}  // namespace rinkedit
