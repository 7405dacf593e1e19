#include "ui/widgets/controls.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace rinkedit {

QColor ToQColor(Rgb rgb) {
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

Rgb ToRgb(const QColor& colour) {
  return MakeRgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                 static_cast<std::uint8_t>(colour.blue()));
}

PlayerSpinner::PlayerSpinner(QWidget* parent) : QSpinBox(parent) {
  // The typed number is taken as a whole, not at every digit: typing 12 must
  // not show player 1 on the way.
  setKeyboardTracking(false);
}

template <class Handle>
void PlayerSpinner::TakeTyped(Handle handle) {
  stepped_ = false;
  const int before = value();
  handle();
  if (!stepped_ && value() != before) emit userChanged();
}

void PlayerSpinner::keyPressEvent(QKeyEvent* event) {
  TakeTyped([&] { QSpinBox::keyPressEvent(event); });
}

void PlayerSpinner::focusOutEvent(QFocusEvent* event) {
  TakeTyped([&] { QSpinBox::focusOutEvent(event); });
}

void PlayerSpinner::stepBy(int steps) {
  if (steps == 0) return;
  stepped_ = true;
  if (steps > 0) {
    emit upClicked();
  } else {
    emit downClicked();
  }
  const int before = value();
  QSpinBox::stepBy(steps);
  if (value() != before) emit userChanged();
}

UserScrollBar::UserScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  // Every change of the value, whatever moved it, except the window's own:
  // Qt moves the value for some of the user's gestures (the context menu's
  // "Scroll here") without any action signal.
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!quiet_) emit userMoved();
  });
}

void UserScrollBar::SetValueQuietly(int value) {
  quiet_ = true;
  setValue(value);
  quiet_ = false;
}

Swatch::Swatch(QWidget* parent) : QLabel(parent) {
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  SetColour(0);
}

void Swatch::SetColour(Rgb rgb) {
  colour_ = rgb;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(rgb));
  setPalette(palette);
}

void Swatch::mousePressEvent(QMouseEvent* event) {
  // Accepted, so that the release comes here too.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void Swatch::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}

void Swatch::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier && !event->isAutoRepeat()) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

// The focus frame: a black and a white dashed line inside the border, visible
// on any colour.
void Swatch::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  const QRect frame = rect().adjusted(3, 3, -4, -4);
  painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
  painter.drawRect(frame);
  painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
  painter.drawRect(frame);
}

ColourChooser::ColourChooser(Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
  custom_.fill(QColor(Qt::white));
}

void ColourChooser::SetCustomColour(int index, Rgb rgb) {
  custom_.at(static_cast<std::size_t>(index)) = ToQColor(rgb);
}

bool ColourChooser::Show(const QString& title) {
  const std::optional<QColor> chosen = platform_.PickColour(ToQColor(colour_), custom_, title);
  if (!chosen) return false;
  colour_ = ToRgb(*chosen);
  return true;
}

}  // namespace rinkedit
