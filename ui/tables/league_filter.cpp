/*
 * Narrows the league table's rows by team, position and name. Each setter stores its value and has
 * filterAcceptsRow run again, unless the value is unchanged. A row must pass the three tests,
 * which let it through at their defaults.
 */
#include "ui/tables/league_filter.h"

#include "rom/league_rules.h"
#include "ui/edit/model_editor.h"
#include "ui/tables/league_model.h"

namespace rinkedit {

LeagueFilter::LeagueFilter(const LeagueModel& league, QObject* parent)
    : QSortFilterProxyModel(parent), league_(league) {
  setSourceModel(const_cast<LeagueModel*>(&league));
  setSortRole(RosterModel::kSortRole);
  setSortCaseSensitivity(Qt::CaseInsensitive);
  setDynamicSortFilter(false);  // an edited row stays where it is until the next sort
}

void LeagueFilter::SetNameText(const QString& text) {
  if (text == name_text_) return;
  name_text_ = text;
  invalidateRowsFilter();
}

void LeagueFilter::SetTeam(int team) {
  if (team == team_) return;
  team_ = team;
  invalidateRowsFilter();
}

void LeagueFilter::SetPosition(int position) {
  if (position == position_) return;
  position_ = position;
  invalidateRowsFilter();
}

bool LeagueFilter::filterAcceptsRow(int row, const QModelIndex&) const {
  // The row is the source model's own, so it indexes the league without mapping, however the view
  // is sorted.
  const PlayerPlace place = league_.Place(row);
  if (team_ != 0 && place.team != team_) return false;
  const Player& player = league_.Roster(row).TeamData().player(place.player);
  if (position_ >= 0 && player.stat(kPositionStat) != position_) return false;
  if (name_text_.isEmpty()) return true;
  // The name's bytes are read as Latin-1, one character each, with the length given so that no
  // terminating zero is needed.
  return QString::fromLatin1(player.name.data(), static_cast<qsizetype>(player.name.size()))
      .contains(name_text_, Qt::CaseInsensitive);
}

}  // namespace rinkedit
