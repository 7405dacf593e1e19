/*
 * Registers itself with the application for its lifetime and recovers from an exception in three
 * steps: model, views, message. Each later step catches its own exceptions and falls back to
 * standard error, so a failed redraw does not stop the message.
 */
#include "ui/window/handler_faults.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <cstdio>
#include <exception>

#include "ui/platform/platform.h"
#include "ui/window/editor_application.h"

namespace rinkedit {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("HandlerFaults", text);
}

}  // namespace

HandlerFaults::HandlerFaults(ModelEditor& editor, Platform& platform)
    : editor_(editor), platform_(platform) {
  if (EditorApplication* app = EditorApplication::instance()) app->set_faults(this);
}

HandlerFaults::~HandlerFaults() {
  EditorApplication* app = EditorApplication::instance();
  // Only its own registration is withdrawn; another object registered since then stays in place.
  if (app != nullptr && app->faults() == this) app->set_faults(nullptr);
}

void HandlerFaults::Fault(const ModelEditor::Mark& before, const char* what) {
  const QString fault = what != nullptr ? MessageText(what) : Tr("an exception of no known kind");
  // The model first, whatever else fails after; the views, quietly told
  // nothing meanwhile, then show it whole.
  editor_.TakeBackTo(before);
  // Showing the views runs code that may throw again, perhaps for the same reason as the first
  // fault.
  try {
    editor_.ShowEverything();
  } catch (const std::exception& again) {
    std::fprintf(stderr, "rinkedit: showing the league again after a fault: %s\n", again.what());
  } catch (...) {
    std::fprintf(stderr, "rinkedit: showing the league again after a fault failed\n");
  }
  // Checked only after the model is taken back, so a fault that arrives while the box is open is
  // still undone and just goes without a second box.
  if (telling_) {
    std::fprintf(stderr, "rinkedit: a fault while one was being told: %s\n", qPrintable(fault));
    return;
  }
  // Resets the flag on every way out, also when showing the box throws.
  const QScopedValueRollback<bool> telling(telling_, true);
  try {
    platform_.ShowRefusal(
        {Tr("Not done"),
         Tr("The editor met a fault of its own while doing that, and took back what it had "
            "begun: the league is as it was before.\r\rThe fault: %1\r\rYour other work is "
            "kept; you can go on, and save it.")
             .arg(fault),
         MessageIcon::Error});
  } catch (const std::exception& again) {
    std::fprintf(stderr, "rinkedit: %s; telling it failed: %s\n", qPrintable(fault), again.what());
  } catch (...) {
    std::fprintf(stderr, "rinkedit: %s; telling it failed\n", qPrintable(fault));
  }
}

}  // namespace rinkedit
