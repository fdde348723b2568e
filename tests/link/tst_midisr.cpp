#include "link/midi7d.h"
#include "link/midisr.h"
#include "link/midisrconfig.h"
#include "link/yxsr.h"
#include "support/recorders.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kov;

namespace {

void feed(const QList<QByteArray> &events)
{
    for (const QByteArray &ev : events)
        midisr::parsemidimb3(ev);
}

void feedhex(const char *hex) { midisr::parsemidimb3(hexbytes(hex)); }

QString sysexrow(const QByteArray &msg)
{
    return QStringLiteral("parsesysx: ") + yxsr::mb2hex(msg, int(msg.size()));
}

} // namespace

class tst_midisr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void mutesreply();
    void macflag();
    void macflaglosesend();
    void oncepermessage();
    void lonef7();
    void before();
    void unfinished();
    void oversize_data();
    void oversize();
    void families_data();
    void families();
    void hiddenwindow();
    void ordinary_data();
    void ordinary();
    void meters();
    void randominput();

private:
    recordingmain *m = nullptr;
    recordingcomms *c = nullptr;
    recordingprogress *p = nullptr;
};

void tst_midisr::init()
{
    midisr::reset();
    midisr::resetconfig();
    midi7d::reset();
    m = new recordingmain;
    c = new recordingcomms;
    p = new recordingprogress;
}

void tst_midisr::cleanup()
{
    delete p;
    delete c;
    delete m;
    midisr::reset();
}

void tst_midisr::mutesreply()
{
    m->kstate = 1;
    feed(sysexevents(hexbytes("F0 7D 7F 35 01 00 00 00 00 F7")));
    QCOMPARE(midisr::sysxlen, 10);   // the padding behind the F7 is not stored
    QCOMPARE(midisr::sysxmb.size(), 128);
    QCOMPARE(midisr::sysxmb.left(10), hexbytes("F0 7D 7F 35 01 00 00 00 00 F7"));
    QCOMPARE(c->rows, QStringList{"parsesysx: F0 7D 7F 35 01 00 00 00 00 F7 KOV-1 Mutes "});
    QCOMPARE(midi7d::zrelmute, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}));
    QCOMPARE(m->kstate, 2);
    QCOMPARE(midisr::midipacket, 2);
}

void tst_midisr::macflag()
{
    // 4 bytes of the F0 event, 2 of the first continuation event, 3 after
    midisr::macflag = true;
    feed(sysexevents(hexbytes("F0 7D 7F 35 01 00 00 00 00 F7")));
    QCOMPARE(midisr::sysxlen, 8);
    QCOMPARE(c->rows, QStringList{"parsesysx: F0 7D 7F 35 01 00 00 F7 KOV-1 Mutes "});
}

void tst_midisr::macflaglosesend()
{
    midisr::macflag = true;
    feedhex("F0 7D 7F 35");
    feedhex("01 00 00 00");
    feedhex("01 02 03 F7");   // the F7 is the fourth byte: not taken
    QVERIFY(c->rows.isEmpty());
    QCOMPARE(midisr::sysxlen, 9);
    feedhex("F0 7D 7F 05");   // a new message drops it
    QCOMPARE(midisr::sysxlen, 4);
    QVERIFY(c->rows.isEmpty());
}

void tst_midisr::oncepermessage()
{
    // the message is parsed at its first F7; what follows up to the next F0
    // is ignored, a second F7 included
    feedhex("F0 12 7F 01");
    feedhex("45 46 47 F7");
    feedhex("F7 00 00 00");
    feedhex("01 02 F7 00");
    QCOMPARE(c->rows, QStringList{"parsesysx: F0 12 7F 01 45 46 47 F7 "});
    QCOMPARE(midisr::sysxlen, 8);
    QCOMPARE(midisr::sysxmb.mid(8), QByteArray(120, '\0'));

    // the next message is received as usual
    feed(sysexevents(hexbytes("F0 12 00 F7")));
    QCOMPARE(c->rows.size(), 2);
    QCOMPARE(c->rows[0], QStringLiteral("parsesysx: F0 12 00 F7 "));
}

void tst_midisr::lonef7()
{
    // a message of 4k bytes before its F7: PortMidi delivers the F7 alone
    m->kstate = 0;
    feedhex("F0 7D 7F 35");
    feedhex("01 01 01 01");
    feedhex("F7 11 22 33");
    QCOMPARE(midisr::sysxlen, 9);
    QCOMPARE(midisr::midipacket, 1);
    QCOMPARE(c->rows, QStringList{"parsesysx: F0 7D 7F 35 01 01 01 01 F7 KOV-1 Mutes "});
    QCOMPARE(midi7d::zrelmute, (std::array<uint8_t, 5>{1, 1, 1, 1, 0}));
    // F1 to F6 do nothing
    for (int b = 0xF1; b <= 0xF6; ++b)
        midisr::parsemidimb3(QByteArray(1, char(b)) + QByteArray(3, '\0'));
    QCOMPARE(c->rows.size(), 1);
}

void tst_midisr::before()
{
    // nothing to add to before the first F0: counted, nothing else
    feedhex("01 02 03 F7");
    feedhex("F7 00 00 00");
    QCOMPARE(midisr::midipacket, 1);
    QCOMPARE(midisr::sysxlen, 0);
    QVERIFY(midisr::sysxmb.isEmpty());
    QVERIFY(c->rows.isEmpty());
    QVERIFY(m->calls.isEmpty());
}

void tst_midisr::unfinished()
{
    feedhex("F0 7D 7F 00");
    feedhex("41 42 43 00");
    feed(sysexevents(hexbytes("F0 7D 7F 06 47 00 F7")));
    QCOMPARE(m->names(), QStringList{"Updgpo3name"});
    QCOMPARE(m->calls[0].arg, hexbytes("F0 7D 7F 06 47 00 F7"));
    QCOMPARE(c->rows.size(), 1);
}

void tst_midisr::oversize_data()
{
    QTest::addColumn<int>("datalen");   // bytes between F0 7D 7F 00 and F7
    QTest::addColumn<bool>("dispatched");
    QTest::newRow("fits exactly") << 123 << true;
    QTest::newRow("one too many") << 124 << false;
    QTest::newRow("far too long") << 1000 << false;
}

void tst_midisr::oversize()
{
    QFETCH(int, datalen);
    QFETCH(bool, dispatched);
    QByteArray msg = hexbytes("F0 7D 7F 00") + QByteArray(datalen, 'a') + hexbytes("F7");
    feed(sysexevents(msg));
    QVERIFY(midisr::sysxlen <= 128);
    QCOMPARE(midisr::sysxmb.size(), 128);
    QCOMPARE(m->calls.size(), dispatched ? 1 : 0);
    QCOMPARE(c->rows.size(), dispatched ? 1 : 0);
    if (dispatched)
        QCOMPARE(m->calls[0].arg, msg);
    // a lone F7 after a dropped message does not revive it
    feedhex("F7 00 00 00");
    QCOMPARE(c->rows.size(), dispatched ? 1 : 0);
    // and the next message arrives whole
    feed(sysexevents(hexbytes("F0 7D 7F 01 41 00 F7")));
    QCOMPARE(m->calls.last().name, QStringLiteral("Updmeternames"));
}

void tst_midisr::families_data()
{
    QTest::addColumn<QByteArray>("msg");
    QTest::addColumn<QString>("tail");   // row after the hex text; "-" for no row
    QTest::newRow("00") << hexbytes("F0 00 7F 01 F7") << "-";
    QTest::newRow("12") << hexbytes("F0 12 7F 01 02 F7") << "";
    QTest::newRow("full position") << hexbytes("F0 7F 7F 01 01 01 02 03 04 F7") << " Full Position";
    QTest::newRow("midi command") << hexbytes("F0 7F 7F 06 01 F7") << " Midi Command";
    QTest::newRow("midi tally") << hexbytes("F0 7F 7F 07 F7") << " Midi Tally";
    QTest::newRow("other universal") << hexbytes("F0 7F 7F 02 F7") << "";
    QTest::newRow("universal, no sub-id") << hexbytes("F0 7F 7F F7") << "";
    QTest::newRow("7D") << hexbytes("F0 7D 00 0C F7") << "Unrecognised midi data - C ";
    QTest::newRow("bare F0 F7") << hexbytes("F0 F7") << "";
}

void tst_midisr::families()
{
    QFETCH(QByteArray, msg);
    QFETCH(QString, tail);
    feed(sysexevents(msg));
    if (tail == QLatin1String("-"))
        QVERIFY(c->rows.isEmpty());
    else
        QCOMPARE(c->rows, QStringList{sysexrow(msg) + tail});
}

void tst_midisr::hiddenwindow()
{
    // the parsers run with the comms window hidden; only the rows are missing
    c->shown = false;
    feed(sysexevents(hexbytes("F0 7D 7F 40 01 02 03 04 05 06 07 08 F7")));
    QCOMPARE(m->names(), QStringList{"Updmeters"});
    feed(sysexevents(hexbytes("F0 7E 7F 11 00 F7")));
    QVERIFY(c->rows.isEmpty());

    // shown, but "Input Events" flagged invisible: the row has no hex part
    c->shown = true;
    c->listvisible = false;
    feed(sysexevents(hexbytes("F0 7D 7F 0C F7")));
    QCOMPARE(c->rows, QStringList{"Unrecognised midi data - C "});

    // a 7E message goes to its own parser and is listed with a space behind
    c->listvisible = true;
    feed(sysexevents(hexbytes("F0 7E 7F 11 00 F7")));
    QVERIFY(c->rows[0].startsWith(sysexrow(hexbytes("F0 7E 7F 11 00 F7"))));
    QVERIFY(c->rows[0].endsWith(QLatin1Char(' ')));
}

void tst_midisr::ordinary_data()
{
    QTest::addColumn<QByteArray>("ev");
    QTest::addColumn<QString>("row");   // "" for none
    QTest::newRow("realtime") << hexbytes("F8 00 00 00") << "realtime: F8 00 00 00 ";
    QTest::newRow("realtime FF") << hexbytes("FF") << "realtime: FF 00 00 00 ";
    QTest::newRow("note off") << hexbytes("81 3C 40 00") << "note off: 81 3C 40 00 ";
    QTest::newRow("note on") << hexbytes("90 3C 40 00") << "";
    QTest::newRow("poly") << hexbytes("A2 3C 40 00") << "poly key pressure: A2 3C 40 00 ";
    QTest::newRow("control") << hexbytes("B0 07 64 00") << "control change: B0 07 64 00 ";
    QTest::newRow("program") << hexbytes("C5 05") << "program change: C5 05 00 00 ";
    QTest::newRow("pressure") << hexbytes("DF 22") << "Channel Pressure: DF 22 00 00 ";
    QTest::newRow("pitch") << hexbytes("E0 00 40 00") << "Pitch Wheel: E0 00 40 00 ";
}

void tst_midisr::ordinary()
{
    QFETCH(QByteArray, ev);
    QFETCH(QString, row);
    c->shown = false;   // listed also while the comms window is hidden
    midisr::parsemidimb3(ev);
    QCOMPARE(c->rows, row.isEmpty() ? QStringList() : QStringList{row});
    c->listvisible = false;
    midisr::parsemidimb3(ev);
    QCOMPARE(c->rows.size(), row.isEmpty() ? 0 : 1);
    QVERIFY(m->calls.isEmpty());
}

void tst_midisr::meters()
{
    feedhex("B3 72 40 00");
    QCOMPARE(c->rows, QStringList{"control change: B3 72 40 00 "});
    QCOMPARE(m->names(), QStringList{"Updmeters2"});
    QCOMPARE(m->calls[0].arg, hexbytes("02 40"));
    feedhex("B0 70 00 00");
    feedhex("BF 77 7F 00");
    QCOMPARE(m->calls[1].arg, hexbytes("00 00"));
    QCOMPARE(m->calls[2].arg, hexbytes("07 7F"));
    feedhex("B3 78 40 00");
    feedhex("B3 6F 40 00");
    QCOMPARE(m->calls.size(), 3);
    QCOMPARE(c->rows.size(), 5);
}

// A long seeded stream of valid replies, truncated replies, stray F7s,
// oversize messages, channel messages and plain garbage, fed event by event.
// Every intact message is dispatched exactly once and in order, nothing else
// is, and no array or buffer leaves its size (the sanitizer build checks
// every access).
void tst_midisr::randominput()
{
    QRandomGenerator rng(20240601);
    auto pick = [&](int n) { return int(rng.bounded(n)); };
    auto data = [&](int n) {
        QByteArray d;
        for (int i = 0; i < n; ++i)
            d.append(char(rng.bounded(0x80)));
        return d;
    };
    static const int cmds7d[] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x06, 0x07, 0x08, 0x09, 0x0A,
                                 0x0B, 0x0D, 0x0E, 0x0F, 0x2C, 0x2D, 0x34, 0x35, 0x37, 0x40,
                                 0x41, 0x42, 0x43, 0x44, 0x45, 0x05, 0x0C, 0x7F};
    static const int lens7d[] = {17, 17, 13, 7, 28, 6, 17, 4, 13, 24, 32, 32, 16, 32, 1, 5, 8,
                                 5, 9, 8, 16, 25, 17, 6, 2, 3, 0, 40};
    static const int cmds7e[] = {0x21, 0x24, 0x25, 0x26, 0x2C, 0x35, 0x43, 0x11, 0x60};

    QList<QByteArray> events;
    QStringList expected;   // row prefixes, oldest first
    bool open = false;      // a message without its F7 is under way
    int openlen = 0;        // bytes it holds

    for (int n = 0; n < 20000; ++n) {
        const int kind = pick(100);
        if (kind < 55) {
            // a complete reply, 7D or 7E, of the right length or cut short
            QByteArray msg;
            if (pick(4)) {
                const int k = pick(int(std::size(cmds7d)));
                int len = lens7d[k];
                if (pick(5) == 0)
                    len = pick(len + 1);
                msg = hexbytes("F0 7D") + QByteArray(1, char(pick(2) ? 0x7F : 0x00))
                    + QByteArray(1, char(cmds7d[k])) + data(len) + hexbytes("F7");
            } else {
                const int count = pick(60);
                QByteArray packed;
                for (int at = 0; at < count; at += 7)
                    packed += data(qMin(7, count - at)) + data(1);
                if (pick(5) == 0)
                    packed.truncate(pick(int(packed.size()) + 1));
                msg = hexbytes("F0 7E 7F") + QByteArray(1, char(cmds7e[pick(int(std::size(cmds7e)))]))
                    + QByteArray(1, char(count)) + packed + hexbytes("F7");
            }
            events += sysexevents(msg);
            if (msg.size() <= 128)
                expected.append(sysexrow(msg));
            open = false;
        } else if (kind < 65) {
            // cut off before its F7
            const QByteArray part = hexbytes("F0 7D 7F 0B") + data(pick(40));
            const QList<QByteArray> evs = sysexevents(part);
            events += evs;
            open = true;
            openlen = int(evs.size()) * 4;
        } else if (kind < 72) {
            // stray end bytes
            events.append(hexbytes("F7 00 00 00"));
            if (open && openlen < 128)
                expected.append(QStringLiteral("parsesysx: "));   // ends the open message
            open = false;
        } else if (kind < 77) {
            // longer than the buffer
            events += sysexevents(hexbytes("F0 7D 7F 0B") + data(125 + pick(300)) + hexbytes("F7"));
            open = false;
        } else if (kind < 95) {
            // channel and real-time messages between messages (note-ons left out:
            // they give no row)
            static const uint8_t st[] = {0x80, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0};
            QByteArray ev;
            if (pick(6) == 0)
                ev = QByteArray(1, char(0xF8 + pick(8))) + QByteArray(3, '\0');
            else
                ev = QByteArray(1, char(st[pick(6)] | pick(16))) + data(2) + QByteArray(1, '\0');
            events.append(ev);
            expected.append(QStringLiteral(""));   // any channel row
        } else {
            // continuation bytes with no message open (ignored) or inside one
            events.append(data(4));
            openlen += 4;
        }
    }

    m->keepcalls = false;
    feed(events);

    QCOMPARE(midisr::sysxmb.size(), 128);
    QVERIFY(midisr::sysxlen >= 0 && midisr::sysxlen <= 128);
    QCOMPARE(int(midisr::Uconfig.size()), 257);

    QStringList rows = c->rows;
    std::reverse(rows.begin(), rows.end());
    QCOMPARE(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        const QString &e = expected[i];
        if (e.isEmpty())
            QVERIFY2(!rows[i].startsWith(QStringLiteral("parsesysx")), qPrintable(rows[i]));
        else
            QVERIFY2(rows[i].startsWith(e), qPrintable(QString::number(i) + QLatin1Char(' ') + rows[i]));
    }

    // then plain garbage, biased towards status bytes
    for (int n = 0; n < 200000; ++n) {
        QByteArray ev(4, '\0');
        for (int i = 0; i < 4; ++i) {
            const int r = pick(10);
            ev[i] = char(r == 0 ? 0xF0 : r == 1 ? 0xF7 : r == 2 ? 0x80 + pick(0x80) : pick(0x80));
        }
        midisr::parsemidimb3(ev);
        if (midisr::sysxlen < 0 || midisr::sysxlen > 128)
            QFAIL("length outside the buffer");
    }
    midisr::macflag = true;
    for (int n = 0; n < 20000; ++n)
        midisr::parsemidimb3(QByteArray(1, char(pick(3) ? pick(0x80) : 0xF0 + pick(16))) + data(3));
    QCOMPARE(midisr::sysxmb.size(), 128);
}

QTEST_GUILESS_MAIN(tst_midisr)
#include "tst_midisr.moc"
