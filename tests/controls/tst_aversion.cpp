/*
 * Checks aversion's version text. versiontext must join major, minor and build exactly as given,
 * with no padding, and open() must replace whatever text the label held with the text for the
 * compile-time version numbers.
 */
#include "controls/aversion.h"

#include <QtTest>

using namespace kov;

class tst_aversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data();
    void text();
    void openshowsbuildnumbers();
};

void tst_aversion::text_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("nonrelease");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.2 build 37") << 1 << 2 << 37 << "Version: 1.2 build: 37";
    QTest::newRow("zeros") << 0 << 0 << 0 << "Version: 0.0 build: 0";
    QTest::newRow("no leading zeros") << 3 << 10 << 5 << "Version: 3.10 build: 5";
}

void tst_aversion::text()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, nonrelease);
    QFETCH(QString, expected);
    QCOMPARE(aversion::versiontext(major, minor, nonrelease), expected);
}

void tst_aversion::openshowsbuildnumbers()
{
    aversion a;
    // Setting a different text first shows that open() overwrites the label instead of keeping it.
    a.setText("Label");
    a.open();
    QCOMPARE(a.text(), aversion::versiontext(KOV_VERSION_MAJOR, KOV_VERSION_MINOR, KOV_VERSION_NONRELEASE));
}

QTEST_MAIN(tst_aversion)
#include "tst_aversion.moc"
