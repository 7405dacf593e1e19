// The core's messages (base/user_message.h) as the platform's OK message boxes:
// the core chooses the words, the window only shows them.
#pragma once

#include "base/user_message.h"
#include "ui/platform.h"

namespace rinkedit {

inline MessageIcon IconOf(UserMessage::Icon icon) {
  switch (icon) {
    case UserMessage::Icon::kInformation:
      return MessageIcon::Information;
    case UserMessage::Icon::kQuestion:
      return MessageIcon::Question;
    case UserMessage::Icon::kError:
      return MessageIcon::Error;
    case UserMessage::Icon::kNone:
      break;
  }
  return MessageIcon::None;
}

inline MessageRequest OkBox(const UserMessage& message) {
  MessageRequest box;
  box.title = QString::fromStdString(message.title);
  box.prompt = QString::fromStdString(message.prompt);
  box.buttons = MessageButtons::Ok;
  box.icon = IconOf(message.icon);
  return box;
}

}  // namespace rinkedit
