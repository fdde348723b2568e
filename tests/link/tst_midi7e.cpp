/*
 * Checks the 7E message layer, whose frame is F0 7E 7F cmd count data F7 with the data packed into
 * 7-bit bytes: each group of up to seven data bytes is followed by one flag byte holding their top
 * bits. Sending goes through mb7esend, cmd7e, midistring7e, midi8bit and the midisr config
 * helpers, all captured by the recording comms. parsemidi7e reads a received buffer and count,
 * uses the count byte to decide how many data bytes to unpack, and then updates the midisr config
 * arrays or midi7e::autosetup, calls main-window operations, reports progress or counts an
 * acknowledgement. init resets both midi7e and the midisr config so array comparisons start from
 * zero.
 */
#include "link/midi7e.h"
#include "link/midisrconfig.h"
#include "support/recorders.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kov;

namespace {

// the comms window as the parser sees it, counting acknowledgements
class ackcomms : public recordingcomms {
public:
    // Counts incack calls so the acknowledgement test can check that each ack reply calls incack
    // once.
    int acks = 0;
    void incack() override { ++acks; }
};

// a received message: the reassembly buffer (128 bytes) and its count
struct received {
    // The message padded with zeros to the 128-byte buffer size parsemidi7e normally reads from.
    QByteArray mb;
    // Length of the message before padding, F0 through F7.
    int count;
};

received asreceived(const QByteArray &msg)
{
    QByteArray mb = msg;
    mb.resize(128, '\0');
    return {mb, int(msg.size())};
}

// The message with extra bytes before its F7.
QByteArray withsurplus(QByteArray msg, const QByteArray &extra)
{
    // Drops the F7 so the extra bytes sit before a new terminator; the count byte inside is left
    // as built.
    msg.chop(1);
    return msg + extra + char(0xF7);
}

} // namespace

class tst_midi7e : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void packroundtrip();
    void builders_data();
    void builders();
    void toolong();
    void midi8bitbuffer();
    void configmessages();

    void revision_data();
    void revision();
    void ipandgpio();
    void configreplies_data();
    void configreplies();
    void autosetup();
    void autosetupshort();
    void ackandothers();
    void counts_data();
    void counts();
    void surplusignored();

private:
    ackcomms *comms = nullptr;
    recordingmain *mainw = nullptr;
    recordingprogress *progress = nullptr;
};

void tst_midi7e::init()
{
    midi7e::reset();
    midisr::resetconfig();
    comms = new ackcomms;
    mainw = new recordingmain;
    progress = new recordingprogress;
}

void tst_midi7e::cleanup()
{
    delete progress;
    delete mainw;
    delete comms;
}

void tst_midi7e::packroundtrip()
{
    // A fixed seed keeps the random data, and any failure, the same on every run.
    QRandomGenerator rng(12345);
    // Covers every length from 0 up to maxdata so each group size, full and partial, is packed at
    // least once.
    for (int n = 0; n <= midi7e::maxdata; ++n) {
        QByteArray data(n, '\0');
        for (char &c : data)
            c = char(rng.bounded(256));
        comms->sent.clear();
        midi7e::mb7esend(0x36, data);
        QCOMPARE(comms->sent.size(), 1);
        const QByteArray m = comms->sent.first();

        // One flag byte per started group of seven: n = 8 gives g = 2 and a length of 6 + 8 + 2 =
        // 16.
        const int g = n / 7 + (n % 7 ? 1 : 0);
        QVERIFY2(m.size() == 6 + n + g, qPrintable(QStringLiteral("length for n=%1").arg(n)));
        QCOMPARE(uint8_t(m.front()), uint8_t(0xF0));
        QCOMPARE(uint8_t(m.back()), uint8_t(0xF7));
        QCOMPARE(uint8_t(m.at(4)), uint8_t(n));
        // Everything between F0 and F7, including the count and the flags, must fit in 7 bits.
        for (qsizetype i = 1; i + 1 < m.size(); ++i)
            QVERIFY2(uint8_t(m.at(i)) < 0x80, qPrintable(QStringLiteral("byte %1 for n=%2").arg(i).arg(n)));

        QByteArray u = m;
        // m72h8 unpacks in place, leaving the n data bytes from index 5 on.
        midi7e::m72h8(u);
        QVERIFY2(u.mid(5, n) == data, qPrintable(QStringLiteral("data back for n=%1").arg(n)));
    }
}

void tst_midi7e::builders_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("no data") << 0x11 << QByteArray() << bytes({0xF0, 0x7E, 0x7F, 0x11, 0x00, 0xF7});
    QTest::newRow("three bytes") << 0x36 << bytes({0x81, 0x02, 0xFF})
                                 << bytes({0xF0, 0x7E, 0x7F, 0x36, 0x03, 0x01, 0x02, 0x7F, 0x05, 0xF7});
    // one full group: data byte 0 gives bit 6, data byte 6 bit 0
    QTest::newRow("seven") << 0x36 << bytes({0x80, 0, 0, 0, 0, 0, 0x81})
                           << bytes({0xF0, 0x7E, 0x7F, 0x36, 7, 0, 0, 0, 0, 0, 0, 1, 0x41, 0xF7});
    // groups of 7 and 1: the eighth byte's top bit in bit 0 of the second flag
    QTest::newRow("eight") << 0x36 << bytes({1, 2, 3, 4, 5, 6, 7, 0x88})
                           << bytes({0xF0, 0x7E, 0x7F, 0x36, 8, 1, 2, 3, 4, 5, 6, 7, 0, 0x08, 0x01, 0xF7});
}

void tst_midi7e::builders()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, expected);
    // Empty rows also send the request through cmd7e, so both messages can be compared.
    if (data.isEmpty())
        midi7e::cmd7e(uint8_t(cmd));
    midi7e::midistring7e(data, uint8_t(cmd));
    QCOMPARE(comms->sent.last(), expected);
    if (data.isEmpty())   // the request and an empty data message are the same bytes
        QCOMPARE(comms->sent.first(), expected);
}

void tst_midi7e::toolong()
{
    // the count byte must stay below 0x80: such a message is not built
    midi7e::mb7esend(0x36, QByteArray(128, '\x01'));
    QVERIFY(comms->sent.isEmpty());
    midi7e::mb7esend(0x36, QByteArray(127, '\x01'));
    QCOMPARE(comms->sent.size(), 1);
}

void tst_midi7e::midi8bitbuffer()
{
    // the GPIO keys hand over a 40-byte working buffer
    QByteArray work(40, '\0');
    // midi8bit takes the command at index 3, the count at index 4 and data from index 5 of the
    // working buffer.
    work[3] = char(0x0A);
    work[4] = char(1);
    work[5] = char(0x85);
    midi7e::midi8bit(work);
    // The one data byte 0x85 is packed as 05 followed by the flag 01.
    QCOMPARE(comms->sent.last(), bytes({0xF0, 0x7E, 0x7F, 0x0A, 0x01, 0x05, 0x01, 0xF7}));

    // a count the buffer does not hold sends nothing
    QByteArray shortwork(8, '\0');
    // A count of 10 needs data through index 14, which an 8-byte buffer does not hold.
    shortwork[4] = char(10);
    midi7e::midi8bit(shortwork);
    QCOMPARE(comms->sent.size(), 1);
}

void tst_midi7e::configmessages()
{
    // The address 0x81 and value 0x90 go out as 01 10 with the flag 03, and this call is followed
    // by an empty 0x07 message.
    midisr::setconfig(0x05, 0x81, 0x90);
    QCOMPARE(comms->sent.size(), 2);
    QCOMPARE(comms->sent.at(0), bytes({0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x01, 0x10, 0x03, 0xF7}));
    QCOMPARE(comms->sent.at(1), bytes({0xF0, 0x7E, 0x7F, 0x07, 0x00, 0xF7}));

    midisr::setconfig(0x05, 0x12, 0x34);
    QCOMPARE(comms->sent.at(2), bytes({0xF0, 0x7E, 0x7F, 0x05, 0x02, 0x12, 0x34, 0x00, 0xF7}));

    // A config request carries just the address: 0x80 packs as 00 with the flag 01.
    midisr::rqconfig(0x15, 0x80);
    QCOMPARE(comms->sent.last(), bytes({0xF0, 0x7E, 0x7F, 0x15, 0x01, 0x00, 0x01, 0xF7}));
}

void tst_midi7e::revision_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("mainrev");

    // Data bytes pair up as HW 0-1, core 2-3, core build 4-5, main 6-7 and main build 8-9, each
    // shown as two uppercase hex digits.
    QTest::newRow("core and main") << bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 0x0A})
                                   << "Core 03.04 Build 05.06 HW 01.02" << "Main 07.08 Build 09.0A";
    // With only six bytes setmainrev is still called, but with an empty text.
    QTest::newRow("core only") << bytes({0x10, 0xA0, 0xFF, 0, 0x7F, 0x80}) << "Core FF.00 Build 7F.80 HW 10.A0"
                               << "";
}

void tst_midi7e::revision()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, core);
    QFETCH(QString, mainrev);
    const received r = asreceived(midi7e::build(0x21, data));
    // The revision and config descriptions begin with a space, so comparisons must keep it.
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" revision data"));
    QCOMPARE(QString::fromUtf8(mainw->lastarg("setcorerev")), core);
    QCOMPARE(QString::fromUtf8(mainw->lastarg("setmainrev")), mainrev);
    QCOMPARE(mainw->names(), QStringList({"setcorerev", "setmainrev"}));
}

void tst_midi7e::ipandgpio()
{
    received r = asreceived(midi7e::build(0x43, bytes({192, 168, 0, 255})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("IP Address"));
    // The four IP bytes are shown in decimal, so 255 stays 255 rather than a signed value.
    QCOMPARE(mainw->lastarg("setipaddr"), QByteArray("192.168.0.255"));

    r = asreceived(midi7e::build(0x24, bytes({0xA5})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" GPI Input data"));
    // The GPI byte is handed to gpindisplay unchanged.
    QCOMPARE(mainw->lastarg("gpindisplay"), bytes({0xA5}));

    // a reply too short for what its command reads changes nothing
    mainw->clear();
    r = asreceived(midi7e::build(0x43, bytes({192, 168, 0})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("IP Address (short)"));
    // Seven revision bytes count as short even though the six-byte form is accepted.
    r = asreceived(midi7e::build(0x21, bytes({1, 2, 3, 4, 5, 6, 7})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" revision data (short)"));
    r = asreceived(midi7e::build(0x24, QByteArray()));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" GPI Input data (short)"));
    QVERIFY(mainw->calls.isEmpty());
}

void tst_midi7e::configreplies_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("desc");
    // The first data byte is the start address; the remaining bytes are stored from that address
    // on.
    QTest::addColumn<int>("array");   // 0 Uconfig, 1 iconfig, 2 mconfig
    QTest::addColumn<int>("first");
    QTest::addColumn<QByteArray>("stored");

    QTest::newRow("unit config") << 0x25 << bytes({10, 0x81, 2, 3}) << " unit config" << 0 << 10
                                 << bytes({0x81, 2, 3});
    // With only the address byte there is nothing to store, yet the reply is not reported as
    // short.
    QTest::newRow("unit config count 1") << 0x25 << bytes({10}) << " unit config" << 0 << 10 << QByteArray();
    // addresses past the array's end are skipped, the rest stored
    QTest::newRow("unit config at the end") << 0x25 << bytes({255, 7, 8, 9}) << " unit config" << 0 << 255
                                            << bytes({7, 8});
    QTest::newRow("interface") << 0x26 << bytes({31, 5, 6, 7}) << " interface config data" << 1 << 31
                               << bytes({5, 6});
    QTest::newRow("midi") << 0x2C << bytes({0, 0xFF}) << " midi config data" << 2 << 0 << bytes({0xFF});
    // An address at or beyond mconfig's size stores nothing.
    QTest::newRow("midi outside") << 0x2C << bytes({200, 1, 2}) << " midi config data" << 2 << 200
                                  << QByteArray();
}

void tst_midi7e::configreplies()
{
    QFETCH(int, cmd);
    QFETCH(QByteArray, data);
    QFETCH(QString, desc);
    QFETCH(int, array);
    QFETCH(int, first);
    QFETCH(QByteArray, stored);

    const received r = asreceived(midi7e::build(uint8_t(cmd), data));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), desc);

    // Copies a config array's bytes so the whole array can be compared with one expected buffer.
    auto all = [](auto &a) { return QByteArray(reinterpret_cast<const char *>(a.data()), qsizetype(a.size())); };
    const QByteArray got = array == 0 ? all(midisr::Uconfig) : array == 1 ? all(midisr::iconfig) : all(midisr::mconfig);
    // Expected content is all zeros with the stored values at their addresses, which also checks
    // that nothing else was written.
    QByteArray expected(got.size(), '\0');
    for (qsizetype i = 0; i < stored.size(); ++i)
        expected[first + i] = stored.at(i);
    QCOMPARE(got, expected);
}

void tst_midi7e::autosetup()
{
    QByteArray data;
    // Values from 0x70 in steps of 3 pass 0x7F by the sixth byte, so the flag bytes' top bits are
    // exercised.
    for (int i = 0; i < 32; ++i)
        data.append(char(0x70 + i * 3));
    mainw->kstate = 7;
    const received r = asreceived(midi7e::build(0x35, data));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("auto setup"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(midi7e::autosetup.data()), 32), data);
    // One progress step per stored byte, numbered 1 to 32.
    QCOMPARE(progress->steps.size(), 32);
    QCOMPARE(progress->steps.last(), 32);
    QCOMPARE(mainw->kstate, 8);
}

void tst_midi7e::autosetupshort()
{
    // a short reply stores nothing, but the download still moves on
    mainw->kstate = 3;
    // Sixteen bytes are half of the 32 the auto setup reads.
    const received r = asreceived(midi7e::build(0x35, QByteArray(16, '\x05')));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("auto setup (short)"));
    QCOMPARE(midi7e::autosetup[0], uint8_t(0));
    QVERIFY(progress->steps.isEmpty());
    QCOMPARE(mainw->kstate, 4);
}

void tst_midi7e::ackandothers()
{
    // Command 0x7F is the acknowledgement; each one calls incack, so two parses give two.
    received r = asreceived(bytes({0xF0, 0x7E, 0x7F, 0x7F, 0x00, 0xF7}));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("ack"));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("ack"));
    QCOMPARE(comms->acks, 2);

    r = asreceived(bytes({0xF0, 0x7E, 0x7F, 0x7E, 0x00, 0xF7}));
    // Commands 0x7E and 0x50 give an empty description rather than an "unrecognised" one.
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QString());
    r = asreceived(midi7e::build(0x50, bytes({1, 2})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QString());
    r = asreceived(midi7e::build(0x40, QByteArray(10, '\x11')));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("Signature"));
    r = asreceived(midi7e::build(0x28, QByteArray(3, '\x11')));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" System Status"));
    // None of these replies calls the main window.
    QVERIFY(mainw->calls.isEmpty());
}

// The count byte alone says how many data bytes are unpacked: a reply that
// holds them is applied whatever follows them; one that does not is not.
void tst_midi7e::counts_data()
{
    QTest::addColumn<QByteArray>("msg");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QByteArray>("address");   // what the address field shows, "" when not applied

    const QByteArray ip = midi7e::build(0x43, bytes({192, 168, 0, 255}));
    QByteArray eight = midi7e::build(0x43, bytes({1, 2, 3, 4, 5, 6, 7, 8}));
    // Rewrites the count byte of an eight-byte message to 4 without repacking it.
    eight[4] = 4;

    QTest::newRow("exact") << ip << "IP Address" << QByteArray("192.168.0.255");
    QTest::newRow("one surplus byte") << withsurplus(ip, bytes({5})) << "IP Address (surplus)"
                                      << QByteArray("192.168.0.255");
    // a longer reply packed for eight bytes: only the count's four are unpacked
    QTest::newRow("surplus group") << withsurplus(ip, bytes({1, 2, 3, 4, 0x7F, 0, 0, 0x40, 0}))
                                   << "IP Address (surplus)" << QByteArray("192.168.0.255");
    // a count below what the sender packed: the four bytes are read where a
    // count of 4 puts them, so the fifth data byte (5) serves as their flag
    QTest::newRow("count below what was packed") << eight << "IP Address (surplus)" << QByteArray("1.130.3.132");
    // count 4 but only three data bytes arrived
    QTest::newRow("fewer bytes") << bytes({0xF0, 0x7E, 0x7F, 0x43, 0x04, 1, 2, 3, 0, 0xF7}) << "IP Address (short)"
                                 << QByteArray();
    // Removing the flag and the old F7 leaves the four data bytes with no flag after them.
    QTest::newRow("flag byte missing") << ip.left(ip.size() - 2) + char(0xF7) << "IP Address (short)"
                                       << QByteArray();
    // The count of 3 unpacks fine but is fewer than the four bytes the IP reply reads.
    QTest::newRow("count too small for the command") << withsurplus(midi7e::build(0x43, bytes({1, 2, 3})), bytes({4, 0}))
                                                     << "IP Address (short)" << QByteArray();
    QTest::newRow("no count byte") << bytes({0xF0, 0x7E, 0x7F, 0x43, 0xF7}) << "IP Address (short)" << QByteArray();
    // No F7 at all: the count byte is present but the data after it is missing.
    QTest::newRow("cut after the command") << bytes({0xF0, 0x7E, 0x7F, 0x43}) << "IP Address (short)"
                                           << QByteArray();
    // Too short to reach the command byte, so not even the command's name is returned.
    QTest::newRow("cut before the command") << bytes({0xF0, 0x7E, 0xF7}) << "" << QByteArray();
}

void tst_midi7e::counts()
{
    QFETCH(QByteArray, msg);
    QFETCH(QString, desc);
    QFETCH(QByteArray, address);
    // also handed over without the rest of the reassembly buffer
    QCOMPARE(midi7e::parsemidi7e(msg, int(msg.size())), desc);
    QCOMPARE(mainw->lastarg("setipaddr"), address);
    mainw->clear();
    const received r = asreceived(msg);
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), desc);
    QCOMPARE(mainw->lastarg("setipaddr"), address);
    // A reply that is applied makes exactly one call; one that is not makes none.
    QCOMPARE(mainw->calls.size(), address.isEmpty() ? 0 : 1);
}

// The surplus of the other replies that store data stays out of their arrays.
void tst_midi7e::surplusignored()
{
    // address 10, two values; then bytes that would be a third value and its flag
    received r = asreceived(withsurplus(midi7e::build(0x25, bytes({10, 0x81, 2})), bytes({9, 0})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral(" unit config (surplus)"));
    QCOMPARE(midisr::Uconfig[10], uint8_t(0x81));
    QCOMPARE(midisr::Uconfig[11], uint8_t(2));
    // The surplus 9 would land at index 12 if it were stored; the count of 3 keeps it out.
    QCOMPARE(midisr::Uconfig[12], uint8_t(0));

    // the auto setup: stored, and the download moves on once
    QByteArray data;
    for (int i = 0; i < 32; ++i)
        data.append(char(0x90 + i));
    mainw->kstate = 32;
    r = asreceived(withsurplus(midi7e::build(0x35, data), bytes({0x11, 0x22, 0x33})));
    QCOMPARE(midi7e::parsemidi7e(r.mb, r.count), QStringLiteral("auto setup (surplus)"));
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(midi7e::autosetup.data()), 32), data);
    QCOMPARE(progress->steps.size(), 32);
    // The surplus bytes do not cause a second advance: kstate moves from 32 to 33 only.
    QCOMPARE(mainw->kstate, 33);
}

QTEST_GUILESS_MAIN(tst_midi7e)
#include "tst_midi7e.moc"
