/*
 * Checks yxkey3, a key whose normal clicks step a numbered state and emit change with the new
 * state instead of action. lookof snapshots state, caption, lit flag and lit colour so that each
 * step can be compared with a table of expected looks, and click sends a left click inside the
 * key. The cases cover the cycle for index 2, the plain toggle of index 0, the order of signals,
 * which buttons step, and setstate3, which sets a state without emitting change.
 */
#include "controls/yxkey3.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kov;

namespace {
struct look {
    int state;
    QString caption;
    bool lit;
    QColor color;
};
look lookof(const yxkey3 &k) { return {k.state3(), k.caption(), k.lit(), k.litcolor()}; }

const QColor red(0xFF, 0x00, 0x00);
const QColor green(0x09, 0xB3, 0x00);
const QColor blue(0x00, 0x00, 0xFF);

void click(yxkey3 &k)
{
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(5, 5));
}
} // namespace

class tst_yxkey3 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cycle();
    void keyzerotoggles();
    void changebeforemouseup();
    void buttons_data();
    void buttons();
    void setstate3();
    void setstate3repaintsonlyonchange();
};

void tst_yxkey3::cycle()
{
    yxkey3 k;
    k.resize(60, 28);
    k.setindex(2);
    QSignalSpy change(&k, &yxkey3::change);
    QSignalSpy action(&k, &yxkey::action);
    // From state 0 each click moves on: 1 shows Mute in red, 2 shows Enable in green, 0 clears the
    // caption and unlights but keeps green, and the fourth click starts again at 1.
    const look expected[] = {{1, "Mute", true, red}, {2, "Enable", true, green}, {0, "", false, green},
                             {1, "Mute", true, red}};
    for (const look &e : expected) {
        click(k);
        const look l = lookof(k);
        QCOMPARE(l.state, e.state);
        QCOMPARE(l.caption, e.caption);
        QCOMPARE(l.lit, e.lit);
        QCOMPARE(l.color, e.color);
        // takeLast reads the change emitted by this click; its argument is the new state.
        QCOMPARE(change.takeLast().at(0).toInt(), e.state);
    }
    // None of the four clicks emits action.
    QCOMPARE(action.count(), 0);
}

void tst_yxkey3::keyzerotoggles()
{
    yxkey3 k;
    k.resize(60, 28);
    k.setindex(0);
    k.putcaption("Main");
    k.Setlitcl(blue);
    QSignalSpy change(&k, &yxkey3::change);
    // Index 0 toggles between 0 and 1 without touching its caption or lit colour, unlike index 2.
    click(k);
    QCOMPARE(k.lit(), true);
    QCOMPARE(k.state3(), 1);
    QCOMPARE(k.caption(), QStringLiteral("Main"));
    QCOMPARE(k.litcolor(), blue);
    click(k);
    QCOMPARE(k.lit(), false);
    QCOMPARE(k.state3(), 0);
    QCOMPARE(change.count(), 2);
    QCOMPARE(change.at(0).at(0).toInt(), 1);
    QCOMPARE(change.at(1).at(0).toInt(), 0);
    // setstate3 applies the state table to key 0 like to any other key
    k.setstate3(2);
    QCOMPARE(k.caption(), QStringLiteral("Enable"));
    QCOMPARE(k.litcolor(), green);
}

void tst_yxkey3::changebeforemouseup()
{
    yxkey3 k;
    k.resize(60, 28);
    k.setindex(1);
    QStringList log;
    // Logs change next to the base signals to see where it falls in the sequence.
    connect(&k, &yxkey3::change, [&log](int s) { log << QStringLiteral("change %1").arg(s); });
    connect(&k, &yxkey::mouseup1, [&log](int x, int y) { log << QStringLiteral("mouseup1 %1 %2").arg(x).arg(y); });
    connect(&k, &yxkey::mousedown1, [&log] { log << "mousedown1"; });
    connect(&k, &yxkey::action, [&log] { log << "action"; });
    QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(70, 4));
    // change comes after mousedown1 and before mouseup1, takes the place of action, and is emitted
    // even though the release at x = 70 lies past the 60-pixel width.
    QCOMPARE(log, (QStringList{"mousedown1", "change 1", "mouseup1 70 4"}));
}

void tst_yxkey3::buttons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("state");   // after the click, from state 0
    // Left and middle step the state; right and Control+left are contextual.
    QTest::newRow("left steps") << int(Qt::LeftButton) << int(Qt::NoModifier) << 1;
    QTest::newRow("middle steps") << int(Qt::MiddleButton) << int(Qt::NoModifier) << 1;
    QTest::newRow("right does not") << int(Qt::RightButton) << int(Qt::NoModifier) << 0;
    QTest::newRow("control left does not") << int(Qt::LeftButton) << int(Qt::ControlModifier) << 0;
}

void tst_yxkey3::buttons()
{
    // a contextual click leaves the state and raises rightclick instead
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(int, state);
    // A toggling key and a cycling key follow the same button rules.
    for (int index : {0, 2}) {
        yxkey3 k;
        k.resize(60, 28);
        k.setindex(index);
        QSignalSpy change(&k, &yxkey3::change);
        QSignalSpy rightclick(&k, &yxkey::rightclick);
        QTest::mouseClick(&k, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(5, 5));
        QCOMPARE(k.state3(), state);
        QCOMPARE(k.lit(), state != 0);
        // state is 0 or 1 here, so it doubles as the expected change count, and 1 - state as the
        // rightclick count.
        QCOMPARE(change.count(), state);
        QCOMPARE(rightclick.count(), 1 - state);
    }
}

void tst_yxkey3::setstate3()
{
    yxkey3 k;
    k.resize(60, 28);
    k.setindex(3);
    QSignalSpy change(&k, &yxkey3::change);
    k.setstate3(1);
    k.setstate3(3);   // no look of its own: "Mute" stays
    QCOMPARE(k.state3(), 3);
    QCOMPARE(k.caption(), QStringLiteral("Mute"));
    QCOMPARE(k.lit(), true);
    // The two setstate3 calls emit no change.
    QCOMPARE(change.count(), 0);
    click(k);   // from above 2 the next click gives 0
    QCOMPARE(k.state3(), 0);
    QCOMPARE(k.caption(), QString());
    QCOMPARE(k.lit(), false);
    QCOMPARE(change.count(), 1);
    QCOMPARE(change.at(0).at(0).toInt(), 0);
}

void tst_yxkey3::setstate3repaintsonlyonchange()
{
    struct counting : yxkey3 {
        int paints = 0;
        void paintEvent(QPaintEvent *e) override { ++paints; yxkey3::paintEvent(e); }
    } k;
    k.resize(60, 28);
    k.setindex(1);
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    // Moves the key to state 1 first, so the next call repeats the current state.
    k.setstate3(1);
    QCoreApplication::processEvents();
    k.paints = 0;
    k.setstate3(1);
    QCoreApplication::processEvents();
    // Setting the same state again schedules no paint.
    QCOMPARE(k.paints, 0);
    k.setstate3(2);
    QCoreApplication::processEvents();
    // A different state repaints once and applies its caption and colour.
    QCOMPARE(k.paints, 1);
    QCOMPARE(k.caption(), QStringLiteral("Enable"));
    QCOMPARE(k.litcolor(), green);
}

QTEST_MAIN(tst_yxkey3)
#include "tst_yxkey3.moc"
