// The rating lists cb_stats6..cb_stats10: kRatingEntries entries, entry i
// reading RatingEntryText(i) ("77", "79 (65)", "79 (66)") with item data i. The five lists share
// one list model, so the entries are made once.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include "ui/widgets/league_text.h"

namespace rinkedit {

class RatingListModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace rinkedit
