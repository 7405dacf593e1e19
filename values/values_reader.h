// ImportValues: reads a values file (see values_writer.h) into a copy of the
// model. All or nothing: the caller's model is never touched, and the new model
// is handed back only when the whole file has been read.
//
// How the file is read (the rules users' hand-edited files rely on):
//  - The first line must be the header line exactly. Lines end in LF or CR LF;
//    a CR elsewhere is an ordinary byte. A file in UTF-16, or whose header line
//    follows a UTF-8 byte order mark, is refused as such. Ctrl-Z bytes (0x1A)
//    that end the file, as DOS editors write them, are its end, not text.
//  - Outside the comment lines the file is one stream of items separated by
//    commas and line ends: how items are grouped into lines is not checked, and
//    an empty line is one empty item.
//  - Between sections every item that does not begin with "[" is skipped. A
//    section header is compared whole and with case; an item beginning with
//    "[" that is none of the seven refuses the file as invalid. Sections may
//    come in any order, any may be left out (the model keeps its values), and
//    a header that is the file's very last item is not read.
//  - Texts (names, paths) are stored exactly as read: no blanks dropped, no
//    quotes taken off, no case changed, no cut to the ROM's lengths. A comma
//    always ends an item, so no text can carry one.
//  - A number may have blanks (spaces, tabs) around it and must be a whole
//    number from 0 to 255 in decimal digits; a colour may have blanks around it
//    and must be exactly six hexadecimal digits, blue green red. Anything else
//    refuses the file with its line and the text found.
//  - [Player stats]: names of all players are cleared first (stats are not);
//    for each team the items are searched for "Team <n>", then player lines
//    are read, 15 stats and a name, until an item that begins with "Team" or
//    "[" or is empty, or until 32 players; further player lines of a team are
//    skipped, and their names reported in players_left_out, as are named
//    players after one without a name (a save ends the roster there). A
//    player's stat 1 may not be 255 (it would end the roster in the ROM) and a
//    name may not hold a NUL byte (it would end there).
//  - [Team names], [Franchise names], [Team skills] (5 a team), [Team colours]
//    (16 a team), [BPEG] and [Team comments] begin with their count of values.
//    What follows them up to the next section header or the file's end is
//    skipped: empty lines and lines beginning with ";" silently, other text
//    with a warning (text_skipped) that names its first line, since a line
//    added inside the section moves every later value on by one. A section
//    with too few values, whose last would come from the next section's header
//    or from the empty or ";" line that closes it, refuses the file
//    (kSectionLength).
//  - [Team comments]: 112 whole lines, each through CommentFilter, not cut. A
//    line that is the comment as the game shows it (ShownComment) leaves the
//    model's comment as it is, with any bytes after its NUL.
//  - [BPEG]: 91 paths, slot 0 first. A relative path is taken relative to
//    `folder` and stored that way. Every non-empty path goes through `check`;
//    one it refuses is cleared, reported in cleared_pictures, and the import
//    goes on. Slot 0 belongs to no image slot: the writer never uses it.
//  - A file that ends where a value is still expected (inside a section, in the
//    search for a team line, inside a player line) is refused, saying where; a
//    file may end right after the last value of its last section.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/core_error.h"
#include "base/result.h"
#include "rom/editor_model.h"

namespace rinkedit {

// The most a values file may hold: far above the ~40 KB a full league takes
// (even with 91 picture paths of 4,096 bytes), so that no real file is refused
// but a wrong one (a disk image, /dev/zero behind a link) is, before it is read.
inline constexpr std::size_t kValuesFileLimit = 1 << 20;

// A [BPEG] path that was not taken: its slot (0 to 90), the path as the file
// gives it, and why.
struct ClearedPicture {
  int slot;
  std::string path;
  CoreError problem;
};

struct ImportedValues {
  EditorModel model;
  std::vector<ClearedPicture> cleared_pictures;  // in slot order
  // Named players that the file's player lines leave out of a roster: after a
  // player without a name (kPlayersLeftOut), or past 32 (kTooManyPlayers); in
  // team order.
  std::vector<CoreError> players_left_out;
  // The section headers the file holds, in its order ("[Team names]"): what
  // it gives values for. The model keeps its values where a section is left out.
  std::vector<std::string_view> sections;
  // Text after a fixed section's values other than empty lines and notes, the
  // first of each section (kTextAfterSection, naming its line), in file order.
  std::vector<CoreError> text_skipped;
};

// A refusal names its line (where.line, counted from 1) whenever the file has
// one to point at: kNotValuesFile, kUtf8ByteOrderMark, kUtf16, kUnknownSection,
// kValueMissing, kSectionLength, kTeamLineMissing, kNotANumber, kNotAColour, kStat1Is255,
// kNulInName. A file that cannot be read is kValuesFileUnreadable, one that is
// too long kValuesFileTooLarge.
using ImportResult = Result<ImportedValues, CoreError>;

// True for a refusal that says the file is no values file at all (its header
// line, or an unknown "[..." section): the window's "Invalid file!".
bool IsInvalidValuesFile(const CoreError& refusal);

// Decides whether the picture at `path` (already resolved against the values
// file's folder) may stay in slot `slot` (0 to 90) of `model`: nothing when it
// may, else why it is cleared.
using ImportPictureCheck = std::function<std::optional<CoreError>(
    int slot, const EditorModel& model, const std::filesystem::path& path)>;

// The check used for real files: a path that names no file is kPictureMissing;
// slot 0 needs nothing more; slots 1 to 90 go through CheckPicture.
std::optional<CoreError> CheckImportedPicture(int slot, const EditorModel& model,
                                              const std::filesystem::path& path);

ImportResult ImportValues(std::string_view text, const EditorModel& base,
                          const std::filesystem::path& folder,
                          const ImportPictureCheck& check = CheckImportedPicture);

// Reads the file at `path` and imports it, relative picture paths taken
// relative to the file's folder. A file that cannot be read or is no regular
// file (a folder, device or FIFO, which is never opened for a read) is
// kValuesFileUnreadable; one longer than kValuesFileLimit is kValuesFileTooLarge,
// and at most one byte more than the limit is read.
ImportResult ImportValuesFile(const std::filesystem::path& path, const EditorModel& base,
                              const ImportPictureCheck& check = CheckImportedPicture);

// The same for a values file on standard input; relative picture paths are
// taken relative to the current folder.
ImportResult ImportValuesStandardInput(const EditorModel& base,
                                       const ImportPictureCheck& check = CheckImportedPicture);

}  // namespace rinkedit
