/*
 * Presents one team's players as a table of names, numbers, ratings and flag boxes, and turns
 * edits into stores through the ModelEditor. A column maps to a stat through ColumnStat, and
 * KindOf picks from the column and the goalkeeper layout how a cell is shown, listed and stored;
 * data, flags, Entries and setData branch on that kind. Rows count from 0 and players from 1,
 * hence the row + 1 in the stores. An edit emits no dataChanged itself: OnModelChanged does so
 * when told of the change. Names matter beyond their own cell, as the first unnamed player ends
 * the roster.
 */
#include "ui/tables/roster_model.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <array>

#include "edit/player_stores.h"
#include "edit/roster_cells.h"
#include "rom/store_rules.h"
#include "ui/edit/field_text.h"
#include "ui/edit/store_rules.h"
#include "ui/widgets/league_text.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

constexpr int kFirstNumberColumn = 3;  // stat 1
constexpr int kFirstRatingColumn = 8;  // stat 6
// Number and rating columns run on without a gap, so column c holds stat c - 2: column 3 is stat 1
// and column 8 is stat 6. These checks stop the build if a layout constant breaks that arithmetic.
static_assert(kFirstRatingColumn - kFirstNumberColumn + 1 == kFirstRatingStat);
static_assert(RosterModel::kFirstFlagColumn - kFirstNumberColumn == kLastRatingStat);
static_assert(RosterModel::kFirstFlagColumn + kFlagBits == RosterModel::kColumnCount);

// A column's caption for a skater and for a goalkeeper.
QString ColumnCaption(int column, bool goalkeeper) {
  if (column == RosterModel::kNameColumn) return QStringLiteral("Name");
  if (column >= RosterModel::kFirstFlagColumn) {
    return FlagText(column - RosterModel::kFirstFlagColumn, goalkeeper);
  }
  return StatText(RosterModel::ColumnStat(column), goalkeeper);
}

// What the goalkeeper layout calls the cells whose caption changes with it.
QString GoalkeeperCaption(int column) {
  const QString caption = ColumnCaption(column, true);
  // An unchanged caption gives an empty string, so data() shows no tooltip for it.
  return caption == ColumnCaption(column, false) ? QString() : caption;
}

std::vector<RosterModel::Entry> TextEntries(const std::array<std::string_view, 2>& texts) {
  // The number beside each text is its index in the table ShownValue reads, so what is chosen and
  // what is shown agree.
  return {{Latin(texts[0]), 0}, {Latin(texts[1]), 1}};
}

std::vector<RosterModel::Entry> RatingEntries() {
  std::vector<RosterModel::Entry> entries;
  for (int i = 0; i < kRatingEntries; ++i) entries.push_back({Latin(RatingEntryText(i)), i});
  return entries;
}

}  // namespace

RosterModel::RosterModel(ModelEditor& editor, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor) {}

void RosterModel::SetTeam(int team) {
  if (team == team_ || team < 1 || team > layout::kTeamCount) return;
  team_ = team;
  // Every team has the same rows and columns, so the cells are announced as changed and no reset
  // throws away the view's selection.
  emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
}

void RosterModel::OnModelChanged(const ModelChange& change) {
  if (change.what == What::kModel) {
    emit dataChanged(index(0, 0), index(rowCount() - 1, kColumnCount - 1));
    return;
  }
  if (change.team != team_) return;
  if (change.what == What::kPlayerName) {
    // A name decides where the roster ends, and so how the rows after it show.
    emit dataChanged(index(change.player - 1, 0), index(rowCount() - 1, kColumnCount - 1));
  } else if (change.what == What::kPlayerStat) {
    RefreshRow(change.player - 1);
    // A neighbour's position decides which position entries a player is offered.
    if (change.what == What::kPlayerStat && change.index == kPositionStat) {
      // Player 5 sits in row 4, so its neighbours are rows 3 and 5. The guards leave out the row
      // before the first player and the one after the last.
      if (change.player > 1) RefreshRow(change.player - 2);
      if (change.player < layout::kPlayersPerTeam) RefreshRow(change.player);
    }
  }
}

void RosterModel::RefreshRow(int row) {
  emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

int RosterModel::ColumnStat(int column) {
  if (column == kPositionColumn) return kPositionStat;
  if (column == kPositionColumn + 1) return kHandStat;
  if (column >= kFirstNumberColumn && column < kFirstFlagColumn) {
    return column - kFirstNumberColumn + 1;
  }
  // The flag columns share one stat byte, a bit each.
  if (column >= kFirstFlagColumn) return kFlagStat;
  // The name is no stat; callers handle it before they use this number.
  return 0;
}

// The captions of the player page, "skater / goalkeeper" where the layouts differ.
QString RosterModel::ColumnName(int column) {
  if (column < 0 || column >= kColumnCount) return {};
  return Latin(RosterColumnName(column));
}

bool RosterModel::Goalkeeper(int row) const {
  return IsGoalkeeper(PlayerAt(row));
}

bool RosterModel::Unnamed(int row) const {
  return PlayerAt(row).name.empty();
}

bool RosterModel::LeftOut(int row) const {
  if (Unnamed(row)) return false;
  // With names in rows 0, 1 and 3 only, row 3 is left out. Row 2 itself is not: it counts as
  // unnamed.
  for (int before = 0; before < row; ++before) {
    if (Unnamed(before)) return true;
  }
  return false;
}

RosterModel::Kind RosterModel::KindOf(int column, bool goalkeeper) {
  if (column == kNameColumn) return Kind::kName;
  if (column == kPositionColumn) return Kind::kPosition;
  if (column == kPositionColumn + 1) return Kind::kHand;
  if (column >= kFirstFlagColumn) {
    // The goalkeeper layout leaves only the first box enabled.
    return goalkeeper && column > kFirstFlagColumn ? Kind::kFixedFlag : Kind::kFlag;
  }
  const int stat = ColumnStat(column);
  if (stat <= kSkaterSumStat) {
    // A skater's sum follows from stats 3 and 4 when they are stored, so its cell only shows it;
    // in the goalkeeper layout the same stat is typed in.
    return stat == kSkaterSumStat && !goalkeeper ? Kind::kShownNumber : Kind::kNumber;
  }
  if (stat == kStyleStat && goalkeeper) return Kind::kStyle;
  return Kind::kRating;
}

std::vector<RosterModel::Entry> RosterModel::Entries(int row, int column) const {
  switch (CellKind(row, column)) {
    case Kind::kPosition: {
      std::vector<Entry> entries;
      // The choices depend on the neighbours' positions as well, which is why a position change
      // refreshes the rows on both sides.
      for (int code : PositionChoicesFor(TeamData(), row + 1).codes) {
        entries.push_back({PositionText(code), code});
      }
      return entries;
    }
    case Kind::kHand:
      return TextEntries(kHandNames);
    case Kind::kStyle:
      return TextEntries(kStyleNames);
    case Kind::kRating:
      return RatingEntries();
    default:
      return {};
  }
}

int RosterModel::StoredValue(int row, int column) const {
  return PlayerAt(row).stat(ColumnStat(column));
}

QString RosterModel::ShownValue(int row, int column) const {
  const Kind kind = CellKind(row, column);
  // Names leave first, as they have no stat for StoredValue to read.
  if (kind == Kind::kName) return ShownText(PlayerAt(row).name);
  const int value = StoredValue(row, column);
  switch (kind) {
    case Kind::kNumber:
    case Kind::kShownNumber:
      // The goalkeeper layout shows stat 4 in two digits.
      return ColumnStat(column) == 4 && Goalkeeper(row) ? TwoDigits(value) : QString::number(value);
    case Kind::kPosition: {
      const QString text = PositionText(value);
      // A code that has no text falls back to its stored value, as an empty cell would hide it.
      return text.isEmpty() ? StoredValueText(value) : text;
    }
    case Kind::kHand:
    case Kind::kStyle:
      // The name tables have two entries, so a byte of 2 or more must not index them.
      if (value >= 0 && value < 2) {
        return Latin(
            (kind == Kind::kHand ? kHandNames : kStyleNames)[static_cast<std::size_t>(value)]);
      }
      return StoredValueText(value);
    case Kind::kRating:
      return value < kRatingEntries ? RatingText(value) : StoredValueText(value);
    case Kind::kFlag:
    case Kind::kFixedFlag:
      // The first flag column is bit 0: a byte of 5 (binary 101) shows 1 in the first and third
      // boxes and 0 in the rest.
      return (value >> (column - kFirstFlagColumn)) & 1 ? QStringLiteral("1") : QStringLiteral("0");
    case Kind::kName:
      break;
  }
  return {};
}

QString RosterModel::CopyText(int row, int column, CellForm form) const {
  return Latin(RosterCellCopyText(PlayerAt(row), column, form));
}

int RosterModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : layout::kPlayersPerTeam;
}

int RosterModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int column = index.column();
  const Kind kind = CellKind(row, column);
  const bool flag = kind == Kind::kFlag || kind == Kind::kFixedFlag;
  const bool unnamed = Unnamed(row);
  switch (role) {
    case Qt::DisplayRole:
      // The stats of an unnamed player are hidden from view only; the sort and copy roles still
      // give them.
      if (unnamed) return column == kNameColumn ? tr("(no name)") : QString();
      return flag ? QVariant() : QVariant(ShownValue(row, column));
    case Qt::EditRole:
      // A flag cell has no text: its state goes out through CheckStateRole below.
      return flag ? QVariant() : QVariant(ShownValue(row, column));
    case Qt::CheckStateRole:
      if (!flag || unnamed) return {};
      return ShownValue(row, column) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
    case kSortRole:
      // Numbers sort by the stored value, not the shown text, so 9 comes before 10, and positions
      // sort by code rather than by name.
      return kind == Kind::kName
                 ? QVariant(ShownValue(row, column))
                 : QVariant(flag ? ShownValue(row, column).toInt() : StoredValue(row, column));
    case kCopyRole:
      return CopyText(row, column);
    case Qt::ForegroundRole:
      if (unnamed || LeftOut(row))
        return QBrush(QPalette().color(QPalette::Disabled, QPalette::Text));
      return {};
    case Qt::FontRole:
      if (unnamed && column == kNameColumn) {
        QFont italic;
        italic.setItalic(true);
        return italic;
      }
      return {};
    case Qt::TextAlignmentRole:
      if (kind == Kind::kNumber || kind == Kind::kShownNumber || kind == Kind::kRating) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
      }
      return {};
    case Qt::ToolTipRole:
      if (unnamed && column == kNameColumn) {
        return tr(
            "A player without a name ends the roster: a save leaves out the players after "
            "it.");
      }
      if (column == kNameColumn && LeftOut(row)) {
        return tr(
            "A save leaves this player out: a player before it has no name and ends the "
            "roster.");
      }
      if (kind == Kind::kShownNumber) return Latin(kSkaterSumNote);
      if (Goalkeeper(row)) return GoalkeeperCaption(column);
      return {};
    default:
      return {};
  }
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return section + 1;  // the player's number, sorted or not
  return ColumnName(section);
}

Qt::ItemFlags RosterModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::ItemIsDropEnabled;  // rows dropped between rows
  Qt::ItemFlags flags =
      Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  switch (CellKind(index.row(), index.column())) {
    case Kind::kShownNumber:
    // Selectable but not editable, so setData turns these two kinds away at its first test.
    case Kind::kFixedFlag:
      return flags;
    case Kind::kFlag:
      return flags | Qt::ItemIsUserCheckable;
    default:
      return flags | Qt::ItemIsEditable;
  }
}

QStringList RosterModel::mimeTypes() const {
  return {QLatin1String(kRosterRowsMimeType)};
}

QMimeData* RosterModel::mimeData(const QModelIndexList&) const {
  auto* data = new QMimeData;
  // The dragged rows are not in the data, only which model they come from.
  data->setData(QLatin1String(kRosterRowsMimeType), DragIdentity());
  return data;
}

QByteArray RosterModel::DragIdentity() const {
  // The model's address tells live models apart, and means nothing outside the running program.
  return QByteArray::number(reinterpret_cast<quintptr>(this));
}

bool RosterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable))) {
    return false;
  }
  const int row = index.row();
  const int column = index.column();
  const Kind kind = CellKind(row, column);
  if (role == Qt::CheckStateRole && kind == Kind::kFlag) {
    // Qt::Checked is 2, so the check state is compared and brought to 0 or 1 rather than stored as
    // it is.
    StoreValue(row, column, value.toInt() == Qt::Checked ? 1 : 0);
    return true;
  }
  if (role != Qt::EditRole) return false;
  if (kind == Kind::kName || kind == Kind::kNumber) {
    const QString typed = value.toString();
    // Without this test an editor opened and closed again would store the value anew and could
    // emit a note.
    if (typed == ShownValue(row, column)) return true;  // passed through, not edited
    if (kind == Kind::kName) {
      const std::string name = StoredPlayerName(typed);
      editor_.SetPlayerName(team_, row + 1, name);
      if (const QString note = StoreNote(row, column, typed, 0); !note.isEmpty()) emit noted(note);
      return true;
    }
    const std::string text = StoredText(typed);
    const Result<int> read = ReadRosterCell(PlayerAt(row), column, text);
    if (!read) {
      // The cell keeps its old value; false tells the view, and refused carries the reason.
      emit refused({tr("Value not stored"), Latin(RosterCellRefusal(row + 1, PlayerAt(row), column,
                                                                    text, read.error().message))});
      return false;
    }
    StoreValue(row, column, *read);
    if (const QString note = StoreNote(row, column, typed, *read); !note.isEmpty()) {
      emit noted(note);
    }
    return true;
  }
  // Lists hand over the entry's number, not its text. A flag cell written through the edit role
  // comes here too, where any value but 0 ticks the box.
  StoreValue(row, column, value.toInt());
  return true;
}

// In the core's words, the team named so that the League table's notes say
// whose value it was.
QString RosterModel::StoreNote(int row, int column, const QString& typed, int stored) const {
  return Latin(RosterCellNote(team_, row + 1, column, StoredText(typed), stored));
}

// One value of the row's player, by the player page's rule for it: a skater's
// stat 3 or 4 with stat 5 as their sum, a flag box as the byte built from the
// seven boxes (which clears bit 128, as a box click on the page does).
void RosterModel::StoreValue(int row, int column, int value) {
  const int player = row + 1;
  const int stat = ColumnStat(column);
  if (stat == kFlagStat) {
    // The byte is read afresh and one box changed, so the other boxes keep their state.
    FlagBoxes boxes = FlagBoxesOf(PlayerAt(row).stat(kFlagStat));
    boxes[static_cast<std::size_t>(column - kFirstFlagColumn)] = value != 0;
    StoreFlags(editor_, team_, player, boxes);
    return;
  }
  StoreStatByte(editor_, team_, player, stat, static_cast<std::uint8_t>(value));
}

}  // namespace rinkedit
