// The editor's application: a QApplication whose event delivery no fault of a
// handler gets past. An exception thrown while an event is handled (a slot,
// an event filter, a paint) is caught where the event was delivered and
// handed to the HandlerFaults of the window (handler_faults.h), which takes
// back what the handler had begun and says what went wrong; the event loop,
// and the window, go on.
#pragma once

#include <QApplication>

namespace rinkedit {

class HandlerFaults;

class EditorApplication : public QApplication {
 public:
  EditorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // The application of the process, when it is an EditorApplication.
  static EditorApplication* instance();

  // Who is told of faults; none (nullptr) lets them through, as Qt would.
  void set_faults(HandlerFaults* faults) { faults_ = faults; }
  HandlerFaults* faults() const { return faults_; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  HandlerFaults* faults_ = nullptr;
};

}  // namespace rinkedit
