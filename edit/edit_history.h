// EditHistory: the edit layer of a front end that keeps no undo stack of its
// own (the web page): the steps of its edits (edit/model_edits.h) can be
// undone and redone, and the history knows whether the model holds work that
// no save has written.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "edit/edit_step.h"
#include "edit/model_change.h"
#include "edit/model_edits.h"
#include "rom/editor_model.h"

namespace rinkedit {

class EditHistory final : public ModelEdits {
 public:
  explicit EditHistory(EditorModel& model) : ModelEdits(model) {}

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
  // The steps done, oldest first: those Undo would take back, last first.
  std::vector<const EditStep*> DoneSteps() const;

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
  void Record(std::unique_ptr<EditStep> done) override;
  void Told(const ModelChange&, ChangeOrigin) override {}

  std::vector<std::unique_ptr<EditStep>> steps_;  // each done once when recorded
  std::size_t done_ = 0;                          // steps_[0, done_) are done
  std::optional<std::size_t> clean_ = 0;          // done_ at the last load or save
};

}  // namespace rinkedit
