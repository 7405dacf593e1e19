// ModelEdits: the one way a front end's edit layer changes the model. Every
// value stored becomes a step (edit/edit_step.h) named as edit/step_names.h
// names it, or goes into the group that is open; a model made by a league
// operation or an import is one step that holds the model it replaced. Each
// step is done once here and handed to the front end's history (Record): the
// web page's EditHistory (edit/edit_history.h), or the window's undo stack,
// whose commands each swap one step.
//
// The model is the caller's; the edits hold a reference to it and write it
// only through their steps (and what a derived history does on a load or a
// save). Values come already in the form the store rules give them
// (rom/league_rules.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "edit/edit_step.h"
#include "edit/model_change.h"
#include "rom/colour.h"
#include "rom/editor_model.h"

namespace rinkedit {

class ModelEdits {
 public:
  ModelEdits(const ModelEdits&) = delete;
  ModelEdits& operator=(const ModelEdits&) = delete;

  const EditorModel& model() const { return model_; }

  // Stores one value at `where` as one step (inside an open group, as part
  // of it). A value equal to the one stored makes no step, though it is told
  // all the same. True when the model changed.
  bool Store(const ModelChange& where, std::string value);
  bool Store(const ModelChange& where, std::uint8_t value);
  bool Store(const ModelChange& where, Rgb value);
  // A model a league operation, an import or a spreadsheet made, as one step
  // named `name`; none when it equals the model. True when the model changed.
  bool Apply(EditorModel changed, std::string name);

  // While a Group is alive, every value stored goes into one step named `name`
  // (or the name of its one value); a group that changed nothing makes no step.
  // Groups nest: the outermost one makes the step. A group ended by an
  // exception takes back what was stored since it began, so that a fault part
  // way through an edit leaves no half of it in the model.
  class Group {
   public:
    Group(ModelEdits& edits, std::string name);
    // Records the step; a failure of the history to take it is the caller's.
    ~Group() noexcept(false);
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    ModelEdits& edits_;
    int exceptions_;    // in flight when the group began
    std::size_t kept_;  // steps of the open group when this one began
  };

 protected:
  explicit ModelEdits(EditorModel& model) : model_(model) {}
  ~ModelEdits() = default;

  // For the history's load and save, which replace the model whole.
  EditorModel& edited_model() { return model_; }

  // A step that has just been done, to keep for undo.
  virtual void Record(std::unique_ptr<EditStep> done) = 0;
  // A value stored (kEdit, also one stored again unchanged), or taken back by
  // a group ended by an exception (kUndo); a whole model for Apply.
  virtual void Told(const ModelChange& change, ChangeOrigin origin) = 0;

 private:
  template <class T>
  bool StoreValue(const ModelChange& where, T value);
  // Takes back the steps of the open group after its first `kept`.
  void TakeBackGroupSteps(std::size_t kept);

  EditorModel& model_;
  std::unique_ptr<GroupStep> open_group_;
  int group_depth_ = 0;
};

}  // namespace rinkedit
