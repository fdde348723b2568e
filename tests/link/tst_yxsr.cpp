/*
 * Tests the yxsr helpers: the caption table for command codes, hex formatting of bytes, and four
 * text splitters in both their QString and QByteArray forms. It also tests the save, open and pdf
 * file dialogs and readfile's check of what a path names. Dialog tests build a recordingui on the
 * stack and queue answers in fileanswers and confirmanswers. Each dialog call takes the next
 * answer in order, and the test inspects what was recorded in dialogs, questions or opened.
 */
#include "link/yxsr.h"
#include "support/oddfiles.h"
#include "support/recorders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kov;

class tst_yxsr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void hex();
    void splitters_data();
    void splitters();
    void splitbytes();
    void savedialog_data();
    void savedialog();
    void savedialogconfirm();
    void opendialog();
    void pdfdialog();
    void readfile_data();
    void readfile();
};

void tst_yxsr::captions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    const struct { int code; const char *cap; } known[] = {
        {1, "[]"}, {2, "||"}, {3, ">"}, {4, "<"}, {5, ">>"}, {6, "<<"}, {11, "Goto"}, {18, "On"},
        {19, "Off"}, {20, "Rhs"}, {21, "Auto"}, {22, "Man"}, {23, "Rvw"}, {128, "-"}, {129, "+"},
        {130, "||<"}, {131, "|<"}, {132, ">|"}, {133, "M. In"}, {134, "M.Out"}, {135, ">||"},
        {136, "Loop"}, {137, "10>"}, {138, "<10"}, {142, "^"}, {143, "v"}};
    for (const auto &k : known)
        QTest::addRow("%d", k.code) << k.code << QString::fromLatin1(k.cap);
    for (int code : {0, 7, 10, 12, 17, 24, 127, 139, 141, 144, 255, -1})
        QTest::addRow("none %d", code) << code << QStringLiteral("???");
}

void tst_yxsr::captions()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QCOMPARE(yxsr::cmd2caption(code), caption);
}

void tst_yxsr::hex()
{
    QCOMPARE(yxsr::byte2hex(0), QStringLiteral("00"));
    QCOMPARE(yxsr::byte2hex(9), QStringLiteral("09"));
    QCOMPARE(yxsr::byte2hex(10), QStringLiteral("0A"));
    QCOMPARE(yxsr::byte2hex(247), QStringLiteral("F7"));
    QCOMPARE(yxsr::byte2hex(255), QStringLiteral("FF"));

    const QByteArray mb = hexbytes("F07E7F1100F7");
    // Each byte becomes two upper-case hex digits followed by one space, so six bytes give 18
    // characters.
    QCOMPARE(yxsr::mb2hex(mb, 6), QStringLiteral("F0 7E 7F 11 00 F7 "));
    QCOMPARE(yxsr::mb2hex(mb, 2), QStringLiteral("F0 7E "));
    QCOMPARE(yxsr::mb2hex(mb, 0), QString());
    // A count of zero or below gives an empty string.
    QCOMPARE(yxsr::mb2hex(mb, -3), QString());
    // a count past the buffer never reads behind it
    QCOMPARE(yxsr::mb2hex(mb, 200), QStringLiteral("F0 7E 7F 11 00 F7 "));
    QCOMPARE(yxsr::mb2hex(QByteArray(), 4), QString());
}

// Each row: the splitter, the text, and the heads of successive calls
// ("|" separated) followed by what is left after the last one.
void tst_yxsr::splitters_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("heads");
    QTest::addColumn<QString>("rest");

    // Each call returns the text up to the next separator and removes both. A last field with no
    // separator is returned whole and empties the text, so one more call returns "".
    QTest::newRow("tab fields") << "tab" << "a\tb\tc" << QStringList{"a", "b", "c", ""} << "";
    QTest::newRow("tab trims head only")
        << "tab" << " a \t b \t c " << QStringList{"a", "b", " c "} << "";
    QTest::newRow("tab keeps rest") << "tab" << " x \t y " << QStringList{"x"} << " y ";
    QTest::newRow("dot empty") << "dot" << "" << QStringList{""} << "";
    // A leading separator gives an empty head.
    QTest::newRow("dot leading") << "dot" << ".5.6" << QStringList{""} << "5.6";
    QTest::newRow("dot ip") << "dot" << "192.168.0.1"
                            << QStringList{"192", "168", "0", "1", ""} << "";
    // The strings are built with explicit lengths so their embedded zero characters survive.
    QTest::newRow("zero") << "zero" << QString::fromLatin1("Main\0Alt\0", 9)
                          << QStringList{"Main", "Alt", ""} << "";
    QTest::newRow("zero trims") << "zero" << QString::fromLatin1(" L \0R", 5) << QStringList{"L"}
                                << "R";
    QTest::newRow("space two blanks")
        << "space" << "F0  7D" << QStringList{"F0", "", "7D", ""} << "";
    // A leading space is not skipped: it ends an empty head, and the rest loses only that one
    // space.
    QTest::newRow("space no trim") << "space" << " a b" << QStringList{""} << "a b";
}

namespace {
// Templated so one helper reaches both the QString and QByteArray overloads; any name other than
// tab, dot or zero goes to splitspace2.
template <typename T>
T splitby(const QString &which, T &t)
{
    if (which == QLatin1String("tab"))
        return yxsr::splittab(t);
    if (which == QLatin1String("dot"))
        return yxsr::splitdot(t);
    if (which == QLatin1String("zero"))
        return yxsr::splitzero(t);
    return yxsr::splitspace2(t);
}
} // namespace

void tst_yxsr::splitters()
{
    QFETCH(QString, which);
    QFETCH(QString, text);
    QFETCH(QStringList, heads);
    QFETCH(QString, rest);

    // the text form
    QString t = text;
    for (const QString &h : heads)
        QCOMPARE(splitby(which, t), h);
    QCOMPARE(t, rest);

    // the byte-string form behaves the same
    QByteArray b = text.toLatin1();
    for (const QString &h : heads)
        QCOMPARE(splitby(which, b), h.toLatin1());
    QCOMPARE(b, rest.toLatin1());
}

void tst_yxsr::splitbytes()
{
    // bytes of 0x80 and above pass through a byte-string split untouched
    QByteArray t("\xE9t\xE9\0next", 8);
    QCOMPARE(yxsr::splitzero(t), QByteArray("\xE9t\xE9"));
    QCOMPARE(t, QByteArray("next"));
}

void tst_yxsr::savedialog_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("result");
    // ".yxt" is added only when the chosen name does not already contain it, in any letter case
    // and anywhere in the name, so "a.yxt.bak" and "A.YXT" are kept as chosen. An empty answer
    // stands for a cancel and gives an empty result.
    QTest::newRow("appended") << "/tmp/x/mine" << "/tmp/x/mine.yxt";
    QTest::newRow("kept") << "/tmp/x/mine.yxt" << "/tmp/x/mine.yxt";
    QTest::newRow("inside") << "/tmp/x/a.yxt.bak" << "/tmp/x/a.yxt.bak";
    QTest::newRow("any case") << "/tmp/x/A.YXT" << "/tmp/x/A.YXT";
    QTest::newRow("cancel") << "" << "";
}

void tst_yxsr::savedialog()
{
    QFETCH(QString, chosen);
    QFETCH(QString, result);
    recordingui u;
    u.fileanswers << chosen;
    QCOMPARE(yxsr::saveasyxtfile(), result);
    QCOMPARE(u.dialogs.size(), 1);
    QCOMPARE(u.dialogs[0].kind, QStringLiteral("save"));
    QCOMPARE(u.dialogs[0].title, QStringLiteral("Select a KOV-1 file"));
    QCOMPARE(u.dialogs[0].name, QStringLiteral("KOV1.yxt"));
    QCOMPARE(u.dialogs[0].folder, yxsr::yxtfolder());
    QVERIFY(u.dialogs[0].filter.contains(QStringLiteral("*.yxt")));
    QVERIFY(u.questions.isEmpty());
}

void tst_yxsr::savedialogconfirm()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath(QStringLiteral("mine"));
    QFile f(base + QStringLiteral(".yxt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    recordingui u;
    // the appended name exists: "No" cancels, "Yes" gives the name
    u.fileanswers << base << base;
    u.confirmanswers << false << true;
    QCOMPARE(yxsr::saveasyxtfile(), QString());
    QCOMPARE(u.questions.size(), 1);
    QVERIFY(u.questions[0].contains(QStringLiteral("mine.yxt")));
    QCOMPARE(yxsr::saveasyxtfile(), base + QStringLiteral(".yxt"));

    // a name chosen with its extension was confirmed by the dialog itself
    u.fileanswers << base + QStringLiteral(".yxt");
    QCOMPARE(yxsr::saveasyxtfile(), base + QStringLiteral(".yxt"));
    // Only the two appended names raised a question; the third call asked none.
    QCOMPARE(u.questions.size(), 2);
}

void tst_yxsr::opendialog()
{
    recordingui u;
    u.fileanswers << QStringLiteral("/somewhere/else.txt");
    // The chosen name comes back as it is, with no ".yxt" added; the second call has no answer
    // queued and gives an empty string.
    QCOMPARE(yxsr::openyxtfile(), QStringLiteral("/somewhere/else.txt"));
    QCOMPARE(yxsr::openyxtfile(), QString());
    QCOMPARE(u.dialogs.size(), 2);
    QCOMPARE(u.dialogs[0].kind, QStringLiteral("open"));
    QCOMPARE(u.dialogs[0].title, QStringLiteral("Select a KOV-1 file"));
    QVERIFY(u.dialogs[0].folder.endsWith(QStringLiteral("/kov1.yxt")));
    QVERIFY(u.dialogs[0].filter.contains(QStringLiteral("*.yxt")));
}

void tst_yxsr::pdfdialog()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    recordingui u;
    // The three answers are an existing file, a name that does not exist, and a cancel.
    u.fileanswers << pdf << dir.filePath(QStringLiteral("gone.pdf")) << QString();
    yxsr::openpdffile();
    yxsr::openpdffile();
    yxsr::openpdffile();
    // Only the existing file is passed on to be opened; the missing name and the cancel open
    // nothing.
    QCOMPARE(u.opened, QStringList{pdf});
    QCOMPARE(u.dialogs[0].title, QStringLiteral("Select a pdf file"));
    QCOMPARE(u.dialogs[0].folder, QCoreApplication::applicationDirPath());
    QVERIFY(u.dialogs[0].filter.contains(QStringLiteral("*.pdf")));
}

// Only a regular file within the limit is read; anything else is refused
// before a byte of it is taken, and the result says why.
void tst_yxsr::readfile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    const auto row = [](const char *kind, yxsr::readresult r) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << int(r);
    };
    row("file", yxsr::readresult::ok);
    row("empty file", yxsr::readresult::ok);
    row("file at the limit", yxsr::readresult::ok);
    row("link to a file", yxsr::readresult::ok);
    row("missing", yxsr::readresult::missing);
    row("link to nothing", yxsr::readresult::missing);
    row("folder", yxsr::readresult::notfile);
    row("pipe", yxsr::readresult::notfile);
    row("device", yxsr::readresult::notfile);
    row("oversized", yxsr::readresult::toolarge);
}

void tst_yxsr::readfile()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("x.yxt"));
    const QString target = dir.filePath(QStringLiteral("target"));
    const auto put = [](const QString &p, const QByteArray &bytes) {
        QFile f(p);
        // Succeeds only if the file opens and every byte is written; the file closes when f goes
        // out of scope.
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QByteArray expected;
    if (kind == QLatin1String("file")) {
        // A zero byte and 0xFF, kept by the explicit length 14, show the content comes back byte
        // for byte.
        expected = QByteArray("[KOV-1]\n1\t1\t5\n\0\xff", 14);
        QVERIFY(put(path, expected));
    } else if (kind == QLatin1String("empty file")) {
        QVERIFY(put(path, QByteArray()));
    } else if (kind == QLatin1String("file at the limit")) {
        // A file of exactly filelimit bytes is still accepted.
        expected = QByteArray(yxsr::filelimit, 'a');
        QVERIFY(put(path, expected));
    } else if (kind == QLatin1String("link to a file")) {
        expected = "text\n";
        QVERIFY(put(target, expected));
        // The target exists, so the link is followed and the target's bytes are read.
        QVERIFY(QFile::link(target, path));
    } else if (kind == QLatin1String("link to nothing")) {
        QVERIFY(QFile::link(target, path));
    } else if (kind != QLatin1String("missing")) {
        // Folders, pipes, devices and the oversized file are made by oddfiles; "missing" creates
        // nothing at all.
        QVERIFY(oddfiles::make(path, kind));
    }

    // data starts non-empty so the test can see it replaced: refused paths leave it empty, and
    // read files leave exactly their bytes.
    QByteArray data("old");
    QCOMPARE(int(yxsr::readfile(path, data)), result);
    QCOMPARE(data, expected);
}

QTEST_GUILESS_MAIN(tst_yxsr)
#include "tst_yxsr.moc"
