/*
 * Makes the steps that edit the model and can reverse themselves. A value step finds its place
 * through ValueAt and exchanges its value with the one there, a model step exchanges the whole
 * EditorModel, and a GroupStep runs the swaps of its steps. Making a step changes nothing; the
 * caller swaps it once to do the edit. Since a step holds just what it replaced, steps must be
 * taken back in the opposite order to the one they were done in.
 */
#include "edit/edit_step.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

namespace rinkedit {
namespace {

using What = ModelChange::What;

// The value a change names, by the type it has in the model: a reference to
// it in a model, its value in a const model.
template <class Model>
decltype(auto) ValueAt(Model& model, const ModelChange& c, std::type_identity<std::string>) {
  switch (c.what) {
    case What::kTeamName:
      // The parentheses matter: under decltype(auto) a bare member access would return a copy, and
      // ValueStep::Swap needs a reference into the model.
      return (model.team(c.team).name);
    case What::kFranchise:
      return (model.team(c.team).franchise);
    case What::kComment:
      return model.team(c.team).comment(c.index);
    case What::kPlayerName:
      return (model.team(c.team).player(c.player).name);
    case What::kSlotFile:
      return model.slot_file(c.index);
    default:
      throw std::logic_error("not a text of the model");
  }
}

// The std::type_identity tag picks the overload at compile time; whether `c` names a value of that
// type is only known at run time, hence the throw.
template <class Model>
decltype(auto) ValueAt(Model& model, const ModelChange& c, std::type_identity<std::uint8_t>) {
  if (c.what == What::kSkill) return model.team(c.team).skill(c.index);
  if (c.what == What::kPlayerStat) return model.team(c.team).player(c.player).stat(c.index);
  throw std::logic_error("not a byte of the model");
}

template <class Model>
decltype(auto) ValueAt(Model& model, const ModelChange& c, std::type_identity<Rgb>) {
  if (c.what == What::kColour) return model.team(c.team).colour(c.kit, c.index);
  throw std::logic_error("not a colour of the model");
}

template <class T>
bool Holds(const EditorModel& model, const ModelChange& where, const T& value) {
  return ValueAt(model, where, std::type_identity<T>{}) == value;
}

template <class T>
class ValueStep final : public EditStep {
 public:
  ValueStep(std::string name, const ModelChange& where, T value)
      : EditStep(std::move(name)), where_(where), value_(std::move(value)) {}

  ModelChange change() const override { return where_; }
  void Swap(EditorModel& model) override {
    // A `where` that does not hold a T throws here, before anything has changed.
    T& stored = ValueAt(model, where_, std::type_identity<T>{});
    // With "A" in the model and "B" held, one swap leaves "B" in the model and "A" held; the next
    // restores both.
    value_ = std::exchange(stored, std::move(value_));
  }

 private:
  const ModelChange where_;
  T value_;
};

// What describes the loaded image rather than the user's edits: it stays with
// the image whichever model is swapped in.
void KeepImageFacts(const EditorModel& from, EditorModel& into) {
  // Teams, pointers and slots are numbered from 1, so the loops include the count itself.
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& source = from.team(t);
    Team& target = into.team(t);
    for (int f = 1; f <= layout::kTeamPointerCount; ++f) target.pointer(f) = source.pointer(f);
    target.logo = source.logo;
    target.player_count = source.player_count;
  }
  for (int s = 1; s <= layout::kSlotCount; ++s) into.slot(s) = from.slot(s);
}

class ModelStep final : public EditStep {
 public:
  ModelStep(std::string name, EditorModel model)
      : EditStep(std::move(name)), model_(std::move(model)) {}

  ModelChange change() const override { return ModelChange{}; }
  void Swap(EditorModel& model) override {
    // Has to run before the swap, while `model` still has the current facts. If a save moved a
    // logo after this step was done, undoing the step then keeps the new place.
    KeepImageFacts(model, model_);
    std::swap(model, model_);
  }
  const EditorModel* HeldModel() const override { return &model_; }

 private:
  EditorModel model_;
};

}  // namespace

std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where,
                                        std::string value) {
  return std::make_unique<ValueStep<std::string>>(std::move(name), where, std::move(value));
}

std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where,
                                        std::uint8_t value) {
  return std::make_unique<ValueStep<std::uint8_t>>(std::move(name), where, value);
}

std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where, Rgb value) {
  return std::make_unique<ValueStep<Rgb>>(std::move(name), where, value);
}

bool HoldsValue(const EditorModel& model, const ModelChange& where, const std::string& value) {
  return Holds(model, where, value);
}
bool HoldsValue(const EditorModel& model, const ModelChange& where, std::uint8_t value) {
  return Holds(model, where, value);
}
bool HoldsValue(const EditorModel& model, const ModelChange& where, Rgb value) {
  return Holds(model, where, value);
}

std::unique_ptr<EditStep> MakeModelStep(std::string name, EditorModel model) {
  return std::make_unique<ModelStep>(std::move(name), std::move(model));
}

// An empty group also answers with the whole model, the default of ModelChange.
ModelChange GroupStep::change() const {
  return steps_.size() == 1 ? steps_.front()->change() : ModelChange{};
}

// Hands over ownership and leaves the model alone: ModelEdits::TakeBackGroupSteps swaps the
// returned step itself.
std::unique_ptr<EditStep> GroupStep::TakeLast() {
  if (steps_.empty()) return nullptr;
  std::unique_ptr<EditStep> last = std::move(steps_.back());
  steps_.pop_back();
  return last;
}

void GroupStep::ForEachChange(const std::function<void(const ModelChange&)>& told) const {
  // Swap has already flipped done_, so true means the steps last ran forwards, and false that they
  // ran backwards.
  if (done_) {
    for (const auto& step : steps_) step->ForEachChange(told);
  } else {
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) (*step)->ForEachChange(told);
  }
}

void GroupStep::Swap(EditorModel& model) {
  if (done_) {
    // Last first, because steps may touch the same value. If a name went from "A" to "B" to "C",
    // the steps hold "A" and "B"; swapping the first one first would end on "B" instead of "A".
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) (*step)->Swap(model);
  } else {
    for (const auto& step : steps_) step->Swap(model);
  }
  done_ = !done_;
}

}  // namespace rinkedit
