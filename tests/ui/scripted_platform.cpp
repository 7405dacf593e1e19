/*
 * Stands in for the dialogs of the platform: a call records its request, then takes the oldest
 * answer scripted for its kind. With no answer waiting it adds a test failure, which does not end
 * the test, and returns what a cancelled dialog would. AllAnswered lets a test check that no
 * scripted answer was left over.
 */
#include "tests/ui/scripted_platform.h"

#include <gtest/gtest.h>

namespace rinkedit::testing {
namespace {

template <class T>
std::optional<T> Take(std::deque<T>& answers) {
  if (answers.empty()) return std::nullopt;
  // Moved out before pop_front, which destroys the element at the front.
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

}  // namespace

bool ScriptedPlatform::AllAnswered() const {
  return open_answers_.empty() && save_answers_.empty() && message_answers_.empty() &&
         colour_answers_.empty();
}

QString ScriptedPlatform::OpenFile(const OpenFileRequest& request) {
  open_requests_.push_back(request);
  // An empty path stands for Cancel, both when scripted and when no answer was waiting.
  const std::optional<QString> answer = Take(open_answers_);
  if (!answer) ADD_FAILURE() << "unexpected open dialog: " << request.title.toStdString();
  return answer.value_or(QString());
}

QString ScriptedPlatform::SaveFile(const SaveFileRequest& request) {
  save_requests_.push_back(request);
  const std::optional<QString> answer = Take(save_answers_);
  if (!answer) ADD_FAILURE() << "unexpected save dialog: " << request.title.toStdString();
  return answer.value_or(QString());
}

MessageAnswer ScriptedPlatform::ShowMessageBox(const MessageRequest& request) {
  messages_.push_back(request);
  const std::optional<MessageAnswer> answer = Take(message_answers_);
  if (answer) return *answer;
  ADD_FAILURE() << "unexpected message: " << request.title.toStdString() << " / "
                << request.prompt.toStdString();
  return DismissAnswer(request.buttons);
}

std::optional<QColor> ScriptedPlatform::PickColour(const QColor& initial,
                                                   const CustomColours& custom,
                                                   const QString& title) {
  colour_requests_.push_back({initial, custom, title});
  // Checked before Take, so the optional dereferenced below holds a value.
  if (colour_answers_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog";
    return std::nullopt;
  }
  return *Take(colour_answers_);
}

}  // namespace rinkedit::testing
