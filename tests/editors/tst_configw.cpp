/*
 * Tests for the unit setup window: it reads the menu-definition file KOV-1.yxf from the program's
 * folder into menu lines and a version, shows the lines in its rows starting at the scroll bar's
 * value, lays the rows out on resize, and sends messages when an item is clicked. Each test gets
 * fresh preferences and program folders from init, and cleanup drops the shared window. The file
 * must be written before Configw::instance() first builds the window, because the window reads it
 * only then and never again in that run. Clicked items are written to midisr::Uconfig, and the
 * recorders collect what is sent and what the window reports.
 */
#include "controls/yxmenu.h"
#include "editors/configw.h"
#include "link/config.h"
#include "link/midisrconfig.h"
#include "support/oddfiles.h"
#include "support/recorders.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

using namespace kov;

namespace {

// The hand-written menu-definition file: CR LF line ends, a line before the
// first header, "[Version]" 2.1, two "[Norm]" sections around an "[Advan]"
// one, a blank line, a ten-item line, an address of 300 and lines after
// "[End]". Its seven menu lines, in order:
const QStringList fixturelines = {
    QStringLiteral("0\tSpeaker Set\t0\tStereo\t5.1\t7.1"),
    QStringLiteral("1\tTalkback Mic\t0\tInternal\tExternal"),
    QStringLiteral("300\tBad Address\t0\tNo\tYes"),
    QStringLiteral("2\tDim Level\t0\t-10 dB\t-20 dB\t-30 dB"),
    QStringLiteral("3\tMeter Source\t0\tInput\tOutput\tCue"),
    QStringLiteral("12\tInput Trim\t0\t0 dB\t1 dB\t2 dB\t3 dB\t4 dB\t5 dB\t6 dB\t7 dB\t8 dB\t9 dB"),
    QStringLiteral("5\tLFE Filter\t0\tOff\t80 Hz\t120 Hz"),
};
// The second TAB field of each fixture line, in the same order, so a menu line's index picks its
// caption in both lists.
const QStringList fixturecaptions = {
    QStringLiteral("Speaker Set"), QStringLiteral("Talkback Mic"), QStringLiteral("Bad Address"),
    QStringLiteral("Dim Level"),   QStringLiteral("Meter Source"), QStringLiteral("Input Trim"),
    QStringLiteral("LFE Filter"),
};

// A short alias so the click_data rows fit on their lines.
QByteArray hex(const char *h) { return hexbytes(h); }

// The ui service with one screen whose usable area starts 25 pixels down.
class onescreenui : public recordingui {
public:
    // A single screen, so the window's position can only be checked against this one usable area.
    int screencount() override { return 1; }
    QRect availablegeometry(int) override { return QRect(0, 25, 1280, 775); }
};

} // namespace

// Each slot below runs between init and cleanup, so every test starts with a new temporary folder
// and no window.
class tst_configw : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void readsfixture();
    void fileformat_data();
    void fileformat();
    void missingfile_data();
    void missingfile();
    void refusedfile_data();
    void refusedfile();
    void rowsateachscrollvalue_data();
    void rowsateachscrollvalue();
    void wheelpages();
    void rowgeometry_data();
    void rowgeometry();
    void anchoredcontrols();
    void toosmallwindow();
    void click_data();
    void click();
    void showandhide();
    void position();
    void wheeloverchildren_data();
    void wheeloverchildren();

private:
    // Writes the fixture (or the given bytes) as KOV-1.yxf in the program's folder.
    void putfile(const QByteArray &bytes);
    void putfixture();
    Configw *open();   // the shared window, shown

    // Owns both the "prefs" and the "app" folders; when it is reset, everything written during the
    // test goes with it.
    std::unique_ptr<QTemporaryDir> dir;
    // Collects the window's messages; position swaps it for a onescreenui before the window is
    // built.
    std::unique_ptr<recordingui> ui;
    // Collects the bytes sent, each message as one entry.
    std::unique_ptr<recordingcomms> comms;
};

void tst_configw::init()
{
    // A new folder per test, so a file written by one test never reaches the next.
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    ui = std::make_unique<recordingui>();
    comms = std::make_unique<recordingcomms>();
    config::reset();
    config::setfolder(dir->filePath(QStringLiteral("prefs")));
    QDir().mkpath(config::folder());
    // The preferences folder must exist before initconfig, which reads and writes the preferences
    // there.
    config::initconfig(QStringLiteral("kov1"));
    // Uconfig starts from its reset state in every test; readsfixture sets some bytes by hand
    // before the window opens.
    midisr::resetconfig();
    // Dropping the shared window makes the next instance() build a new one and read the file
    // again.
    Configw::reset();
    Configw::setfolder(dir->filePath(QStringLiteral("app")));
    QDir().mkpath(Configw::folder());
    // Anything reported while setting up does not count against a test.
    ui->messages.clear();
}

void tst_configw::cleanup()
{
    // The window goes first, then the recorders and preferences, and last the folder that held
    // their files.
    Configw::reset();
    comms.reset();
    ui.reset();
    config::reset();
    dir.reset();
}

void tst_configw::putfile(const QByteArray &bytes)
{
    // The name is fixed; a test calls this before Configw::instance(), because the file is read
    // when the window is built.
    QFile f(QDir(Configw::folder()).filePath(QStringLiteral("KOV-1.yxf")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tst_configw::putfixture()
{
    QFile src(QFINDTESTDATA("fixtures/KOV-1.yxf"));
    QVERIFY(src.open(QIODevice::ReadOnly));
    const QByteArray bytes = src.readAll();
    // The fixture must keep its CR LF line ends, so the check covers reading them.
    QVERIFY(bytes.contains("\r\n"));   // the fixture keeps its CR LF line ends
    putfile(bytes);
}

Configw *tst_configw::open()
{
    // Builds the window on its first call (reading the file), then shows it.
    Configw *w = Configw::instance();
    w->showconfig(true);
    return w;
}

void tst_configw::readsfixture()
{
    putfixture();
    // Bytes 0 and 3 are set to values other than 1, so the check below proves that opening the
    // window wrote them.
    midisr::Uconfig[0] = 7;
    midisr::Uconfig[3] = 0;
    Configw *w = Configw::instance();
    QVERIFY(!w->isVisible());   // created hidden
    // Only the lines from the two "[Norm]" sections, in file order; the "[Advan]" lines, the lines
    // outside any section and the blank line are left out, and the address-300 line is kept.
    QCOMPARE(w->normmenuarray, fixturelines);
    QCOMPARE(w->version, QStringLiteral("2.1"));
    QCOMPARE(w->Lversion->text(), QStringLiteral("2.1"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Unit Setup         2.1"));
    // Seven menu lines less the five rows shown gives a maximum of 2.
    QCOMPARE(w->ScrollBar1->maximum(), 2);
    QCOMPARE(w->ScrollBar1->value(), 0);
    QVERIFY(!w->updmenu);
    QVERIFY(ui->messages.isEmpty());
    // opening sets the first four bytes to 1 and sends nothing
    for (int a = 0; a <= 3; ++a)
        QCOMPARE(int(midisr::Uconfig[a]), 1);
    QVERIFY(comms->sent.isEmpty());
    // rows open with the caption at the left and their own colours
    QCOMPARE(w->mb(0)->justify(), 0);
    QCOMPARE(w->mb(0)->litcolor, QColor(0xC5, 0xFF, 0xC5));
    QCOMPARE(w->mb(0)->fcolor(), QColor(0x7F, 0x7F, 0x7F));
    QCOMPARE(w->mb(0)->itemindex, 1);   // byte 0 reads 1: "5.1"
    QCOMPARE(Configw::instance(), w);
}

void tst_configw::fileformat_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("version");

    // The later "[Version]" replaces the earlier one, keeping its trailing blank, and "2\tB" is
    // still collected, so a version line does not end the "[Norm]" section.
    QTest::newRow("last version wins, a version line keeps the section")
        << QByteArray("[Version]\t1.0\n[Norm]\n1\tA\t0\tx\n[Version]\t2.1 \n2\tB\t0\ty\n")
        << QStringList{"1\tA\t0\tx", "2\tB\t0\ty"} << QStringLiteral("2.1 ");
    QTest::newRow("header with blanks and no TAB ends the section")
        << QByteArray("[Norm]\n1\tA\n[Norm]   \n2\tB\n") << QStringList{"1\tA"} << QString();
    QTest::newRow("header word before a TAB is trimmed")
        << QByteArray("[Norm] \tcomment\n1\tA\n") << QStringList{"1\tA"} << QString();
    QTest::newRow("lines after [Advan] and [End] wait for a further [Norm]")
        << QByteArray("[Norm]\n1\tA\n[Advan]\n2\tB\n[End]\n3\tC\n[Norm]\n4\tD\n[Other]\n5\tE\n")
        << QStringList{"1\tA", "4\tD"} << QString();
    QTest::newRow("lines before the first header are ignored")
        << QByteArray("1\tA\n[Norm]\n2\tB\n") << QStringList{"2\tB"} << QString();
    // A blank before "[Norm]" makes that line a menu line rather than a header.
    QTest::newRow("menu lines stay untrimmed; blank and white lines skipped")
        << QByteArray("[Norm]\n 1\tA \n\n \t \n [Norm]\n")
        << QStringList{" 1\tA ", " [Norm]"} << QString();
    // "[norm]" and "[VERSION]" do not match, so nothing is collected and the version stays empty.
    QTest::newRow("header words compare with letter case")
        << QByteArray("[norm]\n1\tA\n[VERSION]\t3\n") << QStringList{} << QString();
    QTest::newRow("CR line ends") << QByteArray("[Norm]\r1\tA\r2\tB") << QStringList{"1\tA", "2\tB"}
                                  << QString();
    // The UTF-8 byte-order mark is skipped and the rest decoded as UTF-8.
    QTest::newRow("UTF-8 text") << QByteArray("\xEF\xBB\xBF[Norm]\n1\t\xC2\xB5s\n")
                                << QStringList{QStringLiteral("1\t\u00B5s")} << QString();
    // Bytes that are not valid UTF-8 make the whole file read as Latin-1.
    QTest::newRow("other bytes read as Latin-1") << QByteArray("[Norm]\n1\t\xB5s\xFF\n")
                                                 << QStringList{QStringLiteral("1\t\u00B5s\u00FF")}
                                                 << QString();
}

void tst_configw::fileformat()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, lines);
    QFETCH(QString, version);
    putfile(file);
    Configw *w = Configw::instance();
    QCOMPARE(w->normmenuarray, lines);
    QCOMPARE(w->version, version);
    // The title is the fixed prefix followed by the version, even when the version is empty.
    QCOMPARE(w->windowTitle(), QStringLiteral("Unit Setup         ") + version);
    QVERIFY(ui->messages.isEmpty());
}

void tst_configw::missingfile_data()
{
    // true keeps the app folder, which exists but holds no file; false points the window at a
    // folder that was never made.
    QTest::addColumn<bool>("folder");
    QTest::newRow("no file in the folder") << true;
    QTest::newRow("no such folder") << false;
}

void tst_configw::missingfile()
{
    QFETCH(bool, folder);
    if (!folder)
        Configw::setfolder(dir->filePath(QStringLiteral("nowhere")));
    Configw *w = open();
    QCOMPARE(ui->messages, QStringList{QStringLiteral("KOV-1.yxf Not Found")});
    QVERIFY(w->normmenuarray.isEmpty());
    QCOMPARE(w->ScrollBar1->maximum(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Unit Setup         "));
    QCOMPARE(w->Lversion->text(), QStringLiteral("LVersion"));
    for (int i = 0; i < Configw::rows; ++i) {
        QVERIFY(w->mb(i)->caption().isEmpty());
        QVERIFY(w->mb(i)->items().isEmpty());
        QCOMPARE(w->mb(i)->rowcount(), 1);
    }
    // the file is read once per run: showing again asks nothing
    w->showconfig(false);
    w->showconfig(true);
    QCOMPARE(ui->messages.size(), 1);
}

// Only a regular file of at most 1 MiB is read; anything else leaves the
// window without menu lines and says why, naming the path.
void tst_configw::refusedfile_data()
{
    // The rows and their kind and why columns come from oddfiles::addrows.
    oddfiles::addrows();
}

void tst_configw::refusedfile()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString path = QDir(Configw::folder()).filePath(QStringLiteral("KOV-1.yxf"));
    // The contents are a valid definition, so the refusal can only come from the kind of file.
    QVERIFY(oddfiles::make(path, kind, "[Version]\t2.1\n[Norm]\n1\tA\t0\tx\n"));
    Configw *w = open();
    QCOMPARE(ui->messages, QStringList{QStringLiteral("KOV-1.yxf was not read, ") + why + QStringLiteral(": ") + path});
    QVERIFY(w->normmenuarray.isEmpty());
    QCOMPARE(w->ScrollBar1->maximum(), 0);
    QCOMPARE(w->windowTitle(), QStringLiteral("Unit Setup         "));
}

void tst_configw::rowsateachscrollvalue_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");   // value the bar keeps
    QTest::addColumn<int>("first");   // menu line in row 0

    QTest::newRow("7 lines, value 0") << 7 << 0 << 0 << 0;
    QTest::newRow("7 lines, value 1") << 7 << 1 << 1 << 1;
    QTest::newRow("7 lines, value 2") << 7 << 2 << 2 << 2;
    QTest::newRow("7 lines, value 5 kept at 2") << 7 << 5 << 2 << 2;
    QTest::newRow("3 lines") << 3 << 0 << 0 << 0;
    QTest::newRow("3 lines, value 1 kept at 0") << 3 << 1 << 0 << 0;
}

void tst_configw::rowsateachscrollvalue()
{
    QFETCH(int, lines);
    QFETCH(int, value);
    QFETCH(int, shown);
    QFETCH(int, first);
    // The other counts are built from the first fixture lines under one "[Norm]" header with CR LF
    // ends.
    if (lines == 7) {
        putfixture();
    } else {
        QByteArray f("[Norm]\r\n");
        for (int k = 0; k < lines; ++k)
            f += fixturelines[k].toLatin1() + "\r\n";
        putfile(f);
    }
    Configw *w = open();
    QCOMPARE(w->ScrollBar1->maximum(), qMax(0, lines - 5));
    w->ScrollBar1->setValue(value);
    QCOMPARE(w->ScrollBar1->value(), shown);
    for (int i = 0; i < Configw::rows; ++i) {
        const yxmenu *m = w->mb(i);
        // Row i shows menu line value + i; rows past the last line are left empty.
        const int k = first + i;
        if (k < lines) {
            QCOMPARE(m->caption(), fixturecaptions[k]);
            QCOMPARE(m->rowcount(), k == 5 ? 2 : 1);   // line 5 has ten items
        } else {
            QVERIFY(m->caption().isEmpty());
            QVERIFY(m->items().isEmpty());
            QCOMPARE(m->rowcount(), 1);
        }
    }
    QVERIFY(!w->updmenu);
    QVERIFY(comms->sent.isEmpty());   // filling the rows sends nothing
}

void tst_configw::wheelpages()
{
    putfixture();
    Configw *w = open();
    // Sends the wheel straight to the window at a point inside it and reports whether the event
    // was accepted.
    const auto wheel = [w](int angle) {
        const QPointF at(400, 150);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w, &e);
        return e.isAccepted();
    };
    // turning towards the user (negative angle) shows later lines
    QVERIFY(!wheel(-120));   // not reported as handled
    QCOMPARE(w->ScrollBar1->value(), 1);
    QCOMPARE(w->mb(0)->caption(), fixturecaptions[1]);
    wheel(-60);
    QCOMPARE(w->ScrollBar1->value(), 1);   // half a step waits for the other half
    wheel(-60);
    QCOMPARE(w->ScrollBar1->value(), 2);
    wheel(-360);
    QCOMPARE(w->ScrollBar1->value(), 2);   // kept at the maximum
    // A positive angle goes back one line.
    wheel(120);
    QCOMPARE(w->ScrollBar1->value(), 1);
    QCOMPARE(w->mb(0)->caption(), fixturecaptions[1]);
}

void tst_configw::rowgeometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<int>("rowwidth");

    // five one-line rows: u = 59
    QTest::newRow("863 x 499, one-line rows")
        << 863 << 499 << 0 << QList<int>{100, 179, 258, 337, 416} << QList<int>{73, 73, 73, 73, 73} << 784;
    // a ten-item row: S = 6, u = 49
    QTest::newRow("863 x 499, ten items in row 4")
        << 863 << 499 << 1 << QList<int>{100, 169, 238, 307, 376} << QList<int>{63, 63, 63, 63, 112} << 784;
    QTest::newRow("863 x 499, ten items in row 3")
        << 863 << 499 << 2 << QList<int>{100, 169, 238, 307, 425} << QList<int>{63, 63, 63, 112, 63} << 784;
    QTest::newRow("1000 x 700") << 1000 << 700 << 0 << QList<int>{100, 220, 340, 460, 580}
                                << QList<int>{114, 114, 114, 114, 114} << 921;
}

void tst_configw::rowgeometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, value);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, heights);
    QFETCH(int, rowwidth);
    putfixture();
    Configw *w = open();
    w->resize(width, height);
    QCOMPARE(w->size(), QSize(width, height));
    w->ScrollBar1->setValue(value);
    for (int i = 0; i < Configw::rows; ++i)
        QCOMPARE(w->mb(i)->geometry(), QRect(6, tops[i], rowwidth, heights[i]));
}

void tst_configw::anchoredcontrols()
{
    putfixture();
    Configw *w = open();
    // The bar, the OK button and the label keep their distance from the right and bottom edges:
    // 863 − 29 = 834, 499 − 41 = 458; at 1000 × 700 these become 971 and 659.
    QCOMPARE(w->ScrollBar1->geometry(), QRect(834, 12, 16, 432));
    QCOMPARE(w->BevelButton1->geometry(), QRect(783, 458, 60, 22));
    QCOMPARE(w->Lversion->geometry(), QRect(8, 460, 381, 20));
    w->resize(1000, 700);
    QCOMPARE(w->ScrollBar1->geometry(), QRect(971, 12, 16, 633));
    QCOMPARE(w->BevelButton1->geometry(), QRect(920, 659, 60, 22));
    QCOMPARE(w->Lversion->geometry(), QRect(8, 661, 381, 20));
}

void tst_configw::toosmallwindow()
{
    putfixture();
    Configw *w = open();
    // Heights too small for five full rows must still leave every row at least 14 plus one pixel
    // per item line, 6 pixels below the row above, and with no negative width.
    for (int value : {0, 1}) {
        w->ScrollBar1->setValue(value);
        for (int height : {64, 150, 204, 205}) {
            w->resize(300, height);
            int below = 0;
            for (int i = 0; i < Configw::rows; ++i) {
                const QRect r = w->mb(i)->geometry();
                // at least one pixel per item line above the bar's 14
                QVERIFY2(r.height() >= 14 + w->mb(i)->rowcount(), qPrintable(QString::number(height)));
                QVERIFY(r.top() >= below + 6 || i == 0);
                QVERIFY(r.width() >= 0);
                below = r.bottom() + 1;
            }
        }
    }
    w->resize(64, 64);
    QCOMPARE(w->size(), QSize(64, 64));
    QCOMPARE(w->mb(0)->width(), 0);   // the scroll bar's left (35) less 50
}

void tst_configw::click_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("before");
    QTest::addColumn<QList<QByteArray>>("sent");

    // at scroll value 0: rows show addresses 0, 1, 300 (44), 2, 3
    QTest::newRow("another item") << 0 << 2 << 0 << 1
                                  << QList<QByteArray>{hex("F0 7E 7F 05 02 00 02 00 F7"), hex("F0 7E 7F 07 00 F7")};
    QTest::newRow("item 0 of address 3") << 4 << 0 << 3 << 1
                                         << QList<QByteArray>{hex("F0 7E 7F 05 02 03 00 00 F7"),
                                                              hex("F0 7E 7F 07 00 F7")};
    // Clicking the item already lit sends nothing.
    QTest::newRow("the lit item") << 0 << 1 << 0 << 1 << QList<QByteArray>{};
    // Address 300 is outside 0 to 255, so nothing is sent and byte 44 keeps the 0 it had; opening
    // sets only bytes 0 to 3.
    QTest::newRow("address outside 0 to 255") << 2 << 1 << 44 << 0 << QList<QByteArray>{};
}

void tst_configw::click()
{
    QFETCH(int, row);
    QFETCH(int, item);
    QFETCH(int, address);
    QFETCH(int, before);
    QFETCH(QList<QByteArray>, sent);
    putfixture();
    Configw *w = open();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    yxmenu *m = w->mb(row);
    QCOMPARE(m->itemindex, before);
    const QRect cell = m->itemrect(item);
    QVERIFY(cell.isValid());
    QTest::mouseClick(m, Qt::LeftButton, {}, cell.center());
    QCOMPARE(comms->sent, sent);
    // The byte changes only when something was sent.
    const int stored = sent.isEmpty() ? before : item;
    QCOMPARE(int(midisr::Uconfig[address]), stored);
    // When nothing was sent for another item, the row keeps its lit item; in every other case the
    // clicked item is lit.
    QCOMPARE(m->itemindex, sent.isEmpty() && item != before ? before : item);
    // the stored byte is what the next fill lights
    w->Menuwrite();
    QCOMPARE(m->itemindex, stored);
}

void tst_configw::showandhide()
{
    putfixture();
    Configw *w = Configw::instance();
    QVERIFY(!w->isVisible());
    w->showconfig(true);
    QVERIFY(w->isVisible());
    // a byte that changed while the window was up shows at the next fill
    midisr::Uconfig[1] = 0;
    // Changing the byte alone does not refill the row; the next showconfig(true) does.
    QCOMPARE(w->mb(1)->itemindex, 1);
    w->BevelButton1->click();
    QVERIFY(!w->isVisible());
    w->showconfig(true);
    QCOMPARE(w->mb(1)->itemindex, 0);
    // closing only hides; the same window comes back
    QVERIFY(!w->close());
    QVERIFY(!w->isVisible());
    QCOMPARE(Configw::existing(), w);
    QCOMPARE(Configw::instance(), w);
    QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(comms->sent.isEmpty());
}

void tst_configw::position()
{
    // Replaced before the window is built, so the window places itself on this screen.
    ui.reset();
    ui = std::make_unique<onescreenui>();
    putfixture();
    config::putint("configw_left", 120);
    config::putint("configw_top", 10);
    Configw *w = Configw::instance();
    QCOMPARE(w->pos(), QPoint(120, 30));   // a stored top below 30 is raised to 30
    w->move(200, 5);
    w->Event_Moved();   // above the screen's usable area: brought down to it
    QCOMPARE(w->y(), 25);
    // Moving stores the corrected position, not the one asked for.
    QCOMPARE(config::getint("configw_left"), 200);
    QCOMPARE(config::getint("configw_top"), 25);
}

void tst_configw::wheeloverchildren_data()
{
    QTest::addColumn<QString>("target");   // object name; "" for the window itself
    QTest::newRow("window") << QString();
    QTest::newRow("scroll bar") << QStringLiteral("ScrollBar1");
    QTest::newRow("menu row") << QStringLiteral("mb(2)");
    QTest::newRow("OK button") << QStringLiteral("BevelButton1");
    QTest::newRow("version label") << QStringLiteral("Lversion");
}

void tst_configw::wheeloverchildren()
{
    QFETCH(QString, target);
    // twenty menu lines: room to see a step of three lines
    QByteArray file("[Version]\t1.0\n[Norm]\n");
    for (int i = 0; i < 20; ++i)
        file += QByteArray::number(i) + "\tMenu " + QByteArray::number(i) + "\t0\tOff\tOn\n";
    putfile(file);
    Configw *w = open();
    QCOMPARE(w->ScrollBar1->maximum(), 15);
    // Children are found by object name; "mb(2)" is the name of the third row.
    QWidget *over = target.isEmpty() ? w : w->findChild<QWidget *>(target);
    QVERIFY(over);
    // delivered as the platform delivers the wheel: to the widget under the
    // pointer, passed on to its parents while none takes it
    const auto wheel = [over](int angle) {
        const QPointF at = QRectF(over->rect()).center();
        QWheelEvent e(at, over->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        // The event is marked spontaneous, as one from the platform would be.
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(over, &e);
    };

    // one line per notch wherever the pointer is
    wheel(-120);
    QCOMPARE(w->ScrollBar1->value(), 1);
    QCOMPARE(w->mb(0)->caption(), QStringLiteral("Menu 1"));
    wheel(-60);
    QCOMPARE(w->ScrollBar1->value(), 1);   // half a notch waits for the other half
    wheel(-60);
    QCOMPARE(w->ScrollBar1->value(), 2);
    wheel(120);
    QCOMPARE(w->ScrollBar1->value(), 1);
    QCOMPARE(w->mb(0)->caption(), QStringLiteral("Menu 1"));

    // every other widget keeps the platform's lines per notch
    const int lines = QApplication::wheelScrollLines();
    // More than one line per notch is needed to tell the platform's step from the window's
    // one-line step.
    QVERIFY(lines > 1);
    QScrollBar other(Qt::Vertical);
    other.setRange(0, 50);
    other.resize(16, 200);
    const QPointF at(8, 100);
    QWheelEvent e(at, at, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(&other, &e);
    QCOMPARE(other.value(), lines);
}

QTEST_MAIN(tst_configw)
#include "tst_configw.moc"
