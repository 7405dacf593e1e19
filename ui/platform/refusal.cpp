/*
 * Copies a refusal's texts unescaped into a one-button request; escaping comes later, in
 * Platform::ShowMessage.
 */
#include "ui/platform/refusal.h"

namespace rinkedit {

MessageRequest RefusalBox(const Refusal& refusal) {
  MessageRequest box;
  box.title = refusal.title;
  box.prompt = refusal.reason;
  box.detail = refusal.detail;
  box.buttons = MessageButtons::Ok;
  box.icon = refusal.icon;
  return box;
}

}  // namespace rinkedit
