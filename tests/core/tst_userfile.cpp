// The user file: a saved image loads back equal and saves again byte for
// byte; hand-written files with faults load as far as they can; the dialogs,
// the menu and page buttons, and failures to write or read.

#include "corefixture.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/midisrconfig.h"
#include "support/childprocess.h"
#include "support/oddfiles.h"

#include <QCheckBox>
#include <QDataStream>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kov;

namespace {

// Saves the main window's user state to a .yxt file and loads it back through the window's own
// dialog actions. The fixture's ui queues supply file names and confirmations, and collect the
// dialogs, questions and messages the window produces. The image helper flattens every saved part
// into a name-to-text map, so whole states compare key by key: widget texts, list rows, the static
// midi7d, midi7e and midisr arrays, the key functions and the cue routing. Each test starts from
// openwindow's state, made in init, and cleanup resets the static arrays so no test sees another's
// values. fillimage moves every part away from that start, and loadover sets sentinel values first
// so a test can see which parts a file left untouched.
constexpr int keys = 18;

// Joins the first count values of a fixed array as decimal numbers with single spaces, so {255,
// 254} gives "255 254"; count must not exceed N.
template <size_t N>
QString values(const std::array<uint8_t, N> &a, int count = int(N))
{
    QStringList l;
    for (int i = 0; i < count; ++i)
        l << QString::number(a[size_t(i)]);
    return l.join(QLatin1Char(' '));
}

// The rows a list has, up to the rows the file holds of it.
QString rows(const yxlistbox *list, int most = 100)
{
    QStringList l;
    // Stops at the smaller of the list's row count and most, so rows beyond those the file stores
    // stay out of the comparison; rows join with '|' because a row's cells are tab-separated.
    for (int r = 0; r < list->rowCount() && r < most; ++r)
        l << list->getline(r);
    return l.join(QLatin1Char('|'));
}

// Everything the user file holds, by name, as text.
QMap<QString, QString> image(main *w)
{
    // Text values keep the map comparable with QCOMPARE and readable in a failure message, and
    // QMap's ordered keys make two images line up entry by entry.
    QMap<QString, QString> m;
    m[QStringLiteral("tolvaflag")] = QString::number(w->tolvaflag);
    m[QStringLiteral("kov1type")] = QString::number(w->kov1type);
    m[QStringLiteral("tkbdversion")] = w->tkbdversion()->text();
    m[QStringLiteral("ktolva")] = w->ktolva()->caption();
    m[QStringLiteral("nexil")] = w->nexil()->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    // Sixteen speaker rows count with nexil checked and eight without, the rows fileshape finds in
    // the file for each case.
    m[QStringLiteral("lb_names")] = rows(w->lb_names(), w->nexil()->isChecked() ? 16 : 8);
    m[QStringLiteral("lb_input")] = rows(w->lb_input(), 6);
    m[QStringLiteral("lb_output")] = rows(w->lb_output(), 3);
    m[QStringLiteral("lb_cues")] = rows(w->lb_cues());
    m[QStringLiteral("lb_qin")] = rows(w->lb_qin());
    m[QStringLiteral("GPO3")] = w->GPO3()->text();
    m[QStringLiteral("TF_name")] = w->TF_name()->text();
    m[QStringLiteral("maintrim")] = values(midi7d::maintrim);
    m[QStringLiteral("alttrim")] = values(midi7d::alttrim);
    m[QStringLiteral("minitrim")] = values(midi7d::minitrim);
    // Only the first 32 Uconfig values enter the image, though fillimage sets 40; the saved
    // [ConfigU] line holds 32.
    m[QStringLiteral("Uconfig")] = values(midisr::Uconfig, 32);
    m[QStringLiteral("nvramconfig")] = values(midi7d::nvramconfig);
    m[QStringLiteral("autosetup")] = values(midi7e::autosetup);
    m[QStringLiteral("zrelgain")] = values(midi7d::zrelgain);
    m[QStringLiteral("zrelmute")] = values(midi7d::zrelmute);
    // Keys 0-7 show both functions as first/second and keys 8-17 only the first, as the file
    // stores them; codename turns each code into its label so images compare names.
    for (int k = 0; k < keys; ++k) {
        const yxpopup *p = w->puser(k);
        QString s = p->codename(p->func1());
        if (k < 8)
            s += QLatin1Char('/') + p->codename(p->func2());
        m[QStringLiteral("puser(%1)").arg(k)] = s;
    }
    QStringList route;
    // Each byte is read as unsigned, so bytes above 127 print as 128-255 and not as negatives; an
    // empty cueroute gives an empty string.
    for (char c : w->cueroute)
        route << QString::number(uint8_t(c));
    m[QStringLiteral("cueroute")] = route.join(QLatin1Char(' '));
    // A load is expected to set this flag, so tests that compare a saved image with a loaded one
    // drop it first.
    m[QStringLiteral("valuesloaded")] = w->valuesloaded ? QStringLiteral("true") : QStringLiteral("false");
    return m;
}

QByteArray readfile(const QString &path)
{
    QFile f(path);
    // A path that cannot be opened, such as a missing file or a folder, gives an empty array,
    // which fixtures treats as not found.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writefile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    // QVERIFY can only return from this helper, so the calling test records a failed open but
    // carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Every section header in the order a save writes them; fileshape compares the file's bracketed
// lines with this list exactly, so adding or moving a section means changing it here too.
const QStringList headers{
    "[KOV-1]",       "[KOV2]",           "[Nexil]",      "[Speaker Names]", "[Input Names]",
    "[Output Names]", "[Cue Names]",     "[Qin Names]",  "[GPO-3]",         "[Main Trim]",
    "[Alt Trim]",    "[Mini Trim]",      "[ConfigU]",    "[NVramConfig]",   "[AutoSetup]",
    "[KOV-1 Keynames]", "[KOV-1 unitname]", "[Gain]",    "[Mute]",          "[cueroute]",
};

} // namespace

// Each test slot runs on a new corefixture made in init; w comes from f and is cleared with it in
// cleanup.
class tst_userfile : public QObject {
    Q_OBJECT
    corefixture *f = nullptr;
    main *w = nullptr;

    // Every file a test writes lands in the fixture's dir, which each test gets anew.
    QString path(const QString &name) const { return f->dir.filePath(name); }

    // A window as after "Demo User keys", with the arrays zeroed.
    void openwindow()
    {
        // Also called in the middle of tests to start over after saving, so the static arrays are
        // reset here and not only in cleanup.
        w = f->openwindow();
        midi7d::reset();
        midi7e::reset();
        midisr::resetconfig();
        // Setlist on each key and Setbank follow loaddemouser, so the popups and bank match the
        // demo values before any test reads them.
        w->loaddemouser();
        for (int k = 0; k < keys; ++k)
            w->puser(k)->Setlist();
        w->Setbank();
    }

    // Values other than the opening's in every part of the image.
    void fillimage()
    {
        // Every value set here differs from openwindow's, which roundtrip checks entry by entry,
        // so a part the file loses shows as a mismatch.
        w->Settolva1(3);
        w->kov1type = 3;
        w->tkbdversion()->setText(QStringLiteral("5"));
        w->nexil()->setChecked(true);
        w->initnames();   // the sixteen rows, whatever the box's handler does
        for (int r = 0; r < w->lb_names()->rowCount(); ++r) {
            // The é in each speaker name needs more than ASCII, so the file must carry it as UTF-8
            // to load back equal.
            w->lb_names()->setcelltext(r, 1, QStringLiteral("Sp%1\u00e9").arg(r));
            w->lb_names()->setcelltext(r, 2, QStringLiteral("M%1").arg(r));
        }
        for (int r = 0; r < w->lb_input()->rowCount(); ++r)
            w->lb_input()->setcelltext(r, 1, QStringLiteral("In %1").arg(r));
        for (int r = 0; r < w->lb_output()->rowCount(); ++r)
            w->lb_output()->setcelltext(r, 1, QStringLiteral("Out%1").arg(r));
        for (int r = 0; r < w->lb_cues()->rowCount(); ++r)
            w->lb_cues()->setcelltext(r, 1, QStringLiteral("Q%1").arg(r));
        for (int r = 0; r < w->lb_qin()->rowCount(); ++r)
            w->lb_qin()->setcelltext(r, 1, QStringLiteral("Qi%1").arg(r));
        w->GPO3()->setText(QStringLiteral("Door"));
        w->TF_name()->setText(QStringLiteral("Studio \u03a9"));
        for (size_t i = 0; i < 16; ++i) {
            // 200 + i runs from 200 to 215 over the sixteen entries, all within a byte.
            midi7d::maintrim[i] = uint8_t(200 + i);
            midi7d::alttrim[i] = uint8_t(i * 3);
        }
        for (size_t i = 0; i < 8; ++i)
            midi7d::minitrim[i] = uint8_t(255 - i);
        for (size_t i = 0; i < 40; ++i)
            midisr::Uconfig[i] = uint8_t(100 + i);
        for (size_t i = 0; i < 64; ++i)
            midi7d::nvramconfig[i] = uint8_t(i * 5);
        for (size_t i = 0; i < 32; ++i) {
            // 255 - 2*i runs down from 255 to 193, so autosetup holds values near the top of the
            // byte range.
            midi7e::autosetup[i] = uint8_t(255 - 2 * i);
            midi7d::zrelgain[i] = uint8_t(i + 1);
        }
        midi7d::zrelmute = {1, 0, 1, 255, 7};
        for (int k = 0; k < keys; ++k) {
            yxpopup *p = w->puser(k);
            // Offsets 3 and 7 modulo the popup's count give each key and bank a function other
            // than its neighbour's and stay inside the popup's rows; key 0 takes rows 3 and 7.
            p->putfunc1(p->rowcode((k + 3) % p->count()));
            p->putfunc2(p->rowcode((k + 7) % p->count()));
        }
        w->bank = 1;
        w->Setbank();
        // The explicit length keeps the zero byte; 0x11, 0x3F and 0x21 save as 17, 63 and 33.
        w->cueroute = QByteArray("\x03\x05\x11\x3F\x00\x21", 6);
    }

    // Loads data as a user file over old values that show where it leaves
    // them, and checks the image's "name=value" pairs.
    void loadover(const QByteArray &data, const QStringList &expected)
    {
        writefile(path(QStringLiteral("in.yxt")), data);
        // A 9 still present after loading shows that the file left that value alone.
        midi7d::maintrim.fill(9);
        midi7d::alttrim.fill(9);
        midi7d::minitrim.fill(9);
        midi7d::zrelgain.fill(9);
        midi7d::zrelmute.fill(9);
        // Six 1 bytes show which routing bytes a short line leaves, as in shortroute's expected 1
        // 2 3 1 1 1.
        w->cueroute = QByteArray(6, '\x01');
        w->GPO3()->setText(QStringLiteral("Bell"));
        w->TF_name()->setText(QStringLiteral("Hall"));
        w->puser(7)->putfunc2(53);   // "Insert"
        w->puser(8)->putfunc1(49);   // "Swap L/R"
        w->puser(9)->putfunc1(50);   // "MicLine"

        // fileanswers queues the path the next file dialog returns.
        f->ui.fileanswers << path(QStringLiteral("in.yxt"));
        w->Fileload();
        // No message: a file with faults still loads quietly as far as it can.
        QVERIFY(f->ui.messages.isEmpty());
        const QMap<QString, QString> m = image(w);
        for (const QString &e : expected) {
            // Splits at the first '=', so an entry such as "GPO3=" compares with an empty string.
            const qsizetype at = e.indexOf(QLatin1Char('='));
            QCOMPARE(m.value(e.left(at)), e.mid(at + 1));
        }
    }

private Q_SLOTS:
    void init()
    {
        // Each test gets a new fixture and a window in the demo state.
        f = new corefixture;
        openwindow();
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
        w = nullptr;
        // The static arrays belong to neither the fixture nor the window, so they are reset
        // separately after both are gone.
        midi7d::reset();
        midi7e::reset();
        midisr::resetconfig();
    }

    void roundtrip();
    void fileshape();
    void blanklines_data();
    void blanklines();
    void fixtures_data();
    void fixtures();
    void emptylines_data();
    void emptylines();
    void textsbreakinglines();
    void buttons();
    void cancelled();
    void replacing();
    void failures();
    void fullfilesystem_data();
    void fullfilesystem();
    void refused_data();
    void refused();
};

// ---- saving and loading again ----

void tst_userfile::roundtrip()
{
    fillimage();
    const QMap<QString, QString> saved = image(w);
    f->ui.fileanswers << path(QStringLiteral("a.yxt"));
    // FileSave_Action's result must be true for a completed save.
    QVERIFY(w->FileSave_Action());
    QVERIFY(f->ui.messages.isEmpty());

    // Back to the demo state; the loop then checks that every entry but valuesloaded differs, so
    // the load below must restore each one rather than happen to match.
    openwindow();
    QMap<QString, QString> fresh = image(w);
    for (auto it = saved.begin(); it != saved.end(); ++it)
        if (it.key() != QLatin1String("valuesloaded"))
            QVERIFY2(fresh.value(it.key()) != it.value(), qPrintable(it.key()));

    f->ui.fileanswers << path(QStringLiteral("a.yxt"));
    QVERIFY(w->FileLoad_Action());
    QMap<QString, QString> loaded = image(w);
    // take removes valuesloaded, so the comparison that follows covers only saved parts, while
    // this line checks that the load set it true.
    QCOMPARE(loaded.take(QStringLiteral("valuesloaded")), QStringLiteral("true"));
    QMap<QString, QString> expected = saved;
    expected.remove(QStringLiteral("valuesloaded"));
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(loaded.value(it.key()), it.value());
    QVERIFY(f->ui.messages.isEmpty());
    // the cue matrix shows the loaded routing, so its next edit builds on it
    QCOMPARE(w->s_cues, w->cueroute);
    // The lights follow the loaded routing too: 0 and 1 lit, 2 not.
    QVERIFY(w->sls(0)->lit() && w->sls(1)->lit() && !w->sls(2)->lit());

    // saving the loaded image gives the same bytes
    f->ui.fileanswers << path(QStringLiteral("b.yxt"));
    w->User2file();
    // Equal bytes mean no value drifts across save, load and save again.
    QCOMPARE(readfile(path(QStringLiteral("b.yxt"))), readfile(path(QStringLiteral("a.yxt"))));

    w->q1_action(0);
    // q1_action(0) turns the first byte from 3 to 4 and leaves the other five, so the edit started
    // from the loaded bytes, not the demo routing.
    QCOMPARE(w->cueroute, QByteArray("\x03\x04\x11\x3F\x00\x21", 6));
}

void tst_userfile::fileshape()
{
    fillimage();
    f->ui.fileanswers << path(QStringLiteral("a.yxt"));
    w->User2file();
    const QByteArray data = readfile(path(QStringLiteral("a.yxt")));
    // Lines end in LF only, the last one included.
    QVERIFY(data.endsWith('\n'));
    QVERIFY(!data.contains('\r'));
    const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));

    QStringList heads;
    for (const QString &l : lines)
        if (l.startsWith(QLatin1Char('[')))
            heads << l;
    // Every header present once, in order, and no other line starts with '['.
    QCOMPARE(heads, headers);

    const auto after = [&lines](const char *header, int n = 1) {
        return lines.at(lines.indexOf(QString::fromLatin1(header)) + n);
    };
    // 3, 3 and 5 are the tolva, kov1type and keyboard version fillimage set, followed by ktolva's
    // caption.
    QCOMPARE(after("[KOV-1]"), QStringLiteral("3\t3\t5\tQ-rel"));
    QCOMPARE(after("[KOV-1]", 2), QStringLiteral("[KOV2]"));
    QCOMPARE(after("[Nexil]"), QStringLiteral("true"));
    QCOMPARE(after("[Speaker Names]"), QStringLiteral("Left\tSp0\u00e9\tM0"));
    // The sixteenth row's first cell is empty.
    QCOMPARE(after("[Speaker Names]", 16), QStringLiteral("\tSp15\u00e9\tM15"));
    QCOMPARE(after("[Speaker Names]", 17), QStringLiteral("[Input Names]"));
    // A number line ends every value with a tab, so n values give n tabs, as minitrim's eight 255
    // - i values show.
    QCOMPARE(after("[Mini Trim]"), QStringLiteral("255\t254\t253\t252\t251\t250\t249\t248\t"));
    // 32 tabs means 32 Uconfig values, though fillimage set 40.
    QCOMPARE(after("[ConfigU]").count(QLatin1Char('\t')), 32);
    QCOMPARE(after("[Mute]"), QStringLiteral("1\t0\t1\t255\t7\t"));
    // Routing bytes are written in decimal: 0x11 as 17, 0x3F as 63, 0x21 as 33.
    QCOMPARE(after("[cueroute]"), QStringLiteral("3\t5\t17\t63\t0\t33\t"));
    QCOMPARE(after("[KOV-1 unitname]"), QStringLiteral("Studio \u03a9"));
    // keys 0-7 with both banks, 8-17 with the first
    QCOMPARE(after("[KOV-1 Keynames]", 1).count(QLatin1Char('\t')), 1);
    QCOMPARE(after("[KOV-1 Keynames]", 9).count(QLatin1Char('\t')), 0);
    // Eighteen key lines lie between the header and the unit name.
    QCOMPARE(after("[KOV-1 Keynames]", 19), QStringLiteral("[KOV-1 unitname]"));

    // without the expansion unit, eight speaker rows; no routing, an empty line
    w->nexil()->setChecked(false);
    w->cueroute.clear();
    f->ui.fileanswers << path(QStringLiteral("b.yxt"));
    w->User2file();
    const QStringList b = QString::fromUtf8(readfile(path(QStringLiteral("b.yxt")))).split(QLatin1Char('\n'));
    // Eight speaker rows, so the next header is nine lines down.
    QCOMPARE(b.at(b.indexOf(QStringLiteral("[Speaker Names]")) + 9), QStringLiteral("[Input Names]"));
    // From [cueroute] to the end: the header, the empty routing line, and the empty piece that
    // split leaves after the final newline.
    QCOMPARE(b.mid(b.indexOf(QStringLiteral("[cueroute]"))), (QStringList{"[cueroute]", "", ""}));
}

// A saved file with blank lines added where a text editor or a hand leaves
// them loads the same image as the file itself.
void tst_userfile::blanklines_data()
{
    QTest::addColumn<bool>("before");       // ahead of the first header
    QTest::addColumn<bool>("between");      // ahead of every later header
    QTest::addColumn<bool>("afterlines");   // after every line but the keys'
    QTest::addColumn<int>("trailing");      // at the end
    QTest::addColumn<QByteArray>("lineend");

    // The last two rows put blanks everywhere and also change the line ends to CR LF and to bare
    // CR.
    QTest::newRow("between sections") << false << true << false << 0 << QByteArray("\n");
    QTest::newRow("at the end") << false << false << false << 3 << QByteArray("\n");
    QTest::newRow("before the first header") << true << false << false << 0 << QByteArray("\n");
    QTest::newRow("after every line but the keys'") << false << false << true << 0 << QByteArray("\n");
    QTest::newRow("everywhere, CR LF") << true << true << true << 2 << QByteArray("\r\n");
    QTest::newRow("everywhere, CR") << true << true << true << 2 << QByteArray("\r");
}

void tst_userfile::blanklines()
{
    QFETCH(bool, before);
    QFETCH(bool, between);
    QFETCH(bool, afterlines);
    QFETCH(int, trailing);
    QFETCH(QByteArray, lineend);

    fillimage();
    QMap<QString, QString> saved = image(w);
    saved.remove(QStringLiteral("valuesloaded"));
    f->ui.fileanswers << path(QStringLiteral("a.yxt"));
    w->User2file();

    QList<QByteArray> lines = readfile(path(QStringLiteral("a.yxt"))).split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());   // the end of the last line
    QByteArray edited;
    if (before)
        edited += lineend + lineend;
    // No blank goes after a key line, since an empty line in the key section keeps a key's place
    // and would shift the keys after it.
    bool keys = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &l = lines.at(i);
        const bool header = l.startsWith('[');
        // i > 0 keeps the first header free of a blank here; the 'before' column covers that
        // place.
        if (header && between && i > 0)
            edited += lineend;
        if (header && l != "[KOV2]")
            keys = l == "[KOV-1 Keynames]";
        edited += l + lineend;
        if (afterlines && !keys)
            edited += lineend;
    }
    for (int i = 0; i < trailing; ++i)
        edited += lineend;
    writefile(path(QStringLiteral("b.yxt")), edited);

    openwindow();
    f->ui.fileanswers << path(QStringLiteral("b.yxt"));
    w->Fileload();
    QVERIFY(f->ui.messages.isEmpty());
    QMap<QString, QString> loaded = image(w);
    loaded.remove(QStringLiteral("valuesloaded"));
    // Every saved entry, valuesloaded aside, must come back from the edited file.
    for (auto it = saved.begin(); it != saved.end(); ++it)
        QCOMPARE(loaded.value(it.key()), it.value());
}

// ---- hand-written files ----

void tst_userfile::fixtures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("lineend");   // empty: as the file has them
    QTest::addColumn<QStringList>("expected");  // "name=value" of the image
    // Nine is loadover's sentinel, so a run of 9s is a value the file left alone.
    const QString nines16 = QStringLiteral("9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9");
    const QString mute = QStringLiteral("zrelmute=1 2 3 4 5");

    // puser(8) and puser(9) expect the sentinel functions loadover set, so this file leaves those
    // keys as they were, while puser(7) must change.
    QTest::newRow("no KOV2 marker")
        << "nokov2.yxt" << QByteArray()
        << QStringList{"puser(0)=H/P/HP A/B", "puser(7)=T/B 1/T/B 2", "puser(8)=Swap L/R",
                       "puser(9)=MicLine", "puser(10)=Listen 1", "puser(13)=L-R", "puser(14)=Spk Solo",
                       "puser(15)=Mono", "puser(16)=U.Bank", "puser(17)=Select Page", mute};
    // Extra values are dropped: minitrim keeps eight, zrelgain 32, and the load still counts as
    // done.
    QTest::newRow("too many values")
        << "toomany.yxt" << QByteArray()
        << QStringList{"minitrim=1 2 3 4 5 6 7 8", mute,
                       "alttrim=5 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9",
                       "zrelgain=1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 "
                       "28 29 30 31 32",
                       "valuesloaded=true"};
    // Where a 9 remains in maintrim or zrelgain, the file's value there was left unused.
    QTest::newRow("values outside 0-255 and not numbers")
        << "badnumbers.yxt" << QByteArray()
        << QStringList{"tolvaflag=-1", "kov1type=2", "tkbdversion=7",
                       "maintrim=1 9 3 9 9 9 9 8 9 255 0 9 9 9 9 9", "cueroute=1 2 1 4 5 6",
                       "zrelgain=7 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9"};
    QTest::newRow("short routing keeps the old bytes it lacks")
        << "shortroute.yxt" << QByteArray() << QStringList{"cueroute=1 2 3 1 1 1"};
    QTest::newRow("empty lines: a key keeps its place, a list gets no row")
        << "emptyname.yxt" << QByteArray()
        << QStringList{"lb_input=Main\tDesk|Stereo 1\tTape", "puser(7)=T/B 1/T/B 2",
                       "puser(8)=Swap L/R", "puser(9)=Sum", "puser(10)=Listen 1",
                       "puser(17)=Select Page", "GPO3=", mute};
    // One expected image for the same file with three kinds of line end.
    const QStringList small{"tolvaflag=1", "kov1type=1", "tkbdversion=5", "ktolva=Tolva", "nexil=false",
                            "lb_output=Main\tBig|Alternate\tNear|Mini\tTiny", "GPO3=Lamp",
                            "maintrim=10 11 12 9 9 9 9 9 9 9 9 9 9 9 9 9", "TF_name=Room 2",
                            "cueroute=1 2 4 8 16 32"};
    QTest::newRow("CR LF") << "crlf.yxt" << QByteArray() << small;
    // fixtures rewrites the file's CR LF pairs to the given ending for these two rows.
    QTest::newRow("CR") << "crlf.yxt" << QByteArray("\r") << small;
    QTest::newRow("LF") << "crlf.yxt" << QByteArray("\n") << small;
    QTest::newRow("unknown headers")
        << "unknownheader.yxt" << QByteArray()
        << QStringList{"maintrim=4 9 9 9 9 9 9 9 9 9 9 9 9 9 9 9", "alttrim=" + nines16,
                       "minitrim=6 9 9 9 9 9 9 9", mute};
    QTest::newRow("key codes")
        << "keycodes.yxt" << QByteArray()
        << QStringList{"puser(0)=H/P/HP A/B", "puser(4)=Spk.Solo/Spk.Mute",
                       "puser(7)=GPO-3/Insert",   // 999 keeps the second bank's function
                       "puser(8)=Swap L/R", "puser(9)=MicLine", "puser(10)=Alt L/S",
                       "puser(13)=Alt I/P", "puser(14)=Spk Solo", "puser(15)=Mono",
                       "puser(16)=Spk Mute", "puser(17)=Cues Pg", mute};
    // Bytes that are not valid UTF-8 still load into the texts, and valuesloaded stays false.
    QTest::newRow("not UTF-8")
        << "latin1.yxt" << QByteArray()
        << QStringList{QStringLiteral("GPO3=Caf\u00e9"), QStringLiteral("TF_name=Studio \u00b5"),
                       "valuesloaded=false"};
}

void tst_userfile::fixtures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, lineend);
    QFETCH(QStringList, expected);

    // QFINDTESTDATA finds the file beside the test; an empty read means it was not found.
    QByteArray data = readfile(QFINDTESTDATA(QStringLiteral("fixtures/") + file));
    QVERIFY(!data.isEmpty());
    // Only CR LF pairs are rewritten, so the file must use CR LF throughout for these rows to test
    // anything.
    if (!lineend.isEmpty())
        data.replace("\r\n", lineend);
    loadover(data, expected);
}

// Empty lines carry nothing, except where the writer writes them.
void tst_userfile::emptylines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a one-line section's first line is its value, also when empty")
        << QByteArray("[GPO-3]\n\n[KOV-1 unitname]\n\n[cueroute]\n\n")
        << QStringList{"GPO3=", "TF_name=", "cueroute="};
    QTest::newRow("further empty lines there keep the value")
        << QByteArray("[GPO-3]\nDoor\n\n\n[KOV-1 unitname]\nRoom\n\n[cueroute]\n1\t2\t3\t4\t5\t6\t\n\n")
        << QStringList{"GPO3=Door", "TF_name=Room", "cueroute=1 2 3 4 5 6"};
    QTest::newRow("a later line still wins")
        << QByteArray("[GPO-3]\n\nDoor\n") << QStringList{"GPO3=Door"};
    // [Mute] with an empty first line keeps the sentinel 9s, while the one-line GPO-3 section
    // takes the empty value.
    QTest::newRow("CR LF, and a header ends the section")
        << QByteArray("[GPO-3]\r\n\r\n[KOV-1 unitname]\r\nRoom\r\n\r\n[Mute]\r\n\r\n")
        << QStringList{"GPO3=", "TF_name=Room", "zrelmute=9 9 9 9 9"};
    QTest::newRow("no rows in a list")
        << QByteArray("[Output Names]\n\nMain\tBig\n\n\nAlternate\tNear\nMini\tTiny\n\n")
        << QStringList{"lb_output=Main\tBig|Alternate\tNear|Mini\tTiny"};
    // GPO3, TF_name and cueroute keep loadover's Bell, Hall and 1s because the data has none of
    // their sections.
    QTest::newRow("nothing in other sections, or before the first")
        << QByteArray("\n\n[KOV-1]\n\n3\t3\t5\n\n[Nexil]\n\ntrue\n\n[Mute]\n\n1\t2\t3\t4\t5\t\n\n")
        << QStringList{"tolvaflag=3", "nexil=true", "zrelmute=1 2 3 4 5", "GPO3=Bell", "TF_name=Hall",
                       "cueroute=1 1 1 1 1 1"};
}

void tst_userfile::emptylines()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    loadover(data, expected);
}

// TAB, CR and LF inside a text would break its line: they are saved as blanks.
void tst_userfile::textsbreakinglines()
{
    // Each TAB, CR and LF becomes one blank, so "x\ry\nz" loads as "x y z".
    w->GPO3()->setText(QStringLiteral("a\tb"));
    w->TF_name()->setText(QStringLiteral("x\ry\nz"));
    w->lb_output()->setcelltext(1, 1, QStringLiteral("p\tq"));
    f->ui.fileanswers << path(QStringLiteral("t.yxt"));
    w->User2file();
    openwindow();
    f->ui.fileanswers << path(QStringLiteral("t.yxt"));
    w->Fileload();
    QCOMPARE(w->GPO3()->text(), QStringLiteral("a b"));
    QCOMPARE(w->TF_name()->text(), QStringLiteral("x y z"));
    QCOMPARE(w->lb_output()->getline(1), QStringLiteral("Alternate\tp q"));
    // The output list keeps its three rows after the load.
    QCOMPARE(w->lb_output()->rowCount(), 3);
}

// ---- how the user reaches it ----

void tst_userfile::buttons()
{
    w->GPO3()->setText(QStringLiteral("Bell"));
    f->ui.fileanswers << path(QStringLiteral("k.yxt"));
    w->kreadfile1()->click();   // "Write File"
    // Exactly one dialog: a save dialog with this title and suggested name.
    QCOMPARE(f->ui.dialogs.size(), 1);
    QCOMPARE(f->ui.dialogs.at(0).kind, QStringLiteral("save"));
    QCOMPARE(f->ui.dialogs.at(0).title, QStringLiteral("Select a KOV-1 file"));
    QCOMPARE(f->ui.dialogs.at(0).name, QStringLiteral("KOV1.yxt"));
    QVERIFY(QFile::exists(path(QStringLiteral("k.yxt"))));

    w->GPO3()->setText(QStringLiteral("Horn"));
    f->ui.fileanswers << path(QStringLiteral("k.yxt"));
    w->kreadfile()->click();    // "Read File"
    QCOMPARE(f->ui.dialogs.at(1).kind, QStringLiteral("open"));
    // Bell is back, so the read button loaded the file the write button made.
    QCOMPARE(w->GPO3()->text(), QStringLiteral("Bell"));
}

void tst_userfile::cancelled()
{
    fillimage();
    const QMap<QString, QString> before = image(w);
    w->User2file();   // no answer: cancelled
    // With no queued answer this dialog is cancelled too; the next call picks a file that does not
    // exist.
    w->Fileload();
    f->ui.fileanswers << path(QStringLiteral("missing.yxt"));
    w->Fileload();
    // One dialog per call; a missing file gives no message, the image is unchanged and no .yxt
    // file is made.
    QCOMPARE(f->ui.dialogs.size(), 3);
    QCOMPARE(image(w), before);
    QVERIFY(f->ui.messages.isEmpty());
    QCOMPARE(QDir(f->dir.path()).entryList({QStringLiteral("*.yxt")}), QStringList());
}

// A name typed without ".yxt" whose ".yxt" file exists is replaced only when
// the user says so.
void tst_userfile::replacing()
{
    const QString target = path(QStringLiteral("old.yxt"));
    writefile(target, "keep me\n");
    // A name without .yxt, so the save adds it and meets the existing old.yxt.
    f->ui.fileanswers << path(QStringLiteral("old"));
    // confirmanswers answers the replace question: no this time, yes in the second save.
    f->ui.confirmanswers << false;
    w->User2file();
    QCOMPARE(f->ui.questions.size(), 1);
    QVERIFY(f->ui.questions.at(0).contains(QStringLiteral("old.yxt")));
    QCOMPARE(readfile(target), QByteArray("keep me\n"));

    f->ui.fileanswers << path(QStringLiteral("old"));
    f->ui.confirmanswers << true;
    w->User2file();
    QVERIFY(readfile(target).startsWith("[KOV-1]\n"));
}

void tst_userfile::failures()
{
    // a folder that does not exist: nothing written, a message with the path
    const QString nowhere = path(QStringLiteral("no/such/folder/x.yxt"));
    f->ui.fileanswers << nowhere;
    w->User2file();
    QCOMPARE(f->ui.messages.size(), 1);
    // Messages give the path with the platform's native separators.
    QVERIFY(f->ui.messages.at(0).contains(QDir::toNativeSeparators(nowhere)));
    QVERIFY(!QFile::exists(nowhere));

    // a path that cannot be read as a file: nothing changes, a message
    const QString folder = path(QStringLiteral("folder.yxt"));
    // A folder named like a user file, so opening it as a file fails.
    QVERIFY(QDir(f->dir.path()).mkdir(QStringLiteral("folder.yxt")));
    const QMap<QString, QString> before = image(w);
    f->ui.fileanswers << folder;
    w->Fileload();
    QCOMPARE(f->ui.messages.size(), 2);
    QVERIFY(f->ui.messages.at(1).contains(QDir::toNativeSeparators(folder)));
    // A failed read changes nothing in the image.
    QCOMPARE(image(w), before);
}

// A save that runs out of room part way (a file-size limit in a child process
// stands in for a full disk) leaves the old file whole and says so.
void tst_userfile::fullfilesystem_data()
{
    QTest::addColumn<int>("limit");   // bytes a file may grow to
    QTest::newRow("no room at all") << 0;
    QTest::newRow("room for part") << 1024;
}

void tst_userfile::fullfilesystem()
{
    QFETCH(int, limit);
    const QString target = path(QStringLiteral("a.yxt"));
    f->ui.fileanswers << target;
    w->User2file();
    const QByteArray old = readfile(target);
    // The first save must exceed 1024 bytes, so the 1024 row cuts the second save part way
    // through.
    QVERIFY(old.size() > 1024);
    // New values, so a partly written file would differ from the old bytes.
    fillimage();

    bool ok = false;
    // The save runs in a child process under the size limit, and the lambda streams the child's
    // messages back, to be read from out below.
    const QByteArray out = childprocess::run(
        limit,
        [&](QDataStream &s) {
            f->ui.fileanswers << target;
            w->User2file();
            s << f->ui.messages;
        },
        ok);
    QVERIFY(ok);
    QStringList messages;
    QDataStream s(out);
    s >> messages;
    QCOMPARE(readfile(target), old);   // byte for byte, not cut short
    // Only a.yxt remains, hidden files included, so no other a.yxt* file is left beside it.
    QCOMPARE(QDir(f->dir.path()).entryList({QStringLiteral("a.yxt*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("a.yxt")});
    // Exactly one message, naming the file in native form.
    QCOMPARE(messages, QStringList{QStringLiteral("The file could not be written: ") + QDir::toNativeSeparators(target)});
}

// A file that is not a regular file, or is far larger than any user file, is
// not read: a message names it and nothing changes.
void tst_userfile::refused_data()
{
    // oddfiles supplies the rows, with the kind and why columns that refused fetches.
    oddfiles::addrows();
}

void tst_userfile::refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    // a file that would change everything if it were read
    fillimage();
    f->ui.fileanswers << path(QStringLiteral("a.yxt"));
    w->User2file();
    openwindow();
    // before is the demo image, which reading x.yxt would change.
    const QMap<QString, QString> before = image(w);

    const QString target = path(QStringLiteral("x.yxt"));
    // make builds the odd kind of file at target from the saved bytes, so the content would change
    // the image if it were read.
    QVERIFY(oddfiles::make(target, kind, readfile(path(QStringLiteral("a.yxt")))));
    f->ui.fileanswers << target;
    w->Fileload();
    QCOMPARE(f->ui.messages,
             QStringList{QStringLiteral("The file was not read, ") + why + QStringLiteral(": ")
                         + QDir::toNativeSeparators(target)});
    // The refused file leaves every part of the image as it was.
    QCOMPARE(image(w), before);
}

// QTEST_MAIN supplies the program's entry point and the application object the widgets need; the
// moc include builds this file's Q_OBJECT class.
QTEST_MAIN(tst_userfile)
#include "tst_userfile.moc"
