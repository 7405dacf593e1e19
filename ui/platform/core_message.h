// How the window words the core's refusal of a picture (rom/picture_check.h,
// and the pictures a values import clears): the title, icon and first line
// are the window's, the core's reason (base/core_error.h) follows them.
#pragma once

#include <QString>

#include "base/core_error.h"
#include "rom/picture_problems.h"
#include "ui/platform/refusal.h"

namespace rinkedit {

inline Refusal PictureRefusal(const CoreError& problem) {
  Refusal refusal;
  const QString reason = QString::fromStdString(Describe(problem));
  QString caption;
  const Problem kind = problem.problem;
  if (kind == rom_problem::kPictureMissing) {
    refusal.title = QStringLiteral("Oopsie!");
    refusal.reason = QStringLiteral("File ") + QString::fromStdString(problem.where.file) +
                     QStringLiteral("\rdoes not exist - ignored!");
    refusal.icon = MessageIcon::Information;
    return refusal;
  }
  if (kind == rom_problem::kPictureNoMagic) {
    refusal.title = QStringLiteral("Tricked me, you have not.");
    caption = QStringLiteral("File is not a valid BPEG!");
  } else if (kind == rom_problem::kWrongDimensions) {
    caption = QStringLiteral("BPEG has wrong dimensions!");
    refusal.icon = MessageIcon::None;
  } else if (kind == rom_problem::kPictureTooBig) {
    refusal.title = QStringLiteral("Close, but no cigar!");
    caption = QStringLiteral(
        "BPEG file is too big for this slot!\rConsider increasing the "
        "compression");
  } else if (kind == rom_problem::kPictureUnreadable) {
    refusal.title = QStringLiteral("Cannot read picture");
  } else {
    refusal.title = QStringLiteral("Not a picture");
  }
  refusal.reason = caption.isEmpty() ? reason : caption + QStringLiteral("\r") + reason;
  return refusal;
}

}  // namespace rinkedit
