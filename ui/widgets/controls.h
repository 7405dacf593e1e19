// Small controls the window needs beyond Qt's own: each raises its signals for
// the user's own actions only, so that code setting a value never runs a handler.
#pragma once

#include <QLabel>
#include <QObject>
#include <QScrollBar>
#include <QSpinBox>

#include "rom/colour.h"
#include "ui/platform/platform.h"

namespace rinkedit {

// The up-down spinner: an arrow click, key or wheel step raises upClicked or
// downClicked while the spinner still holds the old value, then userChanged
// once the value has moved. A number typed into it is taken on Enter or when
// the spinner loses the keyboard focus (to a click, Tab or a shortcut such as
// Alt+M), and raises userChanged alone if it moved the value; a number outside
// the range is not taken. setValue from code raises nothing.
class PlayerSpinner : public QSpinBox {
  Q_OBJECT
 public:
  explicit PlayerSpinner(QWidget* parent = nullptr);
  void stepBy(int steps) override;

 signals:
  void upClicked();
  void downClicked();
  void userChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Runs the spinner's own handling of an event that may take the typed number.
  template <class Handle>
  void TakeTyped(Handle handle);

  bool stepped_ = false;  // the event was a step, which raised its own signals
};

// A scroll bar that raises userMoved whenever its value changes, except when
// the window's own code moves it with SetValueQuietly: an arrow, a key, the
// wheel, a drag, a click in the groove and the bar's own context menu ("Scroll
// here", "Right edge", ...) all count as the user's.
class UserScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit UserScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  void SetValueQuietly(int value);

 signals:
  void userMoved();

 private:
  bool quiet_ = false;
};

// A colour swatch: a label showing one colour as its background, raising
// clicked when the user clicks it, or presses Space or Enter while it has the
// keyboard focus (which a swatch takes only once given a focus policy; it then
// draws a focus frame).
class Swatch : public QLabel {
  Q_OBJECT
 public:
  explicit Swatch(QWidget* parent = nullptr);
  void SetColour(Rgb rgb);
  Rgb colour() const { return colour_; }

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Rgb colour_ = 0;
};

// The colour dialog as the colour page uses it: the colour and the sixteen
// custom colours are set before it is shown and the colour is read after.
class ColourChooser : public QObject {
  Q_OBJECT
 public:
  ColourChooser(Platform& platform, QObject* parent);

  void SetCustomColour(int index, Rgb rgb);  // index 0..15
  void SetColour(Rgb rgb) { colour_ = rgb; }
  Rgb colour() const { return colour_; }
  // Shows the dialog titled `title`; the colour becomes the user's choice, or
  // stays as set when the user cancels. True when a colour was chosen.
  bool Show(const QString& title);

 private:
  Platform& platform_;
  CustomColours custom_;
  Rgb colour_ = 0;
};

QColor ToQColor(Rgb rgb);
Rgb ToRgb(const QColor& colour);

}  // namespace rinkedit
