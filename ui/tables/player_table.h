// How the roster table and the league table are set up alike: cells selected
// in blocks, edited by double-click or typing, rows of one text line, sorting
// by a header click (a third click: the model's order again), and columns as
// wide as their header texts, with room for the margins and the sort arrow,
// so that no header is ever cut off; a row header that names the player once
// the name is scrolled out of view (player_row_header.h).
#pragma once

#include "edit/pasted_text.h"

class QAbstractItemModel;

namespace rinkedit {

class RosterView;

// Sets up `table` to show `model`, which has `columns`: the view's behaviour,
// its row header, the model and the width of each column.
void SetUpPlayerTable(RosterView& table, QAbstractItemModel& model, const TableColumns& columns);

}  // namespace rinkedit
