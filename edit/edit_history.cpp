#include "edit/edit_history.h"

#include <utility>

#include "edit/step_names.h"

namespace rinkedit {

template <class T>
bool EditHistory::StoreValue(const ModelChange& where, T value) {
  if (HoldsValue(model_, where, value)) return false;
  std::unique_ptr<EditStep> step = MakeValueStep(StepName(model_, where), where, std::move(value));
  step->Swap(model_);
  if (open_group_) {
    open_group_->Add(std::move(step));
  } else {
    Push(std::move(step));
  }
  return true;
}

bool EditHistory::Store(const ModelChange& where, std::string value) {
  return StoreValue(where, std::move(value));
}
bool EditHistory::Store(const ModelChange& where, std::uint8_t value) {
  return StoreValue(where, value);
}
bool EditHistory::Store(const ModelChange& where, Rgb value) {
  return StoreValue(where, value);
}

bool EditHistory::Apply(EditorModel changed, std::string name) {
  if (changed == model_) return false;
  std::unique_ptr<EditStep> step = MakeModelStep(std::move(name), std::move(changed));
  step->Swap(model_);
  Push(std::move(step));
  return true;
}

void EditHistory::Push(std::unique_ptr<EditStep> done) {
  // The steps undone are lost; a saved state among them can no longer come back.
  steps_.resize(done_);
  if (clean_ && *clean_ > done_) clean_.reset();
  steps_.push_back(std::move(done));
  ++done_;
}

EditHistory::Group::Group(EditHistory& history, std::string name) : history_(history) {
  if (history_.group_depth_++ == 0)
    history_.open_group_ = std::make_unique<GroupStep>(std::move(name));
}

EditHistory::Group::~Group() {
  if (--history_.group_depth_ != 0) return;
  std::unique_ptr<GroupStep> group = std::move(history_.open_group_);
  if (group->empty()) return;
  if (group->size() == 1) group->set_name(group->step(0).name());
  history_.Push(std::move(group));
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
  step.Swap(model_);
  return step.change();
}

std::optional<ModelChange> EditHistory::Redo() {
  if (!CanRedo()) return std::nullopt;
  EditStep& step = *steps_[done_++];
  step.Swap(model_);
  return step.change();
}

void EditHistory::Reset(EditorModel loaded) {
  model_ = std::move(loaded);
  steps_.clear();
  done_ = 0;
  clean_ = 0;
}

void EditHistory::AdoptSaved(EditorModel saved) {
  model_ = std::move(saved);
  clean_ = done_;
}

}  // namespace rinkedit
