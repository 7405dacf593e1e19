#include "ui/widgets/sized_list.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace rinkedit {

SizedList::SizedList(int characters, QWidget* parent)
    : QComboBox(parent), characters_(characters) {}

// As QComboBox sizes a list to its minimum contents length, with an icon.
QSize SizedList::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const QSize contents(
      characters_ * metrics.horizontalAdvance(QLatin1Char('X')) + iconSize().width() + 4,
      std::max(metrics.height(), iconSize().height()));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this);
}

}  // namespace rinkedit
