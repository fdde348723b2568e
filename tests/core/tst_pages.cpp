// Page switching, the common send button and the window's size on "Meters";
// the MIDI status and the Connect page; the device variant; the progress
// window.

#include "unitfixture.h"

#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "link/midiout.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kov;

namespace {

// Turns each raw message into a two-field key: the hex of byte 1, a space, then the hex of byte 3,
// both in upper case. For example, the 11-byte message F0 7D 7F 32 … F7 becomes "7D 32".
// Everything else in the message is ignored, so rows can list commands without full payloads. A
// message shorter than four bytes gives an empty second field.
QStringList commands(const QList<QByteArray> &written)
{
    QStringList l;
    for (const QByteArray &m : written)
        l << QString::fromLatin1(m.mid(1, 1).toHex().toUpper() + ' ' + m.mid(3, 1).toHex().toUpper());
    return l;
}

// Expected command keys, in order, when names are sent. The Names, Meters and Nexil rows of
// sendbutton_data all expect this same sequence of eight messages.
const QStringList names8{"7D 00", "7D 07", "7D 01", "7D 02", "7D 03", "7D 09", "7D 0C", "7D 0D"};

} // namespace

// Each test function, and each of its data rows, runs against a fresh unitfixture. The fixture is
// made in init and deleted in cleanup, so no window, config or written-message state carries from
// one row to the next.
class tst_pages : public QObject {
    Q_OBJECT
    unitfixture *f = nullptr;

private Q_SLOTS:
    // Runs before every test function and every data row, so each one starts with an unopened
    // fixture.
    void init() { f = new unitfixture; }
    void cleanup()
    {
        delete f;
        // Clears the pointer so a later use between rows fails on null instead of touching a
        // deleted fixture.
        f = nullptr;
    }

    void pageentry_data();
    void pageentry();
    void sendbutton_data();
    void sendbutton();
    void meterssize_data();
    void meterssize();
    void sizebuttons();

    void midistatus();
    void statuskeyatopen();
    void commswindowtoggles();
    void showtest_data();
    void showtest();

    void variants_data();
    void variants();
    void firststartwithoutvariant();
    void varianthidesnexil();
    void variantkey();

    void progresswindow();
    void stepnumbers_data();
    void stepnumbers();
};

// ---- page entry and the send button ----

void tst_pages::pageentry_data()
{
    // Columns: the page index given to enterpage, the whole messages written on entering it, the
    // kstate the window must then hold, and the caption the common send button must show.
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("kstate");
    QTest::addColumn<QString>("caption");

    // Only three pages write anything on entry: Connect, Cues and Q-Rel. An empty caption means
    // the page leaves the send button without text.
    QTest::newRow("Connect") << 0 << QStringList{"F0 7E 7F 11 00 F7"} << 0 << QString();
    QTest::newRow("User Keys") << 1 << QStringList{} << 1 << QStringLiteral("Send Keys only to KOV-1");
    QTest::newRow("Names") << 2 << QStringList{} << 1 << QStringLiteral("Send Names only to KOV-1");
    QTest::newRow("Set IP") << 3 << QStringList{} << 0 << QString();
    QTest::newRow("Help") << 4 << QStringList{} << 0 << QString();
    QTest::newRow("Meters") << 5 << QStringList{} << 1 << QString();
    QTest::newRow("Cues") << 6 << QStringList{"F0 7D 7F 31 F7"} << 0 << QStringLiteral("Send to KOV-1");
    QTest::newRow("Auto") << 7 << QStringList{} << 1 << QString();
    QTest::newRow("Q-Rel") << 8 << QStringList{"F0 7D 7F 2C F7"} << 0 << QString();
    QTest::newRow("Nexil") << 9 << QStringList{} << 1 << QStringLiteral("Send Names to KOV-1");
}

void tst_pages::pageentry()
{
    QFETCH(int, page);
    QFETCH(QStringList, sent);
    QFETCH(int, kstate);
    QFETCH(QString, caption);
    // The old text lets an empty expected caption prove that entering a page clears whatever
    // caption another page left behind.
    main *w = f->open();
    // a caption left from another page is replaced
    w->ksend()->setText(QStringLiteral("old"));
    f->enterpage(page);
    // Whole messages are compared here, in the fixture's spaced-hex form. This is unlike
    // sendbutton, which compares only the two-field keys.
    QCOMPARE(f->written(), sent);
    QCOMPARE(w->kstate, kstate);
    QCOMPARE(w->ksend()->text(), caption);
    QVERIFY(!w->ksend()->isHidden());
    QVERIFY(w->ksend()->isEnabled());
    // The Meters page resizes the window to its meter size, so the fixed 687×677 content size is
    // checked only on the other pages.
    if (page != 5)
        QCOMPARE(QSize(w->contentwidth(), w->contentheight()), QSize(687, 677));
}

// Expected sends are in the commands() key form. Connect, Set IP, Help and Auto send nothing when
// the button is clicked.
void tst_pages::sendbutton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("Connect") << 0 << QStringList{};
    QTest::newRow("User Keys") << 1 << QStringList{"7D 04", "7D 06"};
    QTest::newRow("Names") << 2 << names8;
    QTest::newRow("Set IP") << 3 << QStringList{};
    QTest::newRow("Help") << 4 << QStringList{};
    QTest::newRow("Meters") << 5 << names8;
    QTest::newRow("Cues") << 6 << QStringList{"7D 32"};
    QTest::newRow("Auto") << 7 << QStringList{};
    QTest::newRow("Q-Rel") << 8 << QStringList{"7D 32"};
    QTest::newRow("Nexil") << 9 << names8;
}

void tst_pages::sendbutton()
{
    QFETCH(int, page);
    QFETCH(QStringList, sent);
    main *w = f->open();
    w->tkbdversion()->setText(QStringLiteral("5"));   // the keys go only to a known version
    f->enterpage(page);
    // Drops whatever entering the page wrote, so only the click's own messages are compared.
    f->core.backend.written.clear();
    w->ksend()->click();
    QCOMPARE(commands(f->core.backend.written), sent);
    // Cues and Q-Rel send the same single command. For them, the full 11-byte message is checked,
    // and so is the simulated unit's routing, which must match the window's s_cues.
    if (sent == QStringList{"7D 32"}) {
        // The explicit length of 11 fixes the expected message to exactly these bytes, from F0 to
        // F7.
        QCOMPARE(f->core.backend.written.first(), QByteArray("\xF0\x7D\x7F\x32\x01\x02\x04\x08\x10\x20\xF7", 11));
        QCOMPARE(f->unit.routing, w->s_cues);
    }
    // The name rows also check that the simulated unit stored the first speaker name and the
    // network name it was sent.
    if (sent == names8) {
        // the unit keeps what it is sent
        QCOMPARE(f->unit.speakers.first(), QByteArray("Left"));
        QCOMPARE(f->unit.netname, QByteArray("KOV-1"));
    }
}

// Builds 12 rows: each of the four meter sizes crossed with each of three screen heights. Rows are
// named like "size 15, screen 700". The window size depends only on the meter size. The screen
// height decides which size buttons show: 600 shows S and M, 700 adds L, and 800 shows all four.
void tst_pages::meterssize_data()
{
    QTest::addColumn<int>("metersize");
    QTest::addColumn<int>("screenheight");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("buttons");   // the size buttons shown

    // sizes[m] pairs with meters[m]. For example, meter size 20 expects a 1002×644 content area.
    const QSize sizes[] = {{687, 372}, {762, 508}, {1002, 644}, {1242, 780}};
    const int meters[] = {10, 15, 20, 25};
    const struct {
        int height;
        const char *buttons;
    } screens[] = {{600, "S M"}, {700, "S M L"}, {800, "S M L XL"}};
    for (int m = 0; m < 4; ++m)
        for (const auto &s : screens)
            QTest::addRow("size %d, screen %d", meters[m], s.height)
                << meters[m] << s.height << sizes[m] << QString::fromLatin1(s.buttons);
}

void tst_pages::meterssize()
{
    QFETCH(int, metersize);
    QFETCH(int, screenheight);
    QFETCH(QSize, window);
    QFETCH(QString, buttons);
    // The metersize preference is appended to the fixture's port preferences, so the window opens
    // with that size already configured.
    main *w = f->open(unitfixture::ports() << "metersize" << QByteArray::number(metersize));
    // The screen height must be set before entering page 5, because that entry is what sizes the
    // window and picks the buttons.
    f->ui.height = screenheight;
    f->enterpage(5);
    QCOMPARE(QSize(w->contentwidth(), w->contentheight()), window);
    // The screen area is 48 pixels wide and 27.2 pixels tall per size unit, using integer
    // division. For example, size 15 gives 720×408, because 15×272 = 4080, and 4080/10 = 408.
    QCOMPARE(w->tft()->size(), QSize(metersize * 48, metersize * 272 / 10));
    QCOMPARE(w->tft()->metersize(), metersize);
    // Collects the captions of the visible size buttons in index order, so the join gives a string
    // like "S M L".
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        if (!w->ksize(i)->isHidden())
            shown << w->ksize(i)->text();
    QCOMPARE(shown.join(' '), buttons);
    // Entering the page also stores the meter size in the configuration.
    QCOMPARE(config::getint("metersize"), metersize);

    // leaving restores the size the window opened with; the buttons go
    f->enterpage(6);
    QCOMPARE(QSize(w->contentwidth(), w->contentheight()), QSize(687, 677));
    for (int i = 0; i < 4; ++i)
        QVERIFY(w->ksize(i)->isHidden());
}

void tst_pages::sizebuttons()
{
    // Opens at size 25 on a 700-pixel screen. The window still takes the XL size of 1242×780, even
    // though the XL button is hidden there.
    main *w = f->open(unitfixture::ports() << "metersize" << "25");
    f->ui.height = 700;
    f->enterpage(5);
    QCOMPARE(QSize(w->contentwidth(), w->contentheight()), QSize(1242, 780));
    QVERIFY(w->ksize(3)->isHidden());
    // Clicking L shrinks the window to the size-20 area. It also stores 20 both in the window's
    // metersize and in the configuration.
    w->ksize(2)->click();   // "L"
    QCOMPARE(QSize(w->contentwidth(), w->contentheight()), QSize(1002, 644));
    QCOMPARE(w->metersize, 20);
    QCOMPARE(config::getint("metersize"), 20);
    // the send button keeps its place below the pages
    QCOMPARE(w->ksend()->geometry().bottom(), w->contentheight() - 17);
}

// ---- MIDI status and the Connect page ----

void tst_pages::midistatus()
{
    // Opening with the default ports leaves MIDI open. The status key shows a lit green "Midi OK",
    // and the unit's reply to the request sent on opening has already filled in the revision.
    main *w = f->open();
    yxkey *key = w->showmidi();
    QCOMPARE(key->caption(), QStringLiteral("Midi OK"));
    QCOMPARE(key->litcolor(), QColor(0x00, 0xFF, 0x00));
    QVERIFY(key->lit());
    QVERIFY(w->midiok);
    QCOMPARE(w->mainrev()->text(), QStringLiteral("Main 07.08 Build 09.0A"));

    // the revision has arrived: a further report asks nothing
    midiio::instance()->Midiok();
    // written() is empty because no new revision request went out.
    QVERIFY(f->written().isEmpty());

    // output closed: status and revision back to unknown
    midiio::instance()->midiout1->selectrow(0);
    // Selecting row 0 of the output list closes the output. The key turns red with the port hint,
    // and the revision falls back to "?.?".
    QVERIFY(!w->midiok);
    QCOMPARE(key->caption(), QStringLiteral("Midi Not Open - click here to select port"));
    QCOMPARE(key->litcolor(), QColor(0xFF, 0x00, 0x00));
    QVERIFY(key->lit());
    QCOMPARE(w->mainrev()->text(), QStringLiteral("?.?"));

    // reopened: a second revision request
    midiio::instance()->midiout1->selectrow(1);
    // Reopening the output sends exactly one new revision request.
    QVERIFY(w->midiok);
    QCOMPARE(key->caption(), QStringLiteral("Midi OK"));
    QCOMPARE(f->written(), QStringList{"F0 7E 7F 11 00 F7"});
    // Polling delivers the simulated unit's answer, which restores the revision text.
    f->poll();
    QCOMPARE(w->mainrev()->text(), QStringLiteral("Main 07.08 Build 09.0A"));

    // "Read" asks whatever the state
    f->core.backend.written.clear();
    // Read sends the request even though the revision is already known.
    w->kreadeprom()->click();
    QCOMPARE(f->written(), QStringList{"F0 7E 7F 11 00 F7"});
}

void tst_pages::statuskeyatopen()
{
    // An empty preference list opens no ports, so nothing is written at all.
    main *w = f->open({});
    yxkey *key = w->showmidi();
    QCOMPARE(key->caption(), QStringLiteral("Midi Not Open - click here to select port"));
    QVERIFY(!w->midiok);
    QVERIFY(f->core.backend.written.isEmpty());
    // the key's own opening, before the comms window reports
    w->showmidi_open1();
    // The key's own open handler gives the red "Midi Not Enabled" state. It differs from the "Not
    // Open" caption that follows a closed port.
    QCOMPARE(key->caption(), QStringLiteral("Midi Not Enabled"));
    QCOMPARE(key->litcolor(), QColor(0xFF, 0x00, 0x00));
    QVERIFY(key->lit());
}

// The status key's action toggles both the comms window's fvisible flag and its visibility. The
// view button toggles its visibility too, starting from hidden.
void tst_pages::commswindowtoggles()
{
    main *w = f->open();
    midiio *comms = midiio::instance();
    QVERIFY(!comms->fvisible());
    Q_EMIT w->showmidi()->action();
    QVERIFY(comms->fvisible());
    QVERIFY(comms->isVisible());
    Q_EMIT w->showmidi()->action();
    QVERIFY(!comms->fvisible());
    QVERIFY(!comms->isVisible());
    w->kview()->click();
    QVERIFY(comms->isVisible());
    w->kview()->click();
    QVERIFY(!comms->isVisible());
}

// Each row appends its preference pair to the port preferences. The box is ticked only when
// "testmode" is exactly "true"; a missing preference or "false" leaves it clear.
void tst_pages::showtest_data()
{
    QTest::addColumn<QList<QByteArray>>("prefs");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("no testmode") << QList<QByteArray>{} << false;
    QTest::newRow("testmode true") << QList<QByteArray>{"testmode", "true"} << true;
    QTest::newRow("testmode false") << QList<QByteArray>{"testmode", "false"} << false;
}

// "Show Test" mirrors "testmode" and decides the Q-Rel page's test groups.
void tst_pages::showtest()
{
    QFETCH(QList<QByteArray>, prefs);
    QFETCH(bool, ticked);
    main *w = f->open(unitfixture::ports() + prefs);
    QCOMPARE(w->yxtest()->isChecked(), ticked);
    f->enterpage(8);
    QCOMPARE(w->gblisten()->isHidden(), !ticked);
    QCOMPARE(w->gbgptest()->isHidden(), !ticked);

    // Unticking or ticking the box writes the opposite value to "testmode" straight away.
    w->yxtest()->setChecked(!ticked);
    QCOMPARE(config::getstring("testmode"), QByteArray(ticked ? "false" : "true"));
    // read when the page is entered, not before
    QCOMPARE(w->gblisten()->isHidden(), !ticked);
    // Entering page 8 again is what applies the new value to the listen and test groups.
    f->enterpage(8);
    QCOMPARE(w->gblisten()->isHidden(), ticked);
    QCOMPARE(w->gbgptest()->isHidden(), ticked);
}

// ---- the device variant ----

void tst_pages::variants_data()
{
    // Columns: the variant number, the key caption, whether the Nexil group shows, the input list
    // height, whether the slsin and hp controls show, the caption of ql(3), whether ql(4) shows,
    // the number of cue rows, and the prefix of input labels 2 to 5.
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("nexilgroup");
    QTest::addColumn<int>("inputheight");
    QTest::addColumn<bool>("slsin");
    QTest::addColumn<bool>("hp");
    QTest::addColumn<QString>("ql3");
    QTest::addColumn<bool>("ql4");
    QTest::addColumn<int>("cuerows");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("Zrel") << 0 << "Zrel" << true << 127 << false << true << "Cue 3 O/P" << true << 5 << "St-";
    QTest::newRow("Tolva") << 1 << "Tolva" << false << 151 << true << false << "H/Phones" << false << 4 << "I/P-";
    QTest::newRow("V-rel") << 2 << "V-rel" << false << 127 << true << false << "H/Phones" << false << 4 << "St-";
    QTest::newRow("Q-rel") << 3 << "Q-rel" << true << 127 << false << false << "H/Phones" << false << 4 << "St-";
    // outside the four: what every variant does, and the rest as it was (V-rel)
    QTest::newRow("Unknown") << 7 << "Unknown" << false << 127 << false << false << "H/Phones" << false << 4
                             << "St-";
}

void tst_pages::variants()
{
    QFETCH(int, variant);
    QFETCH(QString, caption);
    QFETCH(bool, nexilgroup);
    QFETCH(int, inputheight);
    QFETCH(bool, slsin);
    QFETCH(bool, hp);
    QFETCH(QString, ql3);
    QFETCH(bool, ql4);
    QFETCH(int, cuerows);
    QFETCH(QString, prefix);
    main *w = f->open();
    // Switches to variant 2 first and types a name into input row 3. This checks that applying the
    // target variant rewrites that typed name. In the V-rel row, the same variant is applied a
    // second time.
    w->Settolva1(2);
    w->lb_input()->setcelltext(3, 1, QStringLiteral("Typed"));
    w->Settolva1(variant);

    QCOMPARE(w->tolvaflag, variant);
    QCOMPARE(config::getint("tolvaflag"), variant);
    QCOMPARE(w->ktolva()->caption(), caption);
    QVERIFY(!w->ktolva()->lit());
    QCOMPARE(w->GBnexil()->isHidden(), !nexilgroup);
    QCOMPARE(w->lb_input()->height(), inputheight);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w->slsin(i)->isHidden(), !slsin);
        QCOMPARE(w->hp(i)->isHidden(), !hp);
    }
    QCOMPARE(w->ql(3)->caption(), ql3);
    QCOMPARE(w->ql(4)->isHidden(), !ql4);
    QCOMPARE(w->lb_cues()->rowCount(), cuerows);
    QStringList labels, names;
    for (int r = 0; r < 8; ++r) {
        labels << w->lb_input()->celltext(r, 0);
        names << w->lb_input()->celltext(r, 1);
    }
    // Labels 2 to 5 take the variant's prefix. For example, Tolva gives "I/P-2" through "I/P-5",
    // while rows 6 and 7 stay empty.
    const QStringList want{"Main", "Alt", prefix + "2", prefix + "3", prefix + "4", prefix + "5", "", ""};
    QCOMPARE(labels, want);
    // The names in rows 1 to 5 match the labels, which includes replacing "Typed" in row 3. Row 0
    // keeps the name "Main".
    QCOMPARE(names.mid(1, 5), want.mid(1, 5));
    QCOMPARE(names.at(0), QStringLiteral("Main"));
    // Each of the 18 user pop-ups is given the new variant number.
    for (int i = 0; i < 18; ++i)
        QCOMPARE(w->puser(i)->tolva(), variant);
}

void tst_pages::firststartwithoutvariant()
{
    // With no tolvaflag preference, the variant starts at -1, and that value is also written into
    // the configuration.
    main *w = f->open();
    QCOMPARE(w->tolvaflag, -1);
    QCOMPARE(config::getint("tolvaflag"), -1);
    QVERIFY(config::findconfig("tolvaflag") >= 0);
    QCOMPARE(w->ktolva()->caption(), QStringLiteral("Unknown"));
    QVERIFY(!w->GBnexil()->isHidden());
    for (int i = 0; i < 6; ++i) {
        QVERIFY(w->slsin(i)->isHidden());
        QVERIFY(w->hp(i)->isHidden());
    }
    QCOMPARE(w->lb_input()->celltext(1, 1), QStringLiteral("Alt"));
    QCOMPARE(w->lb_input()->celltext(5, 0), QStringLiteral("St-5"));
    QCOMPARE(w->lb_input()->celltext(5, 1), QStringLiteral("St-5"));
    // The first press steps from -1 to 0, which is Zrel, and saves 0.
    Q_EMIT w->ktolva()->action();
    QCOMPARE(w->ktolva()->caption(), QStringLiteral("Zrel"));
    QCOMPARE(config::getint("tolvaflag"), 0);
}

void tst_pages::varianthidesnexil()
{
    // Variant 0 with the Nexil box ticked doubles the speaker list to 16 rows.
    main *w = f->open(unitfixture::ports() << "tolvaflag" << "0");
    w->nexil()->setChecked(true);
    QCOMPARE(w->lb_names()->rowCount(), 16);
    w->lb_names()->setcelltext(0, 1, QStringLiteral("Mine"));
    // Changing to variant 1 unticks the box. The list goes back to 8 rows with default names, so
    // "Mine" becomes "Left". The input list also takes variant 1's height of 151.
    w->Settolva1(1);
    // unticked as by a click: the box's handler rebuilds the speaker list
    QVERIFY(!w->nexil()->isChecked());
    QCOMPARE(w->lb_names()->rowCount(), 8);
    QCOMPARE(w->lb_names()->celltext(0, 1), QStringLiteral("Left"));
    QVERIFY(w->GBnexil()->isHidden());
    QCOMPARE(w->lb_input()->height(), 151);
}

void tst_pages::variantkey()
{
    // Starting from variant 2, five presses go 3, 0, 1, 2, 3, so the key wraps from 3 back to 0.
    main *w = f->open(unitfixture::ports() << "tolvaflag" << "2");
    w->bank = 1;
    QStringList captions;
    for (int i = 0; i < 5; ++i) {
        Q_EMIT w->ktolva()->action();
        captions << w->ktolva()->caption();
    }
    QCOMPARE(captions, QStringList({"Q-rel", "Zrel", "Tolva", "V-rel", "Q-rel"}));
    QCOMPARE(config::getint("tolvaflag"), 3);
    // the pop-ups rebuilt for the variant show the bank's functions again
    QCOMPARE(w->puser(0)->bank(), 1);

    // once the unit has reported its variant the key is fixed
    w->Settolva(1);
    // A variant reported by the unit lights the key. After that, pressing the key changes neither
    // the variant nor the saved value.
    QVERIFY(w->ktolva()->lit());
    Q_EMIT w->ktolva()->action();
    QCOMPARE(w->tolvaflag, 1);
    QCOMPARE(w->ktolva()->caption(), QStringLiteral("Tolva"));
    QCOMPARE(config::getint("tolvaflag"), 1);
}

// ---- the progress window ----

void tst_pages::progresswindow()
{
    // No progress window exists until instance() first creates it. The same object is then
    // returned both as messw and as progressview.
    QVERIFY(!messw::exists());
    messw *m = messw::instance();
    QCOMPARE(messw::instance(), m);
    QCOMPARE(progressview::instance(), static_cast<progressview *>(m));
    QVERIFY(!m->isVisible());
    QCOMPARE(m->windowTitle(), QStringLiteral("User Message"));
    // The window has a fixed 271×110 size, because its minimum and maximum sizes are equal. It has
    // no close, minimise or maximise buttons.
    QCOMPARE(m->size(), QSize(271, 110));
    QCOMPARE(m->minimumSize(), m->maximumSize());
    QVERIFY(!(m->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                  | Qt::WindowMaximizeButtonHint)));
    // Each control is checked for its exact geometry, its starting text read through the "text"
    // property, and whether it is shown.
    const struct {
        QWidget *w;
        QRect r;
        const char *text;
    } controls[] = {{m->statenum(), {85, 7, 100, 20}, "0"},
                    {m->processlable(), {41, 29, 189, 20}, "None"},
                    {m->stepnum(), {85, 52, 100, 20}, "00"},
                    {m->BevelButton1(), {197, 84, 60, 22}, "Skip"}};
    for (const auto &c : controls) {
        QCOMPARE(c.w->geometry(), c.r);
        QCOMPARE(c.w->property("text").toString(), QString::fromLatin1(c.text));
        QVERIFY(!c.w->isHidden());
    }
    QCOMPARE(m->statenum()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    // "Skip" adds one each time, whatever the state
    main *w = f->open();
    // Three Skip clicks raise kstate from 7 to 10.
    w->kstate = 7;
    m->BevelButton1()->click();
    m->BevelButton1()->click();
    m->BevelButton1()->click();
    QCOMPARE(w->kstate, 10);

    // the link's progress calls reach it, hidden or not
    progressview::instance()->changestepno(3);
    // The step number reaches the window through the progressview singleton and is shown
    // zero-padded.
    QCOMPARE(m->stepnum()->text(), QStringLiteral("03"));
    // After reset, progressview::instance no longer returns a messw.
    messw::reset();
    QVERIFY(!dynamic_cast<messw *>(progressview::instance()));
}

// Step numbers are padded to at least two digits, so 7 becomes "07", while 127 keeps all three
// digits. The state number is always written plainly.
void tst_pages::stepnumbers_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("7") << 7 << "07";
    QTest::newRow("12") << 12 << "12";
    QTest::newRow("127") << 127 << "127";
}

void tst_pages::stepnumbers()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    // instance() creates the window if no earlier row left one.
    messw::instance()->changestepno(n);
    QCOMPARE(messw::instance()->stepnum()->text(), text);
    messw::instance()->changestateno(n);
    QCOMPARE(messw::instance()->statenum()->text(), QString::number(n));
}

// QTEST_MAIN supplies main(), which runs every private slot in declaration order. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(tst_pages)
#include "tst_pages.moc"
