#include "link/midisr.h"

#include "link/mainlink.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/yxsr.h"

namespace kov::midisr {

QByteArray sysxmb;
int sysxlen = 0;
int midipacket = 0;
bool macflag = false;

namespace {

// true from an F0 event until the message's first F7 or until it outgrows
// the buffer; bytes arriving while it is false are ignored
bool gathering = false;

uint8_t byteat(const QByteArray &b, qsizetype i)
{
    return i >= 0 && i < b.size() ? uint8_t(b.at(i)) : 0;
}

// stores one byte; at an F7 the message is complete and dispatched
void putbyte(uint8_t b)
{
    if (sysxlen >= sysxsize) {
        gathering = false;   // too long for the buffer: dropped whole
        return;
    }
    sysxmb[sysxlen++] = char(b);
    if (b == 0xF7) {
        gathering = false;
        const QByteArray mb = sysxmb;   // the handlers may start a new message
        parsesysx(mb, sysxlen);
    }
}

} // namespace

void parsemidimb3(const QByteArray &ev)
{
    if (ev.isEmpty())
        return;
    const uint8_t b = byteat(ev, 0);
    if (b < 0x80) {
        ++midipacket;
        sysxdata(ev);
    } else if (b == 0xF0) {
        if (sysxmb.size() == sysxsize)
            sysxmb.fill(0);
        else
            sysxmb = QByteArray(sysxsize, 0);
        midipacket = 0;
        sysxlen = 0;
        gathering = true;
        sysxdata(ev);
    } else {
        parsemidi(ev);
    }
}

void sysxdata(const QByteArray &ev)
{
    int k = 4;
    if (macflag)
        k = midipacket == 0 ? 4 : midipacket == 1 ? 2 : 3;
    k = qMin(k, int(ev.size()));
    for (int i = 0; i < k && gathering; ++i)
        putbyte(uint8_t(ev.at(i)));
}

void parsesyscommon(const QByteArray &ev)
{
    // a lone F7 at the start of an event ends the message under way
    if (byteat(ev, 0) == 0xF7 && gathering)
        putbyte(0xF7);
}

void parsesysx(const QByteArray &mb, int count)
{
    commsview *comms = commsview::instance();
    const bool row = comms->fvisible();
    QString h;
    if (row && comms->eventsvisible())
        h = QStringLiteral("parsesysx: ") + yxsr::mb2hex(mb, count);

    switch (byteat(mb, 1)) {
    case 0x00:
        break;
    case 0x7D: {
        const QString d = midi7d::parsemidi7d(mb, count);
        if (row)
            comms->addinputevent(h + d + QLatin1Char(' '));
        break;
    }
    case 0x7E: {
        const QString d = midi7e::parsemidi7e(mb, count);
        if (row)
            comms->addinputevent(h + d + QLatin1Char(' '));
        break;
    }
    case 0x7F: {
        QString d;
        if (3 < count - 1) {   // the sub-ID lies before the F7
            switch (byteat(mb, 3)) {
            case 0x01: d = QStringLiteral(" Full Position"); break;
            case 0x06: d = QStringLiteral(" Midi Command"); break;
            case 0x07: d = QStringLiteral(" Midi Tally"); break;
            default: break;
            }
        }
        if (row)
            comms->addinputevent(h + d);
        break;
    }
    default:
        if (row)
            comms->addinputevent(h);
        break;
    }
}

void parsemidi(const QByteArray &ev)
{
    const uint8_t b = byteat(ev, 0);
    if (b >= 0xF1 && b <= 0xF7) {
        parsesyscommon(ev);
        return;
    }
    const char *prefix = nullptr;
    switch (b >> 4) {
    case 0x8: prefix = "note off: "; break;
    case 0x9: return;   // note on: not even listed
    case 0xA: prefix = "poly key pressure: "; break;
    case 0xB: prefix = "control change: "; break;
    case 0xC: prefix = "program change: "; break;
    case 0xD: prefix = "Channel Pressure: "; break;
    case 0xE: prefix = "Pitch Wheel: "; break;
    case 0xF: prefix = "realtime: "; break;   // F8 to FF
    default: return;
    }
    commsview *comms = commsview::instance();
    if (comms->eventsvisible()) {
        QByteArray four = ev.left(4);
        four.resize(4, '\0');   // bytes a message leaves out show as 00
        comms->addinputevent(QLatin1String(prefix) + yxsr::mb2hex(four, 4));
    }
    if ((b >> 4) == 0xB) {
        const uint8_t ctl = byteat(ev, 1);
        if (ctl >= 0x70 && ctl <= 0x77)
            mainlink::instance()->Updmeters2(uint8_t(ctl - 0x70), byteat(ev, 2));
    }
}

void reset()
{
    sysxmb.clear();
    sysxlen = 0;
    midipacket = 0;
    macflag = false;
    gathering = false;
}

} // namespace kov::midisr
