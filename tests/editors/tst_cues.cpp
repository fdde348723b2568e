// The "Cues" page: matrix presses and the routing they send, the routing
// reply at every length while idle and during a download, the labels taken
// from the name lists, and the twelve cue presets with the preset-name dialog,
// stored and recalled across a restart on the same preferences file.

#include "presetfixture.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"

#include <QtTest>

using namespace kov;

namespace {

// routing is hexbytes under another name, so the tables read as routings: six bytes, one per
// matrix row, in the row order shown() uses.
QByteArray routing(const char *hex) { return hexbytes(hex); }

// The 7D message that carries a routing.
QByteArray routemessage(const QByteArray &r) { return hexbytes("F07D7F32") + r + hexbytes("F7"); }

// The unit's routing reply with the given payload, through the 7D parser.
QString reply(const QByteArray &payload)
{
    // The payload is framed as F0 7D 7F 44 ... F7, as the unit sends it. The parser returns a
    // description string, whose " (short)" ending routingreply checks.
    const QByteArray mb = hexbytes("F07D7F44") + payload + hexbytes("F7");
    return midi7d::parsemidi7d(mb, int(mb.size()));
}

// qobject_cast yields null when the control is not a yxkey, and every caller dereferences the
// result at once, so row and k must name an existing key.
yxkey *rowkey(main *w, const QString &row, int k)
{
    return qobject_cast<yxkey *>(w->control(row, k));
}

// The matrix as the keys show it, row by row in routing order.
QByteArray shown(main *w)
{
    // This row order fixes the byte order of the result. The comparisons against s_cues, cueroute
    // and the routing literals rely on it matching theirs.
    static const char *const rows[] = {"sls", "q1", "q2", "q3", "hp", "slsin"};
    QByteArray out;
    for (const char *r : rows) {
        // Bit k of a row's byte is set when key k is lit, so only bits 0 to 5 can be set. For
        // example, keys 0 and 2 lit give 0x05.
        int v = 0;
        for (int k = 0; k < 6; ++k)
            if (rowkey(w, QLatin1String(r), k)->lit())
                v |= 1 << k;
        // v never exceeds 0x3F, so the char holds it exactly.
        out.append(char(v));
    }
    return out;
}

// The list's rows replaced by the given names (column 1), labels in column 0.
void setnames(yxlistbox *l, const QStringList &names)
{
    // Clearing first keeps default rows from remaining below the new names.
    l->setRowCount(0);
    // Column 1 must exist for the name to land in it; a list with more columns keeps them.
    if (l->columnCount() < 2)
        l->setColumnCount(2);
    for (int i = 0; i < names.size(); ++i)
        l->addLine(QStringLiteral("row%1\t%2").arg(i).arg(names.at(i)));
}

QList<bool> litpresets(main *w)
{
    QList<bool> out;
    // Index i of the result is preset key i, for all twelve keys 0 to 11.
    for (int i = 0; i <= 11; ++i)
        out << w->kcues(i)->lit();
    return out;
}

} // namespace

// Qt Test runs init and cleanup around every test function and every data row, so each starts from
// a new presetfixture.
class tst_cues : public QObject {
    Q_OBJECT
    presetfixture *fx = nullptr;

private Q_SLOTS:
    void init() { fx = new presetfixture; }
    void cleanup()
    {
        delete fx;
        // Clearing the pointer leaves no dangling fixture between runs.
        fx = nullptr;
    }

    void startroutinglightsdiagonal();
    // Each _data slot fills the table that the test of the same name fetches row by row.
    void matrixpress_data();
    void matrixpress();
    void routingreply_data();
    void routingreply();
    void labelsfromnamelists_data();
    void labelsfromnamelists();
    void presetacrossrestart_data();
    void presetacrossrestart();
    void contextualclicknames_data();
    void contextualclicknames();
    void presetnotfound_data();
    void presetnotfound();
    void recallduringdownload();
    void dialoganswers_data();
    void dialoganswers();
};

// The opening routing has one bit per row, 0x01 for row 0 up to 0x20 for row 5, so once applied it
// lights the diagonal from sls key 0 to slsin key 5.
void tst_cues::startroutinglightsdiagonal()
{
    main *w = fx->open();
    // Opening sets s_cues but lights no key; the routing reaches the keys only through s2cues.
    QCOMPARE(w->s_cues, routing("010204081020"));
    QCOMPARE(shown(w), routing("000000000000"));   // nothing shown before a routing is applied
    // Applying lights the keys and records cueroute, but sends nothing to the unit.
    w->s2cues(w->s_cues);
    QCOMPARE(shown(w), routing("010204081020"));
    QVERIFY(w->sls(0)->lit() && w->q1(1)->lit() && w->q2(2)->lit() && w->q3(3)->lit()
            && w->hp(4)->lit() && w->slsin(5)->lit());
    QCOMPARE(w->cueroute, routing("010204081020"));
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_cues::matrixpress_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("after");

    // A press toggles one key and rebuilds the whole routing from the keys. Here the q1 byte 0x05
    // means keys 0 and 2; pressing key 2 clears bit 2, leaving 0x01.
    QTest::newRow("q1 key 2 off of 0 and 2") << routing("000500000000") << "q1" << 2
                                             << routing("000100000000");
    // The sls byte 0x20 is key 5 alone; turning it off still sends a full six-byte routing of
    // zeros.
    QTest::newRow("last lit key off: six zero bytes") << routing("200000000000") << "sls" << 5
                                                      << routing("000000000000");
    QTest::newRow("hp key 5 on") << routing("000000000000") << "hp" << 5 << routing("000000002000");
    QTest::newRow("input row key 0 on") << routing("010204081020") << "slsin" << 0
                                        << routing("010204081021");
    QTest::newRow("q2 and q3 rows") << routing("000000000000") << "q3" << 3
                                    << routing("000000080000");
    // Key 1 off in a full row: 0x3F with bit 1 cleared is 0x3D.
    QTest::newRow("q2 key 1") << routing("3F3F3F3F3F3F") << "q2" << 1 << routing("3F3F3D3F3F3F");
    // bits 6 and 7 of a received byte light nothing and are gone at the next press
    QTest::newRow("0x7F row rebuilt as 0x3F") << routing("7F0000000000") << "q1" << 4
                                              << routing("3F1000000000");
    // 0xC1 has bits 0, 6 and 7 set. Only bit 0 lights a key, so pressing sls key 0 rebuilds the q2
    // byte as 0x01.
    QTest::newRow("0xC1 rebuilt from its keys") << routing("0000C1000000") << "sls" << 0
                                                << routing("010001000000");
}

void tst_cues::matrixpress()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, row);
    QFETCH(int, key);
    QFETCH(QByteArray, after);

    main *w = fx->open();
    w->s2cues(before);
    // cueroute is checked before the press, so any later change is the press's doing.
    QCOMPARE(w->cueroute, before);
    yxkey *k = rowkey(w, row, key);
    // The prior state is kept so the toggle is checked in both directions.
    const bool was = k->lit();

    // A plain left click inside the key is the ordinary press.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(5, 5));

    QCOMPARE(k->lit(), !was);
    QCOMPARE(w->s_cues, after);
    QCOMPARE(shown(w), after);
    // one routing: the upload and the user file get what the keys show
    QCOMPARE(w->cueroute, after);
    // Each press sends exactly one message: the new routing inside the routemessage frame.
    QCOMPARE(fx->comms->sent, QList<QByteArray>{routemessage(after)});
    // labels runs parallel to sent; the press's message goes with an empty label.
    QCOMPARE(fx->comms->labels, QStringList{QString()});
}

void tst_cues::routingreply_data()
{
    // kstate is set before the reply; 0 stands for idle and 30 for a download step, as the row
    // names say.
    QTest::addColumn<int>("kstate");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("kstateafter");

    // Only a six-byte payload is applied. While idle, kstate stays 0 whatever the length.
    QTest::newRow("idle, 6 bytes") << 0 << routing("3F0102030405") << true << 0;
    QTest::newRow("idle, 5 bytes") << 0 << routing("3F01020304") << false << 0;
    QTest::newRow("idle, 7 bytes") << 0 << routing("3F010203040506") << false << 0;
    // During a download a six-byte reply is applied and steps kstate from 30 to 31.
    QTest::newRow("download, 6 bytes") << 30 << routing("3F0102030405") << true << 31;
    // too short: applies nothing, but the download goes on as after a full reply
    QTest::newRow("download, 5 bytes") << 30 << routing("3F01020304") << false << 31;
    // too long: not a routing, and the download waits
    QTest::newRow("download, 7 bytes") << 30 << routing("3F010203040506") << false << 30;
}

void tst_cues::routingreply()
{
    QFETCH(int, kstate);
    QFETCH(QByteArray, payload);
    QFETCH(bool, applied);
    QFETCH(int, kstateafter);

    main *w = fx->open();
    const QByteArray old = routing("010204081020");
    // A known routing is applied first, so a rejected reply can be seen leaving it in place.
    w->s2cues(old);
    // kstate is set after s2cues, right before the reply.
    w->kstate = kstate;

    // The parser is called with no window, yet the checks below find its effect on w.
    const QString desc = reply(payload);

    QCOMPARE(w->kstate, kstateafter);
    // A rejected reply leaves the old routing in the keys, cueroute and s_cues alike.
    const QByteArray expect = applied ? payload : old;
    QCOMPARE(shown(w), expect);
    QCOMPARE(w->cueroute, expect);
    QCOMPARE(w->s_cues, expect);
    // " (short)" ends the description exactly for payloads under six bytes: the five-byte rows,
    // not the seven-byte ones.
    QCOMPARE(desc.endsWith(QLatin1String(" (short)")), payload.size() < 6);
    // No reply is ever answered with a send.
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_cues::labelsfromnamelists_data()
{
    QTest::addColumn<QStringList>("cuenames");
    // ql4 is the caption expected on the fifth output label after Setcuenames.
    QTest::addColumn<QString>("ql4");

    QTest::newRow("five cue outputs") << QStringList{"Out A", "Out B", "Out C", "Out D", "Phones"}
                                      << "Phones";
    // four outputs (variants 1 to 3): the fifth label keeps what it showed
    QTest::newRow("four cue outputs") << QStringList{"Out A", "Out B", "Out C", "Out D"} << "old";
}

void tst_cues::labelsfromnamelists()
{
    QFETCH(QStringList, cuenames);
    QFETCH(QString, ql4);

    main *w = fx->open();
    // Names are set in all three lists, since Setcuenames draws captions from each.
    setnames(w->lb_cues(), cuenames);
    setnames(w->lb_qin(), {"In X", "In Y", "In Z"});
    setnames(w->lb_input(), {"I0", "I1", "I2", "I3", "I4", "I5"});
    // A marker caption shows whether Setcuenames leaves the fifth label alone.
    w->ql(4)->setcaption(QStringLiteral("old"));
    // A key's x is recorded first, to show Setcuenames moves keys only vertically.
    const int left = w->q3(1)->x();
    // A routing is lit first to show that captions do not change what is lit.
    w->s2cues(routing("010204081020"));

    w->Setcuenames();

    for (int i = 0; i <= 3; ++i)
        QCOMPARE(w->ql(i)->caption(), cuenames.at(i));
    QCOMPARE(w->ql(4)->caption(), ql4);
    // Output rows share one set of column captions. Keys 0, 4 and 5 have fixed texts; keys 1 to 3
    // take the three lb_qin names in order.
    const QStringList columns{"Link", "In X", "In Y", "In Z", "T/B 1", "T/B 2"};
    for (const char *row : {"sls", "q1", "q2", "q3", "hp"})
        for (int k = 0; k < 6; ++k)
            QCOMPARE(rowkey(w, QLatin1String(row), k)->caption(), columns.at(k));
    // Input-row captions come one to one from lb_input column 1, I0 to I5.
    for (int k = 0; k < 6; ++k)
        QCOMPARE(w->slsin(k)->caption(), QStringLiteral("I%1").arg(k));

    // the labels 50 apart, each output row beside its label, the input row on top
    const int top0 = w->ql(0)->y();
    // With top0 = 100, for example, the labels sit at 100, 150, 200, 250 and 300, and the input
    // row at 50.
    for (int i = 0; i <= 4; ++i)
        QCOMPARE(w->ql(i)->y(), top0 + 50 * i);
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(w->sls(k)->y(), w->ql(0)->y());
        QCOMPARE(w->q3(k)->y(), w->ql(3)->y());
        QCOMPARE(w->hp(k)->y(), w->ql(4)->y());
        QCOMPARE(w->slsin(k)->y(), top0 - 50);
    }
    // Setcuenames moves keys only vertically; their x stays.
    QCOMPARE(w->q3(1)->x(), left);   // columns stay where they were laid out
    // captions only: the routing shown stays
    QCOMPARE(shown(w), routing("010204081020"));
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_cues::presetacrossrestart_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("name");

    // line breaks and a NUL among the bytes
    QTest::newRow("preset 0, LF CR NUL") << 0 << routing("0A0D003F2001") << "Mix A";
    QTest::newRow("preset 11, CR LF") << 11 << routing("0D0A0D0A0D0A") << "Late night";
    // An all-zero routing is still a stored preset and is recalled without "Not Found".
    QTest::newRow("preset 5, all zero") << 5 << routing("000000000000") << "Silence";
}

void tst_cues::presetacrossrestart()
{
    QFETCH(int, n);
    QFETCH(QByteArray, stored);
    QFETCH(QString, name);

    main *w = fx->open();
    // With no cuelabel stored, the preset key starts without a caption.
    QCOMPARE(w->kcues(n)->caption(), QString());
    w->s2cues(stored);   // the unit's routing: what the keys show is what gets stored
    QString offered;
    // dui calls this answer when the window opens the dialog. It records the name offered, checks
    // the title and that fauto is false, then types the name and confirms with kok.
    fx->dui.answer = [&offered, name](cuesbox *box) {
        offered = box->cues_name->text();
        QCOMPARE(box->windowTitle(), QStringLiteral("Save Cues"));
        QCOMPARE(box->fauto, false);
        box->cues_name->setText(name);
        box->kok->click();
    };
    // Another preset is lit first, to show that naming changes no lit state.
    w->kcues(3)->setlit(true);
    // A right click on key n opens the naming dialog instead of recalling.
    QTest::mouseClick(w->kcues(n), Qt::RightButton, {}, QPoint(5, 5));

    QCOMPARE(fx->dui.asked, 1);
    // Key n had no caption, so the dialog offers an empty name.
    QCOMPARE(offered, QString());
    QCOMPARE(w->kcues(n)->caption(), name);
    QVERIFY(!cuesbox::existing());   // closed after use
    QCOMPARE(w->kcues(3)->lit(), true);   // naming lights nothing
    QVERIFY(fx->comms->sent.isEmpty());
    // Preference keys are "cues" or "cuelabel" followed by the number; for n = 11 they are cues11
    // and cuelabel11.
    const QByteArray key = "cues" + QByteArray::number(n);
    QCOMPARE(config::getstring(key), stored);
    // The label is stored as Latin-1 bytes.
    QCOMPARE(config::getstring("cuelabel" + QByteArray::number(n)), name.toLatin1());

    // a new run on the same file
    w = fx->restart();
    // w now points at the new run's window; the first window is not used again.
    QCOMPARE(config::getstring(key), stored);
    QCOMPARE(w->kcues(n)->caption(), name);
    // After a restart nothing is shown and cueroute stays empty until a preset is recalled.
    QCOMPARE(shown(w), routing("000000000000"));
    QVERIFY(w->cueroute.isEmpty());

    // A plain left click recalls preset n.
    QTest::mouseClick(w->kcues(n), Qt::LeftButton, {}, QPoint(5, 5));

    QList<bool> alone(12, false);
    alone[n] = true;
    // After the recall exactly one preset key, n, is lit.
    QCOMPARE(litpresets(w), alone);
    QCOMPARE(shown(w), stored);
    QCOMPARE(w->s_cues, stored);
    QCOMPARE(w->cueroute, stored);
    // The recalled routing is sent once, in the same frame a matrix press uses.
    QCOMPARE(fx->comms->sent, QList<QByteArray>{routemessage(stored)});
    QVERIFY(fx->dui.messages.isEmpty());
}

void tst_cues::contextualclicknames_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    // Button and modifiers travel as int and are cast back when the click is made.
    QTest::newRow("right") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("control left") << int(Qt::LeftButton) << int(Qt::ControlModifier);
}

void tst_cues::contextualclicknames()
{
    // a contextual click on a preset key that holds a preset opens the
    // naming dialog; it neither recalls the preset nor lights the key
    QFETCH(int, button);
    QFETCH(int, modifiers);
    // The window opens with the preference cuelabel4 set to Band.
    main *w = fx->open({"cuelabel4", "Band"});
    // Preset 4's routing differs from the one shown, so any recall would be visible.
    config::putstring("cues4", routing("010203040510"));
    w->s2cues(routing("3F0000000001"));
    QString title;
    // The dialog must be keyed to preset 4, and it is aborted, so nothing is stored.
    fx->dui.answer = [&title](cuesbox *box) {
        title = box->windowTitle();
        QCOMPARE(box->cueskey, 4);
        box->kabort->click();
    };

    QTest::mouseClick(w->kcues(4), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers), QPoint(5, 5));

    QCOMPARE(fx->dui.asked, 1);
    QCOMPARE(title, QStringLiteral("Save Cues"));
    QVERIFY(fx->dui.messages.isEmpty());   // no "Not Found" either
    QVERIFY(fx->comms->sent.isEmpty());
    // No preset key is lit after the contextual click.
    QCOMPARE(litpresets(w), QList<bool>(12, false));
    QCOMPARE(shown(w), routing("3F0000000001"));
    // Abort leaves the stored routing as it was, rather than storing what the keys show.
    QCOMPARE(config::getstring("cues4"), routing("010203040510"));

    // a plain click on the same key still recalls it
    QTest::mouseClick(w->kcues(4), Qt::LeftButton, {}, QPoint(5, 5));
    // asked is still 1, so the plain click opened no dialog.
    QCOMPARE(fx->dui.asked, 1);
    QCOMPARE(fx->comms->sent, QList<QByteArray>{routemessage(routing("010203040510"))});
}

void tst_cues::presetnotfound_data()
{
    // Only exactly six stored bytes make a preset; nothing stored, five bytes and seven bytes all
    // lead to "Not Found".
    QTest::addColumn<QByteArray>("stored");   // empty: nothing stored

    QTest::newRow("nothing stored") << QByteArray();
    QTest::newRow("five bytes") << routing("0102030405");
    QTest::newRow("seven bytes") << routing("01020304050607");
}

void tst_cues::presetnotfound()
{
    QFETCH(QByteArray, stored);

    main *w = fx->open();
    // The empty row writes nothing, so cues7 stays absent.
    if (!stored.isEmpty())
        config::putstring("cues7", stored);
    w->s2cues(routing("3F0000000001"));
    // Preset 2 is lit first; afterwards only key 7 is lit.
    w->kcues(2)->setlit(true);

    // The recall handler is called directly, not through a click.
    w->kcues_action(7);

    // One "Not Found" message is shown, yet key 7 still lights and the routing and its copies stay
    // unchanged.
    QCOMPARE(fx->dui.messages, QStringList{QStringLiteral("Not Found")});
    QList<bool> alone(12, false);
    alone[7] = true;
    QCOMPARE(litpresets(w), alone);
    QCOMPARE(shown(w), routing("3F0000000001"));
    QCOMPARE(w->s_cues, routing("3F0000000001"));
    QCOMPARE(w->cueroute, routing("3F0000000001"));
    QVERIFY(fx->comms->sent.isEmpty());
}

void tst_cues::recallduringdownload()
{
    // a preset pressed while a download waits for the unit's routing is no reply
    main *w = fx->open();
    config::putstring("cues4", routing("010101010101"));
    // Unlike a routing reply during a download, this recall applies and sends the stored routing
    // but leaves kstate at 33.
    w->kstate = 33;
    w->kcues_action(4);
    QCOMPARE(w->kstate, 33);
    QCOMPARE(shown(w), routing("010101010101"));
    // The only message sent is the recalled routing.
    QCOMPARE(fx->comms->sent.size(), 1);
}

void tst_cues::dialoganswers_data()
{
    // how picks the dialog action; stores says whether cues9 takes the shown routing; caption is
    // both the expected key caption and the stored label.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stores");
    QTest::addColumn<QString>("caption");

    // Confirming without an edit keeps Band but still stores the routing the keys show.
    QTest::newRow("Update unedited keeps the caption") << "update" << true << "Band";
    QTest::newRow("Return stores the typed name") << "return" << true << "Choir";
    QTest::newRow("empty name") << "empty" << true << "";
    // "A\x01B\t C\x7F" becomes "AB C": 0x01, the tab and 0x7F are dropped, and the space is kept.
    QTest::newRow("control characters dropped") << "control" << true << "AB C";
    // Abort or close after typing Choir keeps Band and stores nothing.
    QTest::newRow("Abort after editing") << "abort" << false << "Band";
    QTest::newRow("close box after editing") << "close" << false << "Band";
}

void tst_cues::dialoganswers()
{
    QFETCH(QString, how);
    QFETCH(bool, stores);
    QFETCH(QString, caption);

    main *w = fx->open({"cuelabel9", "Band"});
    QCOMPARE(w->kcues(9)->caption(), QStringLiteral("Band"));
    // Preset 9 starts with 010000000000 stored while the keys show 020000000020, so a store shows
    // as cues9 changing to the shown routing.
    config::putstring("cues9", routing("010000000000"));
    w->s2cues(routing("020000000020"));

    cuesbox *seen = nullptr;
    fx->dui.answer = [&](cuesbox *box) {
        // seen records that the dialog was opened at all.
        seen = box;
        QCOMPARE(box->cues_name->text(), QStringLiteral("Band"));
        QCOMPARE(box->cueskey, 9);
        if (how == QLatin1String("update")) {
            box->kok->click();
            return;
        }
        // All other paths type Choir first, so abort and close can be seen to drop an edit.
        box->cues_name->setText(QStringLiteral("Choir"));
        if (how == QLatin1String("return")) {
            // Return in the name field confirms the dialog as kok would.
            QTest::keyClick(box->cues_name, Qt::Key_Return);
        } else if (how == QLatin1String("empty")) {
            box->cues_name->clear();
            box->kok->click();
        } else if (how == QLatin1String("control")) {
            box->cues_name->setText(QStringLiteral("A\x01" "B\t C\x7F"));
            box->kok->click();
        } else if (how == QLatin1String("abort")) {
            box->kabort->click();
        } else {
            box->close();
        }
        // Every path must leave the dialog hidden before the window goes on.
        QVERIFY(!box->isVisible());
    };

    // The right-click handler is called directly for preset 9.
    w->kcues_rightclick(9);

    QVERIFY(seen);
    QVERIFY(!cuesbox::existing());
    QCOMPARE(w->kcues(9)->caption(), caption);
    // For abort and close the stored label is still the Band the run began with.
    QCOMPARE(config::getstring("cuelabel9"), caption.toLatin1());
    QCOMPARE(config::getstring("cues9"), stores ? routing("020000000020") : routing("010000000000"));
    QVERIFY(fx->comms->sent.isEmpty());

    // the next opening is a new dialog, filled afresh
    fx->dui.answer = [](cuesbox *box) {
        QCOMPARE(box->cues_name->text(), QStringLiteral("Mix"));
        QCOMPARE(box->cueskey, 2);
        box->kabort->click();
    };
    w->kcues(2)->setcaption(QStringLiteral("Mix"));
    w->kcues_rightclick(2);
    // asked counts both openings in this test function.
    QCOMPARE(fx->dui.asked, 2);
    QVERIFY(!cuesbox::existing());
}

// QTEST_MAIN creates the application object and runs every private slot of tst_cues.
QTEST_MAIN(tst_cues)
#include "tst_cues.moc"
