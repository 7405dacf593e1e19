// A list (combo box) as wide as a number of characters and an icon, whatever
// its entries hold: its size comes from the font alone. Qt's own sizing by
// characters makes the list's popup at once, and sizing by contents measures
// every entry; either is dear for the window's many lists at start-up.
#pragma once

#include <QComboBox>

namespace rinkedit {

class SizedList : public QComboBox {
 public:
  SizedList(int characters, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private:
  int characters_;
};

}  // namespace rinkedit
