#include "ui/tables/player_table.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/tables/player_row_header.h"
#include "ui/tables/roster_model.h"
#include "ui/tables/roster_view.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

void SetUpPlayerTable(RosterView& table, QAbstractItemModel& model, const TableColumns& columns) {
  // The headers first, then the model: a header is laid out for the rows and
  // columns once, as it will stay.
  std::vector<int> who = {columns.first_roster_column + RosterModel::kNameColumn};
  if (columns.first_roster_column > 0) who.push_back(0);  // the league table's team
  new PlayerRowHeader(table, std::move(who));
  table.setSelectionMode(QAbstractItemView::ExtendedSelection);
  table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                        QAbstractItemView::AnyKeyPressed);
  table.setWordWrap(false);
  table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table.setModel(&model);
  QHeaderView* header = table.horizontalHeader();
  header->setSortIndicatorClearable(true);
  table.setSortingEnabled(true);
  header->setSortIndicator(-1, Qt::AscendingOrder);
  // Widths from the header texts, not from measuring every cell.
  header->setSectionResizeMode(QHeaderView::Interactive);
  const QFontMetrics metrics = header->fontMetrics();
  const int header_room =
      2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
      header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 12;
  for (int column = 0; column < columns.count; ++column) {
    header->resizeSection(
        column, std::max(40, metrics.horizontalAdvance(Latin(columns.name(column))) + header_room));
  }
  // Room for the longest text of a column, where the header's is shorter.
  const int letter = metrics.horizontalAdvance(QLatin1Char('M'));
  // The league table's team column, before the roster's: a number and a name.
  if (columns.first_roster_column > 0) header->resizeSection(0, letter * 9);
  header->resizeSection(columns.first_roster_column + RosterModel::kNameColumn, letter * 11);
  header->resizeSection(columns.first_roster_column + RosterModel::kPositionColumn,
                        metrics.horizontalAdvance(QStringLiteral("3 - Right Defender")) + 14);
}

}  // namespace rinkedit
