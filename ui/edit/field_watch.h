// How the pages hear the user come and go. A text field stores its value when
// the user leaves it or presses Enter in it; a team chooser stores the player
// page when the user moves into it; a list, the spinner or the scroll bar
// changes with the wheel only while it has the keyboard focus. One FieldWatch
// serves every page of a window, so that the window can store whichever
// field is being edited before it reads the model (a save, an undo, closing).
//
// Focus changes that code causes while it fills the pages (a field with the
// focus being disabled, say) store nothing: the pages fill themselves inside
// an Updating. A list's popup taking the focus and giving it back is no
// leaving either.
//
// A page that goes calls Forget first, so that the focus changes its own
// deletion causes never reach its handlers; a watch that goes first is no
// longer asked.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <set>

class QLineEdit;
class QWidget;

namespace rinkedit {

class FieldWatch : public QObject {
  Q_OBJECT

 public:
  explicit FieldWatch(QObject* parent = nullptr);

  // `store` runs when the user leaves `field`, presses Enter in it, or when
  // StoreFieldBeingEdited finds it holding the focus. While the field has
  // typing of its own to take back, it keeps the Edit menu's Undo and Redo
  // keys (history_keys.h) for itself; otherwise they reach the menu.
  void OnLeave(QLineEdit* field, std::function<void()> store);
  // `entered` runs when the user moves the keyboard focus into `control`
  // (not when the window merely becomes active again).
  void OnEnter(QWidget* control, std::function<void()> entered);
  // `control` takes the focus from a click or Tab, and a wheel turned over it
  // changes it only while it has the focus: scrolling past it edits nothing.
  void GuardWheel(QWidget* control);

  // Forgets every control inside `page`, which is being destroyed.
  void Forget(const QWidget* page);

  // Stores the text field that has the keyboard focus, as leaving it would:
  // run before anything that reads the model or may show other values.
  void StoreFieldBeingEdited();
  // The watched text field that has the keyboard focus and holds typing not
  // yet stored; nullptr for none.
  QLineEdit* FieldBeingEdited() const;

  bool updating() const { return updating_ > 0; }
  // While one lives, code is filling the pages: focus changes store nothing.
  class Updating {
   public:
    explicit Updating(FieldWatch& watch) : watch_(watch) { ++watch_.updating_; }
    ~Updating() { --watch_.updating_; }
    Updating(const Updating&) = delete;
    Updating& operator=(const Updating&) = delete;

   private:
    FieldWatch& watch_;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeepsHistoryKey(QLineEdit* field, const QKeySequence& pressed) const;

  std::map<QObject*, std::function<void()>> leave_;
  std::map<QObject*, std::function<void()>> enter_;
  std::set<QObject*> wheel_guarded_;
  int updating_ = 0;
};

}  // namespace rinkedit
