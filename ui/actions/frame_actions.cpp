/*
 * Creates a group box as the parent of its own handler object and gives derived classes one way to
 * add named buttons.
 */
#include "ui/actions/frame_actions.h"

#include <QGroupBox>
#include <QPushButton>
#include <utility>

#include "ui/widgets/widget_making.h"

namespace rinkedit {

FrameActions::FrameActions(const PageContext& context, QWidget* parent, const char* name,
                           const QString& title)
    : QObject(new QGroupBox(parent)), context_(context) {
  NameFrame(frame(), name, title);
}

QGroupBox* FrameActions::frame() const {
  // The cast holds because the constructor passes a QGroupBox as parent; setParent must not change
  // that.
  return static_cast<QGroupBox*>(parent());
}

QPushButton* FrameActions::AddButton(const char* name, const QString& text,
                                     std::function<void()> clicked) {
  auto* button = Make<QPushButton>(frame(), name);
  button->setText(text);
  connect(button, &QPushButton::clicked, this, [clicked = std::move(clicked)] { clicked(); });
  buttons_.push_back(button);
  return button;
}

}  // namespace rinkedit
