// The roster table's model: one row per player slot 1 to 32 of the team the
// window shows, one column per value the player page shows (the name, the
// position, the hand, stats 1 to 10 and the seven flags). It reads the editor's
// model and stores edits through the edit layer with the player page's store
// rules, so a cell edit makes the same step as the same edit on the page.
//
// A goalkeeper's row shows its values as the goalkeeper layout does (stat 4 in
// two digits, stat 6 as the style, six flags that cannot be changed); a skater's
// stat 5 is the sum of stats 3 and 4 and is shown only. An unnamed player ends
// the roster: its row shows only "(no name)", and named players after it, whom
// a save leaves out, are shown greyed. A stored value that a list has
// no entry for shows as "[value]" and stays until a cell edits it.
//
// The model is told of every change of the editor's model through
// OnModelChanged and refreshes the rows that show it; SetTeam follows the
// window's current team.
#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <vector>

#include "edit/model_change.h"
#include "edit/roster_edit.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/refusal.h"

namespace rinkedit {

inline constexpr const char* kRosterRowsMimeType = "application/x-rinkedit-roster-rows";

class RosterModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // What a cell holds, which decides how it is shown, edited and pasted.
  enum class Kind {
    kName,
    kNumber,
    kShownNumber,
    kPosition,
    kHand,
    kRating,
    kStyle,
    kFlag,
    kFixedFlag
  };
  // An entry of a list cell: its text and the value it stores.
  struct Entry {
    QString text;
    int value = 0;
  };
  enum Role {
    kSortRole = Qt::UserRole,  // the stored value (names: the text)
    kCopyRole,                 // the cell as tab-separated text carries it
  };
  static constexpr int kColumnCount = 20;
  static constexpr int kNameColumn = 0;
  static constexpr int kPositionColumn = 1;
  static constexpr int kFirstFlagColumn = 13;

  explicit RosterModel(ModelEditor& editor, QObject* parent = nullptr);

  int team() const { return team_; }
  // Shows team `team` (1..28): every cell changes, the rows stay.
  void SetTeam(int team);
  // Refreshes what `change` touched: the row of a player of the team shown,
  // or everything for a change of the whole model.
  void OnModelChanged(const ModelChange& change);

  // The stat a column shows (1..14), and its header text.
  static int ColumnStat(int column);
  static QString ColumnName(int column);
  // The kind of a cell of a skater's or a goalkeeper's row, and of a row as it is.
  static Kind KindOf(int column, bool goalkeeper);
  Kind CellKind(int row, int column) const { return KindOf(column, Goalkeeper(row)); }
  // The entries a list cell offers, as the player page's list for that value
  // offers them (the goalkeeper entry only where the goalkeeper block can grow).
  std::vector<Entry> Entries(int row, int column) const;
  // The value a list or number cell stores (the stat byte), and the player's name.
  int StoredValue(int row, int column) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Rows are dragged to be moved; the view turns a drop into a roster
  // operation. The dragged data names this model (kRosterRowsMimeType), so
  // that a view takes drops of its own rows only.
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  // The text a drag of this model's rows carries.
  QByteArray DragIdentity() const;
  // Stores an edit: a typed text (Qt::EditRole) for names and numbers, an
  // entry's value for lists, a check state for flags. A text equal to the one
  // the cell showed stores nothing, so passing through a cell keeps what it
  // cannot show whole. A typed text that is no number (an empty one too) is
  // refused as a paste refuses it: nothing is stored, false, and `refused`
  // says why ("Value not stored"); a number clamped or a name cut is stored
  // and `noted`.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // How a cell reads as copied text (edit/roster_edit.h), or an empty text
  // where the row is unnamed.
  QString CopyText(int row, int column, CellForm form = CellForm::kShown) const;

  // Stores the value of a number or list cell (the stat byte), or a flag's
  // box (0 or 1), as a cell edit does.
  void StoreValue(int row, int column, int value);

  ModelEditor& editor() { return editor_; }
  const Team& TeamData() const { return editor_.model().team(team_); }

  // The core's note of `typed` stored in a cell (RosterCellNote): "team 2
  // player 3, Stat 1 clamped to 254", or an empty text when `typed` was
  // stored as it reads.
  QString StoreNote(int row, int column, const QString& typed, int stored) const;

 signals:
  void refused(const Refusal& refusal);
  void noted(const QString& note);

 private:
  const Player& PlayerAt(int row) const { return TeamData().player(row + 1); }
  bool Goalkeeper(int row) const;
  bool Unnamed(int row) const;
  bool LeftOut(int row) const;  // named, after an unnamed player
  QString ShownValue(int row, int column) const;
  void RefreshRow(int row);

  ModelEditor& editor_;
  int team_ = 1;
};

}  // namespace rinkedit
