#include "ui/rating_list.h"

#include <cmath>

namespace rinkedit {

QString RatingText(int entry) {
  // No entry lies within 0.003 of a half, so the way halves round never matters.
  return QString::number(std::lround(entry * 0.597682257 + 40.044757975));
}

int RatingListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: entries have no children.
  return parent.isValid() ? 0 : kRatingEntries;
}

QVariant RatingListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= kRatingEntries) return {};
  if (role == Qt::DisplayRole) return RatingText(index.row());
  if (role == Qt::UserRole) return index.row();
  return {};
}

}  // namespace rinkedit
