// The Check panel's findings as a list: each finding two lines or more, its
// level, place and kind, then its sentence, wrapped to the panel's width; an
// icon for its level. A filter shows one level or one kind and sorts by level
// (problems first), place or kind. The list words nothing itself: levels,
// kinds and sentences are the core's (rom/league_check.h).
#pragma once

#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <functional>
#include <optional>
#include <vector>

#include "rom/league_check.h"

namespace rinkedit {

class FindingList : public QAbstractListModel {
 public:
  // What a finding sorts by: its level's rank (problems first), its team and
  // player, its kind in the check's order.
  enum Role { kLevelRole = Qt::UserRole, kPlaceRole, kKindRole };

  // `findings` is the panel's, read as the list shows it.
  FindingList(const std::vector<Finding>& findings, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Runs `change` of the findings as a reset of the list.
  void Reset(const std::function<void()>& change);

 private:
  const std::vector<Finding>& findings_;
};

// The findings of one level, or of one kind, or all of them, sorted by one of
// FindingList's roles; a sort keeps the check's order among equals.
class FindingFilter : public QSortFilterProxyModel {
 public:
  FindingFilter(const std::vector<Finding>& findings, QObject* parent);

  void SetLevel(std::optional<FindingLevel> level);
  void SetKind(std::optional<FindingKind> kind);
  void SortBy(FindingList::Role role);

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  const std::vector<Finding>& findings_;
  std::optional<FindingLevel> level_;
  std::optional<FindingKind> kind_;
};

// The levels findings can have, in their order, as the check sorts them.
std::vector<FindingLevel> FindingLevels();

}  // namespace rinkedit
