/*
 * Keeps the steps in one list with done_ as the border between done and undone. Undo and Redo move
 * that border by one and call the same Swap on the step it passes, while clean_ marks the border
 * position that matches the last load or save.
 */
#include "edit/edit_history.h"

#include <utility>

namespace rinkedit {

void EditHistory::Record(std::unique_ptr<EditStep> done) {
  // The steps undone are lost; a saved state among them can no longer come back.
  steps_.resize(done_);
  // With done_ at 2 and clean_ at 4, two new steps would bring done_ back to 4 and make a
  // different model look saved.
  if (clean_ && *clean_ > done_) clean_.reset();
  steps_.push_back(std::move(done));
  ++done_;
}

std::vector<const EditStep*> EditHistory::DoneSteps() const {
  std::vector<const EditStep*> done;
  for (std::size_t i = 0; i < done_; ++i) done.push_back(steps_[i].get());
  return done;
}

std::string EditHistory::UndoName() const {
  return CanUndo() ? steps_[done_ - 1]->name() : std::string();
}

std::string EditHistory::RedoName() const {
  return CanRedo() ? steps_[done_]->name() : std::string();
}

std::optional<ModelChange> EditHistory::Undo() {
  if (!CanUndo()) return std::nullopt;
  EditStep& step = *steps_[--done_];
  step.Swap(edited_model());
  return step.change();
}

std::optional<ModelChange> EditHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  EditStep& step = *steps_[done_++];
  step.Swap(edited_model());
  return step.change();
}

void EditHistory::Reset(EditorModel loaded) {
  edited_model() = std::move(loaded);
  steps_.clear();
  done_ = 0;
  clean_ = 0;
}

void EditHistory::AdoptSaved(EditorModel saved) {
  edited_model() = std::move(saved);
  clean_ = done_;
}

}  // namespace rinkedit
