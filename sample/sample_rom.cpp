/*
 * Builds a whole sample ROM image in memory from a seed: a header and filler for each picture
 * slot, then the teams one by one. Team data of varying length is laid end to end by a single
 * cursor, and the address of each piece goes into the team's record once its place is known. All
 * random values come from one generator, so equal seeds give equal bytes, and adding, dropping or
 * moving a single draw changes what is drawn after it.
 */
#include "sample/sample_rom.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string>
#include <string_view>

#include "data/slot_table.h"
#include "rom/layout.h"
#include "rom/league_rules.h"
#include "rom/rom_image.h"

namespace rinkedit {
namespace {

// The team data lies in the gap between slot 46 and slot 47, where no slot and
// nothing the writer fills ever reaches.
constexpr std::size_t kTeamDataStart = 600'000;
// Only the assert in Build reads this, and NDEBUG removes that assert, hence maybe_unused.
[[maybe_unused]] constexpr std::size_t kTeamDataEnd = 2'676'544;  // slot 47
static_assert(kTeamDataStart >= 580'432);

// Invented names: no real team, franchise or person.
constexpr std::array<std::string_view, layout::kTeamCount> kTeamNames = {
    "ALDERHOLM",  "BRISKMOOR",   "CALDERWICK", "DUNMARROW",  "ELKSTONE",     "FROSTVALE",
    "GLENHARROW", "HOLLOWMERE",  "ISENFORD",   "JARROWLAKE", "KESTRELTON",   "LOWENBROOK",
    "MARROWBY",   "NORTH CAIRN", "OSTERVALE",  "PINEHOLT",   "QUARRYTON",    "RIMEFIELD",
    "SLEETWATER", "TARNBURY",    "ULVERHOLT",  "VESPERMOOR", "HIGH WINTERS", "YARROWDALE",
    "ZEALFORD",   "ASHENCROFT",  "BRINEMOUTH", "COLDSPIRE",
};
// Paired with kTeamNames by index. The longest, BLIZZARD OWLS, has 13 characters, just what
// StoredFranchise keeps.
constexpr std::array<std::string_view, layout::kTeamCount> kFranchises = {
    "ICEWARDENS",  "FROSTMOTHS",   "SLEETFOXES",  "GLACIERHOGS",   "SNOWOXEN",    "FLOEHAWKS",
    "DRIFTBEARS",  "ICEOTTERS",    "HAILRAMS",    "CHILLHOUNDS",   "TUNDRAKITES", "PUCKWARDENS",
    "STOATGUARD",  "FROSTBUCKS",   "SNOWLYNXES",  "RIMEBOARS",     "COLDHERONS",  "ICEMARTENS",
    "FLURRY CATS", "SLEETBISON",   "GALEWOLVES",  "WHITEPIKES",    "NORDSKATERS", "ICECLEAVERS",
    "HOARFROSTS",  "FJORDRUNNERS", "DRIFTCRANES", "BLIZZARD OWLS",
};
// At most three letters each, so the longest player name is 3 + 3 * 3 = 12 characters, within the
// 15 that StoredPlayerName keeps.
constexpr std::array<std::string_view, 24> kSyllables = {
    "VAR", "KO",  "LEN", "DRA", "MI", "SKO", "TA",  "RIN", "BOR", "NE", "VIK", "SO",
    "HAL", "MAR", "TU",  "KEL", "ZO", "RA",  "PEL", "LO",  "GAN", "DU", "FEN", "YA",
};
// Comment lines use only what the comment filter keeps.
constexpr std::array<std::string_view, 16> kCommentTexts = {
    "FAST SKATERS, WEAK DEFENSE",  "STRONG IN THE CORNERS",    "GOALIE IS THE STAR",
    "WATCH THEIR POWER PLAY!",     "YOUNG TEAM, BIG HOPES",    "DON'T LET THEM SHOOT",
    "A SOLID TWO-WAY CLUB",        "BEST FACE-OFF MEN AROUND", "SLOW START, STRONG FINISH.",
    "THE CROWD IS THE 6TH MAN",    "TOUGH ON THE BOARDS",      "NEEDS A SHARP SHOOTER",
    "PENALTY KILL IS WORLD CLASS", "HEAVY HITTERS ON DEFENSE", "QUICK PASSES, NO FEAR",
    "CHAMPIONS 3 TIMES, HUNGRY!",
};

// Plausible picture sizes in pixels for the kinds of slot, whole 16-pixel units.
struct Dims {
  int width, height;
};
constexpr std::array<Dims, 6> kBackgroundDims = {
    {{320, 240}, {320, 208}, {256, 224}, {288, 208}, {160, 96}, {192, 128}}};
constexpr std::array<Dims, 4> kLogoDims = {{{64, 64}, {80, 64}, {64, 48}, {96, 64}}};
constexpr std::array<Dims, 2> kCoachDims = {{{320, 240}, {320, 224}}};
constexpr std::array<std::uint8_t, 11> kQuantisers = {1, 8, 10, 20, 24, 30, 40, 50, 59, 79, 99};

// xorshift32: small, fast and the same on every platform.
class Random {
 public:
  // The odd multiplier keeps different seeds apart, and the added constant makes seed 0 usable. A
  // state of 0 must be replaced, since shifts and xors would leave it 0 for good.
  explicit Random(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {
    if (state_ == 0) state_ = 1;
  }
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A number in [low, high].
  int Between(int low, int high) {
    // Both ends are included: Between(18, 26) takes the draw modulo 9 and adds 18. `low` must not
    // exceed `high`, as high = low - 1 would divide by zero. A draw is used up even when both are
    // equal.
    return low + static_cast<int>(Next() % static_cast<std::uint32_t>(high - low + 1));
  }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(Next() >> 24); }
  template <class Array>
  const auto& Pick(const Array& array) {
    // Returns a reference into `array`, which must not be empty and must outlive the result.
    return array[Next() % array.size()];
  }

 private:
  std::uint32_t state_;
};

// One builder makes one image: cursor_ is never set back, so a second Build would lay its team
// data behind the first.
class SampleBuilder {
 public:
  explicit SampleBuilder(std::uint32_t seed) : random_(seed) {}

  // The pictures take their draws first, so a change to the slot table also changes the teams'
  // values. The assert checks at the end that the team data has stayed clear of slot 47.
  std::vector<std::uint8_t> Build() {
    WritePictures();
    for (int t = 1; t <= layout::kTeamCount; ++t) WriteTeam(t);
    assert(cursor_ <= kTeamDataEnd);
    return std::vector<std::uint8_t>(image_.bytes().begin(), image_.bytes().end());
  }

 private:
  // A BPEG header at every slot's start, deterministic filler behind it. Slots
  // are written in order, so slot 44's header lands on the last four bytes of
  // slot 43, as in the game's ROM.
  void WritePictures() {
    for (const SlotEntry& slot : SlotTable()) {
      auto bytes = image_.mutable_bytes().subspan(slot.start, slot.size());
      // The filler covers the header's bytes too, so the header has to be written after it.
      for (std::uint8_t& byte : bytes) byte = random_.Byte();
      // The first test that holds decides. Slot 1 has a fixed size and quantiser and uses no draw
      // for either.
      Dims dims = slot.slot == 1                         ? Dims{320, 240}
                  : layout::IsLogoSlot(slot.slot)        ? random_.Pick(kLogoDims)
                  : slot.slot >= layout::kFirstCoachSlot ? random_.Pick(kCoachDims)
                                                         : random_.Pick(kBackgroundDims);
      const std::uint8_t quantiser = slot.slot == 1 ? 30 : random_.Pick(kQuantisers);
      std::copy_n("BPEG", 4, bytes.begin());
      image_.WriteBe16(slot.start + layout::kBpegWidthOffset,
                       static_cast<std::uint16_t>(dims.width / layout::kBpegUnit));
      image_.WriteBe16(slot.start + layout::kBpegHeightOffset,
                       static_cast<std::uint16_t>(dims.height / layout::kBpegUnit));
      image_.WriteByte(slot.start + layout::kBpegQuantiserOffset, quantiser);
    }
  }

  // Reserves `length` bytes of the team data area.
  std::size_t Take(std::size_t length) {
    // Pieces abut without padding: the first franchise, ICEWARDENS, takes 10 + 1 bytes from
    // 600,000, so the first kit starts at 600,011. The limit is checked only at the end of Build.
    const std::size_t at = cursor_;
    cursor_ += length;
    return at;
  }

  void WriteAddressField(int team, int field, std::size_t target) {
    image_.WriteAddress(layout::TeamRecordField(team, field), target);
  }

  // The team name has a fixed place in the image and the logo is a slot. The other pieces lie in
  // the team data area in the order they are taken here.
  void WriteTeam(int t) {
    const std::size_t name_at = layout::TeamNameOffset(t);
    std::string name(kTeamNames[static_cast<std::size_t>(t - 1)]);
    // A field of fixed width: a short name is padded with spaces so that it fills the field, and
    // no NUL follows.
    name.resize(layout::kTeamNameLength, ' ');
    WriteText(name_at, name);
    WriteAddressField(t, layout::kFieldTeamName, name_at);

    const std::string_view franchise = kFranchises[static_cast<std::size_t>(t - 1)];
    // The extra byte is for the NUL, which WriteText does not write. It relies on this part of the
    // image being untouched until now.
    const std::size_t franchise_at = Take(franchise.size() + 1);
    WriteText(franchise_at, franchise);  // the NUL is already there
    WriteAddressField(t, layout::kFieldFranchise, franchise_at);

    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      const std::size_t at = Take(layout::kKitBytes);
      for (int s = 0; s < layout::kSectionCount; ++s) {
        WriteSection(at + static_cast<std::size_t>(s) * layout::kSectionBytes);
      }
      // The kits' address fields are consecutive, so the kit number is simply added to the first.
      WriteAddressField(t, layout::kFieldHomeColours + kit, at);
    }

    WriteAddressField(t, layout::kFieldLogo, Slot(layout::LogoSlotOfTeam(t)).start);
    const std::size_t unused_at = Take(16);
    for (std::size_t i = 0; i < 16; ++i) image_.WriteByte(unused_at + i, random_.Byte());
    WriteAddressField(t, layout::kFieldUnused, unused_at);

    // The roster's length is known only once it is written, so its start is noted from the cursor
    // beforehand instead of through Take.
    const std::size_t roster_at = cursor_;
    WriteRoster(t);
    WriteAddressField(t, layout::kFieldPlayerList, roster_at);
    // The roster's address is held twice, in the record and in this table of 4-byte entries, and
    // the two must agree.
    image_.WriteAddress(layout::kPlayerListTable + static_cast<std::size_t>(t - 1) * 4, roster_at);

    // Byte 0 is 1 to 9, bytes 1 to 5 are multiples of ten from 0 to 40, and byte 6 is 0 to 3. Byte
    // 7 is reserved but not written.
    const std::size_t skills_at = Take(8);
    image_.WriteByte(skills_at, static_cast<std::uint8_t>(random_.Between(1, 9)));
    for (std::size_t j = 1; j <= 5; ++j) {
      image_.WriteByte(skills_at + j, static_cast<std::uint8_t>(10 * random_.Between(0, 4)));
    }
    image_.WriteByte(skills_at + 6, static_cast<std::uint8_t>(random_.Between(0, 3)));
    WriteAddressField(t, layout::kFieldSkills, skills_at);

    // The comment fields are of equal size and adjacent, so one address serves for all of them.
    const std::size_t comments_at = Take(layout::kCommentCount * layout::kCommentFieldSize);
    for (int c = 0; c < layout::kCommentCount; ++c) {
      WriteComment(t, c, comments_at + static_cast<std::size_t>(c) * layout::kCommentFieldSize);
    }
    WriteAddressField(t, layout::kFieldComments, comments_at);

    // Three 2-byte words follow the record's last address. For team 3 the first two are 9 and
    // 0x0103; the third is random.
    const std::size_t words = layout::TeamRecordField(t, layout::kTeamPointerCount + 1);
    image_.WriteBe16(words, static_cast<std::uint16_t>(t * 3));
    image_.WriteBe16(words + 2, static_cast<std::uint16_t>(0x0100 + t));
    image_.WriteBe16(words + 4, static_cast<std::uint16_t>(random_.Next()));
    image_.WriteAddress(layout::kTeamTable + static_cast<std::size_t>(t - 1) * 4,
                        layout::TeamRecordOffset(t));
  }

  // Writes just the bytes of `text`, NULs inside it included, and adds neither padding nor an end
  // mark.
  void WriteText(std::size_t at, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      image_.WriteByte(at + i, static_cast<std::uint8_t>(text[i]));
    }
  }

  // A smooth ramp from one colour to another: 5-bit red, 5-bit blue, 6-bit green.
  void WriteSection(std::size_t at) {
    // Separate declarators are evaluated from left to right, which fixes the order of the draws.
    // As arguments of one call their order would be unspecified.
    const int r0 = random_.Between(0, 31), r1 = random_.Between(0, 31);
    const int b0 = random_.Between(0, 31), b1 = random_.Between(0, 31);
    const int g0 = random_.Between(0, 63), g1 = random_.Between(0, 63);
    const int last = layout::kWordsPerSection - 1;
    for (int i = 0; i <= last; ++i) {
      // Multiplying before dividing makes the ramp hit both ends exactly: i = 0 gives r0 and i =
      // last gives r1. With 16 words, red from 0 to 31 is 31 * 7 / 15 = 14 at i = 7.
      const int r = r0 + (r1 - r0) * i / last;
      const int b = b0 + (b1 - b0) * i / last;
      const int g = g0 + (g1 - g0) * i / last;
      // Red fills bits 11 to 15, blue 6 to 10 and green 0 to 5. Red 31, blue 0 and green 63 give
      // 0xF83F.
      image_.WriteBe16(at + static_cast<std::size_t>(i) * 2,
                       static_cast<std::uint16_t>((r << 11) | (b << 6) | g));
    }
  }

  // 29 characters at most and a NUL; what follows the NUL is left over from an
  // older, longer text, and in some fields a line break.
  void WriteComment(int t, int c, std::size_t at) {
    std::string field(random_.Pick(kCommentTexts));
    // The text above is drawn even when it is replaced here, so the number of draws stays the
    // same. Team 7's comment 0 is one such line.
    if ((t + c) % 7 == 0) field = "THE OLDEST CLUB IN THE LEAGUE";  // exactly 29
    field.push_back('\0');
    if ((t + c) % 5 == 0) field += "\r\n";
    const std::string_view leftover = random_.Pick(kCommentTexts);
    // The leftover is copied from its own first character, and NULs fill whatever it does not
    // reach.
    for (std::size_t i = 0; field.size() < layout::kCommentFieldSize; ++i) {
      field.push_back(i < leftover.size() ? leftover[i] : '\0');
    }
    // The cut keeps the write inside this field even if text, NUL and line break were already
    // longer than it.
    WriteText(at, field.substr(0, layout::kCommentFieldSize));
  }

  std::string PlayerName() {
    std::string name;
    name.push_back(static_cast<char>('A' + random_.Between(0, 25)));
    name += ". ";
    const int syllables = random_.Between(2, 3);
    for (int i = 0; i < syllables; ++i) name += random_.Pick(kSyllables);
    return name;
  }

  // Team 3 has no players, team 1 has 32, the others 18 to 26; each ends with a
  // block of goalkeepers.
  void WriteRoster(int t) {
    // Teams 1 and 3 use no draw for their count, but the number of goalkeepers is drawn for every
    // team.
    const int count = t == 3 ? 0 : t == 1 ? layout::kPlayersPerTeam : random_.Between(18, 26);
    const int goalkeepers = random_.Between(2, 3);
    for (int p = 1; p <= count; ++p) {
      // With 20 players and 2 goalkeepers, players 19 and 20 are the goalkeepers.
      const bool goalkeeper = count > 0 && p > count - goalkeepers;
      // Zeroed first, so a stat that nothing below sets is stored as 0.
      std::array<std::uint8_t, layout::kStatCount> stats{};
      const auto set = [&](int stat, int value) {
        stats[static_cast<std::size_t>(stat - 1)] = static_cast<std::uint8_t>(value);
      };
      set(1, random_.Between(1, 98));  // well below StatLimit(1)
      set(2, random_.Between(18, 40));
      if (goalkeeper) {
        set(3, random_.Between(0, 60));
        set(4, random_.Between(10, 99));
        set(5, random_.Between(0, 99));
        set(kStyleStat, random_.Between(0, static_cast<int>(kStyleNames.size()) - 1));
        set(kPositionStat, kGoalkeeperCode);
        set(kFlagStat, random_.Between(0, 1));
      } else {
        // Kept in variables because their sum is stored as a stat too and must match them; it is
        // at most 90.
        const int goals = random_.Between(0, 40), assists = random_.Between(0, 50);
        set(3, goals);
        set(4, assists);
        set(kSkaterSumStat, goals + assists);
        set(kFirstRatingStat, random_.Between(30, 99));
        set(kPositionStat, (p - 1) % kGoalkeeperCode);
        set(kFlagStat, random_.Between(0, (1 << kFlagBits) - 1));
      }
      // Starts one past kFirstRatingStat, which the skater branch has already set.
      for (int stat = kFirstRatingStat + 1; stat <= kLastRatingStat; ++stat) {
        set(stat, random_.Between(30, 99));
      }
      set(11, random_.Between(0, 99));
      set(kHandStat, random_.Between(0, static_cast<int>(kHandNames.size()) - 1));
      set(15, random_.Between(0, 20));
      // A player is the stats, then the name, then a NUL, with the next player right behind. Names
      // vary in length, so a player is found only by walking the roster from its start.
      const std::size_t at = Take(stats.size());
      image_.Write(at, stats);
      const std::string name = PlayerName();
      WriteText(Take(name.size() + 1), name);
    }
    // The end mark stands where the next player's stat 1 would be, so no stat 1 may equal it. Team
    // 3's roster is this byte alone.
    image_.WriteByte(Take(1), layout::kRosterEnd);
  }

  Random random_;
  RomImage image_;
  // The next free byte of the team data area; only Take moves it.
  std::size_t cursor_ = kTeamDataStart;
};

}  // namespace

// A new builder for each call starts generator and cursor afresh, so calls do not affect one
// another.
std::vector<std::uint8_t> MakeSampleRom(std::uint32_t seed) {
  return SampleBuilder(seed).Build();
}

}  // namespace rinkedit
