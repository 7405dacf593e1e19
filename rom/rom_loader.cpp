/*
 * Builds an editable model and a list of warnings from the bytes of a cartridge. After the size
 * check, the passes run in a fixed order, because later ones use what earlier ones stored: team
 * pointers, logos, picture slots, texts, rosters, then colours and skills. The first pass that
 * fails ends the load with its error, while conditions the model can live with become warning
 * texts. Positions read from the image may point anywhere, so they are range-checked before use.
 * The file and byte entry points differ only in how they obtain the image.
 */
#include "rom/rom_loader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <system_error>
#include <utility>

#include "base/file_io.h"
#include "data/quality_table.h"
#include "data/slot_table.h"
#include "rom/bpeg_header.h"
#include "rom/colour.h"
#include "rom/loader_problems.h"
#include "rom/logo_finder.h"
#include "rom/save_conflicts.h"

namespace rinkedit {
namespace {

using layout::kCartridgeBase;

// A refusal about `field` of team `t`, whose name the loader may not know yet.
CoreError FieldError(Problem problem, int t, int field) {
  return {.problem = problem, .where = {.team = t, .field = field}};
}

// Appends the plain decimal digits of `number`.
void AppendNumber(std::string& text, int number) {
  // A 32-bit int needs at most 11 characters with its sign, so to_chars always has room and its
  // error code is not looked at.
  char digits[16];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
  text.append(digits, end);
}

// Pass 3: every team's record through the TeamTable, and the nine addresses in it.
CoreStatus ReadTeamPointers(const RomImage& image, EditorModel& model, LogoTargets& logos) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    // Teams count from 1 and entries take four bytes, so team 3 is at kTeamTable + 8. The read
    // below is dereferenced untested, which needs the whole table to lie inside kRomSize.
    const std::size_t entry_offset = layout::kTeamTable + static_cast<std::size_t>(t - 1) * 4;
    const std::uint32_t entry = *image.ReadBe32(entry_offset);
    // Tested before the subtraction below, which would wrap around for such an entry, and reported
    // as a problem of its own.
    if (entry < kCartridgeBase) {
      return CoreError{.problem = rom_problem::kTeamEntryBelowBase,
                       .where = {.team = t},
                       .expected = kCartridgeBase,
                       .found = entry};
    }
    const std::size_t record = entry - kCartridgeBase;
    const std::size_t fields_size = layout::kTeamPointerCount * 4;
    // One check for the whole block of pointers; after it the ReadBe32 calls in the field loop
    // cannot come back empty.
    if (!image.Contains(record, fields_size)) {
      return CoreError{
          .problem = rom_problem::kTeamRecordOutside, .where = {.team = t}, .found = entry};
    }
    Team& team = model.team(t);
    for (int f = 1; f <= layout::kTeamPointerCount; ++f) {
      const std::uint32_t address = *image.ReadBe32(record + static_cast<std::size_t>(f - 1) * 4);
      const std::optional<std::size_t> offset = RomImage::OffsetOfAddress(address);
      if (f == layout::kFieldLogo || f == layout::kFieldUnused) {
        // Not read through here: the logo finder decides whether +16 is
        // followed, +20 is only kept.
        team.pointer(f) = offset.value_or(0);
        // The model stores 0 for an address outside the image; `logos` keeps the nullopt, so that
        // case stays distinct from a real offset 0.
        if (f == layout::kFieldLogo) logos[static_cast<std::size_t>(t - 1)] = offset;
        continue;
      }
      if (!offset) {
        CoreError error = FieldError(rom_problem::kFieldAddressOutside, t, f);
        error.found = address;
        return error;
      }
      team.pointer(f) = *offset;
    }
  }
  return CoreStatus::Ok();
}

// Pass 4: a BPEG picture with a known quantiser at every slot's start.
CoreStatus CheckSlots(const RomImage& image, EditorModel& model) {
  static constexpr std::uint8_t kMagic[] = {'B', 'P', 'E', 'G'};
  for (const SlotEntry& entry : SlotTable()) {
    // A team's logo is checked where it was found, its slot's start unless repacked.
    const std::size_t start = layout::IsLogoSlot(entry.slot)
                                  ? model.team(entry.slot - layout::kFirstLogoSlot + 1).logo.offset
                                  : entry.start;
    const auto header = image.Read(start, layout::kBpegHeaderSize);
    // The magic is compared only when the whole header lies inside the image.
    if (!header || !std::equal(std::begin(kMagic), std::end(kMagic), header->begin())) {
      Where where = SlotPlace(entry.slot);
      where.at = start;
      return CoreError{.problem = rom_problem::kNoPicture, .where = where};
    }
    SlotInfo& slot = model.slot(entry.slot);
    // The header counts in units of kBpegUnit; the model holds the multiplied size. The untested
    // reads rely on both size fields lying within the header just read.
    slot.width = *image.ReadBe16(start + layout::kBpegWidthOffset) * layout::kBpegUnit;
    slot.height = *image.ReadBe16(start + layout::kBpegHeightOffset) * layout::kBpegUnit;
    const std::uint8_t quantiser = (*header)[layout::kBpegQuantiserOffset];
    const std::optional<int> quality = QualityOfQuantiser(quantiser);
    // An unknown quantiser is refused, since both the model and the label below need a quality.
    if (!quality) {
      return CoreError{.problem = rom_problem::kSlotQuantiser,
                       .where = SlotPlace(entry.slot),
                       .found = quantiser};
    }
    slot.quality = *quality;
    slot.label.reserve(entry.label.size() + SlotInfo::kDecorationRoom);
    // Assigned, not appended, so an earlier label is replaced. "Rink" with 320, 224 and 80 becomes
    // "Rink (320x224, compression:80%)".
    slot.label.assign(entry.label);
    slot.label += " (";
    AppendNumber(slot.label, slot.width);
    slot.label += 'x';
    AppendNumber(slot.label, slot.height);
    slot.label += ", compression:";
    AppendNumber(slot.label, slot.quality);
    slot.label += "%)";
  }
  return CoreStatus::Ok();
}

// The `length` bytes a team's field points at, or a refusal naming team and field.
CoreResult<std::span<const std::uint8_t>> FieldBytes(const RomImage& image, const Team& team, int t,
                                                     int field, std::size_t length) {
  // ReadTeamPointers made sure that this offset is inside the image, but `length` bytes from there
  // may still run past its end. The error records the start and length of the range that did not
  // fit; on success the result is a view into the image.
  const std::size_t offset = team.pointer(field);
  const auto bytes = image.Read(offset, length);
  if (!bytes) {
    CoreError error = FieldError(rom_problem::kFieldPastEnd, t, field);
    error.where.at = offset;
    error.size = length;
    return error;
  }
  return *bytes;
}

// The bytes from `offset` up to, not including, the next NUL; nullopt when the
// image ends first.
std::optional<std::span<const std::uint8_t>> NulTerminated(const RomImage& image,
                                                           std::size_t offset) {
  // Comes first because subspan must not start past the end; an offset equal to the size has no
  // room for a NUL either.
  if (offset >= image.size()) return std::nullopt;
  const std::span<const std::uint8_t> rest = image.bytes().subspan(offset);
  const void* nul = std::memchr(rest.data(), 0, rest.size());
  if (nul == nullptr) return std::nullopt;
  // The distance to the NUL is the length of the text. A NUL right at `offset` gives an empty
  // span, which callers must tell apart from nullopt.
  return rest.first(static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - rest.data()));
}

// ROM bytes as a text, one char per byte, without a temporary copy.
void AssignBytes(std::string& text, std::span<const std::uint8_t> bytes) {
  // The length is passed along, so NUL bytes inside a fixed-size field are kept and do not cut the
  // text short.
  text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Strips spaces only; other padding bytes stay. For "  Reds " first is 2 and last is 5, so 4
// characters from index 2 remain. A field of nothing but spaces gives an empty text.
std::string TrimBlanks(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.begin(), bytes.end());
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Pass 5: team name, franchise name and the four comment fields.
CoreStatus ReadTeamTexts(const RomImage& image, EditorModel& model) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    const auto name = FieldBytes(image, team, t, layout::kFieldTeamName, layout::kTeamNameLength);
    if (!name) return name.error();
    team.name = TrimBlanks(*name);

    // Unlike the fixed-length team name, the franchise name has no stored length and runs up to
    // its NUL.
    const auto franchise = NulTerminated(image, team.pointer(layout::kFieldFranchise));
    if (!franchise) {
      return FieldError(rom_problem::kTextUnterminated, t, layout::kFieldFranchise);
    }
    AssignBytes(team.franchise, *franchise);

    // Fetched as one block, so a single range check covers the subspans taken below.
    const auto comments = FieldBytes(image, team, t, layout::kFieldComments,
                                     layout::kCommentCount * layout::kCommentFieldSize);
    if (!comments) return comments.error();
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      const auto field = comments->subspan(
          static_cast<std::size_t>(c - 1) * layout::kCommentFieldSize, layout::kCommentFieldSize);
      AssignBytes(team.comment(c), field);
    }
  }
  return CoreStatus::Ok();
}

// Pass 7: the roster of each team, its first 32 players into the model. A longer
// roster is walked to its end only to tell the user how many were left out.
CoreStatus ReadRosters(const RomImage& image, EditorModel& model,
                       std::vector<std::string>& warnings) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    std::size_t o = team.pointer(layout::kFieldPlayerList);
    int count = 0;
    bool cut_short = false;  // the tail past player 32 runs off the image
    while (true) {
      const std::optional<std::uint8_t> first = image.ReadByte(o);
      if (!first) {
        // With exactly kPlayersPerTeam players read, a missing end mark is still an error. Beyond
        // that the model already has its players, and only the count of surplus ones is uncertain.
        if (count <= layout::kPlayersPerTeam) {
          return FieldError(rom_problem::kRosterUnterminated, t, layout::kFieldPlayerList);
        }
        cut_short = true;
        break;
      }
      // The end mark stands where a record's first stat byte would be, so it must be recognised
      // before the stats are read.
      if (*first == layout::kRosterEnd) break;
      const auto stats = image.Read(o, layout::kStatCount);
      std::optional<std::span<const std::uint8_t>> name;
      if (stats) name = NulTerminated(image, o + layout::kStatCount);
      if (!name) {
        // An incomplete record is an error only while the model still needs it: a broken 32nd
        // player is refused, a broken 33rd merely sets cut_short.
        if (count < layout::kPlayersPerTeam) {
          CoreError error =
              FieldError(rom_problem::kPlayerUnterminated, t, layout::kFieldPlayerList);
          error.where.player = count + 1;
          return error;
        }
        cut_short = true;
        break;
      }
      ++count;
      if (count <= layout::kPlayersPerTeam) {
        Player& player = team.player(count);
        player.set_stats(stats->first<layout::kStatCount>());
        AssignBytes(player.name, *name);
      }
      // Steps over the stats, the name and its NUL, which `name` does not include: after a
      // three-letter name the next record is kStatCount + 4 bytes on.
      o += layout::kStatCount + name->size() + 1;
    }
    // Set to the full number after a shorter roster too; the places behind its last record keep
    // what the model already held.
    team.player_count = layout::kPlayersPerTeam;
    // A record with an empty name ends the roster when it is written again:
    // say so while the players behind it can still be renamed.
    const int loaded_count = std::min(count, layout::kPlayersPerTeam);
    // The last loaded player is not looked at, as nobody stands behind an empty name there. With
    // names A, empty, C the warning has player 2, first 3 and last 3. Only the first gap of a team
    // is reported.
    for (int p = 1; p < loaded_count; ++p) {
      if (!team.player(p).name.empty()) continue;
      warnings.push_back(Describe({.problem = rom_problem::kRomRosterGap,
                                   .where = {.team = t, .team_name = team.name, .player = p},
                                   .first = p + 1,
                                   .last = loaded_count}));
      break;
    }
    // The count alone is not enough: when the record after player 32 is the broken one, it is
    // still 32 while cut_short is set.
    if (count > layout::kPlayersPerTeam || cut_short) {
      warnings.push_back(Describe(
          {.problem = cut_short ? rom_problem::kLongRosterRunsOff : rom_problem::kLongRoster,
           .where = {.team = t, .team_name = team.name},
           .expected = layout::kPlayersPerTeam,
           .found = static_cast<std::uint64_t>(count)}));
    }
  }
  return CoreStatus::Ok();
}

// Passes 8 and 9: the endpoints of each kit's gradient sections, and the skills.
CoreStatus ReadColoursAndSkills(const RomImage& image, EditorModel& model) {
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    for (int kit = 0; kit < layout::kKitCount; ++kit) {
      // Relies on the away colours' field number following the home colours' directly, with kit 0
      // as home.
      const int field = layout::kFieldHomeColours + kit;
      const auto block = FieldBytes(image, team, t, field, layout::kKitBytes);
      if (!block) return block.error();
      const auto word = [&](std::size_t at) {
        return static_cast<ColourWord>(((*block)[at] << 8) | (*block)[at + 1]);
      };
      for (int s = 1; s <= layout::kSectionCount; ++s) {
        const std::size_t b = static_cast<std::size_t>(s - 1) * layout::kSectionBytes;
        GradientWords words{};
        for (std::size_t w = 0; w < words.size(); ++w) words[w] = word(b + 2 * w);
        // Start colours fill places 1 to kSectionCount and end colours the same number of places
        // after them. The words themselves are kept as well, because two end colours do not record
        // the steps between them.
        team.colour(kit, s) = ColourWordToRgb(words.front());
        team.colour(kit, s + layout::kSectionCount) = ColourWordToRgb(words.back());
        team.loaded_words(kit, s) = words;
      }
    }
  }
  // A second loop over the teams, so a colour error in a late team is reported before a skills
  // error in an early one.
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    Team& team = model.team(t);
    const auto skills = FieldBytes(image, team, t, layout::kFieldSkills, layout::kSkillCount);
    if (!skills) return skills.error();
    for (int j = 1; j <= layout::kSkillCount; ++j) {
      team.skill(j) = (*skills)[static_cast<std::size_t>(j - 1)];
    }
  }
  return CoreStatus::Ok();
}

CoreStatus RunPasses(const RomImage& image, EditorModel& model,
                     std::vector<std::string>& warnings) {
  LogoTargets logo_targets;
  if (CoreStatus status = ReadTeamPointers(image, model, logo_targets); !status) return status;
  // Needs the targets that ReadTeamPointers collected, and must precede CheckSlots, which reads
  // each logo's offset from the model.
  const std::vector<CoreError> logo_notes = FindLogos(image, logo_targets, model);
  // The texts have to be read before the rosters, whose warnings quote the team name.
  for (CoreStatus (*pass)(const RomImage&, EditorModel&) : {CheckSlots, ReadTeamTexts}) {
    if (CoreStatus status = pass(image, model); !status) return status;
  }
  if (CoreStatus status = ReadRosters(image, model, warnings); !status) return status;
  if (CoreStatus status = ReadColoursAndSkills(image, model); !status) return status;
  // Told once the team names are known.
  for (CoreError note : logo_notes) {
    note.where.team_name = model.team(note.where.team).name;
    warnings.push_back(Describe(note));
  }
  // Comes last because it looks at the filled model. A conflict does not fail the load; its text
  // is wrapped in a warning.
  for (const CoreError& conflict : FindSaveConflicts(image, model)) {
    warnings.push_back(Describe({.problem = rom_problem::kNotSavable, .text = Describe(conflict)}));
  }
  return CoreStatus::Ok();
}

CoreResult<LoadedRom> Parse(RomImage&& image) {
  // The image is moved first and the passes then read loaded.image, since `image` no longer holds
  // the bytes. On an error the partly filled result is dropped.
  LoadedRom loaded{std::move(image), EditorModel(), {}};
  if (CoreStatus status = RunPasses(loaded.image, loaded.model, loaded.warnings); !status) {
    return status.error();
  }
  return loaded;
}

}  // namespace

CoreResult<LoadedRom> ParseRom(std::span<const std::uint8_t> bytes) {
  CoreResult<RomImage> image = RomImage::FromBytes(bytes);
  if (!image) return image.error();
  return Parse(std::move(image).value());
}

CoreResult<LoadedRom> ParseRom(BulkBytes&& bytes) {
  CoreResult<RomImage> image = RomImage::FromBytes(std::move(bytes));
  if (!image) return image.error();
  return Parse(std::move(image).value());
}

// Fills the caller's `parsed` in place and leaves the image with the caller. After an error the
// model may be partly filled, and warnings are appended to those already there.
CoreStatus ParseImage(const RomImage& image, ParsedLeague& parsed) {
  return RunPasses(image, parsed.model, parsed.warnings);
}

namespace {

// The file read whole into an image, straight into the image's own buffer; a
// file of the wrong size is refused without being read.
CoreResult<RomImage> ReadRomFile(const std::filesystem::path& path) {
  BulkBytes bytes(layout::kRomSize);
  const Result<std::uint64_t> size = ReadFileInto(path, bytes);
  if (!size) return CoreError{.problem = rom_problem::kRomUnreadable, .text = size.error().message};
  // The size reported for the file is compared, not that of the buffer, which has the right length
  // from the start and would pass the check in FromBytes whatever the file held.
  if (*size != layout::kRomSize) {
    return CoreError{
        .problem = rom_problem::kRomSize, .expected = layout::kRomSize, .found = *size};
  }
  return RomImage::FromBytes(std::move(bytes));
}

}  // namespace

CoreResult<LoadedRom> ParseRomFile(const std::filesystem::path& path) {
  CoreResult<RomImage> image = ReadRomFile(path);
  if (!image) return image.error();
  return Parse(std::move(image).value());
}

}  // namespace rinkedit
