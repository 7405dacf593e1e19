// A page made only when it is first shown: a tab the window can start
// without (the league table of every player), so that start-up does not pay
// for it. Until then it is empty and has no controls; once made, it holds
// the page and answers for it.
#pragma once

#include <functional>

#include "ui/pages/page.h"

namespace rinkedit {

class LazyPage : public Page {
  Q_OBJECT

 public:
  using Make = std::function<Page*(QWidget* parent)>;
  LazyPage(const PageContext& context, Make make, QWidget* parent = nullptr);

  // The page's, once made; none before.
  std::vector<QWidget*> TabOrder() const override;
  QWidget* FirstControl() const override;
  Page* page() const { return page_; }  // null until first shown

 signals:
  void made();  // the page was made: its controls join the window's Tab order

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Make make_;
  Page* page_ = nullptr;
};

}  // namespace rinkedit
