// Small makers of the pages' controls: each control gets its name as its Qt
// object name, the name the window's handlers and tests know it by.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "ui/widgets/sized_list.h"

namespace rinkedit {

template <class T>
T* Make(QWidget* parent, const char* name) {
  auto* control = new T(parent);
  control->setObjectName(QLatin1String(name));
  return control;
}

inline QLabel* Caption(QWidget* parent, const char* name, const QString& text) {
  QLabel* label = Make<QLabel>(parent, name);
  label->setText(text);
  return label;
}

// A caption of `control`: Alt and its underlined letter move the focus there,
// and a screen reader names the control after it (the caption without its
// "&"), unless the control is given a name of its own.
inline QLabel* CaptionFor(QWidget* parent, const char* name, const QString& text,
                          QWidget* control) {
  QLabel* label = Caption(parent, name, text);
  label->setBuddy(control);
  control->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  return label;
}

// A label that shows a path: plain text, cut off rather than widening the window.
inline QLabel* PathLabel(QWidget* parent, const char* name) {
  QLabel* label = Make<QLabel>(parent, name);
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  label->setMinimumWidth(120);
  label->setFrameShape(QFrame::StyledPanel);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

inline QLineEdit* NumberField(QWidget* parent, const char* name) {
  QLineEdit* field = Make<QLineEdit>(parent, name);
  field->setMaximumWidth(56);
  return field;
}

// A list named `name`, as wide as `characters` characters, not as its
// widest entry (sized_list.h).
inline SizedList* MakeList(QWidget* parent, const char* name, int characters) {
  auto* list = new SizedList(characters, parent);
  list->setObjectName(QLatin1String(name));
  return list;
}

// A page's frame: a group box named `name` with the title `title`.
inline void NameFrame(QGroupBox* frame, const char* name, const QString& title) {
  frame->setObjectName(QLatin1String(name));
  frame->setTitle(title);
}

}  // namespace rinkedit
