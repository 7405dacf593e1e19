// The base of the file frames' actions (the ROM's, fr5; the values file's,
// fr6): a QObject that lives exactly as long as its frame, a group box in the
// window named and titled as the window shows it, whose buttons it makes and
// whose handlers it holds.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "ui/pages/page.h"

class QGroupBox;
class QPushButton;

namespace rinkedit {

class FrameActions : public QObject {
  Q_OBJECT

 public:
  QGroupBox* frame() const;
  // The frame's buttons, in the order they were added: the order Tab visits them.
  const std::vector<QWidget*>& TabOrder() const { return buttons_; }

 protected:
  // Makes the frame, named `name` and titled `title`, in `parent`.
  FrameActions(const PageContext& context, QWidget* parent, const char* name, const QString& title);
  // A button of the frame named `name`, which runs `clicked` when clicked.
  QPushButton* AddButton(const char* name, const QString& text, std::function<void()> clicked);

  const PageContext context_;

 private:
  std::vector<QWidget*> buttons_;
};

}  // namespace rinkedit
