// EditHistory: the edit layer of a front end that keeps no undo stack of its
// own (the web page): every value the user stores becomes a step
// (edit/edit_step.h) named as edit/step_names.h names it, the steps can be
// undone and redone, and the history knows whether the model holds work that
// no save has written.
//
// The model is the caller's; the history holds a reference to it and writes it
// only through its steps (and Reset, AdoptSaved). Values come already in the
// form the store rules give them (rom/store_rules.h, rom/league_rules.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edit/edit_step.h"
#include "edit/model_change.h"
#include "rom/colour.h"
#include "rom/editor_model.h"

namespace rinkedit {

class EditHistory {
 public:
  explicit EditHistory(EditorModel& model) : model_(model) {}
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  const EditorModel& model() const { return model_; }

  // Stores one value at `where` as one step (inside an open group, as part of
  // it). A value equal to the one stored makes no step. True when the model
  // changed.
  bool Store(const ModelChange& where, std::string value);
  bool Store(const ModelChange& where, std::uint8_t value);
  bool Store(const ModelChange& where, Rgb value);
  // A model a league operation, an import or a spreadsheet made, as one step
  // named `name`; none when it equals the model. True when the model changed.
  bool Apply(EditorModel changed, std::string name);

  // While a Group is alive, every value stored goes into one step named `name`
  // (or the name of its one value); a group that changed nothing makes no step.
  // Groups nest: the outermost one makes the step.
  class Group {
   public:
    Group(EditHistory& history, std::string name);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    EditHistory& history_;
  };

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < steps_.size(); }
  // The name of the step Undo (Redo) would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;
  // Takes the last step done back, or does the next one again, and answers
  // what it touched; nothing when there is no such step.
  std::optional<ModelChange> Undo();
  std::optional<ModelChange> Redo();

  // The steps, oldest first, and how many of them are done (the rest can be redone).
  std::size_t size() const { return steps_.size(); }
  std::size_t done() const { return done_; }
  const std::string& StepNameAt(std::size_t index) const { return steps_.at(index)->name(); }

  // A loaded ROM's model: a new history, unmodified.
  void Reset(EditorModel loaded);
  // The model holds work that no step made (pictures kept across a load):
  // unmodified again only once saved.
  void MarkModified() { clean_.reset(); }
  // The model as a save wrote it (names blank-filled, places moved): the
  // history stays, and its present state becomes the saved one.
  void AdoptSaved(EditorModel saved);
  // True while the model differs from its last load or save by a step.
  bool modified() const { return clean_ != done_; }

 private:
  template <class T>
  bool StoreValue(const ModelChange& where, T value);
  void Push(std::unique_ptr<EditStep> done);

  EditorModel& model_;
  std::vector<std::unique_ptr<EditStep>> steps_;  // each done once when pushed
  std::size_t done_ = 0;                          // steps_[0, done_) are done
  std::optional<std::size_t> clean_ = 0;          // done_ at the last load or save
  std::unique_ptr<GroupStep> open_group_;
  int group_depth_ = 0;
};

}  // namespace rinkedit
