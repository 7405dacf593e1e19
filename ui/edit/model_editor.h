// The edit layer: the one way the window changes the model. The steps, their
// names and how values and models are stored are the core's
// (edit/model_edits.h); the window keeps each step on its undo stack as a
// command that swaps it, so that the Edit menu and the History panel name
// and walk the same steps as every front end. Every change, stored, undone or
// redone, is told to the views through changed(): views refresh from it
// rather than being told by the code that made the change.
//
// The model is the EditorState's; the editor holds a reference to it and no
// copy. Views read the model freely; only this class and its steps write it.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <string>
#include <vector>

#include "edit/model_change.h"
#include "edit/model_edits.h"
#include "rom/colour.h"
#include "rom/editor_model.h"

namespace rinkedit {

class ModelEditor : public QObject, public ModelEdits {
  Q_OBJECT

 public:
  explicit ModelEditor(EditorModel& model, QObject* parent = nullptr);
  ~ModelEditor() override;

  QUndoStack& history() { return history_; }

  // Each stores one value, already in the form the store rules give it
  // (rom/store_rules.h, rom/league_rules.h), as one undo step, and tells
  // the views. A value equal to the one stored makes no step but is told all
  // the same, so that the control it came from shows what was stored. True
  // when the model changed.
  bool SetTeamName(int team, std::string name);
  bool SetFranchise(int team, std::string franchise);
  bool SetComment(int team, int comment, std::string line);
  bool SetSkill(int team, int skill, std::uint8_t value);
  bool SetColour(int team, int kit, int endpoint, Rgb colour);
  bool SetPlayerName(int team, int player, std::string name);
  bool SetStat(int team, int player, int stat, std::uint8_t value);
  bool SetSlotFile(int slot, std::string path);

  // A model that an import or a league operation made (a roster operation
  // of rom/roster_moves.h, a players spreadsheet) as one step named
  // `step_name` (edit/step_names.h), holding the model it replaced. What
  // describes the loaded image (team pointers, logo places, slot facts) is
  // never part of the step: an undo after a save keeps the places the save
  // wrote. No step when nothing changed; true when the model changed.
  bool ApplyLeagueChange(EditorModel changed, const std::string& step_name);

  // A loaded ROM's model: a new history, unmodified. The caller has applied
  // the league's rules to it (rom/league_rules.h), as a load does.
  void Reset(EditorModel loaded);
  // The model holds work that no save has written, though no step made it
  // (pictures kept across a load): unmodified again only once saved.
  void MarkModified();
  // The model as a save wrote it (names blank-filled, places moved): the
  // history stays and its present state becomes the saved one.
  void AdoptSaved(EditorModel saved);

  // Where the history stands, to come back to after a handler failed part
  // way: TakeBackTo takes back every step recorded since the mark (they are
  // gone from the history, not left to redo) and walks undo or redo to the
  // step the mark was at, telling no view; ShowEverything then has every
  // view show the model again.
  struct Mark {
    int index = 0;
    std::uint64_t recorded = 0;  // steps recorded before the mark
  };
  Mark MarkNow() const;
  void TakeBackTo(const Mark& mark);
  void ShowEverything();

  // The steps done, oldest first: those Undo would take back, last first.
  std::vector<const EditStep*> DoneSteps() const;

 signals:
  void changed(const ModelChange& change, ChangeOrigin origin);

 private:
  class StepCommand;

  void Record(std::unique_ptr<EditStep> done) override;
  void Told(const ModelChange& change, ChangeOrigin origin) override;

  QUndoStack history_;
  std::uint64_t recorded_ = 0;
  bool taking_back_ = false;  // TakeBackTo is walking the history, quietly
  bool top_dropped_ = false;  // the step undone leaves the history
};

}  // namespace rinkedit
