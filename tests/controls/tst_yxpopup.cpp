/*
 * Tests for yxpopup, a combo box that lists key-function names taken from one of three name
 * handlers (user8, user12 or knob), picked by its index, and keeps two function codes, func1 and
 * func2, one per bank. Setlist, open and some version or variant changes rebuild the rows by
 * asking the handler for entries 0 to 100. Empty entries get no row, and each row's code is its
 * entry number. Loadindex, SetFunc1/SetFunc2 and Setbank change the selection without signalling.
 * Only a pick by the user emits change1 and writes the code into the current bank. The shared
 * window's userversion is expected to read 5 after every build.
 */
#include "controls/yxpopup.h"
#include "link/mainlink.h"
#include "support/recorders.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kov;

namespace {

// A window's name list as the pop-up asks it: entry i, "" past the end.
struct namelist {
    // Entry i is names[i], or an empty string when i is negative or past the end, so a short list
    // still answers every index the pop-up asks for.
    explicit namelist(const QStringList &n = {}) : names(n) {}
    QStringList names;
    QList<int> asked;
    std::function<QString(int)> answer()
    {
        // The lambda captures this, so the namelist must outlive every pop-up that holds its
        // answer; asked logs each index in the order it is queried.
        return [this](int i) {
            asked.append(i);
            return i >= 0 && i < names.size() ? names[i] : QString();
        };
    }
};

// Lists the shown rows in order, so empty entries are missing here even though their entry numbers
// still count as codes.
QStringList rows(const yxpopup &p)
{
    QStringList r;
    for (int i = 0; i < p.count(); ++i)
        r << p.itemText(i);
    return r;
}

} // namespace

class tst_yxpopup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void whichlist_data();
    void whichlist();
    void gapkeepscodes();
    void asks101times();
    void opendefaults_data();
    void opendefaults();
    void userpickbybank();
    void codeoperationsraisenothing();
    void rebuilds();
    void setfunclastmatchwins();
    void getkeyname();

private:
    // init resets userversion to 0, so each test sees only the value set by its own builds.
    recordingmain window;
};

void tst_yxpopup::init() { window.userversion = 0; }

// The expected mapping is: indexes 0 to 13 read user8, 15 reads knob, and 14, 16 and 17 read
// user12.
void tst_yxpopup::whichlist_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("first");
    QTest::newRow("0 user8") << 0 << "u8";
    QTest::newRow("13 user8") << 13 << "u8";
    QTest::newRow("14 user12") << 14 << "u12";
    QTest::newRow("15 knob") << 15 << "knob";
    QTest::newRow("16 user12") << 16 << "u12";
    QTest::newRow("17 user12") << 17 << "u12";
}

void tst_yxpopup::whichlist()
{
    QFETCH(int, index);
    QFETCH(QString, first);
    yxpopup p;
    p.setindex(index);
    p.getuser8 = [](int i) { return i == 0 ? QStringLiteral("u8") : QString(); };
    p.getuser12 = [](int i) { return i == 0 ? QStringLiteral("u12") : QString(); };
    p.getknob = [](int i) { return i == 0 ? QStringLiteral("knob") : QString(); };
    p.Setlist();
    QCOMPARE(rows(p), QStringList{first});
    QCOMPARE(window.userversion, 5);
}

void tst_yxpopup::gapkeepscodes()
{
    // A function's code is its entry number, also behind an empty entry.
    namelist knobs({"A", "", "B", "C"});
    yxpopup p;
    p.setindex(15);
    p.getknob = knobs.answer();
    p.Setlist();
    QCOMPARE(rows(p), (QStringList{"A", "B", "C"}));
    QCOMPARE(p.currentIndex(), -1);
    // Row 1 shows "B", but its code is 2 because entry 1 is empty and has no row; codename(1)
    // therefore gives an empty string.
    QCOMPARE(p.rowcode(1), 2);
    QCOMPARE(p.codename(2), QStringLiteral("B"));
    QCOMPARE(p.codename(1), QString());

    QSignalSpy change1(&p, &yxpopup::change1);
    p.setCurrentIndex(1);   // the user picks B
    QCOMPARE(p.func1(), 2);
    QCOMPARE(change1.count(), 1);

    p.Loadindex(3);   // selecting stores the code in the bank again, silently
    QCOMPARE(p.currentText(), QStringLiteral("C"));
    QCOMPARE(p.func1(), 3);
    p.Loadindex(1);   // the empty entry has no row: nothing selected, nothing stored
    QCOMPARE(p.currentIndex(), -1);
    p.Loadindex(200);
    QCOMPARE(p.currentIndex(), -1);
    QCOMPARE(change1.count(), 1);
    QCOMPARE(p.func1(), 3);

    p.SetFunc1("c");   // names compare without regard to case
    QCOMPARE(p.func1(), 3);
    QCOMPARE(p.currentText(), QStringLiteral("C"));
}

void tst_yxpopup::asks101times()
{
    namelist user8;
    for (int i = 0; i < 102; ++i)
        user8.names << QStringLiteral("f%1").arg(i);
    yxpopup p;
    p.setindex(3);
    p.getuser8 = user8.answer();
    p.Setlist();
    // There are 102 names, but only entries 0 to 100 are asked, so "f101" never appears.
    QCOMPARE(user8.asked.size(), 101);
    QCOMPARE(user8.asked.first(), 0);
    QCOMPARE(user8.asked.last(), 100);
    QCOMPARE(p.count(), 101);
    QCOMPARE(p.itemText(100), QStringLiteral("f100"));

    // no handler: no rows, and still userversion 5
    yxpopup empty;
    window.userversion = 0;
    empty.Setlist();
    QCOMPARE(empty.count(), 0);
    QCOMPARE(window.userversion, 5);
}

void tst_yxpopup::opendefaults_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    // open sets both codes to the default for the index: index 0 gives 23, index 6 gives 5, and
    // indexes 8, 9 and 17 give 0.
    const int codes[] = {23, 28, 25, 26, 19, 24, 5, 20, 0, 0};
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d", i) << i << codes[i];
    QTest::newRow("17") << 17 << 0;
}

void tst_yxpopup::opendefaults()
{
    QFETCH(int, index);
    QFETCH(int, code);
    namelist user8({"a", "b", "c"});
    yxpopup p;
    p.setindex(index);
    p.getuser8 = user8.answer();
    p.getuser12 = user8.answer();
    QSignalSpy change1(&p, &yxpopup::change1);
    p.open();
    QCOMPARE(p.func1(), code);
    QCOMPARE(p.func2(), code);
    QCOMPARE(p.count(), 3);
    QCOMPARE(p.currentIndex(), -1);
    QCOMPARE(change1.count(), 0);
}

void tst_yxpopup::userpickbybank()
{
    namelist user8({"Mute", "Dim", "Talk", "Cut"});
    yxpopup p;
    p.setindex(2);
    p.getuser8 = user8.answer();
    p.open();
    // Bank 0 holds code 1 and bank 1 holds code 3, so Setbank(1) shows "Cut" silently; Key_Up then
    // moves to "Talk" and writes 2 into func2 only.
    p.putfunc1(1);
    p.putfunc2(3);
    QSignalSpy change1(&p, &yxpopup::change1);
    p.Setbank(1);
    QCOMPARE(p.currentText(), QStringLiteral("Cut"));
    QCOMPARE(change1.count(), 0);
    // the user picks with the keyboard, as in the window
    p.setFocus();
    QTest::keyClick(&p, Qt::Key_Up);
    QCOMPARE(p.currentText(), QStringLiteral("Talk"));
    QCOMPARE(p.func2(), 2);
    QCOMPARE(p.func1(), 1);
    QCOMPARE(change1.count(), 1);
    // Switching back to bank 0 shows func1's code 1 ("Dim"); picking row 0 then changes func1
    // alone.
    p.Setbank(0);
    QCOMPARE(p.currentText(), QStringLiteral("Dim"));
    p.setCurrentIndex(0);
    QCOMPARE(p.func1(), 0);
    QCOMPARE(p.func2(), 2);
    QCOMPARE(change1.count(), 2);
}

void tst_yxpopup::codeoperationsraisenothing()
{
    namelist user8({"Mute", "Dim", "Talk"});
    yxpopup p;
    p.setindex(4);
    p.getuser8 = user8.answer();
    p.open();
    QSignalSpy change1(&p, &yxpopup::change1);
    p.Setbank(0);
    p.putfunc1(2);
    p.Setbank(1);
    p.Setbank(0);
    // Trace: Loadindex(1) stores 1 in bank 0, SetFunc1("Mute") replaces it with 0, and
    // SetFunc2("Talk") sets func2 to 2, all without change1.
    p.Loadindex(1);
    p.SetFunc1("Mute");
    p.SetFunc2("Talk");
    p.SetFunc2("nothing");   // no row carries it: func2 unchanged
    QCOMPARE(p.func1(), 0);
    p.setactive(false);
    p.Loadindex(2);
    QCOMPARE(change1.count(), 0);
    QVERIFY(p.active());   // Loadindex leaves it on whatever it was
    QCOMPARE(p.func1(), 2);
    QCOMPARE(p.func2(), 2);
    QCOMPARE(p.currentIndex(), 2);
}

void tst_yxpopup::rebuilds()
{
    namelist user8({"Mute", "Dim"});
    yxpopup p;
    p.setindex(0);
    p.getuser8 = user8.answer();
    p.open();
    p.Setbank(0);
    QCOMPARE(p.currentIndex(), -1);   // code 23 has no row here
    p.putfunc1(1);
    p.Setbank(0);
    QCOMPARE(p.currentText(), QStringLiteral("Dim"));

    user8.asked.clear();
    // The expected stored version before any change is 3; only a different value (5) rebuilds and
    // asks 101 entries, and repeating 5 asks nothing more.
    p.Setversion(3);   // the stored version: nothing
    QCOMPARE(user8.asked.size(), 0);
    p.Setversion(5);
    QCOMPARE(user8.asked.size(), 101);
    QCOMPARE(p.version(), 5);
    QCOMPARE(p.currentIndex(), -1);   // a rebuild leaves no selection, codes kept
    QCOMPARE(p.func1(), 1);
    p.Setversion(5);
    QCOMPARE(user8.asked.size(), 101);

    user8.asked.clear();
    // Every Settolva call rebuilds, so two calls ask 2 × 101 = 202 entries in total.
    p.Settolva(0);   // same variant as stored: rebuilds anyway
    QCOMPARE(user8.asked.size(), 101);
    p.Settolva(2);
    QCOMPARE(p.tolva(), 2);
    QCOMPARE(user8.asked.size(), 202);
    QCOMPARE(window.userversion, 5);
}

void tst_yxpopup::setfunclastmatchwins()
{
    // "Mute" sits in entries 0 and 2; SetFunc1 settles on the later one, code 2.
    namelist user8({"Mute", "Dim", "Mute"});
    yxpopup p;
    p.setindex(9);
    p.getuser8 = user8.answer();
    p.Setlist();
    p.SetFunc1("Mute");
    QCOMPARE(p.func1(), 2);
    QCOMPARE(p.currentIndex(), 2);
}

void tst_yxpopup::getkeyname()
{
    namelist user8({"Mute", "Dim"});
    yxpopup p3, p12;
    p3.setindex(3);
    p12.setindex(12);
    for (yxpopup *p : {&p3, &p12}) {
        p->getuser8 = user8.answer();
        p->Setlist();
        p->putfunc1(1);
        p->putfunc2(0);
    }
    // At index 3 the name is func1's name, a tab, then func2's name; at index 12 it is func1's
    // name alone.
    QCOMPARE(p3.getkeyname(), QStringLiteral("Dim\tMute"));
    QCOMPARE(p12.getkeyname(), QStringLiteral("Dim"));
    // a code without a row gives an empty name
    p3.putfunc2(7);
    QCOMPARE(p3.getkeyname(), QStringLiteral("Dim\t"));
    // the names read back give the same codes
    yxpopup q;
    q.setindex(3);
    q.getuser8 = user8.answer();
    q.Setlist();
    QString line = QStringLiteral("Mute\tDim");
    // Splitting at the first tab and passing each half back through SetFunc1/SetFunc2 turns the
    // names back into codes 0 and 1.
    const qsizetype tab = line.indexOf('\t');
    q.SetFunc1(line.left(tab));
    q.SetFunc2(line.mid(tab + 1));
    QCOMPARE(q.func1(), 0);
    QCOMPARE(q.func2(), 1);
}

QTEST_MAIN(tst_yxpopup)
#include "tst_yxpopup.moc"
