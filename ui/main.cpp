// rinkedit: the editor window. It takes no arguments beyond Qt's own and keeps
// no settings; it asks for a ROM first and ends when the window is closed.
#include <QDir>
#include <QIcon>

#include "base/temporary_files.h"
#include "ui/platform/qt_platform.h"
#include "ui/window/editor_application.h"
#include "ui/window/main_window.h"

int main(int argc, char** argv) {
  // A save interrupted by Ctrl+C, a kill or a closed terminal leaves no
  // temporary file beside its output.
  rinkedit::RemoveTemporaryFilesOnInterrupt();
  // No fault of a handler ends the window (editor_application.h).
  rinkedit::EditorApplication app(argc, argv);
  // The desktop entry's name: Wayland compositors and docks find the window's
  // icon and name through it.
  QGuiApplication::setDesktopFileName(QStringLiteral(RINKEDIT_APP_ID));
  // The installed icon's PNGs, built into the program so that every window and
  // dialog shows it wherever the program runs from.
  QIcon icon;
  for (const QFileInfo& size : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
    icon.addFile(size.filePath());
  }
  QApplication::setWindowIcon(icon);

  rinkedit::QtPlatform platform;
  rinkedit::MainWindow window(platform);
  platform.set_parent(&window);
  if (!window.StartUp()) return 0;
  return QApplication::exec();
}
