#include "ui/edit/model_editor.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <utility>

#include "base/printable.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

}  // namespace

// One core step on the undo stack, named as the core names it (a player's
// name in a revert's name is the league's bytes, shown as every core text
// is). It comes done (the edit layer did it), so the stack's first redo, on
// the push, does nothing; every later undo and redo swaps the step and tells
// the views of each value it put.
class ModelEditor::StepCommand final : public QUndoCommand {
 public:
  StepCommand(ModelEditor& editor, std::unique_ptr<EditStep> step, std::uint64_t serial)
      : QUndoCommand(QString::fromStdString(Printable(step->name()))),
        editor_(editor),
        step_(std::move(step)),
        serial_(serial) {}

  std::uint64_t serial() const { return serial_; }
  const EditStep& step() const { return *step_; }

  void redo() override {
    if (!pushed_) {
      pushed_ = true;
      return;
    }
    Walk(ChangeOrigin::kRedo);
  }
  void undo() override {
    Walk(ChangeOrigin::kUndo);
    if (editor_.top_dropped_) setObsolete(true);  // the stack deletes it
  }

 private:
  void Walk(ChangeOrigin origin) {
    step_->Swap(editor_.edited_model());
    if (editor_.taking_back_) return;  // the views are told once, at its end
    try {
      step_->ForEachChange(
          [this, origin](const ModelChange& change) { editor_.Told(change, origin); });
    } catch (...) {
      // The stack does not move when a walk fails: the model goes back to
      // the step the stack stands at.
      step_->Swap(editor_.edited_model());
      throw;
    }
  }

  ModelEditor& editor_;
  std::unique_ptr<EditStep> step_;
  const std::uint64_t serial_;
  bool pushed_ = false;
};

ModelEditor::ModelEditor(EditorModel& model, QObject* parent)
    : QObject(parent), ModelEdits(model) {}

ModelEditor::~ModelEditor() {
  // The steps tell this object of their swaps: none may run once it is gone.
  disconnect();
  history_.clear();
}

std::vector<const EditStep*> ModelEditor::DoneSteps() const {
  std::vector<const EditStep*> done;
  for (int i = 0; i < history_.index(); ++i) {
    if (const auto* command = dynamic_cast<const StepCommand*>(history_.command(i))) {
      done.push_back(&command->step());
    }
  }
  return done;
}

void ModelEditor::Record(std::unique_ptr<EditStep> done) {
  history_.push(new StepCommand(*this, std::move(done), ++recorded_));
}

void ModelEditor::Told(const ModelChange& change, ChangeOrigin origin) {
  emit changed(change, origin);
}

bool ModelEditor::SetTeamName(int team, std::string name) {
  return Store(ModelChange{.what = What::kTeamName, .team = team}, std::move(name));
}
bool ModelEditor::SetFranchise(int team, std::string franchise) {
  return Store(ModelChange{.what = What::kFranchise, .team = team}, std::move(franchise));
}
bool ModelEditor::SetComment(int team, int comment, std::string line) {
  return Store(ModelChange{.what = What::kComment, .team = team, .index = comment},
               std::move(line));
}
bool ModelEditor::SetSkill(int team, int skill, std::uint8_t value) {
  return Store(ModelChange{.what = What::kSkill, .team = team, .index = skill}, value);
}
bool ModelEditor::SetColour(int team, int kit, int endpoint, Rgb colour) {
  return Store(ModelChange{.what = What::kColour, .team = team, .index = endpoint, .kit = kit},
               colour);
}
bool ModelEditor::SetPlayerName(int team, int player, std::string name) {
  return Store(ModelChange{.what = What::kPlayerName, .team = team, .player = player},
               std::move(name));
}
bool ModelEditor::SetStat(int team, int player, int stat, std::uint8_t value) {
  return Store(
      ModelChange{.what = What::kPlayerStat, .team = team, .player = player, .index = stat}, value);
}
bool ModelEditor::SetSlotFile(int slot, std::string path) {
  return Store(ModelChange{.what = What::kSlotFile, .index = slot}, std::move(path));
}

bool ModelEditor::ApplyLeagueChange(EditorModel changed, const std::string& step_name) {
  return Apply(std::move(changed), step_name);
}

void ModelEditor::Reset(EditorModel loaded) {
  edited_model() = std::move(loaded);
  history_.clear();
  Told(ModelChange{}, ChangeOrigin::kLoad);
}

void ModelEditor::AdoptSaved(EditorModel saved) {
  edited_model() = std::move(saved);
  history_.setClean();
  Told(ModelChange{}, ChangeOrigin::kSave);
}

void ModelEditor::MarkModified() {
  history_.resetClean();
}

ModelEditor::Mark ModelEditor::MarkNow() const {
  return {history_.index(), recorded_};
}

void ModelEditor::TakeBackTo(const Mark& mark) {
  const QScopedValueRollback<bool> quietly(taking_back_, true);
  while (history_.index() > 0) {
    const auto* top = static_cast<const StepCommand*>(history_.command(history_.index() - 1));
    if (top->serial() <= mark.recorded) break;
    top_dropped_ = true;
    history_.undo();
    top_dropped_ = false;
  }
  if (mark.index <= history_.count()) history_.setIndex(mark.index);
}

void ModelEditor::ShowEverything() {
  Told(ModelChange{}, ChangeOrigin::kUndo);
}

}  // namespace rinkedit
