#include "edit/model_edits.h"

#include <exception>
#include <utility>
#include <vector>

#include "edit/step_names.h"

namespace rinkedit {

template <class T>
bool ModelEdits::StoreValue(const ModelChange& where, T value) {
  if (HoldsValue(model_, where, value)) {
    Told(where, ChangeOrigin::kEdit);
    return false;
  }
  std::unique_ptr<EditStep> step = MakeValueStep(StepName(model_, where), where, std::move(value));
  step->Swap(model_);
  if (open_group_) {
    open_group_->Add(std::move(step));
  } else {
    Record(std::move(step));
  }
  Told(where, ChangeOrigin::kEdit);
  return true;
}

bool ModelEdits::Store(const ModelChange& where, std::string value) {
  return StoreValue(where, std::move(value));
}
bool ModelEdits::Store(const ModelChange& where, std::uint8_t value) {
  return StoreValue(where, value);
}
bool ModelEdits::Store(const ModelChange& where, Rgb value) {
  return StoreValue(where, value);
}

bool ModelEdits::Apply(EditorModel changed, std::string name) {
  if (changed == model_) return false;
  std::unique_ptr<EditStep> step = MakeModelStep(std::move(name), std::move(changed));
  step->Swap(model_);
  Record(std::move(step));
  Told(ModelChange{}, ChangeOrigin::kEdit);
  return true;
}

void ModelEdits::TakeBackGroupSteps(std::size_t kept) {
  // The model first, whole: a listener told of it may fail too, and the model
  // must be back all the same.
  std::vector<std::unique_ptr<EditStep>> taken;
  while (open_group_->size() > kept) {
    taken.push_back(open_group_->TakeLast());
    taken.back()->Swap(model_);
  }
  for (const std::unique_ptr<EditStep>& step : taken) {
    try {
      step->ForEachChange([this](const ModelChange& change) { Told(change, ChangeOrigin::kUndo); });
    } catch (...) {  // the exception in flight is the one to report
    }
  }
}

ModelEdits::Group::Group(ModelEdits& edits, std::string name)
    : edits_(edits), exceptions_(std::uncaught_exceptions()) {
  if (edits_.group_depth_++ == 0) edits_.open_group_ = std::make_unique<GroupStep>(std::move(name));
  kept_ = edits_.open_group_->size();
}

ModelEdits::Group::~Group() noexcept(false) {
  if (std::uncaught_exceptions() > exceptions_) edits_.TakeBackGroupSteps(kept_);
  if (--edits_.group_depth_ != 0) return;
  std::unique_ptr<GroupStep> group = std::move(edits_.open_group_);
  if (group->empty()) return;
  if (group->size() == 1) group->set_name(group->step(0).name());
  // Only a group that ended without an exception in flight is left to record.
  edits_.Record(std::move(group));
}

}  // namespace rinkedit
