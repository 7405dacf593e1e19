// How a front end reads what the user typed, before the store rules
// (rom/store_rules.h) store it: a typed number by the lenient reading, and a
// typed text (Unicode) as the model's bytes. The window's fields and the web
// page's read typing the same way, so the same keys store the same bytes.
#pragma once

#include <string>
#include <string_view>

namespace rinkedit {

// The lenient reading of a typed number: leading blanks (spaces, tabs) are
// skipped, then an optional sign, digits with an optional fraction and an
// optional exponent ("12", "-5", " 12.5kg", "1e2"); a text that does not begin
// with a number gives 0. Never fails; a number too large for a double gives
// +-infinity. `typed` is UTF-8; only ASCII characters make a number.
double LenientNumber(std::string_view typed);

// What the lenient reading and the store rule made of a number typed into
// `field`, stored as `stored`, for a front end to say: "stat 1: \"abc\" is no
// number: stored as 0", "stat 1 left empty: stored as 0", or the store rule's
// note (rom/store_rules.h: "stat 1 clamped to 254"); empty when the number was
// stored as typed.
std::string TypedNumberNote(std::string_view field, std::string_view typed, int stored);

// A typed text as the model's bytes, one byte a character: code points up to
// U+00FF are their Latin-1 byte, any other is stored as '?'.
std::string ModelText(std::u32string_view typed);

}  // namespace rinkedit
