// The main window's shell: its state after opening, the window record,
// position restore and store, the menus, the window-level bindings, control
// access and the failure rule around handlers.

#include "corefixture.h"

#include "controls/aversion.h"
#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxkey3.h"
#include "controls/yxpopup.h"
#include "core/guard.h"
#include "core/menubar.h"
#include "layout/kinds.h"
#include "layout/record.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

using namespace kov;

namespace {

// Counts the show and hide events of the widgets of one name.
class showcounter : public QObject {
public:
    // The filter is installed on the application, so it sees events of every widget, including
    // ones created later. The destructor removes it, so counting lasts exactly as long as the
    // counter.
    explicit showcounter(const QString &name) : name(name) { qApp->installEventFilter(this); }
    ~showcounter() override { qApp->removeEventFilter(this); }
    int shows = 0, hides = 0;
    // Matches any widget by object name alone. It returns false so the events still reach their
    // widgets.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o->isWidgetType() && o->objectName() == name) {
            if (e->type() == QEvent::Show)
                ++shows;
            else if (e->type() == QEvent::Hide)
                ++hides;
        }
        return false;
    }
    QString name;
};

// Whether any of the window's handlers is connected to the signal: a
// disconnect of everything between the two succeeds only then (used last, on
// a window that is then thrown away).
bool boundtowindow(QObject *control, const char *signal)
{
    // With the window as receiver and a null method, every connection from the signal to the
    // window is removed. The call returns true only if at least one existed, which also leaves the
    // window unwired.
    return QObject::disconnect(control, signal, main::instance(), nullptr);
}

} // namespace

// Each test function gets a fresh corefixture from init, and cleanup deletes it.
class tst_main : public QObject {
    Q_OBJECT
    corefixture *fx = nullptr;

private Q_SLOTS:
    void init() { fx = new corefixture; }
    void cleanup()
    {
        delete fx;
        fx = nullptr;
    }

    void stateafteropening_data();
    void stateafteropening();
    void oneinstance();
    void commswindowshownandhiddenonce();
    void movingstoresposition();
    void closingquits();

    void menus_data();
    void menus();
    void menuactions();
    void shortcutreachesitem();

    void windowcontrols_data();
    void windowcontrols();
    void sizebuttonssetmetersize();
    void accessbyname();
    void everyaccessorfindsitscontrol();
    void bindrefuses();

    void failingbindinghandler();
    void failingmenuhandler();
    void failurerule_data();
    void failurerule();
};

// ---- opening ----

void tst_main::stateafteropening_data()
{
    QTest::addColumn<QList<QByteArray>>("prefs");
    QTest::addColumn<int>("metersize");
    QTest::addColumn<QPoint>("position");   // (-1, -1): where the platform put it

    // Without preferences the meter size is 10. In these rows 15 and 25 are kept, while 0, 12 and
    // a non-number all give 10.
    QTest::newRow("no preferences file") << QList<QByteArray>{} << 10 << QPoint(-1, -1);
    QTest::newRow("meter size 15") << QList<QByteArray>{"metersize", "15"} << 15 << QPoint(-1, -1);
    QTest::newRow("meter size 25") << QList<QByteArray>{"metersize", "25"} << 25 << QPoint(-1, -1);
    QTest::newRow("meter size 0") << QList<QByteArray>{"metersize", "0"} << 10 << QPoint(-1, -1);
    QTest::newRow("meter size 12 counts as 10") << QList<QByteArray>{"metersize", "12"} << 10 << QPoint(-1, -1);
    QTest::newRow("meter size not a number") << QList<QByteArray>{"metersize", "big"} << 10 << QPoint(-1, -1);
    QTest::newRow("position") << QList<QByteArray>{"main_left", "120", "main_top", "200"} << 10
                              << QPoint(120, 200);
    // A stored top of 10 is raised to 30; the left edge is kept as stored.
    QTest::newRow("top below 30 raised") << QList<QByteArray>{"main_left", "40", "main_top", "10"} << 10
                                         << QPoint(40, 30);
}

void tst_main::stateafteropening()
{
    QFETCH(QList<QByteArray>, prefs);
    QFETCH(int, metersize);
    QFETCH(QPoint, position);

    // The preferences are given as alternating key and value entries.
    main *w = fx->openwindow(prefs);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("KOV-1v3 build-%1").arg(KOV_VERSION_NONRELEASE));
    QVERIFY(w->isVisible());
    QCOMPARE(w->contentwidth(), 687);
    QCOMPARE(w->contentheight(), 677);
    QCOMPARE(w->content()->size(), QSize(687, 677));
    QCOMPARE(w->defaultheight, 677);
    QCOMPARE(w->defaultwidth, 687);
    QCOMPARE(w->metersize, metersize);
    // Six cue bytes, each a single bit from 0x01 up to 0x20.
    QCOMPARE(w->s_cues, QByteArray("\x01\x02\x04\x08\x10\x20", 6));
    QCOMPARE(w->kov1type, -1);
    QCOMPARE(w->userversion, 5);   // the key-function pop-ups rebuilt their lists
    QCOMPARE(w->kstate, 0);
    QVERIFY(!w->kstatedone);
    QVERIFY(w->cueroute.isEmpty());
    // The window is itself the mainlink singleton, and the global menu bar is the window's own.
    QCOMPARE(mainlink::instance(), static_cast<mainlink *>(w));
    QCOMPARE(w->menuBar(), static_cast<QMenuBar *>(MenuBar1::instance()));
    if (position != QPoint(-1, -1))
        QCOMPARE(w->pos(), position);
    // the opening itself stores nothing
    QCOMPARE(config::getstring("main_left").isEmpty(), position == QPoint(-1, -1));
    // the user cannot resize the window
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
}

void tst_main::oneinstance()
{
    // openwindow and instance hand back the same object, so a field written through one is read
    // through the other.
    main *a = fx->openwindow();
    main *b = main::instance();
    QCOMPARE(a, b);
    a->bank = 1;
    QCOMPARE(b->bank, 1);
}

void tst_main::commswindowshownandhiddenonce()
{
    // Created before the resets so it catches the show and hide that happen during opening.
    showcounter counter(QStringLiteral("midiio"));
    // Both singletons are reset so that opening creates the comms window afresh.
    main::reset();
    midiio::reset();
    main *w = fx->openwindow();
    QVERIFY(w);
    QVERIFY(midiio::exists());
    // Exactly one show and one hide while opening.
    QCOMPARE(counter.shows, 1);
    QCOMPARE(counter.hides, 1);
    QVERIFY(!midiio::instance()->isVisible());
    // the plain show and hide leave the toggle's flag: the first toggle shows
    QVERIFY(!midiio::instance()->fvisible());
}

void tst_main::movingstoresposition()
{
    main *w = fx->openwindow({"main_left", "50", "main_top", "60"});
    QCOMPARE(w->pos(), QPoint(50, 60));
    w->move(210, 140);
    // The store may follow the move asynchronously, so the value is polled for up to 1000 ms
    // before failing.
    QTRY_COMPARE_WITH_TIMEOUT(config::getint("main_left"), 210, 1000);
    QCOMPARE(config::getint("main_top"), 140);

    // the next start opens where the window was left
    QFile f(fx->dir.filePath(QStringLiteral("kov1.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> stored = f.readAll().split('\n');
    f.close();
    // The file's lines are passed back as the preferences list, minus the final element of the
    // split.
    main *again = fx->openwindow(stored.mid(0, stored.size() - 1));
    QCOMPARE(again->pos(), QPoint(210, 140));
}

void tst_main::closingquits()
{
    main *w = fx->openwindow();
    // The fixture counts quit requests. Closing the window and clicking Close each add one.
    QCOMPARE(fx->ui.quits, 0);
    w->close();
    QCOMPARE(fx->ui.quits, 1);
    w->kclose()->click();
    QCOMPARE(fx->ui.quits, 2);
}

// ---- menus ----

void tst_main::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menucaption");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    // An empty sequence stands for items without a shortcut.
    const QKeySequence none;
    QTest::newRow("Load") << "FileMenu" << "&File" << "FileLoad" << "Load" << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("Save") << "FileMenu" << "&File" << "FileSave" << "Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Quit") << "FileMenu" << "&File" << "FileQuit" << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Abort") << "FileMenu" << "&File" << "FileAbort" << "Abort" << none;
    QTest::newRow("Comms") << "ViewMenu" << "View" << "ViewComms" << "Comms" << none;
    QTest::newRow("config") << "ViewMenu" << "View" << "Viewconfig" << "config" << none;
    QTest::newRow("T/B + L/B") << "DefaultsMenu" << "Defaults" << "DefaultsTBLB" << "T/B + L/B" << none;
    QTest::newRow("T/B Only") << "DefaultsMenu" << "Defaults" << "DefaultsTBOnly" << "T/B Only" << none;
    QTest::newRow("NO T/B or L/B") << "DefaultsMenu" << "Defaults" << "DefaultsNOTBorLB" << "NO T/B or L/B" << none;
    QTest::newRow("Manuals") << "HelpMenu" << "Help" << "Helppdf" << "Product PDF Manuals" << none;
}

void tst_main::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, menucaption);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    MenuBar1 *bar = MenuBar1::instance();
    QStringList order;
    // The bar's top-level actions give the menus in their display order.
    for (QAction *a : bar->actions())
        order << a->menu()->objectName();
    QCOMPARE(order, QStringList({"FileMenu", "ViewMenu", "DefaultsMenu", "HelpMenu"}));

    auto *m = bar->findChild<QMenu *>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), menucaption);
    // The menu titles themselves carry no shortcut, even those with an ampersand.
    QVERIFY(m->menuAction()->shortcut().isEmpty());
    QAction *a = bar->item(item);
    QVERIFY(a);
    QVERIFY(m->actions().contains(a));
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcut(), shortcut);
    QVERIFY(a->isEnabled());
}

void tst_main::menuactions()
{
    main *w = fx->openwindow();
    MenuBar1 *bar = MenuBar1::instance();
    midiio *comms = midiio::instance();

    // "Comms" twice shows the comms window and hides it again
    bar->item(QStringLiteral("ViewComms"))->trigger();
    QVERIFY(comms->fvisible());
    QVERIFY(comms->isVisible());
    bar->item(QStringLiteral("ViewComms"))->trigger();
    QVERIFY(!comms->fvisible());
    QVERIFY(!comms->isVisible());

    // "config" shows the unit configuration window
    QVERIFY(!Configw::existing());
    bar->item(QStringLiteral("Viewconfig"))->trigger();
    QVERIFY(Configw::existing());
    QVERIFY(Configw::existing()->isVisible());
    Configw::existing()->hide();
    // Without this clear, the message about the missing file would break the emptiness check
    // further down.
    fx->ui.messages.clear();   // its menu-definition file is missing here

    // items nothing answers do nothing
    for (const char *name : {"FileAbort", "DefaultsTBLB", "DefaultsTBOnly", "DefaultsNOTBorLB"})
        bar->item(QLatin1String(name))->trigger();
    QCOMPARE(fx->ui.quits, 0);
    QVERIFY(fx->ui.dialogs.isEmpty());
    QVERIFY(fx->ui.messages.isEmpty());
    QVERIFY(!comms->fvisible());

    // the quit item quits without asking anything
    bar->item(QStringLiteral("FileQuit"))->trigger();
    QCOMPARE(fx->ui.quits, 1);
    QVERIFY(fx->ui.questions.isEmpty());

    // no item is named HelpManuals: a handler under that name is refused
    bool ran = false;
    // addhandler returns false for an item name the bar lacks, and the lambda never runs.
    QVERIFY(!bar->addhandler(QStringLiteral("HelpManuals"), w, [&ran] { return ran = true; }));

    // the window's four items reach the window's handlers: each has one
    // connection to the window
    for (const char *name : {"FileLoad", "FileSave", "Viewconfig", "ViewComms"})
        QVERIFY2(QObject::disconnect(bar->item(QLatin1String(name)), SIGNAL(triggered(bool)), w, nullptr),
                 name);
}

void tst_main::shortcutreachesitem()
{
    main *w = fx->openwindow();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Ctrl+Q reaches FileQuit through the item's shortcut, which needs the window to be active.
    QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(fx->ui.quits, 1);
    // the same key without Ctrl does nothing
    QTest::keyClick(w, Qt::Key_Q);
    QCOMPARE(fx->ui.quits, 1);
}

// ---- the window-level controls ----

void tst_main::windowcontrols_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("hidden");

    // Index -1 marks a single control. ksize is an array of four with indexes 0 to 3, and all four
    // start hidden.
    QTest::newRow("TabPanel1") << "TabPanel1" << -1 << QRect(8, 2, 662, 625) << "" << false;
    QTest::newRow("kclose") << "kclose" << -1 << QRect(590, 639, 80, 22) << "Close" << false;
    QTest::newRow("ksend") << "ksend" << -1 << QRect(216, 639, 196, 22) << "" << false;
    QTest::newRow("ksize(0)") << "ksize" << 0 << QRect(427, 639, 29, 22) << "S" << true;
    QTest::newRow("ksize(1)") << "ksize" << 1 << QRect(468, 639, 29, 22) << "M" << true;
    QTest::newRow("ksize(2)") << "ksize" << 2 << QRect(505, 639, 29, 22) << "L" << true;
    QTest::newRow("ksize(3)") << "ksize" << 3 << QRect(546, 639, 29, 22) << "XL" << true;
}

void tst_main::windowcontrols()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(bool, hidden);

    main *w = fx->openwindow();
    // control returns a QObject. Every row here is a widget, so the cast must succeed.
    auto *c = qobject_cast<QWidget *>(w->control(name, index));
    QVERIFY(c);
    QCOMPARE(c->parentWidget(), w->content());
    QCOMPARE(c->geometry(), rect);
    QCOMPARE(c->isHidden(), hidden);
    // Only push buttons have their caption compared.
    if (auto *b = qobject_cast<QPushButton *>(c))
        QCOMPARE(b->text(), caption);
}

void tst_main::sizebuttonssetmetersize()
{
    main *w = fx->openwindow();
    // expected maps index to size: 0→10, 1→15, 2→20, 3→25. Clicking in the order 2, 0, 3, 1 shows
    // each result follows the index, not the order of clicks.
    const int expected[] = {10, 15, 20, 25};
    for (int i : {2, 0, 3, 1}) {
        w->ksize(i)->click();
        QCOMPARE(w->metersize, expected[i]);
    }
    // created in the order 0, 1, 3, 2: the index, not the order, names the member
    QStringList created;
    for (QObject *o : w->controls().creationorder())
        if (o->objectName().startsWith(QLatin1String("ksize")))
            created << o->objectName();
    // Array members are named with their index in parentheses.
    QCOMPARE(created, QStringList({"ksize(0)", "ksize(1)", "ksize(3)", "ksize(2)"}));
}

void tst_main::accessbyname()
{
    main *w = fx->openwindow();
    QVERIFY(w->kclose());
    // Lookup by name ignores case here: KCLOSE and Ksize both resolve.
    QCOMPARE(w->control(QStringLiteral("KCLOSE")), static_cast<QObject *>(w->kclose()));
    QCOMPARE(w->control(QStringLiteral("Ksize"), 3), static_cast<QObject *>(w->ksize(3)));
    QCOMPARE(w->ksize(3)->text(), QStringLiteral("XL"));
    QCOMPARE(w->ksize(2)->text(), QStringLiteral("L"));
    // Indexes outside 0–3 give null.
    QVERIFY(!w->ksize(4));
    QVERIFY(!w->ksize(-1));
    QVERIFY(!w->control(QStringLiteral("nosuchcontrol")));
    QVERIFY(w->TabPanel1());
    // Ten tabs, with the first one selected after opening.
    QCOMPARE(w->TabPanel1()->count(), 10);
    QCOMPARE(w->TabPanel1()->value(), 0);
    const QStringList tabs{"Connect", "User Keys", "Names", "Set IP", "Help",
                           "Meters", "Cues", "Auto", "Q-Rel", "Nexil"};
    for (int k = 0; k < 10; ++k)
        QCOMPARE(w->TabPanel1()->caption(k), tabs.at(k));
    QVERIFY(w->Timer1());
    QVERIFY(w->Timer1()->isActive());
    // The window's timer runs from opening with a 50 ms interval.
    QCOMPARE(w->Timer1()->interval(), 50);
    // two calls hand out the same control
    QCOMPARE(w->kclose(), w->kclose());
}

void tst_main::everyaccessorfindsitscontrol()
{
    // The check needs at least 237 layout records. With fewer, the test is skipped.
    if (layout::records().size() < 237)
        QSKIP("the page records are not all in yet");
    main *w = fx->openwindow();
    struct acc {
        const char *name;
        int index;
        std::function<QObject *()> get;
    };
// S wraps a single control's accessor and A an array member's accessor with its index. Both
// stringize the accessor name so it can be compared with control lookup by name.
#define S(n) acc{#n, -1, [w] { return static_cast<QObject *>(w->n()); }}
#define A(n, i) acc{#n, i, [w] { return static_cast<QObject *>(w->n(i)); }}
    const QList<acc> all{
        S(TabPanel1), A(ProgressWheel1, 1), S(Label2), S(GroupBox1), S(showmidi), S(GroupBox5),
        S(corerev), S(mainrev), S(kreadeprom), S(Timer1), A(gnames, 0), A(gnames, 3), S(lb_names),
        S(lb_input), S(lb_output), S(kview), S(TextArea1), S(GroupBox10), S(tkbdversion), S(ktolva),
        S(PushButton1), S(kreadfile), S(kreadfile1), S(PushButton2), S(GroupBox11), S(GPO3),
        S(GroupBox12), S(ipaddr), S(kreadip), S(ksetip), S(GroupBox13), S(TextArea2), S(GroupBox14),
        S(lb_cues), S(BevelButton8), S(GroupBox15), S(yxNoLFE), S(yxnocenter), S(yxnorear),
        S(GBnexil), S(nexil), S(GroupBox16), S(lb_nexil), S(GroupBox17), A(kzrelo, 2), A(kzrelo, 9),
        S(knexilsw), S(GroupBox18), S(punexil), S(GroupBox19), S(krearsw), S(TextArea3),
        S(TextArea4), S(aversion1), S(tft), A(sls, 0), A(sls, 5), A(slsin, 5), A(hp, 0), A(q1, 3),
        A(q2, 4), A(q3, 1), A(ql, 4), S(yxtest), S(GroupBox21), A(kcues, 11), S(gblisten),
        A(rb_listen, 2), S(kreadqrel), S(gbgptest), A(led, 6), A(led2, 7), S(Label1), S(Label14),
        S(back), A(BevelButton6, 14), S(Oval1), S(Oval2), A(puser, 0), A(puser, 17),
        A(BevelButton7, 12), S(Label3), S(Label4), S(Label5), S(Label6), S(Label7), S(Label8),
        S(Label9), S(Label10), S(Label11), S(Label12), S(Label13), S(BevelButton1),
        S(BevelButton11), S(TextArea5), S(mtrbtnenable), S(lb_qin), S(GroupBox22), A(kauto, 0),
        A(kname, 4), A(klb1, 0), A(klb2, 4), A(ksls, 2), A(kmain, 1), A(kinttb, 3), A(kexttb, 4),
        S(GroupBox23), S(TF_name), S(CheckBox1), S(kbank), S(Label15), S(Label16),
        S(BevelButton10), S(kclose), S(ksend), A(ksize, 0),
    };
#undef S
#undef A
    for (const acc &a : all) {
        QObject *o = a.get();
        QVERIFY2(o, a.name);   // present, and of the accessor's kind
        // Lookup by name and index must return the very object the typed accessor returned.
        QCOMPARE(o, w->control(QLatin1String(a.name), a.index));
    }
    // members outside an array's indexes are not found
    QVERIFY(!w->ProgressWheel1(0));
    QVERIFY(!w->BevelButton6(0));
    QVERIFY(!w->BevelButton7(0));
    for (int i : {0, 1, 3, 4, 7, 8})
        QVERIFY(!w->kzrelo(i));
    // The output lamps end at index 6, while the input lamps reach 7.
    QVERIFY(!w->led(7));
    QVERIFY(w->led2(7));
}

void tst_main::bindrefuses()
{
    main *w = fx->openwindow();
    QPushButton button;
    // bind takes a control, an event name and a handler name. These four are refused: an unknown
    // handler, klb1_change and puser_getuser8 on a push button, and a null control.
    QVERIFY(!w->bind(&button, QStringLiteral("Action"), QStringLiteral("nosuch_Action")));
    QVERIFY(!w->bind(&button, QStringLiteral("change"), QStringLiteral("klb1_change")));
    QVERIFY(!w->bind(&button, QStringLiteral("getuser8"), QStringLiteral("puser_getuser8")));
    QVERIFY(!w->bind(nullptr, QStringLiteral("Action"), QStringLiteral("kclose_Action")));
    // a name is found only as written
    QVERIFY(!w->bind(&button, QStringLiteral("Action"), QStringLiteral("KCLOSE_ACTION")));
    // The handler runs for whatever control it is bound to, so clicking this standalone button
    // quits.
    QVERIFY(w->bind(&button, QStringLiteral("Action"), QStringLiteral("kclose_Action")));
    button.click();
    QCOMPARE(fx->ui.quits, 1);

    // every handler the window declares is offered by name
    const QStringList names = main::handlernames();
    // 84 names, and the set built from them is also 84, so none repeats.
    QCOMPARE(names.size(), 84);
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 84);
    for (const char *n : {"TabPanel1_Change", "Timer1_Action", "kclose_Action", "ksend_Action", "ksize_Action",
                          "lb_nexil_CellClick", "tft_getQoutLables", "puser_getuser8", "kexttb_change"})
        QVERIFY2(names.contains(QLatin1String(n)), n);

    // the window-level controls' events reach the window (checked last: this
    // takes the connections apart)
    QVERIFY(boundtowindow(w->TabPanel1(), SIGNAL(Change())));
    QVERIFY(boundtowindow(w->Timer1(), SIGNAL(timeout())));
    QVERIFY(boundtowindow(w->ksend(), SIGNAL(clicked(bool))));
    QVERIFY(boundtowindow(w->kclose(), SIGNAL(clicked(bool))));
    for (int i = 0; i < 4; ++i)
        QVERIFY(boundtowindow(w->ksize(i), SIGNAL(clicked(bool))));
}

// ---- the failure rule ----

void tst_main::failingbindinghandler()
{
    main *w = fx->openwindow();
    const QString message = QStringLiteral("An OutOfBounds Exception error has occurred!");
    // The quit hook throws from inside the Close handler; an out_of_range failure becomes the
    // fixed message.
    fx->ui.onquit = [] { throw std::out_of_range("index"); };
    w->kclose()->click();
    // The quit is counted even though the hook throws.
    QCOMPARE(fx->ui.quits, 1);
    QCOMPARE(fx->ui.messages, QStringList{message});
    // once per failure
    w->kclose()->click();
    QCOMPARE(fx->ui.messages, QStringList({message, message}));

    // any other failure passes silently, and the program goes on
    fx->ui.onquit = [] { throw std::runtime_error("missing object"); };
    w->kclose()->click();
    QCOMPARE(fx->ui.quits, 3);
    QCOMPARE(fx->ui.messages.size(), 2);
    w->ksize(1)->click();
    QCOMPARE(w->metersize, 15);
}

void tst_main::failingmenuhandler()
{
    fx->openwindow();
    fx->ui.onquit = [] { throw std::out_of_range("index"); };
    MenuBar1::instance()->item(QStringLiteral("FileQuit"))->trigger();
    QCOMPARE(fx->ui.messages, QStringList{QStringLiteral("An OutOfBounds Exception error has occurred!")});
    // A thrown int is swallowed the same way, with no new message.
    fx->ui.onquit = [] { throw 42; };
    MenuBar1::instance()->item(QStringLiteral("FileQuit"))->trigger();
    QCOMPARE(fx->ui.quits, 2);
    QCOMPARE(fx->ui.messages.size(), 1);
}

void tst_main::failurerule_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("messages");
    // kind selects what the lambda throws, and messages is the count expected. Only out_of_range
    // yields a message.
    QTest::newRow("out of range") << 0 << 1;
    QTest::newRow("runtime error") << 1 << 0;
    QTest::newRow("bad alloc") << 2 << 0;
    QTest::newRow("not an exception class") << 3 << 0;
}

void tst_main::failurerule()
{
    QFETCH(int, kind);
    QFETCH(int, messages);
    bool after = false;
    // guarded runs the lambda. When it throws, guarded returns 0 in place of the lambda's int, and
    // after stays false, showing nothing past the throw ran.
    const int r = guarded([&]() -> int {
        switch (kind) {
        case 0: throw std::out_of_range("index");
        case 1: throw std::runtime_error("failed");
        case 2: throw std::bad_alloc();
        // A string literal is thrown as a const char pointer, which is not an exception class.
        default: throw "text";
        }
        after = true;
        return 1;
    });
    QCOMPARE(r, 0);
    QVERIFY(!after);
    QCOMPARE(fx->ui.messages.size(), messages);
}

QTEST_MAIN(tst_main)
#include "tst_main.moc"
