// The rating lists cb_stats6..cb_stats10: 100 entries, entry i showing
// RatingText(i) with item data i. The five lists share one list model, so the
// entries are made once.
#pragma once

#include <QAbstractListModel>
#include <QString>

namespace rinkedit {

inline constexpr int kRatingEntries = 100;

// i x 0.597682257 + 40.044757975, rounded to the nearest whole number: entry 0
// reads 40, entry 61 reads 77, entry 99 reads 99.
QString RatingText(int entry);

class RatingListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace rinkedit
