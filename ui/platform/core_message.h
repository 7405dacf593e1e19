// How the window shows the core's refusal of a picture (rom/picture_check.h,
// and the pictures a values import clears): the box's title, icon and first
// line are the window's, the core's reason (base/core_error.h) follows them.
#pragma once

#include <QString>

#include "base/core_error.h"
#include "ui/platform/platform.h"

namespace rinkedit {

inline MessageRequest PictureRefusalBox(const CoreError& refusal) {
  MessageRequest box;
  box.buttons = MessageButtons::Ok;
  box.icon = MessageIcon::Error;
  const QString reason = QString::fromStdString(Describe(refusal));
  QString caption;
  switch (refusal.problem) {
    case CoreProblem::kPictureMissing:
      box.title = QStringLiteral("Oopsie!");
      box.prompt = QStringLiteral("File ") + QString::fromStdString(refusal.where.file) +
                   QStringLiteral("\rdoes not exist - ignored!");
      box.icon = MessageIcon::Information;
      return box;
    case CoreProblem::kPictureNoMagic:
      box.title = QStringLiteral("Tricked me, you have not.");
      caption = QStringLiteral("File is not a valid BPEG!");
      break;
    case CoreProblem::kWrongDimensions:
      caption = QStringLiteral("BPEG has wrong dimensions!");
      box.icon = MessageIcon::None;
      break;
    case CoreProblem::kPictureTooBig:
      box.title = QStringLiteral("Close, but no cigar!");
      caption = QStringLiteral(
          "BPEG file is too big for this slot!\rConsider increasing the "
          "compression");
      break;
    case CoreProblem::kPictureUnreadable:
      box.title = QStringLiteral("Cannot read picture");
      break;
    default:
      box.title = QStringLiteral("Not a picture");
      break;
  }
  box.prompt = caption.isEmpty() ? reason : caption + QStringLiteral("\r") + reason;
  return box;
}

}  // namespace rinkedit
