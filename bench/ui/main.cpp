// The window's speed: from the start of the program to the first full paint of
// the window with the sample ROM (the open dialog answered at once), against a
// program with an empty QMainWindow of the same size, started the same way (a
// child process of this one) in the same run; one team switch, with the colour
// page or the roster table showing; one undo and
// one redo of a team name edit; one edit with the Changes or the Check panel
// showing; the league table of 896 players made and painted, and one keystroke
// of its filter; and the memory that 1,000 steps of the undo history hold.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>

#include <map>
#include <memory>
#include <string>

#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "ui/docks/changes_dock.h"
#include "ui/docks/check_dock.h"
#include "ui/edit/model_editor.h"
#include "ui/pages/team_page.h"
#include "ui/tables/league_filter.h"
#include "ui/tables/league_model.h"
#include "ui/window/main_window.h"

namespace {

using rinkedit::MainWindow;

// Answers the open dialog with the sample ROM; there is nothing else to ask.
class SampleRomPlatform : public rinkedit::Platform {
 public:
  explicit SampleRomPlatform(QString path) : path_(std::move(path)) {}
  QString OpenFile(const rinkedit::OpenFileRequest&) override { return path_; }
  QString SaveFile(const rinkedit::SaveFileRequest&) override { return {}; }
  std::optional<QColor> PickColour(const QColor&, const rinkedit::CustomColours&,
                                   const QString&) override {
    return std::nullopt;
  }
  std::optional<std::vector<int>> ChooseItems(const rinkedit::ChoiceRequest&) override {
    return std::nullopt;
  }
  std::optional<rinkedit::BulkChange> AskBulkChange(const rinkedit::BulkChangeRequest&) override {
    return std::nullopt;
  }

 protected:
  rinkedit::MessageAnswer ShowMessageBox(const rinkedit::MessageRequest&) override {
    return rinkedit::MessageAnswer::Cancel;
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

// Picking the next team in cb1 and repainting the window, with the colour page
// showing or with the roster table showing in its place.
void TimeTeamSwitch(benchmark::State& state, bool roster) {
  SampleRomPlatform platform(SamplePath());
  MainWindow window(platform);
  if (!window.StartUp()) {
    state.SkipWithError("the sample ROM was refused");
    return;
  }
  window.findChild<QTabWidget*>(QStringLiteral("tab_pages"))->setCurrentIndex(roster ? 1 : 0);
  QCoreApplication::processEvents();
  auto* teams = window.findChild<QComboBox*>(QStringLiteral("cb1"));
  auto* team_page = window.findChild<rinkedit::TeamPage*>();
  int index = 0;
  for (auto _ : state) {
    index = (index + 1) % teams->count();
    teams->setCurrentIndex(index);
    team_page->cb1_Click();
    window.repaint();
  }
}
void BM_TeamSwitch(benchmark::State& state) {
  TimeTeamSwitch(state, false);
}
void BM_TeamSwitchWithRoster(benchmark::State& state) {
  TimeTeamSwitch(state, true);
}
// Painting takes most of a switch, and on a shared machine its time varies with
// the load: the fastest of five repetitions counts, as for the start-up.
void AsRepaint(benchmark::internal::Benchmark* repaint) {
  repaint->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ComputeStatistics("min", Fastest)
      ->ReportAggregatesOnly(true);
}
BENCHMARK(BM_TeamSwitch)->Apply(AsRepaint);
BENCHMARK(BM_TeamSwitchWithRoster)->Apply(AsRepaint);

// The league table of a full league (896 named players): made and painted,
// and one keystroke of its name filter with the repaint it causes.
rinkedit::EditorModel FullLeague() {
  rinkedit::EditorModel full = rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model;
  (void)rinkedit::CloseGoalkeeperBlocks(full);  // the slots named below join the blocks
  for (int t = 1; t <= rinkedit::layout::kTeamCount; ++t) {
    for (int p = 1; p <= rinkedit::layout::kPlayersPerTeam; ++p) {
      std::string& name = full.team(t).player(p).name;
      if (name.empty()) name = "P. " + std::to_string(t * 100 + p);
    }
  }
  return full;
}

void BM_LeagueFill(benchmark::State& state) {
  rinkedit::EditorModel model = FullLeague();
  rinkedit::ModelEditor editor(model);
  QTableView view;
  view.resize(900, 500);
  view.show();
  for (auto _ : state) {
    auto league = std::make_unique<rinkedit::LeagueModel>(editor);
    rinkedit::LeagueFilter filter(*league);
    view.setModel(&filter);
    view.repaint();
    view.setModel(nullptr);
  }
}
BENCHMARK(BM_LeagueFill)->Apply(AsRepaint);

void BM_LeagueFilterKeystroke(benchmark::State& state) {
  rinkedit::EditorModel model = FullLeague();
  rinkedit::ModelEditor editor(model);
  rinkedit::LeagueModel league(editor);
  rinkedit::LeagueFilter filter(league);
  QTableView view;
  view.resize(900, 500);
  view.setModel(&filter);
  view.show();
  // Typing "P. 1" and taking it back, one key at a time.
  const QString typed = QStringLiteral("P. 1");
  int length = 0;
  bool growing = true;
  for (auto _ : state) {
    length += growing ? 1 : -1;
    if (length == typed.size()) growing = false;
    if (length == 0) growing = true;
    filter.SetNameText(typed.left(length));
    view.repaint();
  }
}
BENCHMARK(BM_LeagueFilterKeystroke)->Apply(AsRepaint);

// Undoing and redoing a team name edit of team 3 while the window shows team
// 1: the step brings team 3 into view with its name, then the window repaints.
// Each step is timed alone; moving back to team 1 in between is not timed.
void TimeHistory(benchmark::State& state, bool redo) {
  SampleRomPlatform platform(SamplePath());
  MainWindow window(platform);
  if (!window.StartUp()) {
    state.SkipWithError("the sample ROM was refused");
    return;
  }
  QUndoStack& history = window.editor().history();
  window.editor().SetTeamName(3, "UNDONE");
  auto* teams = window.findChild<QComboBox*>(QStringLiteral("cb1"));
  auto* team_page = window.findChild<rinkedit::TeamPage*>();
  const auto show_team_one = [&] {
    teams->setCurrentIndex(0);
    team_page->cb1_Click();
    window.repaint();
  };
  for (auto _ : state) {
    state.PauseTiming();
    if (redo) history.undo();
    show_team_one();
    state.ResumeTiming();
    if (redo) {
      history.redo();
    } else {
      history.undo();
    }
    window.repaint();
    state.PauseTiming();
    if (!redo) history.redo();
    state.ResumeTiming();
  }
}
void BM_UndoTeamName(benchmark::State& state) {
  TimeHistory(state, false);
}
void BM_RedoTeamName(benchmark::State& state) {
  TimeHistory(state, true);
}
BENCHMARK(BM_UndoTeamName)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoTeamName)->Unit(benchmark::kMicrosecond);

// One edit with the Changes or the Check panel showing, on a full league (every
// roster filled to 32 named players) that differs from the ROM as loaded in
// every player (the league of another seed imported): the edit, the panel made
// anew and painted.
template <class Dock>
void TimePanelRefresh(benchmark::State& state, QAction* MainWindow::*show) {
  SampleRomPlatform platform(SamplePath());
  MainWindow window(platform);
  if (!window.StartUp()) {
    state.SkipWithError("the sample ROM was refused");
    return;
  }
  rinkedit::EditorModel full = rinkedit::ParseRom(rinkedit::MakeSampleRom(2)).value().model;
  for (int t = 1; t <= rinkedit::layout::kTeamCount; ++t) {
    for (int p = 1; p <= rinkedit::layout::kPlayersPerTeam; ++p) {
      std::string& name = full.team(t).player(p).name;
      if (name.empty()) name = "P. " + std::to_string(t * 100 + p);
    }
  }
  rinkedit::CloseGoalkeeperBlocks(full);
  window.editor().ApplyLeagueChange(full, "full league");
  (window.*show)->trigger();
  auto* dock = window.findChild<Dock*>();
  QCoreApplication::processEvents();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    window.editor().SetTeamName(3, odd ? "EDITED" : "AGAIN");
    dock->Refresh();
    dock->repaint();
  }
}
void BM_ChangesRefresh(benchmark::State& state) {
  TimePanelRefresh<rinkedit::ChangesDock>(state, &MainWindow::act_changes);
}
void BM_CheckRefresh(benchmark::State& state) {
  TimePanelRefresh<rinkedit::CheckDock>(state, &MainWindow::act_check);
}
BENCHMARK(BM_ChangesRefresh)->Apply(AsRepaint);
BENCHMARK(BM_CheckRefresh)->Apply(AsRepaint);

// The bytes the heap holds for `steps` steps of the history: team name edits,
// or, for an import, one step holding a whole model.
std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}
struct HistoryMemory {
  std::size_t thousand_steps = 0;
  std::size_t import_step = 0;
};
HistoryMemory MeasureHistoryMemory() {
  HistoryMemory memory;
  rinkedit::EditorModel model;
  rinkedit::ModelEditor editor(model);
  const std::size_t before = HeapInUse();
  for (int i = 0; i < 1000; ++i) {
    editor.SetTeamName(i % 28 + 1, "TEAM " + std::to_string(100000 + i));
  }
  memory.thousand_steps = HeapInUse() - before;
  // An import holds the model it replaced; the one it brings becomes the model.
  rinkedit::EditorModel imported = model;
  imported.team(1).name = "IMPORTED";
  const std::size_t before_import = HeapInUse();
  editor.ApplyLeagueChange(std::move(imported), "import of values.txt");
  memory.import_step = HeapInUse() - before_import;
  return memory;
}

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
  // Seconds per unit: the library's own multiplier turns seconds into the unit.
  static double Multiplier(benchmark::TimeUnit unit) {
    return 1.0 / benchmark::GetTimeUnitMultiplier(unit);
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
  constexpr double kFrameMs = 16.0;
  constexpr double kHistoryLimitMb = 10.0;
  const auto& t = reporter.times_ns;
  bool met = true;
  std::printf("\n%-32s %12s %10s\n", "target", "measured", "limit");
  if (t.count("BM_StartEditor") && t.count("BM_StartEmptyWindow")) {
    const double ratio = t.at("BM_StartEditor") / t.at("BM_StartEmptyWindow");
    met = met && ratio <= kLimit;
    std::printf("%-32s %12.3f %10.3f  %s\n", "StartEditor / StartEmptyWindow", ratio, kLimit,
                ratio <= kLimit ? "met" : "MISSED");
  }
  if (t.count("BM_TeamSwitch")) {
    std::printf("%-32s %9.3f ms %10s  %s\n", "TeamSwitch", t.at("BM_TeamSwitch") / 1e6, "",
                "(time only)");
  }
  if (t.count("BM_TeamSwitchWithRoster")) {
    const double ms = t.at("BM_TeamSwitchWithRoster") / 1e6;
    met = met && ms <= kFrameMs;
    std::printf("%-32s %9.3f ms %7.0f ms  %s\n", "TeamSwitchWithRoster", ms, kFrameMs,
                ms <= kFrameMs ? "met" : "MISSED");
  }
  for (const char* name : {"BM_UndoTeamName", "BM_RedoTeamName", "BM_ChangesRefresh",
                           "BM_CheckRefresh", "BM_LeagueFill", "BM_LeagueFilterKeystroke"}) {
    if (!t.count(name)) continue;
    const double ms = t.at(name) / 1e6;
    met = met && ms <= kFrameMs;
    std::printf("%-32s %9.3f ms %7.0f ms  %s\n", name + 3, ms, kFrameMs,
                ms <= kFrameMs ? "met" : "MISSED");
  }
  const HistoryMemory memory = MeasureHistoryMemory();
  const double mb = static_cast<double>(memory.thousand_steps) / (1024.0 * 1024.0);
  met = met && mb < kHistoryLimitMb;
  std::printf("%-32s %9.3f MB %7.0f MB  %s\n", "History of 1,000 steps", mb, kHistoryLimitMb,
              mb < kHistoryLimitMb ? "met" : "MISSED");
  std::printf("%-32s %9.1f kB %10s  %s\n", "One import step",
              static_cast<double>(memory.import_step) / 1024.0, "", "(memory only)");
  return met ? 0 : 1;
}
