/*
 * Tests the MIDI input and output port selectors against a fake backend. It checks the rows they
 * list, the port they restore from saved settings, how failed opens and writes behave, and how
 * choosing, re-choosing, refreshing and closing open or close backend handles. init resets the
 * settings into a fresh temporary folder and creates a new recording UI, backend and selector
 * pair. It also logs the input selector's threadkill, threadrun and change1 signals into order.
 * cleanup deletes them all and resets the settings again.
 */
#include "link/config.h"
#include "link/midiin.h"
#include "link/midiout.h"
#include "support/fakebackend.h"
#include "support/recorders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

class tst_ports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nodevices();
    void rows();
    void remembered_data();
    void remembered();
    void failedopen();
    void failedoutput();
    void selectwithportopen();
    void samedeviceagain();
    void refreshwithportopen();
    void closeport();
    void writes();

private:
    QStringList rowsof(const QComboBox *c) const;
    QTemporaryDir *dir = nullptr;
    fakebackend *backend = nullptr;
    recordingui *u = nullptr;
    midiin *in = nullptr;
    midiout *out = nullptr;
    QStringList order;   // the input selector's events, in order
};

void tst_ports::init()
{
    // Settings are reset before the folder and file name are set, so no value from an earlier test
    // leaks in.
    config::reset();
    dir = new QTemporaryDir;
    config::setfolder(dir->path());
    config::filename = QStringLiteral("kov1.ini");
    u = new recordingui;
    backend = new fakebackend;
    in = new midiin;
    out = new midiout;
    order.clear();
    // Only the input selector's signals are logged here; output signals are counted with
    // QSignalSpy in the tests that need them.
    connect(in, &midiin::threadkill, this, [this] { order << "threadkill"; });
    connect(in, &midiin::threadrun, this, [this] { order << "threadrun"; });
    connect(in, &midiin::change1, this, [this] { order << "change1"; });
}

void tst_ports::cleanup()
{
    delete in;
    delete out;
    delete backend;
    delete u;
    delete dir;
    config::reset();
}

QStringList tst_ports::rowsof(const QComboBox *c) const
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

void tst_ports::nodevices()
{
    in->open();
    out->open();
    QCOMPARE(rowsof(in), QStringList({"Select"}));
    QCOMPARE(rowsof(out), QStringList({"Select"}));
    QVERIFY(!in->portopen && !out->portopen);
    QVERIFY(u->messages.isEmpty());
}

void tst_ports::rows()
{
    backend->adddevice("Through", "ALSA", true, true);
    backend->adddevice("KOV-1 In", "ALSA", true, false);
    backend->adddevice("KOV-1 Out", "ALSA", false, true);
    // Gone gets device index 3 and is then marked as having no info, so it is left out of both
    // lists. Rows keep each device's backend index, which is why Port A shows as 4.
    const int gone = backend->adddevice("Gone", "ALSA", true, true);
    backend->devices[gone].hasinfo = false;
    backend->adddevice("Port A", "X", true, false);
    in->open();
    out->open();
    // The input list takes the devices with input, Through (0), KOV-1 In (1) and Port A (4); the
    // output list takes Through (0) and KOV-1 Out (2).
    QCOMPARE(rowsof(in), QStringList({"Select", "0:Through - ALSA", "1:KOV-1 In - ALSA", "4:Port A - X"}));
    QCOMPARE(rowsof(out), QStringList({"Select", "0:Through - ALSA", "2:KOV-1 Out - ALSA"}));
    QCOMPARE(in->currentIndex(), 0);
    QCOMPARE(backend->opens, 0);
}

void tst_ports::remembered_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("row");

    // Each row stores one string under both port keys and gives the row both selectors should end
    // on; KOV-1 is row 2 because Through takes row 1.
    QTest::newRow("none") << QByteArray() << 0;
    QTest::newRow("listed") << QByteArray("1:KOV-1 - ALSA") << 2;
    // The match ignores case, so the lower-case spelling still finds row 2.
    QTest::newRow("other case") << QByteArray("1:kov-1 - alsa") << 2;
    // The device index is part of the match: KOV-1 is device 1, so "3:" finds nothing and the
    // selector stays on Select.
    QTest::newRow("no longer listed") << QByteArray("3:KOV-1 - ALSA") << 0;
}

void tst_ports::remembered()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, row);
    backend->adddevice("Through", "ALSA", true, true);
    backend->adddevice("KOV-1", "ALSA", true, true);
    config::putstring("Minport", stored);
    config::putstring("Moutport", stored);
    in->open();
    out->open();
    QCOMPARE(in->currentIndex(), row);
    QCOMPARE(out->currentIndex(), row);
    QCOMPARE(in->portopen, row != 0);
    QCOMPARE(out->portopen, row != 0);
    QCOMPARE(backend->openinputs(), row != 0 ? 1 : 0);
    QCOMPARE(backend->openoutputs(), row != 0 ? 1 : 0);
    QVERIFY(u->messages.isEmpty());
    // A restored port is saved back in its listed spelling, so the other-case value is rewritten;
    // when nothing matched, the stored value is left as it was.
    QCOMPARE(config::getstring("Minport"), row != 0 ? QByteArray("1:KOV-1 - ALSA") : stored);
}

void tst_ports::failedopen()
{
    backend->adddevice("KOV-1", "ALSA", true, true);
    backend->devices[0].openerror = -9999;
    config::putstring("Minport", "0:old - ALSA");
    in->open();
    // The log is cleared after open, so only the events of the failed selection are compared.
    order.clear();
    in->setCurrentIndex(1);

    QCOMPARE(u->messages, QStringList({"bad input port -9999"}));
    QCOMPARE(in->currentIndex(), 0);
    QVERIFY(!in->portopen);
    // The failed open logs kill, run, kill and then two change1 signals. The selector falls back
    // to Select, and the remembered port is not replaced by the device that failed.
    QCOMPARE(order, QStringList({"threadkill", "threadrun", "threadkill", "change1", "change1"}));
    QCOMPARE(config::getstring("Minport"), QByteArray("0:old - ALSA"));
    QCOMPARE(backend->openinputs(), 0);
}

void tst_ports::failedoutput()
{
    backend->adddevice("KOV-1", "ALSA", true, true);
    backend->devices[0].openerror = -9996;
    out->open();
    QSignalSpy change(out, &midiout::change1);
    out->setCurrentIndex(1);
    QCOMPARE(u->messages, QStringList({"open midi output error:-9996"}));
    QCOMPARE(out->currentIndex(), 0);
    QVERIFY(!out->portopen);
    // The output words its failure differently and emits change1 twice for the one failed choice.
    QCOMPARE(change.count(), 2);
}

void tst_ports::selectwithportopen()
{
    backend->adddevice("KOV-1", "ALSA", true, true);
    in->open();
    out->open();
    in->setCurrentIndex(1);
    out->setCurrentIndex(1);
    QVERIFY(in->portopen && out->portopen);
    QCOMPARE(backend->openhandles.size(), 2);
    QCOMPARE(config::getstring("Minport"), QByteArray("0:KOV-1 - ALSA"));

    order.clear();
    QSignalSpy outchange(out, &midiout::change1);
    in->setCurrentIndex(0);
    out->setCurrentIndex(0);
    // Going back to Select kills the input thread without starting it again and reports one change
    // on each selector.
    QCOMPARE(order, QStringList({"threadkill", "change1"}));
    QCOMPARE(outchange.count(), 1);
    QVERIFY(!in->portopen && !out->portopen);
    QVERIFY(backend->openhandles.isEmpty());
    // the stream is kept, closed
    QVERIFY(in->stream && !in->stream->isopen());
    // choosing "Select" does not forget the remembered port
    QCOMPARE(config::getstring("Minport"), QByteArray("0:KOV-1 - ALSA"));
}

void tst_ports::samedeviceagain()
{
    backend->adddevice("KOV-1", "ALSA", true, true);
    in->open();
    in->setCurrentIndex(1);
    const int handle = backend->openhandles.firstKey();
    order.clear();
    // the user opens the list and picks the row already shown
    in->showPopup();
    in->hidePopup();
    // Calling setCurrentIndex(1) again would leave the index unchanged, so activated is emitted
    // directly, as a pick in the list would.
    Q_EMIT in->activated(1);
    QCOMPARE(order, QStringList({"threadkill", "threadrun", "change1"}));
    QVERIFY(in->portopen);
    // The same device is closed and opened again under a new handle: two opens, one close, and one
    // handle left under a different key.
    QCOMPARE(backend->opens, 2);
    QCOMPARE(backend->closes, 1);
    QCOMPARE(backend->openhandles.size(), 1);
    QVERIFY(backend->openhandles.firstKey() != handle);
}

void tst_ports::refreshwithportopen()
{
    backend->adddevice("Through", "ALSA", true, true);
    backend->adddevice("KOV-1", "ALSA", true, true);
    in->open();
    in->setCurrentIndex(2);
    order.clear();
    in->Refresh();
    // closed through the return to "Select", then opened again
    QCOMPARE(order, QStringList({"threadkill", "change1", "threadkill", "threadrun", "change1"}));
    QCOMPARE(in->currentIndex(), 2);
    QVERIFY(in->portopen);
    QCOMPARE(backend->opens, 2);
    QCOMPARE(backend->openinputs(), 1);

    // the device has gone: the selector stays at "Select"
    backend->devices.removeLast();
    in->Refresh();
    QCOMPARE(rowsof(in), QStringList({"Select", "0:Through - ALSA"}));
    QVERIFY(!in->portopen);
    // KOV-1 was the last device added, so removing it leaves only Through; its open port is closed
    // without any message.
    QCOMPARE(backend->openinputs(), 0);
    QVERIFY(u->messages.isEmpty());
}

void tst_ports::closeport()
{
    backend->adddevice("KOV-1", "ALSA", true, true);
    in->open();
    out->open();
    in->setCurrentIndex(1);
    out->setCurrentIndex(1);
    order.clear();
    QSignalSpy outchange(out, &midiout::change1);
    in->closeport();
    out->closeport();
    // the streams are closed, the rows stay, and no change is reported
    QCOMPARE(order, QStringList({"threadkill"}));
    QCOMPARE(outchange.count(), 0);
    QVERIFY(!in->portopen && !out->portopen);
    QVERIFY(in->stream && !in->stream->isopen());
    QVERIFY(backend->openhandles.isEmpty());
    // closeport leaves each selector showing row 1.
    QCOMPARE(in->currentIndex(), 1);
    QCOMPARE(out->currentIndex(), 1);
    // Writing to a closed output returns 0 and reaches neither the written list nor the
    // closed-write counter.
    QCOMPARE(out->outlong(hexbytes("F0 7E 7F 11 00 F7")), 0);
    QVERIFY(backend->written.isEmpty());
    QCOMPARE(backend->closedwrites, 0);
    // a port never opened closes as well
    midiin idle;
    idle.closeport();
    QVERIFY(!idle.portopen);
}

void tst_ports::writes()
{
    const QByteArray msg = hexbytes("F0 7E 7F 11 00 F7");
    backend->adddevice("KOV-1", "ALSA", true, true);
    out->open();
    // no port ever chosen: nothing written, no failure
    QCOMPARE(out->outlong(msg), 0);
    QCOMPARE(out->outshort(hexbytes("90 40 7F 00")), 0);
    QVERIFY(backend->written.isEmpty());

    out->setCurrentIndex(1);
    QCOMPARE(out->outlong(msg), 0);
    QCOMPARE(backend->written, QList<QByteArray>({msg}));
    QCOMPARE(out->outshort(hexbytes("B3 72 40 00")), 0);
    // A short message is packed with its first byte lowest: B3 72 40 00 becomes 0x004072B3.
    QCOMPARE(backend->shortwritten, QList<uint32_t>({0x004072B3u}));

    backend->writeerror = -10000;
    // With a backend write error, the long write returns 2 and the short write returns 1.
    QCOMPARE(out->outlong(msg), 2);
    QCOMPARE(out->outshort(hexbytes("B3 72 40 00")), 1);

    // a closed stream is never written to
    backend->writeerror = 0;
    out->setCurrentIndex(0);
    QCOMPARE(out->outlong(msg), 0);
    QCOMPARE(backend->written.size(), 1);
}

QTEST_MAIN(tst_ports)
#include "tst_ports.moc"
