// The "Nexil" page and its trim dialog: the list's defaults, the setup
// message's bytes after each kind of edit, the delayed send and read-back
// counted in ticks, edits coalescing into one send, the setup reply (which
// must send nothing back), short replies, and the trim dialog's rows,
// placing, "Assign", "Cancel" and close box.

#include "core/corefixture.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "editors/wpopup.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/upload.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QtTest>

using namespace kov;

namespace {

// The ui service with the mouse at a known place.
class mouseui : public quitui {
public:
    QPoint mouse{321, 234};
    QPoint cursorpos() override { return mouse; }
};

QByteArray setup(const char *payload) { return hexbytes("F0 7D 7F 2F") + hexbytes(payload) + char(0xF7); }
const QByteArray readback = hexbytes("F0 7D 7F 2D F7");

QStringList column(const QTableWidget *l, int c)
{
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r)
        out << (l->item(r, c) ? l->item(r, c)->text() : QString());
    return out;
}

QList<bool> mutes(const QTableWidget *l)
{
    QList<bool> out;
    for (int r = 0; r < l->rowCount(); ++r)
        out << (l->item(r, 3) && l->item(r, 3)->checkState() == Qt::Checked);
    return out;
}

void setmutes(QTableWidget *l, const QList<int> &rows)
{
    for (int r = 0; r < l->rowCount(); ++r)
        l->item(r, 3)->setCheckState(rows.contains(r) ? Qt::Checked : Qt::Unchecked);
}

const QStringList defaultnames = {"Main-9",  "Main 10", "Main 11", "Main 12",
                                  "Main-13", "Main-14", "Main-15", "Main-16"};

} // namespace

class tst_nexil : public QObject {
    Q_OBJECT

    corefixture *fx = nullptr;
    mouseui *mouse = nullptr;
    main *w = nullptr;
    recordingcomms *comms = nullptr;

    QString reply(const QByteArray &mb) { return midi7d::parsemidi7d(mb, int(mb.size())); }

    // n ticks; the messages sent in each, in order
    QList<QList<QByteArray>> ticks(int n)
    {
        QList<QList<QByteArray>> out;
        for (int i = 0; i < n; ++i) {
            comms->sent.clear();
            w->Timer();
            out << comms->sent;
        }
        comms->sent.clear();
        return out;
    }
    // Every message the next n ticks send.
    QList<QByteArray> sentin(int n)
    {
        QList<QByteArray> all;
        for (const auto &t : ticks(n))
            all += t;
        return all;
    }
    QTableWidget *list() const { return w->lb_nexil(); }

private Q_SLOTS:
    void init()
    {
        midi7d::reset();
        midi7d::resetupload();
        fx = new corefixture;
        w = fx->openwindow();
        w->Timer1()->stop();
        mouse = new mouseui;
        comms = new recordingcomms;
        // no poll step in the ticks of these tests
        midi7d::timer7d = 1000;
    }
    void cleanup()
    {
        wpopup::reset();
        delete comms;
        delete mouse;
        ui::setinstance(&fx->ui);
        delete fx;
        midi7d::resetupload();
    }

    void pageOpensWithDefaults()
    {
        QTableWidget *l = list();
        QStringList heads;
        for (int c = 0; c < l->columnCount(); ++c)
            heads << l->horizontalHeaderItem(c)->text();
        QCOMPARE(heads, QStringList({"Nexill", "Name", "Trim", "Mute"}));
        QCOMPARE(column(l, 0), QStringList({"Nexil 1", "Nexil 2", "Nexil 3 ", "Nexil 4", "Nexil 5",
                                            "Nexil 6", "Nexil 7", "Nexil 8"}));
        QCOMPARE(column(l, 1), defaultnames);
        QCOMPARE(column(l, 2), QStringList(8, "0dB"));
        QCOMPARE(mutes(l), QList<bool>(8, false));
        // only the name is edited in place; the mute is a check box
        for (int c = 0; c < 4; ++c) {
            const Qt::ItemFlags f = l->item(0, c)->flags();
            QCOMPARE(bool(f & Qt::ItemIsEditable), c == 1);
            QCOMPARE(bool(f & Qt::ItemIsUserCheckable), c == 3);
        }
        QVERIFY(!l->isSortingEnabled());
        QCOMPARE(l->gridStyle(), Qt::DotLine);

        const QList<QPair<int, QString>> formats = {{2, "Stereo"}, {5, "5.1"}, {6, "7.1"}, {9, "Atmos"}};
        for (const auto &[k, caption] : formats) {
            QCOMPARE(w->kzrelo(k)->caption(), caption);
            QVERIFY(!w->kzrelo(k)->lit());
        }
        QCOMPARE(w->knexilsw()->caption(), QStringLiteral("RearSW"));
        QCOMPARE(w->punexil()->currentText(), QStringLiteral("Off"));
        QCOMPARE(w->krearsw()->caption(), QString());
        QCOMPARE(w->eenexil + w->fnexil + w->speakformat + w->nexildcmd + w->frqnexil, 0);
        QVERIFY(sentin(10).isEmpty());
    }

    // "5.1" from the start values: lit alone, sent two ticks later, asked
    // back three ticks after that; a poll tick in between does not count.
    void formatKeySendsThenReadsBack_data()
    {
        QTest::addColumn<int>("polltick");   // tick that runs the poll step, 0: none
        QTest::addColumn<int>("sendtick");
        QTest::addColumn<int>("readtick");
        QTest::newRow("no poll") << 0 << 2 << 5;
        QTest::newRow("poll in the send delay") << 1 << 3 << 6;
        QTest::newRow("poll in the read-back delay") << 4 << 2 << 6;
    }
    void formatKeySendsThenReadsBack()
    {
        QFETCH(int, polltick);
        QFETCH(int, sendtick);
        QFETCH(int, readtick);
        if (polltick)
            midi7d::timer7d = polltick - 1;
        Q_EMIT w->kzrelo(5)->action();
        QCOMPARE(w->speakformat, 5);
        for (int k : {2, 5, 6, 9})
            QCOMPARE(w->kzrelo(k)->lit(), k == 5);
        QVERIFY(comms->sent.isEmpty());

        const auto sent = ticks(8);
        for (int t = 1; t <= 8; ++t) {
            QList<QByteArray> expected;
            if (t == sendtick)
                expected << setup("00 00 05 0F 0F 00");
            if (t == readtick)
                expected << readback;
            QCOMPARE(sent.at(t - 1), expected);
        }
        for (const QString &label : comms->labels)
            QVERIFY(label.isEmpty());
    }

    void mutesGiveOutputMasks_data()
    {
        QTest::addColumn<QList<int>>("muted");
        QTest::addColumn<QByteArray>("masks");
        QTest::newRow("none") << QList<int>{} << hexbytes("0F 0F");
        QTest::newRow("rows 0 and 6") << QList<int>{0, 6} << hexbytes("0E 0B");
        QTest::newRow("rows 3, 4 and 7") << QList<int>{3, 4, 7} << hexbytes("07 06");
        QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << hexbytes("00 00");
    }
    void mutesGiveOutputMasks()
    {
        QFETCH(QList<int>, muted);
        QFETCH(QByteArray, masks);
        setmutes(list(), muted);
        w->nexildcmd = 0;
        // a click on a mute cell schedules the send (the list toggles the box)
        QVERIFY(!w->lb_nexil_CellClick(0, 3, 5, 5));
        QCOMPARE(w->nexildcmd, 2);
        QCOMPARE(sentin(5), QList<QByteArray>({hexbytes("F0 7D 7F 2F 00 00 00") + masks + hexbytes("00 F7"),
                                                readback}));
    }

    // The other edits, each alone from the start values.
    void editsSendTheirValue_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("rear switch") << "krearsw" << setup("01 00 00 0F 0F 00");
        QTest::newRow("8 Channel") << "punexil 1" << setup("00 01 00 0F 0F 00");
        QTest::newRow("5.1/7.1/9.1.2") << "punexil 3" << setup("00 03 00 0F 0F 00");
        QTest::newRow("Atmos") << "kzrelo 9" << setup("00 00 09 0F 0F 00");
        QTest::newRow("unlit RearSW unmutes 4 and 5") << "knexilsw" << setup("00 00 00 0F 0F 00");
    }
    void editsSendTheirValue()
    {
        QFETCH(QString, edit);
        QFETCH(QByteArray, message);
        const QString caption = w->krearsw()->caption();
        if (edit == "knexilsw") {
            setmutes(list(), {4, 5});
            Q_EMIT w->knexilsw()->action();
        } else if (edit == "krearsw")
            Q_EMIT w->krearsw()->action();
        else if (edit.startsWith("punexil"))
            w->punexil()->setCurrentIndex(edit.mid(8).toInt());
        else if (edit.startsWith("kzrelo"))
            Q_EMIT w->kzrelo(edit.mid(7).toInt())->action();
        QCOMPARE(w->nexildcmd, 2);
        QCOMPARE(sentin(5), QList<QByteArray>({message, readback}));
        // the link key's caption waits for the read-back (a format key
        // shows the whole setup at once)
        if (!edit.startsWith("kzrelo"))
            QCOMPARE(w->krearsw()->caption(), caption);
    }

    // Edits less than two ticks apart give one message with all of them.
    void editsCoalesce()
    {
        Q_EMIT w->kzrelo(2)->action();
        QVERIFY(ticks(1).at(0).isEmpty());
        Q_EMIT w->krearsw()->action();
        QVERIFY(ticks(1).at(0).isEmpty());
        w->punexil()->setCurrentIndex(1);
        QCOMPARE(sentin(10), QList<QByteArray>({setup("01 01 02 0F 0F 00"), readback}));
        // and a fourth edit after the send starts a new round
        list()->item(6, 3)->setCheckState(Qt::Checked);
        w->lb_nexil_CellClick(6, 3, 0, 0);
        QCOMPARE(sentin(10), QList<QByteArray>({setup("01 01 02 0F 0B 00"), readback}));
    }

    void readNexilAsksOnly()
    {
        w->BevelButton10()->click();
        QCOMPARE(comms->sent, QList<QByteArray>{readback});
        QCOMPARE(w->nexildcmd, 0);
        QVERIFY(sentin(10).isEmpty());
    }

    void replyShowsSetupAndSendsNothing_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("litkey");          // -1: none
        QTest::addColumn<QString>("rearcaption");
        QTest::addColumn<bool>("swvisible");
        QTest::addColumn<bool>("swlit");
        QTest::addColumn<int>("config");          // row of punexil shown
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<bool>>("muted");

        const QList<bool> none(8, false);
        QTest::newRow("bass extension, 7.1.4, Atmos")
            << hexbytes("01 02 09 0F 0F 00") << 9 << "Surround Bass Extension" << true << true << 2
            << QStringList{"L Top F", "R Top F", "L Top B", "R Top B", "LBassX", "RBassX", "L Back", "R Back"}
            << none;
        QTest::newRow("row 4 muted")
            << hexbytes("01 02 09 0F 0E 00") << 9 << "Surround Bass Extension" << true << false << 2
            << QStringList{"L Top F", "R Top F", "L Top B", "R Top B", "LBassX", "RBassX", "L Back", "R Back"}
            << QList<bool>{false, false, false, false, true, false, false, false};
        QTest::newRow("normal, 9.1.2, stereo, rows 0 and 6 muted")
            << hexbytes("00 03 02 0E 0B") << 2 << "Normal" << false << false << 3
            << QStringList{"Ls Front", "Rs Front", "L Top", "R Top", "Ls", "Rs", "L Back", "R Back"}
            << QList<bool>{true, false, false, false, false, false, true, false};
        QTest::newRow("8 channel")
            << hexbytes("00 01 06 00 00") << 6 << "Normal" << false << false << 1
            << QStringList{"Nexil-1", "Nexil-2", "Nexil-3", "Nexil-4", "Nexil-5", "Nexil-6", "Nexil-7", "Nexil-8"}
            << QList<bool>(8, true);
        // values outside the known sets are taken as they come
        QTest::newRow("link 2, format 7")
            << hexbytes("02 02 07 0F 0F") << -1 << "Normal" << false << false << 2
            << QStringList{"L Top F", "R Top F", "L Top B", "R Top B", "LBassX", "RBassX", "L Back", "R Back"}
            << none;
        QTest::newRow("configuration 7 leaves names and pop-up")
            << hexbytes("00 07 05 0F 0F") << 5 << "Normal" << false << false << 0 << defaultnames << none;
        QTest::newRow("configuration 0 leaves the names")
            << hexbytes("01 00 05 0F 0F") << 5 << "Surround Bass Extension" << true << true << 0
            << defaultnames << none;
    }
    void replyShowsSetupAndSendsNothing()
    {
        QFETCH(QByteArray, payload);
        QFETCH(int, litkey);
        QFETCH(QString, rearcaption);
        QFETCH(bool, swvisible);
        QFETCH(bool, swlit);
        QFETCH(int, config);
        QFETCH(QStringList, names);
        QFETCH(QList<bool>, muted);

        // start from a muted list so clearing shows
        setmutes(list(), {0, 1, 2, 3, 4, 5, 6, 7});
        w->nexildcmd = 0;
        const int state = w->kstate;
        QCOMPARE(reply(hexbytes("F0 7D 7F 2D") + payload + char(0xF7)), QStringLiteral("nexil su"));
        QCOMPARE(w->eenexil, uint8_t(payload.at(0)));
        QCOMPARE(w->fnexil, uint8_t(payload.at(1)));
        QCOMPARE(w->speakformat, uint8_t(payload.at(2)));
        for (int k : {2, 5, 6, 9})
            QCOMPARE(w->kzrelo(k)->lit(), k == litkey);
        QCOMPARE(w->krearsw()->caption(), rearcaption);
        QCOMPARE(!w->knexilsw()->isHidden(), swvisible);
        QCOMPARE(w->knexilsw()->lit(), swlit);
        QCOMPARE(w->punexil()->currentIndex(), config);
        QCOMPARE(column(list(), 1), names);
        QCOMPARE(mutes(list()), muted);
        QVERIFY(!w->nexilupdate);
        QCOMPARE(w->kstate, state);
        QCOMPARE(w->nexildcmd, 0);
        QVERIFY(sentin(10).isEmpty());
    }

    // A reply too short for the five bytes it carries shows nothing.
    void shortReplyShowsNothing()
    {
        QCOMPARE(reply(hexbytes("F0 7D 7F 2D 01 02 09 0F F7")), QStringLiteral("nexil su (short)"));
        w->Updnexilsu(hexbytes("F0 7D 7F 2D 01 02"));
        w->Updnexilsu(QByteArray());
        QCOMPARE(w->eenexil + w->fnexil + w->speakformat, 0);
        QCOMPARE(w->punexil()->currentIndex(), 0);
        QCOMPARE(column(list(), 1), defaultnames);
        QVERIFY(!w->nexilupdate);
        QVERIFY(sentin(10).isEmpty());
    }

    // The lit RearSW mutes rows 4 and 5; it turns unlit with the read-back.
    void rearSwitchMutesRowsFourAndFive()
    {
        reply(hexbytes("F0 7D 7F 2D 01 02 09 0F 0F 00 F7"));
        QVERIFY(w->knexilsw()->lit());
        Q_EMIT w->knexilsw()->action();
        QCOMPARE(mutes(list()), (QList<bool>{false, false, false, false, true, true, false, false}));
        QVERIFY(w->knexilsw()->lit());
        QCOMPARE(sentin(5), QList<QByteArray>({setup("01 02 09 0F 0C 00"), readback}));
        reply(hexbytes("F0 7D 7F 2D 01 02 09 0F 0C 00 F7"));
        QVERIFY(!w->knexilsw()->lit());
    }

    // A configuration chosen is sent; the read-back names the rows, over
    // names typed in. The reply's own selection of the pop-up sends nothing.
    void configurationNamesArriveWithReadBack()
    {
        list()->item(2, 1)->setText("Typed");
        QSignalSpy changes(w->punexil(), &QComboBox::currentIndexChanged);
        w->punexil()->setCurrentIndex(1);
        QCOMPARE(w->fnexil, 1);
        QCOMPARE(list()->item(2, 1)->text(), QStringLiteral("Typed"));
        QCOMPARE(sentin(5), QList<QByteArray>({setup("00 01 00 0F 0F 00"), readback}));
        reply(hexbytes("F0 7D 7F 2D 00 01 00 0F 0F 00 F7"));
        QCOMPARE(column(list(), 1), QStringList({"Nexil-1", "Nexil-2", "Nexil-3", "Nexil-4", "Nexil-5",
                                                 "Nexil-6", "Nexil-7", "Nexil-8"}));
        // the reply selects another row: Change runs but schedules nothing
        reply(hexbytes("F0 7D 7F 2D 00 03 00 0F 0F 00 F7"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(w->nexildcmd, 0);
        QVERIFY(sentin(10).isEmpty());
    }

    // Clicking a cell: only the mute schedules a send; the list goes on
    // with every click.
    void cellClickByColumn()
    {
        for (int c : {0, 1})
            QVERIFY(!w->lb_nexil_CellClick(1, c, 0, 0));
        QCOMPARE(w->nexildcmd, 0);
        QVERIFY(!wpopup::existing());
        QVERIFY(!w->lb_nexil_CellClick(1, 3, 0, 0));
        QCOMPARE(w->nexildcmd, 2);
    }

    // A mute toggled from the keyboard is sent as a click's is.
    void keyboardMuteIsSent()
    {
        QTableWidget *l = list();
        l->setCurrentCell(2, 3);
        QTest::keyClick(l, Qt::Key_Space);
        QCOMPARE(mutes(l), (QList<bool>{false, false, true, false, false, false, false, false}));
        QCOMPARE(sentin(5), QList<QByteArray>({setup("00 00 00 0B 0F 00"), readback}));
    }

    // The trim cell opens the dialog at the mouse with the cell's row chosen;
    // "Assign" writes the choice into that row and sends nothing.
    void trimDialogAssigns()
    {
        w->nexil_row = 3;
        w->Dbpopupclose("-1.5dB");
        w->nexil_row = 0;
        // a real click on the cell, through the list's CellClick
        QTableWidget *l = list();
        const QPoint at = l->visualItemRect(l->item(3, 2)).center();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        wpopup *d = wpopup::existing();
        QVERIFY(d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->dbmenu->currentIndex(), 5);
        QCOMPARE(d->pos(), mouse->mouse);
        QCOMPARE(w->nexil_row, 3);

        d->dbmenu->setCurrentIndex(12);
        d->kok->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(column(l, 2), QStringList({"0dB", "0dB", "0dB", "2dB", "0dB", "0dB", "0dB", "0dB"}));
        QCOMPARE(w->nexildcmd, 0);
        QVERIFY(sentin(10).isEmpty());

        // the same instance again, with a new place and selection; "Assign"
        // unchanged writes the same text again
        mouse->mouse = QPoint(50, 60);
        w->lb_nexil_CellClick(3, 2, 0, 0);
        QCOMPARE(wpopup::existing(), d);
        QVERIFY(d->isVisible());
        QCOMPARE(d->pos(), QPoint(50, 60));
        QCOMPARE(d->dbmenu->currentIndex(), 12);
        d->kok->click();
        QCOMPARE(l->item(3, 2)->text(), QStringLiteral("2dB"));
    }

    void trimDialogCancelAndKeys()
    {
        w->lb_nexil_CellClick(5, 2, 0, 0);
        wpopup *d = wpopup::existing();
        QVERIFY(d);
        QCOMPARE(d->dbmenu->currentIndex(), 8);
        d->dbmenu->setCurrentIndex(0);
        // Return and Escape choose nothing
        for (QWidget *target : {static_cast<QWidget *>(d), static_cast<QWidget *>(d->kok),
                                static_cast<QWidget *>(d->kcancel), static_cast<QWidget *>(d->dbmenu)}) {
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
        }
        QVERIFY(d->isVisible());
        QCOMPARE(column(list(), 2), QStringList(8, "0dB"));
        d->kcancel->click();
        QVERIFY(!d->isVisible());
        QCOMPARE(column(list(), 2), QStringList(8, "0dB"));
        QCOMPARE(column(list(), 1), defaultnames);
    }

    // The close box ends the dialog; the next click builds a new one.
    void trimDialogCloseBoxRecreates()
    {
        w->lb_nexil_CellClick(0, 2, 0, 0);
        QPointer<wpopup> first = wpopup::existing();
        QVERIFY(first);
        first->close();
        QVERIFY(!wpopup::existing());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        w->lb_nexil_CellClick(1, 2, 0, 0);
        wpopup *second = wpopup::existing();
        QVERIFY(second);
        QVERIFY(second->isVisible());
        QCOMPARE(second->dbmenu->count(), wpopup::rows);
        QCOMPARE(w->nexil_row, 1);
    }

    void trimDialogWindow()
    {
        wpopup *d = wpopup::instance();
        QVERIFY(d->isVisible());
        QCOMPARE(d->windowTitle(), QStringLiteral("Trim O/P"));
        QCOMPARE(d->size(), QSize(157, 84));
        QCOMPARE(d->minimumSize(), QSize(64, 64));
        QVERIFY(!(d->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(d->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(d->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(d->dbmenu->geometry(), QRect(8, 14, 137, 20));
        QCOMPARE(d->kok->text(), QStringLiteral("Assign"));
        QCOMPARE(d->kok->geometry(), QRect(86, 53, 59, 20));
        QCOMPARE(d->kcancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(d->kcancel->geometry(), QRect(8, 53, 66, 20));
        QVERIFY(!d->kok->isDefault() && !d->kok->autoDefault());
        QVERIFY(!d->kcancel->isDefault() && !d->kcancel->autoDefault());
        // the buttons keep their distance to the bottom (and "Assign" to the right)
        d->resize(257, 184);
        QCOMPARE(d->dbmenu->geometry(), QRect(8, 14, 137, 20));
        QCOMPARE(d->kok->geometry(), QRect(186, 153, 59, 20));
        QCOMPARE(d->kcancel->geometry(), QRect(8, 153, 66, 20));
    }

    void trimRows()
    {
        const QStringList texts = {"-4dB",  "-3.5dB", "-3dB",  "-2.5dB", "-2dB",  "-1.5dB",
                                   "-1dB",  "-0.5dB", "0dB",   "0.5dB",  "1dB",   "1.5dB",
                                   "2dB",   "2.5dB",  "3dB",   "3.5dB",  "4dB"};
        wpopup *d = wpopup::instance();
        QCOMPARE(d->dbmenu->count(), 17);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(d->dbmenu->itemText(i), texts.at(i));
            QCOMPARE(wpopup::rowof(texts.at(i)), i);
        }
    }

    // Cell texts that no row shows: the nearest row.
    void trimRowOfOddTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::newRow("empty") << "" << 8;
        QTest::newRow("no number") << "dB" << 8;
        QTest::newRow("above") << "9dB" << 16;
        QTest::newRow("below") << "-12dB" << 0;
        QTest::newRow("between steps") << "0.7dB" << 9;
        QTest::newRow("plus sign, blank") << " +1dB" << 10;
        QTest::newRow("point first") << ".5dB" << 9;
        QTest::newRow("huge") << "99999999999999999999999999999dB" << 16;
        QTest::newRow("exponent not read") << "1e400dB" << 10;
    }
    void trimRowOfOddTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, row);
        QCOMPARE(wpopup::rowof(text), row);
    }

    // "Connected" on the User Keys page: 16 speaker names with the
    // expansion unit, 8 without.
    void connectedBoxRebuildsSpeakerNames()
    {
        w->nexil()->setChecked(true);
        QCOMPARE(w->lb_names()->rowCount(), 16);
        w->nexil()->setChecked(false);
        QCOMPARE(w->lb_names()->rowCount(), 8);
    }
};

QTEST_MAIN(tst_nexil)
#include "tst_nexil.moc"
