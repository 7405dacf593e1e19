#include "ui/edit/field_watch.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "ui/edit/history_keys.h"

namespace rinkedit {

FieldWatch::FieldWatch(QObject* parent) : QObject(parent) {}

void FieldWatch::OnLeave(QLineEdit* field, std::function<void()> store) {
  leave_[field] = std::move(store);
  field->installEventFilter(this);
  connect(field, &QLineEdit::returnPressed, this, [this, field] {
    if (updating()) return;
    if (auto found = leave_.find(field); found != leave_.end()) found->second();
  });
  // A field destroyed before the watch is forgotten, so that no new object at
  // its address is taken for it.
  connect(field, &QObject::destroyed, this, [this](QObject* gone) { leave_.erase(gone); });
}

void FieldWatch::OnEnter(QWidget* control, std::function<void()> entered) {
  enter_[control] = std::move(entered);
  control->installEventFilter(this);
  connect(control, &QObject::destroyed, this, [this](QObject* gone) { enter_.erase(gone); });
}

void FieldWatch::GuardWheel(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  wheel_guarded_.insert(control);
  control->installEventFilter(this);
  connect(control, &QObject::destroyed, this,
          [this](QObject* gone) { wheel_guarded_.erase(gone); });
}

void FieldWatch::Forget(const QWidget* page) {
  const auto inside = [page](QObject* control) {
    auto* widget = qobject_cast<QWidget*>(control);
    return widget != nullptr && page->isAncestorOf(widget);
  };
  std::erase_if(leave_, [&](const auto& entry) { return inside(entry.first); });
  std::erase_if(enter_, [&](const auto& entry) { return inside(entry.first); });
  std::erase_if(wheel_guarded_, inside);
}

void FieldWatch::StoreFieldBeingEdited() {
  if (updating()) return;
  if (auto found = leave_.find(QApplication::focusWidget()); found != leave_.end()) {
    found->second();
  }
}

QLineEdit* FieldWatch::FieldBeingEdited() const {
  QWidget* focus = QApplication::focusWidget();
  if (leave_.find(focus) == leave_.end()) return nullptr;
  auto* field = qobject_cast<QLineEdit*>(focus);
  return field != nullptr && field->isModified() ? field : nullptr;
}

bool FieldWatch::KeepsHistoryKey(QLineEdit* field, const QKeySequence& pressed) const {
  if (UndoKeys().contains(pressed)) return field->isUndoAvailable();
  if (RedoKeys().contains(pressed)) return field->isRedoAvailable();
  return true;
}

bool FieldWatch::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel:
      // A passing wheel is swallowed; with the focus the control steps.
      if (wheel_guarded_.count(watched) != 0) return !static_cast<QWidget*>(watched)->hasFocus();
      break;
    case QEvent::ShortcutOverride:
      // Returning true lets the key reach the Edit menu's shortcut.
      if (auto* field = qobject_cast<QLineEdit*>(watched); field && leave_.count(field) != 0) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        return !KeepsHistoryKey(field, pressed);
      }
      break;
    case QEvent::FocusOut:
    case QEvent::FocusIn: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      // A list's popup takes the focus and gives it back: the user has not
      // left the control. Code updating the pages never stores what it shows.
      if (reason == Qt::PopupFocusReason || updating()) break;
      if (event->type() == QEvent::FocusOut) {
        // A field losing the focus as it is destroyed is no QLineEdit any more
        // and has nothing left to store.
        if (qobject_cast<QLineEdit*>(watched) == nullptr) break;
        if (auto found = leave_.find(watched); found != leave_.end()) found->second();
      } else if (reason != Qt::ActiveWindowFocusReason) {
        if (auto found = enter_.find(watched); found != enter_.end()) found->second();
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rinkedit
