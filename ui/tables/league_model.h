// The league table's model: one row per named player of all 28 teams, in team
// and roster order; a first column names the team, the others are the roster
// table's (roster_model.h). Each row is shown, edited and copied by the
// RosterModel of its team, so that a cell of the league table follows the same
// rules and makes the same step as the same cell of the roster table.
//
// The rows follow the model: OnModelChanged adds or drops the rows of players
// who gained or lost a name, and refreshes the row of a changed value.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "edit/model_change.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "ui/tables/roster_model.h"

namespace rinkedit {

class ModelEditor;

class LeagueModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kTeamColumn = 0;
  static constexpr int kColumnCount = RosterModel::kColumnCount + 1;

  explicit LeagueModel(ModelEditor& editor, QObject* parent = nullptr);

  void OnModelChanged(const ModelChange& change);

  // The team and player a row shows.
  PlayerPlace Place(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // The row of a player, or -1 when the player has no name.
  int RowOf(int team, int player) const;
  // The roster model of a row's team, and the cell of it that a cell shows
  // (invalid for the team column).
  RosterModel& Roster(int row) const;
  RosterModel& TeamRoster(int team) const;  // 1..28
  QModelIndex RosterCell(const QModelIndex& index) const;
  static QString ColumnName(int column);
  // How a cell reads as text (copy): the team column its number.
  QString CopyText(int row, int column, CellForm form) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 signals:
  // A team's roster model's refused and noted (roster_model.h).
  void refused(const Refusal& refusal);
  void noted(const QString& note);

 private:
  // The named players, in team and roster order.
  std::vector<PlayerPlace> NamedPlayers() const;
  void Rebuild();

  ModelEditor& editor_;
  std::array<RosterModel*, layout::kTeamCount> rosters_{};
  std::vector<PlayerPlace> rows_;
  std::array<std::array<int, layout::kPlayersPerTeam>, layout::kTeamCount> row_of_{};
};

}  // namespace rinkedit
