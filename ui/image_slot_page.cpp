// The image slot page: a replacement picture for each image slot.
#include "ui/main_window.h"

namespace rinkedit {

void MainWindow::cb_BPEG_Click() {}

void MainWindow::cmd_selectBPEG_Click() {}

}  // namespace rinkedit
