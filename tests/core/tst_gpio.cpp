// The GPIO lamps of the "Q-Rel" page: captions, a click on an output lamp and
// the message it sends, and the unit's two replies that set the lamps.

#include "unitfixture.h"

#include "controls/yxkey.h"

#include <QtTest>

using namespace kov;

namespace {

// Seven output lamps, led(0) to led(6), so every output mask fits in 0x00–0x7F; bit n of a mask is
// lamp n.
constexpr int outputs = 7;
// Eight input lamps, led2(0) to led2(7), so input masks span the full byte 0x00–0xFF.
constexpr int inputs = 8;

} // namespace

class tst_gpio : public QObject {
    Q_OBJECT
    unitfixture *f = nullptr;

    // Packs the lit state of output lamp n into bit n; for example, lamps 0 and 6 lit give 1 | 1
    // << 6 = 0x41.
    int outbits() const
    {
        int b = 0;
        for (int n = 0; n < outputs; ++n)
            b |= f->w->led(n)->lit() << n;
        return b;
    }
    int inbits() const
    {
        int b = 0;
        for (int n = 0; n < inputs; ++n)
            b |= f->w->led2(n)->lit() << n;
        return b;
    }
    // Sets lamp n from bit n of the mask; bits above the lamp count are ignored.
    void setout(int bits)
    {
        for (int n = 0; n < outputs; ++n)
            f->w->led(n)->setlit((bits >> n) & 1);
    }
    void setin(int bits)
    {
        for (int n = 0; n < inputs; ++n)
            f->w->led2(n)->setlit((bits >> n) & 1);
    }

private Q_SLOTS:
    // A new fixture for every test function and data row keeps lamp states and written messages
    // from carrying over.
    void init()
    {
        f = new unitfixture;
        f->open();
    }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void captions();
    void click_data();
    void click();
    void inputlampclick();
    void setgpio_data();
    void setgpio();
    void fromunit();
};

void tst_gpio::captions()
{
    for (int n = 0; n < outputs; ++n) {
        QCOMPARE(f->w->led(n)->caption(), QString::number(n + 1));
        QVERIFY(!f->w->led(n)->lit());
    }
    for (int n = 0; n < inputs; ++n) {
        QCOMPARE(f->w->led2(n)->caption(), QString::number(n + 1));
        QVERIFY(!f->w->led2(n)->lit());
    }
}

void tst_gpio::click_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("lamp");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("sent");
    // In every row the sixth byte of the sent message equals the new output mask. A click toggles
    // the clicked lamp's bit: 0x00 with lamp 0 gives 0x01.
    QTest::newRow("lamp 0 on") << 0x00 << 0 << 0x01 << "F0 7E 7F 0A 01 01 00 F7";
    QTest::newRow("lamps 0 and 6") << 0x40 << 0 << 0x41 << "F0 7E 7F 0A 01 41 00 F7";
    QTest::newRow("lamp 0 off") << 0x41 << 0 << 0x40 << "F0 7E 7F 0A 01 40 00 F7";
    // Clearing bit 3 of 0x7F leaves 0x7F & ~0x08 = 0x77.
    QTest::newRow("all but 3") << 0x7F << 3 << 0x77 << "F0 7E 7F 0A 01 77 00 F7";
    QTest::newRow("lamp 6 on") << 0x3F << 6 << 0x7F << "F0 7E 7F 0A 01 7F 00 F7";
}

void tst_gpio::click()
{
    QFETCH(int, before);
    QFETCH(int, lamp);
    QFETCH(int, after);
    QFETCH(QString, sent);
    setout(before);
    // A known input pattern that differs from every output row, so the check below shows that a
    // click leaves the input lamps alone.
    setin(0xA5);
    // Emitting the signal directly stands in for the mouse, so no widget needs to be shown.
    Q_EMIT f->w->led(lamp)->action();   // a completed click
    QCOMPARE(outbits(), after);
    QCOMPARE(inbits(), 0xA5);
    QCOMPARE(f->written(), QStringList{sent});
}

void tst_gpio::inputlampclick()
{
    yxkey *lamp = f->w->led2(2);
    lamp->show();
    // A real mouse click and the action signal on an input lamp: neither lights anything nor sends
    // a message.
    QTest::mouseClick(lamp, Qt::LeftButton, {}, QPoint(5, 5));
    Q_EMIT lamp->action();
    QCOMPARE(inbits(), 0);
    QCOMPARE(outbits(), 0);
    QVERIFY(f->written().isEmpty());
}

void tst_gpio::setgpio_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("out");
    QTest::addColumn<int>("in");
    // The first payload byte sets the outputs and the second sets the inputs. FF becomes 0x7F
    // because only seven output lamps exist.
    QTest::newRow("FF 00") << hexbytes("FF 00") << 0x7F << 0x00;
    QTest::newRow("05 81") << hexbytes("05 81") << 0x05 << 0x81;
    // Bytes after the first two are ignored.
    QTest::newRow("00 FF, more bytes") << hexbytes("00 FF 33") << 0x00 << 0xFF;
    // too short for both bytes: the lamps stay as they were
    QTest::newRow("one byte") << hexbytes("00") << 0x2A << 0x5A;
    QTest::newRow("empty") << QByteArray() << 0x2A << 0x5A;
}

void tst_gpio::setgpio()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, out);
    QFETCH(int, in);
    // Distinct starting masks on both banks make the rows where nothing changes visible.
    setout(0x2A);
    setin(0x5A);
    f->w->Setgpio(payload);
    QCOMPARE(outbits(), out);
    QCOMPARE(inbits(), in);
}

// The unit's GPIO reply and GP input reply, through the input poll.
void tst_gpio::fromunit()
{
    // seven-bit data: a 7D reply cannot carry bit 7 of either byte
    f->unit.reply7d(0x45, hexbytes("05 41"));
    // The reply reaches the lamps only once the fixture runs its input poll.
    f->poll();
    QCOMPARE(outbits(), 0x05);
    QCOMPARE(inbits(), 0x41);

    // A 7E reply carries one byte and sets only the inputs; bit 7 gets through here, and the
    // outputs keep 0x05 from the earlier reply.
    f->unit.reply7e(0x24, hexbytes("82"));
    f->poll();
    QCOMPARE(inbits(), 0x82);
    QCOMPARE(outbits(), 0x05);
}

QTEST_MAIN(tst_gpio)
#include "tst_gpio.moc"
