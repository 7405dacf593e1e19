/*
 * Turns a CoreError into the one sentence a user reads. Describe() takes the row of kMessages
 * whose position equals the problem's value, copies its text and replaces each name in braces with
 * what Part() returns for it. Part() reads the error's fields and leaves wording such as plurals,
 * labels and quoting to the small helpers above it. The table's order is checked while compiling,
 * but the names in braces are matched only when a message is built, so a new name needs a line in
 * Part() as well. Nothing here keeps state between calls.
 */
#include "base/core_error.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "base/layout.h"

namespace rinkedit {
namespace {

// One row of the table of sentences.
struct Message {
  // Read only by the compile-time check; Describe() finds a row by its position and does not look
  // at this.
  CoreProblem problem;
  // Each {name} stands for a part of the error; Part() below says which.
  const char* text;
};

// A row stands at the position its enumerator has in CoreProblem, so the two are added, moved or
// removed together. Adjacent string pieces are joined before a text is searched, so a placeholder
// may be split over two source lines, as "{quoted text}" is in kNotValuesFile. A brace cannot be
// used as plain text here: an opening one starts a placeholder, and it must have its closing one.
constexpr Message kMessages[] = {
    {CoreProblem::kRomSize, "file is {found} bytes, a ROM is {expected}"},
    {CoreProblem::kRampTableSize, "ramp table is {found} bytes, it must be {expected}"},
    {CoreProblem::kRampTableEntry,
     "ramp table row {number} column {column} holds {found}, at most {expected} allowed"},

    {CoreProblem::kTeamEntryBelowBase,
     "{team}: the team table entry {found:hex} is below {expected:hex}"},
    {CoreProblem::kTeamRecordOutside,
     "{team}: the team table entry {found:hex} points to a team record outside the image"},
    {CoreProblem::kFieldAddressOutside,
     "{team}: {field} address {found:hex} is outside the image ({first address} to "
     "{last address})"},
    {CoreProblem::kNoPicture, "{slot} has no picture at {at}"},
    {CoreProblem::kSlotQuantiser, "{slot} has quantiser {found}, which has no quality"},
    {CoreProblem::kFieldPastEnd,
     "{team}: {field} at {at} ({size:bytes}) runs past the end of the image"},
    {CoreProblem::kTextUnterminated,
     "{team}: {field} has no terminating NUL before the end of the image"},
    {CoreProblem::kRosterUnterminated,
     "{team}: {field} has no terminating 0xFF before the end of the image"},
    {CoreProblem::kPlayerUnterminated,
     "{team}: {field} player {player} has no terminating NUL before the end of the image"},

    {CoreProblem::kRomRosterGap,
     "{team}: {team name}'s player {player} has no name; a save ends the roster there and "
     "leaves out {players}"},
    {CoreProblem::kLongRoster,
     "{team}: {team name}'s roster holds {found} players; only the first {expected} were "
     "loaded"},
    {CoreProblem::kLongRosterRunsOff,
     "{team}: {team name}'s roster holds more than {expected} players; only the first "
     "{expected} were loaded"},
    {CoreProblem::kNotSavable, "{text}; the ROM can be viewed and exported but not saved"},

    {CoreProblem::kLogoAddressOutside,
     "{team label}: the logo address lies outside the image; the logo is taken from its slot "
     "at {expected}"},
    {CoreProblem::kLogoAddressNoArea,
     "{team label}: the logo address points to {at}, outside the LogoArea and the FreeArea; "
     "the logo is taken from its slot at {expected}"},
    {CoreProblem::kLogoAddressNoPicture,
     "{team label}: the logo address points to {at}, where no picture begins; the logo is "
     "taken from its slot at {expected}"},
    {CoreProblem::kLogoShared,
     "{team label}: the logo address points to team {other team}'s logo at {at}; a save gives "
     "each team a copy of it"},
    {CoreProblem::kLogoUpToLogoAreaEnd,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the end of the "
     "LogoArea are taken as the logo"},
    {CoreProblem::kLogoUpToRecord,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the logo size "
     "record are taken as the logo"},
    {CoreProblem::kLogoUpToImageEnd,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the end of the "
     "image are taken as the logo"},
    {CoreProblem::kLogoUpToTeamData,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to team "
     "{other team}'s data at {other at} are taken as the logo"},
    {CoreProblem::kLogoUpToPicture,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to the picture at "
     "{other at} are taken as the logo"},
    {CoreProblem::kLogoUpToFiller,
     "{team label}: the logo at {at} has no recorded size; {size:bytes} up to a run of filler "
     "bytes at {other at} are taken as the logo"},

    {CoreProblem::kRecordInFreeArea,
     "{team label}: the team record at {at} lies in the FreeArea, which a save fills"},
    {CoreProblem::kRecordMoved,
     "{team label}: the team record at {at} is not where a save writes it ({expected})"},
    {CoreProblem::kNameInFreeArea,
     "{team label}: the team name at {at} lies in the FreeArea, which a save fills"},
    {CoreProblem::kNameIntoFreeArea,
     "{team label}: the team name at {at} reaches into the FreeArea, which a save fills"},
    {CoreProblem::kNameMoved,
     "{team label}: the team name at {at} is not where a save writes it ({expected})"},
    {CoreProblem::kFieldInFreeArea,
     "{team label}: the {field} at {at} lie in the FreeArea, which a save fills"},
    {CoreProblem::kFieldIntoFreeArea,
     "{team label}: the {field} at {at} reach into the FreeArea, which a save fills"},
    {CoreProblem::kFieldOverName,
     "{team label}: the {field} at {at} overlap {other team label}'s name"},
    {CoreProblem::kFieldOverRecords, "{team label}: the {field} at {at} overlap the team records"},
    {CoreProblem::kFieldOverTeamTable, "{team label}: the {field} at {at} overlap the team table"},
    {CoreProblem::kFieldOverPlayerListTable,
     "{team label}: the {field} at {at} overlap the player list table"},
    {CoreProblem::kFieldOverLogoArea,
     "{team label}: the {field} at {at} overlap the LogoArea, where a save repacks the logos"},
    {CoreProblem::kFieldOverPicture,
     "{team label}: the {field} at {at} overlap the picture of {other slot}"},
    {CoreProblem::kFieldOverField,
     "{team label}: the {field} at {at} overlap {whose}{other field} at {other at}"},
    {CoreProblem::kFieldShared,
     "{team label}: the {field} at {at} are also {whose}{other field}, which hold other values; "
     "a save can keep only one of them"},

    {CoreProblem::kNulInFranchise,
     "{team label}: the franchise name holds a NUL byte at character {at}, which would end it "
     "early"},
    {CoreProblem::kNulInPlayerName,
     "{team label}, player {player}: the name holds a NUL byte at character {at}, which would "
     "end it early"},
    {CoreProblem::kStat1RosterEnd,
     "{team label}, player {player} ({player name}): stat 1 is 255, the byte that ends a "
     "roster; at most 254 can be written"},
    {CoreProblem::kInPlacePastEnd,
     "{team label}: the {field} at {at} ({size:bytes}) run past the end of the image"},
    {CoreProblem::kPictureUnreadable, "{owner}{text}"},
    {CoreProblem::kPictureOverRoom,
     "{owner}{file} is {found:bytes}, {over:bytes} over the {expected:bytes} the slot can "
     "take"},
    {CoreProblem::kPictureNoMagic, "{owner}{file} does not begin with \"BPEG\""},
    {CoreProblem::kPictureHeaderShort,
     "{owner}{file} is {found:bytes}, shorter than a picture header ({expected:bytes})"},
    {CoreProblem::kPictureNoQuality, "{owner}{file} has quantiser {found}, which has no quality"},
    {CoreProblem::kLogoPastEnd,
     "{owner}the logo at {at} ({size:bytes}) runs past the end of the image"},
    {CoreProblem::kLogoBufferFull,
     "the 28 team logos take {found:bytes}, {over:bytes} over the {expected:bytes} of the logo "
     "buffer. The largest: {largest logos 1}"},
    {CoreProblem::kFreeAreaFull,
     "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, of "
     "{expected:bytes} available. The largest franchise names: {largest 1}; rosters: "
     "{largest 2}"},
    {CoreProblem::kFreeAreaFullWithLogos,
     "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, the "
     "logos of {moved teams} that do not fit the LogoArea {moved:bytes}, of {expected:bytes} "
     "available. The largest franchise names: {largest 1}; rosters: {largest 2}; logos: "
     "{largest logos 3}"},
    {CoreProblem::kFreeAreaFullWithLogosAndPad,
     "the FreeArea is {found:bytes} over: franchise names and rosters take {size:bytes}, the "
     "logos of {moved teams} that do not fit the LogoArea {moved:bytes} and 1 byte to start "
     "them at an even offset, of {expected:bytes} available. The largest franchise names: "
     "{largest 1}; rosters: {largest 2}; logos: {largest logos 3}"},
    {CoreProblem::kSaveNotAsPlanned,
     "internal error: the new ROM could not be laid out as planned"},

    {CoreProblem::kPictureMissing, "File {file} does not exist - ignored!"},
    {CoreProblem::kWrongDimensions,
     "{file} is {found:pixels}; the picture in {slot} is {expected:pixels}"},
    {CoreProblem::kPictureTooBig,
     "{file} is {found:bytes}, {over:bytes} more than the {expected:bytes} {slot} can take"},
    {CoreProblem::kNoSuchPicture, "cannot open {file}: no such picture"},

    {CoreProblem::kRosterGap,
     "{team}: {team name}'s player {player} has no name; a save ends the roster there and "
     "leaves out {left out}"},
    {CoreProblem::kMadeGoalkeepers,
     "{team label}: {named players} made {goalkeepers}: the goalkeepers end the roster in one "
     "block with player 32"},

    {CoreProblem::kNotValuesFile,
     "{line}the first line is not the values file's header line \"{expected text}\", found {quoted "
     "text}"},
    {CoreProblem::kUtf8ByteOrderMark,
     "{line}the file begins with a UTF-8 byte order mark (EF BB BF) before the header line; "
     "save it without one"},
    {CoreProblem::kUtf16,
     "{line}the file is UTF-16 text (its first bytes are {text}); a values file has one byte per "
     "character: save it as UTF-8 without a byte order mark, or as Latin-1"},
    {CoreProblem::kUnknownSection,
     "{line}{quoted text} is not a section header (those are {expected text})"},
    {CoreProblem::kValueMissing,
     "{line}the file ends inside {section} (begun at line {section line}): {item} is missing"},
    {CoreProblem::kSectionLength,
     "{line}{section} holds {found} {text} and must hold {expected}: a line too few or too many "
     "would give every later value to the wrong team, so nothing was imported"},
    {CoreProblem::kTeamLineMissing,
     "{line}the file ends inside {section} (begun at line {section line}): the line \"Team "
     "{team number}\" was not found before the end"},
    {CoreProblem::kNotANumber,
     "{line}{item} must be a whole number from 0 to 255, found {quoted text}"},
    {CoreProblem::kNotAColour,
     "{line}{item} must be six hexadecimal digits (blue, green, red), found {quoted text}"},
    {CoreProblem::kStat1Is255,
     "{line}{item} may not be 255, the byte that ends a roster in the ROM"},
    {CoreProblem::kNulInName,
     "{line}{item} holds a NUL byte, which would end it in the ROM: found {quoted text}"},
    {CoreProblem::kValuesFileUnreadable, "{text}"},
    {CoreProblem::kValuesFileTooLarge,
     "{file} is larger than {expected} bytes (1 MiB), the most a values file may hold; a full "
     "league takes about 40,000 bytes"},
    {CoreProblem::kPlayersLeftOut,
     "{team label}: the values file gives player {player} no name; a save ends the roster "
     "there and leaves out {left out}"},
    {CoreProblem::kTooManyPlayers,
     "{team label}: the values file lists {found} players, and a roster holds at most "
     "{expected}; the import leaves out {left out}"},

    {CoreProblem::kCommaInText,
     "{exported item} \"{text}\" holds a comma, which ends a value in the values file: on import "
     "{comma effect}"},
    {CoreProblem::kLineBreakInText,
     "{exported item} holds a line break, which the values file writes as a blank"},
    {CoreProblem::kPlayersAfterUnnamed,
     "{team label}: player {player} has no name, so the values file ends the team's list "
     "there; {names after} after it would be lost"},

    {CoreProblem::kRosterFull,
     "{team label}: the roster holds {found} named players, and {size} more would push {named "
     "players} past slot 32; nothing was changed"},
    {CoreProblem::kGoalkeeperBlockBroken,
     "{team label}: {named players} would come after a goalkeeper, and the goalkeepers end the "
     "roster in one block with player 32; nothing was changed"},
    {CoreProblem::kNamedAfterRosterEnd,
     "{team label}: {named players} would come after player {player}, who has no name and ends "
     "the roster; nothing was changed"},
    {CoreProblem::kTradeCounts,
     "{team label} would give {found} players and {other team label} {expected}: a trade "
     "exchanges as many players as it takes; nothing was changed"},
    {CoreProblem::kMoveToSameTeam,
     "{team label}: the players are already in this team; choose another team"},

    {CoreProblem::kCsvQuoteOpen, "{line}a quoted field is not closed before the end of the file"},
    {CoreProblem::kCsvTextAfterQuote,
     "{line}a quoted field is followed by text before the next comma; a quote inside a quoted "
     "field is written twice (\"\")"},
    {CoreProblem::kPlayersNoHeader,
     "the players spreadsheet is empty: its first line names the columns, \"Team\" and \"Slot\" "
     "among them"},
    {CoreProblem::kPlayersKeyColumnMissing,
     "{line}the players spreadsheet has no column \"{expected text}\": rows are matched to "
     "players by \"Team\" and \"Slot\""},
    {CoreProblem::kPlayersUnknownColumn,
     "{line}column {column} {quoted text} is not a column of the players spreadsheet (those are "
     "{expected text})"},
    {CoreProblem::kPlayersRepeatedColumn,
     "{line}column {column} {quoted text} is column {found} again"},
    {CoreProblem::kPlayersBadCell,
     "{line}column {column} ({column name}) must be {expected text}, found {quoted text}"},
    {CoreProblem::kPlayersNameTooLong,
     "{line}column {column} ({column name}) holds {found} characters, and a player's name at most "
     "{expected}: {quoted text}"},
    {CoreProblem::kPlayersNotLatin1,
     "{line}column {column} ({column name}) holds a character the ROM cannot store (it holds "
     "Latin-1 text): {quoted text}"},
    {CoreProblem::kPlayersRowRepeated,
     "{line}team {team number} slot {player} was given on line {found} already"},
    {CoreProblem::kPlayersExtraField,
     "{line}the row has {found} fields and the header names {expected} columns: field {number} "
     "holds {quoted text}"},
    {CoreProblem::kPlayersFileTooLarge,
     "{file} is larger than {expected} bytes (4 MiB), the most a players spreadsheet may hold; a "
     "full league takes about 90,000 bytes"},
    {CoreProblem::kBadTeamList,
     "{quoted text} in the team list \"{expected text}\" is not a team number from 1 to 28 or "
     "a range of them (3,7-9)"},
    {CoreProblem::kBadPartList,
     "{quoted text} is not a part of a team's values (those are {expected text})"},
};

// One message for every problem, in the enum's order.
constexpr bool EveryProblemInOrder() {
  // CoreProblem gives no explicit values, so its enumerators count up from 0 like the rows. The
  // first row that is swapped, missing or doubled puts a different value at index i and ends the
  // check with false.
  for (std::size_t i = 0; i < std::size(kMessages); ++i) {
    if (static_cast<std::size_t>(kMessages[i].problem) != i) return false;
  }
  // The loop proves the order of the rows present, this line that none is missing at the end. It
  // knows the enum's length only through the last enumerator, so one added after kBadPartList has
  // to be named here in its place, together with its new row.
  return std::size(kMessages) == static_cast<std::size_t>(CoreProblem::kBadPartList) + 1;
}
// Describe() indexes the table without a range check and relies on this: a table out of step with
// the enum stops the build instead of giving a problem another one's sentence.
static_assert(EveryProblemInOrder());

// What a TeamRecord field holds, as messages name it.
std::string_view FieldName(int field) {
  // The names are lower case and without an article, because the table puts them both after "the"
  // and directly after "team 5: ". Several are plural, which is why the save warnings about fields
  // say "lie", "reach" and "overlap".
  switch (field) {
    case layout::kFieldTeamName:
      return "team name";
    case layout::kFieldFranchise:
      return "franchise name";
    case layout::kFieldHomeColours:
      return "home colours";
    case layout::kFieldAwayColours:
      return "away colours";
    case layout::kFieldLogo:
      return "logo";
    case layout::kFieldUnused:
      return "unused field";
    case layout::kFieldPlayerList:
      return "roster";
    case layout::kFieldSkills:
      return "skills";
    case layout::kFieldComments:
      return "comments";
    // Also reached by 0, the value of Where::field when an error concerns no field.
    default:
      return "field";
  }
}

// Offsets in the ROM are shown in decimal through this; addresses and table entries go through
// Hex(), so a reader can tell the two apart.
std::string Number(std::uint64_t value) {
  return std::to_string(value);
}

// A 32-bit address or table entry as the ROM holds it.
std::string Hex(std::uint64_t value) {
  // Six digits are a minimum, not a limit: 0x1234 gives "0x001234", and a value that needs eight
  // digits shows all eight. The longest result, "0x" with eight digits and the closing NUL, takes
  // 11 of the 16 bytes.
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(value));
  return text;
}

std::string Bytes(std::uint64_t count) {
  // Only 1 takes the singular; 0 gives "0 bytes".
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// The form for errors raised before a team's name has been read; TeamLabel() is the one that adds
// the name.
std::string Team(int team) {
  return "team " + std::to_string(team);
}

// "team 4 (DUNMARROW)"
std::string TeamLabel(const Where& where) {
  // The name is inserted as it stands, so an error whose message uses a team label must have
  // team_name filled in; an empty one would leave empty brackets.
  return Team(where.team) + " (" + where.team_name + ")";
}

// Needs a real slot: the -1 that stands for none would be printed as a number. Owner messages test
// for it in Part() before they get here.
std::string Slot(const Where& where) {
  return "slot " + std::to_string(where.slot) + " (" + where.slot_label + ")";
}

// "player 5" or "players 4 to 6"
std::string Players(int first, int last) {
  // Both ends are included and counted from 1, so equal ends mean a single player and take the
  // singular.
  if (first == last) return "player " + std::to_string(first);
  return "players " + std::to_string(first) + " to " + std::to_string(last);
}

// "4, 6"
std::string NumberList(const std::vector<Named>& players) {
  std::string text;
  for (const Named& p : players) {
    // Each entry adds at least one digit, so text is empty only before the first one and no comma
    // can lead the list.
    if (!text.empty()) text += ", ";
    text += std::to_string(p.number);
  }
  return text;
}

// "1 named player: 4 A. BERG" or "2 named players: 4 A. BERG, 6 C. DAHL".
std::string LeftOut(const std::vector<Named>& players, bool named) {
  // The count comes from the list itself, so the number and the names after the colon cannot
  // disagree. An empty list would give "0 named players: " with nothing after it.
  std::string text = std::to_string(players.size()) + (named ? " named" : "") +
                     (players.size() == 1 ? " player: " : " players: ");
  for (std::size_t i = 0; i < players.size(); ++i) {
    text += (i == 0 ? "" : ", ") + std::to_string(players[i].number) + " " + players[i].name;
  }
  return text;
}

// "player 4 A. BERG" or "players 4 A. BERG and 6 C. DAHL".
std::string NamedPlayers(const std::vector<Named>& players) {
  std::string text = players.size() == 1 ? "player " : "players ";
  for (std::size_t i = 0; i < players.size(); ++i) {
    // The last name is joined with "and", those before it with commas. With three players, i = 1
    // gives 2 == 3, a comma, and i = 2 gives 3 == 3, the "and": "players 4 A, 6 B and 9 C".
    if (i > 0) text += i + 1 == players.size() ? " and " : ", ";
    text += std::to_string(players[i].number) + " " + players[i].name;
  }
  return text;
}

// "team 3 (X) 812 bytes, ..."; logos as "team 3 (X)'s big.bpg 812 bytes" or
// "team 3 (X)'s logo 812 bytes".
std::string Largest(const std::vector<Sized>& items, bool logos) {
  std::string text;
  // Items appear in the order given; CoreError::largest is filled with the largest first, and
  // nothing is sorted here.
  for (const Sized& item : items) {
    if (!text.empty()) text += ", ";
    text += TeamLabel(item.owner);
    if (logos) {
      text += "'s ";
      // A logo that comes from a chosen picture is named by its path, so the user knows which file
      // to shrink; one without a path is just called the logo.
      text += item.owner.file.empty() ? std::string("logo") : item.owner.file;
    }
    text += ' ';
    text += Bytes(item.size);
  }
  return text;
}

// The text found, quoted for a message: cut when long, control bytes as \xNN.
std::string Quote(std::string_view text) {
  // Counts bytes of the input, not characters of the result: an escaped byte takes four
  // characters, so the quoted text can be longer than 40.
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (const char c : text.substr(0, kShown)) {
    // Plain char may be signed. Without the cast a Latin-1 letter such as 0xE9 would be negative
    // there, pass the test for less than 0x20 and be escaped like a control byte.
    const auto byte = static_cast<unsigned char>(c);
    // Line feeds and carriage returns fall in this range, which keeps the sentence on one line
    // whatever the file held: a line feed is shown as \x0A.
    if (byte < 0x20 || byte == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      out += hex;
    } else {
      // Bytes from 0x80 up are passed on unchanged, and so is a quotation mark inside the text.
      out += c;
    }
  }
  // The dots appear only if something was cut: 40 bytes are shown whole, 41 are shown as the first
  // 40 and the dots.
  out += text.size() > kShown ? "...\"" : "\"";
  return out;
}

// The value of a values file the error is about: "stat 4 of player 1 of team 2".
std::string Item(const Where& where) {
  // Built once because nearly every case ends with it. The team is named by number alone, which is
  // enough for a values file, where the error may come before any name is known.
  const std::string of_team = " of team " + std::to_string(where.team);
  switch (where.item) {
    case ValuesItem::kTeamName:
      return "the name" + of_team;
    case ValuesItem::kFranchiseName:
      return "the franchise name" + of_team;
    case ValuesItem::kSkill:
      return "skill " + std::to_string(where.number) + of_team;
    // Start and end colours differ in one word only. An end colour with number 3, kit 1 and team 2
    // gives "the end colour of section 3 of the away kit of team 2".
    case ValuesItem::kStartColour:
    case ValuesItem::kEndColour:
      return std::string(where.item == ValuesItem::kEndColour ? "the end" : "the start") +
             " colour of section " + std::to_string(where.number) + " of the " +
             (where.kit == 0 ? "home" : "away") + " kit" + of_team;
    case ValuesItem::kStat:
      return "stat " + std::to_string(where.number) + " of player " + std::to_string(where.player) +
             of_team;
    case ValuesItem::kPlayerName:
      return "the name of player " + std::to_string(where.player) + of_team;
    case ValuesItem::kPicturePath:
      return "the picture path of slot " + std::to_string(where.slot);
    case ValuesItem::kComment:
      return "comment " + std::to_string(where.number) + of_team;
    // Listed instead of a default, so that a compiler that checks switches over enums can point
    // out an item added to ValuesItem and not worded here.
    case ValuesItem::kNone:
      break;
  }
  return "a value";
}

// What an import does with a comma in a text of `item`.
std::string_view CommaEffect(ValuesItem item) {
  // Each text completes "on import ..." in the kCommaInText message. An extra comma in a section
  // of names or paths adds a value and breaks its fixed count, which refuses the file; within a
  // player's line it shifts the values that follow.
  switch (item) {
    case ValuesItem::kTeamName:
      return "[Team names] would hold a name too many, and the file would be refused";
    case ValuesItem::kFranchiseName:
      return "[Franchise names] would hold a name too many, and the file would be refused";
    case ValuesItem::kPlayerName:
      return "its rest would be read as the next player's first stat";
    // Worded for a picture path. Another kind of item that can hold a comma needs its own case, or
    // it would be described as a path.
    default:
      return "[BPEG] would hold a path too many, and the file would be refused";
  }
}

// "the name of player 5 of team 3 (X)": an export's owner of a text names the team.
std::string ExportItem(const Where& where) {
  switch (where.item) {
    case ValuesItem::kFranchiseName:
      return "the franchise name of " + TeamLabel(where);
    case ValuesItem::kPlayerName:
      return "the name of player " + std::to_string(where.player) + " of " + TeamLabel(where);
    // A team's own name comes through here and is named by number only: the message quotes the
    // name right after it, and a label would show it twice. A picture path is named by its slot.
    default:
      return Item(where);
  }
}

// Who a chosen picture belongs to: "slot 5 (label)" or "team 3 (X)'s logo, slot 17 (label)".
std::string Owner(const Where& where) {
  // Team 0 means the slot is not a team's logo, so the slot alone names the owner.
  if (where.team != 0) return TeamLabel(where) + "'s logo, " + Slot(where);
  return Slot(where);
}

// One placeholder of a message, without its braces.
std::string Part(const CoreError& e, std::string_view name) {
  // The whole name is compared, including what follows a colon: "found:hex" is a name of its own,
  // not "found" with a format applied. A form without a line below, such as a hex size, is
  // therefore unknown until one is added.
  const Where& w = e.where;
  if (name == "team") return Team(w.team);
  if (name == "team number") return std::to_string(w.team);
  if (name == "team name") return w.team_name;
  if (name == "team label") return TeamLabel(w);
  if (name == "field") return std::string(FieldName(w.field));
  if (name == "player") return std::to_string(w.player);
  if (name == "player name") return w.player_name;
  // The range comes from the error itself, not from where.player, which holds the unnamed player
  // the gap begins with.
  if (name == "players") return Players(e.first, e.last);
  if (name == "slot") return Slot(w);
  // A picture the writer reads names its owner; one a user is choosing has none.
  if (name == "owner") return w.slot < 0 ? std::string() : Owner(w) + ": ";
  if (name == "file") return w.file;
  if (name == "number") return std::to_string(w.number);
  if (name == "column") return std::to_string(w.column);
  if (name == "column name") return w.column_name;
  if (name == "at") return Number(w.at);
  if (name == "line") return w.line > 0 ? "line " + std::to_string(w.line) + ": " : "";
  if (name == "item") return Item(w);
  if (name == "exported item") return ExportItem(w);
  if (name == "section") return w.section;
  if (name == "section line") return std::to_string(w.section_line);
  if (name == "size") return Number(e.size);
  if (name == "expected") return Number(e.expected);
  if (name == "found") return Number(e.found);
  if (name == "expected:hex") return Hex(e.expected);
  if (name == "found:hex") return Hex(e.found);
  if (name == "expected:bytes") return Bytes(e.expected);
  if (name == "found:bytes") return Bytes(e.found);
  if (name == "size:bytes") return Bytes(e.size);
  if (name == "moved:bytes") return Bytes(e.moved);
  // The subtraction is unsigned, so it suits only messages raised when found exceeds expected: 812
  // found against 800 gives "12 bytes". The FreeArea messages use {found:bytes} instead, because
  // their found is already the excess.
  if (name == "over:bytes") return Bytes(e.found - e.expected);
  // For pictures, expected and found hold the widths, and the heights have fields of their own.
  if (name == "expected:pixels") {
    return std::to_string(e.expected) + "x" + std::to_string(e.expected_height) + " pixels";
  }
  if (name == "found:pixels") {
    return std::to_string(e.found) + "x" + std::to_string(e.found_height) + " pixels";
  }
  if (name == "first address") return Hex(layout::kCartridgeBase);
  // The last byte inside the image, hence the minus one: the range in the message includes both of
  // its ends.
  if (name == "last address") return Hex(layout::AddressOf(layout::kRomSize - 1));
  // Inserted as it is, for reasons and words that are ready to read. Text taken from a file that
  // may hold control bytes or be very long belongs in {quoted text}, which goes through Quote().
  if (name == "text") return e.text;
  if (name == "quoted text") return Quote(e.text);
  if (name == "expected text") return e.expected_text;
  if (name == "other team") return std::to_string(e.other.team);
  if (name == "other team label") return TeamLabel(e.other);
  if (name == "other field") return std::string(FieldName(e.other.field));
  if (name == "other at") return Number(e.other.at);
  if (name == "other slot") return Slot(e.other);
  // Ends in a blank of its own, since the table writes {whose}{other field} with nothing between.
  // A field that overlaps one of the same team gives "its skills", otherwise "team 4 (DUNMARROW)'s
  // skills".
  if (name == "whose") return e.other.team == w.team ? "its " : TeamLabel(e.other) + "'s ";
  // other.team is the first team whose logo moves; the message takes every later team up to 28 to
  // move with it.
  if (name == "moved teams") return "teams " + std::to_string(e.other.team) + " to 28";
  // Only kTooManyPlayers drops the word "named": its sentence counts the players listed in the
  // file, while the others are about names lost after an unnamed player.
  if (name == "left out") return LeftOut(e.left_out, e.problem != CoreProblem::kTooManyPlayers);
  if (name == "named players") return NamedPlayers(e.left_out);
  // Agrees in number with {named players}, which reads the same list: "player 4 A. BERG made a
  // goalkeeper".
  if (name == "goalkeepers") return e.left_out.size() == 1 ? "a goalkeeper" : "goalkeepers";
  if (name == "names after") {
    return (e.left_out.size() == 1 ? "the name of player " : "the names of players ") +
           NumberList(e.left_out);
  }
  if (name == "comma effect") return std::string(CommaEffect(w.item));
  // The number in the placeholder counts from 1, the array from 0. The FreeArea messages expect
  // franchise names in largest[0], rosters in [1] and logos in [2]; the logo buffer message has
  // only logos and reads them from [0].
  if (name == "largest 1") return Largest(e.largest[0], false);
  if (name == "largest 2") return Largest(e.largest[1], false);
  if (name == "largest logos 1") return Largest(e.largest[0], true);
  if (name == "largest logos 3") return Largest(e.largest[2], true);
  // An unknown name comes back with its braces, so a misspelt placeholder stays visible in the
  // sentence instead of vanishing from it.
  return "{" + std::string(name) + "}";
}

}  // namespace

std::string Describe(const CoreError& error) {
  // The enumerator's value is the row number, which the static_assert above guarantees for the
  // enumerators of CoreProblem.
  const std::string_view text = kMessages[static_cast<std::size_t>(error.problem)].text;
  std::string out;
  std::size_t from = 0;
  // Each pass copies the plain text before a placeholder, then the placeholder's value. For
  // "{slot} has no picture at {at}" the first pass finds braces at 0 and 5 and goes on from 6; the
  // second finds them at 25 and 28 and sets from to 29, the length, which ends the loop.
  while (from < text.size()) {
    const std::size_t open = text.find('{', from);
    if (open == std::string_view::npos) break;
    // The result is used without a test for "not found": from is moved just past it, so the loop
    // advances only because the braces in the table are paired.
    const std::size_t close = text.find('}', open);
    out.append(text.substr(from, open - from));
    // The value goes to out and is not searched again, so a brace in a team's name or a file's
    // path is shown as it is and cannot act as a placeholder.
    out += Part(error, text.substr(open + 1, close - open - 1));
    from = close + 1;
  }
  // Adds what follows the last placeholder. A text without placeholders, such as that of
  // kSaveNotAsPlanned, leaves the loop at once and is copied whole here.
  if (from < text.size()) out.append(text.substr(from));
  return out;
}

}  // namespace rinkedit
