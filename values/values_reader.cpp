#include "values/values_reader.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "base/file_io.h"
#include "base/layout.h"
#include "rom/picture_check.h"
#include "values/comment_filter.h"
#include "values/values_format.h"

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

  // The line number of the byte at `pos`, counted from 1.
  int LineAt(std::size_t pos) const {
    pos = std::min(pos, text_.size());
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + pos, '\n'));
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
};

// The text found, quoted for a message: cut when long, control bytes as \xNN.
std::string Quote(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (const char c : text.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      out += c;
    }
  }
  out += text.size() > kShown ? "...\"" : "\"";
  return out;
}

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

std::string Of(int team) {
  return " of team " + std::to_string(team);
}

class Importer {
 public:
  Importer(std::string_view text, const EditorModel& base, const std::filesystem::path& folder,
           const ImportPictureCheck& check)
      : cursor_(text), model_(base), folder_(folder), check_(check) {}

  ImportResult Run() {
    if (!ReadAll()) return std::move(*refusal_);
    return ImportedValues{std::move(model_), std::move(cleared_)};
  }

 private:
  bool ReadAll() {
    const std::optional<std::string_view> header = cursor_.Line();
    if (!header || *header != vf::kHeaderLine) {
      return Refuse(ImportProblem::kInvalidFile, 1,
                    "the first line is not the values file's header line \"" +
                        std::string(vf::kHeaderLine) + "\"");
    }
    while (!cursor_.AtEnd()) {
      const std::size_t start = cursor_.Position();
      const std::string_view item = *cursor_.Field();
      if (cursor_.AtEnd()) break;  // a header as the very last item is not read
      if (item.empty() || item.front() != '[') continue;
      section_ = item;
      section_start_ = start;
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
        return Refuse(
            ImportProblem::kInvalidFile, cursor_.LineAt(start),
            Quote(item) + " is not a section header (those are " + std::string(vf::kTeamNames) +
                ", " + std::string(vf::kFranchiseNames) + ", " + std::string(vf::kTeamSkills) +
                ", " + std::string(vf::kTeamColours) + ", " + std::string(vf::kPlayerStats) + ", " +
                std::string(vf::kBpeg) + " and " + std::string(vf::kTeamComments) + ")");
      }
      if (!read) return false;
    }
    return true;
  }

  bool ReadTeamNames() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (!ReadText(model_.team(t).name, [t] { return "the name of team " + std::to_string(t); }))
        return false;
    }
    return true;
  }

  bool ReadFranchiseNames() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      if (!ReadText(model_.team(t).franchise,
                    [t] { return "the franchise name of team " + std::to_string(t); }))
        return false;
    }
    return true;
  }

  bool ReadTeamSkills() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int s = vf::kFirstCarriedSkill; s <= vf::kLastCarriedSkill; ++s) {
        if (!ReadNumber(model_.team(t).skill(s),
                        [t, s] { return "skill " + std::to_string(s) + Of(t); }))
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
            const auto describe = [t, kit, s, end] {
              return std::string(end ? "the end" : "the start") + " colour of section " +
                     std::to_string(s) + " of the " + (kit == kHomeKit ? "home" : "away") + " kit" +
                     Of(t);
            };
            Rgb& colour = model_.team(t).colour(kit, end ? s + layout::kSectionCount : s);
            if (!ReadColour(colour, describe)) return false;
          }
        }
      }
    }
    return true;
  }

  bool ReadPlayerStats() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int p = 1; p <= layout::kPlayersPerTeam; ++p) model_.team(t).player(p).name.clear();
    }
    std::string_view current = section_;
    std::size_t mark = cursor_.Position();
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      const std::string team_line = TeamLine(t);
      while (current != team_line) {
        const std::optional<std::string_view> next = cursor_.Field();
        if (!next) {
          return EndOfFile("the line \"" + team_line + "\" was not found before the end");
        }
        current = *next;
      }
      for (int p = 1;; ++p) {
        mark = cursor_.Position();
        if (p > layout::kPlayersPerTeam) break;
        const std::optional<std::string_view> next = cursor_.Field();
        if (!next) break;  // the next team's search refuses, or the section ends here
        current = *next;
        if (current.empty() || current.starts_with("Team") || current.front() == '[') break;
        cursor_.Seek(mark);
        if (!ReadPlayer(t, p)) return false;
      }
    }
    // The item that ended team 28's list goes back to the section loop.
    cursor_.Seek(mark);
    return true;
  }

  bool ReadPlayer(int t, int p) {
    Player& player = model_.team(t).player(p);
    const auto of = [t, p] { return " of player " + std::to_string(p) + Of(t); };
    for (int s = 1; s <= layout::kStatCount; ++s) {
      const std::size_t start = cursor_.Position();
      if (!ReadNumber(player.stat(s), [&] { return "stat " + std::to_string(s) + of(); }))
        return false;
      if (s == 1 && player.stat(1) == layout::kRosterEnd) {
        return Refuse(ImportProblem::kBadValue, cursor_.LineAt(start),
                      "stat 1" + of() + " may not be 255, the byte that ends a roster in the ROM");
      }
    }
    const std::size_t start = cursor_.Position();
    if (!ReadText(player.name, [&] { return "the name" + of(); })) return false;
    if (player.name.find('\0') != std::string::npos) {
      return Refuse(ImportProblem::kBadValue, cursor_.LineAt(start),
                    "the name" + of() + " holds a NUL byte, which would end it in the ROM: found " +
                        Quote(player.name));
    }
    return true;
  }

  bool ReadBpeg() {
    for (int s = 0; s <= layout::kSlotCount; ++s) {
      std::string written;
      if (!ReadText(written, [s] { return "the picture path of slot " + std::to_string(s); }))
        return false;
      std::string& stored = model_.slot_file(s);
      stored = written;
      if (written.empty()) continue;
      const std::filesystem::path path = PathFromUtf8(written);
      if (path.is_relative() && !folder_.empty())
        stored = PathToUtf8((folder_ / path).make_preferred());
      if (std::optional<UserMessage> message = check_(s, model_, PathFromUtf8(stored))) {
        cleared_.push_back({s, std::move(written), std::move(*message)});
        stored.clear();
      }
    }
    return true;
  }

  bool ReadTeamComments() {
    for (int t = 1; t <= layout::kTeamCount; ++t) {
      for (int c = 1; c <= layout::kCommentCount; ++c) {
        const std::optional<std::string_view> line = cursor_.Line();
        if (!line) return EndOfFile("comment " + std::to_string(c) + Of(t) + " is missing");
        model_.team(t).comment(c) = CommentFilter(*line);
      }
    }
    return true;
  }

  template <class Describe>
  bool ReadText(std::string& into, Describe describe) {
    const std::optional<std::string_view> item = cursor_.Field();
    if (!item) return EndOfFile(describe() + " is missing");
    into.assign(*item);
    return true;
  }

  template <class Describe>
  bool ReadNumber(std::uint8_t& into, Describe describe) {
    const std::size_t start = cursor_.Position();
    const std::optional<std::string_view> item = cursor_.Field();
    if (!item) return EndOfFile(describe() + " is missing");
    const std::optional<std::uint8_t> value = ParseByte(*item);
    if (!value) {
      return Refuse(ImportProblem::kBadValue, cursor_.LineAt(start),
                    describe() + " must be a whole number from 0 to 255, found " + Quote(*item));
    }
    into = *value;
    return true;
  }

  template <class Describe>
  bool ReadColour(Rgb& into, Describe describe) {
    const std::size_t start = cursor_.Position();
    const std::optional<std::string_view> item = cursor_.Field();
    if (!item) return EndOfFile(describe() + " is missing");
    const std::optional<Rgb> value = ParseColour(*item);
    if (!value) {
      return Refuse(
          ImportProblem::kBadValue, cursor_.LineAt(start),
          describe() + " must be six hexadecimal digits (blue, green, red), found " + Quote(*item));
    }
    into = *value;
    return true;
  }

  bool EndOfFile(const std::string& what) {
    return Refuse(ImportProblem::kEndOfFile, cursor_.LastLine(),
                  "the file ends inside " + std::string(section_) + " (begun at line " +
                      std::to_string(cursor_.LineAt(section_start_)) + "): " + what);
  }

  bool Refuse(ImportProblem problem, int line, const std::string& what) {
    refusal_ = ImportRefusal{problem, line, "line " + std::to_string(line) + ": " + what};
    return false;
  }

  Cursor cursor_;
  EditorModel model_;
  const std::filesystem::path& folder_;
  const ImportPictureCheck& check_;
  std::vector<ClearedPicture> cleared_;
  std::optional<ImportRefusal> refusal_;
  std::string_view section_;
  // Where the section being read begins. Its line number is counted only when
  // a message needs it: counting for every header made the import quadratic.
  std::size_t section_start_ = 0;
};

// A values file's content as the file layer read it, refused when it could not
// be read or is longer than any real values file.
ImportResult ImportValuesContent(const Result<FileContent>& content, const std::string& name,
                                 const EditorModel& base, const std::filesystem::path& folder,
                                 const ImportPictureCheck& check) {
  if (!content) return ImportRefusal{ImportProblem::kCannotRead, 0, content.error().message};
  if (content->size > kValuesFileLimit) {
    return ImportRefusal{ImportProblem::kTooLarge, 0,
                         name + " is larger than " + std::to_string(kValuesFileLimit) +
                             " bytes (1 MiB), the most a values file may hold; a full league "
                             "takes about 40,000"};
  }
  const std::string_view text(reinterpret_cast<const char*>(content->bytes.data()),
                              content->bytes.size());
  return Importer(text, base, folder, check).Run();
}

}  // namespace

std::optional<UserMessage> CheckImportedPicture(int slot, const EditorModel& model,
                                                const std::filesystem::path& path) {
  const std::string text = PathToUtf8(path);
  std::error_code ec;
  // A NUL would cut the path the system sees; such a path names no file.
  if (text.find('\0') != std::string::npos || !std::filesystem::exists(path, ec)) {
    return UserMessage{"Oopsie!", "File " + text + "\rdoes not exist - ignored!",
                       UserMessage::Icon::kInformation};
  }
  if (slot == 0) return std::nullopt;
  if (std::optional<PictureRefusal> refusal = CheckPicture(slot, model.slot(slot), path)) {
    return std::move(refusal->message);
  }
  return std::nullopt;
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
