// The values file of the synthetic sample ROM: what the export writes and what
// survives an export and import.
#include <gtest/gtest.h>

#include <algorithm>

#include "rom/game_font.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "tests/values/values_fixture.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

using testing_values::IndexOf;
using testing_values::Join;
using testing_values::Lines;

const EditorModel& SampleModel() {
  static const EditorModel model = ParseRom(MakeSampleRom()).value().model;
  return model;
}

std::optional<CoreError> AcceptAll(int, const EditorModel&, const std::filesystem::path&) {
  return std::nullopt;
}

TEST(SampleValues, ExportExcerpt) {
  const std::vector<std::string> lines = Lines(ExportValues(SampleModel()));
  const auto at = [&](int line) { return lines.at(static_cast<std::size_t>(line - 1)); };
  EXPECT_EQ(at(1), "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane");
  EXPECT_EQ(at(8), "");
  EXPECT_EQ(at(9), "[Team names]");
  EXPECT_EQ(at(10), "ALDERHOLM");
  EXPECT_EQ(at(37), "COLDSPIRE");
  EXPECT_EQ(at(39), "[Franchise names]");
  EXPECT_EQ(at(40), "ICEWARDENS");
  EXPECT_EQ(at(69), "[Team skills]");
  EXPECT_EQ(at(70), "40,30,40,0,40");
  EXPECT_EQ(at(99), "[Team colours]");
  EXPECT_EQ(at(100), "D8C898,60CCD8");
  EXPECT_EQ(at(325), "[Player stats]");
  EXPECT_EQ(at(326), "Team 1");
  EXPECT_EQ(at(327), "95,28,17,29,46,94,43,63,67,49,76,0,1,71,20,T. DUSOLEN");
  EXPECT_EQ(at(326 + 33), "Team 2");  // team 1 has all 32 players

  // [BPEG]: no file chosen, so 91 empty lines, then the empty line and comments.
  const int bpeg = IndexOf(lines, "[BPEG]");
  for (int i = 1; i <= 92; ++i) EXPECT_EQ(lines[bpeg + i], "") << i;
  EXPECT_EQ(lines[bpeg + 93], "[Team comments]");
  // A comment is written as the game shows it, up to its NUL.
  EXPECT_EQ(lines[bpeg + 94 + 7], "A SOLID TWO-WAY CLUB");
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(bpeg + 94 + 112 + 1));
}

// Most of the sample's comments hold bytes after their NUL. An export and
// import changes nothing the game shows: into the same league every byte stays,
// into another league each comment arrives as the game showed it.
TEST(SampleValues, RoundTripLeavesEveryCommentAsTheGameShowsIt) {
  const EditorModel& sample = SampleModel();
  int hidden_bytes = 0;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      hidden_bytes += ShownComment(sample.team(t).comment(c)) != sample.team(t).comment(c);
    }
  }
  ASSERT_GT(hidden_bytes, 50);

  const std::string text = ExportValues(sample);
  EXPECT_EQ(text.find('\0'), std::string::npos);
  const ImportResult same = ImportValues(text, sample, {}, AcceptAll);
  ASSERT_TRUE(same) << Describe(same.error());
  EXPECT_EQ(same.value().model, sample);

  EditorModel other = sample;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int c = 1; c <= layout::kCommentCount; ++c) other.team(t).comment(c) = "OLD";
  }
  const ImportResult into_other = ImportValues(text, other, {}, AcceptAll);
  ASSERT_TRUE(into_other) << Describe(into_other.error());
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      const std::string shown(ShownComment(sample.team(t).comment(c)));
      EXPECT_EQ(into_other.value().model.team(t).comment(c), CommentFilter(shown))
          << "team " << t << " comment " << c;
    }
  }
  EXPECT_EQ(ExportValues(into_other.value().model), text);
}

}  // namespace
}  // namespace rinkedit
