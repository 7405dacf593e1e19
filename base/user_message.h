// UserMessage: what the window shows in a message box (and the command line
// prints) when the core refuses or drops something. The core chooses the words;
// the window only picks the box. In a prompt "\r" starts a new line.
#pragma once

#include <string>

namespace rinkedit {

struct UserMessage {
  enum class Icon { kNone, kInformation, kQuestion, kError };

  std::string title;  // may be empty
  std::string prompt;
  Icon icon = Icon::kNone;
  friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

}  // namespace rinkedit
