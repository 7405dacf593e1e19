// The one shape of the window's refusals: a typed cell or a paste the table
// cannot store, a roster operation the league's rules forbid, a ROM, a values
// file, a spreadsheet or a picture turned down, a file not written. Whatever
// can refuse answers an Answer<T>: its value, or the Refusal, which says what
// was refused and why; a refusal changed nothing. The caller shows it
// (Platform::ShowRefusal) or, where it knows more (the cell a reason is
// about, the file a loader read), words it into a refusal of its own.
#pragma once

#include <QString>
#include <utility>

#include "base/result.h"
#include "ui/platform/message.h"

namespace rinkedit {

struct Refusal {
  Refusal() = default;
  Refusal(QString title, QString reason, MessageIcon icon = MessageIcon::Error)
      : title(std::move(title)), reason(std::move(reason)), icon(icon) {}
  // Only a reason, for a caller to word into its refusal ("not a number").
  static Refusal Because(QString reason) { return {QString(), std::move(reason)}; }

  QString title;   // what was refused, the box's title ("Paste refused")
  QString reason;  // why: a sentence, or the part of one that a caller words around
  QString detail;  // more text for the curious; may be empty
  MessageIcon icon = MessageIcon::Error;  // Information for one that only ignores a choice
};

// What an answer holds that has nothing to give but that it was not refused.
struct Done {};

template <class T = Done>
using Answer = Result<T, Refusal>;

// The box that shows `refusal`: its title, reason, detail and icon, one Ok button.
MessageRequest RefusalBox(const Refusal& refusal);

}  // namespace rinkedit
