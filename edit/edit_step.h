// EditStep: one edit of the model as a step that can be taken back and done
// again. A step holds only what it changed: the value it replaced (one name,
// one byte, one colour), or for a league operation or an import the whole
// model it replaced; undo and redo are the same swap of that with the model's.
// Its name is the one the Edit menu shows ("team 3 name", "move 2 players from
// team 3 to team 7"; edit/step_names.h), and change() tells what it touched.
//
// The steps are the edit layer's Qt-free part: a front end keeps them on a
// history of its own (edit/edit_history.h, or a QUndoStack of commands that
// each swap one step).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/model_change.h"
#include "rom/colour.h"
#include "rom/editor_model.h"

namespace rinkedit {

class EditStep {
 public:
  explicit EditStep(std::string name) : name_(std::move(name)) {}
  virtual ~EditStep() = default;
  EditStep(const EditStep&) = delete;
  EditStep& operator=(const EditStep&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  // What the step touches: one value, or the whole model (kModel).
  virtual ModelChange change() const = 0;
  // Puts the held values into `model` and holds the ones they replace: the
  // first swap does the edit, the next takes it back, and so on.
  virtual void Swap(EditorModel& model) = 0;
  // What the last swap put, value by value, in the order it put them: for a
  // front end that shows each value again rather than the whole model.
  virtual void ForEachChange(const std::function<void(const ModelChange&)>& told) const {
    told(change());
  }
  // The whole model a step of a league operation or an import holds: once
  // done, the model it replaced. Nothing for a step of values.
  virtual const EditorModel* HeldModel() const { return nullptr; }

 private:
  std::string name_;
};

// One value of the model at `where` (a text, a byte or a colour, by the kind
// of value `where` names), about to become `value`. A kind of value that does
// not hold a T is a programming error (std::logic_error).
std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where,
                                        std::string value);
std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where,
                                        std::uint8_t value);
std::unique_ptr<EditStep> MakeValueStep(std::string name, const ModelChange& where, Rgb value);

// The value at `where` as the model holds it, for comparing with a new one.
bool HoldsValue(const EditorModel& model, const ModelChange& where, const std::string& value);
bool HoldsValue(const EditorModel& model, const ModelChange& where, std::uint8_t value);
bool HoldsValue(const EditorModel& model, const ModelChange& where, Rgb value);

// A whole model, for an import or a league operation. What describes the
// loaded image (team pointers, logo places, slot facts) is never swapped: an
// undo after a save keeps the places the save wrote.
std::unique_ptr<EditStep> MakeModelStep(std::string name, EditorModel model);

// Several steps as one. Each step is added once it has been done (swapped
// once), so the group's first swap takes them all back, last first, and the
// next does them again in their order. It tells the change of its one step,
// or of the whole model for more.
class GroupStep final : public EditStep {
 public:
  using EditStep::EditStep;
  void Add(std::unique_ptr<EditStep> step) { steps_.push_back(std::move(step)); }
  bool empty() const { return steps_.empty(); }
  std::size_t size() const { return steps_.size(); }
  const EditStep& step(std::size_t i) const { return *steps_.at(i); }
  // The last step added, out of the group as it is (still done: a swap takes
  // it back). For a group being filled, not one swapped since.
  std::unique_ptr<EditStep> TakeLast();

  ModelChange change() const override;
  void Swap(EditorModel& model) override;
  // Its steps' values: in their order after a swap that did them, last first
  // after one that took them back.
  void ForEachChange(const std::function<void(const ModelChange&)>& told) const override;

 private:
  std::vector<std::unique_ptr<EditStep>> steps_;
  bool done_ = true;
};

}  // namespace rinkedit
