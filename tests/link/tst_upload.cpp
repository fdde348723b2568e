#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/upload.h"
#include "support/recorders.h"

#include <QtTest>

using namespace kov;

class tst_upload : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pacing();
    void blockcontents();
    void standsstillonhelpandmeters();
    void counterpushed_data();
    void counterpushed();

private:
    // runs main-window ticks on a page; returns the tick numbers (from 1) at
    // which messages left
    QList<int> ticks(int count, int page, bool helppoll = false);
    recordingcomms *comms = nullptr;
    recordingmain *mainw = nullptr;
};

void tst_upload::init()
{
    midi7d::reset();
    midi7d::resetupload();
    midi7e::reset();
    comms = new recordingcomms;
    mainw = new recordingmain;
}

void tst_upload::cleanup()
{
    delete mainw;
    delete comms;
}

QList<int> tst_upload::ticks(int count, int page, bool helppoll)
{
    QList<int> at;
    for (int t = 1; t <= count; ++t) {
        const qsizetype before = comms->sent.size();
        midi7d::polltick(page, helppoll);
        for (qsizetype i = before; i < comms->sent.size(); ++i)
            at.append(t);
    }
    return at;
}

void tst_upload::pacing()
{
    // idle: the poll step runs every 21st tick and sends nothing
    QVERIFY(ticks(60, 0).isEmpty());

    // "Update KOV-1" while the countdown stands at 20: block 1 goes when it runs
    // out, the rest two ticks apart, then the 21-tick rhythm resumes
    midi7d::resetupload();
    midi7d::timer7d = 20;
    midi7d::sendflag = 1;
    QList<int> at = ticks(80, 2);
    QCOMPARE(at, QList<int>({21, 23, 25, 27, 29, 31, 33, 35, 37, 39}));
    QCOMPARE(midi7d::sendflag, 0);
    // the reset step ran at tick 41, the next poll at 62: 18 ticks later 2 remain
    QCOMPARE(midi7d::timer7d, 2);

    QStringList expected;
    for (int k = 1; k <= midi7d::blocks; ++k)
        expected << QString::fromLatin1(midi7d::blocklabel(k));
    QCOMPARE(comms->labels, expected);
    QCOMPARE(expected.first(), QStringLiteral("Speaker trims"));
    QCOMPARE(expected.last(), QStringLiteral("Cues"));
    // the label applies to its own message only
    QVERIFY(midi7d::cmdstring.isEmpty());
}

void tst_upload::blockcontents()
{
    for (int i = 0; i < 32; ++i)
        midi7e::autosetup[size_t(i)] = uint8_t(0x80 + i);
    midi7d::zrelmute = {1, 0, 1, 0, 1};
    midi7d::maintrim[15] = 0x90;   // a 7D block carries seven bits only
    midi7d::sendflag = 1;
    for (int k = 1; k <= 11; ++k)
        midi7d::Sendvalues();
    QCOMPARE(comms->sent.size(), 10);

    // all zero: F0 7D 7F 20, 24 bytes 00, F7
    QByteArray block1 = bytes({0xF0, 0x7D, 0x7F, 0x20}) + QByteArray(24, '\0') + bytes({0xF7});
    QCOMPARE(comms->sent.at(0), block1);
    QCOMPARE(comms->sent.at(1).size(), 29);
    QCOMPARE(uint8_t(comms->sent.at(2).at(3)), uint8_t(0x24));

    // the auto setup halves: 7E, 16 data bytes packed, 25 bytes in all
    for (int half = 0; half < 2; ++half) {
        QByteArray m = comms->sent.at(3 + half);
        QCOMPARE(m.size(), 25);
        QCOMPARE(uint8_t(m.at(1)), uint8_t(0x7E));
        QCOMPARE(uint8_t(m.at(3)), uint8_t(0x36 + half));
        midi7e::m72h8(m);
        for (int i = 0; i < 16; ++i)
            QCOMPARE(uint8_t(m.at(5 + i)), uint8_t(0x80 + 16 * half + i));
    }

    QCOMPARE(comms->sent.at(7).size(), 21);
    QCOMPARE(uint8_t(comms->sent.at(7).at(11)), uint8_t(0x10));
    QCOMPARE(comms->sent.at(8), bytes({0xF0, 0x7D, 0x7F, 0x36, 1, 0, 1, 0, 1, 0xF7}));
    // no cue routing yet: an empty block
    QCOMPARE(comms->sent.at(9), bytes({0xF0, 0x7D, 0x7F, 0x32, 0xF7}));

    // block 10 sends the cue routing as it stands
    mainw->cueroute = bytes({1, 2, 4, 8, 16, 32});
    midi7d::sendflag = 10;
    midi7d::Sendvalues();
    QCOMPARE(comms->sent.last(), bytes({0xF0, 0x7D, 0x7F, 0x32, 1, 2, 4, 8, 16, 32, 0xF7}));
}

void tst_upload::standsstillonhelpandmeters()
{
    midi7d::sendflag = 1;
    midi7d::timer7d = 20;
    // "Meters" polls the meters instead
    QCOMPARE(ticks(63, 5), QList<int>({21, 42, 63}));
    for (const QByteArray &m : std::as_const(comms->sent))
        QCOMPARE(m, bytes({0xF0, 0x7D, 0x7F, 0x30, 0xF7}));
    // "Help" polls the status only while its test box shows
    comms->sent.clear();
    midi7d::timer7d = 20;
    QVERIFY(ticks(42, 4, false).isEmpty());
    midi7d::timer7d = 20;
    QCOMPARE(ticks(21, 4, true), QList<int>({21}));
    QCOMPARE(comms->sent.last(), bytes({0xF0, 0x7E, 0x7F, 0x14, 0x00, 0xF7}));
    QCOMPARE(midi7d::sendflag, 1);

    // back on another page: the next run-out sends block 1, then every two ticks
    comms->sent.clear();
    comms->labels.clear();
    midi7d::timer7d = 20;
    QCOMPARE(ticks(24, 3), QList<int>({21, 23}));
    QCOMPARE(comms->labels, QStringList({"Speaker trims", "Nonvol Ram Config1"}));
}

void tst_upload::counterpushed_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("label");   // of the first block sent; "" none
    QTest::addColumn<int>("after");

    // the hidden test button adds 1: twice while idle makes block 2 the first
    QTest::newRow("test button twice") << 2 << "Nonvol Ram Config1" << 3;
    // pressed while block 3 is pending: block 3 is skipped
    QTest::newRow("block 3 skipped") << 4 << "Auto Setup" << 5;
    QTest::newRow("ended") << 11 << "" << 0;
    QTest::newRow("pushed past the end") << 12 << "" << 0;
    QTest::newRow("idle") << 0 << "" << 0;
}

void tst_upload::counterpushed()
{
    QFETCH(int, flag);
    QFETCH(QString, label);
    QFETCH(int, after);
    midi7d::sendflag = flag;
    midi7d::timer7d = 20;
    midi7d::chkmidi7d();
    QCOMPARE(comms->labels.value(0), label);
    QCOMPARE(comms->sent.size(), label.isEmpty() ? 0 : 1);
    QCOMPARE(midi7d::sendflag, after);
    QCOMPARE(midi7d::timer7d, label.isEmpty() ? 20 : 1);
    midi7d::chkmidi7d();
    if (label.isEmpty())
        QVERIFY(comms->sent.isEmpty());
}

QTEST_GUILESS_MAIN(tst_upload)
#include "tst_upload.moc"
