/*
 * Shows the named players of the teams in one table by handing each cell to the RosterModel of the
 * player's team. rows_ lists the players by row and row_of_ is its inverse, so Rebuild has to
 * follow each change of rows_. Reads and edits go through RosterCell to a roster model, which
 * writes to the shared ModelEditor. The view hears of a change through OnModelChanged, as only the
 * roster models' refused and noted signals are passed on here.
 */
#include "ui/tables/league_model.h"

#include "edit/roster_cells.h"

#include "ui/edit/model_editor.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {

LeagueModel::LeagueModel(ModelEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    auto* roster = new RosterModel(editor_, this);
    roster->SetTeam(t);
    connect(roster, &RosterModel::refused, this, &LeagueModel::refused);
    connect(roster, &RosterModel::noted, this, &LeagueModel::noted);
    // Teams count from 1 and the array from 0; this model is the parent that deletes them.
    rosters_[static_cast<std::size_t>(t - 1)] = roster;
  }
  rows_ = NamedPlayers();
  Rebuild();
}

std::vector<PlayerPlace> LeagueModel::NamedPlayers() const {
  std::vector<PlayerPlace> places;
  places.reserve(layout::kTeamCount * layout::kPlayersPerTeam);
  const EditorModel& model = editor_.model();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      if (!model.team(t).player(p).name.empty()) places.push_back({t, p});
    }
  }
  return places;
}

void LeagueModel::Rebuild() {
  // Players without a row keep the -1 that RowOf returns.
  for (auto& team : row_of_) team.fill(-1);
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const PlayerPlace& place = rows_[row];
    row_of_[static_cast<std::size_t>(place.team - 1)][static_cast<std::size_t>(place.player - 1)] =
        static_cast<int>(row);
  }
}

void LeagueModel::OnModelChanged(const ModelChange& change) {
  using What = ModelChange::What;
  if (change.what != What::kModel && change.what != What::kPlayerName &&
      change.what != What::kPlayerStat && change.what != What::kTeamName) {
    return;
  }
  std::vector<PlayerPlace> named = NamedPlayers();
  // Renaming a named player leaves the list equal and only refreshes cells; a name given or
  // cleared alters the row count, which takes a reset.
  if (named != rows_) {
    beginResetModel();
    rows_ = std::move(named);
    Rebuild();
    endResetModel();
    return;
  }
  if (change.what == What::kModel || change.what == What::kTeamName ||
      (change.what == What::kPlayerStat && change.index == kPositionStat)) {
    // The team column, or the entries neighbours are offered.
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    return;
  }
  // A stat changed on an unnamed player has no row here, so nothing is emitted.
  const int row = RowOf(change.team, change.player);
  if (row >= 0) emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

int LeagueModel::RowOf(int team, int player) const {
  if (team < 1 || team > layout::kTeamCount || player < 1 || player > layout::kPlayersPerTeam) {
    return -1;
  }
  return row_of_[static_cast<std::size_t>(team - 1)][static_cast<std::size_t>(player - 1)];
}

RosterModel& LeagueModel::Roster(int row) const {
  return TeamRoster(Place(row).team);
}

RosterModel& LeagueModel::TeamRoster(int team) const {
  return *rosters_.at(static_cast<std::size_t>(team - 1));
}

QModelIndex LeagueModel::RosterCell(const QModelIndex& cell) const {
  if (!cell.isValid() || cell.column() == kTeamColumn) return {};
  // Team 3's player 5 is row 4 of that team's model, and column 4 here is column 3 there, since
  // the team column comes first.
  return Roster(cell.row()).index(Place(cell.row()).player - 1, cell.column() - 1);
}

QString LeagueModel::ColumnName(int column) {
  if (column < 0 || column >= kColumnCount) return {};
  return Latin(LeagueColumnName(column));
}

QString LeagueModel::CopyText(int row, int column, CellForm form) const {
  if (column == kTeamColumn) return QString::number(Place(row).team);
  return Roster(row).CopyText(Place(row).player - 1, column - 1, form);
}

int LeagueModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int LeagueModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant LeagueModel::data(const QModelIndex& cell, int role) const {
  if (!cell.isValid()) return {};
  if (cell.column() == kTeamColumn) {
    const int team = Place(cell.row()).team;
    switch (role) {
      case Qt::DisplayRole:
        return QStringLiteral("%1 %2").arg(team).arg(Latin(editor_.model().team(team).name));
      case RosterModel::kSortRole:
        // The number sorts the teams; by the shown text, 10 would come before 2.
        return team;
      case RosterModel::kCopyRole:
        return QString::number(team);
      default:
        return {};
    }
  }
  const QModelIndex roster_cell = RosterCell(cell);
  // Asked of the roster cell's own model, so text, colour, check state and tooltip come out as in
  // the roster table.
  return roster_cell.model()->data(roster_cell, role);
}

QVariant LeagueModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role != Qt::DisplayRole || section < 0 || section >= rowCount()) return {};
    // The player's number within the team, so it repeats from team to team and is not the row's
    // place in the table.
    return Place(section).player;
  }
  if (section == kTeamColumn) {
    return role == Qt::DisplayRole ? QVariant(QStringLiteral("Team")) : QVariant();
  }
  // Captions come from the first team's model, as they are the same for each team.
  return rosters_[0]->headerData(section - 1, orientation, role);
}

Qt::ItemFlags LeagueModel::flags(const QModelIndex& cell) const {
  if (!cell.isValid()) return Qt::NoItemFlags;
  if (cell.column() == kTeamColumn) return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return RosterCell(cell).flags() & ~(Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled);
}

bool LeagueModel::setData(const QModelIndex& cell, const QVariant& value, int role) {
  if (!cell.isValid() || cell.column() == kTeamColumn) return false;
  const QModelIndex roster_cell = RosterCell(cell);
  return Roster(cell.row()).setData(roster_cell, value, role);
}

}  // namespace rinkedit
