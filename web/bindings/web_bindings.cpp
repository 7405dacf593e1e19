// The page's view of the core, through embind: the session (web_session.h)
// with its answers as plain script objects, and the league's fixed facts the
// page lays itself out by. Texts of the league are handed over as the code
// points of their bytes (byte 0xC9 is U+00C9), as the values file and
// `rinkedit-cli info --json` hold them; messages go through Printable first,
// as in the window and on the command line. Nothing here decides a rule.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/printable.h"
#include "base/version.h"
#include "data/slot_table.h"
#include "edit/bulk_values.h"
#include "edit/field_notes.h"
#include "edit/pasted_text.h"
#include "edit/player_view.h"
#include "edit/roster_cells.h"
#include "edit/roster_edit.h"
#include "edit/step_names.h"
#include "edit/typed_text.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/slot_picture.h"
#include "rom/written_gradients.h"
#include "web/bindings/web_session.h"

namespace rinkedit {
namespace {

using emscripten::val;

// A Uint8Array's bytes, copied into the module's memory in one call.
std::vector<std::uint8_t> BytesOf(const val& array) {
  std::vector<std::uint8_t> bytes(array["length"].as<std::size_t>());
  val(emscripten::typed_memory_view(bytes.size(), bytes.data())).call<void>("set", array);
  return bytes;
}

std::string_view TextOfBytes(const std::vector<std::uint8_t>& bytes) {
  return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<int> NumbersOf(const val& array) {
  std::vector<int> numbers;
  const auto count = array["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) numbers.push_back(array[i].as<int>());
  return numbers;
}

// A new Uint8Array holding a copy of `bytes`: the module's memory may move.
val Uint8ArrayOf(std::span<const std::uint8_t> bytes) {
  return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()));
}
val Uint8ArrayOf(std::string_view text) {
  return Uint8ArrayOf(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A league text, each byte the code point of its value.
std::wstring TextOf(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
  return text;
}

// A text the user typed, as the model's bytes (edit/typed_text.h); wchar_t
// holds a code point in WebAssembly.
std::string TypedText(const std::wstring& typed) {
  return ModelText(std::u32string(typed.begin(), typed.end()));
}

std::string MessageOf(std::string_view message) {
  return Printable(message);
}

// A message made of the league's texts and of text typed or pasted (the
// model's bytes, Latin-1), as UTF-8 before Printable: "cr\xE8me" reads "crème",
// as the window shows it.
std::string LeagueMessageOf(std::string_view latin1) {
  std::string utf8;
  for (const char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return Printable(utf8);
}

val MessagesOf(const std::vector<std::string>& messages) {
  val array = val::array();
  for (const std::string& message : messages) array.call<void>("push", MessageOf(message));
  return array;
}

// {saved: true, bytes} or {saved: false, reason}.
val SavedOf(const Result<std::vector<std::uint8_t>>& saved) {
  val answer = val::object();
  answer.set("saved", saved.ok());
  if (saved) {
    answer.set("bytes", Uint8ArrayOf(*saved));
  } else {
    answer.set("reason", MessageOf(saved.error().message));
  }
  return answer;
}

val Open(WebSession& session, const val& bytes) {
  const WebSession::Opened opened = session.Open(BytesOf(bytes));
  val answer = val::object();
  answer.set("accepted", opened.accepted);
  answer.set("reason", MessageOf(opened.reason));
  answer.set("warnings", MessagesOf(opened.warnings));
  answer.set("droppedPictures", MessagesOf(opened.dropped_pictures));
  return answer;
}

val TeamNames(const WebSession& session) {
  val names = val::array();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    names.call<void>("push", TextOf(session.model().team(t).name));
  }
  return names;
}

// A text as a field shows it: up to its first NUL (a comment keeps bytes after
// its NUL, which the game never shows).
std::wstring ShownTextOf(std::string_view bytes) {
  return TextOf(bytes.substr(0, bytes.find('\0')));
}

val ListShowingOf(int entry, int entries, int stored) {
  val showing = val::object();
  const bool listed = entry >= 0 && entry < entries;
  showing.set("entry", listed ? entry : -1);
  showing.set("shown", listed ? std::string() : "[" + std::to_string(stored) + "]");
  return showing;
}

val TeamView(const WebSession& session, int number) {
  const Team& team = session.model().team(number);
  val view = val::object();
  view.set("name", ShownTextOf(team.name));
  view.set("franchise", ShownTextOf(team.franchise));
  val skills = val::array();
  for (int skill = kFirstEditedSkill; skill < kFirstEditedSkill + kEditedSkills; ++skill) {
    const int stored = team.skill(skill);
    skills.call<void>("push", ListShowingOf(SkillEntry(team.skill(skill)), kSkillEntries, stored));
  }
  view.set("skills", skills);
  val comments = val::array();
  for (int c = 1; c <= layout::kCommentCount; ++c) {
    comments.call<void>("push", ShownTextOf(team.comment(c)));
  }
  view.set("comments", comments);
  return view;
}

// Colours as the page's colour controls hold them: "#rrggbb".
std::string HexOf(Rgb colour) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex = "#";
  for (const std::uint8_t channel : {RedOf(colour), GreenOf(colour), BlueOf(colour)}) {
    hex += kDigits[channel >> 4];
    hex += kDigits[channel & 15];
  }
  return hex;
}

Rgb RgbOf(const std::string& hex) {
  const auto channel = [&hex](std::size_t at) {
    return static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16));
  };
  if (hex.size() != 7 || hex[0] != '#') throw std::invalid_argument("not a #rrggbb colour");
  return MakeRgb(channel(1), channel(3), channel(5));
}

// The four gradient sections of a kit: their start and end colours and the
// 16 colours the game shows for each once the ROM is written.
val KitView(const WebSession& session, int team, int kit) {
  val sections = val::array();
  for (int s = 1; s <= layout::kSectionCount; ++s) {
    const Rgb start = session.model().team(team).colour(kit, s);
    const Rgb end = session.model().team(team).colour(kit, s + layout::kSectionCount);
    val game = val::array();
    for (const ColourWord word : WrittenSection(session.model().team(team), kit, s)) {
      game.call<void>("push", HexOf(ColourWordToRgb(word)));
    }
    val section = val::object();
    section.set("start", HexOf(start));
    section.set("end", HexOf(end));
    section.set("game", game);
    sections.call<void>("push", section);
  }
  return sections;
}

bool StoreColour(WebSession& session, int team, int kit, int endpoint, const std::string& hex) {
  return session.StoreColour(team, kit, endpoint, RgbOf(hex));
}

const char* WhatName(ModelChange::What what) {
  switch (what) {
    case ModelChange::What::kTeamName:
      return "teamName";
    case ModelChange::What::kFranchise:
      return "franchise";
    case ModelChange::What::kSkill:
      return "skill";
    case ModelChange::What::kComment:
      return "comment";
    case ModelChange::What::kColour:
      return "colour";
    case ModelChange::What::kPlayerName:
      return "playerName";
    case ModelChange::What::kPlayerStat:
      return "playerStat";
    case ModelChange::What::kSlotFile:
      return "slotFile";
    case ModelChange::What::kModel:
      break;
  }
  return "model";
}

// What a step undone or redone touched, or null when there was none.
val ChangeOf(const std::optional<ModelChange>& change) {
  if (!change) return val::null();
  val shown = val::object();
  shown.set("what", std::string(WhatName(change->what)));
  shown.set("team", change->team);
  shown.set("player", change->player);
  shown.set("index", change->index);
  shown.set("kit", change->kit);
  return shown;
}

val Undo(WebSession& session) {
  return ChangeOf(session.history().Undo());
}

val Redo(WebSession& session) {
  return ChangeOf(session.history().Redo());
}

std::string UndoName(const WebSession& session) {
  return MessageOf(session.history().UndoName());
}

std::string RedoName(const WebSession& session) {
  return MessageOf(session.history().RedoName());
}

bool Modified(const WebSession& session) {
  return session.history().modified();
}

// The 90 image slots: their labels as the loaded ROM decorates them, the most
// bytes a picture may have (0 for the team logos, which the writer repacks),
// the chosen picture's name ("" for none) and a file name for saving one.
val Slots(const WebSession& session) {
  val slots = val::array();
  for (int s = 1; s <= layout::kSlotCount; ++s) {
    val slot = val::object();
    slot.set("label", MessageOf(session.model().slot(s).label));
    slot.set("capacity", layout::IsLogoSlot(s) ? 0.0 : static_cast<double>(SlotCapacity(s)));
    slot.set("chosen", MessageOf(session.model().slot_file(s)));
    slot.set("fileName", SlotFileName(s));
    slots.call<void>("push", slot);
  }
  return slots;
}

// {accepted: true} or {accepted: false, reason}.
// A picture is named as the browser names its file (UTF-8), as the window names
// a chosen file by its path.
val ChoosePicture(WebSession& session, int slot, const std::string& name, const val& bytes) {
  const std::optional<CoreError> refusal = session.ChoosePicture(slot, name, BytesOf(bytes));
  val answer = val::object();
  answer.set("accepted", !refusal);
  if (refusal) answer.set("reason", MessageOf(Describe(*refusal)));
  return answer;
}

val SlotPictureBytes(const WebSession& session, int slot) {
  return SavedOf(session.SlotPictureBytes(slot));
}

// The Check panel: the findings' sentences with their level and the team
// and player they concern, and the line that counts them.
val Findings(const WebSession& session) {
  const std::vector<Finding> findings = session.Findings();
  val lines = val::array();
  for (const Finding& finding : findings) {
    val line = val::object();
    line.set("level", std::string(LevelName(LevelOf(finding.kind))));
    line.set("kind", std::string(KindName(finding.kind)));
    line.set("team", finding.team);
    line.set("player", finding.player);
    line.set("text", MessageOf(DescribeFinding(finding)));
    lines.call<void>("push", line);
  }
  val answer = val::object();
  answer.set("findings", lines);
  answer.set("counts", MessageOf(DescribeCounts(CountFindings(findings))));
  return answer;
}

// {accepted: true} or {accepted: false, reason} for a rules file's bytes.
val SetRules(WebSession& session, const val& bytes) {
  const std::vector<std::uint8_t> text = BytesOf(bytes);
  const Status taken = session.SetRules(TextOfBytes(text));
  val answer = val::object();
  answer.set("accepted", taken.ok());
  if (!taken) answer.set("reason", MessageOf(taken.error().message));
  return answer;
}

// The Changes panel: one line a change, in the words of rinkedit-cli diff,
// with the team and player (where moved from) or slot it concerns.
val Changes(const WebSession& session) {
  val lines = val::array();
  for (const LeagueChange& change : session.Changes()) {
    val line = val::object();
    line.set("team", change.team);
    line.set("player", change.player);
    line.set("slot", change.slot);
    line.set("kit", change.kit);
    line.set("colour", change.what == ChangeField::kColour);
    line.set("text", MessageOf(DescribeChange(change)));
    lines.call<void>("push", line);
  }
  return lines;
}

bool Revert(WebSession& session, const val& chosen) {
  std::vector<std::size_t> indices;
  const auto count = chosen["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) indices.push_back(chosen[i].as<std::size_t>());
  return session.Revert(indices);
}

val ImportedOf(const WebSession::Imported& imported) {
  val answer = val::object();
  answer.set("accepted", imported.accepted);
  answer.set("invalid", imported.invalid);
  answer.set("reason", MessageOf(imported.reason));
  answer.set("notes", MessagesOf(imported.notes));
  return answer;
}

val ImportWholeValues(WebSession& session, const std::string& name, const val& bytes) {
  const std::vector<std::uint8_t> text = BytesOf(bytes);
  return ImportedOf(session.ImportValues(name, TextOfBytes(text)));
}

// The file read and checked whole, nothing changed: the answer an import would give.
val CheckValues(WebSession& session, const std::string& name, const val& bytes) {
  const std::vector<std::uint8_t> text = BytesOf(bytes);
  return ImportedOf(session.ImportValues(name, TextOfBytes(text), std::nullopt, false));
}

// Only the teams (1..28) and parts (values/values_parts.h, in their order) chosen.
val ImportValuesPart(WebSession& session, const std::string& name, const val& bytes,
                     const val& teams, const val& parts) {
  ValuesChoice choice;
  for (const int team : NumbersOf(teams))
    choice.teams.at(static_cast<std::size_t>(team - 1)) = true;
  for (const int part : NumbersOf(parts)) choice.parts.at(static_cast<std::size_t>(part)) = true;
  const std::vector<std::uint8_t> text = BytesOf(bytes);
  return ImportedOf(session.ImportValues(name, TextOfBytes(text), choice));
}

val ValuesPartNames() {
  val names = val::array();
  for (int p = 0; p < kValuesPartCount; ++p) {
    names.call<void>("push", std::string(ValuesPartName(static_cast<ValuesPart>(p))));
  }
  return names;
}

val ImportPlayers(WebSession& session, const std::string& name, const val& bytes) {
  const std::vector<std::uint8_t> text = BytesOf(bytes);
  return ImportedOf(session.ImportPlayers(name, TextOfBytes(text)));
}

template <class T>
val ArrayOf(const std::vector<T>& items) {
  val array = val::array();
  for (const T& item : items) array.call<void>("push", item);
  return array;
}

// The player page of player `player` of `team` (edit/player_view.h).
val PlayerPage(const WebSession& session, int team, int player) {
  const PlayerView view = ViewPlayer(session.model().team(team), player);
  val page = val::object();
  page.set("goalkeeper", view.goalkeeper);
  page.set("name", TextOf(view.name));
  page.set("number", view.number);
  page.set("count", view.count);
  val fields = val::array();
  for (const NumberFieldView& field : view.fields) {
    val shown = val::object();
    shown.set("stat", field.stat);
    shown.set("caption", field.caption);
    shown.set("text", field.text);
    shown.set("enabled", field.enabled);
    fields.call<void>("push", shown);
  }
  page.set("fields", fields);
  val lists = val::array();
  for (const ListView& list : view.lists) {
    val shown = val::object();
    shown.set("stat", list.stat);
    shown.set("caption", list.caption);
    shown.set("entries", ArrayOf(list.entries));
    shown.set("selected", list.selected);
    shown.set("unlisted", list.unlisted);
    lists.call<void>("push", shown);
  }
  page.set("lists", lists);
  val flags = val::array();
  for (const FlagView& flag : view.flags) {
    val shown = val::object();
    shown.set("name", flag.name);
    shown.set("checked", flag.checked);
    shown.set("enabled", flag.enabled);
    flags.call<void>("push", shown);
  }
  page.set("flags", flags);
  return page;
}

bool StoreFlags(WebSession& session, int team, int player, const val& boxes) {
  FlagBoxes stored{};
  for (std::size_t bit = 0; bit < stored.size(); ++bit) stored[bit] = boxes[bit].as<bool>();
  return session.StoreFlags(team, player, stored);
}

// The roster list: each slot's name, as a roster ends at its first unnamed
// player (a save leaves the named ones after it out), with its position and hand.
val Roster(const WebSession& session, int number) {
  const Team& team = session.model().team(number);
  const int length = RosterLength(team);
  val rows = val::array();
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const Player& player = team.player(p);
    const int code = player.stat(kPositionStat);
    const int hand = player.stat(kHandStat);
    val row = val::object();
    row.set("slot", p);
    row.set("name", ShownTextOf(player.name));
    row.set("leftOut", p > length && !player.name.empty());
    row.set("position",
            PositionName(code).empty() ? UnlistedText(code) : std::string(PositionName(code)));
    row.set("hand", hand < static_cast<int>(kHandNames.size())
                        ? std::string(kHandNames[static_cast<std::size_t>(hand)])
                        : UnlistedText(hand));
    rows.call<void>("push", row);
  }
  return rows;
}

// {done: true, placed} or {done: false, reason} for {operation, team, players, other,
// otherPlayers}.
val OperateOnRoster(WebSession& session, const val& request) {
  using Operation = WebSession::RosterOperation;
  const std::string name = request["operation"].as<std::string>();
  const Operation operation = name == "insert"       ? Operation::kInsert
                              : name == "delete"     ? Operation::kDelete
                              : name == "moveUp"     ? Operation::kMoveUp
                              : name == "moveDown"   ? Operation::kMoveDown
                              : name == "moveToTeam" ? Operation::kMoveToTeam
                                                     : Operation::kTrade;
  WebSession::RosterRequest r{
      .operation = operation,
      .team = request["team"].as<int>(),
      .players = NumbersOf(request["players"]),
      .other = request["other"].isUndefined() ? 0 : request["other"].as<int>(),
      .other_players = request["otherPlayers"].isUndefined() ? std::vector<int>()
                                                             : NumbersOf(request["otherPlayers"])};
  if (r.players.empty()) throw std::invalid_argument("a roster operation on no players");
  const CoreResult<std::vector<int>> placed = session.OperateOnRoster(r);
  val answer = val::object();
  answer.set("done", placed.ok());
  if (placed) {
    answer.set("placed", ArrayOf(*placed));
  } else {
    answer.set("reason", MessageOf(Describe(placed.error())));
  }
  return answer;
}

// {changed, note}: whether the model changed, and what the store rules made
// of the text (edit/field_notes.h), which the window's status bar says too.
val StoredWithNote(bool changed, const std::string& note) {
  val answer = val::object();
  answer.set("changed", changed);
  answer.set("note", LeagueMessageOf(note));
  return answer;
}

val StoreTeamName(WebSession& session, int team, const std::wstring& typed) {
  const std::string text = TypedText(typed);
  return StoredWithNote(session.StoreTeamName(team, text), TeamNameNote(text));
}
val StoreFranchise(WebSession& session, int team, const std::wstring& typed) {
  const std::string text = TypedText(typed);
  return StoredWithNote(session.StoreFranchise(team, text), FranchiseNote(text));
}
val StoreComment(WebSession& session, int team, int comment, const std::wstring& typed) {
  const std::string text = TypedText(typed);
  return StoredWithNote(session.StoreComment(team, comment, text), CommentNote(comment, text));
}
val StorePlayerName(WebSession& session, int team, int player, const std::wstring& typed) {
  const std::string text = TypedText(typed);
  return StoredWithNote(session.StorePlayerName(team, player, text), PlayerNameNote(text));
}
// A typed number arrives as UTF-8, which the lenient reading takes.
val StoreStatText(WebSession& session, int team, int player, int stat, const std::string& typed) {
  const bool changed = session.StoreStatText(team, player, stat, typed);
  const Player& stored = session.model().team(team).player(player);
  return StoredWithNote(changed, StatFieldNote(stored, stat, typed, stored.stat(stat)));
}

val SaveQuestionsOf(const WebSession& session) {
  const SaveQuestions questions = session.QuestionsBeforeSaving();
  val answer = val::object();
  answer.set("rosterGaps", MessagesOf(questions.roster_gaps));
  answer.set("problems", MessagesOf(questions.problems));
  return answer;
}

// The Roster table of `team`: each slot's cells as the Roster table shows them
// (an unnamed slot ends the roster and shows only its name's place), which
// cells can be edited and which are flag boxes.
val RosterTable(const WebSession& session, int number) {
  const Team& team = session.model().team(number);
  const int length = RosterLength(team);
  val rows = val::array();
  for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
    const Player& player = team.player(p);
    const bool goalkeeper = IsGoalkeeper(player);
    val cells = val::array();
    val kinds = val::array();
    for (int c = 0; c < kRosterColumnCount; ++c) {
      const std::string text = player.name.empty() ? std::string() : RosterCellText(player, c);
      cells.call<void>("push", c == kRosterNameColumn ? val(TextOf(text)) : val(text));
      const RosterCell kind = RosterCellKind(c, goalkeeper);
      kinds.call<void>("push", std::string(kind == RosterCell::kFlag          ? "flag"
                                           : kind == RosterCell::kFixedFlag   ? "fixed-flag"
                                           : kind == RosterCell::kShownNumber ? "shown"
                                                                              : "text"));
    }
    val row = val::object();
    row.set("slot", p);
    row.set("named", !player.name.empty());
    row.set("leftOut", p > length && !player.name.empty());
    row.set("cells", cells);
    row.set("kinds", kinds);
    rows.call<void>("push", row);
  }
  return rows;
}

// {stored, note} or {refused} for a text typed into a cell.
val StoreRosterCell(WebSession& session, int team, int player, int column,
                    const std::wstring& typed) {
  const std::string text = TypedText(typed);
  const Result<bool> stored = session.StoreRosterCell(team, player, column, text);
  val answer = val::object();
  answer.set("stored", stored.ok() && *stored);
  if (!stored) {
    answer.set("refused", LeagueMessageOf(stored.error().message));
  } else {
    const Player& stored = session.model().team(team).player(player);
    const int stat = RosterColumnStat(column);
    answer.set("note", LeagueMessageOf(RosterCellNote(team, player, column, text,
                                                      stat == 0 ? 0 : stored.stat(stat))));
  }
  return answer;
}

// The rows of a table as shown: [team, player] pairs.
std::vector<PlayerPlace> PlacesOf(const val& rows) {
  std::vector<PlayerPlace> places;
  const auto count = rows["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) {
    places.push_back({.team = rows[i][0].as<int>(), .player = rows[i][1].as<int>()});
  }
  return places;
}

CellForm FormOf(bool exact) {
  return exact ? CellForm::kExact : CellForm::kShown;
}

// The cells of {top, bottom, left, right, wholeRows} of the rows shown, as
// tab-separated text.
std::wstring CopyCells(const WebSession& session, const val& rows, bool league, const val& block,
                       bool exact) {
  const CellBlock cells{.top = block["top"].as<int>(),
                        .bottom = block["bottom"].as<int>(),
                        .left = block["left"].as<int>(),
                        .right = block["right"].as<int>(),
                        .whole_rows = block["wholeRows"].as<bool>()};
  return TextOf(session.CopyCells(PlacesOf(rows), league, cells, FormOf(exact)));
}

// {pasted, refusal, note} for a pasted text landing at the anchor cell (row -1: the first).
val Paste(WebSession& session, const val& rows, bool league, const std::wstring& text,
          int anchor_row, int anchor_column, bool exact) {
  const WebSession::Pasted pasted =
      session.Paste(PlacesOf(rows), league, TypedText(text),
                    PasteAnchor{.row = anchor_row, .column = anchor_column}, FormOf(exact));
  val answer = val::object();
  answer.set("pasted", pasted.pasted);
  answer.set("refusal", LeagueMessageOf(pasted.refusal));
  answer.set("note", LeagueMessageOf(pasted.note));
  return answer;
}

// Change values…: the selected cells as [team, player, column] (a Roster
// table column), and a change as its operation ("set", "add", "scale") and amount.
std::vector<ValueCell> ValueCellsOf(const WebSession& session, const val& cells) {
  std::vector<ValueCell> selected;
  const auto count = cells["length"].as<std::size_t>();
  for (std::size_t i = 0; i < count; ++i) {
    selected.push_back({.team = cells[i][0].as<int>(),
                        .player = cells[i][1].as<int>(),
                        .column = cells[i][2].as<int>()});
  }
  return ChangeableCells(session.model(), selected);
}

BulkChange BulkChangeOf(const std::string& operation, int amount) {
  return {.operation = operation == "add"     ? BulkOperation::kAdd
                       : operation == "scale" ? BulkOperation::kScale
                                              : BulkOperation::kSet,
          .amount = amount};
}

// {count, note, refusal}: how many of the cells change, how they are read, or
// what to select when none of them can.
val BulkValues(const WebSession& session, const val& cells) {
  const std::vector<ValueCell> values = ValueCellsOf(session, cells);
  val answer = val::object();
  answer.set("count", static_cast<int>(values.size()));
  answer.set("note", MessageOf(BulkReadingNote(session.model(), values)));
  answer.set("refusal", values.empty() ? std::string(kNoValuesToChange) : std::string());
  return answer;
}

std::string PreviewBulk(const WebSession& session, const val& cells, const std::string& operation,
                        int amount) {
  const std::vector<ValueCell> values = ValueCellsOf(session, cells);
  const BulkChangePreview preview =
      rinkedit::PreviewBulkChange(session.model(), values, BulkChangeOf(operation, amount));
  return MessageOf(
      DescribeBulkPreview(preview.altered, static_cast<int>(values.size()), preview.first));
}

bool ApplyBulk(WebSession& session, const val& cells, const std::string& operation, int amount) {
  const std::vector<ValueCell> values = ValueCellsOf(session, cells);
  return rinkedit::ApplyBulkChange(session.history(), values, BulkChangeOf(operation, amount));
}

// The History panel: the steps by name, oldest first, and how many are done.
val HistorySteps(const WebSession& session) {
  val names = val::array();
  names.call<void>("push", std::string(kLoadedStateName));
  for (std::size_t i = 0; i < session.history().size(); ++i) {
    names.call<void>("push", MessageOf(session.history().StepNameAt(i)));
  }
  val answer = val::object();
  answer.set("names", names);
  answer.set("done", static_cast<int>(session.history().done()));
  return answer;
}

// Undoes or redoes until `done` steps are done; what the last step walked touched.
val GoToStep(WebSession& session, int done) {
  EditHistory& history = session.history();
  std::optional<ModelChange> change;
  while (static_cast<int>(history.done()) > done && history.CanUndo()) change = history.Undo();
  while (static_cast<int>(history.done()) < done && history.CanRedo()) change = history.Redo();
  return ChangeOf(change);
}

std::string RosterMimeType() {
  return kRosterMimeType;
}

val RosterColumns() {
  val names = val::array();
  for (int c = 0; c < kRosterColumnCount; ++c) names.call<void>("push", RosterColumnName(c));
  return names;
}

// The League table: every named player of the 28 teams, each with its cells
// as the Roster table shows them and the stored values the columns sort by.
val League(const WebSession& session) {
  val rows = val::array();
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = session.model().team(t);
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      const Player& player = team.player(p);
      if (player.name.empty()) continue;
      val cells = val::array();
      val keys = val::array();
      for (int c = 0; c < kRosterColumnCount; ++c) {
        const std::string text = RosterCellText(player, c);
        cells.call<void>("push", c == kRosterNameColumn ? val(TextOf(text)) : val(text));
        const int stat = RosterColumnStat(c);
        keys.call<void>("push", stat == 0 ? 0
                                : c >= kRosterFirstFlagColumn
                                    ? (player.stat(stat) >> (c - kRosterFirstFlagColumn)) & 1
                                    : player.stat(stat));
      }
      val row = val::object();
      row.set("team", t);
      row.set("slot", p);
      row.set("position", static_cast<int>(player.stat(kPositionStat)));
      row.set("cells", cells);
      row.set("keys", keys);
      rows.call<void>("push", row);
    }
  }
  return rows;
}

val PositionNames() {
  val names = val::array();
  for (int code = 0; code < kPositionCount; ++code)
    names.call<void>("push", std::string(PositionName(code)));
  return names;
}

val SaveRom(WebSession& session) {
  return SavedOf(session.SaveRom());
}

val SavePatch(WebSession& session, const std::string& kind) {
  return SavedOf(session.SavePatch(kind == "ips" ? PatchKind::kIps : PatchKind::kBps));
}

val ExportValues(const WebSession& session) {
  return Uint8ArrayOf(session.ExportValues());
}

val ExportPlayers(const WebSession& session) {
  return Uint8ArrayOf(session.ExportPlayers());
}

val LeagueFacts() {
  val facts = val::object();
  facts.set("teams", layout::kTeamCount);
  facts.set("players", layout::kPlayersPerTeam);
  facts.set("comments", layout::kCommentCount);
  facts.set("firstEditedSkill", kFirstEditedSkill);
  facts.set("editedSkills", kEditedSkills);
  facts.set("skillEntries", kSkillEntries);
  facts.set("sections", layout::kSectionCount);
  facts.set("positionStat", kPositionStat);
  facts.set("version", std::string(VersionText()));
  return facts;
}

}  // namespace
}  // namespace rinkedit

EMSCRIPTEN_BINDINGS(rinkedit) {
  using rinkedit::WebSession;
  emscripten::class_<WebSession>("Session")
      .constructor<>()
      .function("open", &rinkedit::Open)
      .function("loaded", &WebSession::loaded)
      .function("teamNames", &rinkedit::TeamNames)
      .function("team", &rinkedit::TeamView)
      .function("storeTeamName", &rinkedit::StoreTeamName)
      .function("storeFranchise", &rinkedit::StoreFranchise)
      .function("storeComment", &rinkedit::StoreComment)
      .function("storePlayerName", &rinkedit::StorePlayerName)
      .function("storeStatText", &rinkedit::StoreStatText)
      .function("storeSkillEntry", &WebSession::StoreSkillEntry)
      .function("kit", &rinkedit::KitView)
      .function("storeColour", &rinkedit::StoreColour)
      .function("slots", &rinkedit::Slots)
      .function("choosePicture", &rinkedit::ChoosePicture)
      .function("clearPicture", &WebSession::ClearPicture)
      .function("slotPicture", &rinkedit::SlotPictureBytes)
      .function("findings", &rinkedit::Findings)
      .function("setRules", &rinkedit::SetRules)
      .function("changes", &rinkedit::Changes)
      .function("revert", &rinkedit::Revert)
      .function("player", &rinkedit::PlayerPage)
      .function("storeListEntry", &WebSession::StoreListEntry)
      .function("storeFlags", &rinkedit::StoreFlags)
      .function("roster", &rinkedit::Roster)
      .function("league", &rinkedit::League)
      .function("rosterTable", &rinkedit::RosterTable)
      .function("storeRosterCell", &rinkedit::StoreRosterCell)
      .function("storeRosterFlag", &WebSession::StoreRosterFlag)
      .function("operateOnRoster", &rinkedit::OperateOnRoster)
      .function("copyCells", &rinkedit::CopyCells)
      .function("paste", &rinkedit::Paste)
      .function("bulkValues", &rinkedit::BulkValues)
      .function("previewBulkChange", &rinkedit::PreviewBulk)
      .function("applyBulkChange", &rinkedit::ApplyBulk)
      .function("historySteps", &rinkedit::HistorySteps)
      .function("goToStep", &rinkedit::GoToStep)
      .function("undo", &rinkedit::Undo)
      .function("redo", &rinkedit::Redo)
      .function("undoName", &rinkedit::UndoName)
      .function("redoName", &rinkedit::RedoName)
      .function("modified", &rinkedit::Modified)
      .function("saveQuestions", &rinkedit::SaveQuestionsOf)
      .function("saveRom", &rinkedit::SaveRom)
      .function("savePatch", &rinkedit::SavePatch)
      .function("exportValues", &rinkedit::ExportValues)
      .function("importValues", &rinkedit::ImportWholeValues)
      .function("checkValues", &rinkedit::CheckValues)
      .function("importValuesPart", &rinkedit::ImportValuesPart)
      .function("importPlayers", &rinkedit::ImportPlayers)
      .function("exportPlayers", &rinkedit::ExportPlayers);
  emscripten::function("leagueFacts", &rinkedit::LeagueFacts);
  emscripten::function("rosterColumns", &rinkedit::RosterColumns);
  emscripten::function("rosterMimeType", &rinkedit::RosterMimeType);
  emscripten::function("positionNames", &rinkedit::PositionNames);
  emscripten::function("valuesPartNames", &rinkedit::ValuesPartNames);
}
