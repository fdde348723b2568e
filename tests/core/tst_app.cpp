// The application object: start-up in its fixed order, the Help item, and
// the failure guard around every event the loop delivers.

#include "corefixture.h"

#include "core/app.h"
#include "core/menubar.h"

#include <QAction>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

using namespace kov;

namespace {

const QString outofbounds = QStringLiteral("An OutOfBounds Exception error has occurred!");

// The ui of these tests: records, and notes what existed when the
// preferences complained about their file.
class startupui : public quitui {
public:
    bool menubarfirst = false;
    bool windowfirst = false;
    void message(const QString &text) override
    {
        if (text.startsWith(QLatin1String("config file missing"))) {
            menubarfirst = MenuBar1::exists();
            windowfirst = main::exists();
        }
        quitui::message(text);
    }
};

// An object whose events fail the way a handler can.
class failing : public QObject {
public:
    int kind = 0;
    int handled = 0;
    bool event(QEvent *e) override
    {
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++handled;
        if (kind == 0)
            throw std::out_of_range("index");
        throw std::runtime_error("missing object");
    }
};

} // namespace

class tst_app : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    fakebackend backend;

private Q_SLOTS:
    void cleanup()
    {
        main::reset();
        midiio::reset();
        config::reset();
        MenuBar1::release();   // each start-up builds its own
    }

    void startuporder();
    void startupwithpreferences();
    void helpmanuals();
    void failingevent_data();
    void failingevent();
    void failingtimertick();
};

void tst_app::startuporder()
{
    QVERIFY(App::instance());
    startupui ui;
    config::reset();
    config::setfolder(dir.path());
    QFile::remove(dir.filePath(QStringLiteral("kov1.ini")));
    MenuBar1::release();
    QVERIFY(!main::exists());

    App::Startup();

    // the preferences were loaded after the menu bar and before the window
    QCOMPARE(ui.messages.value(0), QStringLiteral("config file missing ") + dir.filePath("kov1.ini"));
    QVERIFY(ui.menubarfirst);
    QVERIFY(!ui.windowfirst);
    QVERIFY(main::exists());
    main *w = main::instance();
    QVERIFY(w->isVisible());
    QCOMPARE(w->menuBar(), static_cast<QMenuBar *>(MenuBar1::instance()));
    QCOMPARE(w->windowTitle(), QStringLiteral("KOV-1v3 build-%1").arg(App::nonreleaseversion()));
    QCOMPARE(w->metersize, 10);
    QVERIFY(midiio::exists());
}

void tst_app::startupwithpreferences()
{
    startupui ui;
    config::reset();
    config::setfolder(dir.path());
    QFile f(dir.filePath(QStringLiteral("kov1.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("metersize\n20\nmain_left\n33\nmain_top\n44\n");
    f.close();

    App::Startup();
    QVERIFY(ui.messages.isEmpty());
    main *w = main::instance();
    QCOMPARE(w->metersize, 20);
    QCOMPARE(w->pos(), QPoint(33, 44));
}

void tst_app::helpmanuals()
{
    startupui ui;
    config::reset();
    config::setfolder(dir.path());
    App::Startup();
    ui.dialogs.clear();
    QAction *help = MenuBar1::instance()->item(QStringLiteral("Helppdf"));
    QVERIFY(help);
    help->trigger();
    QCOMPARE(ui.dialogs.size(), 1);
    QCOMPARE(ui.dialogs.at(0).kind, QStringLiteral("open"));
    QCOMPARE(ui.dialogs.at(0).title, QStringLiteral("Select a pdf file"));
    QVERIFY(ui.opened.isEmpty());   // cancelled: nothing opened
    QVERIFY(App::Helppdf_Action());
}

void tst_app::failingevent_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("out of bounds") << 0 << QStringList{outofbounds};
    QTest::newRow("other failure") << 1 << QStringList{};
}

void tst_app::failingevent()
{
    QFETCH(int, kind);
    QFETCH(QStringList, messages);
    quitui ui;
    failing obj;
    obj.kind = kind;

    // sent: the failure ends the handler, the event counts as handled
    QEvent sent(QEvent::User);
    QVERIFY(QCoreApplication::sendEvent(&obj, &sent));
    QCOMPARE(obj.handled, 1);
    QCOMPARE(ui.messages, messages);

    // posted: the loop goes on with the next event
    QCoreApplication::postEvent(&obj, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&obj, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&obj, QEvent::User);
    QCOMPARE(obj.handled, 3);
    QCOMPARE(ui.messages.size(), 3 * messages.size());
}

void tst_app::failingtimertick()
{
    // a failure that recurs on every tick shows its box on every tick, and
    // the ticks go on
    quitui ui;
    QTimer timer;
    int ticks = 0;
    connect(&timer, &QTimer::timeout, this, [&ticks] {
        ++ticks;
        throw std::out_of_range("index");
    });
    timer.start(50);
    for (int i = 0; i < 3; ++i) {
        QTimerEvent tick(timer.timerId());
        QCoreApplication::sendEvent(&timer, &tick);
    }
    QCOMPARE(ticks, 3);
    QVERIFY(timer.isActive());
    timer.stop();
    QCOMPARE(ui.messages.size(), ticks);
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_app t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_app.moc"
