/*
 * Serves the rating entries on demand, computing each text from its row number, so the model holds
 * no data of its own.
 */
#include "ui/widgets/rating_list.h"

namespace rinkedit {

int RatingListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: entries have no children.
  return parent.isValid() ? 0 : kRatingEntries;
}

QVariant RatingListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= kRatingEntries) return {};
  if (role == Qt::DisplayRole) return Latin(RatingEntryText(index.row()));
  if (role == Qt::UserRole) return index.row();
  return {};
}

}  // namespace rinkedit
