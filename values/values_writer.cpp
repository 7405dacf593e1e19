/*
 * Turns a model into the text of a values file and hands it to the output. SaveValues calls
 * ExportValues, which builds the whole text in one string through a LineWriter, header first and
 * then the sections, so output starts only once the text is complete. The importer takes most
 * values by their position, so the order and the counts of the loops here are part of the file
 * format.
 */
#include "values/values_writer.h"

#include <charconv>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/output_file.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "values/values_format.h"

namespace rinkedit {
namespace {

namespace vf = values_format;

class LineWriter {
 public:
  explicit LineWriter(std::string& out) : out_(out) {}

  void Line(std::string_view text = {}) {
    out_.append(text);
    End();
  }
  void End() { out_.append(vf::kLineEnd); }

  // A text as the model holds it, save for line breaks, which would split the line.
  void Text(std::string_view text) {
    // Only the bytes appended by this call are scanned, so line ends already written stay. A CR LF
    // pair becomes two blanks, which keeps the text's length.
    const std::size_t start = out_.size();
    out_.append(text);
    for (std::size_t i = start; i < out_.size(); ++i) {
      if (out_[i] == '\r' || out_[i] == '\n') out_[i] = ' ';
    }
  }

  void Number(unsigned value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
  }

  void Colour(Rgb rgb) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Takes the highest of the six hex digits first: 0x0000FF, pure red, gives "0000FF".
    for (int shift = 20; shift >= 0; shift -= 4) out_.push_back(kHex[(rgb >> shift) & 0xF]);
  }

  void Comma() { out_.push_back(','); }

 private:
  std::string& out_;
};

void WriteHeader(LineWriter& w) {
  w.Line(vf::kHeaderLine);
  for (const std::string_view line : vf::kCommentLines) w.Line(line);
  w.Line();
}

void WriteSections(LineWriter& w, const EditorModel& model) {
  w.Line(vf::kTeamNames);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    w.Text(model.team(t).name);
    w.End();
  }
  w.Line();

  w.Line(vf::kFranchiseNames);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    w.Text(model.team(t).franchise);
    w.End();
  }
  w.Line();

  w.Line(vf::kTeamSkills);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int s = vf::kFirstCarriedSkill; s <= vf::kLastCarriedSkill; ++s) {
      if (s != vf::kFirstCarriedSkill) w.Comma();
      w.Number(model.team(t).skill(s));
    }
    w.End();
  }
  w.Line();

  w.Line(vf::kTeamColours);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    // Each line pairs a section's start colour with its end colour, stored kSectionCount places
    // further on. Two kits of four sections make 8 lines, the 16 colours a team that the importer
    // counts.
    for (const int kit : {kHomeKit, kAwayKit}) {
      for (int s = 1; s <= layout::kSectionCount; ++s) {
        w.Colour(model.team(t).colour(kit, s));
        w.Comma();
        w.Colour(model.team(t).colour(kit, s + layout::kSectionCount));
        w.End();
      }
    }
  }
  w.Line();

  w.Line(vf::kPlayerStats);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = model.team(t);
    w.Text(vf::kTeamLinePrefix);
    w.Number(static_cast<unsigned>(t));
    w.End();
    for (int p = 1, listed = RosterLength(team); p <= listed; ++p) {
      const Player& player = team.player(p);
      for (int s = 1; s <= layout::kStatCount; ++s) {
        w.Number(player.stat(s));
        w.Comma();
      }
      w.Text(player.name);
      w.End();
    }
  }
  w.Line();

  w.Line(vf::kBpeg);
  // A slot without a picture still gets its line, left empty, because the importer counts 91 paths
  // from slot 0.
  for (int s = 0; s <= layout::kSlotCount; ++s) {
    w.Text(model.slot_file(s));
    w.End();
  }
  w.Line();

  w.Line(vf::kTeamComments);
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      w.Text(ShownComment(model.team(t).comment(c)));
      w.End();
    }
  }
  w.Line();
}

}  // namespace

std::string_view ShownComment(std::string_view comment) {
  // substr shortens to what is there, and a find without a NUL returns npos, which keeps the whole
  // text. The result points into the caller's bytes and must not outlive them.
  comment = comment.substr(0, layout::kCommentTextLength);
  return comment.substr(0, comment.find('\0'));
}

std::string ExportValues(const EditorModel& model) {
  std::string out;
  out.reserve(64 * 1024);
  LineWriter w(out);
  WriteHeader(w);
  WriteSections(w, model);
  return out;
}

Status SaveValues(const OutputName& output, const EditorModel& model,
                  const std::vector<InputFile>& inputs) {
  // The span below only refers to this string, so it has to live until WriteOutput returns.
  const std::string text = ExportValues(model);
  return WriteOutput(output,
                     std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                     inputs, OutputContent::kText);
}

}  // namespace rinkedit
