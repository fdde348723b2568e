/*
 * Builds, packs, sends and parses the unit's 7E messages. build and pack turn a command and up to
 * maxdata 8-bit bytes into a framed message: they spread the data into seven-byte groups, and
 * h82m7 moves each group's top bits into its flag byte. midi8bit, mb7esend, midistring7e and cmd7e
 * hand the result to the comms window's outlong only when packing succeeded. parsemidi7e checks a
 * reassembled reply's length against its count byte, unpacks a copy with m72h8 and m7h8, and
 * writes the values into the main window, the midisr configuration arrays or autosetup.
 */
#include "link/midi7e.h"

#include "link/mainlink.h"
#include "link/midisr.h"
#include "link/midisrconfig.h"
#include "link/upload.h"
#include "link/yxsr.h"

namespace kov::midi7e {

std::array<uint8_t, 32> autosetup{};

namespace {

uint8_t at(const QByteArray &m, qsizetype i) { return uint8_t(m.at(i)); }

} // namespace

// --- packing ---

void h82m7(QByteArray &message, int offset, int k)
{
    // The flag byte goes at offset + k, so that position must lie inside the buffer; otherwise the
    // buffer is left unchanged.
    if (offset < 0 || k < 0 || qsizetype(offset) + k >= message.size())
        return;
    uint8_t flag = 0;
    // Shifting before each byte puts byte j's top bit at bit k-1-j. For k = 3 with only the first
    // byte above 0x7F, the flag is binary 100, which is 4.
    for (int j = 0; j < k; ++j) {
        flag = uint8_t(flag << 1);
        const uint8_t b = at(message, offset + j);
        if (b & 0x80) {
            message[offset + j] = char(b & 0x7F);
            flag |= 1;
        }
    }
    message[offset + k] = char(flag);
}

void m7h8(QByteArray &message, int k, int from, int to)
{
    // to may not lie behind from, so writing byte j to to + j never overwrites a packed byte still
    // to be read; this lets m72h8 close the gaps in place.
    if (k <= 0 || from < 0 || to < 0 || to > from || qsizetype(from) + k >= message.size())
        return;
    const uint8_t flag = at(message, from + k);
    for (int j = 0; j < k; ++j) {
        uint8_t b = at(message, from + j);
        if (flag & (1u << (k - 1 - j)))
            b |= 0x80;
        message[to + j] = char(b);
    }
}

void m72h8(QByteArray &message)
{
    if (message.size() < 5)
        return;
    int n = at(message, 4);
    int from = 5;
    int to = 5;
    // Each full group takes eight bytes (seven data bytes and a flag) but unpacks to seven, so the
    // write position falls one further behind per group. For n = 10, bytes 5..11 with flag 12 go
    // to 5..11, then bytes 13..15 with flag 16 go to 12..14.
    while (n > 7) {
        m7h8(message, 7, from, to);
        from += 8;
        to += 7;
        n -= 7;
    }
    // After the loop n lies in 1..7, unless the count byte was 0.
    if (n != 0)
        m7h8(message, n, from, to);
}

QByteArray pack(QByteArray message)
{
    if (message.size() < 5)
        return QByteArray();
    const int n = at(message, 4);
    if (n > maxdata || message.size() < 5 + n)
        return QByteArray();
    // For example, n = 10 gives 2 groups and 18 bytes. A shorter buffer is padded with zeros
    // first, so every group and flag position exists.
    const int g = groups(n);
    const int length = 6 + n + g;
    if (message.size() < length)
        message.resize(length, '\0');
    message[0] = char(0xF0);
    message[1] = char(0x7E);
    message[2] = char(midisr::midiidbyte & 0x7F);
    message[3] = char(at(message, 3) & 0x7F);
    // every data byte to its place in its group, the last one first
    for (int d = n - 1; d >= 0; --d)
        message[5 + 8 * (d / 7) + d % 7] = message.at(5 + d);
    for (int i = 0; i < g; ++i) {
        // Every group holds seven bytes except possibly the last: n = 10 gives k = 7 and then k =
        // 3.
        const int k = 7 * (i + 1) <= n ? 7 : n - 7 * i;
        h82m7(message, 5 + 8 * i, k);
    }
    // The F7 lands right after the last flag byte, and truncate drops anything the input held
    // beyond it.
    message[5 + n + g] = char(0xF7);
    message.truncate(length);
    return message;
}

QByteArray build(uint8_t cmd, const QByteArray &data)
{
    if (data.size() > maxdata)
        return QByteArray();
    // Bytes 0..2 stay zero here; pack writes F0, 7E and the device byte over them.
    QByteArray work(5 + data.size(), '\0');
    work[3] = char(cmd);
    work[4] = char(data.size());
    for (qsizetype i = 0; i < data.size(); ++i)
        work[5 + i] = data.at(i);
    return pack(work);
}

// --- senders ---

void midi8bit(const QByteArray &message)
{
    const QByteArray m = pack(message);
    if (!m.isEmpty())
        commsview::instance()->outlong(m);
}

void mb7esend(uint8_t cmd, const QByteArray &data)
{
    const QByteArray m = build(cmd, data);
    if (!m.isEmpty())
        commsview::instance()->outlong(m);
}

void midistring7e(const QByteArray &data, uint8_t cmd) { mb7esend(cmd, data); }

void cmd7e(uint8_t cmd) { mb7esend(cmd, QByteArray()); }

// --- replies ---

namespace {

// Stores the n - 1 values behind the start address d0; an address outside
// the array is skipped.
template <size_t N>
void storeconfig(std::array<uint8_t, N> &dst, const QByteArray &m, int n)
{
    // The first data byte is the start address, so fewer than two data bytes store nothing. For
    // example, n = 4 with start 10 writes data bytes 1..3 to dst[10..12].
    if (n < 2)
        return;
    const int start = at(m, 5);
    for (int j = 0; j + 1 < n; ++j) {
        const size_t address = size_t(start + j);
        if (address < N)
            dst[address] = at(m, 6 + j);
    }
}

QString rev(const QByteArray &m, int a, int b)
{
    // a and b count data bytes, which sit at 5 + index after unpacking.
    return yxsr::byte2hex(at(m, 5 + a)) + QLatin1Char('.') + yxsr::byte2hex(at(m, 5 + b));
}

void autosetupdone() { mainlink::instance()->kstate += 1; }

} // namespace

QString parsemidi7e(const QByteArray &mb, int count)
{
    // count is clamped to the buffer, so a count larger than mb never reads past its end.
    const int len = qBound(0, count, int(mb.size()));
    if (len < 4)
        return QString();
    const QByteArray msg = mb.left(len);
    const uint8_t c = at(msg, 3);
    // A 7E command byte gets neither a description nor any action.
    if (c == 0x7E)
        return QString();
    if (c == 0x7F) {
        commsview::instance()->incack();
        return QStringLiteral("ack");
    }

    QString desc;
    int need = 0;   // data bytes the reply reads
    switch (c) {
    case 0x21: desc = QStringLiteral(" revision data"); need = 6; break;
    case 0x24: desc = QStringLiteral(" GPI Input data"); need = 1; break;
    case 0x25: desc = QStringLiteral(" unit config"); break;
    case 0x26: desc = QStringLiteral(" interface config data"); break;
    case 0x27: desc = QStringLiteral(" Sync Error"); break;
    case 0x28: desc = QStringLiteral(" System Status"); break;
    case 0x29: desc = QStringLiteral(" Error Message"); break;
    case 0x2A: desc = QStringLiteral(" RS422 Status"); break;
    case 0x2B: desc = QStringLiteral(" RS422 Rec Rdy"); break;
    case 0x2C: desc = QStringLiteral(" midi config data"); break;
    case 0x2D: desc = QStringLiteral(" Midi Rec Rdy"); break;
    case 0x2E: desc = QStringLiteral("Front panel LED data"); break;
    case 0x35: desc = QStringLiteral("auto setup"); need = int(autosetup.size()); break;
    case 0x40: desc = QStringLiteral("Signature"); break;
    case 0x43: desc = QStringLiteral("IP Address"); need = 4; break;
    // Unknown commands return an empty description and are not applied.
    default: return QString();
    }

    // the count byte says how many data bytes to unpack; the message must
    // hold them, and whatever follows them is not read
    const int n = len > 4 ? at(msg, 4) : -1;
    // For example, n = 6 needs 6 + 6 + 1 = 13 bytes. A reply of four bytes has no count byte and
    // is held to the minimum of 6, so it is always short.
    const int needed = n < 0 ? 6 : 6 + n + groups(n);
    if (c == 0x21 && n != 6)
        need = 10;   // the main revision follows unless the count is 6
    if (len < needed || n < need) {
        if (c == 0x35)
            autosetupdone();
        return desc + QStringLiteral(" (short)");
    }
    if (len > needed)
        desc += QStringLiteral(" (surplus)");

    QByteArray m = msg;
    // After unpacking, data byte j sits at index 5 + j, the position every read below uses.
    m72h8(m);
    mainlink *mainw = mainlink::instance();
    switch (c) {
    case 0x21:
        mainw->setcorerev(QStringLiteral("Core ") + rev(m, 2, 3) + QStringLiteral(" Build ") + rev(m, 4, 5)
                          + QStringLiteral(" HW ") + rev(m, 0, 1));
        // A six-byte revision reply gives setmainrev an empty text.
        mainw->setmainrev(n == 6 ? QString()
                                 : QStringLiteral("Main ") + rev(m, 6, 7) + QStringLiteral(" Build ")
                                       + rev(m, 8, 9));
        break;
    case 0x24: mainw->gpindisplay(at(m, 5)); break;
    case 0x25: storeconfig(midisr::Uconfig, m, n); break;
    case 0x26: storeconfig(midisr::iconfig, m, n); break;
    case 0x2C: storeconfig(midisr::mconfig, m, n); break;
    case 0x35: {
        progressview *p = progressview::instance();
        for (size_t i = 0; i < autosetup.size(); ++i) {
            // Each stored byte moves the progress view on, through steps 1 to 32.
            autosetup[i] = at(m, 5 + qsizetype(i));
            p->changestepno(int(i) + 1);
        }
        // kstate advances once for each auto setup reply, whether it is complete or short.
        autosetupdone();
        break;
    }
    case 0x43:
        mainw->setipaddr(QString::number(at(m, 5)) + QLatin1Char('.') + QString::number(at(m, 6))
                         + QLatin1Char('.') + QString::number(at(m, 7)) + QLatin1Char('.')
                         + QString::number(at(m, 8)));
        break;
    default: break;
    }
    return desc;
}

void chkmidi7e() { midi7d::Sendvalues(); }

void reset() { autosetup.fill(0); }

} // namespace kov::midi7e
