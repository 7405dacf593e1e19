// Small fixtures for the values file tests: a league model built in code and
// helpers that cut a values file into lines and put it back together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rom/editor_model.h"
#include "values/values_format.h"

namespace rinkedit::testing_values {

// A league with every carried value set and distinct: team t is named
// "TEAM<t>", team 1 has 32 players, team 3 none, the others t % 5 + 1; every
// slot's picture is 320 x 240. Comments are short and hold only characters
// that CommentFilter keeps, so the model survives an export and import whole.
inline EditorModel FixtureModel() {
  EditorModel model;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    team.name = "TEAM" + std::to_string(t);
    team.franchise = "Franchise " + std::to_string(t);
    for (int s = 1; s <= layout::kSkillCount; ++s) team.skill(s) = static_cast<std::uint8_t>(t + s);
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      for (int e = 1; e <= layout::kEndpointCount; ++e) {
        team.colour(kit, e) =
            static_cast<Rgb>((t * 0x010203u + kit * 0x400000u + e * 0x111u) & 0xFFFFFFu);
      }
    }
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      team.comment(c) = "Comment " + std::to_string(c) + " of team " + std::to_string(t) + "!";
    }
    const int players = t == 1 ? 32 : t == 3 ? 0 : t % 5 + 1;
    for (int p = 1; p <= players; ++p) {
      Player& player = team.player(p);
      player.name = "PLAYER " + std::to_string(t) + "-" + std::to_string(p);
      for (int s = 1; s <= layout::kStatCount; ++s) {
        player.stat(s) = static_cast<std::uint8_t>((t * 7 + p * 3 + s) % 255);
      }
    }
  }
  for (int s = 1; s <= layout::kSlotCount; ++s) {
    model.slot(s).width = 320;
    model.slot(s).height = 240;
  }
  return model;
}

// The lines of a values file, without the line ends the writer writes.
inline std::vector<std::string> Lines(std::string_view text) {
  const std::string_view end_of_line = values_format::kLineEnd;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find(end_of_line, start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + end_of_line.size();
  }
  return lines;
}

// The lines joined again, each ended as the writer ends them.
inline std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + std::string(values_format::kLineEnd);
  return text;
}

// Index of the first line equal to `line`; -1 when there is none.
inline int IndexOf(const std::vector<std::string>& lines, std::string_view line) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == line) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace rinkedit::testing_values
