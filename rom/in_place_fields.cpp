/*
 * Turns a team's skills, comments and kit colours into the exact bytes a save puts back at their
 * old place. InPlaceLength gives the fixed size and InPlaceBytes must produce just that many, or
 * the data behind the field would be overwritten.
 */
#include "rom/in_place_fields.h"

#include <stdexcept>

#include "rom/written_gradients.h"

namespace rinkedit {

bool EndsInItsField(const std::string& comment) {
  // A text without a NUL gives npos, which is above 29 and so fails the test.
  return comment.size() >= layout::kCommentFieldSize &&
         comment.find('\0') < layout::kCommentTextLength;
}

std::size_t InPlaceLength(int field) {
  switch (field) {
    case layout::kFieldHomeColours:
    case layout::kFieldAwayColours:
      return layout::kKitBytes;
    case layout::kFieldSkills:
      return layout::kSkillCount;
    case layout::kFieldComments:
      return layout::kCommentCount * layout::kCommentFieldSize;
    default:
      throw std::out_of_range("not a field a save rewrites in place");
  }
}

std::vector<std::uint8_t> InPlaceBytes(const Team& team, int field) {
  std::vector<std::uint8_t> bytes;
  // InPlaceLength throws for other fields, so the last branch below sees just the two colour
  // fields.
  bytes.reserve(InPlaceLength(field));
  if (field == layout::kFieldSkills) {
    for (int j = 1; j <= layout::kSkillCount; ++j) bytes.push_back(team.skill(j));
  } else if (field == layout::kFieldComments) {
    for (int c = 1; c <= layout::kCommentCount; ++c) {
      std::string text = team.comment(c);
      if (EndsInItsField(text)) {
        text.resize(layout::kCommentFieldSize);  // the bytes after its NUL as the ROM had them
      } else {
        // Leaves room for the NUL: "GO" becomes GO, 27 blanks and a NUL, 30 bytes.
        text.resize(layout::kCommentTextLength, ' ');
        text.push_back('\0');
      }
      bytes.insert(bytes.end(), text.begin(), text.end());
    }
  } else {
    // Home colours are field 3 and away colours field 4, giving kits 0 and 1.
    const int kit = field - layout::kFieldHomeColours;
    for (int s = 1; s <= layout::kSectionCount; ++s) {
      for (const ColourWord word : WrittenSection(team, kit, s)) {
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        bytes.push_back(static_cast<std::uint8_t>(word));
      }
    }
  }
  return bytes;
}

}  // namespace rinkedit
