// The columns of a table of players as a copy and a paste name them: the
// roster table's (roster_model.h), or the league table's, which are the team
// and then the roster table's.
#pragma once

#include <QString>

namespace rinkedit {

struct TableColumns {
  int count = 0;
  QString (*name)(int column) = nullptr;  // the header text, as a copied first line holds it
  int first_roster_column = 0;            // where the roster table's columns begin
};

}  // namespace rinkedit
