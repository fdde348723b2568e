/*
 * Exercises yxmenu, a menu widget built from a tab-separated line of address, caption, a third
 * field and item names. setmenu parses that line, asks the getvalue callback for the current item
 * of the address and lays the items out in cells over one or two lines; a press inside a cell
 * selects it and emits setvalue with the address and the item. The cases check parsing, wrapping
 * and cell geometry at a width of 785 pixels, hit testing at cell edges, which addresses accept
 * clicks, justification, line breaking of text and the drawn colours.
 */
#include "controls/yxmenu.h"
#include "support/recorders.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kov;

namespace {

// A menu line of n items "i0" ... for the address.
QString menuline(int address, int n)
{
    // The third field is 0 and the items are named i0, i1 and so on, so n sets the item count.
    QString s = QStringLiteral("%1\tMenu\t0").arg(address);
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("\ti%1").arg(i);
    return s;
}

void click(yxmenu &m, int x, int y) { QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(x, y)); }

using linelist = QList<std::pair<QString, int>>;

} // namespace

// Registers the list of (text, number) pairs so that QTest can carry it in a data column.
Q_DECLARE_METATYPE(linelist)

class tst_yxmenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void getvalue();
    void wrapping_data();
    void wrapping();
    void cellsattheworkedsize();
    void hittest_data();
    void hittest();
    void secondlinegaps();
    void clickonlititem();
    void addressrange_data();
    void addressrange();
    void anybuttonselects_data();
    void anybuttonselects();
    void justify();
    void drawsx();
    void clrmenu();
    void breaklines_data();
    void breaklines();
    void drawing();
};

void tst_yxmenu::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    // Fields are the address, the caption, a third field the test does not check, then the items.
    QTest::newRow("full line") << "12\tInput select\t3\tA\tB\tC" << 12 << "Input select" << QStringList{"A", "B", "C"};
    // Caption and items lose their blanks when there are two or more items.
    QTest::newRow("items trimmed") << "4\t Cap \t1\t a \t b " << 4 << "Cap" << QStringList{"a", "b"};
    QTest::newRow("single item kept whole") << "4\tCap\t1\t a " << 4 << "Cap" << QStringList{" a "};
    // An address that does not parse as a number becomes 0, and the rest of the line still parses.
    QTest::newRow("address not a number") << "x\tCap\t1\tA" << 0 << "Cap" << QStringList{"A"};
    QTest::newRow("address only") << "7" << 7 << "" << QStringList{};
    QTest::newRow("no items") << "7\tCap\t1" << 7 << "Cap" << QStringList{};
    QTest::newRow("empty line") << "" << 0 << "" << QStringList{};
    QTest::newRow("backslash kept in item") << "9\tC\t0\tLeft\\Right" << 9 << "C" << QStringList{"Left\\Right"};
}

void tst_yxmenu::parse()
{
    QFETCH(QString, line);
    QFETCH(int, offset);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    yxmenu m;
    // An earlier menu is set first, to check that setmenu replaces every part of it, even with an
    // empty line.
    m.setmenu("1\tOld\t0\tx\ty");
    m.setmenu(line);
    QCOMPARE(m.offset(), offset);
    QCOMPARE(m.caption(), caption);
    QCOMPARE(m.items(), items);
}

void tst_yxmenu::getvalue()
{
    yxmenu m;
    QList<int> asked;
    m.setmenu(menuline(5, 3));
    QCOMPARE(m.itemindex, 0);   // no handler: item 0
    m.getvalue = [&asked](int a) { asked << a; return 2; };
    m.setmenu(menuline(5, 3));
    QCOMPARE(m.itemindex, 2);
    m.setmenu(menuline(300, 3));
    QCOMPARE(m.offset(), 300);
    // The handler is asked with 5 for the first address, but with 44 for address 300, which is 300
    // minus 256, while offset() still reports 300.
    QCOMPARE(asked, (QList<int>{5, 44}));
}

void tst_yxmenu::wrapping_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("colmax");
    QTest::addColumn<int>("rowcount");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("lines");
    // At width 785 up to 9 items share one line; 10, 11 and 12 items give 6, 6 and 7 columns over
    // two lines, which is n / 2 + 1 in integer division. With 0 items colmax is 0, yet rowcount
    // and lines are 1.
    QTest::newRow("5") << 5 << 0 << 1 << 5 << 1;
    QTest::newRow("9") << 9 << 0 << 1 << 9 << 1;
    QTest::newRow("10") << 10 << 6 << 2 << 6 << 2;
    QTest::newRow("11") << 11 << 6 << 2 << 6 << 2;
    QTest::newRow("12") << 12 << 7 << 2 << 7 << 2;
    QTest::newRow("0") << 0 << 0 << 1 << 0 << 1;
}

void tst_yxmenu::wrapping()
{
    QFETCH(int, n);
    QFETCH(int, colmax);
    QFETCH(int, rowcount);
    QFETCH(int, columns);
    QFETCH(int, lines);
    yxmenu m;
    m.resize(785, 120);
    m.setmenu(menuline(1, n));
    QCOMPARE(m.colmax(), colmax);
    QCOMPARE(m.rowcount(), rowcount);
    QCOMPARE(m.columns(), columns);
    QCOMPARE(m.lines(), lines);
    // every item has a cell; the second line holds the rest
    if (n > 0) {
        const int top = m.itemrect(0).top();
        int first = 0;
        for (int k = 0; k < n; ++k)
            first += m.itemrect(k).top() == top;
        QCOMPARE(first, columns);
    }
}

void tst_yxmenu::cellsattheworkedsize()
{
    yxmenu m;
    m.resize(785, 70);
    m.setmenu(menuline(1, 5));
    // Five cells fill 785 pixels: 6 + 5 * 145 + 4 * 12 + 6 = 785, so each left lies 157 past the
    // one before; vertically the cells run from 26 for 38 pixels, leaving 6 at the bottom of 70.
    const int lefts[] = {6, 163, 320, 477, 634};
    for (int k = 0; k < 5; ++k)
        QCOMPARE(m.itemrect(k), QRect(lefts[k], 26, 145, 38));
    QCOMPARE(m.xw(), 145);
    QCOMPARE(m.yh(), 38);
}

void tst_yxmenu::hittest_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("item");
    // Item 0 is QRect(6, 26, 145, 38), pixels 6..150 by 26..63, yet its left and top edge pixels
    // miss while its right pixel 150 hits; 157 lies in the 12-pixel gap and 66 below the cells.
    QTest::newRow("left edge of item 0") << QPoint(6, 40) << -1;
    QTest::newRow("inside item 0") << QPoint(7, 40) << 0;
    QTest::newRow("right edge of item 0") << QPoint(151, 40) << -1;
    QTest::newRow("last pixel of item 0") << QPoint(150, 40) << 0;
    QTest::newRow("gap between 0 and 1") << QPoint(157, 40) << -1;
    QTest::newRow("item 4") << QPoint(700, 27) << 4;
    QTest::newRow("top edge") << QPoint(200, 26) << -1;
    QTest::newRow("title bar") << QPoint(200, 10) << -1;
    QTest::newRow("bottom margin") << QPoint(200, 66) << -1;
    QTest::newRow("right margin") << QPoint(782, 40) << -1;
}

void tst_yxmenu::hittest()
{
    QFETCH(QPoint, at);
    QFETCH(int, item);
    yxmenu m;
    m.resize(785, 70);
    m.setmenu(menuline(1, 5));
    // A preset index shows that a miss leaves itemindex as it was.
    m.itemindex = 3;
    QCOMPARE(m.hititem(at.x(), at.y()), item);
    QSignalSpy setvalue(&m, &yxmenu::setvalue);
    click(m, at.x(), at.y());
    if (item < 0) {
        QCOMPARE(setvalue.count(), 0);
        QCOMPARE(m.itemindex, 3);
    } else {
        QCOMPARE(setvalue.count(), 1);
        // setvalue carries the address 1 from menuline first and the item second.
        QCOMPARE(setvalue.at(0).at(0).toInt(), 1);
        QCOMPARE(setvalue.at(0).at(1).toInt(), item);
        QCOMPARE(m.itemindex, item);
    }
}

void tst_yxmenu::secondlinegaps()
{
    // 10 items: 6 on the first line, 4 on the second; columns 4 and 5 of
    // the second line are empty cells
    yxmenu m;
    m.resize(785, 120);
    m.setmenu(menuline(2, 10));
    QSignalSpy setvalue(&m, &yxmenu::setvalue);
    const QRect c4 = m.itemrect(4), c5 = m.itemrect(5), i6 = m.itemrect(6);
    const int y2 = i6.center().y();
    QVERIFY(i6.top() > c4.bottom());
    // Clicks at the x of cells 4 and 5 but at the y of the second line hit the empty columns after
    // item 9 and select nothing.
    click(m, c4.center().x(), y2);
    click(m, c5.center().x(), y2);
    QCOMPARE(setvalue.count(), 0);
    click(m, m.itemrect(9).center().x(), m.itemrect(9).center().y());
    QCOMPARE(setvalue.count(), 1);
    QCOMPARE(setvalue.at(0).at(1).toInt(), 9);
    // Item 9 is column 3 of the second line, below item 3.
    QCOMPARE(m.itemrect(9).left(), m.itemrect(3).left());
}

void tst_yxmenu::clickonlititem()
{
    struct counting : yxmenu {
        int paints = 0;
        void paintEvent(QPaintEvent *e) override { ++paints; yxmenu::paintEvent(e); }
    } m;
    m.resize(785, 70);
    m.setmenu(menuline(1, 5));
    m.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m));
    QCoreApplication::processEvents();
    m.paints = 0;
    QSignalSpy setvalue(&m, &yxmenu::setvalue);
    click(m, 50, 40);   // item 0 is lit
    QCoreApplication::processEvents();
    QCOMPARE(setvalue.count(), 0);
    // Clicking the item that is already lit emits nothing and schedules no paint.
    QCOMPARE(m.paints, 0);
    // x = 200 lies in item 1 (163..307), so this click changes the selection and repaints once.
    click(m, 200, 40);
    QCoreApplication::processEvents();
    QCOMPARE(setvalue.count(), 1);
    QCOMPARE(m.paints, 1);
}

void tst_yxmenu::addressrange_data()
{
    // the address field as written, and the address a click stores into (-1: none)
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("address");
    QTest::newRow("0") << "0" << 0;
    // Only 0..255 accept clicks; each other value, including those beyond the range of int or of
    // 32 bits, must leave offset() outside 0..255 so that it cannot land on a valid address such
    // as 5.
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("256") << "256" << -1;
    QTest::newRow("300") << "300" << -1;
    QTest::newRow("-1") << "-1" << -1;
    QTest::newRow("2^32 + 5") << "4294967301" << -1;
    QTest::newRow("-(2^32 - 5)") << "-4294967291" << -1;
    QTest::newRow("2^31") << "2147483648" << -1;
    QTest::newRow("-(2^31 + 1)") << "-2147483649" << -1;
    QTest::newRow("twenty nines") << "99999999999999999999" << -1;
    QTest::newRow("twenty nines, negative") << "-99999999999999999999" << -1;
}

void tst_yxmenu::addressrange()
{
    // drawn, but no click may store into another address, however many
    // digits the address has
    QFETCH(QString, field);
    QFETCH(int, address);
    yxmenu m;
    m.resize(785, 70);
    m.setmenu(field + QStringLiteral("\tMenu\t0\ta\tb\tc\td\te"));
    // The items are parsed whatever the address.
    QCOMPARE(m.items().size(), 5);
    if (address < 0)
        QVERIFY2(m.offset() < 0 || m.offset() > 255, qPrintable(QString::number(m.offset())));
    else
        QCOMPARE(m.offset(), address);
    QSignalSpy setvalue(&m, &yxmenu::setvalue);
    click(m, 200, 40);
    if (address < 0) {
        QCOMPARE(setvalue.count(), 0);
        // A refused click does not change the selection either; without getvalue it stays at item
        // 0.
        QCOMPARE(m.itemindex, 0);
    } else {
        QCOMPARE(setvalue.count(), 1);
        QCOMPARE(setvalue.at(0).at(0).toInt(), address);
        QCOMPARE(setvalue.at(0).at(1).toInt(), 1);
    }
}

void tst_yxmenu::anybuttonselects_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("left") << int(Qt::LeftButton) << int(Qt::NoModifier);
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("middle") << int(Qt::MiddleButton) << int(Qt::NoModifier);
    QTest::newRow("control left") << int(Qt::LeftButton) << int(Qt::ControlModifier);
    QTest::newRow("shift right") << int(Qt::RightButton) << int(Qt::ShiftModifier);
}

void tst_yxmenu::anybuttonselects()
{
    QFETCH(int, button);
    QFETCH(int, modifiers);
    yxmenu m;
    m.resize(785, 70);
    m.setmenu(menuline(7, 5));
    QSignalSpy setvalue(&m, &yxmenu::setvalue);
    // Selection happens on press with any button or modifier; unlike yxkey, right and Control+left
    // are not contextual here.
    QTest::mousePress(&m, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(200, 40));
    QCOMPARE(setvalue.count(), 1);
    QCOMPARE(setvalue.at(0).at(0).toInt(), 7);
    QCOMPARE(setvalue.at(0).at(1).toInt(), 1);
    QCOMPARE(m.itemindex, 1);
    QTest::mouseRelease(&m, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(400, 40));
    QCOMPARE(setvalue.count(), 1);   // the release selects nothing
    QCOMPARE(m.itemindex, 1);
}

void tst_yxmenu::justify()
{
    recordingui dialogs;
    yxmenu m;
    m.Setjustify(3);
    // The out-of-range value shows the message through the dialog recorder and falls back to 0.
    QCOMPARE(dialogs.messages, QStringList{"0=Left, 1=center, 2=right"});
    QCOMPARE(m.justify(), 0);
    m.Setjustify(2);
    QCOMPARE(m.justify(), 2);
    m.Setjustify(-1);
    // -1 is stored as given and shows no message.
    QCOMPARE(m.justify(), -1);
    QCOMPARE(dialogs.messages.size(), 1);
}

void tst_yxmenu::drawsx()
{
    // 0 sets the text 10 pixels in from the left, 1 centres it, and 2 ends it 15 pixels from the
    // right: 785 - 40 - 15 = 730, and (145 - 45) / 2 + 6 = 56.
    QCOMPARE(yxmenu::drawsx(0, 785, 40, 0), 10);
    QCOMPARE(yxmenu::drawsx(0, 785, 40, 1), 373);   // 372.5 rounded
    QCOMPARE(yxmenu::drawsx(6, 145, 45, 1), 56);
    QCOMPARE(yxmenu::drawsx(0, 785, 40, 2), 730);
    // For -1 and 3 the result is the left edge itself.
    QCOMPARE(yxmenu::drawsx(0, 785, 40, -1), 0);
    QCOMPARE(yxmenu::drawsx(7, 785, 40, 3), 7);
}

void tst_yxmenu::clrmenu()
{
    yxmenu m;
    m.getvalue = [](int) { return 3; };
    m.setmenu(menuline(5, 12));
    // Clrmenu empties items and caption and resets the layout, but keeps the selected index and
    // the address.
    m.Clrmenu();
    QCOMPARE(m.items(), QStringList{});
    QCOMPARE(m.caption(), QString());
    QCOMPARE(m.colmax(), 0);
    QCOMPARE(m.rowcount(), 1);
    QCOMPARE(m.itemindex, 3);
    QCOMPARE(m.offset(), 5);
    m.getvalue = [](int) { return 1; };
    // A later setmenu asks getvalue again for the new selection.
    m.setmenu(menuline(5, 4));
    QCOMPARE(m.itemindex, 1);
}

void tst_yxmenu::breaklines_data()
{
    // Widths are 10 per character; a line fits when width + 4 <= w.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("w");
    QTest::addColumn<linelist>("lines");
    // Mono is 40 wide and 40 + 4 = 44 fits w = 44, so it stays one line at 50; two lines sit at 43
    // and 57, three at 36, 50 and 64, 14 apart around the given 50.
    QTest::newRow("fits") << "Mono" << 44 << linelist{{"Mono", 50}};
    // A backslash forces a break at the first backslash only, even when the text fits; later
    // backslashes stay in the text.
    QTest::newRow("backslash breaks even when it fits") << "L\\R" << 200 << linelist{{"L", 43}, {"R", 57}};
    QTest::newRow("only the first backslash") << "a\\b\\c" << 200 << linelist{{"a", 43}, {"b\\c", 57}};
    // Text too wide for w breaks at blanks: Stereo Mix needs 100 + 4 > 60.
    QTest::newRow("too wide, two lines") << "Stereo Mix" << 60 << linelist{{"Stereo", 43}, {"Mix", 57}};
    QTest::newRow("too wide, three lines") << "Front Left Speaker" << 74
                                           << linelist{{"Front", 36}, {"Left", 50}, {"Speaker", 64}};
    // After a backslash the rest is still broken at blanks when too wide: Cue A B needs 70 + 4 >
    // 60, while A B needs 30 + 4 <= 60.
    QTest::newRow("backslash, long rest") << "In\\Cue A B" << 60 << linelist{{"In", 36}, {"Cue", 50}, {"A B", 64}};
    // The first piece stays whole even when wider than w, and text without a blank is never split.
    QTest::newRow("first piece never measured") << "Loudspeakers On" << 40
                                                 << linelist{{"Loudspeakers", 43}, {"On", 57}};
    QTest::newRow("no blank to break at") << "Loudspeakers" << 40 << linelist{{"Loudspeakers", 50}};
    QTest::newRow("rest without blank") << "A Loudspeakers" << 40 << linelist{{"A", 43}, {"Loudspeakers", 57}};
}

void tst_yxmenu::breaklines()
{
    QFETCH(QString, text);
    QFETCH(int, w);
    QFETCH(linelist, lines);
    // Counts every character as 10 wide, so the widths in the data are easy to check by hand.
    const auto width = [](const QString &s) { return qreal(10 * s.size()); };
    QCOMPARE(yxmenu::breaklines(text, 50, w, width), lines);
}

void tst_yxmenu::drawing()
{
    // title bar, lit and unlit cells, frames, as the colours say
    yxmenu m;
    m.resize(785, 70);
    // Opened before setmenu, with getvalue returning 1, so item 1 is drawn lit.
    m.open();
    m.getvalue = [](int) { return 1; };
    m.setmenu(menuline(1, 5));
    const QImage img = m.grab().toImage();
    // Samples the title bar at y = 5, the inside of items 1 and 0, the frame pixels of item 0 at x
    // = 6 and 150, and the outer frame at the bottom-left corner.
    QCOMPARE(img.pixelColor(400, 5), QColor(0x7F, 0x7F, 0x7F));
    QCOMPARE(img.pixelColor(170, 30), QColor(0xC5, 0xFF, 0xC5));   // item 1, lit
    QCOMPARE(img.pixelColor(13, 30), QColor(0xD5, 0xD5, 0xD5));    // item 0
    QCOMPARE(img.pixelColor(6, 40), QColor(0x80, 0x80, 0x80));     // frame of item 0
    QCOMPARE(img.pixelColor(150, 40), QColor(0x80, 0x80, 0x80));
    QCOMPARE(img.pixelColor(1, 69), QColor(0x7F, 0x7F, 0x7F));     // outer frame
}

QTEST_MAIN(tst_yxmenu)
#include "tst_yxmenu.moc"
