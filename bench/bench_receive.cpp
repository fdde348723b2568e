// The receive path: 4-byte events through the reassembly into the 7D parser
// and a main window that only counts, comms rows off, over a megabyte of the
// replies a download and the meters page produce.

#include "link/midi7d.h"
#include "link/midisr.h"
#include "support/recorders.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>

using namespace kov;

namespace {

struct stream {
    QList<QByteArray> events;
    qint64 bytes = 0;   // message bytes carried
};

stream makestream()
{
    // command and payload length of the usual replies, weighted towards the
    // meters and status polls
    static const struct { int cmd; int len; int weight; } replies[] = {
        {0x40, 8, 30}, {0x41, 16, 10}, {0x42, 25, 20}, {0x43, 17, 2}, {0x45, 2, 5},
        {0x44, 6, 3}, {0x00, 36, 2}, {0x07, 36, 2}, {0x01, 32, 2}, {0x02, 24, 2},
        {0x09, 40, 2}, {0x04, 28, 2}, {0x08, 4, 1}, {0x0A, 24, 2}, {0x0B, 32, 2},
        {0x0D, 32, 2}, {0x0E, 16, 2}, {0x0F, 32, 2}, {0x35, 5, 2}, {0x34, 9, 5}};
    int total = 0;
    for (const auto &r : replies)
        total += r.weight;

    QRandomGenerator rng(7);
    stream s;
    while (s.bytes < 1024 * 1024) {
        int w = int(rng.bounded(total));
        int k = 0;
        while (w >= replies[k].weight)
            w -= replies[k++].weight;
        QByteArray msg = hexbytes("F0 7D 7F");
        msg.append(char(replies[k].cmd));
        for (int i = 0; i < replies[k].len; ++i)
            msg.append(char(rng.bounded(0x80)));
        msg.append(char(0xF7));
        s.events += sysexevents(msg);
        s.bytes += msg.size();
    }
    return s;
}

void BM_receive(benchmark::State &state)
{
    const stream s = makestream();
    recordingmain m;
    m.keepcalls = false;
    recordingcomms c;
    c.shown = false;
    c.keeprows = false;
    midisr::reset();
    midi7d::reset();
    for (auto _ : state) {
        for (const QByteArray &ev : s.events)
            midisr::parsemidimb3(ev);
        benchmark::DoNotOptimize(m.ncalls);
    }
    state.SetBytesProcessed(state.iterations() * s.bytes);
}

} // namespace

BENCHMARK(BM_receive)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
