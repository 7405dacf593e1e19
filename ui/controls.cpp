#include "ui/controls.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace rinkedit {

QColor ToQColor(Rgb rgb) {
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

Rgb ToRgb(const QColor& colour) {
  return MakeRgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                 static_cast<std::uint8_t>(colour.blue()));
}

PlayerSpinner::PlayerSpinner(QWidget* parent) : QSpinBox(parent) {
  lineEdit()->setReadOnly(true);
}

void PlayerSpinner::stepBy(int steps) {
  if (steps == 0) return;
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
  // actionTriggered comes first, with the slider position already moved; the
  // value follows at once. An action that does not move the value (an arrow at
  // the end of the range) leaves no mark behind.
  connect(this, &QAbstractSlider::actionTriggered, this,
          [this](int) { moving_ = sliderPosition() != value(); });
  connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
    if (!moving_) return;
    moving_ = false;
    emit userMoved();
  });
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

ColourChooser::ColourChooser(Platform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
  custom_.fill(QColor(Qt::white));
}

void ColourChooser::SetCustomColour(int index, Rgb rgb) {
  custom_.at(static_cast<std::size_t>(index)) = ToQColor(rgb);
}

bool ColourChooser::Show() {
  const std::optional<QColor> chosen = platform_.PickColour(ToQColor(colour_), custom_);
  if (!chosen) return false;
  colour_ = ToRgb(*chosen);
  return true;
}

}  // namespace rinkedit
