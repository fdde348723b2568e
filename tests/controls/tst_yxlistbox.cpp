/*
 * Checks how yxlistbox splits a tab-separated line into the cells of a new row and how getline
 * joins a row back. Each row gets columnCount cells: missing fields become empty and extra ones
 * are dropped, and getline puts a tab between each pair of columns, so its output can be fed to
 * addLine again unchanged.
 */
#include "controls/yxlistbox.h"

#include <QtTest>

using namespace kov;

class tst_yxlistbox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addline_data();
    void addline();
    void roundtrip();
    void badrow();
};

void tst_yxlistbox::addline_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("cells");   // columns 0 to 2
    QTest::addColumn<QString>("back");        // getline of the row
    QTest::newRow("three fields") << "Left\tL\t7" << QStringList{"Left", "L", "7"} << "Left\tL\t7";
    QTest::newRow("empty line") << "" << QStringList{"", "", ""} << "\t\t";
    QTest::newRow("trailing tab") << "A\t" << QStringList{"A", "", ""} << "A\t\t";
    QTest::newRow("empty middle field") << "A\t\tC" << QStringList{"A", "", "C"} << "A\t\tC";
    // Blanks are trimmed from the first field only; the last field of the input keeps its blanks.
    QTest::newRow("blanks: head trimmed, last field whole")
        << " A \t B " << QStringList{"A", " B ", ""} << "A\t B \t";
    QTest::newRow("fields beyond the last column dropped")
        << "A\tB\tC\tD\tE" << QStringList{"A", "B", "C"} << "A\tB\tC";
}

void tst_yxlistbox::addline()
{
    QFETCH(QString, line);
    QFETCH(QStringList, cells);
    QFETCH(QString, back);
    yxlistbox lb;
    lb.setColumnCount(3);
    // A two-field row comes first, so the tested line lands in row 1 and row 0 shows how a short
    // line is padded.
    lb.addLine("first\trow");
    lb.addLine(line);
    QCOMPARE(lb.rowCount(), 2);
    QCOMPARE(lb.columnCount(), 3);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(lb.celltext(1, c), cells[c]);
    QCOMPARE(lb.getline(1), back);
    // Two fields in three columns come back with a trailing tab for the empty third cell.
    QCOMPARE(lb.getline(0), QStringLiteral("first\trow\t"));
}

void tst_yxlistbox::roundtrip()
{
    // what the user-file writer writes, the reader adds back unchanged
    yxlistbox a, b;
    a.setColumnCount(4);
    b.setColumnCount(4);
    a.addLine("1\tLeft\tL\t7");
    a.addLine("2\t\tR");
    // setcelltext writes a single cell of an existing row; row 1's fourth column was empty before.
    a.setcelltext(1, 3, "x y");
    for (int r = 0; r < a.rowCount(); ++r)
        b.addLine(a.getline(r));
    for (int r = 0; r < a.rowCount(); ++r)
        QCOMPARE(b.getline(r), a.getline(r));
    QCOMPARE(b.getline(1), QStringLiteral("2\t\tR\tx y"));
}

void tst_yxlistbox::badrow()
{
    yxlistbox lb;
    lb.setColumnCount(2);
    lb.addLine("A\tB");
    // Rows outside 0..rowCount()-1 read as an empty string.
    QCOMPARE(lb.getline(-1), QString());
    QCOMPARE(lb.getline(1), QString());
    lb.setcelltext(5, 0, "x");   // no such row: nothing written, nothing added
    QCOMPARE(lb.rowCount(), 1);
}

QTEST_MAIN(tst_yxlistbox)
#include "tst_yxlistbox.moc"
