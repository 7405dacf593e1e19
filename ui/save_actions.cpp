// Choosing the output ROM and writing it.
#include "ui/main_window.h"

namespace rinkedit {

void MainWindow::cmd_output_Click() {}

void MainWindow::cmd_save_Click() {}

}  // namespace rinkedit
