// A message box as the window asks the platform to show it: its texts, its
// buttons and its icon, and the answer it gives.
#pragma once

#include <QString>

namespace rinkedit {

// SaveDiscardCancel: "Save", "Discard" and "Cancel". SaveAnywayCancel: "Save
// anyway", which answers Save, and "Cancel".
enum class MessageButtons { Ok, YesNo, RetryCancel, SaveDiscardCancel, SaveAnywayCancel };
enum class MessageIcon { None, Error, Question, Information };
enum class MessageAnswer { Ok, Yes, No, Retry, Cancel, Save, Discard };

// The answer of a box closed without a button: No for Yes/No, Ok for Ok, and
// Cancel for the rest, so that closing a box never loses or writes anything.
constexpr MessageAnswer DismissAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::YesNo:
      return MessageAnswer::No;
    case MessageButtons::RetryCancel:
    case MessageButtons::SaveDiscardCancel:
    case MessageButtons::SaveAnywayCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::Ok:
      break;
  }
  return MessageAnswer::Ok;
}

struct MessageRequest {
  QString title;
  QString prompt;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
  QString detail;  // more text for the curious (why a file was refused); may be empty
};

}  // namespace rinkedit
