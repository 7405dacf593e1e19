#include "sample/sample_rom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/slot_table.h"
#include "rom/rom_loader.h"

namespace rinkedit {
namespace {

// Where the sample keeps franchise names, colours, skills, comments and rosters:
// between slot 46 and slot 47, outside every slot and the writer's free area.
constexpr std::size_t kGapStart = 580'432;
constexpr std::size_t kGapEnd = 2'676'544;

TEST(SampleRom, IsDeterministicForASeed) {
  const auto first = MakeSampleRom(7);
  EXPECT_EQ(first, MakeSampleRom(7));
  EXPECT_NE(first, MakeSampleRom(8));
  EXPECT_EQ(MakeSampleRom(), MakeSampleRom(1));
}

TEST(SampleRom, EverySeedTriedLoadsWithoutWarnings) {
  for (std::uint32_t seed : {0u, 1u, 2u, 0xFFFFFFFFu}) {
    const CoreResult<LoadedRom> loaded = ParseRom(MakeSampleRom(seed));
    ASSERT_TRUE(loaded.ok()) << "seed " << seed << ": " << Describe(loaded.error());
    EXPECT_TRUE(loaded->warnings.empty());
  }
}

TEST(SampleRom, HasTheShapeTheToolsRelyOn) {
  const auto bytes = MakeSampleRom(1);
  const LoadedRom loaded = ParseRom(bytes).value();
  const RomImage& image = loaded.image;
  const auto upper_ascii = [](const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
      return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '.';
    });
  };
  bool line_break_after_nul = false;
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& team = loaded.model.team(t);
    SCOPED_TRACE("team " + std::to_string(t));
    EXPECT_TRUE(upper_ascii(team.name));
    EXPECT_TRUE(upper_ascii(team.franchise));
    EXPECT_LE(team.franchise.size(), 13u);
    for (int f : {2, 3, 4, 6, 7, 8, 9}) {
      EXPECT_GE(team.pointer(f), kGapStart) << "field " << f;
      EXPECT_LT(team.pointer(f), kGapEnd) << "field " << f;
    }
    EXPECT_EQ(image.ReadBe32(layout::kPlayerListTable + (t - 1) * 4),
              layout::AddressOf(team.pointer(layout::kFieldPlayerList)));
    for (int j = 2; j <= 6; ++j) {
      EXPECT_EQ(team.skill(j) % 10, 0);
      EXPECT_LE(team.skill(j), 40);
    }
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      const std::string& comment = team.comment(c);
      const std::size_t nul = comment.find('\0');
      ASSERT_NE(nul, std::string::npos);
      if (comment.find("\r\n", nul) != std::string::npos) line_break_after_nul = true;
    }

    int players = 0;
    while (players < 32 && !team.player(players + 1).name.empty()) ++players;
    EXPECT_EQ(players, t == 3 ? 0 : t == 1 ? 32 : std::clamp(players, 18, 26));
    // Goalkeepers (position code 5) form one block at the end of the roster.
    int first_goalkeeper = players + 1;
    while (first_goalkeeper > 1 && team.player(first_goalkeeper - 1).stat(12) == 5) {
      --first_goalkeeper;
    }
    if (players > 0) {
      EXPECT_LE(first_goalkeeper, players - 1);
    }
    for (int p = 1; p <= players; ++p) {
      const Player& player = team.player(p);
      EXPECT_TRUE(upper_ascii(player.name)) << player.name;
      EXPECT_LE(player.name.size(), 15u);
      EXPECT_EQ(player.stat(12) == 5, p >= first_goalkeeper) << "player " << p;
      EXPECT_LE(player.stat(13), 1);
      EXPECT_LT(player.stat(14), 128);
      for (int s = 6; s <= 10; ++s) EXPECT_LE(player.stat(s), 99);
    }
  }
  EXPECT_TRUE(line_break_after_nul);

  // Outside the slots and the team data, the free area is untouched.
  const auto free_area =
      image.Read(layout::kFreeAreaStart, layout::kRomSize - layout::kFreeAreaStart);
  EXPECT_TRUE(std::all_of(free_area->begin(), free_area->end(), [](auto b) { return b == 0; }));
  // Logos lie back to back, exactly where the slot table places them.
  for (int slot = layout::kFirstLogoSlot; slot <= layout::kLastLogoSlot; ++slot) {
    EXPECT_EQ(image.ReadBe32(Slot(slot).start), 0x42504547u) << "slot " << slot;
  }
  // Slot 43's last four bytes are slot 44's magic, as in the game's ROM.
  EXPECT_EQ(image.ReadBe32(Slot(43).end - 4), 0x42504547u);
}

}  // namespace
}  // namespace rinkedit
