// The file layer's parts that are the same on every system.
#include <gtest/gtest.h>

#include <string>

#include "base/file_system.h"

namespace rinkedit {
namespace {

// The temporary file beside an output fits the folder's longest name, cut
// where a character starts.
TEST(TemporaryName, FitsTheLongestNameAndCutsBetweenCharacters) {
  const std::string e = "\xC3\xA9";  // é, two bytes in UTF-8
  const struct {
    std::string name;
    std::size_t longest;
    std::string temporary;
  } cases[] = {
      {"out.rom", 255, ".out.rom.XXXXXX"},
      {std::string(247, 'a'), 255, "." + std::string(247, 'a') + ".XXXXXX"},  // exactly fits
      {std::string(248, 'a'), 255, "." + std::string(247, 'a') + ".XXXXXX"},
      {std::string(255, 'a'), 255, "." + std::string(247, 'a') + ".XXXXXX"},
      {e + e + e, 12, "." + e + e + ".XXXXXX"},
      {e + e + e, 13, "." + e + e + ".XXXXXX"},  // not half an é
      {e + e + e, 14, "." + e + e + e + ".XXXXXX"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(file_system::TemporaryName(c.name, ".XXXXXX", c.longest), c.temporary)
        << c.name.size() << " of " << c.longest;
  }
  // UTF-16 names (Windows): a surrogate pair is one character.
  const std::wstring clef = L"\xD834\xDD1E";
  EXPECT_EQ(file_system::TemporaryName(clef + clef, L".tmp", 7), L"." + clef + L".tmp");
  EXPECT_EQ(file_system::TemporaryName(clef + clef, L".tmp", 8), L"." + clef + L".tmp");
  EXPECT_EQ(file_system::TemporaryName(clef + clef, L".tmp", 9), L"." + clef + clef + L".tmp");
}

}  // namespace
}  // namespace rinkedit
