// The "Set IP" page: "Read" sends the request, the unit's reply fills and
// enables the field and "Set", and "Set" sends four address bytes as a 7E
// message, or says "Invalid IP address" and sends nothing.

#include "core/corefixture.h"

#include "link/midi7e.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kov;

// Each test gets a new corefixture and window with Timer1 stopped. comms is created after the
// window, and sent is expected to hold only what the test's clicks produce.
class tst_ip : public QObject {
    Q_OBJECT

    corefixture *fx = nullptr;
    main *w = nullptr;
    recordingcomms *comms = nullptr;

    // The unit's address reply, packed as it arrives.
    QString reply(const QByteArray &address)
    {
        // build packs the address under command 0x43 as the unit sends it; parsemidi7e returns the
        // description, "IP Address" for this reply.
        const QByteArray mb = midi7e::build(0x43, address);
        return midi7e::parsemidi7e(mb, int(mb.size()));
    }

private Q_SLOTS:
    void init()
    {
        fx = new corefixture;
        w = fx->openwindow();
        w->Timer1()->stop();
        comms = new recordingcomms;
    }
    void cleanup()
    {
        delete comms;
        delete fx;
    }

    // Nothing can be set before the unit has told its address.
    void setNeedsARead()
    {
        QVERIFY(!w->ipaddr()->isEnabled());
        QVERIFY(!w->ksetip()->isEnabled());
        // Before any read, the field shows all zeros.
        QCOMPARE(w->ipaddr()->text(), QStringLiteral("000.000.000.000"));
        w->kreadip()->click();
        // Read sends exactly one request and leaves Set disabled until the reply arrives.
        QCOMPARE(comms->sent, QList<QByteArray>{hexbytes("F0 7E 7F 33 00 F7")});
        QVERIFY(!w->ksetip()->isEnabled());

        QCOMPARE(reply(hexbytes("C0 A8 00 FF")), QStringLiteral("IP Address"));
        QCOMPARE(w->ipaddr()->text(), QStringLiteral("192.168.0.255"));
        QVERIFY(w->ipaddr()->isEnabled());
        QVERIFY(w->ksetip()->isEnabled());

        // a second read overwrites what was typed
        w->ipaddr()->setText("10.1.1.1");
        reply(hexbytes("0A 00 00 07"));
        QCOMPARE(w->ipaddr()->text(), QStringLiteral("10.0.0.7"));
        // Neither reply sends anything; only the Read click did.
        QCOMPARE(comms->sent.size(), 1);
    }

    void setSendsTheAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("192.168.1.10") << "192.168.1.10" << hexbytes("F0 7E 7F 34 04 40 28 01 0A 0C F7");
        QTest::newRow("top bits") << "255.0.128.127" << hexbytes("F0 7E 7F 34 04 7F 00 00 7F 0A F7");
        QTest::newRow("zeros") << "000.000.000.000" << hexbytes("F0 7E 7F 34 04 00 00 00 00 00 F7");
        // Blanks around each part and around the whole text are ignored.
        QTest::newRow("blanks around parts") << " 10 . 0 .0. 1 " << hexbytes("F0 7E 7F 34 04 0A 00 00 01 00 F7");
        // Leading zeros still read as decimal, so "010" is 10 and "0255" is 255.
        QTest::newRow("leading zeros") << "010.001.002.0255" << hexbytes("F0 7E 7F 34 04 0A 01 02 7F 01 F7");
    }
    void setSendsTheAddress()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, message);
        // A reply comes first, since Set stays disabled until one arrives.
        reply(hexbytes("01 02 03 04"));
        w->ipaddr()->setText(text);
        w->ksetip()->click();
        QCOMPARE(comms->sent, QList<QByteArray>{message});
        QVERIFY(fx->ui.messages.isEmpty());
        // nothing is read back
        QCOMPARE(w->ipaddr()->text(), text);
    }

    void badAddressSendsNothing_data()
    {
        // An address is accepted only as exactly four dot-separated parts of ASCII digits, each
        // from 0 to 255; every row here breaks one of those rules.
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("three parts") << "10.0.0";
        QTest::newRow("five parts") << "1.2.3.4.5";
        QTest::newRow("dot at the end") << "1.2.3.4.";
        QTest::newRow("empty part") << "1..3.4";
        QTest::newRow("blank part") << "1. .3.4";
        QTest::newRow("256") << "1.2.3.256";
        QTest::newRow("negative") << "1.2.-3.4";
        QTest::newRow("plus sign") << "1.2.+3.4";
        QTest::newRow("fraction") << "1.2.3,5.4";
        QTest::newRow("letters") << "a.b.c.d";
        QTest::newRow("trailing text") << "1.2.3.4x";
        QTest::newRow("hex") << "0x10.0.0.1";
        QTest::newRow("blank inside") << "1.2.3.4 5";
        // A part too long for any integer is refused like the rest.
        QTest::newRow("huge") << "99999999999999999999.1.1.1";
        // A digit from another script does not count as 0 to 9.
        QTest::newRow("other digits") << QString::fromUtf8("1.2.3.\u0664");
    }
    void badAddressSendsNothing()
    {
        QFETCH(QString, text);
        reply(hexbytes("01 02 03 04"));
        w->ipaddr()->setText(text);
        w->ksetip()->click();
        QVERIFY(comms->sent.isEmpty());
        // A refusal shows one "Invalid IP address" message and leaves the typed text for
        // correction.
        QCOMPARE(fx->ui.messages, QStringList{"Invalid IP address"});
        QCOMPARE(w->ipaddr()->text(), text);
    }
};

// QTEST_MAIN creates the application object and runs every private slot of tst_ip.
QTEST_MAIN(tst_ip)
#include "tst_ip.moc"
