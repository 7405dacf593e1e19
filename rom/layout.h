// The cartridge ROM's layout: every fixed offset, size and count in one place.
// File offsets are byte offsets into the 4 MiB image; addresses stored in the
// ROM are cartridge addresses (offset + kCartridgeBase), big-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rinkedit::layout {

inline constexpr std::size_t kRomSize = 4'194'304;
inline constexpr std::uint32_t kCartridgeBase = 0x800000;

// Counts of the league and the model. Numbering at every interface starts at 1
// (teams 1..28, players 1..32, stats 1..15, ...), as the modding community counts.
inline constexpr int kTeamCount = 28;
inline constexpr int kPlayersPerTeam = 32;
inline constexpr int kStatCount = 15;
inline constexpr int kSkillCount = 7;
inline constexpr int kCommentCount = 4;
inline constexpr int kKitCount = 2;  // 0 home, 1 away
inline constexpr int kSectionCount = 4;
inline constexpr int kEndpointCount = 8;  // endpoint s = start of section s, s + 4 = its end
inline constexpr int kTeamPointerCount = 9;
inline constexpr int kSlotCount = 90;

// Team names: 12 bytes at fixed places, 13 bytes apart.
inline constexpr std::size_t kTeamNameArea = 416'192;
inline constexpr std::size_t kTeamNameStride = 13;
inline constexpr std::size_t kTeamNameLength = 12;

// The 28 team big logos (image slots 15 to 42), back to back.
inline constexpr std::size_t kLogoAreaStart = 416'808;
inline constexpr std::size_t kLogoAreaEnd = 453'732;
inline constexpr int kFirstLogoSlot = 15;
inline constexpr int kLastLogoSlot = 42;
inline constexpr int kFirstCoachSlot = 63;

// TeamRecords: 42 bytes per team, team 1 first; then the TeamTable of their addresses.
inline constexpr std::size_t kTeamRecords = 457'924;
inline constexpr std::size_t kTeamRecordSize = 42;
inline constexpr std::size_t kTeamTable = 459'100;
inline constexpr std::size_t kPlayerListTable = 459'328;

// Fields of a TeamRecord: nine 32-bit addresses (field f at (f - 1) * 4), then three words.
inline constexpr int kFieldTeamName = 1;
inline constexpr int kFieldFranchise = 2;
inline constexpr int kFieldHomeColours = 3;
inline constexpr int kFieldAwayColours = 4;
inline constexpr int kFieldLogo = 5;
inline constexpr int kFieldUnused = 6;
inline constexpr int kFieldPlayerList = 7;
inline constexpr int kFieldSkills = 8;
inline constexpr int kFieldComments = 9;
constexpr std::size_t TeamRecordOffset(int team) {
  return kTeamRecords + static_cast<std::size_t>(team - 1) * kTeamRecordSize;
}
constexpr std::size_t TeamRecordField(int team, int field) {
  return TeamRecordOffset(team) + static_cast<std::size_t>(field - 1) * 4;
}
constexpr std::size_t TeamNameOffset(int team) {
  return kTeamNameArea + static_cast<std::size_t>(team - 1) * kTeamNameStride;
}

// Colour blocks: per kit 4 GradientSections of 16 big-endian ColourWords.
inline constexpr int kWordsPerSection = 16;
inline constexpr std::size_t kSectionBytes = 32;
inline constexpr std::size_t kKitBytes = kSectionCount * kSectionBytes;

// Comments: 4 fields of 30 bytes, at most 29 characters and a NUL.
inline constexpr std::size_t kCommentFieldSize = 30;
inline constexpr std::size_t kCommentTextLength = 29;

// Rosters: records of 15 stat bytes, a name, a NUL; 0xFF where a record would begin ends it.
inline constexpr std::uint8_t kRosterEnd = 0xFF;

// The writer's free space, filled with relocated franchise names, rosters and logos.
inline constexpr std::size_t kFreeAreaStart = 4'032'000;
inline constexpr std::size_t kFreeAreaEnd = kRomSize;
inline constexpr std::size_t kLogoBufferSize = 512'000;

// Slot 43 overlaps slot 44 by four bytes: at most this much may be written into it.
inline constexpr int kSlotOverlappingNext = 43;
inline constexpr std::size_t kSlot43Capacity = 43'080;

// BPEG picture header.
inline constexpr std::size_t kBpegWidthOffset = 4;
inline constexpr std::size_t kBpegHeightOffset = 6;
inline constexpr std::size_t kBpegQuantiserOffset = 96;
inline constexpr std::size_t kBpegHeaderSize = kBpegQuantiserOffset + 1;
inline constexpr int kBpegUnit = 16;  // width and height are stored in 16-pixel units

static_assert(kTeamNameArea + kTeamCount * kTeamNameStride <= 416'556);
static_assert(kTeamRecords + kTeamCount * kTeamRecordSize == kTeamTable);
static_assert(kTeamTable + kTeamCount * 4 <= kPlayerListTable);
static_assert(kLogoAreaEnd - kLogoAreaStart == 36'924);
static_assert(kFreeAreaEnd - kFreeAreaStart == 162'304);
static_assert(kCartridgeBase + kRomSize <= 0x01000000, "addresses keep their top byte 0");

constexpr bool IsLogoSlot(int slot) {
  return slot >= kFirstLogoSlot && slot <= kLastLogoSlot;
}
constexpr int LogoSlotOfTeam(int team) {
  return kFirstLogoSlot - 1 + team;
}

// A stored address of exactly kCartridgeBase is file offset 0.
constexpr std::uint32_t AddressOf(std::size_t offset) {
  return kCartridgeBase + static_cast<std::uint32_t>(offset);
}

}  // namespace rinkedit::layout
