// The league table's rows as the filter field and lists narrow them: a name
// holding the typed text anywhere (without regard to case), one team or all,
// one position code or all. Sorting by any column orders the view only, as
// in the roster table.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace rinkedit {

class LeagueModel;

class LeagueFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  LeagueFilter(const LeagueModel& league, QObject* parent = nullptr);

  // Each narrows the rows at once.
  void SetNameText(const QString& text);
  void SetTeam(int team);          // 0: every team
  void SetPosition(int position);  // -1: every position

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

 private:
  const LeagueModel& league_;
  QString name_text_;
  int team_ = 0;
  int position_ = -1;
};

}  // namespace rinkedit
