/*
 * Selects a list entry, or shows the stored text in place of a selection when the index is out of
 * range.
 */
#include "ui/widgets/list_entry.h"

#include <QCoreApplication>

namespace rinkedit {

void SelectEntry(QComboBox* list, int index, const QString& stored) {
  if (index >= 0 && index < list->count()) {
    list->setCurrentIndex(index);
    // Clears the tooltip an earlier value without an entry may have left.
    list->setToolTip(QString());
    return;
  }
  list->setPlaceholderText(stored);
  list->setCurrentIndex(-1);
  list->setToolTip(stored.isEmpty()
                       ? QString()
                       : QCoreApplication::translate(
                             "SelectEntry",
                             "The stored value has no entry in this list. It is kept as it is "
                             "until you pick an entry."));
}

}  // namespace rinkedit
