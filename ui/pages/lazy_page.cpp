#include "ui/pages/lazy_page.h"

#include <QVBoxLayout>
#include <utility>

namespace rinkedit {

LazyPage::LazyPage(const PageContext& context, Make make, QWidget* parent)
    : Page(context, parent), make_(std::move(make)) {
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
}

std::vector<QWidget*> LazyPage::TabOrder() const {
  return page_ != nullptr ? page_->TabOrder() : std::vector<QWidget*>{};
}

QWidget* LazyPage::FirstControl() const {
  return page_ != nullptr ? page_->FirstControl() : nullptr;
}

void LazyPage::showEvent(QShowEvent* event) {
  Page::showEvent(event);
  if (page_ != nullptr) return;
  page_ = make_(this);
  layout()->addWidget(page_);
  page_->show();         // a child made in a shown parent is hidden until shown
  layout()->activate();  // and laid out at once, for the first click on it
  emit made();
}

}  // namespace rinkedit
