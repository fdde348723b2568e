// One full paint of the screen emulation with all eight meters and peaks
// changing between frames, into an offscreen image, at scale 10 and 25.

#include "controls/tftscreen.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// A window that answers every name, as the main window does.
void answernames(kov::tftscreen &t)
{
    t.getuserlables = [](int k, bool) { return QStringLiteral("User %1").arg(k + 1); };
    t.getspeakerchanels = [](int c) { return QStringLiteral("Spk %1").arg(c + 1); };
    t.getinputlables = [](int i) { return QStringLiteral("In %1").arg(i + 1); };
    t.getQoutLables = [](int o) { return QStringLiteral("Cue %1").arg(o + 1); };
    t.getKOVname = [] { return QStringLiteral("Tolva"); };
}

void setstatus(kov::tftscreen &t)
{
    t.updatespl(83);
    t.updateindicators(0, 2);
    t.updateindicators(3, 1);
    t.updateinputs(1, true);
    t.updateqouts(0, 48);
    t.updatebottomrow(2, true);
    for (int c = 0; c < 8; ++c)
        t.updatespeakerstate(c, 1);
}

// Level and peak of channel c in frame n: every meter moves every frame.
void setframe(kov::tftscreen &t, int n)
{
    for (int c = 0; c < 8; ++c) {
        const int level = (n * 7 + c * 5) % 33;
        t.updatemeters(c, level);
        t.updatepeak(c, 94 - level * 2 - (n % 3), level > 30 ? 12 : level > 20 ? 24 : 16);
    }
}

void paint(benchmark::State &state, bool throughwidget)
{
    kov::tftscreen t;
    t.open();
    t.setmetersize(int(state.range(0)));
    answernames(t);
    setstatus(t);
    QImage img(t.size(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(1);
    int n = 0;
    for (auto _ : state) {
        setframe(t, n++);
        if (throughwidget) {
            t.render(&img);
        } else {
            QPainter p(&img);
            t.Redraw(p);
        }
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_tftscreen_paint(benchmark::State &state) { paint(state, false); }
void BM_tftscreen_render(benchmark::State &state) { paint(state, true); }

} // namespace

BENCHMARK(BM_tftscreen_paint)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_tftscreen_render)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
