#include "ui/edit/model_editor.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "rom/league_rules.h"

namespace rinkedit {
namespace {

using What = ModelChange::What;

// The value a change names, by the type it has in the model.
std::string& ValueAt(EditorModel& model, const ModelChange& c, std::type_identity<std::string>) {
  switch (c.what) {
    case What::kTeamName:
      return model.team(c.team).name;
    case What::kFranchise:
      return model.team(c.team).franchise;
    case What::kComment:
      return model.team(c.team).comment(c.index);
    case What::kPlayerName:
      return model.team(c.team).player(c.player).name;
    case What::kSlotFile:
      return model.slot_file(c.index);
    default:
      throw std::logic_error("not a text of the model");
  }
}

std::uint8_t& ValueAt(EditorModel& model, const ModelChange& c, std::type_identity<std::uint8_t>) {
  if (c.what == What::kSkill) return model.team(c.team).skill(c.index);
  if (c.what == What::kPlayerStat) return model.team(c.team).player(c.player).stat(c.index);
  throw std::logic_error("not a byte of the model");
}

Rgb& ValueAt(EditorModel& model, const ModelChange& c, std::type_identity<Rgb>) {
  if (c.what == What::kColour) return model.team(c.team).colour(c.kit, c.index);
  throw std::logic_error("not a colour of the model");
}

// What describes the loaded image rather than the user's edits: it stays with
// the image whichever model is swapped in.
void KeepImageFacts(const EditorModel& from, EditorModel& into) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& source = from.team(t);
    Team& target = into.team(t);
    for (int f = 1; f <= layout::kTeamPointerCount; ++f) target.pointer(f) = source.pointer(f);
    target.logo = source.logo;
    target.player_count = source.player_count;
  }
  for (int s = 1; s <= layout::kSlotCount; ++s) into.slot(s) = from.slot(s);
}

// How a step names a stat: as the player page captions it, but by number for
// stats 1 to 5, as the roster table's header does for goalkeepers too.
QString StatName(int stat, bool goalkeeper) {
  const bool as_goalkeeper = goalkeeper && stat > kSkaterSumStat;
  return QString::fromLatin1(StatCaption(stat, as_goalkeeper)).toLower();
}

}  // namespace

// What every step may do and no one else: write the model and tell the views.
class ModelEditor::Step : public QUndoCommand {
 public:
  Step(ModelEditor& editor, const QString& text, QUndoCommand* parent)
      : QUndoCommand(text, parent), editor_(editor) {}

 protected:
  EditorModel& model() { return editor_.model_; }
  void Notify(const ModelChange& change, ChangeOrigin origin) { editor_.Notify(change, origin); }

 private:
  ModelEditor& editor_;
};

namespace {

// A step whose undo and redo both swap the value it holds with the stored one;
// its first redo is the edit itself.
class SwapStep : public ModelEditor::Step {
 public:
  using Step::Step;
  void redo() final {
    Swap(done_ ? ChangeOrigin::kRedo : ChangeOrigin::kEdit);
    done_ = true;
  }
  void undo() final { Swap(ChangeOrigin::kUndo); }

 protected:
  virtual void Swap(ChangeOrigin origin) = 0;

 private:
  bool done_ = false;
};

// One value of the model: the step holds the value it replaced, then the one it put.
template <class T>
class ValueStep final : public SwapStep {
 public:
  ValueStep(ModelEditor& editor, const ModelChange& where, T value, QUndoCommand* parent)
      : SwapStep(editor, editor.StepName(where), parent), where_(where), value_(std::move(value)) {}

 private:
  void Swap(ChangeOrigin origin) override {
    T& stored = ValueAt(model(), where_, std::type_identity<T>{});
    value_ = std::exchange(stored, std::move(value_));
    Notify(where_, origin);
  }

  const ModelChange where_;
  T value_;
};

// The whole model, for an import: the held model and the stored one swap.
class ModelStep final : public SwapStep {
 public:
  ModelStep(ModelEditor& editor, EditorModel model, const QString& text)
      : SwapStep(editor, text, nullptr), model_(std::move(model)) {}

 private:
  void Swap(ChangeOrigin origin) override {
    EditorModel& stored = model();
    KeepImageFacts(stored, model_);
    std::swap(stored, model_);
    Notify(ModelChange{}, origin);
  }

  EditorModel model_;
};

}  // namespace

// Several values as one step. Its values were stored one by one while the group
// was open, so the push that ends the group must not store them again.
class ModelEditor::GroupStep final : public QUndoCommand {
 public:
  explicit GroupStep(const QString& text) : QUndoCommand(text) {}
  void redo() override {
    if (!done_) {
      done_ = true;
      return;
    }
    QUndoCommand::redo();
  }

 private:
  bool done_ = false;
};

ModelEditor::ModelEditor(EditorModel& model, QObject* parent) : QObject(parent), model_(model) {}

ModelEditor::~ModelEditor() {
  // The steps tell this object of their swaps: none may run once it is gone.
  disconnect();
  history_.clear();
}

void ModelEditor::Notify(const ModelChange& change, ChangeOrigin origin) {
  emit changed(change, origin);
}

template <class T>
bool ModelEditor::Store(const ModelChange& where, T value) {
  if (ValueAt(model_, where, std::type_identity<T>{}) == value) {
    Notify(where, ChangeOrigin::kEdit);
    return false;
  }
  if (open_group_ != nullptr) {
    (new ValueStep<T>(*this, where, std::move(value), open_group_))->redo();
  } else {
    history_.push(new ValueStep<T>(*this, where, std::move(value), nullptr));
  }
  return true;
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

void ModelEditor::Import(EditorModel imported, const QString& step_name) {
  history_.push(new ModelStep(*this, std::move(imported), step_name));
}

bool ModelEditor::ApplyLeagueChange(EditorModel changed, const QString& step_name) {
  if (changed == model_) return false;
  history_.push(new ModelStep(*this, std::move(changed), step_name));
  return true;
}

void ModelEditor::Reset(EditorModel loaded) {
  model_ = std::move(loaded);
  history_.clear();
  Notify(ModelChange{}, ChangeOrigin::kLoad);
}

void ModelEditor::AdoptSaved(EditorModel saved) {
  model_ = std::move(saved);
  history_.setClean();
  Notify(ModelChange{}, ChangeOrigin::kSave);
}

ModelEditor::Group::Group(ModelEditor& editor, const QString& text) : editor_(editor) {
  if (editor_.group_depth_++ == 0) editor_.open_group_ = new GroupStep(text);
}

ModelEditor::Group::~Group() {
  if (--editor_.group_depth_ != 0) return;
  GroupStep* group = std::exchange(editor_.open_group_, nullptr);
  if (group->childCount() == 0) {
    delete group;
    return;
  }
  if (group->childCount() == 1) group->setText(group->child(0)->text());
  editor_.history_.push(group);
}

void ModelEditor::MarkModified() {
  history_.resetClean();
}

QString ModelEditor::StepName(const ModelChange& c) const {
  const QString team = QStringLiteral("team %1").arg(c.team);
  switch (c.what) {
    case What::kTeamName:
      return team + QStringLiteral(" name");
    case What::kFranchise:
      return team + QStringLiteral(" franchise");
    case What::kSkill:
      return team + QStringLiteral(" skill %1").arg(c.index);
    case What::kComment:
      return team + QStringLiteral(" comment %1").arg(c.index);
    case What::kColour: {
      const int section = (c.index - 1) % layout::kSectionCount + 1;
      const bool start = c.index <= layout::kSectionCount;
      return team + QStringLiteral(" %1 kit section %2 %3")
                        .arg(c.kit == kAwayKit ? QStringLiteral("away") : QStringLiteral("home"))
                        .arg(section)
                        .arg(start ? QStringLiteral("start") : QStringLiteral("end"));
    }
    case What::kPlayerName:
      return team + QStringLiteral(" player %1 name").arg(c.player);
    case What::kPlayerStat: {
      const bool goalkeeper = IsGoalkeeper(model_.team(c.team).player(c.player));
      return team +
             QStringLiteral(" player %1 %2").arg(c.player).arg(StatName(c.index, goalkeeper));
    }
    case What::kSlotFile:
      return QStringLiteral("picture of slot %1").arg(c.index);
    case What::kModel:
      break;
  }
  return QStringLiteral("values");
}

}  // namespace rinkedit
