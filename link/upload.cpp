/*
 * Sends the stored device values back to the unit as ten numbered blocks, and paces the link's
 * polling. Sendvalues builds the bytes of block sendflag with payload, passes them to the 7D or 7E
 * sender named in table and moves sendflag on. polltick counts timer7d down, and a sent block sets
 * it to blockticks.
 */
#include "link/upload.h"

#include "link/mainlink.h"
#include "link/midi7d.h"
#include "link/midi7e.h"

#include <QByteArray>

namespace kov::midi7d {

int sendflag = 0;
int timer7d = 0;

namespace {

// Appends elements from through to inclusive and stops at the array's end: append(p, nvramconfig,
// 24, 47) adds 24 bytes when the array holds 48.
template <size_t N>
void append(QByteArray &out, const std::array<uint8_t, N> &a, size_t from, size_t to)
{
    for (size_t i = from; i <= to && i < N; ++i)
        out.append(char(a[i]));
}

struct block {
    const char *label;
    bool family7e;
    uint8_t cmd;
};

constexpr block table[blocks] = {
    {"Speaker trims", false, 0x20},
    {"Nonvol Ram Config1", false, 0x21},
    {"Nonvol Ram Config2", false, 0x24},
    {"Auto Setup", true, 0x36},
    {"Auto Setup2", true, 0x37},
    {"Gains", false, 0x23},
    {"Gains2", false, 0x26},
    {"trims 9-16", false, 0x27},
    {"Mutes", false, 0x36},
    {"Cues", false, 0x32},
};

// Block 1 joins three 8-byte trim runs into 24 bytes. Block 10 takes the cue routing as it is. Any
// k without a case gives an empty payload.
QByteArray payload(int k)
{
    QByteArray p;
    switch (k) {
    case 1:
        append(p, maintrim, 0, 7);
        append(p, alttrim, 0, 7);
        append(p, minitrim, 0, 7);
        break;
    case 2: append(p, nvramconfig, 0, 23); break;
    case 3: append(p, nvramconfig, 24, 47); break;
    case 4: append(p, midi7e::autosetup, 0, 15); break;
    case 5: append(p, midi7e::autosetup, 16, 31); break;
    case 6: append(p, zrelgain, 0, 15); break;
    case 7: append(p, zrelgain, 16, 31); break;
    case 8:
        append(p, maintrim, 8, 15);
        append(p, alttrim, 8, 15);
        break;
    case 9: append(p, zrelmute, 0, 4); break;
    case 10: p = mainlink::instance()->cueroute; break;
    default: break;
    }
    return p;
}

} // namespace

const char *blocklabel(int k) { return k >= 1 && k <= blocks ? table[k - 1].label : ""; }

void Sendvalues()
{
    if (sendflag == 0)
        return;
    // A run ends by stepping past block 10. The next call lands here and returns to idle without
    // sending.
    if (sendflag < 1 || sendflag > blocks) {
        sendflag = 0;
        return;
    }
    const int k = sendflag;
    const block &b = table[k - 1];
    const QByteArray data = payload(k);
    cmdstring = QString::fromLatin1(b.label);
    if (b.family7e)
        midi7e::midistring7e(data, b.cmd);
    else
        midistring7d(data, b.cmd);
    sendflag = k + 1;
    timer7d = blockticks;
}

void chkmidi7d() { midi7e::chkmidi7e(); }

bool polltick(int page, bool helppoll)
{
    // With timer7d at 1 after a block, the first tick leaves 0 and returns false. The second tick
    // reaches -1 and runs the poll step.
    --timer7d;
    if (timer7d >= 0)
        return false;
    timer7d = pollticks;
    if (page == 4) {
        if (helppoll)
            midi7e::cmd7e(0x14);
    } else if (page == 5) {
        cmd7d(0x30);
    } else {
        chkmidi7d();
    }
    return true;
}

void resetupload()
{
    sendflag = 0;
    timer7d = 0;
}

} // namespace kov::midi7d
