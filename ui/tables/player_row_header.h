// The row header of the roster and league tables: each row's number, and,
// once the table is scrolled so far right that the columns saying whose row it
// is (the name; the league table's team too) are out of view, the player as
// well ("3 A. LENNESKO", "3 A. LENNESKO · 4 DUNMARROW"): a rating is never
// edited without seeing whose it is. The texts are the model's own cells.
#pragma once

#include <QHeaderView>
#include <vector>

class QTableView;

namespace rinkedit {

class PlayerRowHeader : public QHeaderView {
  Q_OBJECT

 public:
  // Installs itself as the vertical header of `table`; `who` are the columns
  // that name a row's player, the first of them the name.
  PlayerRowHeader(QTableView& table, std::vector<int> who);

  bool showsPlayer() const { return shows_player_; }
  void setModel(QAbstractItemModel* model) override;
  // As wide as the widest row's text, found without laying out every row's
  // number: the last row's is the widest.
  QSize sizeHint() const override;

 protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;

 private:
  void Follow();  // shows the player or not, as the table is scrolled
  QString Player(int row) const;

  QTableView& table_;
  const std::vector<int> who_;
  bool shows_player_ = false;
};

}  // namespace rinkedit
