/*
 * Widens the row header with the player's name while a naming column is scrolled off to the left.
 * Scrolling and column resizing call Follow, which flips shows_player_; the size and text
 * overrides read that flag and fetch the names through Player. Whenever the flag or a shown name
 * changes, geometriesChanged makes the table ask for the width again.
 */
#include "ui/tables/player_row_header.h"

#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <algorithm>
#include <utility>

namespace rinkedit {

PlayerRowHeader::PlayerRowHeader(QTableView& table, std::vector<int> who)
    : QHeaderView(Qt::Vertical, &table), table_(table), who_(std::move(who)) {
  setSectionsClickable(true);  // a click selects the row, as the header it replaces did
  setHighlightSections(true);
  table.setVerticalHeader(this);
  connect(table.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { Follow(); });
  connect(table.horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Follow(); });
}

void PlayerRowHeader::Follow() {
  // A negative position means the column's left edge is out of view, so a column cut in half
  // already counts, and one such column is enough.
  const bool hidden = std::any_of(who_.begin(), who_.end(), [this](int column) {
    return table_.columnViewportPosition(column) < 0;
  });
  // Leaving when nothing flips keeps scrolling cheap and ends the call that scrollTo below can
  // cause by moving the same scroll bar.
  if (hidden == shows_player_) return;
  shows_player_ = hidden;
  // The header's width follows its texts; the table makes room.
  if (model() != nullptr && count() > 0) headerDataChanged(Qt::Vertical, 0, count() - 1);
  emit geometriesChanged();
  // The cell the user went to stays in view beside the wider header.
  if (table_.currentIndex().isValid()) table_.scrollTo(table_.currentIndex());
}

void PlayerRowHeader::setModel(QAbstractItemModel* model) {
  QHeaderView::setModel(model);
  if (model == nullptr) return;
  // A name edited shows in the header at once.
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last) {
            if (!shows_player_) return;
            headerDataChanged(Qt::Vertical, first.row(), last.row());
            emit geometriesChanged();
          });
}

QSize PlayerRowHeader::sizeHint() const {
  if (model() == nullptr || count() == 0) return QHeaderView::sizeHint();
  // The base class is called by name, as the override below would add the player's text to the
  // number's width a second time.
  int width = QHeaderView::sectionSizeFromContents(logicalIndex(count() - 1)).width();
  if (shows_player_) {
    const int number = width;
    for (int row = 0; row < count(); ++row) {
      width = std::max(width, number + fontMetrics().horizontalAdvance(u' ' + Player(row)));
    }
  }
  return QSize(width, defaultSectionSize());
}

QString PlayerRowHeader::Player(int row) const {
  QStringList parts;
  for (const int column : who_) parts << model()->index(row, column).data().toString();
  return parts.join(QStringLiteral(" · "));
}

void PlayerRowHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  if (shows_player_) option->text += u' ' + Player(logicalIndex);
}

QSize PlayerRowHeader::sectionSizeFromContents(int logicalIndex) const {
  QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
  if (shows_player_) {
    // Must match the text added in initStyleOptionForIndex, or the name is cut off.
    size.rwidth() += fontMetrics().horizontalAdvance(u' ' + Player(logicalIndex));
  }
  return size;
}

}  // namespace rinkedit
