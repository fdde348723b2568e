// The unit's status, meters, peaks and meter order on the screen emulation,
// the screen's repaints, and the answers the window gives the screen.

#include "unitfixture.h"

#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"

#include <QCheckBox>
#include <QTreeWidget>
#include <QtTest>

using namespace kov;

namespace {

const QString tooshort = QStringLiteral("Status data is too short!");

// A complete status block, every byte telling apart from the screen's start values.
QByteArray fullstatus()
{
    return hexbytes("4D"      // P0 SPL 77
                    "03 02"   // P1 spare, P2 rec/play
                    "05 01"   // P3 listen, P4 talkback
                    "04 20"   // P5 mono/B, P6 its colour
                    "02"      // P7 mute/cal
                    "55"      // P8 not used
                    "03"      // P9 adjust label 2
                    "2A 05"   // P10 keys 1, 3 and the bank; P11 keys 5, 7
                    "15"      // P12 inputs 0, 2, 4
                    "02"      // P13 page
                    "01 02 03 00 04"   // P14-P18 cue output colours
                    "01 01"   // P19 speaker set, P20 speaker bank
                    "43 02"   // P21 speakers 0, 1, 6 on; P22 speaker 1 second
                    "07"      // P23 speaker 7 second, input sum, A/B flag set
                    "06");    // P24 menu page
}

// Counts the paints of one widget.
class paintcounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

class tst_status : public QObject {
    Q_OBJECT
    unitfixture *f = nullptr;
    tftscreen *tft() const { return f->w->tft(); }

private Q_SLOTS:
    void init()
    {
        f = new unitfixture;
        f->open();
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void statuslength_data();
    void statuslength();
    void statuscomplete();
    void statusbytes_data();
    void statusbytes();
    void metersandpeaks();
    void meterorder_data();
    void meterorder();
    void repaints_data();
    void repaints();
    void fromunit();

    void answers();
    void keylabels_data();
    void keylabels();
    void errortitle();
};

// ---- status ----

void tst_status::statuslength_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("7 bytes") << 7;
    QTest::newRow("8 bytes") << 8;
    QTest::newRow("23 bytes") << 23;
    QTest::newRow("24 bytes") << 24;
    QTest::newRow("25 bytes") << 25;
    QTest::newRow("26 bytes") << 26;
}

// A status from the unit of any length: 24 bytes or more are applied, the
// menu page only when it is there; anything shorter applies nothing, says so
// in the title and on its "Input Events" row.
void tst_status::statuslength()
{
    QFETCH(int, size);
    const bool applied = size >= 24;
    midiio *comms = midiio::instance();
    comms->setvisible(true);
    const QString title = f->w->windowTitle();
    QByteArray p = fullstatus();
    p.resize(size, '\x09');
    f->unit.reply7d(0x42, p);
    f->poll();

    QCOMPARE(f->w->windowTitle(), applied ? title : tooshort);
    QCOMPARE(tft()->spl(), applied ? 77 : 0);
    QCOMPARE(tft()->mutecalno(), applied ? 2 : 0);
    QCOMPARE(tft()->defaultmono(), applied ? 32 : 0);
    QCOMPARE(tft()->adjuston(), applied);
    QCOMPARE(tft()->screenno(), applied ? 2 : 0);
    QCOMPARE(tft()->inputsum(), applied);
    QCOMPARE(tft()->mpage(), size >= 25 ? 6 : 0);
    const QString row = comms->eListin->topLevelItem(0)->text(0);
    QVERIFY2(row.endsWith(applied ? QStringLiteral("7D Status ") : QStringLiteral("7D Status (short) ")),
             qPrintable(row));
}

void tst_status::statuscomplete()
{
    f->w->Updstatus(fullstatus());
    const tftscreen *t = tft();
    QCOMPARE(t->spl(), 77);
    QCOMPARE(t->spareno(), 3);
    QCOMPARE(t->recplayno(), 2);
    QCOMPARE(t->listenno(), 5);
    QCOMPARE(t->talkbno(), 1);
    QCOMPARE(t->monobno(), 4);
    QCOMPARE(t->defaultmono(), 32);
    QCOMPARE(t->mutecalno(), 2);
    QCOMPARE(t->adjuston(), true);
    QCOMPARE(t->adjustno(), 2);
    QCOMPARE(t->adjustvalue(), 0);
    QCOMPARE(t->bottomrowlit(), (QList<bool>{false, true, false, true, false, true, false, true}));
    QCOMPARE(t->ubank(), true);
    QCOMPARE(t->inputstate(), (QList<bool>{true, false, true, false, true, false, false, false}));
    QCOMPARE(t->screenno(), 2);
    QCOMPARE(t->qoutcl(), (QList<int>{1, 2, 3, 0, 4}));
    QCOMPARE(t->speakerno(), 1);
    QCOMPARE(t->speakerbank(), 1);
    QCOMPARE(t->meterstate(), (QList<int>{1, 2, 0, 0, 0, 0, 1, 2}));
    QCOMPARE(t->inputsum(), true);
    QCOMPARE(t->abflag(), true);
    QCOMPARE(t->mpage(), 6);
}

// One byte (or two) of the complete block changed, and what the screen shows of it.
void tst_status::statusbytes_data()
{
    QTest::addColumn<QString>("changes");   // "index:hex ..."
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const char *name, const char *changes, const char *property, const QVariant &v) {
        QTest::newRow(name) << QString::fromLatin1(changes) << QString::fromLatin1(property) << v;
    };
    const auto bools = [](std::initializer_list<bool> l) { return QVariant::fromValue(QList<bool>(l)); };
    const auto ints = [](std::initializer_list<int> l) { return QVariant::fromValue(QList<int>(l)); };

    row("mono above 9 is 0", "5:0C", "monobno", 0);
    row("mono 9 stays", "5:09", "monobno", 9);
    row("adjust off", "9:00", "adjuston", false);
    row("adjust off label", "9:00", "adjustno", -1);
    row("adjust 3 on", "9:03", "adjuston", true);
    row("adjust 3 label", "9:03", "adjustno", 2);
    row("adjust 3 value", "9:03", "adjustvalue", 0);
    row("keys 0-4 lit", "10:3F", "bottomrowlit", bools({true, true, true, true, true, true, false, true}));
    row("bank bit", "10:3F", "ubank", true);
    row("bits above the bank ignored", "10:C0", "bottomrowlit",
        bools({false, false, false, false, false, true, false, true}));
    row("no bank", "10:C0", "ubank", false);
    row("keys 5-7, bits above ignored", "11:FF", "bottomrowlit",
        bools({false, true, false, true, false, true, true, true}));
    row("inputs 0-5, bits above ignored", "12:FF", "inputstate",
        bools({true, true, true, true, true, true, false, false}));
    row("speaker 0 second", "21:01 22:01 23:00", "meterstate", ints({2, 0, 0, 0, 0, 0, 0, 0}));
    row("second bit without on bit", "21:00 22:7F 23:02", "meterstate", ints({0, 0, 0, 0, 0, 0, 0, 0}));
    row("speaker 7 on", "21:00 22:00 23:01", "meterstate", ints({0, 0, 0, 0, 0, 0, 0, 1}));
    row("P23 01 no sum", "23:01", "inputsum", false);
    row("P23 01 A/B set", "23:01", "abflag", true);
    row("P23 08 A/B cleared", "23:08", "abflag", false);
    row("cue output colours unchanged", "14:FF 18:80", "qoutcl", ints({255, 2, 3, 0, 128}));
}

void tst_status::statusbytes()
{
    QFETCH(QString, changes);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    QByteArray p = fullstatus();
    for (const QString &c : changes.split(QLatin1Char(' '))) {
        const QStringList parts = c.split(QLatin1Char(':'));
        p[parts.at(0).toInt()] = char(parts.at(1).toInt(nullptr, 16));
    }
    f->w->Updstatus(p);
    QCOMPARE(tft()->property(property.toLatin1().constData()), expected);
}

// ---- meters, peaks and the meter order ----

void tst_status::metersandpeaks()
{
    f->w->Updmeters(hexbytes("00 10 20 30 40 50 60 FF"));
    QCOMPARE(tft()->metervalue(), (QList<int>{0, 16, 32, 48, 64, 80, 96, 255}));
    // too short for eight meters: nothing changes
    f->w->Updmeters(hexbytes("01 01 01 01 01 01 01"));
    QCOMPARE(tft()->metervalue(), (QList<int>{0, 16, 32, 48, 64, 80, 96, 255}));

    f->w->Updpeak(hexbytes("08 07 06 05 04 03 02 01  00 01 02 03 00 01 02 03"));
    QCOMPARE(tft()->peakvalue(), (QList<int>{8, 7, 6, 5, 4, 3, 2, 1}));
    QCOMPARE(tft()->peakcl(), (QList<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    f->w->Updpeak(hexbytes("09 09 09 09 09 09 09 09  01 01 01 01 01 01 01"));
    QCOMPARE(tft()->peakvalue(), (QList<int>{8, 7, 6, 5, 4, 3, 2, 1}));

    // one level per control change; controllers past 0x77 have no meter
    f->w->Updmeters2(3, 99);
    f->w->Updmeters2(8, 1);
    f->w->Updmeters2(255, 1);
    QCOMPARE(tft()->metervalue(), (QList<int>{0, 16, 32, 99, 64, 80, 96, 255}));
}

void tst_status::meterorder_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("order");   // the order the screen takes, -1: unchanged
    for (int code = 0; code <= 3; ++code) {
        QByteArray p(17, '\x05');
        p[16] = char(code);
        QTest::addRow("order %d", code) << p << code;
    }
    QByteArray bad(17, '\0');
    bad[16] = 7;
    QTest::newRow("order 7") << bad << -1;
    QTest::newRow("16 bytes") << QByteArray(16, '\x01') << -1;
}

void tst_status::meterorder()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, order);
    // start from an order other than any tested one would leave
    tft()->updatemeterorder(order == 2 ? 1 : 2);
    const QList<int> before = tft()->meterorder();
    tftscreen expected;
    expected.open();
    if (order >= 0)
        expected.updatemeterorder(order);

    f->w->Updsetup(setup);
    QCOMPARE(tft()->meterorder(), order >= 0 ? expected.meterorder() : before);
}

// ---- repaints ----

using call = std::function<void(main *)>;
Q_DECLARE_METATYPE(call)

void tst_status::repaints_data()
{
    QTest::addColumn<call>("what");
    QTest::addColumn<bool>("paints");
    QTest::newRow("status") << call([](main *w) { w->Updstatus(fullstatus()); }) << true;
    QTest::newRow("short status") << call([](main *w) { w->Updstatus(fullstatus().left(23)); }) << false;
    QTest::newRow("meters") << call([](main *w) { w->Updmeters(QByteArray(8, '\x20')); }) << true;
    QTest::newRow("peaks") << call([](main *w) { w->Updpeak(QByteArray(16, '\x02')); }) << true;
    QTest::newRow("setup") << call([](main *w) { w->Updsetup(QByteArray(17, '\x01')); }) << false;
    QTest::newRow("control changes 0x70-0x76") << call([](main *w) {
        for (uint8_t m = 0; m < 7; ++m)
            w->Updmeters2(m, 40);
    }) << false;
    QTest::newRow("control change 0x77") << call([](main *w) { w->Updmeters2(7, 40); }) << true;
}

void tst_status::repaints()
{
    QFETCH(call, what);
    QFETCH(bool, paints);
    f->enterpage(5);
    paintcounter counter;
    tft()->installEventFilter(&counter);
    QCoreApplication::processEvents();
    QVERIFY(counter.paints > 0);
    counter.paints = 0;
    what(f->w);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints > 0, paints);
}

// The unit answers the Meters page's poll with its status and meters;
// control changes bring single meter levels.
void tst_status::fromunit()
{
    f->unit.on(simunit::f7d, 0x30, [this](const QByteArray &) {
        f->unit.reply7d(0x42, fullstatus());
        f->unit.reply7d(0x40, hexbytes("11 22 33 44 55 66 77 7F"));
    });
    f->enterpage(5);
    for (int i = 0; i < 30 && tft()->spl() == 0; ++i)
        f->step();
    QCOMPARE(tft()->spl(), 77);
    QCOMPARE(tft()->mpage(), 6);
    QCOMPARE(tft()->metervalue(), (QList<int>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x7F}));

    f->core.backend.queueevent(0xB3, 0x77, 0x05);   // any channel
    f->core.backend.queueevent(0xB0, 0x70, 0x64);
    f->poll();
    QCOMPARE(tft()->metervalue(), (QList<int>{0x64, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x05}));

    // a status the unit cut short reaches the screen not at all
    f->unit.shorten(simunit::f7d, 0x42, 20);
    f->unit.reply7d(0x42, QByteArray(25, '\0'));
    f->poll();
    QCOMPARE(tft()->spl(), 77);
    QCOMPARE(f->w->windowTitle(), tooshort);
}

// ---- the screen's questions ----

void tst_status::answers()
{
    main *w = f->w;
    tftscreen *t = tft();
    w->lb_names()->setcelltext(2, 1, QStringLiteral("Ctr"));
    w->lb_input()->setcelltext(1, 1, QStringLiteral("Tape"));
    w->lb_cues()->setcelltext(0, 1, QStringLiteral("Booth"));
    QCOMPARE(t->getspeakerchanels(2), QStringLiteral("Ctr"));
    QCOMPARE(t->getinputlables(1), QStringLiteral("Tape"));
    QCOMPARE(t->getQoutLables(0), QStringLiteral("Booth"));
    // rows the lists do not have: no name
    QCOMPARE(t->getspeakerchanels(20), QString());
    QCOMPARE(t->getinputlables(-1), QString());
    w->Settolva1(1);
    QCOMPARE(w->lb_cues()->rowCount(), 4);
    QCOMPARE(t->getQoutLables(4), QString());
    QCOMPARE(w->tft_getKOV1type(), 1);

    // the variant's name only once the unit has reported it
    QCOMPARE(t->getKOVname(), QString());
    w->Settolva(2);
    QCOMPARE(t->getKOVname(), w->ktolva()->caption());
    QVERIFY(!t->getKOVname().isEmpty());

    QCOMPARE(t->getButtonEnabled(), false);
    w->mtrbtnenable()->setChecked(true);
    QCOMPARE(t->getButtonEnabled(), true);
}

void tst_status::keylabels_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("func1");
    QTest::addColumn<int>("func2");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("key 0") << 0 << 3 << 5 << "S.L/S" << "I/P Inc";
    QTest::newRow("key 12") << 12 << 0 << 53 << "Off" << "Insert";
    QTest::newRow("code past the list") << 4 << 101 << -1 << "" << "";
    QTest::newRow("empty entry") << 7 << 60 << 2 << "" << "HP A/B";
}

void tst_status::keylabels()
{
    QFETCH(int, key);
    QFETCH(int, func1);
    QFETCH(int, func2);
    QFETCH(QString, first);
    QFETCH(QString, second);
    f->w->loaddemouser();
    f->w->puser(key)->putfunc1(func1);
    f->w->puser(key)->putfunc2(func2);
    QCOMPARE(tft()->getuserlables(key, false), first);
    QCOMPARE(tft()->getuserlables(key, true), second);
    QCOMPARE(tft()->getuserlables(18, false), QString());
}

void tst_status::errortitle()
{
    tft()->showerror(QStringLiteral("Invalid F8user 9"));
    QCOMPARE(f->w->windowTitle(), QStringLiteral("Error: Invalid F8user 9"));
    // the screen complains while it paints an unknown page
    f->enterpage(5);
    f->w->setWindowTitle(QStringLiteral("x"));
    QByteArray p = fullstatus();
    p[13] = 9;
    f->w->Updstatus(p);
    QCoreApplication::processEvents();
    QCOMPARE(f->w->windowTitle(), QStringLiteral("Error: Invalid F8user 9"));
}

QTEST_MAIN(tst_status)
#include "tst_status.moc"
