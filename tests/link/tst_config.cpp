#include "link/config.h"
#include "support/childprocess.h"
#include "support/oddfiles.h"
#include "support/recorders.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace kov;

class tst_config : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void emptytable();
    void missingfile();
    void putget();
    void writesonlyonchange();
    void keysignorecase();
    void load_data();
    void load();
    void escapedroundtrip_data();
    void escapedroundtrip();
    void plainfileunchanged();
    void fulltable();
    void failedwrite();
    void fullfilesystem_data();
    void fullfilesystem();
    void refused_data();
    void refused();
    void windowpoz();

private:
    QByteArray readfile() const;
    void writefile(const QByteArray &bytes) const;
    QTemporaryDir *dir = nullptr;
    recordingui *u = nullptr;
};

void tst_config::init()
{
    config::reset();
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    config::setfolder(dir->path());
    u = new recordingui;
}

void tst_config::cleanup()
{
    delete u;
    delete dir;
    config::reset();
}

QByteArray tst_config::readfile() const
{
    QFile f(config::filepath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void tst_config::writefile(const QByteArray &bytes) const
{
    QFile f(dir->filePath(QStringLiteral("kov1.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void tst_config::emptytable()
{
    writefile(QByteArray());
    config::initconfig(QStringLiteral("kov1"));
    QVERIFY(u->messages.isEmpty());
    QCOMPARE(config::getstring("x"), QByteArray());
    QCOMPARE(config::getint("x"), -1);
    QCOMPARE(config::getint0("x"), 0);
    QCOMPARE(config::getbool("x"), false);
    QWidget w;
    w.move(100, 5);
    config::getwindowpoz(&w, "main");
    QCOMPARE(w.pos(), QPoint(100, 5));
}

void tst_config::missingfile()
{
    config::initconfig(QStringLiteral("kov1"));
    QCOMPARE(config::filename, QStringLiteral("kov1.ini"));
    QCOMPARE(u->messages, QStringList{QStringLiteral("config file missing ") + dir->filePath(QStringLiteral("kov1.ini"))});
    QCOMPARE(config::getint("metersize"), -1);
    // the first change creates it
    config::putint("metersize", 15);
    const QByteArray file = readfile();
    QCOMPARE(file.count('\n'), 256);
    QVERIFY(file.startsWith("metersize\n15\n\n"));
}

void tst_config::putget()
{
    config::initconfig(QStringLiteral("kov1"));
    config::putint("tolvaflag", -1);
    QCOMPARE(config::getstring("tolvaflag"), QByteArray("-1"));
    QCOMPARE(config::getint("tolvaflag"), -1);
    config::putbool("testmode", true);
    QCOMPARE(config::getstring("testmode"), QByteArray("true"));
    QVERIFY(config::getbool("testmode"));
    config::putstring("testmode", "TRUE");
    QVERIFY(config::getbool("testmode"));
    config::putbool("testmode", false);
    QVERIFY(!config::getbool("testmode"));
    config::putconfig("Minport", QVariant(QStringLiteral("1:In - ALSA")));
    QCOMPARE(config::getstring("Minport"), QByteArray("1:In - ALSA"));

    // present but empty: found, reads as 0
    config::putstring("blank", "");
    QCOMPARE(config::getint("blank"), 0);
    QCOMPARE(config::getint0("blank"), 0);
    // text that is not a plain integer
    config::putstring("odd", " 42 ");
    QCOMPARE(config::getint("odd"), 42);
    config::putstring("odd", "12abc");
    QCOMPARE(config::getint("odd"), 0);
    config::putstring("odd", "99999999999");
    QCOMPARE(config::getint("odd"), INT32_MAX);
}

void tst_config::writesonlyonchange()
{
    config::initconfig(QStringLiteral("kov1"));
    config::putint("metersize", 20);
    QVERIFY(QFile::remove(config::filepath()));
    config::putint("metersize", 20);   // unchanged: no write
    QVERIFY(!QFile::exists(config::filepath()));
    config::putstring("newkey", "");   // claims a pair, nothing to write
    QVERIFY(!QFile::exists(config::filepath()));
    QCOMPARE(config::findconfig("newkey"), 1);
    QVERIFY(config::cfound);
    // the next change writes both
    config::putstring("cuelabel0", "Mix");
    QVERIFY(readfile().startsWith("metersize\n20\nnewkey\n\ncuelabel0\nMix\n"));
    // values compare byte for byte: a change of letter case is a change
    QVERIFY(QFile::remove(config::filepath()));
    config::putstring("cuelabel0", "MIX");
    QVERIFY(QFile::exists(config::filepath()));
    QCOMPARE(config::getstring("cuelabel0"), QByteArray("MIX"));
}

void tst_config::keysignorecase()
{
    config::initconfig(QStringLiteral("kov1"));
    config::putint("Main_Left", 7);
    QCOMPARE(config::getint("main_left"), 7);
    config::putint("MAIN_LEFT", 8);
    QCOMPARE(config::findconfig("main_left"), 0);
    QCOMPARE(config::getint("Main_Left"), 8);
    QCOMPARE(config::findconfig("other"), 1);
    QVERIFY(!config::cfound);
}

// A file as it lies on disk, and what a few keys read afterwards.
void tst_config::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("keys");
    QTest::addColumn<QByteArrayList>("values");   // "<absent>" when not found

    QTest::newRow("empty") << QByteArray() << QByteArrayList{"a"} << QByteArrayList{"<absent>"};
    QTest::newRow("lf") << QByteArray("a\n1\nb\n2\n") << QByteArrayList{"a", "b"}
                        << QByteArrayList{"1", "2"};
    QTest::newRow("crlf") << QByteArray("a\r\n1\r\nb\r\n2\r\n") << QByteArrayList{"a", "b"}
                          << QByteArrayList{"1", "2"};
    QTest::newRow("cr") << QByteArray("a\r1\rb\r2\r") << QByteArrayList{"a", "b"}
                        << QByteArrayList{"1", "2"};
    QTest::newRow("mixed, no last end")
        << QByteArray("a\r\n1\nb\r2") << QByteArrayList{"a", "b"} << QByteArrayList{"1", "2"};
    QTest::newRow("three lines") << QByteArray("a\n1\nb\n") << QByteArrayList{"a", "b"}
                                 << QByteArrayList{"1", ""};
    QTest::newRow("binary") << QByteArray("cues0\n\x01\x02\x80\xff\x7f\x00\nx\ny\n", 17)
                            << QByteArrayList{"cues0", "x"}
                            << QByteArrayList{QByteArray("\x01\x02\x80\xff\x7f\x00", 6), "y"};
    QTest::newRow("gap stops search")
        << QByteArray("a\n1\nb\n2\n\n\nc\n3\n") << QByteArrayList{"b", "c"}
        << QByteArrayList{"2", "<absent>"};
    QTest::newRow("first duplicate wins")
        << QByteArray("x\n0\nk\nfirst\ny\n0\nz\n0\nk\nlast\n") << QByteArrayList{"k"}
        << QByteArrayList{"first"};

    QByteArray big;
    for (int i = 0; i < 150; ++i)
        big += "k" + QByteArray::number(i) + "\n" + QByteArray::number(i) + "\n";
    QTest::newRow("300 lines") << big << QByteArrayList{"k0", "k127", "k128", "k149"}
                               << QByteArrayList{"0", "127", "<absent>", "<absent>"};
}

void tst_config::load()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, keys);
    QFETCH(QByteArrayList, values);
    writefile(file);
    config::initconfig(QStringLiteral("kov1"));
    QVERIFY(u->messages.isEmpty());
    for (int i = 0; i < keys.size(); ++i) {
        const QByteArray v = config::getstring(keys[i]);
        QCOMPARE(config::cfound ? v : QByteArray("<absent>"), values[i]);
    }
    // a save keeps what was read and writes 256 lines
    QVERIFY(config::saveconfig());
    QCOMPARE(readfile().count('\n'), 256);
    const auto before = config::parray;
    config::initconfig(QStringLiteral("kov1"));
    QVERIFY(config::parray == before);
}

void tst_config::escapedroundtrip_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("lf") << QByteArray("\x01\n\x03\x04\x05\x06", 6);
    QTest::newRow("cr") << QByteArray("\r\x02\x03\x04\x05\x06\x07", 7);
    QTest::newRow("crlf") << QByteArray("ab\r\ncd");
    QTest::newRow("nul") << QByteArray("\0\0\0\0\0\x3f", 6);
    QTest::newRow("lone nl") << QByteArray("\n");
    QTest::newRow("marker") << config::escapemarker + "41";
    QTest::newRow("marker, bad hex") << config::escapemarker + "zz";
    QTest::newRow("high bytes") << QByteArray("\x80\xfe\xff");
}

void tst_config::escapedroundtrip()
{
    QFETCH(QByteArray, value);
    config::initconfig(QStringLiteral("kov1"));
    config::putstring("before", "1");
    config::putstring("cues3", value);
    config::putstring("after", "2");
    config::initconfig(QStringLiteral("kov1"));
    QCOMPARE(config::getstring("before"), QByteArray("1"));
    QCOMPARE(config::getstring("cues3"), value);
    QCOMPARE(config::getstring("after"), QByteArray("2"));
    QCOMPARE(config::findconfig("after"), 2);
    QCOMPARE(readfile().count('\n'), 256);
}

void tst_config::plainfileunchanged()
{
    // a file without anything to escape is written back byte for byte
    QByteArray file = "main_left\n-20\nMinport\n1:USB MIDI - ALSA\ncuelabel2\nMix \xe9\n";
    file += QByteArray(256 - 6, '\n');
    writefile(file);
    config::initconfig(QStringLiteral("kov1"));
    QVERIFY(config::saveconfig());
    QCOMPARE(readfile(), file);
}

void tst_config::fulltable()
{
    config::initconfig(QStringLiteral("kov1"));
    for (int i = 0; i < config::pairs; ++i)
        config::putint("k" + QByteArray::number(i), i);
    QCOMPARE(config::getint("k127"), 127);
    config::putint("extra", 5);
    QVERIFY(!config::cfound);
    QCOMPARE(config::getint("extra"), -1);
    QCOMPARE(config::getint("k0"), 0);   // pair 0 untouched
    config::initconfig(QStringLiteral("kov1"));
    QCOMPARE(config::getint("k0"), 0);
    QCOMPARE(config::getint("k127"), 127);
}

void tst_config::failedwrite()
{
    // a folder that cannot exist: its parent is a file
    QFile blocker(dir->filePath(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    config::setfolder(dir->filePath(QStringLiteral("blocker/sub")));
    config::initconfig(QStringLiteral("kov1"));
    u->messages.clear();

    config::putint("a", 1);
    config::putint("a", 2);
    QCOMPARE(u->messages.size(), 1);   // one message for a run of failures
    QVERIFY(u->messages[0].startsWith(QStringLiteral("config file not saved ")));
    QCOMPARE(config::getint("a"), 2);  // the table keeps the value

    // once a write works again, the next failure is reported again
    config::setfolder(dir->path());
    config::putint("a", 3);
    QCOMPARE(config::getint("a"), 3);
    QVERIFY(readfile().startsWith("a\n3\n"));
    config::setfolder(dir->filePath(QStringLiteral("blocker/sub")));
    config::putint("a", 4);
    QCOMPARE(u->messages.size(), 2);

    // a failed write leaves the old file whole
    config::setfolder(dir->path());
    QVERIFY(readfile().startsWith("a\n3\n"));
}

// A save that runs out of room part way (a file-size limit in a child process
// stands in for a full disk) leaves the old file whole and says so once; the
// table keeps every value and the next save with room writes them all.
void tst_config::fullfilesystem_data()
{
    QTest::addColumn<int>("limit");       // bytes a file may grow to
    QTest::addColumn<int>("valuesize");   // of the value that makes the file too large
    QTest::newRow("no room at all") << 0 << 3000;
    QTest::newRow("room for part, written when flushed") << 1024 << 3000;
    QTest::newRow("room for 4096 bytes, written at once") << 4096 << 40000;
}

void tst_config::fullfilesystem()
{
    QFETCH(int, limit);
    QFETCH(int, valuesize);
    config::initconfig(QStringLiteral("kov1"));
    config::putint("main_left", 10);
    config::putstring("cuelabel0", "Mix");
    const QByteArray old = readfile();
    QCOMPARE(old.count('\n'), 256);
    u->messages.clear();
    const QByteArray big(valuesize, 'x');

    bool ok = false;
    const QByteArray out = childprocess::run(
        limit,
        [&](QDataStream &s) {
            config::putstring("cues0", big);   // fails part way
            config::putint("main_left", 11);   // fails again
            const bool kept = config::getstring("cues0") == big && config::getint("main_left") == 11;
            const QByteArray ondisk = readfile();
            const QStringList files = QDir(dir->path()).entryList(QDir::Files | QDir::Hidden);
            const QStringList messages = u->messages;
            childprocess::limitfilesize(-1);
            const bool saved = config::saveconfig();   // room again
            s << kept << ondisk << files << messages << saved << u->messages;
        },
        ok);
    QVERIFY(ok);
    QDataStream s(out);
    bool kept = false, saved = false;
    QByteArray ondisk;
    QStringList files, messages, later;
    s >> kept >> ondisk >> files >> messages >> saved >> later;
    QVERIFY(kept);
    QCOMPARE(ondisk, old);   // byte for byte, not cut short
    QCOMPARE(files, QStringList{QStringLiteral("kov1.ini")});
    QCOMPARE(messages, QStringList{QStringLiteral("config file not saved ") + config::filepath()});
    QVERIFY(saved);
    QCOMPARE(later, messages);   // the good save adds nothing

    // what the child wrote once it had room holds every value
    config::initconfig(QStringLiteral("kov1"));
    QCOMPARE(config::getstring("cues0"), big);
    QCOMPARE(config::getint("main_left"), 11);
    QCOMPARE(config::getstring("cuelabel0"), QByteArray("Mix"));
    QCOMPARE(readfile().count('\n'), 256);
}

// A preferences file that is not a regular file, or is far larger than any
// real one, is not read: a message names it, the table stays empty, and the
// thing is left as it is for the whole run.
void tst_config::refused_data()
{
    oddfiles::addrows();
}

void tst_config::refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, why);
    const QString path = dir->filePath(QStringLiteral("kov1.ini"));
    QVERIFY(oddfiles::make(path, kind, "main_left\n10\n"));
    const QFileInfo before(path);

    config::initconfig(QStringLiteral("kov1"));
    QCOMPARE(u->messages, QStringList{QStringLiteral("config file not read ") + path + QStringLiteral(", ") + why});
    QCOMPARE(config::getint("main_left"), -1);

    // the values of this run stay in memory only
    QVERIFY(!config::saveconfig());
    config::putint("main_left", 20);
    QCOMPARE(config::getint("main_left"), 20);
    QCOMPARE(u->messages.size(), 1);
    const QFileInfo after(path);
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kov1.ini")});
}

void tst_config::windowpoz()
{
    config::initconfig(QStringLiteral("kov1"));
    QWidget w;
    w.move(-20, 10);
    config::putwindowpoz(&w, "configw");
    QCOMPARE(config::getint("configw_left"), -20);
    QCOMPARE(config::getint("configw_top"), 10);
    w.move(300, 300);
    config::getwindowpoz(&w, "configw");
    QCOMPARE(w.pos(), QPoint(-20, 30));

    // only the stored edge is restored
    config::putint("main_top", 200);
    w.move(55, 66);
    config::getwindowpoz(&w, "main");
    QCOMPARE(w.pos(), QPoint(55, 200));
}

QTEST_MAIN(tst_config)
#include "tst_config.moc"
