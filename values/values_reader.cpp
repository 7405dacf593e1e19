#include "values/values_reader.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/file_io.h"
#include "rom/game_font.h"
#include "rom/layout.h"
#include "rom/picture_check.h"
#include "rom/picture_problems.h"
#include "rom/roster_gaps.h"
#include "values/text_files.h"
#include "values/values_format.h"
#include "values/values_problems.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

namespace vf = values_format;

// The file as a stream of items and lines, with the position and seek that the
// [Player stats] reader needs. Reads at the end answer nothing.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = pos; }

  // The text up to the next comma or line end; moves past that comma or line end.
  std::optional<std::string_view> Field() {
    if (AtEnd()) return std::nullopt;
    std::size_t end = pos_;
    while (end < text_.size() && text_[end] != ',' && text_[end] != '\n') ++end;
    return Take(end);
  }
  // The rest of the line without its line end; moves to the start of the next line.
  std::optional<std::string_view> Line() {
    if (AtEnd()) return std::nullopt;
    const std::size_t end = text_.find('\n', pos_);
    return Take(end == std::string_view::npos ? text_.size() : end);
  }

  // The line number of the byte at `pos`, counted from 1. Counted on from the
  // place asked for last when `pos` lies after it, so that asking in file order
  // reads the file once.
  int LineAt(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    if (pos < counted_to_) {
      counted_to_ = 0;
      lines_before_ = 0;
    }
    lines_before_ +=
        static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(counted_to_),
                                    text_.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
    counted_to_ = pos;
    return 1 + lines_before_;
  }
  // The number of the file's last line.
  int LastLine() const {
    if (text_.empty()) return 1;
    return LineAt(text_.size() - 1);
  }

 private:
  // The item from the current place to `end`, where a comma, a LF or the end of
  // the text stops it; a CR before a line end belongs to the line end.
  std::string_view Take(std::size_t end) {
    std::string_view item = text_.substr(pos_, end - pos_);
    const bool at_line_end = end == text_.size() || text_[end] == '\n';
    if (at_line_end && !item.empty() && item.back() == '\r') item.remove_suffix(1);
    pos_ = end == text_.size() ? end : end + 1;
    return item;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  mutable std::size_t counted_to_ = 0;  // LineAt's place, and the line ends before it
  mutable int lines_before_ = 0;
};

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::uint8_t> ParseByte(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 255) return std::nullopt;
  }
  return static_cast<std::uint8_t>(value);
}

std::optional<Rgb> ParseColour(std::string_view text) {
  text = TrimBlanks(text);
  if (text.size() != 6) return std::nullopt;
  Rgb value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<Rgb>(digit);
  }
  return value;
}

std::string TeamLine(int team) {
  return std::string(vf::kTeamLinePrefix) + std::to_string(team);
}

// A refusal for a file that holds the header line in another encoding: after
// a UTF-8 byte order mark, or as UTF-16 (with or without a byte order mark).
std::optional<CoreError> WrongEncoding(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) {
    return CoreError{.problem = values_problem::kUtf8ByteOrderMark, .where = {.line = 1}};
  }
  if (text.size() < 2) return std::nullopt;
  const char first = text[0], second = text[1];
  const char m = vf::kHeaderLine[0];
  const bool utf16 = (first == '\xFF' && second == '\xFE') ||
                     (first == '\xFE' && second == '\xFF') || (first == m && second == '\0') ||
                     (first == '\0' && second == m);
  if (!utf16) return std::nullopt;
  char bytes[8];
  std::snprintf(bytes, sizeof bytes, "%02X %02X", static_cast<unsigned char>(first),
                static_cast<unsigned char>(second));
  return CoreError{.problem = values_problem::kUtf16, .where = {.line = 1}, .text = bytes};
}

// The seven section headers, as a refusal lists them.
std::string SectionList() {
  return std::string(vf::kTeamNames) + ", " + std::string(vf::kFranchiseNames) + ", " +
         std::string(vf::kTeamSkills) + ", " + std::string(vf::kTeamColours) + ", " +
         std::string(vf::kPlayerStats) + ", " + std::string(vf::kBpeg) + " and " +
         std::string(vf::kTeamComments);
}

// The format's own text of a section header that `item` is one of.
std::string_view KnownSection(std::string_view item) {
  for (const std::string_view section :
       {vf::kTeamNames, vf::kFranchiseNames, vf::kTeamSkills, vf::kTeamColours, vf::kPlayerStats,
        vf::kBpeg, vf::kTeamComments}) {
    if (item == section) return section;
  }
  return {};
}

// The text before the Ctrl-Z bytes (0x1A) that end it: DOS's end-of-file mark.
std::string_view BeforeEndOfFileMark(std::string_view text) {
  while (!text.empty() && text.back() == '\x1A') text.remove_suffix(1);
  return text;
}

class Importer {
 public:
  Importer(std::string_view text, const EditorModel& base, const std::filesystem::path& folder,
           const ImportPictureCheck& check)
      : cursor_(BeforeEndOfFileMark(text)),
        text_(BeforeEndOfFileMark(text)),
        model_(base),
        folder_(folder),
        check_(check) {}

  ImportResult Run() {
    if (!ReadAll()) return std::move(*refusal_);
    return ImportedValues{std::move(model_), std::move(cleared_), std::move(left_out_),
                          std::move(sections_read_), std::move(text_skipped_)};
  }

 private:
  bool ReadAll() {
    const std::optional<std::string_view> header = cursor_.Line();
    if (!header || *header != vf::kHeaderLine) {
      if (std::optional<CoreError> encoding = WrongEncoding(text_)) {
        refusal_ = std::move(encoding);
        return false;
      }
      refusal_ = CoreError{.problem = values_problem::kNotValuesFile,
                           .where = {.line = 1},
                           .text = std::string(header.value_or("")),
                           .expected_text = std::string(vf::kHeaderLine)};
      return false;
    }
    while (!cursor_.AtEnd()) {
      const std::size_t start = cursor_.Position();
      const std::string_view item = *cursor_.Field();
      if (cursor_.AtEnd()) break;  // a header as the very last item is not read
      if (item.empty() || item.front() != '[') continue;
      section_ = item;
      section_start_ = start;
      if (!CheckSectionLength(item)) return false;
      bool read;
      if (item == vf::kTeamNames) {
        read = ReadTeamNames();
      } else if (item == vf::kFranchiseNames) {
        read = ReadFranchiseNames();
      } else if (item == vf::kTeamSkills) {
        read = ReadTeamSkills();
      } else if (item == vf::kTeamColours) {
        read = ReadTeamColours();
      } else if (item == vf::kPlayerStats) {
        read = ReadPlayerStats();
      } else if (item == vf::kBpeg) {
        read = ReadBpeg();
      } else if (item == vf::kTeamComments) {
        read = ReadTeamComments();
      } else {
        refusal_ = CoreError{.problem = values_problem::kUnknownSection,
                             .where = {.line = cursor_.LineAt(start)},
                             .text = std::string(item),
                             .expected_text = SectionList()};
        return false;
      }
      if (!read) return false;
      sections_read_.push_back(KnownSection(item));
    }
    return true;
  }

  // A section of fixed length holds its values first: what comes after them,
  // up to the next section header or the end of the file, is skipped. Empty
  // lines and lines beginning with ";" there are skipped silently (the writer
  // ends every section with an empty line); the first other text is named in
  // a warning, since a line added inside the section would have moved every
  // later value on by one. A section with too few values, where one would be
  // read from the next section's header or from the line that closes the
  // section, refuses the file; one cut short by the end of the file is left
  // to the reader, which names the value missing.
  bool CheckSectionLength(std::string_view section) {
    const std::optional<SectionLength> length = FixedLength(section);
    if (!length) return true;
    const std::size_t start = cursor_.Position();
    struct Item {
      std::size_t at;
      std::string_view text;
    };
    std::vector<Item> items;
    while (!cursor_.AtEnd()) {
      const std::size_t mark = cursor_.Position();
      const std::string_view item = length->by_line ? *cursor_.Line() : *cursor_.Field();
      if (!item.empty() && item.front() == '[') {
        cursor_.Seek(mark);
        break;
      }
      items.push_back({mark, item});
    }
    const bool at_end = cursor_.AtEnd();
    cursor_.Seek(start);
    // Notes at the end, then the empty line that closes the section.
    while (!items.empty() && !items.back().text.empty() && items.back().text.front() == ';') {
      items.pop_back();
    }
    const bool ended = !items.empty() && items.back().text.empty();
    if (ended) items.pop_back();
    const auto count = static_cast<std::size_t>(length->count);
    if (items.size() < count) {
      if (at_end && !ended) return true;  // cut short by the end of the file
      return SectionLengthWrong(static_cast<int>(items.size()), *length);
    }
    const auto text = std::find_if(items.begin() + static_cast<std::ptrdiff_t>(count), items.end(),
                                   [](const Item& item) { return !Skippable(item.text); });
    if (text != items.end()) {
      text_skipped_.push_back(
          {.problem = values_problem::kTextAfterSection,
           .where = {.line = cursor_.LineAt(text->at), .section = std::string(section)},
           .expected = count,
           .text = length->unit});
    }
    return true;
  }

  // Lines a section may end with: empty ones and notes.
  static bool Skippable(std::string_view item) { return item.empty() || item.front() == ';'; }

  struct SectionLength {
    int count;
    bool by_line;  // comments are whole lines; other items end at a comma too
    const char* unit;
  };

  static std::optional<SectionLength> FixedLength(std::string_view section) {
    constexpr int kTeams = layout::kTeamCount;
    if (section == vf::kTeamNames || section == vf::kFranchiseNames) {
      return SectionLength{kTeams, false, "names"};
    }
    if (section == vf::kTeamSkills) {
      return SectionLength{kTeams * (vf::kLastCarriedSkill - vf::kFirstCarriedSkill + 1), false,
                           "skills"};
    }
    if (section == vf::kTeamColours) {
      return SectionLength{kTeams * 2 * layout::kSectionCount * 2, false, "colours"};
    }
    if (section == vf::kBpeg) return SectionLength{layout::kSlotCount + 1, false, "paths"};
    if (section == vf::kTeamComments) {
      return SectionLength{kTeams * layout::kCommentCount, true, "comment lines"};
    }
    return std::nullopt;
  }

  bool SectionLengthWrong(int found, const SectionLength& length) {
    refusal_ = CoreError{.problem = values_problem::kSectionLength,
                         .where = {.line = cursor_.LineAt(section_start_),
                                   .section = std::string(section_),
                                   .section_line = cursor_.LineAt(section_start_)},
                         .expected = static_cast<std::uint64_t>(length.count),
                         .found = static_cast<std::uint64_t>(found),
                         .text = length.unit};
    return false;
  }

  bool ReadTeamNames() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (!ReadText(model_.team(t).name, {.team = t, .item = ValuesItem::kTeamName})) return false;
    }
    return true;
  }

  bool ReadFranchiseNames() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (!ReadText(model_.team(t).franchise, {.team = t, .item = ValuesItem::kFranchiseName}))
        return false;
    }
    return true;
  }

  bool ReadTeamSkills() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int s = vf::kFirstCarriedSkill; s <= vf::kLastCarriedSkill; ++s) {
        if (!ReadNumber(model_.team(t).skill(s),
                        {.team = t, .item = ValuesItem::kSkill, .number = s}))
          return false;
      }
    }
    return true;
  }

  bool ReadTeamColours() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (const int kit : {kHomeKit, kAwayKit}) {
        for (int s = 1; s <= layout::kSectionCount; ++s) {
          for (const bool end : {false, true}) {
            Rgb& colour = model_.team(t).colour(kit, end ? s + layout::kSectionCount : s);
            if (!ReadColour(colour,
                            {.team = t,
                             .item = end ? ValuesItem::kEndColour : ValuesItem::kStartColour,
                             .number = s,
                             .kit = kit}))
              return false;
          }
        }
      }
    }
    return true;
  }

  // True when `item` ends a team's list of players.
  static bool EndsPlayerList(std::string_view item) {
    return item.empty() || item.starts_with("Team") || item.front() == '[';
  }

  bool ReadPlayerStats() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int p = 1; p <= layout::kPlayersPerTeam; ++p) model_.team(t).player(p).name.clear();
    }
    std::string_view current = section_;
    std::size_t mark = cursor_.Position();
    int listed = 0;  // the players of the team before
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      const std::string team_line = TeamLine(t);
      const std::size_t list_end = mark;  // where the item that ended the list before begins
      std::vector<Named> passed;
      while (current != team_line) {
        const std::size_t start = cursor_.Position();
        const std::optional<std::string_view> next = cursor_.Field();
        if (!next) {
          return EndOfFile({.problem = values_problem::kTeamLineMissing, .where = {.team = t}});
        }
        current = *next;
        if (t > 1 && ParseByte(current)) {
          passed.push_back(PassedOverPlayer(start, listed + static_cast<int>(passed.size()) + 1));
          current = {};
        }
      }
      if (!passed.empty()) return PlayersPassedOver(t - 1, list_end, std::move(passed));
      listed = 0;
      std::vector<Named> past_roster;  // player lines after the 32nd
      while (true) {
        mark = cursor_.Position();
        const std::optional<std::string_view> next = cursor_.Field();
        if (!next) break;  // the next team's search refuses, or the section ends here
        current = *next;
        if (EndsPlayerList(current)) break;
        cursor_.Seek(mark);
        ++listed;
        if (listed <= layout::kPlayersPerTeam) {
          if (!ReadPlayer(t, listed)) return false;
        } else if (std::optional<std::string> name = SkipPlayer()) {
          if (!name->empty()) past_roster.push_back({listed, std::move(*name)});
        } else {
          --listed;  // a line cut short: no player
          mark = cursor_.Position();
          break;
        }
      }
      NoteLeftOut(t, listed, std::move(past_roster));
    }
    // Player lines between team 28's list and the next section would be passed over too.
    cursor_.Seek(mark);
    const std::optional<std::string_view> list_end = cursor_.Field();
    std::vector<Named> passed;
    while (list_end && !list_end->starts_with("[") && !cursor_.AtEnd()) {
      const std::size_t start = cursor_.Position();
      const std::string_view item = *cursor_.Field();
      if (!item.empty() && item.front() == '[') break;
      if (ParseByte(item)) {
        passed.push_back(PassedOverPlayer(start, listed + static_cast<int>(passed.size()) + 1));
      }
    }
    if (!passed.empty()) return PlayersPassedOver(layout::kTeamCount, mark, std::move(passed));
    // The item that ended team 28's list goes back to the section loop.
    cursor_.Seek(mark);
    return true;
  }

  // A player line that the search for the next team line passes over, one
  // that begins with a number at `start`: the player it would have been,
  // numbered `number`, with its name (the line's 16th item). Leaves the cursor
  // at the start of the next line.
  Named PassedOverPlayer(std::size_t start, int number) {
    cursor_.Seek(start);
    const std::string_view line = *cursor_.Line();
    std::size_t at = 0;
    for (int s = 1; s <= layout::kStatCount && at != std::string_view::npos; ++s) {
      at = line.find(',', at);
      if (at != std::string_view::npos) ++at;
    }
    if (at == std::string_view::npos) return {number, {}};
    return {number, std::string(line.substr(at, line.find(',', at) - at))};
  }

  // Refuses the player lines after the item at `list_end` that ended team t's
  // list: the import would lose them.
  bool PlayersPassedOver(int t, std::size_t list_end, std::vector<Named> passed) {
    cursor_.Seek(list_end);
    CoreError error{.problem = values_problem::kPlayerLinesPassedOver,
                    .where = TeamPlace(model_, t),
                    .text = std::string(cursor_.Field().value_or("")),
                    .left_out = std::move(passed)};
    error.where.section = std::string(section_);
    return Refuse(std::move(error), list_end);
  }

  // A player line past the 32nd, which a roster cannot hold: its name, read
  // without checking the stats. Nothing when the line is cut short by the end of
  // the file or by an item that ends the list, which is then the next to read.
  std::optional<std::string> SkipPlayer() {
    for (int s = 1; s <= layout::kStatCount; ++s) {
      const std::size_t start = cursor_.Position();
      const std::optional<std::string_view> stat = cursor_.Field();
      if (!stat) return std::nullopt;
      if (EndsPlayerList(*stat)) {
        cursor_.Seek(start);
        return std::nullopt;
      }
    }
    const std::optional<std::string_view> name = cursor_.Field();
    if (!name) return std::nullopt;
    return std::string(*name);
  }

  // The named players that the team's player lines leave out of its roster: after
  // the first unnamed one (a save ends the roster there), and past 32.
  void NoteLeftOut(int t, int listed, std::vector<Named> past_roster) {
    if (const std::optional<RosterGap> gap = FindRosterGap(model_, t)) {
      CoreError error{.problem = values_problem::kPlayersLeftOut, .where = TeamPlace(model_, t)};
      error.where.player = gap->unnamed;
      for (const int p : gap->left_out)
        error.left_out.push_back({p, model_.team(t).player(p).name});
      left_out_.push_back(std::move(error));
    }
    if (!past_roster.empty()) {
      left_out_.push_back({.problem = values_problem::kTooManyPlayers,
                           .where = TeamPlace(model_, t),
                           .expected = layout::kPlayersPerTeam,
                           .found = static_cast<std::uint64_t>(listed),
                           .left_out = std::move(past_roster)});
    }
  }

  bool ReadPlayer(int t, int p) {
    Player& player = model_.team(t).player(p);
    for (int s = 1; s <= layout::kStatCount; ++s) {
      const std::size_t start = cursor_.Position();
      const Where stat{.team = t, .player = p, .item = ValuesItem::kStat, .number = s};
      if (!ReadNumber(player.stat(s), stat)) return false;
      if (s == 1 && player.stat(1) == layout::kRosterEnd) {
        return Refuse({.problem = values_problem::kStat1Is255, .where = stat}, start);
      }
    }
    const std::size_t start = cursor_.Position();
    const Where name{.team = t, .player = p, .item = ValuesItem::kPlayerName};
    if (!ReadText(player.name, name)) return false;
    if (player.name.find('\0') != std::string::npos) {
      return Refuse({.problem = values_problem::kNulInName, .where = name, .text = player.name},
                    start);
    }
    return true;
  }

  bool ReadBpeg() {
    for (int s = 0; s <= layout::kSlotCount; ++s) {
      std::string written;
      if (!ReadText(written, {.slot = s, .item = ValuesItem::kPicturePath})) return false;
      std::string& stored = model_.slot_file(s);
      stored = written;
      if (written.empty()) continue;
      const std::filesystem::path path = PathFromUtf8(written);
      if (path.is_relative() && !folder_.empty())
        stored = PathToUtf8((folder_ / path).make_preferred());
      if (std::optional<CoreError> problem = check_(s, model_, PathFromUtf8(stored))) {
        cleared_.push_back({s, std::move(written), std::move(*problem)});
        stored.clear();
      }
    }
    return true;
  }

  bool ReadTeamComments() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int c = 1; c <= layout::kCommentCount; ++c) {
        const std::optional<std::string_view> line = cursor_.Line();
        if (!line) {
          return EndOfFile({.problem = values_problem::kValueMissing,
                            .where = {.team = t, .item = ValuesItem::kComment, .number = c}});
        }
        // A comment the file gives as the game shows it keeps the ROM's bytes
        // after its NUL: an unedited comment comes back byte for byte.
        std::string& comment = model_.team(t).comment(c);
        std::string read = CommentFilter(*line);
        if (read != ShownComment(comment)) comment = std::move(read);
      }
    }
    return true;
  }

  bool ReadText(std::string& into, const Where& item) {
    const std::optional<std::string_view> found = cursor_.Field();
    if (!found) return EndOfFile({.problem = values_problem::kValueMissing, .where = item});
    into.assign(*found);
    return true;
  }

  bool ReadNumber(std::uint8_t& into, const Where& item) {
    const std::size_t start = cursor_.Position();
    const std::optional<std::string_view> found = cursor_.Field();
    if (!found) return EndOfFile({.problem = values_problem::kValueMissing, .where = item});
    const std::optional<std::uint8_t> value = ParseByte(*found);
    if (!value) {
      return Refuse(
          {.problem = values_problem::kNotANumber, .where = item, .text = std::string(*found)},
          start);
    }
    into = *value;
    return true;
  }

  bool ReadColour(Rgb& into, const Where& item) {
    const std::size_t start = cursor_.Position();
    const std::optional<std::string_view> found = cursor_.Field();
    if (!found) return EndOfFile({.problem = values_problem::kValueMissing, .where = item});
    const std::optional<Rgb> value = ParseColour(*found);
    if (!value) {
      return Refuse(
          {.problem = values_problem::kNotAColour, .where = item, .text = std::string(*found)},
          start);
    }
    into = *value;
    return true;
  }

  // A refusal for a file that ends inside the section being read.
  bool EndOfFile(CoreError error) {
    error.where.section = std::string(section_);
    error.where.section_line = cursor_.LineAt(section_start_);
    error.where.line = cursor_.LastLine();
    refusal_ = std::move(error);
    return false;
  }

  // A refusal of the value that begins at `start`.
  bool Refuse(CoreError error, std::size_t start) {
    error.where.line = cursor_.LineAt(start);
    refusal_ = std::move(error);
    return false;
  }

  Cursor cursor_;
  std::string_view text_;
  EditorModel model_;
  const std::filesystem::path& folder_;
  const ImportPictureCheck& check_;
  std::vector<ClearedPicture> cleared_;
  std::vector<CoreError> left_out_;
  std::optional<CoreError> refusal_;
  std::string_view section_;
  std::vector<std::string_view> sections_read_;  // the format's own texts, never the file's
  std::vector<CoreError> text_skipped_;
  // Where the section being read begins. Its line number is counted only when
  // a message needs it: counting for every header made the import quadratic.
  std::size_t section_start_ = 0;
};

// A values file's content as the file layer read it, refused when it could not
// be read or is longer than any real values file.
ImportResult ImportValuesContent(const Result<FileContent>& content, const std::string& name,
                                 const EditorModel& base, const std::filesystem::path& folder,
                                 const ImportPictureCheck& check) {
  const CoreResult<std::string_view> text =
      TextOfFile(content, name, kValuesFileLimit, values_problem::kValuesFileTooLarge);
  if (!text) return text.error();
  return Importer(*text, base, folder, check).Run();
}

}  // namespace

bool IsInvalidValuesFile(const CoreError& refusal) {
  const Problem problem = refusal.problem;
  return problem == values_problem::kNotValuesFile ||
         problem == values_problem::kUtf8ByteOrderMark || problem == values_problem::kUtf16 ||
         problem == values_problem::kUnknownSection;
}

std::optional<CoreError> CheckImportedPicture(int slot, const EditorModel& model,
                                              const std::filesystem::path& path) {
  const std::string text = PathToUtf8(path);
  std::error_code ec;
  // A NUL would cut the path the system sees; such a path names no file.
  if (text.find('\0') != std::string::npos || !std::filesystem::exists(path, ec)) {
    return CoreError{.problem = rom_problem::kPictureMissing, .where = {.file = text}};
  }
  if (slot == 0) return std::nullopt;
  return CheckPicture(slot, model.slot(slot), path);
}

ImportResult ImportValues(std::string_view text, const EditorModel& base,
                          const std::filesystem::path& folder, const ImportPictureCheck& check) {
  return Importer(text, base, folder, check).Run();
}

ImportResult ImportValuesFile(const std::filesystem::path& path, const EditorModel& base,
                              const ImportPictureCheck& check) {
  return ImportValuesContent(ReadFileUpTo(path, kValuesFileLimit), PathToUtf8(path), base,
                             path.parent_path(), check);
}

ImportResult ImportValuesStandardInput(const EditorModel& base, const ImportPictureCheck& check) {
  return ImportValuesContent(ReadStandardInput(kValuesFileLimit), "standard input", base, {},
                             check);
}

}  // namespace rinkedit
