/*
 * Hands each page the shared context references, picks its first usable control in Tab order, and
 * unregisters it from the field watch on destruction.
 */
#include "ui/pages/page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "ui/edit/field_watch.h"

namespace rinkedit {

Page::Page(const PageContext& context, QWidget* parent)
    : QWidget(parent),
      model_(context.model),
      editor_(context.editor),
      platform_(context.platform),
      selection_(context.selection),
      fields_(context.fields) {}

QWidget* Page::FirstControl() const {
  for (QWidget* control : TabOrder()) {
    if (control->isEnabled()) return control;
  }
  return nullptr;
}

Page::~Page() {
  fields_.Forget(this);
}

QGroupBox* Page::AddFrame(const char* name, const QString& title) {
  auto* frame = new QGroupBox(title, this);
  frame->setObjectName(QLatin1String(name));
  // The layout is installed on the page itself and a widget holds one layout, so call this once.
  auto* fill = new QVBoxLayout(this);
  fill->setContentsMargins(0, 0, 0, 0);
  fill->addWidget(frame);
  return frame;
}

}  // namespace rinkedit
