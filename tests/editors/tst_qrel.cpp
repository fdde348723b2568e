// The "Q-Rel" page: each box click sends the three options at once, "Read
// QRel" only asks, and the options reply sets the boxes without sending them
// back; a short reply sets nothing.

#include "core/corefixture.h"

#include "layout/kinds.h"
#include "link/midi7d.h"

#include <QCheckBox>
#include <QtTest>

using namespace kov;

// Each test gets a new fixture, window and recorder from init, and cleanup deletes them, so no
// ticked box or recorded message carries over from one test to the next.
class tst_qrel : public QObject {
    Q_OBJECT

    corefixture *fx = nullptr;
    main *w = nullptr;
    // Collects each message the window sends in sent, with its label in labels; init creates it
    // after the window opens and before any click.
    recordingcomms *comms = nullptr;

    // Hands the whole message and its length to the 7D parser and returns the parser's text for
    // it, such as "qrel su" for an options reply.
    QString reply(const QByteArray &mb) { return midi7d::parsemidi7d(mb, int(mb.size())); }

    // ticked state of No LFE, No Center, No Rear Speakers
    QList<bool> boxes() const
    {
        return {w->yxNoLFE()->isChecked(), w->yxnocenter()->isChecked(), w->yxnorear()->isChecked()};
    }
    QCheckBox *box(const QString &name) const
    {
        // Any name other than "lfe" or "center" gives the No Rear Speakers box.
        return name == "lfe" ? w->yxNoLFE() : name == "center" ? w->yxnocenter() : w->yxnorear();
    }

private Q_SLOTS:
    void init()
    {
        // Clears the parser's shared state before each window is built.
        midi7d::reset();
        fx = new corefixture;
        w = fx->openwindow();
        // Stopped so that only the clicks and replies in a test make the window send.
        w->Timer1()->stop();
        comms = new recordingcomms;
    }
    void cleanup()
    {
        delete comms;
        delete fx;
    }

    void boxesStartUnticked() { QCOMPARE(boxes(), QList<bool>({false, false, false})); }

    // Each click sends all three options, unlabelled.
    void clicksSendTheOptions_data()
    {
        QTest::addColumn<QStringList>("clicks");   // boxes toggled in order
        QTest::addColumn<QByteArray>("bytes");     // options byte of each message
        // The single-click rows fix each box's bit: No Center 0x01, No LFE 0x02, No Rear 0x04.
        QTest::newRow("No LFE") << QStringList{"lfe"} << QByteArray("\x02");
        QTest::newRow("No Center") << QStringList{"center"} << QByteArray("\x01");
        QTest::newRow("No Rear Speakers") << QStringList{"rear"} << QByteArray("\x04");
        // Ticking in turn gives 02, 03, 07; unticking then gives 05 (LFE gone), 04 (Center gone),
        // 00; the explicit length keeps the final zero byte.
        QTest::newRow("all three, then none")
            << QStringList{"lfe", "center", "rear", "lfe", "center", "rear"}
            << QByteArray("\x02\x03\x07\x05\x04\x00", 6);
    }
    void clicksSendTheOptions()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, bytes);
        QList<QByteArray> expected;
        // Each expected byte becomes a whole message: the four header bytes, the options byte and
        // a closing F7.
        for (const char b : bytes)
            expected << hexbytes("F0 7D 7F 2E") + b + char(0xF7);
        for (const QString &c : clicks)
            box(c)->click();
        QCOMPARE(comms->sent, expected);
        for (const QString &label : comms->labels)
            QVERIFY(label.isEmpty());
    }

    void readAsksOnly()
    {
        // Ticked without a click and the record cleared after, so only what the read button sends
        // is compared.
        w->yxNoLFE()->setChecked(true);
        comms->sent.clear();
        w->kreadqrel()->click();
        QCOMPARE(comms->sent, QList<QByteArray>{hexbytes("F0 7D 7F 2C F7")});
        QCOMPARE(boxes(), QList<bool>({true, false, false}));
    }

    // The reply sets the boxes; their handlers send nothing meanwhile.
    void replySetsBoxesAndSendsNothing_data()
    {
        QTest::addColumn<QList<bool>>("before");
        QTest::addColumn<QByteArray>("options");
        QTest::addColumn<QList<bool>>("after");   // No LFE, No Center, No Rear
        // 05 has 0x01 and 0x04 set, so No Center and No Rear tick and No LFE unticks.
        QTest::newRow("05") << QList<bool>{true, false, false} << QByteArray("\x05")
                            << QList<bool>{false, true, true};
        // F8 has none of the three low bits set, so every box unticks.
        QTest::newRow("F8: high bits ignored") << QList<bool>{true, true, true} << QByteArray("\xF8")
                                               << QList<bool>{false, false, false};
        QTest::newRow("07") << QList<bool>{false, false, false} << QByteArray("\x07")
                            << QList<bool>{true, true, true};
        QTest::newRow("unchanged") << QList<bool>{true, false, false} << QByteArray("\x02")
                                   << QList<bool>{true, false, false};
        // Only the first byte after the header counts; the two 7F bytes after it change nothing.
        QTest::newRow("bytes after the options") << QList<bool>{false, false, false}
                                                 << QByteArray("\x02\x7F\x7F") << QList<bool>{true, false, false};
    }
    void replySetsBoxesAndSendsNothing()
    {
        QFETCH(QList<bool>, before);
        QFETCH(QByteArray, options);
        QFETCH(QList<bool>, after);
        // Set directly and the record cleared, so only messages caused by the reply could remain.
        w->yxNoLFE()->setChecked(before.at(0));
        w->yxnocenter()->setChecked(before.at(1));
        w->yxnorear()->setChecked(before.at(2));
        comms->sent.clear();
        QCOMPARE(reply(hexbytes("F0 7D 7F 2C") + options + char(0xF7)), QStringLiteral("qrel su"));
        QCOMPARE(boxes(), after);
        QVERIFY(comms->sent.isEmpty());
        QVERIFY(!w->nexilupdate);
        // the next click sends again
        w->yxnorear()->click();
        QCOMPARE(comms->sent.size(), 1);
    }

    void shortReplySetsNothing()
    {
        w->yxNoLFE()->setChecked(true);
        comms->sent.clear();
        // A reply with no options byte parses as the short case; Updqrelsu called directly with
        // the bare header and with an empty array must also change no box and send nothing.
        QCOMPARE(reply(hexbytes("F0 7D 7F 2C F7")), QStringLiteral("qrel su (short)"));
        w->Updqrelsu(hexbytes("F0 7D 7F 2C"));
        w->Updqrelsu(QByteArray());
        QCOMPARE(boxes(), QList<bool>({true, false, false}));
        QVERIFY(comms->sent.isEmpty());
        QVERIFY(!w->nexilupdate);
    }
};

QTEST_MAIN(tst_qrel)
#include "tst_qrel.moc"
