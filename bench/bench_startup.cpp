// Creating, building, opening and showing the main window (with its comms
// window), offscreen, as the program does at start. The process's peak
// resident memory is reported as the counter "peak_MB".

#include "core/main.h"
#include "core/menubar.h"
#include "link/config.h"
#include "link/midiio.h"
#include "support/fakebackend.h"
#include "support/recorders.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

double peakmegabytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;   // ru_maxrss is in kilobytes
}

// The whole opening, first time in the process (fonts, styles and the like
// are loaded on the way) and then again and again.
void openwindow(benchmark::State &state)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("kov1.ini")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write("metersize\n10\ntolvaflag\n0\n");
        f.close();
    }
    kov::fakebackend backend;
    kov::recordingui ui;
    kov::config::setfolder(dir.path());
    kov::config::initconfig(QStringLiteral("kov1"));

    for (auto _ : state) {
        kov::main *w = kov::main::instance();
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        kov::main::reset();
        kov::midiio::reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakmegabytes();
    kov::config::reset();
}
void BM_FirstOpen(benchmark::State &state) { openwindow(state); }
void BM_OpenMainWindow(benchmark::State &state) { openwindow(state); }
BENCHMARK(BM_FirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMainWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
