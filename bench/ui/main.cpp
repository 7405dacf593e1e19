// The window's speed: from the start of the program to the first full paint of
// the window with the sample ROM (the open dialog answered at once), against a
// program with an empty QMainWindow of the same size, started the same way (a
// child process of this one) in the same run; and one team switch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "rom/sample_rom.h"
#include "ui/main_window.h"

namespace {

using rinkedit::MainWindow;

// Answers the open dialog with the sample ROM; there is nothing else to ask.
class SampleRomPlatform : public rinkedit::Platform {
 public:
  explicit SampleRomPlatform(QString path) : path_(std::move(path)) {}
  QString OpenFile(const rinkedit::OpenFileRequest&) override { return path_; }
  QString SaveFile(const rinkedit::SaveFileRequest&) override { return {}; }
  rinkedit::MessageAnswer ShowMessage(const rinkedit::MessageRequest&) override {
    return rinkedit::MessageAnswer::Cancel;
  }
  std::optional<QColor> PickColour(const QColor&, const rinkedit::CustomColours&) override {
    return std::nullopt;
  }

 private:
  QString path_;
};

QString& SamplePath() {
  static QString path;
  return path;
}
QSize& EditorSize() {
  static QSize size;
  return size;
}

// Notes the window's first paint. The children paint in the same pass, right
// after the window itself, before the event loop takes the next event.
class FirstPaint : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

void WaitForFirstPaint(QWidget& window) {
  FirstPaint watcher;
  window.installEventFilter(&watcher);
  while (!watcher.painted) QCoreApplication::processEvents();
  QCoreApplication::processEvents();  // the rest of the pass, if it was split
  window.removeEventFilter(&watcher);
}

// The child process: starts the application with one window, and says
// "painted" once the window is on the screen.
int RunChild(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString what = QString::fromLocal8Bit(argv[2]);
  std::unique_ptr<SampleRomPlatform> platform;
  std::unique_ptr<QMainWindow> window;
  if (what == QLatin1String("editor")) {
    platform = std::make_unique<SampleRomPlatform>(QString::fromLocal8Bit(argv[3]));
    auto editor = std::make_unique<MainWindow>(*platform);
    if (!editor->StartUp()) return 1;
    window = std::move(editor);
  } else {
    window = std::make_unique<QMainWindow>();
    window->resize(QString::fromLocal8Bit(argv[3]).toInt(),
                   QString::fromLocal8Bit(argv[4]).toInt());
    window->show();
  }
  WaitForFirstPaint(*window);
  std::fputs("painted\n", stdout);
  std::fflush(stdout);
  std::_Exit(0);  // the time of tearing down is no part of starting
}

QString& SelfPath() {
  static QString path;
  return path;
}

// Starts this binary as a child and times it up to the child's first paint.
void TimeChildStart(benchmark::State& state, const QStringList& arguments) {
  for (auto _ : state) {
    QProcess child;
    child.start(SelfPath(), arguments);
    if (!child.waitForReadyRead(60'000) || !child.readLine().startsWith("painted")) {
      state.SkipWithError("the child did not paint its window");
      break;
    }
    state.PauseTiming();
    child.waitForFinished(60'000);
    state.ResumeTiming();
  }
}

void BM_StartEmptyWindow(benchmark::State& state) {
  TimeChildStart(state,
                 {QStringLiteral("--child"), QStringLiteral("empty"),
                  QString::number(EditorSize().width()), QString::number(EditorSize().height())});
}
// Start-up times on a shared machine vary with its load: each is measured in
// several repetitions and the fastest one counts.
double Fastest(const std::vector<double>& times) {
  return *std::min_element(times.begin(), times.end());
}
// How every start is measured: in milliseconds of real time, fastest of five.
void AsStartUp(benchmark::internal::Benchmark* start) {
  start->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->MinTime(1.0)
      ->Repetitions(5)
      ->ComputeStatistics("min", Fastest)
      ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_StartEmptyWindow)->Apply(AsStartUp);

void BM_StartEditor(benchmark::State& state) {
  TimeChildStart(state, {QStringLiteral("--child"), QStringLiteral("editor"), SamplePath()});
}
BENCHMARK(BM_StartEditor)->Apply(AsStartUp);

// Picking the next team in cb1 and repainting the window.
void BM_TeamSwitch(benchmark::State& state) {
  SampleRomPlatform platform(SamplePath());
  MainWindow window(platform);
  if (!window.StartUp()) {
    state.SkipWithError("the sample ROM was refused");
    return;
  }
  QCoreApplication::processEvents();
  int index = 0;
  for (auto _ : state) {
    index = (index + 1) % window.cb1->count();
    window.cb1->setCurrentIndex(index);
    window.cb1_Click();
    window.repaint();
  }
}
BENCHMARK(BM_TeamSwitch)->Unit(benchmark::kMicrosecond);

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      // The fastest of repeated runs, or the one run.
      const bool fastest = run.run_type == Run::RT_Aggregate && run.aggregate_name == "min";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!fastest && !single) continue;
      times_ns[run.run_name.function_name] =
          run.GetAdjustedRealTime() * Multiplier(run.time_unit) * 1e9;
    }
  }
  static double Multiplier(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kSecond:
        return 1;
      case benchmark::kMillisecond:
        return 1e-3;
      case benchmark::kMicrosecond:
        return 1e-6;
      default:
        return 1e-9;
    }
  }
  std::map<std::string, double> times_ns;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 4 && std::string(argv[1]) == "--child") return RunChild(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  SelfPath() = QCoreApplication::applicationFilePath();

  QTemporaryDir folder;
  SamplePath() = folder.filePath(QStringLiteral("league.rom"));
  {
    const std::vector<std::uint8_t> bytes = rinkedit::MakeSampleRom();
    QFile file(SamplePath());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
      std::fprintf(stderr, "cannot write the sample ROM to %s\n", qPrintable(SamplePath()));
      return 1;
    }
  }
  {
    // The empty window gets the editor's own size, so that both paint as much.
    SampleRomPlatform platform(SamplePath());
    MainWindow window(platform);
    if (!window.StartUp()) return 1;
    EditorSize() = window.size();
  }

  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  constexpr double kLimit = 2.5;
  const auto& t = reporter.times_ns;
  if (!t.count("BM_StartEditor") || !t.count("BM_StartEmptyWindow")) return 0;
  const double ratio = t.at("BM_StartEditor") / t.at("BM_StartEmptyWindow");
  std::printf("\n%-32s %12s %10s\n", "target", "measured", "limit");
  std::printf("%-32s %12.3f %10.3f  %s\n", "StartEditor / StartEmptyWindow", ratio, kLimit,
              ratio <= kLimit ? "met" : "MISSED");
  if (t.count("BM_TeamSwitch")) {
    std::printf("%-32s %12.3f %10s  %s\n", "TeamSwitch", t.at("BM_TeamSwitch") / 1000.0, "us",
                "(time only)");
  }
  return ratio <= kLimit ? 0 : 1;
}
