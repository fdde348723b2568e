// The "User Keys" page and the user-key function names: the name lists each
// key offers, the key message and the GPO-3 name (exact bytes, version
// guard), picks in either bank, the bank button, the unit's key reply, the
// KOV-2 keys, "Update KOV-1" before and after a download, the name chain the
// unit drives (gaps, indexes past the list, its end, replies outside it) and
// the demonstration names with and without a port, against the simulated
// unit.

#include "core/unitfixture.h"

#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace kov;

namespace {

QString hex(const QByteArray &b) { return QString::fromLatin1(b.toHex(' ').toUpper()); }

// The unit's reply, as the 7D parser hands it on.
void reply(const QByteArray &mb) { midi7d::parsemidi7d(mb, int(mb.size())); }

QByteArray namereply(int index, const QByteArray &name)
{
    return QByteArray("\xF0\x7D\x7F\x34", 4) + char(index) + name + '\0' + char(0xF7);
}

// The rows a pop-up offers.
QStringList rows(const yxpopup *p)
{
    QStringList out;
    for (int r = 0; r < p->count(); ++r)
        out << p->itemText(r);
    return out;
}

// Every pop-up's list rebuilt from the window's name lists.
void rebuild(main *w)
{
    for (int k = 0; k < 18; ++k)
        w->puser(k)->Setlist();
}

const QStringList knob = {"Mute", "Dim", "Cal-A", "Cal-B", "A/B Sel", "U.Bank", "GPO-3", "Mono", "Speaker", "T/B 1"};
const QStringList user12 = {"Off", "Cues Pg", "In/Out Pg", "I/P Sel", "Spk Solo", "Spk Mute", "U.Bank",
                            "Select Page"};

constexpr const char *defaultkeys = "F0 7D 7F 04 17 1C 19 1A 13 18 05 14 00 00 17 1C 19 1A 13 18 05 14 00 00 "
                                    "00 00 00 00 00 00 00 00 F7";

} // namespace

class tst_userkeys : public QObject {
    Q_OBJECT
    unitfixture *f = nullptr;
    main *w = nullptr;

    // A window with both ports open and the keyboard version known.
    void openknown()
    {
        w = f->open();
        w->tkbdversion()->setText(QStringLiteral("5"));
    }

private Q_SLOTS:
    void init() { f = new unitfixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
        w = nullptr;
    }

    // ---- what each key offers ----

    void fixedListsAndAnswers()
    {
        w = f->open();
        QCOMPARE(w->knobarray, knob);
        QCOMPARE(w->user12array, user12);
        QCOMPARE(w->user8array, QStringList(101, QString()));
        QCOMPARE(rows(w->puser(15)), knob);
        for (int k : {14, 16, 17})
            QCOMPARE(rows(w->puser(k)), user12);
        for (int k = 0; k <= 13; ++k)
            QVERIFY(rows(w->puser(k)).isEmpty());
        // past a list's end: nothing
        QCOMPARE(w->puser_getknob(15, 9), QStringLiteral("T/B 1"));
        QCOMPARE(w->puser_getknob(15, 10), QString());
        QCOMPARE(w->puser_getuser12(14, 8), QString());
        QCOMPARE(w->puser_getuser12(14, -1), QString());
        QCOMPARE(w->puser_getuser8(0, 101), QString());
        // the legends of the fixed keys
        QCOMPARE(w->BevelButton6(14)->text(), QStringLiteral("Mute"));
        QCOMPARE(w->BevelButton7(12)->text(), QStringLiteral("Dim"));
    }

    // ---- sending ----

    void sendsKeysAndGpo3_data()
    {
        QTest::addColumn<QString>("gpo3");
        QTest::addColumn<QString>("sent");
        QTest::newRow("default") << "GPO-3" << "F0 7D 7F 06 47 50 4F 2D 33 00 F7";
        QTest::newRow("ten characters") << "ABCDEFGHIJ" << "F0 7D 7F 06 41 42 43 44 45 46 47 00 F7";
        QTest::newRow("empty") << "" << "F0 7D 7F 06 00 F7";
        QTest::newRow("not 7-bit") << QString::fromUtf8("L\u00e4mp\u20ac") << "F0 7D 7F 06 4C 3F 6D 70 3F 00 F7";
        // one character beyond the 16-bit range: one '?', then the cut
        QTest::newRow("emoji") << QString::fromUtf8("\U0001F600ABCDEFG") << "F0 7D 7F 06 3F 41 42 43 44 45 46 00 F7";
    }
    void sendsKeysAndGpo3()
    {
        QFETCH(QString, gpo3);
        QFETCH(QString, sent);
        openknown();
        w->GPO3()->setText(gpo3);
        w->Sendkeys();
        QCOMPARE(f->written(), QStringList({defaultkeys, sent}));
        QCOMPARE(f->unit.keys.size(), 28);
    }

    void versionGuard_data()
    {
        QTest::addColumn<bool>("ports");
        QTest::newRow("ports open") << true;
        QTest::newRow("no ports") << false;
    }
    void versionGuard()
    {
        QFETCH(bool, ports);
        auto *comms = static_cast<recordingcomms *>(nullptr);
        w = ports ? f->open() : f->open({});
        comms = new recordingcomms;
        QCOMPARE(w->tkbdversion()->text(), QStringLiteral("??"));
        w->Sendkeys();
        QVERIFY(comms->sent.isEmpty());
        QCOMPARE(f->ui.messages,
                 ports ? QStringList{"Please update the KOV-1 software to use this program"} : QStringList());
        // the version known, it sends even with the ports closed
        w->tkbdversion()->setText(QStringLiteral("5"));
        w->Sendkeys();
        QCOMPARE(comms->labels, QStringList({"User Keys", " GPO3 Name"}));
        QCOMPARE(hex(comms->sent.at(0)), QString::fromLatin1(defaultkeys));
        delete comms;
    }

    // A pick is stored in the bank shown (keys 0-9) or always in the first
    // bank (10-17), and both messages go at once.
    void picksInTheSecondBank()
    {
        openknown();
        w->loaddemouser();
        rebuild(w);
        w->kbank_Action();
        f->core.backend.written.clear();

        yxpopup *key3 = w->puser(3);
        key3->setCurrentIndex(key3->findText(QStringLiteral("Mono")));
        QCOMPARE(key3->func1(), 26);
        QCOMPARE(key3->func2(), 37);
        QCOMPARE(f->written().size(), 2);
        QCOMPARE(f->unit.keys.at(3), char(26));
        QCOMPARE(f->unit.keys.at(13), char(37));

        yxpopup *key12 = w->puser(12);
        QCOMPARE(key12->bank(), 0);
        key12->setCurrentIndex(key12->findText(QStringLiteral("Sum")));
        QCOMPARE(key12->func1(), 7);
        QCOMPARE(f->unit.keys.at(22), char(7));
        QCOMPARE(f->written().size(), 4);
        QCOMPARE(f->written().at(3), QStringLiteral("F0 7D 7F 06 47 50 4F 2D 33 00 F7"));
    }

    void bankButton()
    {
        w = f->open();
        w->loaddemouser();
        rebuild(w);
        w->puser(0)->putfunc2(7);
        w->puser(10)->putfunc2(9);
        w->Setbank();
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("Alt I/P"));   // code 23 in both banks at opening

        w->kbank()->click();
        QCOMPARE(w->bank, 1);
        QCOMPARE(w->kbank()->text(), QStringLiteral("Bank 2"));
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("Sum"));
        QCOMPARE(w->puser(10)->bank(), 0);
        QCOMPARE(w->puser(10)->currentText(), QStringLiteral("Off"));
        QCOMPARE(f->written(), QStringList{"F0 7D 7F 1A 01 F7"});
        QCOMPARE(f->unit.bank, 1);

        w->kbank()->click();
        QCOMPARE(w->kbank()->text(), QStringLiteral("Bank 1"));
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("Alt I/P"));
        QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 1A 00 F7"));
        QCOMPARE(f->written().size(), 2);   // no key message with the bank
    }

    // ---- the unit's key reply ----

    void keyReply()
    {
        w = f->open();
        w->loaddemouser();
        rebuild(w);
        w->bank = 1;
        auto *progress = new recordingprogress;
        QByteArray mb("\xF0\x7D\x7F\x04", 4);
        for (int i = 0; i < 28; ++i)
            mb.append(char(i + 1));
        mb.append(char(0xF7));
        w->kstate = 0;
        reply(mb);

        for (int k = 0; k < 10; ++k) {
            QCOMPARE(w->puser(k)->func1(), k + 1);
            QCOMPARE(w->puser(k)->func2(), k + 11);
            QCOMPARE(w->puser(k)->currentData().toInt(), k + 11);   // bank 2 shown
        }
        for (int k = 10; k < 18; ++k)
            QCOMPARE(w->puser(k)->func1(), k + 11);
        QCOMPARE(w->puser(12)->currentText(), QStringLiteral("Alt I/P"));   // code 23
        QCOMPARE(w->kbank()->text(), QStringLiteral("Bank 2"));
        QCOMPARE(w->kstate, 1);
        QList<int> steps;
        for (int k = 0; k < 10; ++k)
            steps << k + 1;
        for (int k = 0; k < 10; ++k)
            steps << k + 9;
        for (int k = 0; k < 8; ++k)
            steps << 15;
        QCOMPARE(progress->steps, steps);
        QVERIFY(f->core.backend.written.isEmpty());   // nothing sent back
        delete progress;
    }

    // Keys 8 and 9 are only shown on the KOV-2, but always sent.
    void kov2Keys()
    {
        openknown();
        QVERIFY(w->puser(8)->isHidden());
        w->puser(8)->putfunc1(44);
        w->puser(9)->putfunc2(45);
        w->CheckBox1()->setChecked(true);
        QVERIFY(!w->puser(8)->isHidden() && !w->puser(9)->isHidden());
        w->CheckBox1()->setChecked(false);
        QVERIFY(w->puser(8)->isHidden() && w->puser(9)->isHidden());
        w->Sendkeys();
        QCOMPARE(f->unit.keys.at(8), char(44));
        QCOMPARE(f->unit.keys.at(19), char(45));
    }

    // ---- the page's buttons ----

    void readButtonsRestartTheDownload()
    {
        w = f->open();
        w->kstate = 30;
        w->PushButton1()->click();
        QCOMPARE(w->kstate, 2);
    }

    void hiddenTestButton()
    {
        w = f->open();
        midi7d::sendflag = 3;
        w->BevelButton8_Action();
        QCOMPARE(midi7d::sendflag, 4);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(midi7d::maintrim[size_t(i)], uint8_t(1));
            QCOMPARE(midi7d::alttrim[size_t(i)], uint8_t(2));
            QCOMPARE(midi7d::minitrim[size_t(i)], uint8_t(3));
        }
        QCOMPARE(midi7d::maintrim[8], uint8_t(0));
        QVERIFY(f->core.backend.written.isEmpty());
    }

    // Before the values came from the unit or a file, "Update KOV-1" sends
    // the keys (when it may) and the names, but not the zeroed values.
    void updateBeforeADownload()
    {
        w = f->open();
        const QByteArray trims(reinterpret_cast<const char *>(f->unit.maintrim.data()), 16);
        w->PushButton2()->click();
        QCOMPARE(f->ui.messages, QStringList({"Please update the KOV-1 software to use this program",
                                              "Read the KOV-1 or load a file first: the settings were not sent"}));
        QCOMPARE(midi7d::sendflag, 0);
        QCOMPARE(f->written().size(), 8);   // the names
        for (int i = 0; i < 60; ++i)
            f->step();
        QCOMPARE(f->written().size(), 8);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(f->unit.maintrim.data()), 16), trims);

        // values loaded from a user file may go
        w->valuesloaded = true;
        f->ui.messages.clear();
        w->PushButton2()->click();
        QCOMPARE(midi7d::sendflag, 1);
        QCOMPARE(f->ui.messages, QStringList{"Please update the KOV-1 software to use this program"});
    }

    void updateAfterADownload()
    {
        w = f->open();
        f->enterpage(1);
        QVERIFY(f->runtoidle() > 0);
        QVERIFY(w->kstatedone);
        f->core.backend.written.clear();

        midi7d::maintrim[0] = 0x22;
        w->puser(0)->putfunc1(40);
        w->lb_names()->setcelltext(0, 1, QStringLiteral("Mains"));
        w->PushButton2()->click();
        QVERIFY(f->ui.messages.isEmpty());
        QCOMPARE(midi7d::sendflag, 1);
        QCOMPARE(f->written().size(), 10);   // keys, GPO-3 name, eight name messages
        QCOMPARE(f->unit.keys.at(0), char(40));
        QCOMPARE(f->unit.speakers.at(0), QByteArray("Mains"));

        // the ten value blocks follow, paced by the tick
        for (int i = 0; i < 60 && midi7d::sendflag != 0; ++i)
            f->step();
        QCOMPARE(midi7d::sendflag, 0);
        QCOMPARE(f->written().size(), 20);
        QCOMPARE(f->unit.maintrim[0], uint8_t(0x22));
        QCOMPARE(f->unit.routing, w->cueroute);
    }

    // ---- the user-key names ----

    // The name step of the download: each answer asks for the next index;
    // the index the reply carries counts, not the one asked for.
    void nameReplies()
    {
        w = f->open();
        auto *progress = new recordingprogress;
        w->kstate = mainlink::namestate;
        w->getuserkeys();
        QCOMPARE(f->written(), QStringList{"F0 7D 7F 34 00 F7"});
        f->core.backend.written.clear();

        reply(QByteArray("\xF0\x7D\x7F\x34\x00\x4F\x66\x66\x00\xF7", 10));
        QCOMPARE(w->user8array.at(0), QStringLiteral("Off"));
        QCOMPARE(f->written(), QStringList{"F0 7D 7F 34 01 F7"});
        QCOMPARE(progress->steps, QList<int>{0});
        // a name without its NUL ends at the F7
        reply(QByteArray("\xF0\x7D\x7F\x34\x01One\xF7", 9));
        QCOMPARE(w->user8array.at(1), QStringLiteral("One"));
        // an empty name
        reply(namereply(2, ""));
        QCOMPARE(w->user8array.at(2), QString());
        QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 34 03 F7"));

        // the unit has no names 3 and 4
        reply(namereply(5, "Fifth"));
        QCOMPARE(w->user8array.at(5), QStringLiteral("Fifth"));
        QCOMPARE(w->user8array.at(3), QString());
        QCOMPARE(f->written().last(), QStringLiteral("F0 7D 7F 34 06 F7"));
        // the last entry, and indexes the list has no place for: skipped,
        // but the unit is still asked for the next
        reply(namereply(100, "Hundred"));
        QCOMPARE(w->user8array.at(100), QStringLiteral("Hundred"));
        reply(namereply(101, "Past"));
        reply(namereply(126, "Past"));
        QCOMPARE(w->user8array.size(), 101);
        QVERIFY(!w->user8array.contains(QStringLiteral("Past")));
        QCOMPARE(f->written().mid(4), QStringList({"F0 7D 7F 34 65 F7", "F0 7D 7F 34 66 F7", "F0 7D 7F 34 7F F7"}));
        QCOMPARE(progress->steps, QList<int>({0, 1, 2, 5, 100, 101, 126}));

        // the end of the list: only the download moves on
        f->core.backend.written.clear();
        const QStringList names = w->user8array;
        reply(QByteArray("\xF0\x7D\x7F\x34\x7F\xF7", 6));
        QCOMPARE(w->kstate, mainlink::namestate + 1);
        QVERIFY(f->core.backend.written.isEmpty());
        QCOMPARE(w->user8array, names);
        delete progress;
    }

    // Only the answer to the request outstanding in the name step asks on,
    // and only that step takes the end of the list; every other name reply
    // (repeated, late, stray) keeps its name and asks for nothing.
    void nameRepliesOutsideTheChain_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("asked");    // index last asked for, -1: none
        QTest::addColumn<int>("index");    // the reply's
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("after");    // kstate

        const int names = mainlink::namestate;
        QTest::newRow("answer") << names << 3 << 3 << true << "F0 7D 7F 34 04 F7" << names;
        QTest::newRow("answer past a gap") << names << 3 << 5 << true << "F0 7D 7F 34 06 F7" << names;
        QTest::newRow("the last answer again") << names << 4 << 3 << true << "" << names;
        QTest::newRow("an earlier name") << names << 10 << 0 << true << "" << names;
        QTest::newRow("nothing asked") << names << -1 << 0 << true << "" << names;
        QTest::newRow("idle") << 0 << 3 << 3 << true << "" << 0;
        QTest::newRow("after the name step") << names + 2 << 3 << 3 << true << "" << names + 2;
        QTest::newRow("idle, past the list") << 0 << -1 << 110 << false << "" << 0;
        QTest::newRow("end awaited") << names << 8 << 127 << false << "" << names + 1;
        QTest::newRow("end, nothing asked") << names << -1 << 127 << false << "" << names + 1;
        QTest::newRow("end while idle") << 0 << -1 << 127 << false << "" << 0;
        QTest::newRow("end again") << names + 1 << -1 << 127 << false << "" << names + 1;
        QTest::newRow("end later") << 20 << 8 << 127 << false << "" << 20;
    }
    void nameRepliesOutsideTheChain()
    {
        QFETCH(int, state);
        QFETCH(int, asked);
        QFETCH(int, index);
        QFETCH(bool, stored);
        QFETCH(QString, sent);
        QFETCH(int, after);
        w = f->open();
        w->kstate = state;
        w->nameasked = asked;
        const QStringList before = w->user8array;
        reply(index == 127 ? QByteArray("\xF0\x7D\x7F\x34\x7F\xF7", 6) : namereply(index, "Name"));
        QCOMPARE(w->kstate, after);
        QCOMPARE(f->written(), sent.isEmpty() ? QStringList() : QStringList{sent});
        QStringList expected = before;
        if (stored)
            expected[index] = QStringLiteral("Name");
        QCOMPARE(w->user8array, expected);
    }

    // The download's name chain with a name the unit leaves empty, an index
    // it skips and more names than the list holds; the pop-ups then offer
    // the names under their own codes.
    void nameChainWithGapsAndPastTheList()
    {
        simunit &u = f->unit;
        u.usernames.clear();
        for (int i = 0; i < 110; ++i)
            u.usernames.append("K" + QByteArray::number(i));
        u.usernames[2] = "";
        u.on(simunit::f7d, 0x34, [&u](const QByteArray &d) {
            int i = d.isEmpty() ? 0 : uint8_t(d.at(0));
            if (i == 4)
                i = 5;   // the unit has no function 4
            if (i < u.usernames.size())
                u.reply7d(0x34, char(i) + u.usernames.at(i) + '\0');
            else
                u.reply7d(0x34, QByteArray(1, char(0x7F)));
        });
        u.keys[0] = 5;
        u.keys[10] = 3;
        u.bank = 0;

        w = f->open();
        f->enterpage(1);
        QVERIFY(f->runtoidle() > 0);
        QVERIFY(w->kstatedone);
        QCOMPARE(w->user8array.size(), 101);
        QCOMPARE(w->user8array.mid(0, 6), QStringList({"K0", "K1", "", "K3", "", "K5"}));
        QCOMPARE(w->user8array.at(100), QStringLiteral("K100"));
        const QStringList offered = rows(w->puser(0));
        QCOMPARE(offered.size(), 99);
        QCOMPARE(offered.mid(0, 4), QStringList({"K0", "K1", "K3", "K5"}));
        QCOMPARE(w->puser(0)->rowcode(3), 5);
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("K5"));
        QCOMPARE(w->puser(0)->func2(), 3);
        w->kbank_Action();
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("K3"));
        // the chain asked 0 to 4, then 6 to 110
        QCOMPARE(u.received.count(QByteArray("\xF0\x7D\x7F\x34\x04\xF7", 6)), 1);
        QCOMPARE(u.received.count(QByteArray("\xF0\x7D\x7F\x34\x05\xF7", 6)), 0);
        QCOMPARE(u.received.count(QByteArray("\xF0\x7D\x7F\x34\x6E\xF7", 6)), 1);
    }

    // After a download every pop-up shows the unit's function for the bank.
    void downloadFillsThePopups()
    {
        w = f->open();
        f->enterpage(1);
        QVERIFY(f->runtoidle() > 0);
        const simunit &u = f->unit;
        QCOMPARE(w->bank, 1);
        for (int k = 0; k < 10; ++k)
            QCOMPARE(w->puser(k)->currentText(), QString::fromLatin1(u.usernames.at(u.keys.at(10 + k))));
        for (int k = 10; k < 14; ++k)
            QCOMPARE(w->puser(k)->currentText(), QString::fromLatin1(u.usernames.at(u.keys.at(10 + k))));
        QCOMPARE(w->puser(14)->currentText(), user12.at(u.keys.at(24)));
        QCOMPARE(w->puser(15)->currentText(), knob.at(u.keys.at(25)));
        QCOMPARE(w->puser(16)->currentText(), user12.at(u.keys.at(26)));
        QCOMPARE(w->puser(17)->currentText(), user12.at(u.keys.at(27)));
        QCOMPARE(rows(w->puser(5)).size(), u.usernames.size());
        QCOMPARE(w->kbank()->text(), QStringLiteral("Bank 2"));
    }

    // ---- the demonstration names ----

    void demoNames()
    {
        w = f->open();
        w->BevelButton11()->click();
        QCOMPARE(w->user8array.size(), 101);
        QCOMPARE(w->user8array.count(QString()), 47);
        QCOMPARE(w->user8array.at(0), QStringLiteral("Off"));
        QCOMPARE(w->user8array.at(29), QStringLiteral("T/B 2"));
        QCOMPARE(w->user8array.at(53), QStringLiteral("Insert"));
        // the pop-ups keep their lists until they are next rebuilt
        QVERIFY(rows(w->puser(0)).isEmpty());
        rebuild(w);
        QCOMPARE(rows(w->puser(0)).size(), 54);
        QCOMPARE(w->puser(0)->currentText(), QString());   // no selection until the next Setbank
        w->Setbank();
        QCOMPARE(w->puser(0)->currentText(), QStringLiteral("Alt I/P"));   // code 23

        // over a download of 60 names, entries 54 to 59 stay the unit's
        f->enterpage(1);
        QVERIFY(f->runtoidle() > 0);
        w->BevelButton11()->click();
        QCOMPARE(w->user8array.at(53), QStringLiteral("Insert"));
        QCOMPARE(w->user8array.mid(54, 6), QStringList({"Fn-54", "Fn-55", "Fn-56", "Fn-57", "Fn-58", "Fn-59"}));
    }

    // With no port when the download asks for the names: the demonstration
    // names, a message, no request; the pop-ups offer them once rebuilt.
    void demoPathWithoutAPort()
    {
        w = f->open({});
        QVERIFY(!w->midiok);
        w->user8array[70] = QStringLiteral("Old");
        // the unit answered its version before the port was lost
        w->version = 5;
        w->kstate = 2;
        w->Timer();
        QCOMPARE(w->kstate, 3);
        messw::instance()->BevelButton1()->click();
        w->Timer();
        QCOMPARE(w->kstate, 5);
        w->Timer();
        QCOMPARE(f->ui.messages, QStringList{"No KOV-1 - demokeys loaded "});
        QCOMPARE(w->user8array.at(0), QStringLiteral("Off"));
        QCOMPARE(w->user8array.at(70), QString());   // cleared first
        QCOMPARE(w->kstate, 6);
        QVERIFY(f->unit.received.isEmpty());
        // state 6 waits until "Skip"; state 7 rebuilds the pop-ups
        w->Timer();
        QCOMPARE(w->kstate, 6);
        messw::instance()->BevelButton1()->click();
        w->Timer();
        QCOMPARE(rows(w->puser(0)).mid(0, 3), QStringList({"Off", "H/P", "HP A/B"}));
        QCOMPARE(rows(w->puser(13)).size(), 54);
        QCOMPARE(rows(w->puser(15)), knob);
    }
};

QTEST_MAIN(tst_userkeys)
#include "tst_userkeys.moc"
