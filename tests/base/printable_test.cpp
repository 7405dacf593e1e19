// Texts from a ROM, a values file or a path, as every message shows them.
#include "base/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace rinkedit {
namespace {

TEST(Printable, EscapesEveryControlByteAndKeepsLettersOfAnyScript) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"ALDERHOLM 1-2, O'NEIL!", "ALDERHOLM 1-2, O'NEIL!"},
      {"\x1B[31mRED", "\\x1B[31mRED"},  // a terminal's colour sequence
      {std::string("A\0B", 3), "A\\x00B"},
      {"tab\there\x7F", "tab\\x09here\\x7F"},
      {" ~\x1F", " ~\\x1F"},  // the first and last printable bytes, and the last control
      {"two\r\nlines", "two\\x0D\\x0Alines"},
      {"C:\\roms\\new.rom", "C:\\roms\\new.rom"},  // backslashes stay
      {"\xC3\xA9t\xC3\xA9 \xD0\xBB \xE2\x84\x96 \xF0\x9F\x8F\x92",
       "\xC3\xA9t\xC3\xA9 \xD0\xBB \xE2\x84\x96 \xF0\x9F\x8F\x92"},
      {"\xC2\x9B"
       "31m",
       "\\xC2\\x9B31m"},           // U+009B, the C1 control sequence introducer
      {"\xC2\x9F", "\\xC2\\x9F"},  // U+009F, the last C1 control
      {"\xC2\xA0", "\xC2\xA0"},    // U+00A0, the first character after them
      {"\x9B"
       "31m",
       "\\x9B31m"},                         // a lone byte that an 8-bit terminal takes as CSI
      {"\xE9t\xE9", "\\xE9t\\xE9"},         // Latin-1 bytes of a ROM name
      {"\xE2\x84", "\\xE2\\x84"},           // a character cut short
      {"\xC0\x9B", "\\xC0\\x9B"},           // an overlong form
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
  }
}

TEST(Printable, KeepsLineBreaksOnlyWhereAskedTo) {
  EXPECT_EQ(Printable("line\rnext\nlast\x1B", LineBreaks::kKeep), "line\rnext\nlast\\x1B");
  EXPECT_EQ(Printable("line\rnext", LineBreaks::kEscape), "line\\x0Dnext");
}

}  // namespace
}  // namespace rinkedit
