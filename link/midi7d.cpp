/*
 * Builds outgoing 7D system-exclusive messages and decodes incoming ones. midistring7d frames a
 * command and payload as F0 7D id cmd payload F7 with every inner byte cut to 7 bits and hands it
 * to the comms window to send. parsemidi7d checks a received message against the payload length
 * its command needs, then either passes it to a main-window operation or copies it into the trim,
 * NVRAM, gain and mute arrays, advancing the shared download state kstate; it returns a
 * description for the log. reset zeroes the arrays but leaves the main window's state alone.
 */
#include "link/midi7d.h"

#include "link/mainlink.h"
#include "link/midisr.h"

#include <span>

namespace kov::midi7d {

std::array<uint8_t, 16> maintrim{};
std::array<uint8_t, 16> alttrim{};
std::array<uint8_t, 8> minitrim{};
std::array<uint8_t, 64> nvramconfig{};
std::array<uint8_t, 32> zrelgain{};
std::array<uint8_t, 5> zrelmute{};
QString cmdstring;

// Sends a five-byte message with an empty payload: F0 7D id cmd F7.
void cmd7d(uint8_t cmd) { midistring7d(QByteArray(), cmd); }

void midistring7d(const QByteArray &payload, uint8_t cmd)
{
    QByteArray mb;
    // Five framing bytes: F0, 7D, id, cmd and the closing F7.
    mb.reserve(payload.size() + 5);
    mb.append(char(0xF0));
    mb.append(char(0x7D));
    mb.append(char(midisr::midiidbyte & 0x7F));
    mb.append(char(cmd & 0x7F));
    // Masking keeps each data byte below 0x80 so none can be read as F7 or another status byte;
    // 0x85 goes out as 0x05.
    for (char c : payload)
        mb.append(char(c & 0x7F));
    mb.append(char(0xF7));
    commsview::instance()->outlong(mb);
}

// A negative maxlen means no limit; the limit is checked before each append, so the result never
// exceeds maxlen. Each surrogate pair yields a single '?', and any character outside 0x20 to 0x7E,
// e.g. 'é', also becomes '?'.
QByteArray text7bit(const QString &text, int maxlen)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (maxlen >= 0 && out.size() >= maxlen)
            break;
        const QChar c = text.at(i);
        // a character beyond the 16-bit range comes as two halves: one '?'
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        const char16_t u = c.unicode();
        out.append(u >= 0x20 && u <= 0x7E ? char(u) : '?');
    }
    return out;
}

// Takes the bytes from index 4 up to the first byte of 0x80 or more, normally the closing F7: F0
// 7D id 06 'A' 'B' F7 gives "AB"; a message of four bytes or fewer gives "".
QByteArray mb7d2string(const QByteArray &mb)
{
    qsizetype end = 4;
    while (end < mb.size() && uint8_t(mb.at(end)) < 0x80)
        ++end;
    return end > 4 ? mb.mid(4, end - 4) : QByteArray();
}

namespace {

// copies n message bytes from index first into dst[at..], one progress step
// per byte, numbered from step
void store(std::span<uint8_t> dst, size_t at, const QByteArray &msg, int first, int n, int step)
{
    progressview *p = progressview::instance();
    // Writes that would fall past the end of dst are dropped; msg must hold first + n bytes.
    for (int i = 0; i < n && at + size_t(i) < dst.size(); ++i) {
        dst[at + size_t(i)] = uint8_t(msg.at(first + i));
        p->changestepno(step + i);
    }
}

} // namespace

QString parsemidi7d(const QByteArray &mb, int count)
{
    // Clamping to the buffer size means a count larger than the data never reads past it; five
    // bytes is the smallest frame, one with an empty payload.
    const int n = qBound(0, count, int(mb.size()));
    if (n < 5)
        return QStringLiteral("Unrecognised midi data (short)");
    const QByteArray msg = mb.left(n);           // F0 .. F7
    // Example: a 33-byte user-key reply has plen 28, exactly the 28 that command 0x04 needs.
    const int plen = n - 5;                      // payload: bytes 4 .. n-2
    const auto cmd = uint8_t(msg.at(3));
    mainlink *m = mainlink::instance();

    QString desc;
    int need = 0;                                // payload bytes the handler reads
    switch (cmd) {
    case 0x00: desc = QStringLiteral("speakers 1-8"); break;
    case 0x01: desc = QStringLiteral("meters"); break;
    case 0x02: desc = QStringLiteral("inputs"); break;
    case 0x03: desc = QStringLiteral("Outputs"); break;
    case 0x04: desc = QStringLiteral("User Kets"); need = 28; break;
    case 0x06: desc = QStringLiteral("gpo 3"); break;
    case 0x07: desc = QStringLiteral("speakers 9-16"); break;
    case 0x08: desc = QStringLiteral("version"); need = 4; break;
    case 0x09: desc = QStringLiteral("cue names"); break;
    case 0x0A: desc = QStringLiteral("trim 1-8"); need = 24; break;
    case 0x0B: desc = QStringLiteral("nv ram 1"); need = 32; break;
    case 0x0D: desc = QStringLiteral("gains1"); need = 32; break;
    case 0x0E: desc = QStringLiteral("trim 9-16"); need = 16; break;
    case 0x0F: desc = QStringLiteral("nv ram 2"); need = 32; break;
    case 0x2C: desc = QStringLiteral("qrel su"); need = 1; break;
    case 0x2D: desc = QStringLiteral("nexil su"); need = 5; break;
    case 0x34: desc = QStringLiteral("User Key Name"); need = 1; break;
    case 0x35: desc = QStringLiteral("KOV-1 Mutes"); break;
    case 0x37: desc = QStringLiteral("Qin name"); break;
    case 0x40: desc = QStringLiteral("Meters"); need = 8; break;
    case 0x41: desc = QStringLiteral("Peak"); need = 16; break;
    case 0x42: desc = QStringLiteral("7D Status"); need = 24; break;
    case 0x43: desc = QStringLiteral("7D setup"); need = 17; break;
    case 0x44: desc = QStringLiteral("Cues"); need = 6; break;
    case 0x45: desc = QStringLiteral("GPIOs"); need = 2; break;
    default:
        // An unknown command dispatches nothing and leaves kstate as it was; 0x2E is reported as
        // "2E".
        return QStringLiteral("Unrecognised midi data - ") + QString::number(cmd, 16).toUpper();
    }

    if (plen < need) {
        // too short for its command: nothing stored or shown, but the
        // download goes on exactly as after a complete reply
        switch (cmd) {
        case 0x04: case 0x08: case 0x0A: case 0x0B: case 0x0D: case 0x0E: case 0x0F:
            m->kstate += 1;
            break;
        case 0x34:   // no index: the name list cannot go on, so it ends here
            if (m->kstate == mainlink::namestate)
                m->kstate += 1;
            break;
        case 0x44:   // a full routing advances a running download
            if (m->kstate > 0)
                m->kstate += 1;
            break;
        case 0x42:   // applies nothing, but says so in the window's title
            m->Updstatus(msg.mid(4, plen));
            break;
        default:
            break;
        }
        return desc + QStringLiteral(" (short)");
    }

    switch (cmd) {
    case 0x00: m->Updspeakname1(msg); break;
    case 0x01: m->Updmeternames(msg); break;
    case 0x02: m->Updinputnames(msg); break;
    case 0x03: m->Updoutputnames(msg); break;
    case 0x04: m->Upduserkeys(msg); break;
    case 0x06: m->Updgpo3name(msg); break;
    case 0x07: m->Updspeakname2(msg); break;
    case 0x08: m->Updkbdversion(msg); break;
    case 0x09: m->Updcuenames(msg); break;
    // The 24 payload bytes hold three groups of eight: main trims from byte 4, alternate trims
    // from byte 12 and mini trims from byte 20.
    case 0x0A:
        store(maintrim, 0, msg, 4, 8, 1);
        store(alttrim, 0, msg, 12, 8, 9);
        store(minitrim, 0, msg, 20, 8, 15);
        m->kstate += 1;
        break;
    case 0x0B:
        store(nvramconfig, 0, msg, 4, 32, 1);
        m->kstate += 1;
        break;
    case 0x0D:
        store(zrelgain, 0, msg, 4, 32, 1);
        m->kstate += 1;
        break;
    // Fills the second halves, indices 8 to 15, of the main and alternate trims.
    case 0x0E:
        store(maintrim, 8, msg, 4, 8, 23);
        store(alttrim, 8, msg, 12, 8, 31);
        m->kstate += 1;
        break;
    // Fills the second 32 bytes of nvramconfig; 0x0B fills the first 32.
    case 0x0F:
        store(nvramconfig, 32, msg, 4, 32, 33);
        m->kstate += 1;
        break;
    case 0x2C: m->Updqrelsu(msg); break;
    case 0x2D: m->Updnexilsu(msg); break;
    case 0x34: m->midiuserkeys(msg); break;
    // Command 0x35 needs no bytes, so it never takes the short path and even an empty payload
    // advances a running download.
    case 0x35:
        // the unit sends five mutes; anything beyond the array is skipped
        for (int l = 0; l < plen && l < int(zrelmute.size()); ++l)
            zrelmute[size_t(l)] = uint8_t(msg.at(4 + l));
        if (m->kstate > 0)
            m->kstate += 1;
        break;
    case 0x37: m->Updqinname(msg); break;
    // Payload-only operations receive the bytes between the four-byte head and the last byte,
    // without the closing F7.
    case 0x40: m->Updmeters(msg.mid(4, plen)); break;
    case 0x41: m->Updpeak(msg.mid(4, plen)); break;
    case 0x42: m->Updstatus(msg.mid(4, plen)); break;
    case 0x43: m->Updsetup(msg.mid(4, plen)); break;
    case 0x44: m->s2cues(msg.mid(4, plen)); break;
    case 0x45: m->Setgpio(msg.mid(4, plen)); break;
    default: break;
    }
    return desc;
}

void reset()
{
    maintrim.fill(0);
    alttrim.fill(0);
    minitrim.fill(0);
    nvramconfig.fill(0);
    zrelgain.fill(0);
    zrelmute.fill(0);
    cmdstring.clear();
}

} // namespace kov::midi7d
