// A Platform for the window tests: every dialog takes the next answer scripted
// for its kind, and every message box shown is recorded. A dialog that opens
// without an answer waiting fails the test and is cancelled.
#pragma once

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/platform/platform.h"

namespace rinkedit::testing {

class ScriptedPlatform : public Platform {
 public:
  void AnswerOpen(const QString& path) { open_answers_.push_back(path); }
  // A path the dialog refuses is shown refused (a message, to answer Ok) and
  // the next path answered is taken instead, an empty one for Cancel.
  void AnswerSave(const QString& path) { save_answers_.push_back(path); }
  void AnswerMessage(MessageAnswer answer) { message_answers_.push_back(answer); }
  void AnswerColour(std::optional<QColor> colour) { colour_answers_.push_back(colour); }
  // The entries chosen, or nothing for Cancel.
  void AnswerChoice(std::optional<std::vector<int>> chosen) {
    choice_answers_.push_back({!chosen.has_value(), chosen.value_or(std::vector<int>{}), {}});
  }
  // The next choice is made in the window's own choice dialog
  // (ui/platform/choice_dialog.h) by `gestures`, run once the dialog is open
  // and active; they end it with OK or Cancel (a dialog they leave open is
  // cancelled).
  void AnswerChoiceByHand(std::function<void(QDialog& dialog)> gestures) {
    choice_answers_.push_back({false, {}, std::move(gestures)});
  }
  const std::vector<ChoiceRequest>& choice_requests() const { return choice_requests_; }
  void AnswerBulkChange(std::optional<BulkChange> change) { bulk_answers_.push_back(change); }
  // The values selected, how the dialog says they are read, and the preview
  // of the change answered.
  struct BulkAsked {
    int cells = 0;
    QString note;
    BulkPreview previewed;
  };
  const std::vector<BulkAsked>& bulk_requests() const { return bulk_requests_; }

  const std::vector<OpenFileRequest>& open_requests() const { return open_requests_; }
  const std::vector<SaveFileRequest>& save_requests() const { return save_requests_; }
  const std::vector<MessageRequest>& messages() const { return messages_; }
  // What each colour dialog was opened with.
  struct ColourRequest {
    QColor initial;
    CustomColours custom;
    QString title;
  };
  const std::vector<ColourRequest>& colour_requests() const { return colour_requests_; }
  // True when every scripted answer was taken.
  bool AllAnswered() const;

  QString OpenFile(const OpenFileRequest& request) override;
  QString SaveFile(const SaveFileRequest& request) override;
  std::optional<QColor> PickColour(const QColor& initial, const CustomColours& custom,
                                   const QString& title) override;
  std::optional<std::vector<int>> ChooseItems(const ChoiceRequest& request) override;
  std::optional<BulkChange> AskBulkChange(const BulkChangeRequest& request) override;

 protected:
  MessageAnswer ShowMessageBox(const MessageRequest& request) override;

 private:
  std::deque<QString> open_answers_;
  std::deque<QString> save_answers_;
  std::deque<MessageAnswer> message_answers_;
  std::deque<std::optional<QColor>> colour_answers_;
  struct ChoiceAnswer {
    bool cancelled = false;
    std::vector<int> chosen;
    std::function<void(QDialog&)> gestures;
  };
  std::deque<ChoiceAnswer> choice_answers_;
  std::vector<ChoiceRequest> choice_requests_;
  std::deque<std::optional<BulkChange>> bulk_answers_;
  std::vector<BulkAsked> bulk_requests_;
  std::vector<OpenFileRequest> open_requests_;
  std::vector<SaveFileRequest> save_requests_;
  std::vector<MessageRequest> messages_;
  std::vector<ColourRequest> colour_requests_;
};

}  // namespace rinkedit::testing
