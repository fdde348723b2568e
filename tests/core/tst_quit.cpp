// Quitting: "Close", File > Quit and the main window's close box each end the
// application's event loop with status 0, whatever auxiliary windows are up,
// and take the comms, configuration and progress windows and the MIDI streams
// with them. Every case runs the real event loop: the way of quitting is
// posted to it, and a guard far beyond any real run turns a loop that would
// never end into a failure instead of a hang.

#include "corefixture.h"

#include "core/app.h"
#include "core/menubar.h"
#include "core/messw.h"
#include "link/midiin.h"
#include "link/midiout.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kov;

namespace {

enum auxiliary { nowindow = 0, commswindow = 1, configwindow = 2, progresswindow = 4 };
enum way { closebutton, quititem, closebox };

constexpr int guardstatus = 99;

} // namespace

class tst_quit : public QObject {
    Q_OBJECT
    corefixture *fx = nullptr;
    main *w = nullptr;

private Q_SLOTS:
    void init();
    void cleanup();

    void quitting_data();
    void quitting();
    void configwindowonlyhidesuntilquitting();

private:
    // Runs the application's event loop with f posted to it; the loop's status.
    int runloop(const std::function<void()> &f);
};

void tst_quit::init()
{
    App::reset();
    messw::reset();
    fx = new corefixture;
    fx->backend.adddevice(QStringLiteral("KOV-1"), QStringLiteral("USB"), true, true);
    w = fx->openwindow({"Minport", "0:KOV-1 - USB", "Moutport", "0:KOV-1 - USB"});
    // nothing else runs in the loop: the two 50 ms timers are off
    w->Timer1()->stop();
    midiio::instance()->miditimer1->stop();
    // the program's own quit, which ends the event loop
    fx->ui.onquit = [u = &fx->ui] { u->ui::quit(); };
}

void tst_quit::cleanup()
{
    messw::reset();
    delete fx;
    fx = nullptr;
    w = nullptr;
    App::reset();
}

int tst_quit::runloop(const std::function<void()> &f)
{
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(guardstatus); });
    guard.start(20000);
    QMetaObject::invokeMethod(qApp, f, Qt::QueuedConnection);
    return QCoreApplication::exec();
}

void tst_quit::quitting_data()
{
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("how");

    const struct {
        const char *name;
        int windows;
    } open[] = {
        {"no other window", nowindow},
        {"comms", commswindow},
        {"config", configwindow},
        {"progress", progresswindow},
        {"all three", commswindow | configwindow | progresswindow},
    };
    const struct {
        const char *name;
        int how;
    } ways[] = {{"Close", closebutton}, {"File > Quit", quititem}, {"close box", closebox}};
    for (const auto &o : open)
        for (const auto &q : ways)
            QTest::addRow("%s, %s", o.name, q.name) << o.windows << q.how;
}

void tst_quit::quitting()
{
    QFETCH(int, windows);
    QFETCH(int, how);

    QVERIFY(midiio::instance()->midiin1->portopen && midiio::instance()->midiout1->portopen);
    QCOMPARE(fx->backend.openhandles.size(), 2);
    if (windows & commswindow)
        midiio::instance()->setvisible(true);
    if (windows & configwindow)
        MenuBar1::instance()->item(QStringLiteral("Viewconfig"))->trigger();
    if (windows & progresswindow)
        messw::instance()->show();
    QCOMPARE(midiio::instance()->isVisible(), bool(windows & commswindow));
    QCOMPARE(Configw::existing() && Configw::existing()->isVisible(), bool(windows & configwindow));
    QCOMPARE(messw::exists() && messw::instance()->isVisible(), bool(windows & progresswindow));

    const int status = runloop([this, how] {
        switch (how) {
        case closebutton:
            w->kclose()->click();
            break;
        case quititem:
            MenuBar1::instance()->item(QStringLiteral("FileQuit"))->trigger();
            break;
        default:
            w->close();
            break;
        }
    });

    QCOMPARE(status, 0);
    QCOMPARE(fx->ui.quits, 1);
    QVERIFY(App::quitting());
    // the auxiliary windows went with the program
    QVERIFY(!midiio::instance()->isVisible());
    QVERIFY(!Configw::existing() || !Configw::existing()->isVisible());
    QVERIFY(!messw::exists() || !messw::instance()->isVisible());
    QCOMPARE(w->isVisible(), how != closebox);
    // and both streams are closed
    QVERIFY(fx->backend.openhandles.isEmpty());
    QCOMPARE(fx->backend.closes, 2);
    QVERIFY(!midiio::instance()->midiin1->portopen);
    QVERIFY(!midiio::instance()->midiout1->portopen);
    QVERIFY(!midiio::instance()->miditimer1->isActive());
}

void tst_quit::configwindowonlyhidesuntilquitting()
{
    Configw *c = Configw::instance();
    c->showconfig(true);
    // its close box only hides it
    QVERIFY(!c->close());
    QVERIFY(!c->isVisible());
    QCOMPARE(Configw::existing(), c);
    QVERIFY(!App::quitting());
    QCOMPARE(fx->ui.quits, 0);
    QCOMPARE(fx->backend.openhandles.size(), 2);

    // while the program quits it lets itself be closed
    c->showconfig(true);
    fx->ui.onquit = nullptr;
    w->kclose()->click();
    QVERIFY(App::quitting());
    QVERIFY(!c->isVisible());
    c->showconfig(true);
    QVERIFY(c->close());
}

QTEST_MAIN(tst_quit)
#include "tst_quit.moc"
