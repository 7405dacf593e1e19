/*
 * Escapes the title, prompt and detail of a box before the platform's own ShowMessageBox receives
 * them; refusals go through ShowMessage as well, so their texts get the same treatment.
 */
#include "ui/platform/platform.h"

#include "base/printable.h"

namespace rinkedit {
namespace {

QString Escaped(const QString& text) {
  return QString::fromStdString(Printable(text.toStdString(), LineBreaks::kKeep));
}

}  // namespace

MessageAnswer Platform::ShowMessage(const MessageRequest& request) {
  MessageRequest shown = request;
  shown.title = Escaped(request.title);
  shown.prompt = Escaped(request.prompt);
  shown.detail = Escaped(request.detail);
  return ShowMessageBox(shown);
}

void Platform::ShowRefusal(const Refusal& refusal) {
  ShowMessage(RefusalBox(refusal));
}

QString MessageText(const std::string& text) {
  return QString::fromStdString(Printable(text));
}

}  // namespace rinkedit
