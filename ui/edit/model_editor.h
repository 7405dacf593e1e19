// The edit layer: the one way the window changes the model. Every value the
// user stores becomes a step on the undo stack that keeps only that value (the
// one it replaced, swapped back and forth), and every change, stored, undone or
// redone, is told to the views through changed(): views refresh from it rather
// than being told by the code that made the change.
//
// The model is the EditorState's; the editor holds a reference to it and no
// copy. Views read the model freely; only this class and its steps write it.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <cstdint>
#include <string>

#include "rom/colour.h"
#include "rom/editor_model.h"
#include "ui/edit/model_change.h"

namespace rinkedit {

class ModelEditor : public QObject {
  Q_OBJECT

 public:
  explicit ModelEditor(EditorModel& model, QObject* parent = nullptr);
  ~ModelEditor() override;

  const EditorModel& model() const { return model_; }
  QUndoStack& history() { return history_; }

  // Each stores one value, already in the form the store rules give it
  // (rom/store_rules.h, rom/league_rules.h), as one undo step, and tells the views. A value equal
  // to the one stored makes no step but is told all the same, so that the
  // control it came from shows what was stored. True when the model changed.
  bool SetTeamName(int team, std::string name);
  bool SetFranchise(int team, std::string franchise);
  bool SetComment(int team, int comment, std::string line);
  bool SetSkill(int team, int skill, std::uint8_t value);
  bool SetColour(int team, int kit, int endpoint, Rgb colour);
  bool SetPlayerName(int team, int player, std::string name);
  bool SetStat(int team, int player, int stat, std::uint8_t value);
  bool SetSlotFile(int slot, std::string path);

  // An imported values file as one step named `step_name`. The step holds the
  // model it replaced (one EditorModel). What describes the loaded image (team
  // pointers, logo places, slot facts) is never part of the step: an undo after
  // a save keeps the places the save wrote.
  void Import(EditorModel imported, const QString& step_name);
  // A model that a league operation made (a roster operation of
  // rom/roster_moves.h, a players spreadsheet) as one step named `step_name`,
  // held as an import's is. No step when nothing changed; true when the
  // model changed.
  bool ApplyLeagueChange(EditorModel changed, const QString& step_name);

  // A loaded ROM's model: a new history, unmodified. The caller has applied
  // the league's rules to it (rom/league_rules.h), as a load does.
  void Reset(EditorModel loaded);
  // The model holds work that no save has written, though no step made it
  // (pictures kept across a load): unmodified again only once saved.
  void MarkModified();
  // The model as a save wrote it (names blank-filled, places moved): the
  // history stays and its present state becomes the saved one.
  void AdoptSaved(EditorModel saved);

  // While a Group is alive, every value stored goes into one step named
  // `text` (or the name of its one value); a group that changed nothing makes
  // no step. Groups nest: the outermost one makes the step.
  class Group {
   public:
    Group(ModelEditor& editor, const QString& text);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    ModelEditor& editor_;
  };

  // How a step names its value in the Edit menu: "team 3 name",
  // "team 3 player 7 shot", "picture of slot 15".
  QString StepName(const ModelChange& change) const;

  // The base of every step: the one way besides this class to write the
  // model and to tell the views.
  class Step;

 signals:
  void changed(const ModelChange& change, ChangeOrigin origin);

 private:
  class GroupStep;

  void Notify(const ModelChange& change, ChangeOrigin origin);
  template <class T>
  bool Store(const ModelChange& where, T value);

  EditorModel& model_;
  QUndoStack history_;
  GroupStep* open_group_ = nullptr;
  int group_depth_ = 0;
};

}  // namespace rinkedit
