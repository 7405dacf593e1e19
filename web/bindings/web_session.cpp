/*
 * Keeps one league editing session in memory, from a ROM's bytes to a saved ROM, patch or export.
 * Open fills the state the rest works on: the image, the baseline league and a fresh history.
 * Edits reach the model through history_, as single-field stores or as a whole new model worked
 * out beforehand and applied as one step, so a refusal found on the way leaves the league alone.
 * Chosen pictures are kept by name beside the model, which holds only the names. Saving builds a
 * new image from the current one, the model and the pictures, then makes that result the session's
 * state.
 */
#include "web/bindings/web_session.h"

#include <stdexcept>
#include <utility>

#include "edit/player_stores.h"
#include "edit/revert.h"
#include "edit/roster_cells.h"
#include "edit/roster_edit.h"
#include "edit/roster_paste.h"
#include "edit/step_names.h"
#include "edit/typed_text.h"
#include "rom/league_rules.h"
#include "rom/picture_check.h"
#include "rom/picture_problems.h"
#include "rom/rom_loader.h"
#include "rom/rom_writer.h"
#include "rom/roster_moves.h"
#include "rom/slot_picture.h"
#include "rom/store_rules.h"
#include "rules/rules_file.h"
#include "values/players_csv.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {

WebSession::Opened WebSession::Open(std::span<const std::uint8_t> bytes) {
  // Everything is parsed into a local first; no member is touched until the parse has succeeded.
  CoreResult<LoadedRom> parsed = ParseRom(bytes);
  if (!parsed) {
    return {.accepted = false,
            .reason = Describe(parsed.error()),
            .warnings = {},
            .dropped_pictures = {}};
  }
  Opened opened{
      .accepted = true, .reason = {}, .warnings = parsed->warnings, .dropped_pictures = {}};
  // The copy in `opened` has to be taken before this move. The goalkeeper lines below go only to
  // `opened`, so Findings works with the loader's warnings alone.
  load_warnings_ = std::move(parsed->warnings);
  // The goalkeepers of each team end its roster in one block: part of the
  // load, so that the page never shows a player the rule would change.
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(parsed->model);
  for (std::string& line : DescribeMadeGoalkeepers(parsed->model, made)) {
    opened.warnings.push_back(std::move(line));
  }
  // Until the Reset below, model() is still the league of the ROM open before, which is where the
  // names to carry over come from. Entry 0 is no image slot, so it is carried without a check.
  parsed->model.slot_file(0) = model().slot_file(0);
  bool pictures_kept = false;
  for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
    const std::string& name = model().slot_file(slot);
    const auto chosen = chosen_.find(name);
    // With no name, or a name that has no bytes here, there is nothing to check against the new
    // ROM, and the slot stays as the parse left it.
    if (name.empty() || chosen == chosen_.end()) continue;
    // The test is against the new ROM's slot, so one picture can be kept in one slot and dropped
    // from another. Dropping leaves only the name out of the new model; the bytes stay in chosen_.
    if (std::optional<CoreError> refusal =
            CheckPictureBytes(slot, parsed->model.slot(slot), name, chosen->second)) {
      refusal->where.slot = slot;
      refusal->where.slot_label = parsed->model.slot(slot).label;
      opened.dropped_pictures.push_back(Describe(*refusal));
      continue;
    }
    parsed->model.slot_file(slot) = name;
    pictures_kept = true;
  }
  // A copy of its own, since the span only borrows the caller's bytes and SavePatch needs them
  // later.
  opened_.assign(bytes.begin(), bytes.end());
  image_ = std::move(parsed->image);
  // Copied before the model is moved into the history, and after the goalkeeper rule and the kept
  // pictures, so that the baseline and the edited league start out equal.
  opened_model_ = parsed->model;
  history_.Reset(std::move(parsed->model));
  // The kept pictures came in with Reset and not as a step, so the league has to be marked as
  // modified by hand.
  if (pictures_kept) history_.MarkModified();
  return opened;
}

bool WebSession::StoreTeamName(int team, std::string_view typed) {
  return history_.Store(ModelChange{.what = ModelChange::What::kTeamName, .team = team},
                        StoredTeamName(typed));
}

bool WebSession::StoreFranchise(int team, std::string_view typed) {
  return history_.Store(ModelChange{.what = ModelChange::What::kFranchise, .team = team},
                        StoredFranchise(typed));
}

bool WebSession::StoreComment(int team, int comment, std::string_view typed) {
  return history_.Store(
      ModelChange{.what = ModelChange::What::kComment, .team = team, .index = comment},
      StoredComment(typed));
}

bool WebSession::StorePlayerName(int team, int player, std::string_view typed) {
  return history_.Store(
      ModelChange{.what = ModelChange::What::kPlayerName, .team = team, .player = player},
      rinkedit::StoredPlayerName(typed));
}

bool WebSession::StoreStatText(int team, int player, int stat, std::string_view typed) {
  return StoreStatByte(history_, team, player, stat, StoredStat(LenientNumber(typed), stat));
}

bool WebSession::StoreSkillEntry(int team, int skill, int entry) {
  // Both ranges exclude their end: with skills 2..6 and entries 0..4, skill 7 or entry 5 throws
  // before anything is stored.
  if (skill < kFirstEditedSkill || skill >= kFirstEditedSkill + kEditedSkills || entry < 0 ||
      entry >= kSkillEntries) {
    throw std::out_of_range("skill entry");
  }
  return history_.Store(
      ModelChange{.what = ModelChange::What::kSkill, .team = team, .index = skill},
      SkillOfEntry(entry));
}

bool WebSession::StoreColour(int team, int kit, int endpoint, Rgb colour) {
  return history_.Store(
      ModelChange{.what = ModelChange::What::kColour, .team = team, .index = endpoint, .kit = kit},
      colour);
}

std::optional<CoreError> WebSession::ChoosePicture(int slot, const std::string& name,
                                                   std::vector<std::uint8_t> bytes) {
  // The check comes first, so a refused picture changes neither the two picture stores nor the
  // model.
  if (std::optional<CoreError> refusal = CheckPictureBytes(slot, model().slot(slot), name, bytes)) {
    return refusal;
  }
  // Add must run before the move on the next line empties `bytes`. The two stores have to agree:
  // the writer and the league check read pictures_, while chosen_ serves the page and the later
  // fit checks.
  pictures_.Add(name, bytes);
  chosen_[name] = std::move(bytes);
  // Only the name becomes a step. Names are not removed from chosen_, so an undo that brings back
  // an earlier name still finds bytes under it.
  history_.Store(ModelChange{.what = ModelChange::What::kSlotFile, .index = slot}, name);
  return std::nullopt;
}

bool WebSession::ClearPicture(int slot) {
  // An empty name means that no picture is chosen. The bytes stay in chosen_, so undoing the clear
  // needs nothing more.
  return history_.Store(ModelChange{.what = ModelChange::What::kSlotFile, .index = slot},
                        std::string());
}

Result<std::vector<std::uint8_t>> WebSession::SlotPictureBytes(int slot) const {
  const std::string& name = model().slot_file(slot);
  // An empty name, or one without bytes here, falls through to the ROM's picture; only that path
  // needs an open image.
  if (const auto chosen = chosen_.find(name); !name.empty() && chosen != chosen_.end()) {
    return chosen->second;
  }
  if (!image_) throw std::logic_error("no ROM is open");
  const auto picture = SlotPicture(*image_, model(), slot);
  if (!picture) return ToError(picture.error());
  return std::vector<std::uint8_t>(picture->begin(), picture->end());
}

std::vector<Finding> WebSession::Findings() const {
  return CheckLeague(model(), limits_, pictures_, load_warnings_);
}

Status WebSession::SetRules(std::string_view text) {
  CoreResult<LeagueLimits> limits = ParseRulesText(text);
  if (!limits) return ToError(limits.error());
  // Open does not reset the limits, so rules given once also hold for a ROM opened later.
  limits_ = *limits;
  return Status::Ok();
}

std::vector<LeagueChange> WebSession::Changes() const {
  return DiffModels(opened_model_, model());
}

bool WebSession::Revert(const std::vector<std::size_t>& chosen) {
  // The indexes are positions in the list as it is now, so they must come from a Changes call made
  // since the last edit. Of four changes, {0, 2} takes the first and third, while 4 makes at()
  // throw before anything is reverted.
  const std::vector<LeagueChange> changes = Changes();
  std::vector<LeagueChange> reverted;
  for (const std::size_t index : chosen) reverted.push_back(changes.at(index));
  // A refused revert (a player coming back past slot 32) changes nothing.
  const CoreResult<bool> done = RevertChanges(history_, opened_model_, reverted);
  // False stands both for a refusal and for a revert that changed nothing.
  return done && *done;
}

WebSession::Imported WebSession::ImportValues(std::string_view name, std::string_view text,
                                              const std::optional<ValuesChoice>& choice,
                                              bool apply) {
  // A path names a picture chosen here; slot 0 belongs to no slot and is kept.
  const ImportPictureCheck check = [this](int slot, const EditorModel& model,
                                          const std::filesystem::path& path) {
    // The generic form has forward slashes on any platform, and the path must match the name given
    // to ChoosePicture exactly to be found.
    const std::string shown = path.generic_string();
    const auto chosen = chosen_.find(shown);
    if (chosen == chosen_.end()) {
      return slot == 0 ? std::optional<CoreError>()
                       : std::optional<CoreError>(CoreError{.problem = rom_problem::kNoSuchPicture,
                                                            .where = Where{.file = shown}});
    }
    return slot == 0 ? std::optional<CoreError>()
                     : CheckPictureBytes(slot, model.slot(slot), shown, chosen->second);
  };
  // The result is a separate model, so the session's league stays as it is until Apply at the end.
  ImportResult imported = rinkedit::ImportValues(text, model(), {}, check);
  if (!imported) {
    return {.accepted = false,
            .invalid = IsInvalidValuesFile(imported.error()),
            .reason = Describe(imported.error()),
            .notes = {}};
  }
  Imported answer{.accepted = true, .invalid = false, .reason = {}, .notes = {}};
  for (const CoreError& skipped : imported->text_skipped) answer.notes.push_back(Describe(skipped));
  for (const CoreError& left_out : imported->players_left_out) {
    answer.notes.push_back(Describe(left_out));
  }
  for (const ClearedPicture& cleared : imported->cleared_pictures) {
    answer.notes.push_back(Describe(cleared.problem));
  }
  // A trial read stops here, before the choice and the goalkeeper rule, so its notes never name
  // players made goalkeepers.
  if (!apply) return answer;
  // The goalkeeper rule is part of the import: one step.
  EditorModel model = std::move(imported).value().model;
  // The chosen parts are laid over the current league before the goalkeeper rule runs, because the
  // mix of old and new players is what has to satisfy it. The notes gathered above still speak of
  // the whole file. The local `model` hides the method, hence this->.
  if (choice) model = TakeValues(this->model(), model, *choice);
  const std::vector<PlayerPlace> made = CloseGoalkeeperBlocks(model);
  for (std::string& line : DescribeMadeGoalkeepers(model, made)) {
    answer.notes.push_back(std::move(line));
  }
  history_.Apply(std::move(model), choice ? ImportPartStepName(name) : ImportStepName(name));
  return answer;
}

WebSession::Imported WebSession::ImportPlayers(std::string_view name, std::string_view text) {
  CoreResult<PlayersImport> imported = ReadPlayersCsv(model(), text);
  if (!imported) {
    return {.accepted = false, .invalid = false, .reason = Describe(imported.error()), .notes = {}};
  }
  PlayersImport& read = *imported;
  Imported answer{.accepted = true, .invalid = false, .reason = {}, .notes = {}};
  // The reader hands back the players it made goalkeepers, so the rule is not run again here. The
  // lines must be written before read.model is moved away.
  answer.notes = DescribeMadeGoalkeepers(read.model, read.made_goalkeepers);
  history_.Apply(std::move(read.model), ImportPlayersStepName(name));
  return answer;
}

bool WebSession::StoreListEntry(int team, int player, int stat, int entry) {
  // The namespace is spelled out because the member of the same name would otherwise hide the free
  // function.
  return rinkedit::StoreListEntry(history_, team, player, stat, entry);
}

bool WebSession::StoreFlags(int team, int player, const FlagBoxes& boxes) {
  return rinkedit::StoreFlags(history_, team, player, boxes);
}

Result<bool> WebSession::StoreRosterCell(int team, int player, int column, std::string_view typed) {
  return StoreRosterCellText(history_, team, player, column, typed);
}

bool WebSession::StoreRosterFlag(int team, int player, int column, bool checked) {
  return rinkedit::StoreRosterFlag(history_, team, player, column, checked);
}

std::string WebSession::CopyCells(const std::vector<PlayerPlace>& rows, bool league,
                                  const CellBlock& block, CellForm form) const {
  const TableColumns& columns = league ? kLeagueTableColumns : kRosterTableColumns;
  return ToTabSeparated(CopiedLines(block, columns, [&](int row, int column) {
    const PlayerPlace place = rows.at(static_cast<std::size_t>(row));
    // The team column belongs to the League table and not to a player's cells, so it is answered
    // before the roster columns are counted.
    if (league && column == kLeagueTeamColumn) return std::to_string(place.team);
    // Table columns are turned into roster columns by taking off the first one's position: if that
    // were 2, table column 5 would be roster column 3.
    return RosterCellCopyText(model().team(place.team).player(place.player),
                              column - columns.first_roster_column, form);
  }));
}

WebSession::Pasted WebSession::Paste(const std::vector<PlayerPlace>& rows, bool league,
                                     std::string_view text, PasteAnchor anchor, CellForm form) {
  TextLines lines = ParseTabSeparated(text);
  // Text without lines gives pasted false with an empty refusal, which tells the caller that
  // nothing was wrong.
  if (lines.empty()) return {};
  const TableColumns& columns = league ? kLeagueTableColumns : kRosterTableColumns;
  const Result<PlacedPaste> placed =
      PlacePaste(std::move(lines), columns, static_cast<int>(rows.size()), anchor);
  if (!placed) return {.pasted = false, .refusal = placed.error().message, .note = {}};
  std::vector<std::string> notes;
  if (league) {
    // Rows of the League table can belong to different teams, so each cell carries its own team
    // and player.
    std::vector<LeagueCell> cells;
    for (const PlacedField& field : placed->fields) {
      const PlayerPlace place = rows.at(static_cast<std::size_t>(field.row));
      cells.push_back({place.team, place.player, field.column, field.text});
    }
    // All cells are checked before the first is stored, so one bad cell refuses the paste as a
    // whole.
    const Result<std::vector<CheckedPaste>> checked = CheckLeaguePaste(model(), cells);
    if (!checked) return {.pasted = false, .refusal = checked.error().message, .note = {}};
    notes = StoreLeaguePaste(history_, *checked);
  } else {
    std::vector<PastedCell> cells;
    for (const PlacedField& field : placed->fields) {
      cells.push_back(
          {rows.at(static_cast<std::size_t>(field.row)).player, field.column, field.text});
    }
    // The Roster table shows one team, so the first row's team stands for all of them; `rows` must
    // hold at least one player.
    const int team = rows.front().team;
    const Result<CheckedPaste> checked = CheckPaste(model(), team, cells, form);
    if (!checked) return {.pasted = false, .refusal = checked.error().message, .note = {}};
    StorePaste(history_, *checked, PasteIntoTeamStepName(team));
    notes = checked->notes;
  }
  return {.pasted = true, .refusal = {}, .note = PasteNote(placed->skipped, notes)};
}

CoreResult<std::vector<int>> WebSession::OperateOnRoster(const RosterRequest& r) {
  const std::size_t count = r.players.size();
  const bool up = r.operation == RosterOperation::kMoveUp;
  // Each operation returns a new model and leaves the session's alone. A trade is what follows the
  // switch, so a new operation without a case here, and in the naming switch below, would be run
  // and named as a trade. An insert reads the first player, so the list must not be empty.
  CoreResult<RosterOutcome> outcome = [&]() -> CoreResult<RosterOutcome> {
    switch (r.operation) {
      case RosterOperation::kInsert:
        return InsertPlayer(model(), r.team, r.players.front());
      case RosterOperation::kDelete:
        return DeletePlayers(model(), r.team, r.players);
      case RosterOperation::kMoveUp:
      case RosterOperation::kMoveDown:
        // The sign is the direction: -1 for up, towards the lower player numbers, and 1 for down.
        return ShiftPlayers(model(), r.team, r.players, up ? -1 : 1);
      case RosterOperation::kMoveToTeam:
        return MoveToTeam(model(), r.team, r.players, r.other);
      case RosterOperation::kTrade:
        break;
    }
    return TradePlayers(model(), r.team, r.players, r.other, r.other_players);
  }();
  if (!outcome) return outcome.error();
  const std::string name = [&] {
    switch (r.operation) {
      case RosterOperation::kInsert:
        return InsertPlayerStepName(r.team, r.players.front());
      case RosterOperation::kDelete:
        return DeletePlayersStepName(count, r.team);
      case RosterOperation::kMoveUp:
        return MoveUpStepName(count, r.team);
      case RosterOperation::kMoveDown:
        return MoveDownStepName(count, r.team);
      case RosterOperation::kMoveToTeam:
        return MoveToTeamStepName(count, r.team, r.other);
      case RosterOperation::kTrade:
        break;
    }
    return TradeStepName(count, r.team, r.other);
  }();
  history_.Apply(outcome->model, name);
  return outcome->placed;
}

SaveQuestions WebSession::QuestionsBeforeSaving() const {
  return rinkedit::QuestionsBeforeSaving(model(), opened_model_, history_.DoneSteps());
}

Result<std::vector<std::uint8_t>> WebSession::SaveRom() {
  return Save(std::nullopt);
}

Result<std::vector<std::uint8_t>> WebSession::SavePatch(PatchKind kind) {
  return Save(kind);
}

Result<std::vector<std::uint8_t>> WebSession::Save(std::optional<PatchKind> patch) {
  if (!image_) throw std::logic_error("no ROM is open");
  // A build that fails returns before image_ or the history is touched, so the session can go on
  // and try again.
  CoreResult<BuiltRom> built = BuildRom(*image_, model_, pictures_);
  if (!built) return ToError(built.error());
  std::vector<std::uint8_t> saved;
  if (patch) {
    // The patch starts from the file as opened, which a save does not replace: after several saves
    // it still applies to the user's original file and holds all the edits since. A failure here
    // also leaves the session unchanged.
    PatchResult<std::vector<std::uint8_t>> made =
        CreatePatch(*patch, opened_, built->image.bytes());
    if (!made) return ToError(made.error());
    saved = std::move(made).value();
  } else {
    // The bytes are copied out now because the image itself is moved into the session below.
    saved.assign(built->image.bytes().begin(), built->image.bytes().end());
  }
  // As after the window's save: the league as written (names blank-filled,
  // rosters and logos where the new image holds them).
  image_ = std::move(built->image);
  // The image and the model are replaced together, since the next build starts from both. The
  // opened bytes and the baseline league stay, so Changes goes on listing edits already saved.
  history_.AdoptSaved(std::move(built->model));
  return saved;
}

std::string WebSession::ExportValues() const {
  return rinkedit::ExportValues(model_);
}

std::string WebSession::ExportPlayers() const {
  return WritePlayersCsv(model_);
}

}  // namespace rinkedit
