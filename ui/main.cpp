// rinkedit: the editor window. It takes no arguments beyond Qt's own and keeps
// no settings; it asks for a ROM first and ends when the window is closed.
#include <QApplication>

#include "ui/main_window.h"
#include "ui/qt_platform.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  rinkedit::QtPlatform platform;
  rinkedit::MainWindow window(platform);
  platform.set_parent(&window);
  if (!window.StartUp()) return 0;
  return QApplication::exec();
}
