/*
 * Answers the window's dialogs from queues, one for each kind, oldest answer first, and keeps the
 * requests for the test to inspect. A call without an answer waiting adds a test failure and
 * returns as if cancelled, so the test runs on instead of blocking. Save answers also pass through
 * the request's own refusal check, and a choice can be made by hand in the real choice dialog,
 * driven by a function of the test.
 */
#include "tests/ui/support/scripted_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "ui/platform/choice_dialog.h"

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
         colour_answers_.empty() && choice_answers_.empty() && bulk_answers_.empty();
}

QString ScriptedPlatform::OpenFile(const OpenFileRequest& request) {
  open_requests_.push_back(request);
  const std::optional<QString> answer = Take(open_answers_);
  if (!answer) ADD_FAILURE() << "unexpected open dialog: " << request.title.toStdString();
  return answer.value_or(QString());
}

// A file the request refuses is shown refused, as the dialog shows it, and
// the dialog takes the next answer, as it stays open for another choice.
QString ScriptedPlatform::SaveFile(const SaveFileRequest& request) {
  save_requests_.push_back(request);
  // Each refused path uses up one save answer. If the answers run out after a refusal, the test
  // fails and the dialog counts as cancelled.
  for (;;) {
    const std::optional<QString> answer = Take(save_answers_);
    if (!answer) {
      ADD_FAILURE() << "unexpected save dialog: " << request.title.toStdString();
      return {};
    }
    // An empty path is Cancel and is not put to the refusal check.
    if (answer->isEmpty() || !request.refuse) return *answer;
    const std::optional<Refusal> refused = request.refuse(*answer);
    if (!refused) return *answer;
    ShowRefusal(*refused);
  }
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
  // The queue holds optionals: an empty one is a scripted Cancel, which must not be taken for a
  // missing answer.
  if (colour_answers_.empty()) {
    ADD_FAILURE() << "unexpected colour dialog";
    return std::nullopt;
  }
  return *Take(colour_answers_);
}

std::optional<std::vector<int>> ScriptedPlatform::ChooseItems(const ChoiceRequest& request) {
  choice_requests_.push_back(request);
  if (choice_answers_.empty()) {
    ADD_FAILURE() << "unexpected choice: " << request.title.toStdString();
    return std::nullopt;
  }
  ChoiceAnswer answer = std::move(choice_answers_.front());
  choice_answers_.pop_front();
  if (answer.gestures) {
    // Queued before the dialog opens, because RunChoiceDialog returns only once the dialog is
    // closed; the timer fires in the event loop running meanwhile.
    QTimer::singleShot(0, [gestures = std::move(answer.gestures)] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) {
        ADD_FAILURE() << "no choice dialog open";
        return;
      }
      // A menu that opened the dialog may take the activation back as it
      // closes, which a window system would not.
      QCoreApplication::processEvents();
      dialog->activateWindow();
      if (QTest::qWaitForWindowActive(dialog)) {
        gestures(*dialog);
      } else {
        ADD_FAILURE() << "the choice dialog did not become active";
      }
      // A dialog left open would keep RunChoiceDialog from returning and hang the test.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the gestures left the choice dialog open";
        dialog->reject();
      }
    });
    // Noted before the dialog opens, while the owner is still the active window.
    QWidget* owner = QApplication::activeWindow();
    std::optional<std::vector<int>> chosen = RunChoiceDialog(request, owner);
    // The offscreen platform does not give the activation back when a dialog closes.
    if (owner != nullptr) {
      owner->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
    }
    return chosen;
  }
  if (answer.cancelled) return std::nullopt;
  return std::move(answer.chosen);
}

std::optional<BulkChange> ScriptedPlatform::AskBulkChange(const BulkChangeRequest& request) {
  if (bulk_answers_.empty()) {
    ADD_FAILURE() << "unexpected bulk change dialog";
    return std::nullopt;
  }
  // The answer may itself be empty, a scripted Cancel.
  const std::optional<BulkChange> answer = bulk_answers_.front();
  bulk_answers_.pop_front();
  // The preview is worked out now, for the change answered, and its result recorded; after a
  // Cancel, or without a preview function, an empty one is kept.
  bulk_requests_.push_back({request.cells, request.note,
                            answer && request.preview ? request.preview(*answer) : BulkPreview{}});
  return answer;
}

}  // namespace rinkedit::testing
