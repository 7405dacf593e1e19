// rinkedit: the editor window. It takes no arguments beyond Qt's own and keeps
// no settings; it asks for a ROM first and ends when the window is closed.
#include <QApplication>

#include "base/temporary_files.h"
#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
  // A save interrupted by Ctrl+C, a kill or a closed terminal leaves no
  // temporary file beside its output.
  rinkedit::RemoveTemporaryFilesOnInterrupt();
  QApplication app(argc, argv);
  rinkedit::QtPlatform platform;
  rinkedit::MainWindow window(platform);
  platform.set_parent(&window);
  if (!window.StartUp()) return 0;
  return QApplication::exec();
}
