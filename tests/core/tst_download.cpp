// The tick and the stepwise download, driven tick by tick against the
// simulated unit: the requests in their order, the progress window, the
// values the unit holds arriving in the window and the link's arrays, and
// the download's answers to missing, doubled, short and wrong replies.

#include "unitfixture.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;

namespace {

QString hex7d(int cmd) { return QStringLiteral("F0 7D 7F %1 F7").arg(cmd, 2, 16, QLatin1Char('0')).toUpper(); }
QString hex7e(int cmd) { return QStringLiteral("F0 7E 7F %1 00 F7").arg(cmd, 2, 16, QLatin1Char('0')).toUpper(); }

// Every request of a download from the version request on, with the unit
// holding names 0 to count-1.
QStringList downloadrequests(int names)
{
    QStringList l{hex7d(0x18)};
    for (int i = 0; i <= names; ++i)
        l << QStringLiteral("F0 7D 7F 34 %1 F7").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    for (int c : {0x14, 0x10, 0x17, 0x11, 0x12, 0x13, 0x16, 0x1B, 0x1C, 0x28, 0x1D, 0x29})
        l << hex7d(c);
    l << hex7e(0x35);
    for (int c : {0x1F, 0x35, 0x31, 0x37})
        l << hex7d(c);
    l << QStringLiteral("F0 7D 7F 1A 00 F7");
    return l;
}

const QStringList loadingtexts{
    "Loading Speaker Names 1-8", "Loading Speaker Names 9-16", "Loading Meter Names", "Loading Input Names",
    "Loading Output Names",      "Loading GPO3 Name",          "Loading Cue Names",   "Loading Trims",
    "Trims 9-16",                "Loading NVRAM Config",       "nvramconfig2",        "Loading Auto Setup",
    "Loading Zrel Gain",         "Loading KOV-1 mutes",        "Loading Cues Page",   "Loading Cuein names"};

template <size_t N>
QByteArray tobytes(const std::array<uint8_t, N> &a)
{
    return QByteArray(reinterpret_cast<const char *>(a.data()), qsizetype(N));
}

QStringList column(const yxlistbox *l, int col, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << l->celltext(r, col);
    return out;
}

QStringList latin1(const QList<QByteArray> &l)
{
    QStringList out;
    for (const QByteArray &b : l)
        out << QString::fromLatin1(b);
    return out;
}

} // namespace

class tst_download : public QObject {
    Q_OBJECT
    unitfixture *f = nullptr;

private Q_SLOTS:
    void init() { f = new unitfixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void fulldownload();
    void pageentryafterdownload();
    void restartduringdownload();
    void droppedreplyandskip();
    void skippasttheend();
    void wrongversion_data();
    void wrongversion();
    void nooutputport();
    void duplicatereply();
    void doublednamereplies();
    void latenamereply();
    void straynamereplies();
    void shortreply_data();
    void shortreply();
    void replieswhileidle();
    void versionreply();

    void firsttick();
    void rhythm_data();
    void rhythm();
    void nexilcountdowns();
};

// ---- the download ----

void tst_download::fulldownload()
{
    main *w = f->open();
    QVERIFY(w->midiok);
    QCOMPARE(w->mainrev()->text(), QStringLiteral("Main 07.08 Build 09.0A"));
    QCOMPARE(w->corerev()->text(), QStringLiteral("Core 03.04 Build 05.06 HW 01.02"));
    const simunit &u = f->unit;

    f->enterpage(1);
    QCOMPARE(w->kstate, 1);

    // tick by tick: the state and text the progress window shows after it
    QStringList states, texts;
    QList<bool> shown;
    int ticks = 0;
    do {
        w->Timer();
        ++ticks;
        messw *m = messw::instance();
        shown << m->isVisible();
        if (m->isVisible()) {
            states << m->statenum()->text();
            texts << m->processlable()->text();
            QCOMPARE(m->stepnum()->text(), QStringLiteral("00"));
        }
        f->poll();
    } while (w->kstate != 0 && ticks < 100);

    QCOMPARE(ticks, 29);
    QStringList wantstates{"2", "4", "5", "7"};
    QStringList wanttexts{"Checking KOV-1 Version", "Version OK", "Loading User Keys", "Loading User Key Values"};
    for (int s = 9; s <= 39; s += 2)
        wantstates << QString::number(s);
    wanttexts << loadingtexts;
    for (int s = 42; s <= 47; ++s) {
        wantstates << QString::number(s);
        wanttexts << QStringLiteral("Loading Cuein names");
    }
    wantstates << "47";
    wanttexts << "Finish";
    QCOMPARE(states, wantstates);
    QCOMPARE(texts, wanttexts);
    // hidden at the first tick (state 1) and after the last (state 48)
    QVERIFY(!shown.first());
    QVERIFY(!shown.last());
    QCOMPARE(shown.count(true), ticks - 2);

    QCOMPARE(f->written(), downloadrequests(int(u.usernames.size())));
    QVERIFY(w->kstatedone);
    QCOMPARE(w->kstate, 0);

    // the version reply
    QCOMPARE(w->version, 5);
    QCOMPARE(w->tkbdversion()->text(), QStringLiteral("5"));
    QCOMPARE(w->kov1type, 2);
    QCOMPARE(w->tolvaflag, 2);
    QCOMPARE(config::getint("tolvaflag"), 2);
    QVERIFY(w->ktolva()->lit());
    QCOMPARE(w->ktolva()->caption(), QStringLiteral("V-rel"));
    QCOMPARE(w->bank, 1);
    // the last state sent bank 0, which the unit keeps; the window keeps its own
    QCOMPARE(u.bank, 0);

    // the link's arrays
    QCOMPARE(tobytes(midi7d::maintrim), tobytes(u.maintrim));
    QCOMPARE(tobytes(midi7d::alttrim), tobytes(u.alttrim));
    QCOMPARE(tobytes(midi7d::minitrim), tobytes(u.minitrim));
    QCOMPARE(tobytes(midi7d::nvramconfig), tobytes(u.nvram));
    QCOMPARE(tobytes(midi7d::zrelgain), tobytes(u.gains));
    QCOMPARE(tobytes(midi7d::zrelmute), tobytes(u.mutes));
    QCOMPARE(tobytes(midi7e::autosetup), tobytes(u.autosetup));
    QCOMPARE(w->cueroute, u.routing);

    // the key-function names and codes
    QCOMPARE(w->user8array.size(), 101);
    QCOMPARE(w->user8array.mid(0, 60), latin1(u.usernames));
    QCOMPARE(w->user8array.mid(60), QStringList(41, QString()));
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(w->puser(k)->func1(), int(u.keys.at(k)));
        QCOMPARE(w->puser(k)->func2(), int(u.keys.at(10 + k)));
    }
    for (int k = 10; k < 18; ++k)
        QCOMPARE(w->puser(k)->func1(), int(u.keys.at(20 + k - 10)));

    // the names
    QCOMPARE(column(w->lb_names(), 1, 8), latin1(u.speakers));
    QCOMPARE(column(w->lb_names(), 2, 8), latin1(u.meters));
    QCOMPARE(column(w->lb_input(), 1, 6), latin1(u.inputs.mid(0, 6)));
    QCOMPARE(column(w->lb_output(), 1, 3), latin1(u.outputs));
    // V-rel has four cue outputs: the fifth name is not used
    QCOMPARE(w->lb_cues()->rowCount(), 4);
    QCOMPARE(column(w->lb_cues(), 1, 4), latin1(u.cuenames.mid(0, 4)));
    QCOMPARE(column(w->lb_qin(), 1, 3), latin1(u.cueins));
    QCOMPARE(w->GPO3()->text(), QStringLiteral("Lamp"));
    QVERIFY(f->ui.messages.isEmpty());
}

void tst_download::pageentryafterdownload()
{
    main *w = f->open();
    f->enterpage(1);
    QVERIFY(f->runtoidle() > 0);
    f->core.backend.written.clear();

    // a page entry after a complete download: through state 48, no traffic
    f->enterpage(2);
    QCOMPARE(w->kstate, 1);
    f->step();
    QCOMPARE(w->kstate, 48);
    QVERIFY(!messw::instance()->isVisible());
    f->step();
    QCOMPARE(w->kstate, 0);
    QVERIFY(f->written().isEmpty());
    QVERIFY(w->kstatedone);

    // "Read User keys" always downloads
    w->BevelButton1()->click();
    QCOMPARE(w->kstate, 2);
    QVERIFY(f->runtoidle() > 0);
    QCOMPARE(f->written(), downloadrequests(int(f->unit.usernames.size())));
}

void tst_download::restartduringdownload()
{
    main *w = f->open();
    f->unit.drop(simunit::f7d, 0x06);   // the download waits at state 20
    f->enterpage(1);
    int guard = 0;
    while (w->kstate != 20 && ++guard < 100)
        f->step();
    f->step();
    QCOMPARE(w->kstate, 20);
    QVERIFY(!w->kstatedone);   // cleared by state 5
    f->core.backend.written.clear();

    f->enterpage(2);
    QCOMPARE(w->kstate, 1);
    w->Timer();
    QCOMPARE(w->kstate, 2);
    w->Timer();
    QCOMPARE(messw::instance()->processlable()->text(), QStringLiteral("Checking KOV-1 Version"));
    QCOMPARE(f->written(), QStringList{hex7d(0x18)});
    f->poll();
    QVERIFY(f->runtoidle() > 0);
    QVERIFY(w->kstatedone);
}

void tst_download::droppedreplyandskip()
{
    main *w = f->open();
    f->unit.drop(simunit::f7d, 0x0D);   // the gains
    f->enterpage(1);
    int guard = 0;
    while (w->kstate != 34 && ++guard < 100)
        f->step();
    // nothing times out: the download waits, showing its state
    for (int i = 0; i < 30; ++i)
        f->step();
    messw *m = messw::instance();
    QCOMPARE(w->kstate, 34);
    QVERIFY(m->isVisible());
    QCOMPARE(m->statenum()->text(), QStringLiteral("34"));
    QCOMPARE(m->processlable()->text(), QStringLiteral("Loading Zrel Gain"));
    QCOMPARE(f->written().last(), hex7d(0x1F));

    m->BevelButton1()->click();
    QCOMPARE(w->kstate, 35);
    QVERIFY(f->runtoidle() > 0);
    QVERIFY(w->kstatedone);
    QVERIFY(!m->isVisible());
    QCOMPARE(tobytes(midi7d::zrelgain), QByteArray(32, '\0'));
    QCOMPARE(tobytes(midi7d::zrelmute), tobytes(f->unit.mutes));
    QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 1A 00 F7"));
}

void tst_download::skippasttheend()
{
    main *w = f->open();
    f->enterpage(1);
    int guard = 0;
    while (w->kstate != 48 && ++guard < 100)
        f->step();
    messw *m = messw::instance();
    QVERIFY(m->isVisible());
    // "Skip" between the tick of the last request and the tick that hides
    m->BevelButton1()->click();
    m->BevelButton1()->click();
    QCOMPARE(w->kstate, 50);
    w->Timer();
    QCOMPARE(w->kstate, 0);
    QVERIFY(!m->isVisible());
    QVERIFY(w->kstatedone);
}

void tst_download::wrongversion_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("message");
    QTest::newRow("unit newer") << 6 << QStringLiteral("Unknown version, please update this program");
    QTest::newRow("unit older") << 4 << QStringLiteral("Incorrect version, please update the KOV-1 Firmware");
    QTest::newRow("version 0") << 0 << QStringLiteral("Incorrect version, please update the KOV-1 Firmware");
}

void tst_download::wrongversion()
{
    QFETCH(int, version);
    QFETCH(QString, message);
    f->unit.version = uint8_t(version);
    main *w = f->open();
    // a tick run while the box is up (its nested event loop) is skipped
    int stateinbox = -1;
    f->ui.onmessage = [&] {
        w->Timer();
        stateinbox = w->kstate;
    };
    f->enterpage(1);
    f->step();
    f->step();
    QCOMPARE(w->kstate, 4);
    w->Timer();
    QCOMPARE(f->ui.messages, QStringList{message});
    QCOMPARE(stateinbox, 48);
    QCOMPARE(w->kstate, 48);
    QCOMPARE(messw::instance()->statenum()->text(), QStringLiteral("48"));
    QVERIFY(messw::instance()->isVisible());
    f->poll();
    QCOMPARE(f->runtoidle(), 1);
    QVERIFY(!messw::instance()->isVisible());
    QCOMPARE(f->written(), QStringList{hex7d(0x18)});
    QVERIFY(!w->kstatedone);
    // nothing after the version test ran
    QCOMPARE(w->puser(0)->version(), 3);
    QCOMPARE(w->user8array, QStringList(101, QString()));
}

void tst_download::nooutputport()
{
    main *w = f->open({"Minport", "0:KOV-1 - USB"});
    QVERIFY(!w->midiok);
    f->enterpage(1);
    for (int i = 0; i < 10; ++i)
        f->step();
    // the request went nowhere: the download waits for the version
    QCOMPARE(w->kstate, 3);
    QVERIFY(f->core.backend.written.isEmpty());
    QVERIFY(messw::instance()->isVisible());

    // "Skip" reaches the version test with no version known
    messw::instance()->BevelButton1()->click();
    f->step();
    QCOMPARE(f->ui.messages, QStringList{"Incorrect version, please update the KOV-1 Firmware"});
    QCOMPARE(f->runtoidle(), 1);
    QVERIFY(!messw::instance()->isVisible());
    QVERIFY(f->core.backend.written.isEmpty());
}

void tst_download::duplicatereply()
{
    main *w = f->open();
    f->unit.duplicate(simunit::f7d, 0x00);   // the first speaker names, twice
    f->enterpage(1);
    int guard = 0;
    while (w->kstate < 12 && ++guard < 100)
        f->step();
    for (int i = 0; i < 10; ++i)
        f->step();
    // the doubled reply moved past the request for the second half, so the
    // download waits for a reply nothing asked for
    QCOMPARE(w->kstate, 12);
    QVERIFY(!f->written().contains(hex7d(0x17)));
    QCOMPARE(f->written().last(), hex7d(0x10));

    messw::instance()->BevelButton1()->click();
    QVERIFY(f->runtoidle() > 0);
    QVERIFY(w->kstatedone);
    QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 1A 00 F7"));
}

// A unit that sends every name twice: the repeats keep their names and ask
// for nothing, so the download sends what it sends to a unit that answers
// once, in as many ticks, and ends.
void tst_download::doublednamereplies()
{
    main *w = f->open();
    simunit &u = f->unit;
    u.duplicate(simunit::f7d, 0x34, 1000);
    f->enterpage(1);
    QCOMPARE(f->runtoidle(), 29);
    QVERIFY(w->kstatedone);
    QVERIFY(!messw::instance()->isVisible());
    QCOMPARE(f->written(), downloadrequests(int(u.usernames.size())));
    QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 1A 00 F7"));
    QCOMPARE(w->user8array.mid(0, 60), latin1(u.usernames));
    QCOMPARE(w->user8array.mid(60), QStringList(41, QString()));
    QCOMPARE(w->puser(0)->func2(), int(u.keys.at(10)));
}

// A name that comes only after "Skip" moved past the name step is kept, and
// the rest of the download goes on as asked.
void tst_download::latenamereply()
{
    main *w = f->open();
    simunit &u = f->unit;
    u.delay(simunit::f7d, 0x34, 1, 5);   // the answer for name 5 is held back
    f->enterpage(1);
    int guard = 0;
    while (w->kstate != mainlink::namestate && ++guard < 100)
        f->step();
    for (int i = 0; i < 5; ++i)
        f->step();
    QCOMPARE(w->kstate, mainlink::namestate);
    QCOMPARE(w->user8array.at(4), QStringLiteral("Fn-4"));
    QCOMPARE(w->user8array.at(5), QString());

    messw::instance()->BevelButton1()->click();
    w->Timer();   // state 7 asks for the key functions
    QCOMPARE(f->written().last(), hex7d(0x14));
    u.release();
    f->poll();
    QCOMPARE(w->user8array.at(5), QStringLiteral("Fn-5"));
    QVERIFY(f->runtoidle() > 0);
    QVERIFY(w->kstatedone);
    // the names stopped at the one held back
    QCOMPARE(f->written(), downloadrequests(5));
}

// Name replies while no download runs start nothing and ask for nothing.
void tst_download::straynamereplies()
{
    main *w = f->open();
    QVERIFY(!w->kstatedone);
    f->unit.reply7d(0x34, QByteArray(1, char(0x7F)));
    f->unit.reply7d(0x34, QByteArray("\x03Stray\0", 7));
    f->poll();
    QCOMPARE(w->kstate, 0);
    QCOMPARE(w->user8array.at(3), QStringLiteral("Stray"));
    for (int i = 0; i < 30; ++i)
        f->step();
    QCOMPARE(w->kstate, 0);
    QVERIFY(!messw::instance()->isVisible());
    QVERIFY(f->written().isEmpty());
}

void tst_download::shortreply_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("bytes");
    QTest::newRow("trims 1-8") << int(simunit::f7d) << 0x0A << 10;
    QTest::newRow("configuration 32-63") << int(simunit::f7d) << 0x0F << 1;
    QTest::newRow("gains") << int(simunit::f7d) << 0x0D << 31;
    QTest::newRow("auto setup") << int(simunit::f7e) << 0x35 << 5;
    QTest::newRow("cue routing") << int(simunit::f7d) << 0x44 << 2;
}

// A reply too short for its command stores nothing, and the download goes on
// exactly as after a complete one.
void tst_download::shortreply()
{
    QFETCH(int, family);
    QFETCH(int, reply);
    QFETCH(int, bytes);
    main *w = f->open();
    f->unit.shorten(uint8_t(family), uint8_t(reply), bytes);
    f->enterpage(1);
    QCOMPARE(f->runtoidle(), 29);
    QVERIFY(w->kstatedone);
    QCOMPARE(f->written(), downloadrequests(int(f->unit.usernames.size())));
    const QByteArray none32(32, '\0');
    if (family == simunit::f7e)
        QCOMPARE(tobytes(midi7e::autosetup), none32);
    else if (reply == 0x0A)
        QCOMPARE(tobytes(midi7d::minitrim), QByteArray(8, '\0'));
    else if (reply == 0x0D)
        QCOMPARE(tobytes(midi7d::zrelgain), none32);
    else if (reply == 0x0F)
        QCOMPARE(tobytes(midi7d::nvramconfig).mid(32), none32);
    else if (reply == 0x44)
        QVERIFY(w->cueroute.isEmpty());
}

void tst_download::replieswhileidle()
{
    main *w = f->open();
    // replies that advance only a running download
    f->unit.reply7d(0x35, QByteArray(5, '\1'));
    f->unit.reply7d(0x44, f->unit.routing);
    f->poll();
    QCOMPARE(w->kstate, 0);
    // a name reply always advances: before any download that starts one
    f->unit.reply7d(0x03, simunit::namelist({"A", "B", "C"}));
    f->poll();
    QCOMPARE(w->kstate, 1);
    w->Timer();
    QCOMPARE(w->kstate, 2);
    w->Timer();
    QVERIFY(messw::instance()->isVisible());
    QCOMPARE(f->written().value(0), hex7d(0x18));
    f->poll();
    QVERIFY(f->runtoidle() > 0);

    // after a complete download the same reply only leads through state 48
    f->core.backend.written.clear();
    f->unit.reply7d(0x03, simunit::namelist({"A", "B", "C"}));
    f->poll();
    QCOMPARE(w->kstate, 1);
    QCOMPARE(f->runtoidle(), 2);
    QVERIFY(f->written().isEmpty());
}

void tst_download::versionreply()
{
    main *w = f->open(unitfixture::ports() << "tolvaflag" << "2");
    // the variant in force, not yet confirmed by the unit: applied and lit
    f->unit.reply7d(0x08, QByteArray("\x05\x02\x00\x00", 4));
    f->poll();
    QVERIFY(w->ktolva()->lit());
    QCOMPARE(w->tkbdversion()->text(), QStringLiteral("5"));
    QCOMPARE(w->kstate, 1);

    // the same version and variant again: nothing re-applied, label untouched
    w->kstate = 0;
    w->lb_input()->setcelltext(2, 1, QStringLiteral("Kept"));
    w->tkbdversion()->setText(QStringLiteral("x"));
    f->unit.reply7d(0x08, QByteArray("\x05\x02\x00\x01", 4));
    f->poll();
    QCOMPARE(w->lb_input()->celltext(2, 1), QStringLiteral("Kept"));
    QCOMPARE(w->tkbdversion()->text(), QStringLiteral("x"));
    QCOMPARE(w->bank, 1);
    QCOMPARE(w->kstate, 1);

    // a first report of version 0 leaves "??"
    main *again = f->open();
    f->unit.reply7d(0x08, QByteArray("\x00\x01\x00\x00", 4));
    f->poll();
    QCOMPARE(again->tkbdversion()->text(), QStringLiteral("??"));
    QCOMPARE(again->tolvaflag, 1);
    QCOMPARE(again->ktolva()->caption(), QStringLiteral("Tolva"));

    // too short to read: nothing applied, the download still moves on
    again->kstate = 3;
    f->unit.reply7d(0x08, QByteArray("\x05\x03", 2));
    f->poll();
    QCOMPARE(again->kstate, 4);
    QCOMPARE(again->tolvaflag, 1);
    QCOMPARE(again->version, 0);
}

// ---- the tick ----

void tst_download::firsttick()
{
    main *w = f->open();
    QVERIFY(!messw::exists());
    w->kstatedone = true;
    f->enterpage(5);
    f->core.backend.written.clear();
    w->Timer();
    QVERIFY(messw::exists());
    QVERIFY(!messw::instance()->isVisible());
    QCOMPARE(messw::instance()->windowTitle(), QStringLiteral("User Message"));
    // the first tick already polls the page's unit status
    QCOMPARE(f->written(), QStringList{hex7d(0x30)});
}

void tst_download::rhythm_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("sendflag");
    QTest::addColumn<QStringList>("sent");   // "tick: message"

    auto at = [](int tick, const QString &m) { return QStringLiteral("%1: %2").arg(tick).arg(m); };
    QTest::newRow("Meters polls the status") << 5 << 0
                                             << QStringList{at(1, hex7d(0x30)), at(22, hex7d(0x30)),
                                                            at(43, hex7d(0x30))};
    QTest::newRow("Help polls the GP inputs") << 4 << 0
                                              << QStringList{at(1, hex7e(0x14)), at(22, hex7e(0x14)),
                                                             at(43, hex7e(0x14))};
    QTest::newRow("Meters holds back an upload") << 5 << 1
                                                 << QStringList{at(1, hex7d(0x30)), at(22, hex7d(0x30)),
                                                                at(43, hex7d(0x30))};
    QStringList upload;
    const int cmds[] = {0x20, 0x21, 0x24, 0x36, 0x37, 0x23, 0x26, 0x27, 0x36, 0x32};
    for (int k = 0; k < 10; ++k)
        upload << at(1 + 2 * k, QStringLiteral("%1 %2").arg(k == 3 || k == 4 ? "7E" : "7D").arg(cmds[k], 2, 16, QLatin1Char('0')).toUpper());
    QTest::newRow("Set IP runs the upload") << 3 << 1 << upload;
    QTest::newRow("Set IP, nothing pending") << 3 << 0 << QStringList{};
}

// The poll countdown: the poll or upload step every 21 ticks, upload blocks
// two ticks apart.
void tst_download::rhythm()
{
    QFETCH(int, page);
    QFETCH(int, sendflag);
    QFETCH(QStringList, sent);
    main *w = f->open();
    w->kstatedone = true;
    f->enterpage(page);
    w->kstate = 0;
    midi7d::sendflag = sendflag;
    f->core.backend.written.clear();
    QStringList got;
    for (int tick = 1; tick <= 45; ++tick) {
        const qsizetype before = f->core.backend.written.size();
        w->Timer();
        for (qsizetype i = before; i < f->core.backend.written.size(); ++i) {
            const QByteArray &m = f->core.backend.written.at(i);
            const QString text = page == 3 ? QString::fromLatin1(m.mid(1, 3).toHex(' ').toUpper()).remove(3, 3)
                                           : QString::fromLatin1(m.toHex(' ').toUpper());
            got << QStringLiteral("%1: %2").arg(tick).arg(text);
        }
    }
    QCOMPARE(got, sent);
    if (page == 3 && sendflag)
        QCOMPARE(midi7d::sendflag, 0);
    else
        QCOMPARE(midi7d::sendflag, sendflag);
}

void tst_download::nexilcountdowns()
{
    main *w = f->open();
    w->Timer();   // the poll step: the countdown starts again at 20
    f->core.backend.written.clear();
    w->nexildcmd = 2;
    QList<int> readback;
    for (int tick = 1; tick <= 10; ++tick) {
        w->Timer();
        if (f->written().contains(hex7d(0x2D)))
            readback << tick;
        f->core.backend.written.clear();
        if (tick == 2) {
            QCOMPARE(w->nexildcmd, 0);
            QCOMPARE(w->frqnexil, 3);
        }
    }
    QCOMPARE(readback, QList<int>{5});
    QCOMPARE(w->frqnexil, 0);
}

QTEST_MAIN(tst_download)
#include "tst_download.moc"
