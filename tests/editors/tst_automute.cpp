// The "Auto" page: the grid's captions, every column switched on and off, the
// three-state rows, the grid drawn from the auto-setup bytes, the packed 7E
// message, and the twelve auto presets stored through the preset-name dialog
// and recalled across a restart on the same preferences file.

#include "presetfixture.h"

#include "controls/yxkey.h"
#include "controls/yxkey3.h"

#include <QtTest>

using namespace kov;

namespace {

const char *const columnnames[] = {"klb1", "klb2", "ksls", "kmain", "kinttb", "kexttb"};

yxkey3 *gridkey(main *w, int column, int row)
{
    return qobject_cast<yxkey3 *>(w->control(QLatin1String(columnnames[column - 1]), row));
}

void click(QWidget *k) { QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(5, 5)); }

QByteArray bytes06()
{
    QByteArray out;
    for (int k = 0; k < 7; ++k)
        out.append(char(midi7e::autosetup[size_t(k)]));
    return out;
}

void setbytes06(const QByteArray &b)
{
    for (int k = 0; k < 7; ++k)
        midi7e::autosetup[size_t(k)] = uint8_t(b.at(k));
}

// The auto-setup message for seven data bytes, written out by hand: the bytes
// with bit 7 cleared, then one byte whose bit 6-k holds bit 7 of byte k.
QByteArray automessage(const QByteArray &d)
{
    QByteArray m = hexbytes("F07E7F3607");
    int top = 0;
    for (int k = 0; k < 7; ++k) {
        m.append(char(d.at(k) & 0x7F));
        if (uchar(d.at(k)) & 0x80)
            top |= 1 << (6 - k);
    }
    m.append(char(top));
    m.append('\xF7');
    return m;
}

QList<bool> litpresets(main *w)
{
    QList<bool> out;
    for (int i = 0; i <= 11; ++i)
        out << w->kauto(i)->lit();
    return out;
}

// The grid's states and enables as the keys show them.
QByteArray shown(main *w)
{
    QByteArray out(7, '\0');
    for (int c = 1; c <= 6; ++c) {
        if (gridkey(w, c, 0)->lit())
            out[0] = char(out.at(0) | (1 << (c - 1)));
        int v = 0;
        for (int r = 4; r >= 1; --r)
            v = (v << 2) | gridkey(w, c, r)->state3();
        out[c] = char(v);
    }
    return out;
}

} // namespace

class tst_automute : public QObject {
    Q_OBJECT
    presetfixture *fx = nullptr;

private Q_SLOTS:
    void init() { fx = new presetfixture; }
    void cleanup()
    {
        delete fx;
        fx = nullptr;
    }

    void captionsatopen();
    void columnonoff_data();
    void columnonoff();
    void packedmessage();
    void threestaterows_data();
    void threestaterows();
    void gridfrombytes();
    void rowlabelsdonothing();
    void presetacrossrestart_data();
    void presetacrossrestart();
    void presetnotfound_data();
    void presetnotfound();
    void dialogreturnandabort();
};

void tst_automute::captionsatopen()
{
    // a stored cue label must not reach an auto key, nor anything the grid keys
    main *w = fx->open({"autolabel4", "Night", "cuelabel4", "Cue night", "cuelabel1", "Cue one"});
    const QStringList rows{"Enable", "Play", "Stop", "Rec On", "Rec Off"};
    const QStringList heads{"L/B 1", "L/B 2", "SLS", "Main", "Int T/B", "Ext T/B"};
    for (int r = 0; r < 5; ++r)
        QCOMPARE(w->kname(r)->caption(), rows.at(r));
    for (int c = 1; c <= 6; ++c) {
        QCOMPARE(gridkey(w, c, 0)->caption(), heads.at(c - 1));
        QCOMPARE(gridkey(w, c, 0)->litcolor(), QColor(0x00, 0x00, 0xFF));
        QVERIFY(!gridkey(w, c, 0)->lit());
        for (int r = 1; r < 5; ++r) {
            QCOMPARE(gridkey(w, c, r)->caption(), QString());
            QCOMPARE(gridkey(w, c, r)->state3(), 0);
        }
    }
    QCOMPARE(w->kauto(4)->caption(), QStringLiteral("Night"));
    QCOMPARE(w->kauto(1)->caption(), QString());
    QCOMPARE(litpresets(w), QList<bool>(12, false));
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_automute::columnonoff_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("byte0");

    for (int c = 1; c <= 6; ++c) {
        QTest::addRow("%s, bit 7 set", columnnames[c - 1]) << c << 0x80;
        QTest::addRow("%s, bits 6 and 7 and the others set", columnnames[c - 1])
            << c << (0xFF & ~(1 << (c - 1)));
    }
}

void tst_automute::columnonoff()
{
    QFETCH(int, column);
    QFETCH(int, byte0);

    main *w = fx->open();
    const QByteArray states = hexbytes("0000010409102440");
    setbytes06(QByteArray(1, char(byte0)) + states.mid(1, 6));
    w->init_automute();
    const QByteArray before = bytes06();
    const uint8_t bit = uint8_t(1 << (column - 1));
    yxkey3 *k = gridkey(w, column, 0);
    QVERIFY(!k->lit());

    click(k);   // on
    QVERIFY(k->lit());
    QCOMPARE(int(midi7e::autosetup[0]), byte0 | bit);
    QByteArray on = before;
    on[0] = char(byte0 | bit);
    QCOMPARE(bytes06(), on);

    click(k);   // off: only the column's own bit goes
    QVERIFY(!k->lit());
    QCOMPARE(int(midi7e::autosetup[0]), byte0);
    QCOMPARE(bytes06(), before);

    QCOMPARE(fx->comms->sent, (QList<QByteArray>{automessage(on), automessage(before)}));
    QCOMPARE(fx->comms->labels, (QStringList{"Auto Setup", "Auto Setup"}));
    // the column's rows keep their states
    QCOMPARE(shown(w).mid(1), before.mid(1));
}

void tst_automute::packedmessage()
{
    main *w = fx->open();
    midi7e::autosetup[6] = 0x05;
    midi7e::autosetup[20] = 0xEE;   // beyond the page's seven bytes
    w->init_automute();
    QCOMPARE(gridkey(w, 6, 1)->state3(), 1);
    QCOMPARE(gridkey(w, 6, 2)->state3(), 1);

    yxkey3 *k = gridkey(w, 6, 4);
    click(k);   // "Mute"
    click(k);   // "Enable": 2 in bits 6-7
    QCOMPARE(k->caption(), QStringLiteral("Enable"));
    QCOMPARE(int(midi7e::autosetup[6]), 0x85);
    QCOMPARE(fx->comms->sent.size(), 2);
    QCOMPARE(fx->comms->sent.at(1), hexbytes("F0 7E 7F 36 07 00 00 00 00 00 00 05 01 F7"));
    QCOMPARE(fx->comms->labels.at(1), QStringLiteral("Auto Setup"));

    // every byte with bit 7 set: seven flag bits
    setbytes06(hexbytes("C0 AA AA AA AA AA AA"));
    w->init_automute();
    fx->comms->sent.clear();
    w->updauto();
    QCOMPARE(fx->comms->sent, QList<QByteArray>{hexbytes("F0 7E 7F 36 07 40 2A 2A 2A 2A 2A 2A 7F F7")});
}

void tst_automute::threestaterows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");

    for (int r = 1; r <= 4; ++r) {
        QTest::addRow("SLS row %d", r) << 3 << r;
        QTest::addRow("Ext T/B row %d", r) << 6 << r;
    }
    QTest::addRow("L/B 1 row 2") << 1 << 2;
}

void tst_automute::threestaterows()
{
    QFETCH(int, column);
    QFETCH(int, row);

    main *w = fx->open();
    setbytes06(hexbytes("3F FF FF FF FF FF FF"));
    // the other rows of the column hold 3, which they show as they were
    const int shift = 2 * (row - 1);
    midi7e::autosetup[size_t(column)] = uint8_t(0xFF & ~(3 << shift));
    w->init_automute();
    yxkey3 *k = gridkey(w, column, row);
    const QStringList captions{"Mute", "Enable", ""};
    QList<QByteArray> expected;
    for (int press = 0; press < 3; ++press) {
        click(k);
        const int state = (press + 1) % 3;
        QCOMPARE(k->state3(), state);
        QCOMPARE(k->caption(), captions.at(press));
        QCOMPARE(k->lit(), state != 0);
        const int b = midi7e::autosetup[size_t(column)];
        QCOMPARE((b >> shift) & 3, state);
        QCOMPARE(b | (3 << shift), 0xFF);   // the other rows untouched
        expected << automessage(bytes06());
    }
    QCOMPARE(fx->comms->sent, expected);
}

void tst_automute::gridfrombytes()
{
    main *w = fx->open();
    // column 2: Play Mute, Stop Enable, Rec On none, Rec Off 3
    setbytes06(hexbytes("2A 00 C9 00 00 00 1B"));
    w->init_automute();
    QCOMPARE(shown(w), hexbytes("2A 00 C9 00 00 00 1B"));
    QVERIFY(!gridkey(w, 1, 0)->lit() && gridkey(w, 2, 0)->lit() && gridkey(w, 6, 0)->lit());
    QCOMPARE(gridkey(w, 2, 1)->caption(), QStringLiteral("Mute"));
    QCOMPARE(gridkey(w, 2, 2)->caption(), QStringLiteral("Enable"));
    QCOMPARE(gridkey(w, 2, 3)->caption(), QString());
    // a 3 keeps the key's look; its next press gives none and clears the bits
    yxkey3 *three = gridkey(w, 2, 4);
    QCOMPARE(three->state3(), 3);
    QCOMPARE(three->caption(), QString());
    QVERIFY(!three->lit());
    QVERIFY(fx->comms->sent.isEmpty());   // drawing sends nothing

    click(three);
    QCOMPARE(three->state3(), 0);
    QCOMPARE(int(midi7e::autosetup[2]), 0x09);
    QCOMPARE(fx->comms->sent, QList<QByteArray>{automessage(hexbytes("2A 00 09 00 00 00 1B"))});
}

void tst_automute::rowlabelsdonothing()
{
    main *w = fx->open();
    setbytes06(hexbytes("01 02 03 04 05 06 07"));
    for (int r = 0; r < 5; ++r)
        click(w->kname(r));
    QCOMPARE(bytes06(), hexbytes("01 02 03 04 05 06 07"));
    QVERIFY(fx->comms->sent.isEmpty());
    QVERIFY(!w->kname(0)->lit());
}

void tst_automute::presetacrossrestart_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("stored");

    // columns 2 and 4 give byte 0 = LF; "Enable" in rows 1 and 2 a state byte of LF
    QTest::newRow("preset 0, LF and CR") << 0 << hexbytes("0A 0A 0D 00 0A 0D 00");
    QTest::newRow("preset 11, top bits") << 11 << hexbytes("BF AA 55 FF 0D 0A 80");
    QTest::newRow("preset 6, all zero") << 6 << hexbytes("00 00 00 00 00 00 00");
}

void tst_automute::presetacrossrestart()
{
    QFETCH(int, n);
    QFETCH(QByteArray, stored);

    main *w = fx->open();
    setbytes06(stored);
    w->kauto(1)->setlit(true);
    fx->answerupdate(QStringLiteral("Studio %1").arg(n));
    QTest::mouseClick(w->kauto(n), Qt::RightButton, {}, QPoint(5, 5));

    QCOMPARE(fx->dui.asked, 1);
    QCOMPARE(w->kauto(n)->caption(), QStringLiteral("Studio %1").arg(n));
    QVERIFY(w->kauto(1)->lit());
    QVERIFY(fx->comms->sent.isEmpty());
    const QByteArray key = "auto" + QByteArray::number(n);
    QCOMPARE(config::getstring(key), stored);

    // a new run on the same file, with other bytes in the auto setup
    midi7e::reset();
    for (size_t i = 7; i < midi7e::autosetup.size(); ++i)
        midi7e::autosetup[i] = uint8_t(i * 3);
    w = fx->restart();
    QCOMPARE(w->kauto(n)->caption(), QStringLiteral("Studio %1").arg(n));
    QCOMPARE(config::getstring(key), stored);

    QTest::mouseClick(w->kauto(n), Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(bytes06(), stored);
    for (size_t i = 7; i < midi7e::autosetup.size(); ++i)
        QCOMPARE(midi7e::autosetup[i], uint8_t(i * 3));
    QList<bool> alone(12, false);
    alone[n] = true;
    QCOMPARE(litpresets(w), alone);
    QCOMPARE(fx->comms->sent, QList<QByteArray>{automessage(stored)});
    QCOMPARE(fx->comms->labels, QStringList{"Auto Setup"});
    QVERIFY(fx->dui.messages.isEmpty());
    // the grid shows the preset; a 3 in a state shows as nothing
    for (int c = 1; c <= 6; ++c) {
        QCOMPARE(gridkey(w, c, 0)->lit(), bool(uchar(stored.at(0)) & (1 << (c - 1))));
        for (int r = 1; r <= 4; ++r)
            QCOMPARE(gridkey(w, c, r)->state3(), (uchar(stored.at(c)) >> (2 * (r - 1))) & 3);
    }
}

void tst_automute::presetnotfound_data()
{
    QTest::addColumn<QByteArray>("stored");   // empty: nothing stored

    QTest::newRow("nothing stored") << QByteArray();
    QTest::newRow("six bytes") << hexbytes("01 02 03 04 05 06");
    QTest::newRow("eight bytes") << hexbytes("01 02 03 04 05 06 07 08");
}

void tst_automute::presetnotfound()
{
    QFETCH(QByteArray, stored);

    main *w = fx->open();
    if (!stored.isEmpty())
        config::putstring("auto10", stored);
    setbytes06(hexbytes("11 22 33 44 55 66 77"));
    w->kauto(0)->setlit(true);

    QTest::mouseClick(w->kauto(10), Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(fx->dui.messages, QStringList{QStringLiteral("Not Found")});
    QList<bool> alone(12, false);
    alone[10] = true;
    QCOMPARE(litpresets(w), alone);
    QCOMPARE(bytes06(), hexbytes("11 22 33 44 55 66 77"));
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_automute::dialogreturnandabort()
{
    main *w = fx->open({"autolabel2", "Old"});
    setbytes06(hexbytes("01 01 01 01 01 01 01"));

    // Abort after editing: nothing changes
    fx->dui.answer = [](cuesbox *box) {
        QCOMPARE(box->cues_name->text(), QStringLiteral("Old"));
        QCOMPARE(box->fauto, true);
        QCOMPARE(box->cueskey, 2);
        box->cues_name->setText(QStringLiteral("New"));
        box->kabort->click();
    };
    w->kauto_rightclick(2);
    QCOMPARE(w->kauto(2)->caption(), QStringLiteral("Old"));
    QCOMPARE(config::getstring("autolabel2"), QByteArray("Old"));
    QVERIFY(config::getstring("auto2").isEmpty());

    // Return stores the auto setup under the auto key, never under a cue key
    fx->dui.answer = [](cuesbox *box) {
        box->cues_name->setText(QStringLiteral("New"));
        QTest::keyClick(box->cues_name, Qt::Key_Return);
    };
    w->kauto_rightclick(2);
    QCOMPARE(w->kauto(2)->caption(), QStringLiteral("New"));
    QCOMPARE(config::getstring("autolabel2"), QByteArray("New"));
    QCOMPARE(config::getstring("auto2"), hexbytes("01 01 01 01 01 01 01"));
    QVERIFY(config::getstring("cues2").isEmpty());
    QVERIFY(config::getstring("cuelabel2").isEmpty());
    QCOMPARE(w->kcues(2)->caption(), QString());
    QVERIFY(!cuesbox::existing());
    QVERIFY(fx->comms->sent.isEmpty());
}

QTEST_MAIN(tst_automute)
#include "tst_automute.moc"
