// The screen emulation: state and text tables, setters and their repaint rule,
// clicks and the events they raise, and the painting checked at a handful of
// pixels per element at scale 10 and 25.

#include "controls/tftscreen.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

using kov::tftscreen;

namespace {

// These are the exact ARGB values the screen paints. Every check compares whole pixels, so a
// colour one step off fails.
const QRgb black = 0xFF000000;
const QRgb grey = 0xFF7E7E7E;
const QRgb white = 0xFFFFFFFF;
const QRgb green = 0xFF09B300;
const QRgb lime = 0xFF00FF00;
const QRgb yellow = 0xFFFFFF00;
const QRgb red = 0xFFFF0000;
const QRgb blue = 0xFF0000FF;
const QRgb orange = 0xFFFF8000;
const QRgb magenta = 0xFFFF00FF;

// Scales a coordinate given for scale 10, using integer division that truncates: sc(417, 15) = 625
// and sc(5, 25) = 12.
int sc(int k, int scale) { return k * scale / 10; }

// Returns an opened screen at the given scale. The widget is then 480 × 272 times scale / 10.
std::unique_ptr<tftscreen> screen(int scale)
{
    auto t = std::make_unique<tftscreen>();
    t->open();
    t->setmetersize(scale);
    return t;
}

// The device pixel ratio of 1 makes image pixels equal widget coordinates. The cyan fill shows
// through wherever nothing was painted, and it equals none of the expected colours.
QImage shot(tftscreen &t)
{
    QImage img(t.size(), QImage::Format_RGB32);
    img.setDevicePixelRatio(1);
    img.fill(Qt::cyan);
    t.render(&img);
    return img;
}

// Drops alpha and pads to six digits, so a failing PIXEL prints both colours in a readable form
// such as 09b300.
QString hex(QRgb c) { return QString::number(c & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')); }

// The bounding box of the pixels in area that are exactly colour c.
QRect ink(const QImage &img, const QRect &area, QRgb c)
{
    QRect box;
    // Clipping to the image lets callers pass areas that overhang an edge. With no matching pixel
    // the result is an empty QRect.
    const QRect r = area & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the pixels in area that differ from the background bg.
QRect inkexcept(const QImage &img, const QRect &area, QRgb bg)
{
    QRect box;
    const QRect r = area & img.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixel(x, y) != bg)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Compares hex strings rather than raw QRgb values, so the failure message shows both colours.
#define PIXEL(img, x, y, c) QCOMPARE(hex((img).pixel((x), (y))), hex(c))

// a position within tol pixels of where it should be
#define NEAR(actual, expected, tol)                                                                  \
    QVERIFY2(qAbs((actual) - (expected)) <= (tol),                                                   \
             qPrintable(QStringLiteral("%1 is %2, expected %3").arg(#actual).arg(actual).arg(expected)))

// Counts the paints that the framework runs.
class countingscreen : public tftscreen {
public:
    // Counts every paintEvent run, including the first one after show, which repaints() clears
    // before its call.
    int paints = 0;
protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        tftscreen::paintEvent(e);
    }
};

using action = std::function<void(tftscreen &)>;

} // namespace

// Lets a std::function serve as a QTest data column, as repaints_data and softkeys_data need.
Q_DECLARE_METATYPE(action)

class tst_tftscreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    // state
    void beforeopen();
    void afteropen();
    void setmetersize_data();
    void setmetersize();
    void positions_data();
    void positions();
    void setters();
    void meterorders();
    void soloandmute();
    void repaints_data();
    void repaints();

    // clicks
    void clicksneedpermission();
    void clickregions_data();
    void clickregions();
    void softkeyclicks_data();
    void softkeyclicks();
    void mouseevent();

    // painting
    void background_data();
    void background();
    void meterbars_data();
    void meterbars();
    void meterbarsatscale25();
    void metermapping();
    void peaks();
    void meterlabels();
    void pageline_data();
    void pageline();
    void inputs_data();
    void inputs();
    void qouts_data();
    void qouts();
    void spl_data();
    void spl();
    void indicators_data();
    void indicators();
    void listentext();
    void adjustoverlay_data();
    void adjustoverlay();
    void softkeys_data();
    void softkeys();
    void softkeyevents();
    void menutitle();
    void valuesoutsidetables();
};

void tst_tftscreen::initTestCase()
{
    // Registers action with the meta-type system before any _data function adds an action column.
    qRegisterMetaType<action>();
}

// --- state ---------------------------------------------------------------------

void tst_tftscreen::beforeopen()
{
    // A screen that was never opened: scale 1, zeros, and eight or twenty-four empty label strings
    // (QStringList(8) holds eight empty strings).
    tftscreen t;
    QCOMPARE(t.objectName(), QStringLiteral("tft"));
    QCOMPARE(t.metersize(), 1);
    QVERIFY(t.abflag());
    QVERIFY(t.micline().isEmpty());
    QCOMPARE(t.meterlabels(), QStringList(8));
    QCOMPARE(t.adjustlables(), QStringList(24));
    QCOMPARE(t.peakvalue(), QList<int>(8, 0));
    QCOMPARE(t.meterorder(), QList<int>(8, 0));
    QCOMPARE(t.qoutcl(), QList<int>(5, 0));
    QCOMPARE(t.inputstate(), QList<bool>(8, false));
    // painting an unopened screen reads nothing outside a table
    shot(t);
}

void tst_tftscreen::afteropen()
{
    // open() fills the text tables and sets every peak to 94. peaks() shows that a peak of 94
    // draws no mark.
    tftscreen t;
    t.open();
    QCOMPARE(t.metersize(), 1);
    QCOMPARE(t.property("meterlabels").toStringList(),
             (QStringList{"L", "Lx", "C", "Rx", "R", "Ls", "Rs", "LFE"}));
    QCOMPARE(t.meterorder(), (QList<int>{0, 4, 2, 7, 5, 6, 1, 3}));
    QCOMPARE(t.levellabels(), (QStringList{"Clip", "-3", "-6", "-10", "-16", "-22", "-32", "-60"}));
    QCOMPARE(t.metervalue(), QList<int>(8, 0));
    QCOMPARE(t.peakvalue(), QList<int>(8, 94));
    QCOMPARE(t.qoutcl(), (QList<int>{32, 32, 32, 32, 0}));
    QCOMPARE(t.mutecaltxt(), (QStringList{"", "H.Mute", "Mute", "Dim", "Solo"}));
    QCOMPARE(t.monobtxt(), (QStringList{"", "Mono", "Stereo", "St.Dwn", "Dn.Mix", "5.1", "7.1", "L-R", "L<->R", "Atmos"}));
    QCOMPARE(t.talkbtxt(), (QStringList{"", "T/B 1", "T/B 2", "T/B 1&2"}));
    QCOMPARE(t.listentxt(), (QStringList{"", "L/B 1", "L/B 2", "L/B 1&2", "AFL/PFL", "S.L/S", "Sum"}));
    QCOMPARE(t.sparetxt(), (QStringList{"", "U-Sur", "Insert", "LFE+10", "BassX"}));
    QCOMPARE(t.recplaytxt(), (QStringList{"", "Play", "Rhs", "Record"}));
    QCOMPARE(t.pagename(), (QStringList{"Meters", "Speaker Solo", "Input Select", "Mic/Line", "Speaker Mute", "Cues Mute/Gain"}));
    QCOMPARE(t.speakertxt(), (QStringList{"Main", "Alt", "Mini"}));
    QCOMPARE(t.micline(), (QStringList{"Mic", "Mute", "+48v", "Ph.Rev", "<-", "Line", "PFL", "->"}));
    QCOMPARE(t.messagetxt(), (QStringList{"KOV-1+", "No ", "Page Key to Exit", "Hold Select key to modify", "Calibration"}));
    // Only three of the 24 adjust labels are checked by value. The trailing space is checked on
    // all of them.
    const QStringList adj = t.adjustlables();
    QCOMPARE(adj.size(), 24);
    QCOMPARE(adj.first(), QStringLiteral("S.L/S "));
    QCOMPARE(adj.at(11), QStringLiteral("Main I/P "));
    QCOMPARE(adj.last(), QStringLiteral("U-Sur "));
    for (const QString &a : adj)
        QVERIFY(a.endsWith(QLatin1Char(' ')));
    // The menu-page table has 17 entries, so menutitle() uses 17 as the first page beyond it.
    const QStringList mp = t.mpagenames();
    QCOMPARE(mp.size(), 17);
    QCOMPARE(mp.at(3), QStringLiteral("Cue Sends"));
    QCOMPARE(mp.at(8), QStringLiteral("T/B, Lb, AFL Levels"));
    QCOMPARE(mp.last(), QStringLiteral("Input Pallet"));
}

void tst_tftscreen::setmetersize_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QSize>("size");
    // The size is 480 × 272 times scale / 10: at 15 that is 720 × 408.
    QTest::newRow("10") << 10 << QSize(480, 272);
    QTest::newRow("15") << 15 << QSize(720, 408);
    QTest::newRow("20") << 20 << QSize(960, 544);
    QTest::newRow("25") << 25 << QSize(1200, 680);
}

void tst_tftscreen::setmetersize()
{
    QFETCH(int, scale);
    QFETCH(QSize, size);
    auto t = screen(scale);
    QCOMPARE(t->metersize(), scale);
    QCOMPARE(t->size(), size);
    // The rendered image must match as well, because every painting test reads pixels by widget
    // coordinates.
    QCOMPARE(shot(*t).size(), size);
}

void tst_tftscreen::positions_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<QList<int>>("centres");
    QTest::addColumn<QList<int>>("marks");
    // Centres step by s(38) from s(30). The marks fit s(40) plus i sevenths of s(190), truncated:
    // at 15, 60 + 285 × 1 / 7 = 100.7 gives 100, and the last mark is s(230).
    QTest::newRow("10") << 10 << QList<int>{30, 68, 106, 144, 182, 220, 258, 296}
                        << QList<int>{40, 67, 94, 121, 148, 175, 202, 230};
    QTest::newRow("15") << 15 << QList<int>{45, 102, 159, 216, 273, 330, 387, 444}
                        << QList<int>{60, 100, 141, 182, 222, 263, 304, 345};
    QTest::newRow("20") << 20 << QList<int>{60, 136, 212, 288, 364, 440, 516, 592}
                        << QList<int>{80, 134, 188, 242, 297, 351, 405, 460};
    QTest::newRow("25") << 25 << QList<int>{75, 170, 265, 360, 455, 550, 645, 740}
                        << QList<int>{100, 167, 235, 303, 371, 439, 507, 575};
}

void tst_tftscreen::positions()
{
    QFETCH(int, scale);
    QFETCH(QList<int>, centres);
    QFETCH(QList<int>, marks);
    auto t = screen(scale);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(t->metercenter(i), centres[i]);
        QCOMPARE(t->metermark(i), marks[i]);
        QCOMPARE(t->metermark(i + 8), marks[i]);   // the marks repeat
    }
}

void tst_tftscreen::setters()
{
    tftscreen t;
    t.open();
    // The mono indicator refuses 12 and keeps 0. Mute/cal takes 12 and rec/play takes 200, both
    // beyond the sizes of their text tables.
    t.updateindicators(2, 12);
    QCOMPARE(t.monobno(), 0);
    t.updateindicators(2, 9);
    QCOMPARE(t.monobno(), 9);
    t.updateindicators(1, 12);
    QCOMPARE(t.mutecalno(), 12);
    t.updateindicators(0, 3);
    t.updateindicators(3, 2);
    t.updateindicators(4, 4);
    t.updateindicators(5, 200);
    QCOMPARE((QList<int>{t.listenno(), t.talkbno(), t.spareno(), t.recplayno()}), (QList<int>{3, 2, 4, 200}));
    // Indicator numbers 6 and -1 are ignored, so the three values checked next stay as set above.
    t.updateindicators(6, 1);
    t.updateindicators(-1, 1);
    QCOMPARE((QList<int>{t.listenno(), t.mutecalno(), t.monobno()}), (QList<int>{3, 12, 9}));

    t.updatemeters(3, 17);
    t.updatepeak(5, 40, 24);
    t.updateinputs(7, true);
    t.updateqouts(4, 1);
    t.updatebottomrow(6, true);
    t.updatespeakerstate(2, 2);
    QCOMPARE(t.metervalue().at(3), 17);
    QCOMPARE(t.peakvalue().at(5), 40);
    QCOMPARE(t.peakcl().at(5), 24);
    QVERIFY(t.inputstate().at(7));
    QCOMPARE(t.qoutcl().at(4), 1);
    QVERIFY(t.bottomrowlit().at(6));
    QCOMPARE(t.meterstate().at(2), 2);

    // indices outside an array write nothing
    const QList<int> levels = t.metervalue();
    t.updatemeters(8, 5);
    t.updatemeters(-1, 5);
    t.updatepeak(8, 1, 12);
    t.updateinputs(8, true);
    t.updateqouts(5, 48);
    t.updatebottomrow(-1, true);
    t.updatespeakerstate(8, 1);
    t.solo(8);
    t.mute(-1);
    QCOMPARE(t.metervalue(), levels);
    // Only the fifth output entry was written above, to 1. The write of 48 at index 5 changed
    // nothing.
    QCOMPARE(t.qoutcl(), (QList<int>{32, 32, 32, 32, 1}));

    t.updatespl(85);
    t.updatepage(4);
    t.updatespeaker(2);
    t.updatespeakerbank(1);
    t.updateinputsum(true);
    t.updatempage(3);
    t.updatemessage(2);
    t.updateubank(true);
    // ubank was just set to true, so the toggle leaves it false.
    t.toggleubank();
    t.setdefaultmono(32);
    t.setabflag(false);
    t.adjust(true, 5, -12);
    QCOMPARE((QList<int>{t.spl(), t.screenno(), t.speakerno(), t.speakerbank(), t.mpage(), t.messageno(),
                         t.defaultmono(), t.adjustno(), t.adjustvalue()}),
             (QList<int>{85, 4, 2, 1, 3, 2, 32, 5, -12}));
    QVERIFY(t.inputsum());
    QVERIFY(!t.ubank());
    QVERIFY(!t.abflag());
    QVERIFY(t.adjuston());
    // abflag is also a declared Qt property. setProperty returns true only for a declared one that
    // accepts the write.
    QVERIFY(t.setProperty("abflag", true));
    QVERIFY(t.abflag());

    // incscreen wraps from page 5 back to 0, then steps on to 1.
    t.updatepage(5);
    t.incscreen();
    QCOMPARE(t.screenno(), 0);
    t.incscreen();
    QCOMPARE(t.screenno(), 1);
}

void tst_tftscreen::meterorders()
{
    tftscreen t;
    t.open();
    // Order tables 0 to 3. The order open() sets is table 0.
    const QList<QList<int>> orders{{0, 4, 2, 7, 5, 6, 1, 3}, {0, 2, 4, 7, 5, 6, 1, 3},
                                   {0, 2, 4, 5, 6, 1, 3, 7}, {0, 1, 2, 3, 4, 5, 6, 7}};
    // The orders are visited out of sequence, so each check follows a real change.
    for (int o : {3, 1, 2, 0}) {
        t.updatemeterorder(o);
        QCOMPARE(t.meterorder(), orders[o]);
    }
    t.updatemeterorder(3);
    // 4 and -1 lie outside the tables and leave order 3 in place.
    t.updatemeterorder(4);
    t.updatemeterorder(-1);
    QCOMPARE(t.meterorder(), orders[3]);
}

void tst_tftscreen::soloandmute()
{
    tftscreen t;
    t.open();
    // solo swaps states 1 and 2 and leaves 0, or any other state such as 7, unchanged. mute turns
    // any nonzero state into 0 and 0 into 1.
    t.updatespeakerstate(0, 1);
    t.solo(0);
    QCOMPARE(t.meterstate().at(0), 2);
    t.solo(0);
    QCOMPARE(t.meterstate().at(0), 1);
    t.solo(1);   // state 0 stays
    QCOMPARE(t.meterstate().at(1), 0);
    t.updatespeakerstate(2, 7);
    t.solo(2);
    QCOMPARE(t.meterstate().at(2), 7);
    t.mute(2);
    QCOMPARE(t.meterstate().at(2), 0);
    t.mute(2);
    QCOMPARE(t.meterstate().at(2), 1);
    t.updatespeakerstate(3, 2);
    t.mute(3);
    QCOMPARE(t.meterstate().at(3), 0);
}

void tst_tftscreen::repaints_data()
{
    QTest::addColumn<action>("call");
    QTest::addColumn<bool>("repaints");
    // Of the calls listed, only the first five must schedule a paint, and solo does so even on
    // state 0, where nothing changes. Every setter below must schedule none.
    QTest::newRow("setmetersize") << action([](tftscreen &t) { t.setmetersize(10); }) << true;
    QTest::newRow("adjust") << action([](tftscreen &t) { t.adjust(false, 0, 0); }) << true;
    QTest::newRow("incscreen") << action([](tftscreen &t) { t.incscreen(); }) << true;
    QTest::newRow("solo on state 0") << action([](tftscreen &t) { t.solo(0); }) << true;
    QTest::newRow("mute") << action([](tftscreen &t) { t.mute(0); }) << true;
    QTest::newRow("updatemeters") << action([](tftscreen &t) { t.updatemeters(0, 20); }) << false;
    QTest::newRow("updatepeak") << action([](tftscreen &t) { t.updatepeak(0, 20, 16); }) << false;
    QTest::newRow("updatemeterorder") << action([](tftscreen &t) { t.updatemeterorder(3); }) << false;
    QTest::newRow("updateindicators") << action([](tftscreen &t) { t.updateindicators(1, 2); }) << false;
    QTest::newRow("updatespl") << action([](tftscreen &t) { t.updatespl(90); }) << false;
    QTest::newRow("updateinputs") << action([](tftscreen &t) { t.updateinputs(1, true); }) << false;
    QTest::newRow("updateqouts") << action([](tftscreen &t) { t.updateqouts(1, 48); }) << false;
    QTest::newRow("updateubank") << action([](tftscreen &t) { t.updateubank(true); }) << false;
    QTest::newRow("updatebottomrow") << action([](tftscreen &t) { t.updatebottomrow(1, true); }) << false;
    QTest::newRow("toggleubank") << action([](tftscreen &t) { t.toggleubank(); }) << false;
    QTest::newRow("updatepage") << action([](tftscreen &t) { t.updatepage(2); }) << false;
    QTest::newRow("updatespeaker") << action([](tftscreen &t) { t.updatespeaker(1); }) << false;
    QTest::newRow("updatespeakerbank") << action([](tftscreen &t) { t.updatespeakerbank(1); }) << false;
    QTest::newRow("updatespeakerstate") << action([](tftscreen &t) { t.updatespeakerstate(1, 1); }) << false;
    QTest::newRow("updateinputsum") << action([](tftscreen &t) { t.updateinputsum(true); }) << false;
    QTest::newRow("updatempage") << action([](tftscreen &t) { t.updatempage(2); }) << false;
    QTest::newRow("updatemessage") << action([](tftscreen &t) { t.updatemessage(2); }) << false;
    QTest::newRow("defaultmono") << action([](tftscreen &t) { t.setdefaultmono(32); }) << false;
    QTest::newRow("abflag") << action([](tftscreen &t) { t.setabflag(false); }) << false;
    // A permitted click on the listen indicator steps its value but schedules no paint either.
    QTest::newRow("click on an indicator")
        << action([](tftscreen &t) { t.getButtonEnabled = [] { return true; }; t.mousedown(370, 110); }) << false;
}

void tst_tftscreen::repaints()
{
    QFETCH(action, call);
    QFETCH(bool, repaints);
    // Painting the shown widget once and then clearing the count isolates the paints that call
    // causes.
    countingscreen t;
    t.open();
    t.setmetersize(10);
    t.show();
    // processEvents runs the paint that show queued, so paints is above 0 before the reset.
    QCoreApplication::processEvents();
    QVERIFY(t.paints > 0);
    t.paints = 0;
    call(t);
    QCoreApplication::processEvents();
    QCOMPARE(t.paints > 0, repaints);
}

// --- clicks --------------------------------------------------------------------

void tst_tftscreen::clicksneedpermission()
{
    // spl is set to 85 so a refused click can be seen: a taken click on the SPL box would turn it
    // into 1.
    tftscreen t;
    t.open();
    t.setmetersize(10);
    t.updatespl(85);
    QVERIFY(!t.mousedown(400, 50));   // no answer
    t.getButtonEnabled = [] { return false; };
    QVERIFY(!t.mousedown(400, 50));
    // (40, 245) lies on key 0. A refused click leaves it unlit, as checked below.
    QVERIFY(!t.mousedown(40, 245));
    QCOMPARE(t.spl(), 85);
    QVERIFY(!t.bottomrowlit().at(0));
    t.getButtonEnabled = [] { return true; };
    QVERIFY(t.mousedown(400, 50));
    QCOMPARE(t.spl(), 1);
    QVERIFY(t.mousedown(400, 50));
    QCOMPARE(t.spl(), 1);
    QVERIFY(t.mousedown(10, 10));   // taken, though nothing is there
}

// A click at (x, y) with the given start value of one property; expects the
// property's value afterwards. Every click is taken.
void tst_tftscreen::clickregions_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // At 10 the SPL box takes x 366 to 476 and y 26 to 86 with both edges included. At 15 the same
    // edges go through s() and give 549 to 714 and 39 to 129. A nonzero value becomes 1 and 0
    // stays 0.
    QTest::newRow("spl top left") << 10 << 366 << 26 << "spl" << 85 << 1;
    QTest::newRow("spl bottom right") << 10 << 476 << 86 << "spl" << 85 << 1;
    QTest::newRow("left of spl") << 10 << 365 << 26 << "spl" << 85 << 85;
    QTest::newRow("below spl") << 10 << 476 << 87 << "spl" << 85 << 85;
    QTest::newRow("spl 0") << 10 << 400 << 50 << "spl" << 0 << 0;
    QTest::newRow("spl at 15, first") << 15 << 549 << 39 << "spl" << 85 << 1;
    QTest::newRow("spl at 15, last") << 15 << 714 << 129 << "spl" << 85 << 1;
    QTest::newRow("spl at 15, beyond") << 15 << 715 << 129 << "spl" << 85 << 85;
    // At 10 the indicator hit areas are x 366 to 417 and 425 to 476, and y 100 to 126, 136 to 162
    // and 172 to 198, edges included. A click steps the value and wraps to 0 after listen 6,
    // mute/cal 7, mono 8, talkback 3, spare 4 and rec/play 4.
    QTest::newRow("listen") << 10 << 366 << 100 << "listenno" << 6 << 0;
    QTest::newRow("listen at 15, column end") << 15 << 625 << 160 << "listenno" << 2 << 3;
    QTest::newRow("between columns at 15") << 15 << 626 << 160 << "listenno" << 2 << 2;
    QTest::newRow("mutecal at 15, column start") << 15 << 637 << 160 << "mutecalno" << 4 << 5;
    QTest::newRow("mutecal wraps at 8") << 10 << 476 << 126 << "mutecalno" << 7 << 0;
    QTest::newRow("between columns") << 10 << 420 << 110 << "mutecalno" << 4 << 4;
    QTest::newRow("mono 8 gives 0") << 10 << 380 << 136 << "monobno" << 8 << 0;
    QTest::newRow("talkback") << 10 << 450 << 162 << "talkbno" << 3 << 0;
    QTest::newRow("spare") << 10 << 380 << 172 << "spareno" << 4 << 0;
    QTest::newRow("rec/play") << 10 << 450 << 198 << "recplayno" << 3 << 4;
    QTest::newRow("rec/play 4 wraps") << 10 << 450 << 198 << "recplayno" << 4 << 0;
    // y 130 lies in the gap between the first band, which ends at 126, and the second, which
    // starts at 136.
    QTest::newRow("gap between bands") << 10 << 380 << 130 << "listenno" << 1 << 1;
    // x 313 is in the inputs column, outside SPL. The click is still taken but spl stays 85.
    QTest::newRow("inputs column") << 10 << 313 << 30 << "spl" << 85 << 85;
    // INT_MAX steps to 2 without overflowing. The listen rows fit (v mod 7 + 1) mod 7, and INT_MAX
    // mod 7 is 1.
    QTest::newRow("listen, value at the end of the range") << 10 << 370 << 110 << "listenno" << INT_MAX << 2;
}

void tst_tftscreen::clickregions()
{
    QFETCH(int, scale);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, property);
    QFETCH(int, before);
    QFETCH(int, after);
    auto t = screen(scale);
    t->getButtonEnabled = [] { return true; };
    // The property's place in ind is its indicator number, from listenno at 0 to recplayno at 5,
    // matching the layout that indicators() checks.
    if (property == "spl")
        t->updatespl(before);
    else {
        const QStringList ind{"listenno", "mutecalno", "monobno", "talkbno", "spareno", "recplayno"};
        t->updateindicators(ind.indexOf(property), before);
    }
    QVERIFY(t->mousedown(x, y));
    QCOMPARE(t->property(property.toLatin1()).toInt(), after);
}

void tst_tftscreen::softkeyclicks_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("key");   // -1: no key hit
    // Upper-row keys 0 to 4 start at x 32, 114, 196, 278 and 360 and span y 242 to 255. Lower-row
    // keys 5, 6 and 7 start at 32, 196 and 360 and span 257 to 270. Each key is 75 wide with both
    // edges hit, so key 0 runs from 32 to 107.
    QTest::newRow("key 0, top left") << 10 << 0 << 32 << 242 << 0;
    QTest::newRow("key 0, bottom right") << 10 << 0 << 107 << 255 << 0;
    QTest::newRow("key 4") << 10 << 0 << 400 << 250 << 4;
    QTest::newRow("between keys") << 10 << 0 << 110 << 250 << -1;
    QTest::newRow("between rows") << 10 << 0 << 50 << 256 << -1;
    QTest::newRow("key 5") << 10 << 0 << 32 << 257 << 5;
    QTest::newRow("key 6") << 10 << 0 << 200 << 270 << 6;
    QTest::newRow("key 7") << 10 << 0 << 435 << 260 << 7;
    QTest::newRow("below the keys") << 10 << 0 << 50 << 271 << -1;
    QTest::newRow("above the keys") << 10 << 0 << 50 << 241 << -1;
    // At 15 the same edges go through s(): 48 to 160 across, and 363 to 382 and 385 to 405 down.
    QTest::newRow("key 0 at 15, first") << 15 << 0 << 48 << 363 << 0;
    QTest::newRow("key 0 at 15, last") << 15 << 0 << 160 << 382 << 0;
    QTest::newRow("key 0 at 15, beyond") << 15 << 0 << 161 << 382 << -1;
    QTest::newRow("lower row at 15") << 15 << 0 << 48 << 385 << 5;
    QTest::newRow("lower row at 15, last") << 15 << 0 << 48 << 405 << 5;
    QTest::newRow("lower row at 15, beyond") << 15 << 0 << 48 << 406 << -1;
    QTest::newRow("page 1, key 6") << 10 << 1 << 200 << 260 << 6;
    QTest::newRow("page 1, key 7") << 10 << 1 << 400 << 260 << 7;
    QTest::newRow("page 1, key 2") << 10 << 1 << 200 << 245 << 2;
    QTest::newRow("page 4, key 6") << 10 << 4 << 200 << 260 << 6;
    QTest::newRow("page 4, key 0") << 10 << 4 << 40 << 245 << 0;
    QTest::newRow("page 2, key 6") << 10 << 2 << 200 << 260 << 6;
    QTest::newRow("page 2, key 7") << 10 << 2 << 400 << 260 << 7;
    QTest::newRow("page 3, key 3") << 10 << 3 << 300 << 245 << 3;
    QTest::newRow("page 5, key 7") << 10 << 5 << 400 << 260 << 7;
    QTest::newRow("page 9, key 1") << 10 << 9 << 120 << 245 << 1;
}

void tst_tftscreen::softkeyclicks()
{
    QFETCH(int, scale);
    QFETCH(int, page);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, key);
    auto t = screen(scale);
    t->getButtonEnabled = [] { return true; };
    t->updatepage(page);
    // Every channel starts in state 1, so both solo (to 2) and mute (to 0) show as a change.
    for (int c = 0; c < 8; ++c)
        t->updatespeakerstate(c, 1);
    QVERIFY(t->mousedown(x, y));

    QList<int> states(8, 1);
    QList<bool> inputs(8, false);
    QList<bool> lit(8, false);
    if (key >= 0) {
        // Keys 6 and 7 act on channels 7 and 6. Page 1 solos the channel, page 4 mutes it, and
        // page 2 toggles the input with the key's own number. The other pages in these rows (0, 3,
        // 5 and 9) light the key instead.
        const int channel = key == 6 ? 7 : key == 7 ? 6 : key;
        if (page == 1)
            states[channel] = 2;
        else if (page == 4)
            states[channel] = 0;
        else if (page == 2)
            inputs[key] = true;
        else
            lit[key] = true;
    }
    QCOMPARE(t->meterstate(), states);
    QCOMPARE(t->inputstate(), inputs);
    QCOMPARE(t->bottomrowlit(), lit);

    // a second click undoes the first
    QVERIFY(t->mousedown(x, y));
    QCOMPARE(t->meterstate(), QList<int>(8, 1));
    QCOMPARE(t->inputstate(), QList<bool>(8, false));
    QCOMPARE(t->bottomrowlit(), QList<bool>(8, false));
}

void tst_tftscreen::mouseevent()
{
    QWidget window;
    auto *t = new tftscreen(&window);
    t->open();
    t->setmetersize(10);
    t->updatempage(3);   // the title hides the keys, yet they act
    window.show();
    // The first click arrives while getButtonEnabled is unset, so it changes nothing.
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(40, 245));
    QVERIFY(!t->bottomrowlit().at(0));   // not enabled
    t->getButtonEnabled = [] { return true; };
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(40, 245));
    QVERIFY(t->bottomrowlit().at(0));

    QMouseEvent e(QEvent::MouseButtonPress, QPointF(40, 245), QPointF(40, 245), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
    // A taken click accepts the event. Without the callback, mousedown refuses the click and the
    // event is left unaccepted.
    QVERIFY(e.isAccepted());
    t->getButtonEnabled = nullptr;
    QMouseEvent e2(QEvent::MouseButtonPress, QPointF(40, 245), QPointF(40, 245), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &e2);
    QVERIFY(!e2.isAccepted());
}

// --- painting ------------------------------------------------------------------

static void scales()
{
    // The painting tests run at 10, the base size, and at 25, where the round corners become
    // visible pixels.
    QTest::addColumn<int>("scale");
    QTest::newRow("10") << 10;
    QTest::newRow("25") << 25;
}

void tst_tftscreen::background_data() { scales(); }

void tst_tftscreen::background()
{
    QFETCH(int, scale);
    auto t = screen(scale);
    const auto s = [scale](int k) { return sc(k, scale); };
    const QImage img = shot(*t);
    // The top band is black down to s(18) - 1, the grey body runs to s(239), and the key area from
    // s(240) is black again.
    PIXEL(img, 0, 0, black);
    PIXEL(img, img.width() - 1, s(18) - 1, black);
    PIXEL(img, 0, s(18), grey);
    PIXEL(img, s(305), s(100), grey);
    PIXEL(img, img.width() - 1, s(239), grey);
    PIXEL(img, s(200), s(240), black);
    PIXEL(img, img.width() - 1, img.height() - 1, black);

    // tick lines between meter pairs (1, 2), (3, 4), (5, 6), not between (0, 1)
    const int pw = s(2);
    // Tick lines are s(2) high, with their top at mark - pw / 2. They are checked at marks 0, 3
    // and 7, each with grey directly above and below.
    for (int j : {0, 3, 7}) {
        const int y = t->metermark(j) - pw / 2;
        for (int pair : {1, 3, 5}) {
            // The midpoint of two adjacent centres: for the pair (1, 2) at 10, (68 + 106) / 2 =
            // 87.
            const int x = (t->metercenter(pair) + t->metercenter(pair + 1)) / 2;
            PIXEL(img, x, y, white);
            PIXEL(img, x, y + pw - 1, white);
            PIXEL(img, x, y + pw, grey);
            PIXEL(img, x, y - 1, grey);
        }
    }

    // troughs: 8 wide (at 10), from s(40) - 4 to s(230) + 4, round at the ends
    const int w = s(8);
    for (int i = 0; i < 8; ++i) {
        const int x = t->metercenter(i);
        // At 10 the trough top is s(40) - w / 2 = 36 and its height is w + s(190) = 198, so rows
        // 36 to 233 are black and rows 35 and 234 grey.
        PIXEL(img, x, s(40) - w / 2, black);
        PIXEL(img, x, s(40) - w / 2 - 1, grey);
        PIXEL(img, x, s(40) - w / 2 + w + s(190) - 1, black);
        PIXEL(img, x, s(40) - w / 2 + w + s(190), grey);
        PIXEL(img, x - w / 2, s(130), black);
        PIXEL(img, x - w / 2 - 1, s(130), grey);
        PIXEL(img, x - w / 2 + w - 1, s(130), black);
        PIXEL(img, x - w / 2 + w, s(130), grey);
        PIXEL(img, x - w / 2, s(40) - w / 2, grey);   // the round corner
    }
}

// Level; expected green, yellow and red spans at scale 10 along the centre of
// the meter at position 0 ([top, bottom) each, empty when top == bottom).
void tst_tftscreen::meterbars_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("spans");
    // Levels of 0 and below draw no bar at all.
    QTest::newRow("0") << 0 << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("-5") << -5 << QList<int>{0, 0, 0, 0, 0, 0};
    // Green grows up from 232 and stops at 112 from level 21 on. Yellow then rises from 112,
    // reaching 103 at 21, 43 at 31 and 47 from 32. Red sits above yellow from 32, and at 40 it
    // starts at -10, above the loop's first row.
    QTest::newRow("1") << 1 << QList<int>{222, 232, 0, 0, 0, 0};
    QTest::newRow("20") << 20 << QList<int>{109, 232, 0, 0, 0, 0};
    QTest::newRow("21") << 21 << QList<int>{112, 232, 103, 112, 0, 0};
    QTest::newRow("31") << 31 << QList<int>{112, 232, 43, 112, 0, 0};
    QTest::newRow("32") << 32 << QList<int>{112, 232, 47, 112, 37, 47};
    QTest::newRow("40") << 40 << QList<int>{112, 232, 47, 112, -10, 47};
}

void tst_tftscreen::meterbars()
{
    QFETCH(int, level);
    QFETCH(QList<int>, spans);
    auto t = screen(10);
    t->updatemeters(0, level);
    const QImage img = shot(*t);
    const int x = t->metercenter(0);
    // the colour every row of the meter's centre column should have
    for (int y = 32; y < 240; ++y) {   // below the page line and the label
        // The background for each row is the trough's black from 36 to 233, grey body from 18, and
        // the black band above. The spans are laid over it in order, so a later colour wins.
        QRgb want = y >= 36 && y < 234 ? black : y >= 18 ? grey : black;
        if (y >= spans[0] && y < spans[1])
            want = green;
        if (y >= spans[2] && y < spans[3])
            want = yellow;
        if (y >= spans[4] && y < spans[5])
            want = red;
        if (img.pixel(x, y) != want)
            QFAIL(qPrintable(QStringLiteral("y %1: %2, expected %3").arg(y).arg(hex(img.pixel(x, y)), hex(want))));
    }
    // the bar is s(5) wide, round at its ends
    if (level > 0) {
        // Level 1 is green only from row 222, so row 200 stays black in that case.
        PIXEL(img, x - 2, 200, spans[0] <= 200 ? green : black);
        PIXEL(img, x + 2, 200, spans[0] <= 200 ? green : black);
        PIXEL(img, x - 3, 200, black);
        PIXEL(img, x + 3, 200, black);
        // x - 2 on row 231 lies outside the rounded bottom end, so it is black even under a bar.
        PIXEL(img, x - 2, 231, black);
    }
}

void tst_tftscreen::meterbarsatscale25()
{
    auto t = screen(25);
    t->updatemeters(0, 32);
    t->updatemeters(4, 1);
    const QImage img = shot(*t);
    const int x = t->metercenter(0);
    // green 269 to 581 under yellow 107 to 281 under red 94 to 118
    PIXEL(img, x, 93, black);
    PIXEL(img, x, 95, red);
    PIXEL(img, x, 117, red);
    PIXEL(img, x, 118, yellow);
    PIXEL(img, x, 280, yellow);
    PIXEL(img, x, 281, green);
    PIXEL(img, x, 580, green);
    PIXEL(img, x, 581, black);
    // At 25 the bar is s(5) = 12 wide, from x - 6 to x + 5.
    PIXEL(img, x - 6, 400, green);
    PIXEL(img, x + 5, 400, green);
    PIXEL(img, x - 7, 400, black);
    PIXEL(img, x + 6, 400, black);
    // level 1: s(5) + 12 = 24 rows, from 557 to 581, on the second meter (channel 4)
    const int x1 = t->metercenter(1);
    PIXEL(img, x1, 556, black);
    PIXEL(img, x1, 558, green);
    PIXEL(img, x1, 580, green);
    PIXEL(img, x1, 581, black);
}

void tst_tftscreen::metermapping()
{
    auto t = screen(10);
    t->updatemeters(4, 32);   // "R", the second meter from the left
    t->updatepeak(4, 20, 12);
    QImage img = shot(*t);
    PIXEL(img, t->metercenter(1), 200, green);
    PIXEL(img, t->metercenter(1), 80, red);   // the peak: (2 × 20 + 40) - 2 = 78, 5 high
    // Positions whose channels carry no level stay black on row 200.
    for (int i : {0, 2, 3, 4, 5, 6, 7})
        PIXEL(img, t->metercenter(i), 200, black);

    t->updatemeterorder(3);   // channels 0 to 7 from left to right
    img = shot(*t);
    PIXEL(img, t->metercenter(4), 200, green);
    PIXEL(img, t->metercenter(4), 80, red);
    PIXEL(img, t->metercenter(1), 200, black);

    t->updatemeterorder(2);   // 0, 2, 4, 5, 6, 1, 3, 7
    img = shot(*t);
    // Channel 4 is third in order 2, so its bar and peak appear at position 2.
    PIXEL(img, t->metercenter(2), 200, green);
}

void tst_tftscreen::peaks()
{
    for (int scale : {10, 25}) {
        auto t = screen(scale);
        // b is half the mark's height s(5): 2 at 10 and 6 at 25.
        const int b = sc(5, scale) / 2;
        t->updatepeak(0, 0, 12);   // red, top at s(40) - b
        t->updatepeak(4, 47, 16);  // green, the second meter
        t->updatepeak(2, 94, 12);  // no mark
        t->updatepeak(7, 10, 0);   // unknown code on a quiet meter: black, unseen
        const QImage img = shot(*t);
        const int top = sc(40, scale) - b;
        PIXEL(img, t->metercenter(0), top, red);
        PIXEL(img, t->metercenter(0), top + sc(5, scale) - 1, red);
        PIXEL(img, t->metercenter(0), top - 1, black);
        PIXEL(img, t->metercenter(0), top + sc(5, scale), black);
        // 2 × 47 + 40 = 134 at 10, scaled to 335 at 25, which falls inside the green mark.
        PIXEL(img, t->metercenter(1), (134 * scale) / 10, green);
        // A peak of 94 leaves no red anywhere in the column of position 2.
        QCOMPARE(ink(img, QRect(t->metercenter(2) - 5, 0, 10, 240 * scale / 10), red), QRect());
        // Channel 7 sits at position 3 in the default order. Its code-0 mark must leave no red
        // there.
        QCOMPARE(ink(img, QRect(t->metercenter(3) - 2 * b, 0, 4 * b, 240 * scale / 10), red), QRect());
    }

    // an unknown code takes the colour drawn last
    auto t = screen(10);
    t->updatemeters(0, 32);   // position 0 ends in red
    t->updatepeak(4, 50, 99); // position 1, drawn after it
    t->updatepeak(2, 50, 0);  // position 2
    QImage img = shot(*t);
    PIXEL(img, t->metercenter(1), 140, red);
    // Position 2 shows channel 2, whose code 0 likewise takes the red left by position 0.
    PIXEL(img, t->metercenter(2), 140, red);
    t->updatepeak(0, 20, 24); // position 0's mark sets yellow
    img = shot(*t);
    PIXEL(img, t->metercenter(1), 140, yellow);
}

void tst_tftscreen::meterlabels()
{
    for (int scale : {10, 25}) {
        auto t = screen(scale);
        t->updatespeakerstate(0, 1);   // "L" at position 0
        t->updatespeakerstate(4, 2);   // "R" at position 1
        const QImage img = shot(*t);
        // The label box for a position is s(30) wide, centred on the meter, and s(14) high from
        // s(18).
        const auto area = [&](int i) {
            return QRect(t->metercenter(i) - sc(15, scale), sc(18, scale), sc(30, scale), sc(14, scale));
        };
        // State 1 draws lime and state 2 blue. Channel 2, still in state 0, draws orange.
        QVERIFY(!ink(img, area(0), lime).isEmpty());
        QVERIFY(!ink(img, area(1), blue).isEmpty());
        QVERIFY(!ink(img, area(2), orange).isEmpty());
        QVERIFY(ink(img, area(0), orange).isEmpty());
        // baseline at s(31): nothing of "L" below it
        NEAR(inkexcept(img, area(0), grey).bottom(), sc(31, scale) - 1, 1 + sc(14, scale) / 16);

        // the scale texts sit between the pairs, the first at each mark
        for (int k = 0; k < 4; ++k) {
            // The scale texts stand between the pairs (0, 1), (2, 3), (4, 5) and (6, 7). They are
            // checked at the last mark, where the white text must be centred on the pair's
            // midpoint.
            const int xc = (t->metercenter(2 * k) + t->metercenter(2 * k + 1)) / 2;
            const int y = t->metermark(7);
            const QRect box = ink(img, QRect(xc - sc(19, scale), y - sc(8, scale), sc(38, scale), sc(16, scale)), white);
            QVERIFY(!box.isEmpty());
            NEAR(box.center().x(), xc, 2 + sc(14, scale) / 8);
        }
    }
}

void tst_tftscreen::pageline_data() { scales(); }

void tst_tftscreen::pageline()
{
    QFETCH(int, scale);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    QStringList errors;
    int asked = 0;
    t->showerror = [&](const QString &e) { errors << e; };
    // getKOVname counts its calls. With message 0 shown, one paint must ask exactly once and
    // report no error.
    t->getKOVname = [&] { ++asked; return QString(); };
    QImage img = shot(*t);
    const int w = img.width();
    QCOMPARE(asked, 1);
    QVERIFY(errors.isEmpty());
    // "Meters" from s(10), "A" in the middle, "KOV-1+" flush right, baseline s(15)
    const QRect left = inkexcept(img, QRect(0, 0, w / 3, s(18)), black);
    NEAR(left.left(), s(10), 1 + s(16) / 8);
    NEAR(left.bottom(), s(15) - 1, 1 + s(16) / 16);
    const QRect mid = inkexcept(img, QRect(w / 3, 0, w / 3, s(18)), black);
    NEAR(mid.center().x(), w / 2, 1 + s(16) / 8);
    const QRect right = inkexcept(img, QRect(2 * w / 3, 0, w / 3, s(18)), black);
    // The empty name leaves only the message, which must end within s(4) of the right edge.
    QVERIFY(right.right() >= w - s(4));

    // a name moves the message left
    t->getKOVname = [&] { ++asked; return QStringLiteral("Tolva"); };
    // Only the area from s(20) past the middle is searched, which stays clear of the A/B letter.
    const QRect named = inkexcept(shot(*t), QRect(w / 2 + s(20), 0, w / 2 - s(20), s(18)), black);
    QVERIFY(named.left() < right.left() - s(20));
    QVERIFY(named.right() >= w - s(4));

    // "B" differs from "A" in the middle only
    t->setabflag(false);
    const QImage b = shot(*t);
    t->setabflag(true);
    const QImage a = shot(*t);
    QVERIFY(a != b);
    const QRect changed = [&] {
        QRect r;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    r |= QRect(x, y, 1, 1);
        return r;
    }();
    // Every pixel that differs between B and A lies in the middle third of the top band.
    QVERIFY(changed.left() > w / 3 && changed.right() < 2 * w / 3 && changed.bottom() < s(18));

    // page 6: "invalid" and a complaint at every paint; messages 2 to 4 ask no name
    t->updatepage(6);
    t->updatemessage(2);
    asked = 0;
    shot(*t);
    shot(*t);
    // Each paint reports the invalid page again. Message 2 shows no name, so getKOVname is never
    // asked.
    QCOMPARE(errors, (QStringList{"Invalid F8user 6", "Invalid F8user 6"}));
    QCOMPARE(asked, 0);
    // -1 is reported the same way, and message 1 brings the name request back.
    t->updatepage(-1);
    t->updatemessage(1);
    shot(*t);
    QCOMPARE(errors.last(), QStringLiteral("Invalid F8user -1"));
    QCOMPARE(asked, 1);
    // a message number outside the table shows nothing at the right, asks nothing
    t->updatemessage(5);
    asked = 0;
    img = shot(*t);
    QCOMPARE(asked, 0);
    QVERIFY(inkexcept(img, QRect(2 * w / 3, 0, w / 3, s(18)), black).isEmpty());
}

void tst_tftscreen::inputs_data() { scales(); }

void tst_tftscreen::inputs()
{
    QFETCH(int, scale);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    t->updateinputs(0, true);
    t->updateinputs(3, true);
    t->updateinputs(6, true);   // no box
    QImage img = shot(*t);
    const int pw = s(1);
    // Six boxes lie at y s(26 + 18 i), each s(18) high inside a frame s(1) thick. Inputs 0 and 3
    // fill green and the rest black. Input 6 has no box.
    for (int i = 0; i < 6; ++i) {
        const int y = s(26 + 18 * i);
        const QRgb c = (i == 0 || i == 3) ? green : black;
        PIXEL(img, s(313) + pw + 1, y + 2 * pw, c);
        PIXEL(img, s(313) + s(40) - pw - 2, y + s(18) - 2 * pw, c);
    }
    // white frame around x 313, y 26, 40 x 108
    PIXEL(img, s(313), s(60), white);
    PIXEL(img, s(313) + s(40) - 1, s(60), white);
    PIXEL(img, s(313) + s(40), s(60), grey);
    PIXEL(img, s(313) - 1, s(60), grey);
    PIXEL(img, s(330), s(26), white);
    PIXEL(img, s(330), s(26) + s(108) - 1, white);
    PIXEL(img, s(330), s(26) + s(108), grey);
    // no names: nothing inside the boxes but their colour
    QVERIFY(inkexcept(img, QRect(s(313) + pw, s(26 + 18 * 1) + pw, s(40) - 2 * pw, s(18) * 2 - 2 * pw), black).isEmpty());

    // names centred on s(333), each in its box
    QList<int> asked;
    t->getinputlables = [&](int i) { asked << i; return QStringLiteral("In%1").arg(i); };
    img = shot(*t);
    QCOMPARE(asked, (QList<int>{0, 1, 2, 3, 4, 5, 0, 3}));   // six boxes, then the listen box
    for (int i = 1; i < 6; i += 3) {
        const QRect box = inkexcept(img, QRect(s(314), s(26 + 18 * i) + 1, s(38), s(18) - 2), black);
        QVERIFY(!box.isEmpty());
        NEAR(box.center().x(), s(333), 2 + s(10) / 8);
    }
}

// qoutcl(4); expected box count and height
void tst_tftscreen::qouts_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("fifth");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("h");
    // A nonzero fifth output entry turns four boxes of 18 into five of 16, so the column grows
    // from s(72) to s(80).
    QTest::newRow("four at 10") << 10 << 0 << 4 << 18;
    QTest::newRow("five at 10") << 10 << 1 << 5 << 16;
    QTest::newRow("four at 25") << 25 << 0 << 4 << 18;
    QTest::newRow("five at 25") << 25 << 56 << 5 << 16;
}

void tst_tftscreen::qouts()
{
    QFETCH(int, scale);
    QFETCH(int, fifth);
    QFETCH(int, boxes);
    QFETCH(int, h);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    t->updateqouts(0, 48);
    t->updateqouts(1, 56);
    t->updateqouts(2, 40);
    t->updateqouts(4, fifth);   // qoutcl(3) stays 32: black
    QList<int> asked;
    t->getQoutLables = [&](int o) { asked << o; return QString(); };
    const QImage img = shot(*t);
    // getQoutLables is asked once per box drawn, and only for those boxes.
    QCOMPARE(asked.size(), boxes);
    // Entry 48 is green, 56 blue, 40 red and 32 black. The fifth box is blue at 56 and black at 1.
    const QList<QRgb> colours{green, blue, red, black, fifth == 56 ? blue : black};
    const int pw = s(1);
    for (int i = 0; i < boxes; ++i) {
        const int y = s(148 + h * i);
        // Each box is probed just inside its top and bottom frame lines.
        PIXEL(img, s(313) + pw + 1, y + pw + 1, colours[i]);
        PIXEL(img, s(313) + pw + 1, s(148 + h * (i + 1)) - pw - 1, colours[i]);
    }
    const int bottom = s(148) + s(h * boxes);
    PIXEL(img, s(330), bottom - 1, white);
    PIXEL(img, s(330), bottom, grey);
    PIXEL(img, s(313), s(150), white);
}

// mutecalno; colour of the SPL value
void tst_tftscreen::spl_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("mutecal");
    QTest::addColumn<QRgb>("colour");
    // The value colour follows mute/cal: lime for 0 and 4, orange for 3, red for 1 and 2.
    QTest::newRow("10, 0") << 10 << 0 << lime;
    QTest::newRow("10, dim") << 10 << 3 << orange;
    QTest::newRow("10, mute") << 10 << 2 << red;
    QTest::newRow("25, h.mute") << 25 << 1 << red;
    QTest::newRow("25, solo") << 25 << 4 << lime;
}

void tst_tftscreen::spl()
{
    QFETCH(int, scale);
    QFETCH(int, mutecal);
    QFETCH(QRgb, colour);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    t->updatespl(88);
    t->updateindicators(1, mutecal);
    const QImage img = shot(*t);
    // black rounded box, white frame, corners cut
    PIXEL(img, s(400), s(26), white);
    PIXEL(img, s(366), s(56), white);
    PIXEL(img, s(476) - 1, s(56), white);
    PIXEL(img, s(400), s(86) - 1, white);
    PIXEL(img, s(400), s(86), grey);
    PIXEL(img, s(366), s(26), grey);
    PIXEL(img, s(370), s(40), black);
    // "SPL" in lime from s(444), baseline s(70)
    const QRect label = inkexcept(img, QRect(s(443), s(40), s(32), s(40)), black);
    QVERIFY(!ink(img, label, lime).isEmpty());
    QVERIFY(!label.isEmpty());
    NEAR(label.left(), s(444), 1 + s(14) / 8);
    NEAR(label.bottom(), s(70) - 1, 1 + s(14) / 16);
    // the value ends at s(442)
    const QRect value = inkexcept(img, QRect(s(380), s(30), s(442) - s(380) + s(2), s(50)), black);
    QVERIFY(!ink(img, value, colour).isEmpty());
    QVERIFY(!value.isEmpty());
    NEAR(value.right(), s(442) - 1, 1 + s(40) / 8);
    NEAR(value.bottom(), s(70) - 1, 1 + s(40) / 16);
    QVERIFY(value.height() > s(20));
}

// indicator, value, defaultmono; expected colour of the box
void tst_tftscreen::indicators_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("indicator");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("defaultmono");
    QTest::addColumn<QRgb>("colour");
    // Box colours per value: listen green at 0 and 6, blue at 2; mute/cal green at 0, red at 3;
    // mono magenta at 0 with default 0, black at 1 with default 32; talkback and spare black at 0;
    // rec/play green at 1 and 4, red at 2 and 3.
    QTest::newRow("listen 0") << 10 << 0 << 0 << 0 << green;
    QTest::newRow("listen 2") << 10 << 0 << 2 << 0 << blue;
    QTest::newRow("listen 6") << 25 << 0 << 6 << 0 << green;
    QTest::newRow("mute/cal 0") << 10 << 1 << 0 << 0 << green;
    QTest::newRow("mute/cal 3") << 25 << 1 << 3 << 0 << red;
    QTest::newRow("mono, default 32") << 10 << 2 << 1 << 32 << black;
    QTest::newRow("mono") << 25 << 2 << 0 << 0 << magenta;
    QTest::newRow("talkback 0") << 10 << 3 << 0 << 0 << black;
    QTest::newRow("talkback 1") << 25 << 3 << 1 << 0 << blue;
    QTest::newRow("spare 0") << 10 << 4 << 0 << 0 << black;
    QTest::newRow("spare 2") << 25 << 4 << 2 << 0 << green;
    QTest::newRow("rec/play 0") << 10 << 5 << 0 << 0 << black;
    QTest::newRow("play") << 10 << 5 << 1 << 0 << green;
    QTest::newRow("rhs") << 25 << 5 << 2 << 0 << red;
    QTest::newRow("record") << 10 << 5 << 3 << 0 << red;
    QTest::newRow("rec/play 4") << 10 << 5 << 4 << 0 << green;
}

void tst_tftscreen::indicators()
{
    QFETCH(int, scale);
    QFETCH(int, indicator);
    QFETCH(int, value);
    QFETCH(int, defaultmono);
    QFETCH(QRgb, colour);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    t->updateindicators(indicator, value);
    t->setdefaultmono(defaultmono);
    const QImage img = shot(*t);
    // Boxes alternate between two columns and stack three deep. Indicator 3 (talkback), for
    // example, sits at s(425), s(136).
    const int x = s(366 + 59 * (indicator % 2));
    const int y = s(100 + 36 * (indicator / 2));
    const int w = s(51);
    const int h = s(26);
    const int pw = s(1);
    // The fill is probed just inside the s(1) frame and away from the corner arc.
    PIXEL(img, x + pw + 2, y + pw + 1, colour);
    PIXEL(img, x + w / 2, y + pw, colour);
    PIXEL(img, x, y + h / 2, white);
    PIXEL(img, x + w - 1, y + h / 2, white);
    PIXEL(img, x + w / 2, y, white);
    PIXEL(img, x + w / 2, y + h - 1, white);
    PIXEL(img, x + w / 2, y + h, grey);
    PIXEL(img, x - 1, y + h / 2, grey);
    if (scale == 25)
        PIXEL(img, x, y, grey);   // round corner
    // a text in the box, centred, or none (inside the frame's corners)
    const int r = s(3);
    const QRect text = inkexcept(img, QRect(x + r, y + r, w - 2 * r, h - 2 * r), colour);
    // These are the sizes of the six text tables from afteropen(). A value of 0, or one outside
    // its table, shows no text, while mute/cal shows text in every row here.
    const int tablesize[6] = {7, 5, 10, 4, 5, 4};
    const bool hastext = indicator == 1 || (value != 0 && value < tablesize[indicator]);
    QCOMPARE(!text.isEmpty(), hastext);
    if (hastext) {
        NEAR(text.center().x(), x + w / 2, 2 + s(14) / 8);
        QVERIFY(text.bottom() <= y + h / 2 + s(14) * 5 / 12 + s(14) / 4);
    }
}

void tst_tftscreen::listentext()
{
    auto t = screen(10);
    QList<int> asked;
    t->getinputlables = [&](int i) { asked << i; return i == 3 ? QStringLiteral("CD") : QString(); };
    t->updateinputs(1, true);
    t->updateinputs(3, true);
    QImage img = shot(*t);
    QCOMPARE(asked.mid(6), (QList<int>{1, 3}));   // after the six boxes of the column
    // The listen box's inner area, 3 pixels in from (366, 100), holds text when anything but the
    // green fill lies inside it.
    QVERIFY(!inkexcept(img, QRect(369, 103, 45, 20), green).isEmpty());
    // the answer for the highest input is the text: empty here
    t->getinputlables = [&](int i) { return i == 1 ? QStringLiteral("CD") : QString(); };
    img = shot(*t);
    QVERIFY(inkexcept(img, QRect(369, 103, 45, 20), green).isEmpty());
    // a listen state names no input
    asked.clear();
    t->getinputlables = [&](int i) { asked << i; return QString(); };
    // Listen value 2 draws its table text in blue and asks only for the column's six names.
    t->updateindicators(0, 2);
    img = shot(*t);
    QCOMPARE(asked.size(), 6);
    QVERIFY(!inkexcept(img, QRect(369, 103, 45, 20), blue).isEmpty());
}

void tst_tftscreen::adjustoverlay_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("error");
    // Labels 0 and 23 are the two ends of the table. 24 and -1 each report one error naming the
    // index.
    QTest::newRow("label 0 at 10") << 10 << 0 << "";
    QTest::newRow("label 23 at 25") << 25 << 23 << "";
    QTest::newRow("label 24") << 10 << 24 << "Invalid adjust lable! [24]";
    QTest::newRow("label -1") << 25 << -1 << "Invalid adjust lable! [-1]";
}

void tst_tftscreen::adjustoverlay()
{
    QFETCH(int, scale);
    QFETCH(int, label);
    QFETCH(QString, error);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    QStringList errors;
    t->showerror = [&](const QString &e) { errors << e; };
    t->adjust(false, label, -3);
    QImage img = shot(*t);
    // With the overlay off, the spot where its frame would be is plain grey body.
    PIXEL(img, s(361), s(221), grey);
    QVERIFY(errors.isEmpty());

    t->adjust(true, label, -3);
    img = shot(*t);
    const int pw = s(1);
    // With the overlay on, a box s(119) wide from s(359), spanning y s(208) to s(234) - 1, is
    // framed white and filled green.
    PIXEL(img, s(359) + pw, s(221), green);
    PIXEL(img, s(359), s(221), white);
    PIXEL(img, s(359) + s(119) - 1, s(221), white);
    PIXEL(img, s(400), s(208), white);
    PIXEL(img, s(400), s(234) - 1, white);
    PIXEL(img, s(400), s(234), grey);
    const QRect text = inkexcept(img, QRect(s(362), s(211), s(113), s(20)), green);
    QVERIFY(!text.isEmpty());
    NEAR(text.center().x(), s(359) + s(119) / 2, 2 + s(14) / 8);
    // The screen paints twice, once off and once on, yet only the paint with the overlay on
    // reports the error.
    QCOMPARE(errors, error.isEmpty() ? QStringList() : QStringList{error});
}

// page, ubank and a setting; expected colour of the eight keys' bodies
void tst_tftscreen::softkeys_data()
{
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("page");
    QTest::addColumn<action>("setup");
    QTest::addColumn<QList<QRgb>>("colours");
    const action none = [](tftscreen &) {};
    const action lit14 = [](tftscreen &t) { t.updatebottomrow(1, true); t.updatebottomrow(4, true); };
    const action bankb = [](tftscreen &t) { t.updatebottomrow(1, true); t.updatebottomrow(6, true); t.updateubank(true); };
    const action states = [](tftscreen &t) {
        const int st[8] = {1, 2, 0, 1, 2, 0, 1, 2};
        for (int c = 0; c < 8; ++c)
            t.updatespeakerstate(c, st[c]);
        t.updatebottomrow(2, true);   // ignored on the speaker pages
    };
    // K is black, G green, B blue, and Y grey, the colour an unlit key takes in bank B.
    const QRgb K = black, G = green, B = blue, Y = grey;
    QTest::newRow("page 0") << 10 << 0 << none << QList<QRgb>{K, K, K, K, K, K, K, K};
    QTest::newRow("page 0 lit") << 25 << 0 << lit14 << QList<QRgb>{K, G, K, K, G, K, K, K};
    // Bank B greys the unlit keys on page 0, but only keys 5 to 7 on page 5. Page 3 keeps them
    // black.
    QTest::newRow("page 0 bank B") << 10 << 0 << bankb << QList<QRgb>{Y, G, Y, Y, Y, Y, G, Y};
    QTest::newRow("page 5 bank B") << 25 << 5 << bankb << QList<QRgb>{K, G, K, K, K, Y, G, Y};
    QTest::newRow("page 3 bank B") << 10 << 3 << bankb << QList<QRgb>{K, G, K, K, K, K, G, K};
    // keys 6 and 7 show channels 7 and 6
    QTest::newRow("page 1") << 10 << 1 << states << QList<QRgb>{G, B, K, G, B, K, B, G};
    // On pages 1 and 4 the speaker states colour the keys: 1 green, 2 blue, 0 black.
    QTest::newRow("page 4") << 25 << 4 << states << QList<QRgb>{G, B, K, G, B, K, B, G};
    // Speaker banks 1 and 2 blank keys 0 to 5, while keys 6 and 7 keep their channels' colours.
    QTest::newRow("page 1, bank 1") << 10 << 1
        << action([=](tftscreen &t) { states(t); t.updatespeakerbank(1); }) << QList<QRgb>{K, K, K, K, K, K, B, G};
    QTest::newRow("page 1, bank 2") << 10 << 1
        << action([=](tftscreen &t) { states(t); t.updatespeakerbank(2); }) << QList<QRgb>{K, K, K, K, K, K, B, G};
    // Page 2 colours keys by input: inputs 0 and 6 light keys 0 and 6 green, and input 7 or the
    // input sum turns key 7 blue. The lit bottom row plays no part.
    QTest::newRow("page 2") << 10 << 2
        << action([](tftscreen &t) { t.updateinputs(0, true); t.updateinputs(6, true); t.updatebottomrow(1, true); })
        << QList<QRgb>{G, K, K, K, K, K, G, K};
    QTest::newRow("page 2, sum") << 25 << 2 << action([](tftscreen &t) { t.updateinputsum(true); })
                                 << QList<QRgb>{K, K, K, K, K, K, K, B};
    QTest::newRow("page 2, input 7") << 10 << 2 << action([](tftscreen &t) { t.updateinputs(7, true); })
                                     << QList<QRgb>{K, K, K, K, K, K, K, B};
    // Page 6 colours the keys the same way as page 0.
    QTest::newRow("page 6") << 10 << 6 << lit14 << QList<QRgb>{K, G, K, K, G, K, K, K};
}

void tst_tftscreen::softkeys()
{
    QFETCH(int, scale);
    QFETCH(int, page);
    QFETCH(action, setup);
    QFETCH(QList<QRgb>, colours);
    const auto s = [scale](int k) { return sc(k, scale); };
    auto t = screen(scale);
    t->updatepage(page);
    setup(*t);
    const QImage img = shot(*t);
    // Key origins at 10, upper row first. Each key is s(75) by s(13).
    const int xs[8] = {32, 114, 196, 278, 360, 32, 196, 360};
    const int ys[8] = {242, 242, 242, 242, 242, 257, 257, 257};
    for (int k = 0; k < 8; ++k) {
        const int x = s(xs[k]);
        const int y = s(ys[k]);
        // body at its edges (no caption there), background around it
        PIXEL(img, x + 1, y + s(13) / 2, colours[k]);
        PIXEL(img, x + s(75) - 2, y + s(13) / 2, colours[k]);
        PIXEL(img, x + 2, y + 1, colours[k]);
        PIXEL(img, x + s(75) - 3, y + s(13) - 2, colours[k]);
        PIXEL(img, x - 1, y + s(13) / 2, black);
        PIXEL(img, x + s(75), y + s(13) / 2, black);
    }
}

void tst_tftscreen::softkeyevents()
{
    auto t = screen(25);
    QStringList asked;
    t->getuserlables = [&](int k, bool b) { asked << QStringLiteral("user %1 %2").arg(k).arg(b); return QStringLiteral("U%1").arg(k); };
    t->getspeakerchanels = [&](int c) { asked << QStringLiteral("speaker %1").arg(c); return QString(); };
    t->getQoutLables = [&](int o) { asked << QStringLiteral("qout %1").arg(o); return QString(); };
    t->getinputlables = [&](int i) { asked << QStringLiteral("input %1").arg(i); return QString(); };

    // page 0: every key asks for its user label in the current bank
    t->updateubank(true);
    QImage img = shot(*t);
    QCOMPARE(asked.filter("user"), (QStringList{"user 0 1", "user 1 1", "user 2 1", "user 3 1", "user 4 1",
                                                "user 5 1", "user 6 1", "user 7 1"}));
    // captions centred in the keys, baseline y + (s(13) + size × 2 / 3) / 2
    for (int k : {0, 6}) {
        const int x = sc(k == 0 ? 32 : 196, 25);
        const int y = sc(k == 0 ? 242 : 257, 25);
        const QRect box = inkexcept(img, QRect(x + 3, y, sc(75, 25) - 6, sc(13, 25)), grey);
        QVERIFY(!box.isEmpty());
        NEAR(box.center().x(), x + sc(75, 25) / 2, 2 + sc(14, 25) / 8);
        NEAR(box.bottom(), y + (sc(13, 25) + sc(14, 25) * 2 / 3) / 2 - 1, 1 + sc(14, 25) / 16);
    }

    // page 1: channels 0 to 5, then 7 and 6
    asked.clear();
    t->updatepage(1);
    shot(*t);
    QCOMPARE(asked.filter("speaker"), (QStringList{"speaker 0", "speaker 1", "speaker 2", "speaker 3", "speaker 4",
                                                   "speaker 5", "speaker 7", "speaker 6"}));
    QVERIFY(asked.filter("user").isEmpty());

    // page 5 with four outputs: keys 0 to 2 and 4 name outputs 0 to 3; keys 5 to 7 user labels
    asked.clear();
    t->updatepage(5);
    t->updateubank(false);
    shot(*t);
    QCOMPARE(asked.filter(QRegularExpression("qout|user")),
             (QStringList{"qout 0", "qout 1", "qout 2", "qout 3",            // the column
                          "qout 0", "qout 1", "qout 2", "qout 3",            // keys 0 to 2, key 4
                          "user 5 0", "user 6 0", "user 7 0"}));
    asked.clear();
    // A nonzero fifth entry makes the keys name all five outputs after the column's five.
    t->updateqouts(4, 1);
    shot(*t);
    QCOMPARE(asked.filter("qout").mid(5), (QStringList{"qout 0", "qout 1", "qout 2", "qout 3", "qout 4"}));

    // page 2: keys 0 to 5 name inputs 0 to 5
    asked.clear();
    t->updatepage(2);
    shot(*t);
    QCOMPARE(asked.filter("input").mid(6), (QStringList{"input 0", "input 1", "input 2", "input 3", "input 4", "input 5"}));

    // pages 3 and 6 ask nothing for the keys
    for (int page : {3, 6}) {
        asked.clear();
        t->updatepage(page);
        shot(*t);
        QVERIFY(asked.filter(QRegularExpression("user|speaker")).isEmpty());
        // Each page asks for six input names, and all six are the column's.
        QCOMPARE(asked.filter("input").size(), 6);
    }
}

void tst_tftscreen::menutitle()
{
    for (int scale : {10, 25}) {
        const auto s = [scale](int k) { return sc(k, scale); };
        auto t = screen(scale);
        int asked = 0;
        // getuserlables counts calls. A menu title replaces the keys, so no label is asked for
        // while it shows.
        t->getuserlables = [&](int, bool) { ++asked; return QStringLiteral("X"); };
        t->updatebottomrow(0, true);
        t->updatempage(3);
        QImage img = shot(*t);
        QCOMPARE(asked, 0);
        PIXEL(img, s(33), s(243), black);   // no key body
        const QRect title = inkexcept(img, QRect(0, s(240), img.width(), s(32)), black);
        QVERIFY(!title.isEmpty());
        // The title is centred on s(2) + s(476) / 2, which is 240 at 10.
        NEAR(title.center().x(), s(2) + s(476) / 2, 2 + s(28) / 8);
        QVERIFY(title.height() > s(12));
        QVERIFY(title.bottom() <= s(242) + (s(28) + s(28) * 2 / 3) / 2 + s(7));

        // a menu page beyond the table: no title and no keys
        t->updatempage(17);
        img = shot(*t);
        QVERIFY(inkexcept(img, QRect(0, s(241), img.width(), s(31)), black).isEmpty());
        PIXEL(img, s(33), s(243), black);

        t->updatempage(0);
        img = shot(*t);
        // Menu page 0 brings back all eight keys and their label requests, with key 0 lit green.
        QCOMPARE(asked, 8);
        PIXEL(img, s(33), s(243), green);
    }
}

// Values from the unit's status bytes and clicks that lie outside the text
// tables, or far outside any sensible range, paint without reading outside a
// table or overflowing.
void tst_tftscreen::valuesoutsidetables()
{
    auto t = screen(10);
    t->getinputlables = [](int) { return QStringLiteral("In"); };
    // Each value goes to every setter at once, then pages 0 to 5 are painted. The loop passes when
    // none of these paints crashes.
    for (int v : {-1, 7, 99, 255, INT_MAX, INT_MIN}) {
        for (int ind = 0; ind < 6; ++ind)
            t->updateindicators(ind, v);
        t->updatespeaker(v);
        t->updatespeakerbank(v);
        t->updatempage(v);
        t->updatemessage(v);
        t->adjust(true, v, v);
        t->updatespl(v);
        for (int c = 0; c < 8; ++c) {
            t->updatemeters(c, v);
            t->updatepeak(c, v, v);
            t->updatespeakerstate(c, v);
        }
        for (int page = 0; page < 6; ++page) {
            t->updatepage(page);
            shot(*t);
        }
    }
    // mute/cal 7 (reached by clicks) draws a red box without text; speaker set 5 a green one
    t = screen(10);
    t->updateindicators(1, 7);
    QImage img = shot(*t);
    // (426, 113) lies just inside the frame, on the middle row of the mute/cal box at (425, 100).
    PIXEL(img, 426, 113, red);
    QVERIFY(inkexcept(img, QRect(428, 103, 45, 20), red).isEmpty());
    t->updateindicators(1, 0);
    // With mute/cal at 0 the box follows the speaker set, and 5 lies outside the three speaker
    // names.
    t->updatespeaker(5);
    img = shot(*t);
    PIXEL(img, 426, 113, green);
    QVERIFY(inkexcept(img, QRect(428, 103, 45, 20), green).isEmpty());
    // a level of 255 lengthens the red part above the trough
    t->updatemeters(0, 255);
    img = shot(*t);
    // Row 17 is in the black top band, so red there shows that the bar reaches past the trough top
    // at 36.
    PIXEL(img, t->metercenter(0), 17, red);
}

QTEST_MAIN(tst_tftscreen)
#include "tst_tftscreen.moc"
