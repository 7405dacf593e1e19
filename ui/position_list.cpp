/*
 * Maps the position codes 0 to 5 to fixed texts and fills list entries with text and code.
 */
#include "ui/position_list.h"

#include <array>

namespace rinkedit {

QString PositionText(int code) {
  static constexpr std::array<const char*, 6> kTexts = {"0 - Center",        "1 - Right Wing",
                                                        "2 - Left Wing",     "3 - Right Defender",
                                                        "4 - Left Defender", "5 - Goalkeeper"};
  // Tested before the cast below, which would turn a negative code into a huge index.
  if (code < 0 || code >= static_cast<int>(kTexts.size())) return {};
  return QLatin1String(kTexts[static_cast<std::size_t>(code)]);
}

void AddPosition(QComboBox* list, int code) {
  list->addItem(PositionText(code), code);
}

}  // namespace rinkedit
