// Text taken from a ROM, a values file or a path, made safe to show: on a
// terminal a control byte would move the cursor, recolour or rewrite the
// screen (ESC "[31m"), and in a window it shows as nothing or a box. Every
// message, warning and table of the command line and the window goes through
// Printable before it is shown.
#pragma once

#include <string>
#include <string_view>

namespace rinkedit {

enum class LineBreaks {
  kEscape,  // one line: CR and LF are escaped like every other control byte
  kKeep,    // a message box's text, where "\r" and "\n" start new lines
};

// `text` with every control byte written as \xNN (two upper-case hex digits):
// bytes 0x00 to 0x1F and 0x7F, the C1 controls U+0080 to U+009F in their
// UTF-8 form, and every byte that is not part of well-formed UTF-8 (which a
// terminal could take for a C1 control). Printable ASCII and well-formed UTF-8
// (names in any letters) stay as they are; so does the backslash, which
// Windows paths are full of.
std::string Printable(std::string_view text, LineBreaks line_breaks = LineBreaks::kEscape);

}  // namespace rinkedit
