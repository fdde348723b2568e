// The "Names" page: the lists' headings, default rows and editable columns,
// the eight name messages (exact bytes, seven-bit text, cut lengths, NUL
// ends) with the defaults and after edits, and every name reply with its
// rows, progress steps and download state.

#include "core/corefixture.h"

#include "controls/yxlistbox.h"
#include "link/midi7d.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtTest>

using namespace kov;

namespace {

// F0 7D 7F <cmd> <payload> F7; the payload literal keeps its NULs.
template <size_t N>
QByteArray m7d(uint8_t cmd, const char (&payload)[N])
{
    // N - 1 drops only the literal's own terminator, so every written NUL, including the last
    // name's end, stays. For example, "A\0" has N = 3 and gives 41 00.
    return QByteArray("\xF0\x7D\x7F", 3) + char(cmd) + QByteArray(payload, N - 1) + char(0xF7);
}

// One entry per row, so the result's length is the list's row count.
QStringList column(const yxlistbox *l, int c)
{
    QStringList out;
    for (int r = 0; r < l->rowCount(); ++r)
        out << l->celltext(r, c);
    return out;
}

QStringList headings(const yxlistbox *l)
{
    QStringList out;
    // A column without a header item gives an empty string, keeping one entry per column.
    for (int c = 0; c < l->columnCount(); ++c)
        out << (l->horizontalHeaderItem(c) ? l->horizontalHeaderItem(c)->text() : QString());
    return out;
}

// The eight messages sent with every list at its defaults (variant 0).
QList<QByteArray> defaultmessages()
{
    // Each message lists its names in order, each ended by a NUL; the list order is the order
    // Sendnames sends them.
    return {
        m7d(0x00, "Left\0Lx\0Center\0Rx\0"),
        m7d(0x07, "Right\0Ls\0Rs\0LFE\0"),
        m7d(0x01, "L\0Lx\0C\0Rx\0R\0Ls\0Rs\0LFE\0"),
        m7d(0x02, "Main\0Alt\0St-2\0St-3\0St-4\0St-5\0 \0 \0"),
        m7d(0x03, "Main\0Alt\0Mini\0"),
        m7d(0x09, "SLS\0Cue 1\0Cue 2\0Cue 3\0H/P\0"),
        m7d(0x0C, "Q1 I/P\0Q2 I/P\0Q3 I/P\0"),
        m7d(0x0D, "KOV-1\0"),
    };
}

// One label per message, in the same order as defaultmessages.
const QStringList sentlabels = {"Speaker names1", "Speaker names2", "Meter Names", "Input Names",
                                "Output names1", "Cue out names", "Cue in names", "Network name"};

} // namespace

class tst_names : public QObject {
    Q_OBJECT

    corefixture *fx = nullptr;
    main *w = nullptr;
    recordingcomms *comms = nullptr;
    recordingprogress *progress = nullptr;

    // The unit's reply through the 7D parser, as it arrives.
    QString reply(const QByteArray &mb) { return midi7d::parsemidi7d(mb, int(mb.size())); }

private Q_SLOTS:
    void init()
    {
        // The 7D parser's own state is cleared, so each test starts it afresh.
        midi7d::reset();
        fx = new corefixture;
        // The window opens with tolvaflag at 0, the variant the default lists assume.
        w = fx->openwindow({"tolvaflag", "0"});
        // registered after the comms window, so these record from here on
        comms = new recordingcomms;
        progress = new recordingprogress;
    }
    void cleanup()
    {
        delete progress;
        delete comms;
        delete fx;
    }

    void listsOpenWithHeadingsAndDefaults()
    {
        QCOMPARE(headings(w->lb_names()),
                 QStringList({"Speaker Channel", "Name (7 char)", "Meter (3 Char)"}));
        QCOMPARE(column(w->lb_names(), 0), QStringList({"Left", "Left Extra", "Center", "Right Extra", "Right",
                                                        "Left Surround", "Right Surround", "LFE"}));
        QCOMPARE(column(w->lb_names(), 1), QStringList({"Left", "Lx", "Center", "Rx", "Right", "Ls", "Rs", "LFE"}));
        QCOMPARE(column(w->lb_names(), 2), QStringList({"L", "Lx", "C", "Rx", "R", "Ls", "Rs", "LFE"}));

        QCOMPARE(headings(w->lb_input()), QStringList({"Input", "Name (7 Char)"}));
        // rows 1 to 5 as the variant relabels them at opening
        QCOMPARE(column(w->lb_input(), 0), QStringList({"Main", "Alt", "St-2", "St-3", "St-4", "St-5", "", ""}));
        QCOMPARE(headings(w->lb_output()), QStringList({"Output", "Name (7 Char)"}));
        QCOMPARE(column(w->lb_output(), 1), QStringList({"Main", "Alt", "Mini"}));
        QCOMPARE(headings(w->lb_qin()), QStringList({"Input", "Name (7 Char)"}));
        QCOMPARE(column(w->lb_qin(), 0), QStringList({"Q1in", "Q2in", "Q3in"}));
        QCOMPARE(column(w->lb_qin(), 1), QStringList({"Q1 I/P", "Q2 I/P", "Q3 I/P"}));
        QCOMPARE(headings(w->lb_cues()), QStringList({"Output", "Name (7 Char)"}));
        QCOMPARE(column(w->lb_cues(), 1), QStringList({"SLS", "Cue 1", "Cue 2", "Cue 3", "H/P"}));
        QCOMPARE(w->TF_name()->text(), QStringLiteral("KOV-1"));
        QCOMPARE(w->GPO3()->text(), QStringLiteral("GPO-3"));
    }

    // Names and meter names are edited in place; labels and headings are not.
    void onlyNameColumnsAreEditable()
    {
        // An editor is made for row 2 in each column: column 0 gives none, columns 1 and 2 give
        // one. Each editor is deleted at once, since the caller owns it.
        yxlistbox *l = w->lb_names();
        QVERIFY(!l->isSortingEnabled());
        QCOMPARE(l->gridStyle(), Qt::DotLine);
        for (int c = 0; c < 3; ++c) {
            const QModelIndex at = l->model()->index(2, c);
            QWidget *editor = l->itemDelegateForIndex(at)->createEditor(l->viewport(), QStyleOptionViewItem(), at);
            QCOMPARE(editor != nullptr, c != 0);
            delete editor;
        }
        QVERIFY(l->editTriggers() & QAbstractItemView::DoubleClicked);
        QVERIFY(!w->lb_cues()->isSortingEnabled());
        QCOMPARE(w->lb_cues()->gridStyle(), Qt::DotLine);
    }

    void nexilBoxGivesSixteenDefaultRows()
    {
        yxlistbox *l = w->lb_names();
        // initnames rebuilds the rows from defaults, so this edit reverts to Left.
        l->setcelltext(0, 1, QStringLiteral("Edited"));
        w->nexil()->setChecked(true);
        w->initnames();
        QCOMPARE(l->rowCount(), 16);
        QCOMPARE(l->celltext(0, 1), QStringLiteral("Left"));
        // getline joins columns with tabs. Row 15 has an empty label, and its empty meter column
        // leaves a trailing tab.
        QCOMPARE(l->getline(9), QStringLiteral("RightTop Front\tRtf\t"));
        QCOMPARE(l->getline(15), QStringLiteral("\tNexil-16\t"));
        w->nexil()->setChecked(false);
        w->initnames();
        QCOMPARE(l->rowCount(), 8);
    }

    void cueListFollowsTheVariant()
    {
        // Variant 2 has four cue rows without Cue 3. Returning to 0 restores five default names
        // and drops the Artist edit.
        w->Settolva1(2);
        QCOMPARE(column(w->lb_cues(), 0), QStringList({"SLS", "Cue 1", "Cue 2", "H/P"}));
        QCOMPARE(column(w->lb_cues(), 1), QStringList({"SLS", "Cue 1", "Cue 2", "H/P"}));
        w->lb_cues()->setcelltext(0, 1, QStringLiteral("Artist"));
        w->Settolva1(0);
        QCOMPARE(column(w->lb_cues(), 1), QStringList({"SLS", "Cue 1", "Cue 2", "Cue 3", "H/P"}));
    }

    void sendsEightMessagesWithTheDefaults()
    {
        w->Sendnames();
        // With the defaults, the eight messages and their labels are sent in a fixed order.
        QCOMPARE(comms->sent, defaultmessages());
        QCOMPARE(comms->labels, sentlabels);
        // the two examples in full
        QCOMPARE(comms->sent.at(0),
                 hexbytes("F0 7D 7F 00 4C 65 66 74 00 4C 78 00 43 65 6E 74 65 72 00 52 78 00 F7"));
        QCOMPARE(comms->sent.at(2), hexbytes("F0 7D 7F 01 4C 00 4C 78 00 43 00 52 78 00 52 00 4C 73 00 52 73 "
                                             "00 4C 46 45 00 F7"));
    }

    // Edited names: cut to 7 (meters 3), seven-bit text, empty names as a
    // lone NUL; rows the unit has no place for stay unsent.
    void sendsEditedNames()
    {
        // Sixteen rows, so row 12 exists for a name that must not be sent.
        w->nexil()->setChecked(true);
        w->initnames();
        yxlistbox *names = w->lb_names();
        names->setcelltext(0, 1, QStringLiteral("Loudspkr1"));             // 9 characters
        names->setcelltext(1, 1, QString::fromUtf8("Caf\u00e9 \u20ac"));   // é and € are not 7-bit
        names->setcelltext(2, 1, QString());
        names->setcelltext(0, 2, QStringLiteral("Left"));
        names->setcelltext(1, 2, QString::fromUtf8("\u00fc\u00fc"));
        names->setcelltext(12, 1, QStringLiteral("Unsent"));
        w->lb_input()->setcelltext(6, 1, QStringLiteral("Unsent"));
        w->lb_input()->setcelltext(0, 1, QStringLiteral("Tab\there"));
        w->lb_qin()->setcelltext(2, 1, QStringLiteral("1234567890"));
        w->TF_name()->setText(QStringLiteral("Studio Two Monitor Controller"));   // sent whole

        w->Sendnames();
        QCOMPARE(comms->sent.size(), 8);
        // Loudspkr1 is cut to 7 as Loudspk. In "Café €" each non-seven-bit character becomes '?'.
        // The empty row 2 goes as a lone NUL, and row 3 keeps Rx.
        QCOMPARE(comms->sent.at(0), m7d(0x00, "Loudspk\0Caf? ?\0\0Rx\0"));
        QCOMPARE(comms->sent.at(2), m7d(0x01, "Lef\0??\0C\0Rx\0R\0Ls\0Rs\0LFE\0"));
        // The tab is replaced by '?' like a non-seven-bit character, then the name is cut to 7:
        // Tab?her.
        QCOMPARE(comms->sent.at(3), m7d(0x02, "Tab?her\0Alt\0St-2\0St-3\0St-4\0St-5\0 \0 \0"));
        QCOMPARE(comms->sent.at(6), m7d(0x0C, "Q1 I/P\0Q2 I/P\0" "1234567\0"));
        // The network name is not cut to any length.
        QCOMPARE(comms->sent.at(7), m7d(0x0D, "Studio Two Monitor Controller\0"));
        // Every byte between F0 and F7 is below 0x80.
        for (const QByteArray &m : comms->sent)
            for (qsizetype i = 1; i + 1 < m.size(); ++i)
                QVERIFY(uint8_t(m.at(i)) < 0x80);
        // the lists keep what the user typed
        QCOMPARE(names->celltext(0, 1), QStringLiteral("Loudspkr1"));

        w->TF_name()->clear();
        comms->sent.clear();
        w->Sendnames();
        // An empty network name still sends its NUL.
        QCOMPARE(comms->sent.at(7), hexbytes("F0 7D 7F 0D 00 F7"));
    }

    // Lists with fewer rows than the unit's messages hold (a short user
    // file): the missing rows go as empty names, nothing else changes.
    void sendsShortListsWithEmptyNames()
    {
        w->lb_names()->setRowCount(2);
        w->lb_output()->setRowCount(0);
        w->Sendnames();
        // Rows 2 and 3 are missing and go as empty names. The second speaker message lies wholly
        // beyond the two rows, so it is four NULs.
        QCOMPARE(comms->sent.at(0), m7d(0x00, "Left\0Lx\0\0\0"));
        QCOMPARE(comms->sent.at(1), m7d(0x07, "\0\0\0\0"));
        QCOMPARE(comms->sent.at(4), m7d(0x03, "\0\0\0"));
    }

    void replies_data()
    {
        // Each row gives the reply, the control name of the list it fills, the column read back,
        // the column expected and the progress steps expected.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("col");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QList<int>>("steps");

        const QList<int> eight = {1, 2, 3, 4, 5, 6, 7, 8};
        // With no first speaker reply, A to D fill rows 0 to 3 and rows 4 to 7 come back empty.
        QTest::newRow("speaker names 2 alone")
            << m7d(0x07, "A\0B\0C\0D\0") << "lb_names" << 1
            << QStringList({"A", "B", "C", "D", "", "", "", ""}) << eight;
        QTest::newRow("meter names, two only")
            << m7d(0x01, "X\0Y\0") << "lb_names" << 2 << QStringList({"X", "Y", "", "", "", "", "", ""}) << eight;
        // Blanks are trimmed from NUL-ended names, but the last name, with no NUL before F7, keeps
        // them. Rows 6 and 7 take no name, and only six steps are reported.
        QTest::newRow("inputs, blanks trimmed; last without NUL keeps them")
            << m7d(0x02, "  DAW \0Desk\0CD\0St\0Vi\0 Tape ") << "lb_input" << 1
            << QStringList({"DAW", "Desk", "CD", "St", "Vi", " Tape ", "", ""}) << QList<int>({1, 2, 3, 4, 5, 6});
        // Only as many names as there are rows are taken, so More is dropped.
        QTest::newRow("outputs, extra names ignored")
            << m7d(0x03, "Big\0Near\0Tiny\0More\0") << "lb_output" << 1 << QStringList({"Big", "Near", "Tiny"})
            << QList<int>({1, 2, 3});
        QTest::newRow("cue names, five into five rows")
            << m7d(0x09, "A\0B\0C\0D\0E\0") << "lb_cues" << 1 << QStringList({"A", "B", "C", "D", "E"})
            << QList<int>({1, 2, 3, 4, 5});
        // Command 0x37 fills lb_qin. The byte 0x85 ends that name at "Mi", and Mix C never reaches
        // row 2.
        QTest::newRow("cue input names; a high byte ends the text")
            << m7d(0x37, "Mix A\0Mi\x85x B\0Mix C\0") << "lb_qin" << 1 << QStringList({"Mix A", "Mi", ""})
            << QList<int>({1, 2, 3});
        // An empty payload blanks every row, yet still reports one step per row.
        QTest::newRow("no names at all") << m7d(0x03, "") << "lb_output" << 1 << QStringList({"", "", ""})
                                         << QList<int>({1, 2, 3});
    }
    void replies()
    {
        QFETCH(QByteArray, message);
        QFETCH(QString, list);
        QFETCH(int, col);
        QFETCH(QStringList, expected);
        QFETCH(QList<int>, steps);

        // Each of these replies moves kstate from 7 to 8.
        w->kstate = 7;
        reply(message);
        // The list is found by the control name in the data row.
        const auto *l = qobject_cast<yxlistbox *>(w->control(list));
        QVERIFY(l);
        QCOMPARE(column(l, col), expected);
        QCOMPARE(progress->steps, steps);
        QCOMPARE(w->kstate, 8);
        QVERIFY(comms->sent.isEmpty());
    }

    // The two speaker replies join; the first alone changes no row.
    void speakerNamesFromTwoReplies()
    {
        w->kstate = 10;
        // The first speaker reply is only kept in speak1 and steps kstate from 10 to 11.
        reply(m7d(0x00, "Front L\0Wide L\0Centre\0Wide R\0"));
        QCOMPARE(w->kstate, 11);
        QCOMPARE(column(w->lb_names(), 1).at(0), QStringLiteral("Left"));
        QVERIFY(progress->steps.isEmpty());
        reply(m7d(0x07, "Front R\0Surr L\0Surr R\0Sub\0"));
        QCOMPARE(w->kstate, 12);
        QCOMPARE(column(w->lb_names(), 1),
                 QStringList({"Front L", "Wide L", "Centre", "Wide R", "Front R", "Surr L", "Surr R", "Sub"}));
        // 29 bytes: Front L takes 7 + 1, and Wide L, Centre and Wide R take 6 + 1 each.
        QCOMPARE(w->speak1, QByteArray("Front L\0Wide L\0Centre\0Wide R\0", 29));

        // rows 8 to 15 are not the reply's
        w->nexil()->setChecked(true);
        w->initnames();
        // With sixteen rows, the second reply fills rows 4 to 7 from its first four names, so row
        // 7 is D. E to H go nowhere, and row 8 keeps its default Ltf.
        reply(m7d(0x07, "A\0B\0C\0D\0E\0F\0G\0H\0"));
        QCOMPARE(w->lb_names()->celltext(7, 1), QStringLiteral("D"));
        QCOMPARE(w->lb_names()->celltext(8, 1), QStringLiteral("Ltf"));
    }

    void cueNamesFillOnlyTheRowsThereAre()
    {
        // Variant 1 has four cue rows, so the fifth name is dropped and four steps are reported.
        w->Settolva1(1);
        reply(m7d(0x09, "A\0B\0C\0D\0E\0"));
        QCOMPARE(column(w->lb_cues(), 1), QStringList({"A", "B", "C", "D"}));
        QCOMPARE(progress->steps, QList<int>({1, 2, 3, 4}));
    }

    void gpo3NameTakesTheFirstName()
    {
        w->kstate = 0;
        // Command 0x06 sets GPO3 from the first name, trimmed. kstate steps from 0 to 1 and no
        // progress is reported.
        reply(m7d(0x06, " Lamp \0Other\0"));
        QCOMPARE(w->GPO3()->text(), QStringLiteral("Lamp"));
        QCOMPARE(w->kstate, 1);   // whatever the state, one on
        QVERIFY(progress->steps.isEmpty());
    }

    // Names typed into rows the replies do not fill stay; a reply into a
    // list shorter than its rows writes what there is room for.
    void repliesLeaveOtherRowsAndShortLists()
    {
        w->lb_input()->setcelltext(7, 1, QStringLiteral("Mine"));
        // The eight-name input reply writes no further than row 5, so row 6 stays empty and row 7
        // keeps Mine.
        reply(m7d(0x02, "A\0B\0C\0D\0E\0F\0G\0H\0"));
        QCOMPARE(w->lb_input()->celltext(6, 1), QString());
        QCOMPARE(w->lb_input()->celltext(7, 1), QStringLiteral("Mine"));

        // A one-row qin list takes only X; the reply adds no rows.
        w->lb_qin()->setRowCount(1);
        reply(m7d(0x37, "X\0Y\0Z\0"));
        QCOMPARE(column(w->lb_qin(), 1), QStringList({"X"}));
        QCOMPARE(w->lb_qin()->rowCount(), 1);
    }
};

// QTEST_MAIN creates the application object and runs every private slot of tst_names.
QTEST_MAIN(tst_names)
#include "tst_names.moc"
