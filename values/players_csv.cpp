/*
 * Writes the named players of the model as CSV, one row each, and reads such text back. Columns()
 * drives both ways: CellText turns a player's bytes into cells, RowReader turns cells into bytes.
 * ReadPlayersCsv maps the header, finds each row's player by team and slot, stores its cells in a
 * sorted order, and applies the roster rules once the rows are in. It works on a copy of the
 * model, so the first refusal leaves the caller's model as it was. Files and standard input meet
 * in ImportContent.
 */
#include "values/players_csv.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "base/file_io.h"
#include "base/printable.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/roster_moves.h"
#include "rom/store_rules.h"
#include "values/csv_table.h"
#include "values/problem_parts.h"
#include "values/spreadsheet_problems.h"
#include "values/text_files.h"
#include "values/values_problems.h"

namespace rinkedit {
namespace {

// How a column is written and read. kTeam and kSlot find the player, kTeamName is written but
// passed over when read, and kRating and kRatingByte are two views of one stat byte.
enum class Kind { kTeam, kTeamName, kSlot, kName, kPosition, kHand, kByte, kRating, kRatingByte };

struct Column {
  std::string name;
  Kind kind;
  // Stat number from 1; 0 for the six columns at the front, whose kind alone says what they hold.
  int stat = 0;
};

// The order here is the order in the file. ReadPlayersCsv relies on Team at index 0 and Slot at
// index 2, so a column put before them must be matched there. The list is built on the first call
// and shared afterwards.
const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = [] {
    std::vector<Column> all = {{"Team", Kind::kTeam},         {"Team name", Kind::kTeamName},
                               {"Slot", Kind::kSlot},         {"Name", Kind::kName},
                               {"Position", Kind::kPosition}, {"Hand", Kind::kHand}};
    for (int stat = 1; stat <= layout::kStatCount; ++stat) {
      if (stat == kPositionStat || stat == kHandStat) continue;
      const std::string caption(StatCaption(stat, false));
      if (stat >= kFirstRatingStat && stat <= kLastRatingStat) {
        all.push_back({caption, Kind::kRating, stat});
        all.push_back({caption + " byte", Kind::kRatingByte, stat});
      } else {
        all.push_back({caption, Kind::kByte, stat});
      }
    }
    return all;
  }();
  return columns;
}

// Case is ignored for A to Z only; other bytes must match exactly, and so must the lengths.
bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return lower(x) == lower(y);
  });
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Digits only, blanks around them aside: "007" is 7, while "-1", "1.0" and "" give nothing. With
// at most three digits the value stays below 1000 and cannot overflow. `most` itself is allowed.
std::optional<int> WholeNumber(std::string_view text, int most) {
  text = Trimmed(text);
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > most) return std::nullopt;
  return value;
}

// A byte from 0x80 up becomes two: E9 gives C0 | 3 = C3 and 80 | 29 = A9. The result is valid
// UTF-8 for whatever bytes come in.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// The Latin-1 bytes of UTF-8 text, or nothing when it holds a character beyond
// U+00FF, a NUL (which would end a name in the ROM) or is not UTF-8.
std::optional<std::string> Utf8ToLatin1(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return std::nullopt;
    if (byte < 0x80) {
      out += text[i];
      continue;
    }
    // Lead bytes C2 and C3 cover U+0080 to U+00FF, so the lead's low two bits are the top of the
    // byte: C3 A9 gives C0 | 29 = E9.
    if ((byte == 0xC2 || byte == 0xC3) && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
      out += static_cast<char>(((byte & 0x03) << 6) | (text[i + 1] & 0x3F));
      ++i;
      continue;
    }
    return std::nullopt;
  }
  return out;
}

// Whether UTF-8 text holds a control character: C0 (line breaks and tabs
// among them), DEL or C1 (U+0080 to U+009F, C2 80 to C2 9F in UTF-8).
bool HoldsControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return true;
    // In valid UTF-8 the byte after C2 is at least 80, so the upper bound is enough: C2 85 is a
    // control character, C2 A0 is not.
    if (byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
      return true;
    }
  }
  return false;
}

// Marks a byte that has no rating or style to show. The brackets keep it from being read as a
// number: on import such a cell passes only while it matches the byte it stands for.
std::string Bracketed(int value) {
  std::string text(1, '[');  // appended, not "[" + ...: GCC 12 warns of that falsely
  text += std::to_string(value);
  text += ']';
  return text;
}

// A code without a name is written as its number, which Code() takes back. A name must hold " - ",
// since what follows it is the text written.
std::string PositionText(int code) {
  const std::string_view name = PositionName(code);
  if (name.empty()) return std::to_string(code);
  return std::string(name.substr(name.find(" - ") + 3));
}

std::string HandText(int hand) {
  if (hand < static_cast<int>(kHandNames.size())) return std::string(kHandNames[hand]);
  return std::to_string(hand);
}

bool IsStyle(int stat, bool goalkeeper) {
  return goalkeeper && stat == kStyleStat;
}

std::string RatingText(int stat, int value, bool goalkeeper) {
  if (IsStyle(stat, goalkeeper)) {
    if (value < static_cast<int>(kStyleNames.size())) return std::string(kStyleNames[value]);
    return Bracketed(value);
  }
  if (value < kRatingEntries) return std::to_string(RatingShown(value));
  return Bracketed(value);
}

std::string CellText(const Column& column, const EditorModel& model, int t, int p) {
  const Player& player = model.team(t).player(p);
  switch (column.kind) {
    case Kind::kTeam:
      return std::to_string(t);
    case Kind::kTeamName:
      return Latin1ToUtf8(model.team(t).name);
    case Kind::kSlot:
      return std::to_string(p);
    case Kind::kName:
      return Latin1ToUtf8(player.name);
    case Kind::kPosition:
      return PositionText(player.stat(kPositionStat));
    case Kind::kHand:
      return HandText(player.stat(kHandStat));
    case Kind::kByte:
    case Kind::kRatingByte:
      return std::to_string(player.stat(column.stat));
    case Kind::kRating:
      return RatingText(column.stat, player.stat(column.stat), IsGoalkeeper(player));
  }
  return {};
}

// Reading one row into the model.
class RowReader {
 public:
  explicit RowReader(int line) : line_(line) {}

  // The optional is never empty: it has that type so that Apply() can return it as it is, and
  // ReadPlayersCsv dereferences it directly. `at` counts columns from 1.
  std::optional<CoreError> Refusal(const Column& column, int at, std::string_view cell,
                                   std::string_view expected) const {
    CoreError error{.problem = values_problem::kPlayersBadCell,
                    .where = {.line = line_, .column = at, .column_name = column.name}};
    error.text = std::string(cell);
    error.expected_text = std::string(expected);
    return error;
  }

  // A number is tried first and may be any byte, beyond `count` too, so a code without a name
  // survives export and import. `count` bounds only the names; each matches whole or by the part
  // after " - ".
  std::optional<int> Code(std::string_view cell, int count, auto name_of) const {
    if (const std::optional<int> number = WholeNumber(cell, 255)) return number;
    const std::string_view text = Trimmed(cell);
    for (int code = 0; code < count; ++code) {
      const std::string_view full = name_of(code);
      if (SameText(text, full)) return code;
      const std::size_t dash = full.find(" - ");
      if (dash != std::string_view::npos && SameText(text, full.substr(dash + 3))) return code;
    }
    return std::nullopt;
  }

  // Stores one cell into `player`, who was `before` before the row was read.
  std::optional<CoreError> Apply(Player& player, const Column& column, int at,
                                 const std::string& cell, const Player& before) {
    switch (column.kind) {
      case Kind::kTeam:
      case Kind::kTeamName:
      case Kind::kSlot:
        return std::nullopt;
      case Kind::kName: {
        // Comes before the Latin-1 check, because U+0085 and its like fit Latin-1 and would pass
        // there. An empty name is not skipped as other blank cells are: it goes on to be stored.
        if (HoldsControlCharacter(cell)) {
          CoreError error{.problem = values_problem::kPlayersControlCharacter,
                          .where = {.line = line_, .column = at, .column_name = column.name}};
          error.text = cell;
          return error;
        }
        std::optional<std::string> name = Utf8ToLatin1(cell);
        if (!name) {
          CoreError error{.problem = values_problem::kPlayersNotLatin1,
                          .where = {.line = line_, .column = at, .column_name = column.name}};
          error.text = cell;
          return error;
        }
        // The limit counts Latin-1 bytes, so an accented letter counts once, though it takes two
        // bytes in the file.
        if (name->size() > kPlayerNameLimit) {
          CoreError error{.problem = values_problem::kPlayersNameTooLong,
                          .where = {.line = line_, .column = at, .column_name = column.name}};
          error.text = cell;
          error.found = name->size();
          error.expected = kPlayerNameLimit;
          return error;
        }
        // As the player page stores a typed name (the length is refused above, not cut).
        player.name = StoredPlayerName(*name);
        return std::nullopt;
      }
      case Kind::kPosition: {
        if (Trimmed(cell).empty()) return std::nullopt;
        const std::optional<int> code = Code(cell, kPositionCount, PositionName);
        if (!code) {
          return Refusal(column, at, cell,
                         "a position: a number, or Center, Right Wing, Left Wing, Right "
                         "Defender, Left Defender or Goalkeeper");
        }
        // From here on IsGoalkeeper(player) answers for the new position, which the ratings of
        // this row depend on.
        player.stat(kPositionStat) = static_cast<std::uint8_t>(*code);
        return std::nullopt;
      }
      case Kind::kHand: {
        if (Trimmed(cell).empty()) return std::nullopt;
        const std::optional<int> code =
            Code(cell, static_cast<int>(kHandNames.size()),
                 [](int hand) { return kHandNames[static_cast<std::size_t>(hand)]; });
        if (!code) return Refusal(column, at, cell, "a hand: Left, Right or a number");
        player.stat(kHandStat) = static_cast<std::uint8_t>(*code);
        return std::nullopt;
      }
      case Kind::kByte:
      case Kind::kRatingByte: {
        if (Trimmed(cell).empty()) return std::nullopt;
        const int limit = StatLimit(column.stat);
        const std::optional<int> value = WholeNumber(cell, limit);
        if (!value) {
          return Refusal(column, at, cell, "a whole number from 0 to " + std::to_string(limit));
        }
        player.stat(column.stat) = static_cast<std::uint8_t>(*value);
        return std::nullopt;
      }
      case Kind::kRating:
        return ApplyRating(player, column, at, cell, before);
    }
    return std::nullopt;
  }

 private:
  // The rating as a list shows it. A cell that still shows what the file was
  // written with (the byte the player had, as a skater's rating or a
  // goalkeeper's style, whichever the player was) keeps the byte: so a
  // Position changed in the same row decides how the player's ratings are
  // read, and the byte stays. Any other text must be a rating (or a style, for
  // a goalkeeper's Skating) as the player now is, and is stored unless the
  // byte column (read first) changed the byte, which then wins.
  std::optional<CoreError> ApplyRating(Player& player, const Column& column, int at,
                                       const std::string& cell, const Player& before) {
    const std::uint8_t held = before.stat(column.stat);
    const std::string_view text = Trimmed(cell);
    // Read with the old position: when a skater is made a goalkeeper in this row, the old Skating
    // number is still in the cell, and it must not be refused as an unknown style.
    if (text.empty() || text == RatingText(column.stat, held, IsGoalkeeper(before))) {
      return std::nullopt;
    }
    const bool byte_changed = player.stat(column.stat) != held;
    if (byte_changed &&
        text == RatingText(column.stat, player.stat(column.stat), IsGoalkeeper(player))) {
      return std::nullopt;  // it shows the byte its byte column gives
    }
    const std::optional<int> entry = RatingEntry(column, text, IsGoalkeeper(player));
    if (!entry) {
      return Refusal(column, at, cell,
                     IsStyle(column.stat, IsGoalkeeper(player))
                         ? "a goalkeeper's style: Sprawl or Standup"
                         : "a rating from " + std::to_string(RatingShown(0)) + " to " +
                               std::to_string(RatingShown(kRatingEntries - 1)));
    }
    // The cell had to be a valid rating even when the byte wins. With 1 held and 3 from the byte
    // column, a cell naming entry 2 leaves 3; without the byte column's change it stores 2.
    if (!byte_changed) player.stat(column.stat) = static_cast<std::uint8_t>(*entry);
    return std::nullopt;
  }

  // The entry a rating cell's text names for a skater or a goalkeeper: a
  // style's name for a goalkeeper's Skating, else the first entry that reads
  // as the number.
  static std::optional<int> RatingEntry(const Column& column, std::string_view text,
                                        bool goalkeeper) {
    if (IsStyle(column.stat, goalkeeper)) {
      for (std::size_t style = 0; style < kStyleNames.size(); ++style) {
        if (SameText(text, kStyleNames[style])) return static_cast<int>(style);
      }
      return std::nullopt;
    }
    const std::optional<int> shown = WholeNumber(text, 255);
    if (!shown) return std::nullopt;
    for (int e = 0; e < kRatingEntries; ++e) {
      if (RatingShown(e) == *shown) return e;
    }
    return std::nullopt;
  }

  int line_;
};

}  // namespace

const std::vector<std::string>& PlayersColumns() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Column& column : Columns()) all.push_back(column.name);
    return all;
  }();
  return names;
}

std::string WritePlayersCsv(const EditorModel& model, PlayersText purpose) {
  std::string out;
  out.reserve(1 << 17);
  const std::vector<Column>& columns = Columns();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c > 0) out += ',';
    out += CsvField(columns[c].name);
  }
  out += "\r\n";
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      // An unnamed slot gets no row, and the others keep their slot number: with 5 unnamed, the
      // row after slot 4 says 6. The import finds players by that number, not by the row's place.
      if (model.team(t).player(p).name.empty()) continue;
      for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) out += ',';
        const std::string cell = CellText(columns[c], model, t, p);
        // Printable comes first, so that CsvField quotes the text that is really written.
        out += CsvField(purpose == PlayersText::kTerminal ? Printable(cell) : cell);
      }
      out += "\r\n";
    }
  }
  return out;
}

std::vector<std::string> PlayersExportLosses(const EditorModel& model) {
  std::vector<std::string> losses;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      const std::string& name = model.team(t).player(p).name;
      // Such a name would be written, but Apply() refuses it on import. It is converted first
      // because the check reads UTF-8: byte 85 alone must become C2 85 to be found.
      if (name.empty() || !HoldsControlCharacter(Latin1ToUtf8(name))) continue;
      Where where = TeamPlace(model, t);
      where.item = ValuesItem::kPlayerName;
      where.player = p;
      losses.push_back(
          Describe({.problem = values_problem::kPlayersNameNotCarried, .where = where}));
    }
  }
  return losses;
}

CoreResult<PlayersImport> ReadPlayersCsv(const EditorModel& model, std::string_view text) {
  CoreResult<std::vector<CsvRecord>> records = ReadCsv(text);
  if (!records) return records.error();
  const std::vector<Column>& known = Columns();
  std::vector<CsvRecord>& rows = *records;
  if (rows.empty()) return CoreError{.problem = values_problem::kPlayersNoHeader};

  // The header: which known column each field is.
  const CsvRecord& header = rows.front();
  // column_of goes from a field of the file to its index in Columns(), first_at back from that
  // index to the field's number counted from 1, with 0 for a column the file lacks.
  std::vector<std::size_t> column_of;
  std::vector<int> first_at(known.size(), 0);
  // Empty fields after the last caption are cut, as in "Team,Slot,,", which leaves 2; an empty
  // caption between others is an unknown column.
  std::size_t named = header.fields.size();
  while (named > 0 && Trimmed(header.fields[named - 1]).empty()) --named;  // trailing empties
  for (std::size_t f = 0; f < named; ++f) {
    const std::string_view name = Trimmed(header.fields[f]);
    const auto found = std::find_if(known.begin(), known.end(),
                                    [&](const Column& c) { return SameText(c.name, name); });
    const int at = static_cast<int>(f) + 1;
    if (found == known.end()) {
      CoreError error{.problem = values_problem::kPlayersUnknownColumn,
                      .where = {.line = header.line, .column = at}};
      error.text = std::string(name);
      for (const Column& c : known)
        error.expected_text += (error.expected_text.empty() ? "" : ", ") + c.name;
      return error;
    }
    const auto index = static_cast<std::size_t>(found - known.begin());
    if (first_at[index] != 0) {
      CoreError error{.problem = values_problem::kPlayersRepeatedColumn,
                      .where = {.line = header.line, .column = at}};
      error.text = std::string(name);
      error.found = static_cast<std::uint64_t>(first_at[index]);
      return error;
    }
    first_at[index] = at;
    column_of.push_back(index);
  }
  // Without both keys no row can be placed; other columns may be missing, and their values then
  // stay. The indexes 0 and 2 are places in Columns().
  for (const Kind key : {Kind::kTeam, Kind::kSlot}) {
    const std::size_t index = key == Kind::kTeam ? 0 : 2;
    if (first_at[index] == 0) {
      CoreError error{.problem = values_problem::kPlayersKeyColumnMissing,
                      .where = {.line = header.line}};
      error.expected_text = known[index].name;
      return error;
    }
  }
  // Positions first, then the rest in header order; a rating after its byte.
  std::vector<std::size_t> order(column_of.size());
  for (std::size_t f = 0; f < order.size(); ++f) order[f] = f;
  // A position must be stored before ratings are read, and a byte before its rating, whatever the
  // header's order: Skating, Skating byte, Position is applied as Position, Skating byte, Skating.
  // The sort being stable keeps the header's order within a rank.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const auto rank = [&](std::size_t f) {
      const Kind kind = known[column_of[f]].kind;
      return kind == Kind::kPosition ? 0 : kind == Kind::kRating ? 2 : 1;
    };
    return rank(a) < rank(b);
  });

  PlayersImport result{model, 0, {}};
  std::map<std::pair<int, int>, int> seen;
  std::vector<bool> touched(layout::kTeamCount + 1, false);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const CsvRecord& row = rows[r];
    // An empty line arrives as one empty field and a cleared spreadsheet row as only separators;
    // both are passed over and not counted.
    if (std::all_of(row.fields.begin(), row.fields.end(),
                    [](const std::string& f) { return Trimmed(f).empty(); })) {
      continue;
    }
    for (std::size_t f = column_of.size(); f < row.fields.size(); ++f) {
      if (Trimmed(row.fields[f]).empty()) continue;
      CoreError error{.problem = values_problem::kPlayersExtraField,
                      .where = {.line = row.line, .number = static_cast<int>(f) + 1}};
      error.text = row.fields[f];
      error.found = row.fields.size();
      error.expected = column_of.size();
      return error;
    }
    RowReader reader(row.line);
    const auto cell = [&](std::size_t index) -> const std::string* {
      const int at = first_at[index];
      if (at == 0 || static_cast<std::size_t>(at) > row.fields.size()) return nullptr;
      return &row.fields[static_cast<std::size_t>(at - 1)];
    };
    // The key must be there and at least 1, since teams and slots count from 1 and WholeNumber
    // would let 0 through. A row too short to hold it is refused with an empty text.
    const auto key = [&](std::size_t index, int most) -> CoreResult<int> {
      const std::string* text = cell(index);
      const std::optional<int> value = text ? WholeNumber(*text, most) : std::nullopt;
      if (value && *value >= 1) return *value;
      return *reader.Refusal(known[index], first_at[index], text ? *text : std::string(),
                             "a number from 1 to " + std::to_string(most));
    };
    const CoreResult<int> t = key(0, layout::kTeamCount);
    if (!t) return t.error();
    const CoreResult<int> p = key(2, layout::kPlayersPerTeam);
    if (!p) return p.error();
    // emplace() changes nothing when the pair is there already, so `earlier` still gives the first
    // row's line.
    const auto [earlier, fresh] = seen.emplace(std::pair{*t, *p}, row.line);
    if (!fresh) {
      CoreError error{.problem = values_problem::kPlayersRowRepeated,
                      .where = {.team = *t, .player = *p, .line = row.line}};
      error.found = static_cast<std::uint64_t>(earlier->second);
      return error;
    }
    Player& player = result.model.team(*t).player(*p);
    // A copy, as `player` changes cell by cell. No player comes twice, so it holds what the given
    // model had, which is what ratings are compared with.
    const Player before = player;
    for (const std::size_t f : order) {
      if (f >= row.fields.size()) continue;  // a short row: the rest keep their values
      if (std::optional<CoreError> refusal = reader.Apply(
              player, known[column_of[f]], static_cast<int>(f) + 1, row.fields[f], before)) {
        return *refusal;
      }
    }
    touched[static_cast<std::size_t>(*t)] = true;
    ++result.rows;
  }
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    // The rules run after the last row, so that changes spread over several rows of a team count
    // together, in whatever order they come. A team without a row is not checked.
    if (!touched[static_cast<std::size_t>(t)]) continue;
    // The goalkeeper rule as a load applies it: the block closed, not refused.
    for (const int p : SkatersMadeGoalkeepers(result.model.team(t))) {
      result.model.team(t).player(p).stat(kPositionStat) = kGoalkeeperCode;
      result.made_goalkeepers.push_back({t, p});
    }
    if (std::optional<CoreError> refusal =
            KeepRosterRules(result.model, t, LeftOutPlayers(model, t))) {
      return *refusal;
    }
  }
  return result;
}

namespace {

// The text is only a view, so `content` must live until ReadPlayersCsv returns; the temporaries
// both callers pass do, as they last to the end of the call.
CoreResult<PlayersImport> ImportContent(const Result<FileContent>& content, const std::string& name,
                                        const EditorModel& model) {
  const CoreResult<std::string_view> text =
      TextOfFile(content, name, kPlayersFileLimit, values_problem::kPlayersFileTooLarge);
  if (!text) return text.error();
  return ReadPlayersCsv(model, *text);
}

}  // namespace

CoreResult<PlayersImport> ImportPlayersFile(const std::filesystem::path& path,
                                            const EditorModel& model) {
  return ImportContent(ReadFileUpTo(path, kPlayersFileLimit), PathToUtf8(path), model);
}

CoreResult<PlayersImport> ImportPlayersStandardInput(const EditorModel& model) {
  return ImportContent(ReadStandardInput(kPlayersFileLimit), "standard input", model);
}

// The place is checked before any text is made, and says whether it is a terminal, which decides
// between Printable cells and plain ones. A refused place writes nothing.
Status SavePlayers(const OutputName& output, const EditorModel& model,
                   const std::vector<InputFile>& inputs) {
  const Result<OutputPlace> place = CheckOutput(output, inputs, OutputContent::kText);
  if (!place) return place.error();
  const std::string text =
      WritePlayersCsv(model, place->terminal ? PlayersText::kTerminal : PlayersText::kFile);
  return WriteOutputPlace(
      *place, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace rinkedit
