// The fixed texts of the values file, shared by its writer and its reader.
#pragma once

#include <array>
#include <string_view>

namespace rinkedit::values_format {

inline constexpr std::string_view kHeaderLine =
    "Mardo Pekk editor v1.0 by Quon of Zentra and Lumikavann of Tolvane";

// The comment block after the header line, written as is and skipped on import.
inline constexpr std::array<std::string_view, 6> kCommentLines = {
    ";Do NOT edit or remove the above line!",
    ";General comments:",
    ";- Empty lines and lines starting with ; are omitted",
    ";- You can move around sections (for example \"team name\" and \"franchise name\"), but you "
    "cannot add or remove extra items. For example \" team name \" must be followed by 28 lines, "
    "each with one team name.",
    ";- Team colours have the following format: For each team, home and away, start and end "
    "gradients for each of the 4 sections (see the editor for more info). Hex format for all.",
    ";- If you delete sections, the editor won't mind and will use the loaded ROM's default "
    "values!",
};

inline constexpr std::string_view kTeamNames = "[Team names]";
inline constexpr std::string_view kFranchiseNames = "[Franchise names]";
inline constexpr std::string_view kTeamSkills = "[Team skills]";
inline constexpr std::string_view kTeamColours = "[Team colours]";
inline constexpr std::string_view kPlayerStats = "[Player stats]";
inline constexpr std::string_view kBpeg = "[BPEG]";
inline constexpr std::string_view kTeamComments = "[Team comments]";

// Skills 2 to 6 are carried; 1 and 7 are never edited.
inline constexpr int kFirstCarriedSkill = 2;
inline constexpr int kLastCarriedSkill = 6;

// In [Player stats] each team's block begins with "Team " and its number.
inline constexpr std::string_view kTeamLinePrefix = "Team ";

// The line end the writer uses: the platform's text line end. The reader takes
// both LF and CR LF whatever the platform.
#ifdef _WIN32
inline constexpr std::string_view kLineEnd = "\r\n";
#else
inline constexpr std::string_view kLineEnd = "\n";
#endif

}  // namespace rinkedit::values_format
