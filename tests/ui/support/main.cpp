// The window tests run on Qt's offscreen platform unless another is asked for:
// CTest's test discovery starts this binary without the tests' environment.
// Its screen is the smallest the window is made for, 1024x600 (screen.json).
#include <gtest/gtest.h>

#include <cstdio>

#include "ui/window/editor_application.h"

namespace {

// The offscreen platform warns of every window feature it lacks (raising,
// grabbing the keyboard); the tests do not need them, so those warnings are dropped.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (platform.isEmpty() || platform == "offscreen") {
    qputenv("QT_QPA_PLATFORM",
            "offscreen:configfile=" RINKEDIT_SOURCE_DIR "/tests/ui/support/screen.json");
  }
  qInstallMessageHandler(QuietOffscreen);
  ::testing::InitGoogleTest(&argc, argv);
  // The editor's own application: the window's faults are caught as they are
  // when it runs.
  rinkedit::EditorApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
