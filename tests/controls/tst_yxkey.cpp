/*
 * Drives yxkey widgets through QtTest to check how open reads a caption from config, how each
 * setter decides whether to repaint, how tags set caption and colour, and which signals mouse
 * presses emit and in what order. init points config at a fresh temporary folder and resets
 * colours before each test, so values written with config::putstring or colors::textfont do not
 * carry into the next one. countingkey counts paint events; showsettled zeroes that count once the
 * key is exposed, and paintsafter flushes pending events before reading and zeroing it, so each
 * check counts only the repaints its own calls scheduled. attachlog turns every key signal into a
 * line of a shared string list for order checks.
 */
#include "controls/colors.h"
#include "controls/yxkey.h"
#include "link/config.h"
#include "support/recorders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

namespace {

// A key that counts its paints, to tell which operations repaint.
class countingkey : public yxkey {
public:
    using yxkey::yxkey;
    // Incremented by each paintEvent; the tests reset it to 0 themselves, so it counts only the
    // paints since the last reset.
    int paints = 0;
protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        // Delegates to the base so the key is still drawn; the override only counts.
        yxkey::paintEvent(e);
    }
};

// Records every signal of a key, in order.
QStringList *attachlog(yxkey &k, QStringList &log)
{
    // Each lambda appends to log by reference; mouseup1 is logged with its coordinates so tests
    // can tell where the release happened.
    QObject::connect(&k, &yxkey::action, [&log] { log << "action"; });
    QObject::connect(&k, &yxkey::mouseup1, [&log](int x, int y) { log << QStringLiteral("mouseup1 %1 %2").arg(x).arg(y); });
    QObject::connect(&k, &yxkey::open1, [&log] { log << "open1"; });
    QObject::connect(&k, &yxkey::mousedown1, [&log] { log << "mousedown1"; });
    QObject::connect(&k, &yxkey::rightclick, [&log] { log << "rightclick"; });
    return &log;
}

} // namespace

class tst_yxkey : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void openreadscaption_data();
    void openreadscaption();
    void opensetsfontandsize();
    void captionplacement();
    void setcaptionignorescase();
    void setcolor_data();
    void setcolor();
    void setlitclwaitsforrepaint();
    void repaintingoperations();
    void tags_data();
    void tags();
    void settagnum();
    void mouse_data();
    void mouse();
    void secondpressduringpress_data();
    void secondpressduringpress();
    void drawing();

private:
    // Holds the kov1.ini that init removes and recreates; it lives as long as the test object, so
    // every test function reuses the same folder.
    QTemporaryDir dir;
    recordingui dialogs;   // no modal box may block
    // shows the key and lets its first paints pass
    void showsettled(countingkey &k)
    {
        k.resize(76, 28);
        k.show();
        // Waits for exposure so the first paints are queued before the count is cleared; otherwise
        // they would be counted by the first paintsafter.
        QVERIFY(QTest::qWaitForWindowExposed(&k));
        QCoreApplication::processEvents();
        k.paints = 0;
    }
    int paintsafter(countingkey &k)
    {
        // Delivering pending events first lets a paint scheduled by the preceding calls be counted
        // here rather than in a later check.
        QCoreApplication::processEvents();
        const int n = k.paints;
        k.paints = 0;
        return n;
    }
};

void tst_yxkey::init()
{
    // The order matters: config is reset and the old kov1.ini removed before setfolder and
    // initconfig, so config starts from an empty file in the temporary folder rather than from
    // what a previous test stored.
    config::reset();
    QFile::remove(dir.filePath("kov1.ini"));
    config::setfolder(dir.path());
    config::initconfig("kov1");
    // Undoes shared colour settings that an earlier test changed, such as colors::textfont.
    colors::reset();
}

void tst_yxkey::cleanup() { config::reset(); }

// Each row stores at most one key=value pair and checks which caption open leaves: only the key
// made of the prefix followed by the index is read, and with an empty prefix nothing is read even
// though cuelabel5 exists.
void tst_yxkey::openreadscaption_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("stored");   // "key=value" or ""
    QTest::addColumn<QString>("expected");
    // The caption set with putcaption before open is not kept: with nothing stored it becomes
    // empty.
    QTest::newRow("cue key, nothing stored, layout caption lost") << "cuelabel" << 5 << "" << "";
    QTest::newRow("cue key reads its own index") << "cuelabel" << 5 << "cuelabel5=Dim" << "Dim";
    QTest::newRow("cue key ignores another index") << "cuelabel" << 5 << "cuelabel3=Dim" << "";
    QTest::newRow("auto key reads autolabel") << "autolabel" << 2 << "autolabel2=Stereo" << "Stereo";
    QTest::newRow("auto key ignores cuelabel") << "autolabel" << 2 << "cuelabel2=Dim" << "";
    QTest::newRow("other key opens empty") << "" << 5 << "cuelabel5=Dim" << "";
}

void tst_yxkey::openreadscaption()
{
    QFETCH(QString, prefix);
    QFETCH(int, index);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    if (!stored.isEmpty()) {
        // The stored text holds exactly one '=', so kv[0] is the key and kv[1] the value.
        const QStringList kv = stored.split('=');
        config::putstring(kv[0].toLatin1(), kv[1].toLatin1());
    }
    yxkey k;
    k.setindex(index);
    k.setlabelprefix(prefix);
    k.putcaption("Caption");
    QStringList log;
    attachlog(k, log);
    k.open();
    QCOMPARE(k.caption(), expected);
    // open emits open1 exactly once and no other signal.
    QCOMPARE(log, QStringList{"open1"});
}

void tst_yxkey::opensetsfontandsize()
{
    // Set to another font first, so the check below proves that open sets colors::textfont itself.
    colors::textfont = "courier";
    yxkey k;
    k.resize(76, 28);
    k.setindex(5);
    k.setlabelprefix("cuelabel");
    config::putstring("cuelabel5", "Dim");
    // the window's open1 handler has the last word on the caption
    connect(&k, &yxkey::open1, &k, [&k] { k.setcaption("Talk"); });
    k.open();
    // Text size is 16 at height 28; repaintingoperations expects 20 at height 35, and both are 4/7
    // of the height.
    QCOMPARE(k.textsize(), 16);
    QCOMPARE(colors::textfont, QStringLiteral("tahoma"));
    // Talk wins over the stored Dim, so open emits open1 after it has read the label.
    QCOMPARE(k.caption(), QStringLiteral("Talk"));
}

void tst_yxkey::captionplacement()
{
    // x is (width - text width) / 2: (76 - 30) / 2 = 23 and (40 - 10) / 2 = 15.
    QCOMPARE(yxkey::captionorigin(76, 28, 30, 16), QPoint(23, 19));
    // (76 - 30.9) / 2 = 22.55 gives 22, truncated and not rounded.
    QCOMPARE(yxkey::captionorigin(76, 28, 30.9, 16), QPoint(22, 19));   // fraction dropped
    QCOMPARE(yxkey::captionorigin(40, 21, 10, 12), QPoint(15, 14));
}

void tst_yxkey::setcaptionignorescase()
{
    countingkey k;
    showsettled(k);
    k.setcaption("Main");
    QCOMPARE(paintsafter(k), 1);
    // The comparison ignores case: MAIN counts as the same caption, so neither the text changes
    // nor a repaint follows, while Mains differs and is both stored and painted.
    k.setcaption("MAIN");
    QCOMPARE(k.caption(), QStringLiteral("Main"));
    QCOMPARE(paintsafter(k), 0);
    k.setcaption("Mains");
    QCOMPARE(k.caption(), QStringLiteral("Mains"));
    QCOMPARE(paintsafter(k), 1);
}

void tst_yxkey::setcolor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    // Colour names match in any case; a name the key does not know leaves the lit colour as it
    // was.
    QTest::newRow("Lime") << "Lime" << QColor(0x00, 0xFF, 0x00);
    QTest::newRow("RED") << "RED" << QColor(0xFF, 0x00, 0x00);
    QTest::newRow("unknown keeps") << "clblack" << QColor(0x12, 0x34, 0x56);
}

void tst_yxkey::setcolor()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    countingkey k;
    // Set before showing, so the paints these calls cause are cleared by showsettled and only
    // setcolor's paint is counted.
    k.Setlitcl(QColor(0x12, 0x34, 0x56));
    k.putlit(true);
    showsettled(k);
    k.setcolor(name);
    QCOMPARE(k.litcolor(), expected);
    // Even the unknown name repaints once, so setcolor asks for a paint whether or not the colour
    // changed.
    QCOMPARE(paintsafter(k), 1);
}

void tst_yxkey::setlitclwaitsforrepaint()
{
    countingkey k;
    k.putlit(true);
    showsettled(k);
    // Setlitcl changes the stored colour at once but schedules no paint; the new colour appears
    // only with a repaint caused by something else.
    k.Setlitcl(QColor(0, 0, 0xFF));
    QCOMPARE(k.litcolor(), QColor(0, 0, 0xFF));
    QCOMPARE(paintsafter(k), 0);
    k.putcaption("X");   // a direct write requests nothing either
    k.putlit(false);
    QCOMPARE(paintsafter(k), 0);
}

void tst_yxkey::repaintingoperations()
{
    countingkey k;
    showsettled(k);
    // Each of the two Togglelit calls repaints once, and together they return lit to false.
    k.Togglelit();
    QCOMPARE(paintsafter(k), 1);
    k.Togglelit();
    QCOMPARE(paintsafter(k), 1);
    QCOMPARE(k.lit(), false);
    // Togkey also flips lit and repaints once.
    k.Togkey();
    QCOMPARE(k.lit(), true);
    QCOMPARE(paintsafter(k), 1);
    // setlit with the value lit already has asks for no paint.
    k.setlit(true);
    QCOMPARE(paintsafter(k), 0);
    // settextsize repaints even when the size does not change.
    k.settextsize(k.textsize());
    QCOMPARE(paintsafter(k), 1);
    // setheight changes the widget height and scales the text size with it: 35 gives 20.
    k.setheight(35);
    QCOMPARE(k.height(), 35);
    QCOMPARE(k.textsize(), 20);
}

void tst_yxkey::tags_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("litcolor");
    QTest::addColumn<bool>("lit");
    QTest::newRow("18 On, red") << 18 << "On" << QColor(0xFF, 0, 0) << false;
    QTest::newRow("19 Off, lit") << 19 << "Off" << QColor(0x00, 0xFF, 0x40) << true;
    QTest::newRow("7 unknown") << 7 << "???" << QColor(0x00, 0xFF, 0x40) << false;
    QTest::newRow("136 Loop") << 136 << "Loop" << QColor(0x00, 0xFF, 0x40) << false;
}

void tst_yxkey::tags()
{
    QFETCH(int, tag);
    QFETCH(QString, caption);
    QFETCH(QColor, litcolor);
    QFETCH(bool, lit);
    yxkey k;
    k.settag(tag);
    QCOMPARE(k.Tag(), tag);
    QCOMPARE(k.caption(), caption);
    QCOMPARE(k.litcolor(), litcolor);
    QCOMPARE(k.lit(), lit);
    // the same tag again does nothing
    k.putcaption("kept");
    k.settag(tag);
    QCOMPARE(k.caption(), QStringLiteral("kept"));
}

void tst_yxkey::settagnum()
{
    yxkey k;
    // settagnum stores the tag and shows it as a decimal caption.
    k.settagnum(5);
    QCOMPARE(k.Tag(), 5);
    QCOMPARE(k.caption(), QStringLiteral("5"));
    k.settagnum(18);   // the caption table is not consulted
    QCOMPARE(k.caption(), QStringLiteral("18"));
    // The lit colour stays at the default, whereas settag(18) turns it red.
    QCOMPARE(k.litcolor(), QColor(0x00, 0xFF, 0x40));
}

void tst_yxkey::mouse_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("release");
    QTest::addColumn<QStringList>("events");
    // The columns hold plain ints; mouse() casts them back to Qt::MouseButton and
    // Qt::KeyboardModifiers.
    const int none = Qt::NoModifier, control = Qt::ControlModifier;
    const QStringList contextual{"rightclick"};
    // A normal press logs mousedown1, then on release action followed by mouseup1 with the release
    // point; the three release rows show that action comes even when the release lies outside the
    // 76x28 key.
    QTest::newRow("click") << int(Qt::LeftButton) << none << QPoint(10, 10) << QPoint(12, 11)
                           << QStringList{"mousedown1", "action", "mouseup1 12 11"};
    QTest::newRow("release left of the key") << int(Qt::LeftButton) << none << QPoint(10, 10) << QPoint(-5, 10)
                                              << QStringList{"mousedown1", "action", "mouseup1 -5 10"};
    QTest::newRow("release below the key") << int(Qt::LeftButton) << none << QPoint(10, 10) << QPoint(80, 40)
                                            << QStringList{"mousedown1", "action", "mouseup1 80 40"};
    // the right button, or Control with the left one, asks for the key's context
    QTest::newRow("right") << int(Qt::RightButton) << none << QPoint(10, 10) << QPoint(10, 10) << contextual;
    // Control makes a left or right press contextual, with Shift added too; only rightclick is
    // emitted, and nothing follows on release.
    QTest::newRow("control left") << int(Qt::LeftButton) << control << QPoint(10, 10) << QPoint(10, 10)
                                  << contextual;
    QTest::newRow("control shift left") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                        << QPoint(10, 10) << QPoint(10, 10) << contextual;
    QTest::newRow("control right") << int(Qt::RightButton) << control << QPoint(10, 10) << QPoint(10, 10)
                                   << contextual;
    // every other press is a normal one, whatever its button
    QTest::newRow("middle") << int(Qt::MiddleButton) << none << QPoint(10, 10) << QPoint(11, 10)
                            << QStringList{"mousedown1", "action", "mouseup1 11 10"};
    // Control does not make a middle press contextual.
    QTest::newRow("control middle") << int(Qt::MiddleButton) << control << QPoint(10, 10) << QPoint(11, 10)
                                    << QStringList{"mousedown1", "action", "mouseup1 11 10"};
    QTest::newRow("back button") << int(Qt::BackButton) << none << QPoint(10, 10) << QPoint(11, 10)
                                 << QStringList{"mousedown1", "action", "mouseup1 11 10"};
    QTest::newRow("shift left") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << QPoint(10, 10)
                                << QPoint(11, 10) << QStringList{"mousedown1", "action", "mouseup1 11 10"};
    QTest::newRow("alt left") << int(Qt::LeftButton) << int(Qt::AltModifier) << QPoint(10, 10) << QPoint(11, 10)
                              << QStringList{"mousedown1", "action", "mouseup1 11 10"};
    QTest::newRow("meta left") << int(Qt::LeftButton) << int(Qt::MetaModifier) << QPoint(10, 10)
                               << QPoint(11, 10) << QStringList{"mousedown1", "action", "mouseup1 11 10"};
}

void tst_yxkey::mouse()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    QFETCH(QPoint, press);
    QFETCH(QPoint, release);
    QFETCH(QStringList, events);
    countingkey k;
    showsettled(k);
    QStringList log;
    attachlog(k, log);
    const auto b = Qt::MouseButton(button);
    const auto m = Qt::KeyboardModifiers(modifiers);
    // The data row tells a normal press from a contextual one by its first expected signal.
    const bool normal = events.first() == QLatin1String("mousedown1");
    QTest::mousePress(&k, b, m, press);
    // kdown is true while a normal press is held, and stays false for a contextual one.
    QCOMPARE(k.kdown(), normal);
    QCOMPARE(paintsafter(k), normal ? 1 : 0);   // a contextual click does not light the ring
    QTest::mouseRelease(&k, b, m, release);
    QCOMPARE(k.kdown(), false);
    QCOMPARE(log, events);
    // No press in the table, normal or contextual, leaves the key lit.
    QCOMPARE(k.lit(), false);
}

void tst_yxkey::secondpressduringpress_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QStringList>("events");
    QTest::newRow("right during left") << int(Qt::LeftButton) << int(Qt::RightButton) << int(Qt::NoModifier)
                                       << QStringList{"mousedown1", "rightclick", "action", "mouseup1 6 6"};
    QTest::newRow("control left during middle") << int(Qt::MiddleButton) << int(Qt::LeftButton)
                                                << int(Qt::ControlModifier)
                                                << QStringList{"mousedown1", "rightclick", "action", "mouseup1 6 6"};
    QTest::newRow("middle during left") << int(Qt::LeftButton) << int(Qt::MiddleButton) << int(Qt::NoModifier)
                                        << QStringList{"mousedown1", "action", "mouseup1 6 6"};
    QTest::newRow("left during middle") << int(Qt::MiddleButton) << int(Qt::LeftButton) << int(Qt::NoModifier)
                                        << QStringList{"mousedown1", "action", "mouseup1 6 6"};
}

void tst_yxkey::secondpressduringpress()
{
    // a second button pressed and released while the key is held neither
    // ends the press nor gives a second action; only the held button's
    // release does
    QFETCH(int, held);
    QFETCH(int, other);
    QFETCH(int, modifiers);
    QFETCH(QStringList, events);
    yxkey k;
    k.resize(76, 28);
    QStringList log;
    attachlog(k, log);
    // The key is not shown here; the test checks only signals and kdown, not paints.
    QTest::mousePress(&k, Qt::MouseButton(held), {}, QPoint(5, 5));
    // The second button goes down and up while the first is still held; a contextual one emits
    // rightclick at once, a normal one emits nothing.
    QTest::mousePress(&k, Qt::MouseButton(other), Qt::KeyboardModifiers(modifiers), QPoint(5, 5));
    QTest::mouseRelease(&k, Qt::MouseButton(other), Qt::KeyboardModifiers(modifiers), QPoint(5, 5));
    // kdown survives the release of the second button.
    QVERIFY(k.kdown());
    // Released at (6, 6) rather than at the press point, so mouseup1 shows where the held button
    // was released.
    QTest::mouseRelease(&k, Qt::MouseButton(held), {}, QPoint(6, 6));
    QVERIFY(!k.kdown());
    QCOMPARE(log, events);
}

void tst_yxkey::drawing()
{
    // fill colour by lit state, ring colour by press state
    yxkey k;
    k.resize(76, 28);
    k.putlit(true);
    // grab renders the widget into a pixmap without showing it; (38, 5) samples the fill and row 0
    // the ring.
    QImage img = k.grab().toImage();
    QCOMPARE(img.pixelColor(38, 5), QColor(0x00, 0xFF, 0x40));
    QCOMPARE(img.pixelColor(38, 0), QColor(0x49, 0x83, 0xB1));
    k.putlit(false);
    QTest::mousePress(&k, Qt::LeftButton, {}, QPoint(5, 5));
    img = k.grab().toImage();
    // Pressed while unlit, the fill takes the unlit colour and the ring turns white at both the
    // top row 0 and the bottom row 27 of the 28-pixel key.
    QCOMPARE(img.pixelColor(38, 5), QColor(0x24, 0x4F, 0x6E));
    QCOMPARE(img.pixelColor(38, 0), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(img.pixelColor(38, 27), QColor(0xFF, 0xFF, 0xFF));
    QTest::mouseRelease(&k, Qt::LeftButton, {}, QPoint(5, 5));
}

QTEST_MAIN(tst_yxkey)
#include "tst_yxkey.moc"
