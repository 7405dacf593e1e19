// The status bar's view of the model.
#include "ui/main_window.h"

namespace rinkedit {

// Called after every change of the model (an edit, a load).
void MainWindow::ModelEdited() {}

}  // namespace rinkedit
