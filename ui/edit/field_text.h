// How the pages turn field texts into stored values and back. Texts in the
// model are byte strings (one byte, one character of the same code); Qt's
// texts are Unicode, so a character above U+00FF typed into a field is stored
// as '?'.
#pragma once

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace rinkedit {

// The lenient reading of a typed number: leading blanks are skipped, then an
// optional sign, digits with an optional fraction and an optional exponent
// ("12", "-5", " 12.5kg", "1e2"); a text that does not begin with a number
// gives 0. Never fails; a number too large for a double gives +-infinity.
double LenientNumber(const QString& text);

// "0" + the number, of which the last two characters: 7 -> "07", 42 -> "42".
// A number of 100 or more is shown whole, so that reading the field back never
// changes it.
QString TwoDigits(int value);

// How a list shows a stored value that it has no entry for: "[150]".
QString StoredValueText(int value);

// Byte strings to field texts, up to the first NUL (what a field can show).
QString ShownText(std::string_view bytes);
// Field texts to byte strings, at most `limit` characters; a character above
// U+00FF becomes '?'.
std::string StoredText(const QString& text, std::size_t limit = std::string::npos);

}  // namespace rinkedit
