// Exporting and importing the values file.
#include "ui/main_window.h"

namespace rinkedit {

void MainWindow::cmd_savevalues_Click() {}

void MainWindow::cmd_loadvalues_Click() {}

}  // namespace rinkedit
