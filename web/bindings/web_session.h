// The page's document: the ROM the user opened and the league being edited,
// over the core alone (standard C++, no browser in sight), so that the page
// loads, stores, undoes, saves and exports exactly as the window and the
// command line do. The bindings (web_bindings.cpp) hand it to the page's script.
//
// Files are bytes in memory: the browser gives the page a file's content, and
// a save hands back the bytes for the page to download.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"
#include "base/result.h"
#include "edit/edit_history.h"
#include "edit/pasted_text.h"
#include "edit/roster_edit.h"
#include "edit/save_questions.h"
#include "patch/patch.h"
#include "rom/colour.h"
#include "rom/editor_model.h"
#include "rom/league_check.h"
#include "rom/league_diff.h"
#include "rom/league_rules.h"
#include "rom/picture_source.h"
#include "rom/rom_image.h"
#include "values/values_parts.h"

namespace rinkedit {

class WebSession {
 public:
  WebSession() = default;
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // What opening a file gave: accepted, or the loader's reason; the warnings
  // of an accepted load (the loader's, and the players the goalkeeper rule
  // made goalkeepers), each one sentence.
  struct Opened {
    bool accepted = false;
    std::string reason;
    std::vector<std::string> warnings;
    // The chosen pictures that do not fit the new ROM's slots, and why.
    std::vector<std::string> dropped_pictures;
  };

  // Opens a ROM file's bytes as the window opens a ROM: the loader's checks,
  // then the goalkeeper rule (rom/league_rules.h), and a new history. The
  // chosen pictures belong to the user: each stays while it fits its slot of
  // the new ROM (the league is then modified: a save has still to write it).
  // A refused file leaves the session as it was.
  Opened Open(std::span<const std::uint8_t> bytes);

  bool loaded() const { return image_.has_value(); }
  // The league as it stands; the empty model before a ROM is open.
  const EditorModel& model() const { return model_; }
  EditHistory& history() { return history_; }
  const EditHistory& history() const { return history_; }

  // The team page's texts, as typed (the model's bytes: edit/typed_text.h),
  // stored by the store rules (rom/store_rules.h). True when the model changed.
  bool StoreTeamName(int team, std::string_view typed);
  bool StoreFranchise(int team, std::string_view typed);
  bool StoreComment(int team, int comment, std::string_view typed);
  // The player page's name and a number typed into a stat field (UTF-8, read
  // leniently), with a skater's stat 5 following stats 3 and 4.
  bool StorePlayerName(int team, int player, std::string_view typed);
  bool StoreStatText(int team, int player, int stat, std::string_view typed);

  // Skill `skill` (2..6) of `team` from the entry (0..4) picked in its list.
  // True when the model changed.
  bool StoreSkillEntry(int team, int skill, int entry);
  // Endpoint 1..8 of `kit` of `team`, as picked.
  bool StoreColour(int team, int kit, int endpoint, Rgb colour);

  // Chooses the picture `bytes`, named `name`, for image slot `slot` (1..90),
  // with the checks of rom/picture_check.h: nothing when it is taken, else
  // why not (the earlier choice stays). A picture of the same name chosen
  // again replaces the earlier bytes, as a file saved again on disk would.
  std::optional<CoreError> ChoosePicture(int slot, const std::string& name,
                                         std::vector<std::uint8_t> bytes);
  // Takes the chosen picture out of the slot: the ROM's stays. True when one was chosen.
  bool ClearPicture(int slot);
  // The picture a save writes into the slot: the chosen one, else the ROM's.
  Result<std::vector<std::uint8_t>> SlotPictureBytes(int slot) const;

  // The Check panel: the league check (rom/league_check.h) of the league as
  // it stands, with the limits of the rules file given last (none at first)
  // and the load's warnings.
  std::vector<Finding> Findings() const;
  // Takes a rules file's text (rules/rules_file.h) for the check; refused
  // with the reason, the limits as they were.
  Status SetRules(std::string_view text);

  // The Changes panel: what differs from the league as opened (a save keeps
  // that baseline), and reverting some of them as one step.
  std::vector<LeagueChange> Changes() const;
  bool Revert(const std::vector<std::size_t>& chosen);

  // What importing a file gave: taken as one step, or refused with the
  // reason (`invalid`: the file is no values file at all); what the user
  // should know of a file taken (players left out, pictures cleared, players
  // made goalkeepers), each one sentence.
  struct Imported {
    bool accepted = false;
    bool invalid = false;
    std::string reason;
    std::vector<std::string> notes;
  };
  // A values file named `name` (values/values_reader.h), whole or not at all,
  // with the goalkeeper rule, as one step "import of <name>". Its picture
  // paths name pictures chosen on this page; any other is cleared.
  // With a choice, only those teams' chosen parts are taken (values/values_parts.h),
  // as one step "import of part of <name>"; without `apply`, the file is only
  // read and checked whole, changing nothing.
  Imported ImportValues(std::string_view name, std::string_view text,
                        const std::optional<ValuesChoice>& choice = std::nullopt,
                        bool apply = true);
  // A players spreadsheet (values/players_csv.h) as one step.
  Imported ImportPlayers(std::string_view name, std::string_view text);

  // The player page's stores (edit/player_stores.h) for player `player` of `team`.
  bool StoreListEntry(int team, int player, int stat, int entry);
  bool StoreFlags(int team, int player, const FlagBoxes& boxes);

  // A text typed into a cell of the Roster table (edit/roster_edit.h), and a
  // flag box clicked there.
  Result<bool> StoreRosterCell(int team, int player, int column, std::string_view typed);
  bool StoreRosterFlag(int team, int player, int column, bool checked);

  // Copy and paste over the Roster and League tables (edit/pasted_text.h,
  // edit/roster_paste.h). `rows` are the players of the table's rows as
  // shown: the 32 of a team in the Roster table, the players the League
  // table shows, in its order. Texts are the model's bytes.
  std::string CopyCells(const std::vector<PlayerPlace>& rows, bool league, const CellBlock& block,
                        CellForm form) const;
  // A paste checked whole and stored as one step, or refused with the reason
  // (nothing changed); the note says what was stored otherwise than it read.
  struct Pasted {
    bool pasted = false;
    std::string refusal;
    std::string note;
  };
  Pasted Paste(const std::vector<PlayerPlace>& rows, bool league, std::string_view text,
               PasteAnchor anchor, CellForm form);

  // A roster operation (rom/roster_moves.h) as one step named as the window
  // names it: where the players operated on are now, or the refusal that
  // names the team, the players and the rule (nothing changed).
  enum class RosterOperation { kInsert, kDelete, kMoveUp, kMoveDown, kMoveToTeam, kTrade };
  struct RosterRequest {
    RosterOperation operation = RosterOperation::kInsert;
    int team = 0;
    std::vector<int> players;        // 1..32 of `team`; the first for an insert
    int other = 0;                   // the team joined or traded with
    std::vector<int> other_players;  // the players of `other` a trade takes
  };
  CoreResult<std::vector<int>> OperateOnRoster(const RosterRequest& request);

  // What to ask before a save (edit/save_questions.h).
  SaveQuestions QuestionsBeforeSaving() const;

  // The ROM a save writes now (rom/rom_writer.h), or the writer's reason. The
  // session then holds the league as written, as after the window's save.
  Result<std::vector<std::uint8_t>> SaveRom();
  // A patch from the file as opened to the ROM a save writes now; the session
  // then holds the league as written.
  Result<std::vector<std::uint8_t>> SavePatch(PatchKind kind);

  // The values file and the players spreadsheet of the league.
  std::string ExportValues() const;
  std::string ExportPlayers() const;

 private:
  Result<std::vector<std::uint8_t>> Save(std::optional<PatchKind> patch);

  std::vector<std::uint8_t> opened_;  // the file as opened: what patches are made from
  std::optional<RomImage> image_;
  EditorModel opened_model_;  // the league as opened: the Changes panel's baseline
  std::vector<std::string> load_warnings_;
  LeagueLimits limits_;
  EditorModel model_;
  EditHistory history_{model_};
  // The pictures chosen, by name: what the writer reads for their slots.
  std::map<std::string, std::vector<std::uint8_t>> chosen_;
  MemoryPictureSource pictures_;
};

}  // namespace rinkedit
