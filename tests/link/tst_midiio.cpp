/*
 * Tests the window that picks the MIDI input and output ports and lists the traffic, driving it
 * through fakebackend and recorders that log what the window tells the user interface, the main
 * window and the progress display. Before each test, init clears the shared static state of
 * config, midisr, midi7d and midi7e, points config at a temporary folder with both ports
 * remembered, and registers one device that has an input and an output. The window is the midiio
 * singleton, reached through w(), so it is built by the first w() of a test and then reopens the
 * remembered ports. cleanup resets the singleton first, then deletes the backend, the recorders
 * and the folder, and clears config and midisr again.
 */
#include "link/config.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/midiin.h"
#include "link/midiio.h"
#include "link/midiout.h"
#include "link/midiport.h"
#include "link/midisr.h"
#include "support/fakebackend.h"
#include "support/recorders.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace kov;

namespace {

// The main window's answer to the port state: once both ports are open it
// asks the unit for its revision (7E 11).
class revisionmain : public recordingmain {
public:
    // The call is recorded before the revision request is sent, so the log shows the report first;
    // the request goes out only for a report of open ports.
    void setmidiok(bool ok) override
    {
        recordingmain::setmidiok(ok);
        if (ok)
            midi7e::cmd7e(0x11);
    }
};

} // namespace

// Qt Test runs init before and cleanup after every slot, and each _data slot feeds its rows to the
// slot of the same name.
class tst_midiio : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void windowrecord();
    void controls_data();
    void controls();
    void resizing();
    void startup();
    void outputrows();
    void notsent();
    void writefailures();
    void inputblocks();
    void exchange();
    void flood();
    void pollerrors();
    void send_data();
    void send();
    void visibility();
    void refresh();
    void refreshwithportsopen_data();
    void refreshwithportsopen();

private:
    // Column 0 of the top-level rows, top to bottom.
    QStringList rows(const QTreeWidget *l) const;
    // Nothing in init calls this, so a test has no window until its first call; refresh calls it
    // bare to have the window before a second device appears.
    midiio *w() const { return midiio::instance(); }
    // Owned here and deleted in cleanup; config writes kov1.ini inside it, so nothing lasts from
    // one test to the next.
    QTemporaryDir *dir = nullptr;
    fakebackend *backend = nullptr;
    recordingui *u = nullptr;
    recordingmain *mainw = nullptr;
    recordingprogress *progress = nullptr;
};

void tst_midiio::init()
{
    // config is reset before the folder and file name are set, so a new test starts with no values
    // left from the last one.
    config::reset();
    midisr::reset();
    midi7d::reset();
    midi7e::reset();
    dir = new QTemporaryDir;
    config::setfolder(dir->path());
    config::filename = QStringLiteral("kov1.ini");
    // Both remembered names match the device added below, which is what lets the new window reopen
    // both ports on its own.
    config::putstring("Minport", "0:KOV-1 - USB");
    config::putstring("Moutport", "0:KOV-1 - USB");
    u = new recordingui;
    mainw = new recordingmain;
    progress = new recordingprogress;
    backend = new fakebackend;
    // The two flags are the device's input and output, which refreshwithportsopen later turns off
    // through info.input and info.output.
    backend->adddevice("KOV-1", "USB", true, true);
}

void tst_midiio::cleanup()
{
    // The window goes first, while the backend its ports were opened on still exists.
    midiio::reset();
    delete backend;
    delete progress;
    delete mainw;
    delete u;
    delete dir;
    config::reset();
    midisr::reset();
}

QStringList tst_midiio::rows(const QTreeWidget *l) const
{
    QStringList r;
    for (int i = 0; i < l->topLevelItemCount(); ++i)
        r << l->topLevelItem(i)->text(0);
    return r;
}

void tst_midiio::windowrecord()
{
    QCOMPARE(w()->windowTitle(), QStringLiteral("Select Midi Input and Output Ports"));
    QCOMPARE(w()->size(), QSize(985, 409));
    QCOMPARE(w()->minimumSize(), QSize(64, 64));
    QCOMPARE(w()->maximumSize(), QSize(32000, 32000));
    const Qt::WindowFlags f = w()->windowFlags();
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(f & Qt::WindowCloseButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    // The same object also serves as commsview, which is where the reassembly sends its rows.
    QCOMPARE(commsview::instance(), static_cast<commsview *>(w()));
    QVERIFY(!w()->fvisible());
    // The poll timer may already be running; if it is, it must tick every 50 ms.
    QVERIFY(!w()->miditimer1->isActive() || w()->miditimer1->interval() == 50);
}

void tst_midiio::controls_data()
{
    QTest::addColumn<QString>("name");
    // Each rect is the control's top-left mapped into window coordinates with its own size, so
    // nesting inside a group box does not change it.
    QTest::addColumn<QRect>("rect");   // in window coordinates
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("inside");

    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(5, 0, 320, 48) << "Midi Input" << "midiio";
    QTest::newRow("midiin1") << "midiin1" << QRect(10, 21, 310, 20) << "" << "GroupBox1";
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(333, 0, 320, 47) << "Midi Output" << "midiio";
    QTest::newRow("midiout1") << "midiout1" << QRect(338, 20, 310, 19) << "" << "GroupBox2";
    QTest::newRow("krefresk") << "krefresk" << QRect(211, 60, 95, 20) << "Refresh" << "midiio";
    QTest::newRow("khide") << "khide" << QRect(670, 368, 80, 20) << "Hide" << "midiio";
    QTest::newRow("eListin") << "eListin" << QRect(5, 88, 803, 124) << "Input Events" << "midiio";
    QTest::newRow("eListout") << "eListout" << QRect(5, 224, 971, 129) << "Output Events" << "midiio";
    QTest::newRow("kclear") << "kclear" << QRect(591, 368, 65, 20) << "Clear" << "midiio";
    QTest::newRow("GroupBox7") << "GroupBox7" << QRect(5, 349, 572, 44) << "Test Midi TX String" << "midiio";
    QTest::newRow("midistring") << "midistring" << QRect(15, 367, 436, 22) << "" << "GroupBox7";
    QTest::newRow("sendmidi") << "sendmidi" << QRect(474, 369, 80, 18) << "Send" << "GroupBox7";
    QTest::newRow("GroupBox8") << "GroupBox8" << QRect(664, 0, 86, 59) << "Ack Count" << "midiio";
    QTest::newRow("ackcount") << "ackcount" << QRect(684, 27, 46, 20) << "0" << "GroupBox8";
    QTest::newRow("eListblk") << "eListblk" << QRect(820, 88, 159, 124) << "Input Blocks" << "midiio";
    QTest::newRow("yxmac") << "yxmac" << QRect(656, 60, 124, 20) << "mac i/p correct" << "midiio";
    QTest::newRow("GroupBox9") << "GroupBox9" << QRect(376, 51, 247, 34) << "Errors" << "midiio";
    QTest::newRow("lasterror") << "lasterror" << QRect(547, 58, 64, 20) << "0" << "GroupBox9";
    QTest::newRow("errorcount") << "errorcount" << QRect(463, 59, 50, 20) << "0" << "GroupBox9";
}

void tst_midiio::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, text);
    QFETCH(QString, inside);

    auto *c = w()->findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(c->parentWidget()->objectName(), inside);
    QCOMPARE(QRect(c->mapTo(w(), QPoint(0, 0)), c->size()), rect);
    // Controls of other kinds, such as the port selectors and midistring, leave this empty, which
    // is why their rows expect "".
    QString shown;
    if (auto *g = qobject_cast<QGroupBox *>(c))
        shown = g->title();
    else if (auto *b = qobject_cast<QAbstractButton *>(c))
        shown = b->text();
    else if (auto *l = qobject_cast<QLabel *>(c))
        shown = l->text();
    else if (auto *t = qobject_cast<QTreeWidget *>(c))
        shown = t->headerItem()->text(0);
    QCOMPARE(shown, text);
}

// Growing the window by 100 by 100 shows each control's anchoring: eListin widens only, eListout
// widens and heightens, eListblk moves right by 100, the bottom buttons and GroupBox7 move down by
// 100, and GroupBox1 stays put.
void tst_midiio::resizing()
{
    w()->setvisible(true);
    w()->resize(1085, 509);
    QCOMPARE(w()->eListin->geometry(), QRect(5, 88, 903, 124));
    QCOMPARE(w()->eListout->geometry(), QRect(5, 224, 1071, 229));
    QCOMPARE(w()->eListblk->geometry(), QRect(920, 88, 159, 124));
    QCOMPARE(w()->khide->geometry(), QRect(670, 468, 80, 20));
    QCOMPARE(w()->kclear->geometry(), QRect(591, 468, 65, 20));
    QCOMPARE(w()->GroupBox7->geometry(), QRect(5, 449, 572, 44));
    QCOMPARE(w()->GroupBox1->geometry(), QRect(5, 0, 320, 48));
    // 64 by 64 is smaller than the fixed controls need, so the stretched lists would come out
    // negative without a floor.
    w()->resize(64, 64);   // nothing gets a negative size
    QVERIFY(w()->eListout->width() >= 0 && w()->eListout->height() >= 0);
}

void tst_midiio::startup()
{
    // creating the window reopens the remembered ports and reports them
    QVERIFY(w()->midiin1->portopen);
    QVERIFY(w()->midiout1->portopen);
    // The recorded argument is the single byte 1, meaning ports open.
    QCOMPARE(mainw->lastarg("setmidiok"), QByteArray(1, 1));
    QVERIFY(w()->miditimer1->isActive());
    QCOMPARE(w()->miditimer1->interval(), 50);

    // "Select" on the input: poll timer off, the main window told
    w()->midiin1->setCurrentIndex(0);
    QVERIFY(!w()->miditimer1->isActive());
    QCOMPARE(mainw->lastarg("setmidiok"), QByteArray(1, 0));

    // no input port: a poll reads nothing
    backend->queueevent(0xF8);
    w()->poll();
    // The event is still queued because nothing read it.
    QCOMPARE(backend->input.size(), size_t(1));
}

void tst_midiio::outputrows()
{
    const QByteArray msg = hexbytes("F0 7E 7F 11 00 F7");
    // hidden: written, no row, the label still used up
    midi7d::cmdstring = QStringLiteral("Cues");
    // While hidden the message is still written, and the cmdstring label is cleared even though no
    // row uses it.
    w()->outlong(msg);
    QCOMPARE(backend->written, QList<QByteArray>({msg}));
    QVERIFY(rows(w()->eListout).isEmpty());
    QVERIFY(midi7d::cmdstring.isEmpty());

    w()->setvisible(true);
    midi7d::cmdstring = QStringLiteral("Cues");
    w()->outlong(msg);
    w()->outlong(msg);
    // The newest row is on top: the first visible write took "Cues" and cleared it, so the second
    // has an empty label.
    QCOMPARE(rows(w()->eListout), QStringList({"Output: Long Data F0 7E 7F 11 00 F7   ",
                                               "Output: Long Data F0 7E 7F 11 00 F7   Cues"}));
    w()->outshort(hexbytes("B3 72 40 00"));
    QCOMPARE(rows(w()->eListout).first(), QStringLiteral("Output: Short Data B3 72 40 00 "));
    // The four bytes are packed low byte first, so B3 72 40 00 becomes 0x004072B3.
    QCOMPARE(backend->shortwritten, QList<uint32_t>({0x004072B3u}));
    // Three long writes; the short one is counted apart in shortwritten.
    QCOMPARE(backend->written.size(), 3);
    QCOMPARE(w()->errorcounter, 0);
}

void tst_midiio::notsent()
{
    w()->setvisible(true);
    // Selecting index 0 closes the output, so writes are only listed.
    w()->midiout1->setCurrentIndex(0);
    midi7d::cmdstring = QStringLiteral("Mutes");
    w()->outlong(hexbytes("F0 7D 7F 36 00 F7"));
    w()->outlong(hexbytes("F0 7D 7F 18 F7"));
    QCOMPARE(rows(w()->eListout), QStringList({"Output: Long Data F0 7D 7F 18 F7   (not sent)",
                                               "Output: Long Data F0 7D 7F 36 00 F7   Mutes (not sent)"}));
    QVERIFY(backend->written.isEmpty());
    // An unsent message is not counted as an error.
    QCOMPARE(w()->errorcounter, 0);
    QCOMPARE(w()->errorcount->text(), QStringLiteral("0"));

    // with the port open, a buffer that is not a framed message is not written either
    w()->midiout1->setCurrentIndex(1);
    // This one has a byte of 0x80 or more between F0 and F7, and the next lacks F0 and F7
    // entirely.
    w()->outlong(hexbytes("F0 7D 90 F7"));
    w()->outlong(hexbytes("90 40 7F"));
    QVERIFY(backend->written.isEmpty());
    QVERIFY(rows(w()->eListout).first().endsWith(QStringLiteral("(not sent)")));
    QCOMPARE(w()->errorcounter, 0);
}

void tst_midiio::writefailures()
{
    w()->setvisible(true);
    // Every write now fails with this code.
    backend->writeerror = -10000;
    w()->outlong(hexbytes("F0 7E 7F 11 00 F7"));
    QCOMPARE(w()->errorcount->text(), QStringLiteral("1"));
    QCOMPARE(w()->lasterror->text(), QStringLiteral("Outlong Error"));
    w()->outlong(hexbytes("F0 7E 7F 11 00 F7"));
    QCOMPARE(w()->errorcount->text(), QStringLiteral("2"));
    w()->outshort(hexbytes("B0 01 02 00"));
    QCOMPARE(w()->errorcount->text(), QStringLiteral("3"));
    QCOMPARE(w()->lasterror->text(), QStringLiteral("Outshort Error"));
    QCOMPARE(rows(w()->eListout).size(), 3);   // the rows stay

    // Showpacket adds one row to "Input Blocks", and Clear leaves that list and both error labels
    // untouched.
    w()->Showpacket(hexbytes("F0 7E 7F 11"));
    w()->addinputevent(QStringLiteral("row"));
    w()->kclear->click();
    QVERIFY(rows(w()->eListout).isEmpty());
    QVERIFY(rows(w()->eListin).isEmpty());
    QCOMPARE(rows(w()->eListblk).size(), 1);
    QCOMPARE(w()->errorcount->text(), QStringLiteral("3"));
    QCOMPARE(w()->lasterror->text(), QStringLiteral("Outshort Error"));
}

void tst_midiio::inputblocks()
{
    w()->setvisible(true);
    backend->queueevent(0xF8);
    // The sysex is delivered in four-byte events, the last padded with zeros, which gives the "00
    // F7 00 00" row.
    backend->queuesysex(hexbytes("F0 7D 7F 35 01 00 00 00 00 F7"));
    backend->queueevent(0xB3, 0x72, 0x40);
    backend->queueevent(0xF8);
    w()->poll();
    // an event beginning with F0 empties the list; all that follows is appended
    QCOMPARE(rows(w()->eListblk), QStringList({"F0 7D 7F 35 ", "01 00 00 00 ", "00 F7 00 00 ",
                                               "B3 72 40 00 ", "F8 00 00 00 "}));
    QVERIFY(backend->input.empty());
    // and each event went on to the reassembly, in order
    QCOMPARE(rows(w()->eListin),
             QStringList({"realtime: F8 00 00 00 ", "control change: B3 72 40 00 ",
                          "parsesysx: F0 7D 7F 35 01 00 00 00 00 F7 KOV-1 Mutes ", "realtime: F8 00 00 00 "}));
    // The reassembly turns controller 72 with value 40 into the two bytes 02 40 for the meter
    // call.
    QCOMPARE(mainw->lastarg("Updmeters2"), hexbytes("02 40"));
    // The mutes reply's first data byte, 01, lands in zrelmute[0].
    QCOMPARE(midi7d::zrelmute[0], uint8_t(1));
}

void tst_midiio::exchange()
{
    // the unit answers every request it is sent at the next poll
    backend->onwrite = [this](const QByteArray &m) {
        if (m == hexbytes("F0 7D 7F 1C F7")) {
            // The trim reply carries the 24 bytes 1 to 24.
            QByteArray trims = hexbytes("F0 7D 00 0A");
            for (int i = 0; i < 24; ++i)
                trims.append(char(i + 1));
            trims.append(char(0xF7));
            backend->queuesysex(trims);
        } else if (m == hexbytes("F0 7D 7F 18 F7")) {
            backend->queuesysex(hexbytes("F0 7D 7F 08 05 01 00 02 F7"));
        } else if (m == hexbytes("F0 7E 7F 11 00 F7")) {
            // The byte 87 has its top bit set; it comes back as "87" in setmainrev, so build and
            // the 7E parser carry the full eight bits.
            backend->queuesysex(midi7e::build(0x21, hexbytes("01 02 03 04 05 06 87 08 09 0A")));
        } else if (uint8_t(m.at(1)) == 0x7E && uint8_t(m.at(3)) == 0x36) {
            // Any 7E message with command 36 is answered with the acknowledgement 7F 7F 00.
            backend->queuesysex(hexbytes("F0 7E 7F 7F 00 F7"));
        }
    };
    w()->setvisible(true);
    midi7d::cmd7d(0x1C);
    midi7d::cmd7d(0x18);
    midi7e::cmd7e(0x11);
    midi7e::mb7esend(0x36, hexbytes("01 02 03 04 05 06 07"));
    w()->poll();

    for (int i = 0; i < 8; ++i) {
        QCOMPARE(midi7d::maintrim[size_t(i)], uint8_t(i + 1));
        // maintrim takes reply bytes 1 to 8 and minitrim bytes 17 to 24, so index 0 holds 1 and
        // 17.
        QCOMPARE(midi7d::minitrim[size_t(i)], uint8_t(i + 17));
    }
    QCOMPARE(mainw->kstate, 1);
    QCOMPARE(mainw->lastarg("Updkbdversion").left(9), hexbytes("F0 7D 7F 08 05 01 00 02 F7"));
    QCOMPARE(QString::fromUtf8(mainw->lastarg("setmainrev")), QStringLiteral("Main 87.08 Build 09.0A"));
    QCOMPARE(QString::fromUtf8(mainw->lastarg("setcorerev")), QStringLiteral("Core 03.04 Build 05.06 HW 01.02"));
    QCOMPARE(w()->ackcnt, 1);
    QCOMPARE(w()->ackcount->text(), QStringLiteral("1"));
    const QStringList in = rows(w()->eListin);
    // Four replies, listed newest first, in the reverse of the order they were queued.
    QCOMPARE(in.size(), 4);
    QVERIFY(in.at(0).endsWith(QStringLiteral("ack ")));
    QVERIFY(in.at(1).endsWith(QStringLiteral(" revision data ")));
    QVERIFY(in.at(2).endsWith(QStringLiteral("version ")));
    QVERIFY(in.at(3).endsWith(QStringLiteral("trim 1-8 ")));
}

void tst_midiio::flood()
{
    // 100,000 events: each poll takes 1,000, the rest follow in order, and no
    // list grows past its 2,000 newest rows
    w()->setvisible(true);
    for (int i = 0; i < 100000; ++i)
        backend->queueevent(0xB0, uint8_t(i % 100), uint8_t(i / 1000));
    w()->poll();
    QCOMPARE(backend->input.size(), size_t(99000));
    QCOMPARE(w()->eListin->topLevelItemCount(), 1000);
    int polls = 1;
    while (!backend->input.empty()) {
        w()->poll();
        ++polls;
    }
    // 100,000 events at 1,000 a poll take exactly 100 polls.
    QCOMPARE(polls, 100);
    QCOMPARE(w()->eListin->topLevelItemCount(), midiio::maxrows);
    QCOMPARE(w()->eListblk->topLevelItemCount(), midiio::maxrows);
    // the newest row first in "Input Events", last in "Input Blocks"
    QCOMPARE(w()->eListin->topLevelItem(0)->text(0), QStringLiteral("control change: B0 63 63 00 "));
    QCOMPARE(w()->eListblk->topLevelItem(midiio::maxrows - 1)->text(0), QStringLiteral("B0 63 63 00 "));
    // The oldest of the 2,000 kept blocks is i = 98000: controller 98000 % 100 = 0 and value 98000
    // / 1000 = 98, that is 62.
    QCOMPARE(w()->eListblk->topLevelItem(0)->text(0), QStringLiteral("B0 00 62 00 "));

    // outside a poll the lists are kept short at once
    for (int i = 0; i < 10; ++i)
        w()->outlong(hexbytes("F0 7D 7F 18 F7"));
    for (int i = 0; i < midiio::maxrows; ++i)
        w()->addinputevent(QStringLiteral("row"));
    QCOMPARE(w()->eListin->topLevelItemCount(), midiio::maxrows);
}

void tst_midiio::pollerrors()
{
    backend->queueevent(0xF8);
    // A failing poll leaves the queued event where it is; the next good poll takes it.
    backend->pollerror = -10000;
    w()->poll();
    QCOMPARE(backend->input.size(), size_t(1));
    backend->pollerror = 0;
    w()->poll();
    QVERIFY(backend->input.empty());
}

void tst_midiio::send_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("sent");   // empty: nothing sent
    QTest::addColumn<bool>("complaint");

    // Fields are split on single spaces and each must be one or two hex digits; an empty field
    // between two spaces counts as 00, a trailing space is dropped, and a leading space is
    // refused.
    QTest::newRow("message") << "F0 7D 7F 08 F7" << hexbytes("F0 7D 7F 08 F7") << false;
    QTest::newRow("lower case, one digit") << "f0 7d 7f 8 f7" << hexbytes("F0 7D 7F 08 F7") << false;
    QTest::newRow("space at the end") << "F0 7D 7F 08 F7 " << hexbytes("F0 7D 7F 08 F7") << false;
    QTest::newRow("two spaces give 00") << "F0  7D F7" << hexbytes("F0 00 7D F7") << false;
    QTest::newRow("empty") << "" << QByteArray() << false;
    QTest::newRow("leading space") << " F0 7D F7" << QByteArray() << true;
    QTest::newRow("not hex") << "F0 7G F7" << QByteArray() << true;
    QTest::newRow("three digits") << "F0 123 F7" << QByteArray() << true;
    QTest::newRow("sign") << "F0 +1 F7" << QByteArray() << true;
    // The framing is checked after parsing: F0 first, F7 last and every byte inside below 0x80.
    QTest::newRow("high byte inside") << "F0 7D 80 F7" << QByteArray() << true;
    QTest::newRow("short message") << "90 40 7F" << QByteArray() << true;
    QTest::newRow("no end byte") << "F0 7D 7F 08" << QByteArray() << true;
}

void tst_midiio::send()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, sent);
    QFETCH(bool, complaint);
    w()->setvisible(true);
    w()->midistring->setText(text);
    w()->sendmidi->click();
    QCOMPARE(backend->written, sent.isEmpty() ? QList<QByteArray>() : QList<QByteArray>({sent}));
    QCOMPARE(rows(w()->eListout).size(), sent.isEmpty() ? 0 : 1);
    // Each refused string gives exactly one message to the user, and the text box keeps what was
    // typed.
    QCOMPARE(u->messages.size(), complaint ? 1 : 0);
    QCOMPARE(w()->midistring->text(), text);
}

void tst_midiio::visibility()
{
    w()->togvisible();
    QVERIFY(w()->fvisible());
    QVERIFY(w()->isVisible());
    w()->outlong(hexbytes("F0 7D 7F 18 F7"));
    w()->togvisible();
    QVERIFY(!w()->fvisible());
    QVERIFY(!w()->isVisible());
    // Hiding the window keeps the rows it already has.
    QCOMPARE(rows(w()->eListout).size(), 1);

    // hidden: no rows for output or blocks, but acks still counted
    w()->outlong(hexbytes("F0 7D 7F 18 F7"));
    backend->queuesysex(hexbytes("F0 7E 7F 7F 00 F7"));
    w()->poll();
    QCOMPARE(rows(w()->eListout).size(), 1);
    QVERIFY(rows(w()->eListblk).isEmpty());
    // The acknowledgement is counted even though the window is hidden.
    QCOMPARE(w()->ackcount->text(), QStringLiteral("1"));

    // "Hide" reports the port state, then hides
    w()->setvisible(true);
    mainw->clear();
    w()->khide->click();
    QVERIFY(!w()->fvisible());
    // Hide reports the port state to the main window and does nothing else there.
    QCOMPARE(mainw->names(), QStringList({"setmidiok"}));

    // "mac i/p correct" sets the reassembly's flag
    w()->yxmac->setChecked(true);
    QVERIFY(midisr::macflag);
    w()->yxmac->setChecked(false);
    QVERIFY(!midisr::macflag);
}

void tst_midiio::refresh()
{
    w();
    backend->adddevice("Second", "USB", true, false);
    mainw->clear();
    w()->krefresk->click();
    // Refresh reinitialises the backend once and rescans it.
    QCOMPARE(backend->reinits, 1);
    // Three entries: "Select" and the two devices that have an input.
    QCOMPARE(w()->midiin1->count(), 3);
    QVERIFY(w()->midiin1->portopen && w()->midiout1->portopen);
    // Only the remembered device's input and output are opened; the second device is not.
    QCOMPARE(backend->openhandles.size(), 2);
    QCOMPARE(mainw->lastarg("setmidiok"), QByteArray(1, 1));
    QVERIFY(w()->miditimer1->isActive());

    // a failed reopen leaves the timer off and the main window told
    backend->devices[0].openerror = -9999;
    w()->Refreshmidi();
    QVERIFY(!w()->miditimer1->isActive());
    QCOMPARE(mainw->lastarg("setmidiok"), QByteArray(1, 0));
    QCOMPARE(u->messages, QStringList({"bad input port -9999", "open midi output error:-9999"}));
}

void tst_midiio::refreshwithportsopen_data()
{
    QTest::addColumn<bool>("input");    // the device still has its input after the rescan
    QTest::addColumn<bool>("output");   // and its output

    QTest::newRow("both back") << true << true;
    QTest::newRow("input gone") << false << true;
    QTest::newRow("output gone") << true << false;
}

void tst_midiio::refreshwithportsopen()
{
    QFETCH(bool, input);
    QFETCH(bool, output);
    revisionmain rev;
    w()->setvisible(true);
    QVERIFY(w()->midiin1->portopen && w()->midiout1->portopen);
    backend->written.clear();
    // Setup rows are cleared here, and the recorder below is cleared too, so the checks see only
    // what the refresh did.
    w()->kclear_Action();
    rev.clear();

    // re-initialising frees every stream; the rescan finds what is left
    backend->devices[0].info.input = input;
    backend->devices[0].info.output = output;
    w()->krefresk->click();

    // each selector's state is its stream's
    for (midiport *p : {static_cast<midiport *>(w()->midiin1), static_cast<midiport *>(w()->midiout1)}) {
        QVERIFY(p->stream);
        QCOMPARE(p->portopen, p->stream->isopen());
    }
    QCOMPARE(w()->midiin1->portopen, input);
    QCOMPARE(w()->midiout1->portopen, output);
    QCOMPARE(backend->openinputs(), input ? 1 : 0);
    QCOMPARE(backend->openoutputs(), output ? 1 : 0);
    // The poll timer runs only while the input is open.
    QCOMPARE(w()->miditimer1->isActive(), input);

    // nothing reached a closed stream, and no failure is counted
    QCOMPARE(backend->closedwrites, 0);
    QCOMPARE(w()->errorcounter, 0);
    QCOMPARE(w()->errorcount->text(), QStringLiteral("0"));
    QCOMPARE(w()->lasterror->text(), QStringLiteral("0"));

    // every revision request went out while both ports were open, and
    // reached the port: one for each report of open ports
    const QByteArray request = hexbytes("F0 7E 7F 11 00 F7");
    // Counts the reports of open ports; revisionmain sends one revision request for each.
    qsizetype reports = 0;
    for (const recordingmain::call &c : std::as_const(rev.calls))
        reports += c.name == QLatin1String("setmidiok") && c.arg == QByteArray(1, 1) ? 1 : 0;
    // Such a report happens only when both ports came back.
    QCOMPARE(reports > 0, input && output);
    // Every request was written, and each gives one output row.
    QCOMPARE(backend->written, QList<QByteArray>(reports, request));
    QCOMPARE(rows(w()->eListout),
             QStringList(reports, QStringLiteral("Output: Long Data F0 7E 7F 11 00 F7   ")));
    // The last report gives the state the refresh ended in.
    QCOMPARE(rev.lastarg("setmidiok"), QByteArray(1, input && output ? 1 : 0));
}

QTEST_MAIN(tst_midiio)
#include "tst_midiio.moc"
