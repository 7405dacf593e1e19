/*
 * Serves a vector of findings, held by reference, as rows for a view. The list words a row when
 * asked and gives out integer sort keys under its own roles; the filter, a proxy over it, sorts by
 * one of those keys but reads the vector directly to decide which rows pass. Row numbers are
 * vector indexes in both, so the vector may change only inside Reset.
 */
#include "ui/docks/finding_list.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace rinkedit {
namespace {

QString Text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Team 0 stands for the whole league and player 0 for a whole team: team 3 with player 0 gives
// "team 3", with player 7 "team 3 player 7".
QString PlaceOf(const Finding& finding) {
  if (finding.team == 0) return QObject::tr("league");
  QString place = QObject::tr("team %1").arg(finding.team);
  if (finding.player != 0) place += QObject::tr(" player %1").arg(finding.player);
  return place;
}

// The most serious level an error's icon, the next a warning's, the others
// an information's.
QIcon LevelIcon(FindingLevel level) {
  const std::vector<FindingLevel> levels = FindingLevels();
  // The rank counts only levels that some kind has, so the first level in use gets the critical
  // icon whatever its enum value.
  const auto rank = std::find(levels.begin(), levels.end(), level) - levels.begin();
  const QStyle::StandardPixmap icon = rank == 0   ? QStyle::SP_MessageBoxCritical
                                      : rank == 1 ? QStyle::SP_MessageBoxWarning
                                                  : QStyle::SP_MessageBoxInformation;
  return QApplication::style()->standardIcon(icon);
}

}  // namespace

std::vector<FindingLevel> FindingLevels() {
  std::vector<FindingLevel> levels;
  for (const FindingKind kind : AllFindingKinds()) {
    const FindingLevel level = LevelOf(kind);
    if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(level);
  }
  // Levels were gathered in the order of the kinds; LevelIcon's ranks need them in enum order.
  std::sort(levels.begin(), levels.end());
  return levels;
}

FindingList::FindingList(const std::vector<Finding>& findings, QObject* parent)
    : QAbstractListModel(parent), findings_(findings) {}

int FindingList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(findings_.size());
}

// A finding is worded only as the view shows it: a league with thousands of
// findings refreshes within a frame.
QVariant FindingList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(findings_.size())) return {};
  const Finding& finding = findings_[static_cast<std::size_t>(index.row())];
  const FindingLevel level = LevelOf(finding.kind);
  switch (role) {
    case Qt::DisplayRole:
      return Text(LevelName(level)) + QStringLiteral(" · ") + PlaceOf(finding) +
             QStringLiteral(" · ") + Text(KindName(finding.kind)) + u'\n' +
             Text(DescribeFinding(finding));
    case Qt::ToolTipRole:
      return Text(DescribeFinding(finding));
    case Qt::DecorationRole:
      return LevelIcon(level);
    case kLevelRole:
      return static_cast<int>(level);
    case kPlaceRole:
      // Team 3, player 7 gives 307, and the team's own findings, at 300, come before its players'.
      // The order holds while player numbers stay below 100.
      return finding.team * 100 + finding.player;
    case kKindRole:
      return static_cast<int>(finding.kind);  // the kinds are declared in the check's order
    default:
      return {};
  }
}

void FindingList::Reset(const std::function<void()>& change) {
  // The change runs between the two calls so that attached views and proxies drop their old rows
  // and indexes before reading the new ones.
  beginResetModel();
  change();
  endResetModel();
}

FindingFilter::FindingFilter(const std::vector<Finding>& findings, QObject* parent)
    : QSortFilterProxyModel(parent), findings_(findings) {
  // No source model is set yet: the proxy keeps the role and column and sorts once it has one.
  SortBy(FindingList::kLevelRole);
}

void FindingFilter::SetLevel(std::optional<FindingLevel> level) {
  level_ = level;
  invalidateFilter();
}

void FindingFilter::SetKind(std::optional<FindingKind> kind) {
  kind_ = kind;
  invalidateFilter();
}

void FindingFilter::SortBy(FindingList::Role role) {
  setSortRole(role);
  sort(0, Qt::AscendingOrder);
}

bool FindingFilter::filterAcceptsRow(int row, const QModelIndex&) const {
  if (row < 0 || row >= static_cast<int>(findings_.size())) return false;
  const FindingKind kind = findings_[static_cast<std::size_t>(row)].kind;
  // An unset choice lets everything through; with both set, a finding must match both.
  return (!level_ || LevelOf(kind) == *level_) && (!kind_ || kind == *kind_);
}

}  // namespace rinkedit
