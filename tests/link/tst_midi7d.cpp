/*
 * Checks the 7D message layer: the builders that frame outgoing F0 7D 7F cmd … F7 messages, the
 * 7-bit text conversion, and parsemidi7d. parsemidi7d takes a 128-byte reassembly buffer plus a
 * byte count and returns a description. Depending on the command it calls a main-window operation,
 * fills the trim, NV RAM, gain and mute arrays reached as midi7d:: members, reports progress steps
 * or advances kstate. The recordingmain, recordingcomms and recordingprogress fakes capture those
 * effects so each slot can compare them with expected lists. Those arrays outlive a single test,
 * so init and cleanup both call midi7d::reset, and the many comparisons with an all-zero array
 * depend on that.
 */
#include "link/midi7d.h"
#include "support/recorders.h"

#include <QtTest>

using namespace kov;

namespace {

// A reply as it lies in the 128-byte reassembly buffer, with its count.
struct reply {
    // The framed message copied and padded with zero bytes to the 128 bytes of the reassembly
    // buffer.
    QByteArray buf;
    // Length of the message itself, F0 through F7, which is what parsemidi7d receives as its
    // count.
    int count;
};

// Frames F0 7D device cmd payload F7; for cmd 0x0A with a 24-byte payload the count is 4 + 24 + 1
// = 29, and bytes 29 to 127 stay zero.
reply makereply(uint8_t cmd, const QByteArray &payload, uint8_t device = 0x7F)
{
    QByteArray msg;
    msg.append(char(0xF0)).append(char(0x7D)).append(char(device)).append(char(cmd));
    msg.append(payload).append(char(0xF7));
    QByteArray buf = msg;
    buf.resize(128, '\0');
    return {buf, int(msg.size())};
}

// Builds n consecutive byte values from `from` on, e.g. counting(3, 0x10) gives 10 11 12, so each
// payload byte is distinct and its position can be checked.
QByteArray counting(int n, int from = 1)
{
    QByteArray p;
    for (int i = 0; i < n; ++i)
        p.append(char(from + i));
    return p;
}

// Inclusive on both ends: range(1, 8) holds eight values, matching eight progress steps.
QList<int> range(int first, int last)
{
    QList<int> l;
    for (int i = first; i <= last; ++i)
        l.append(i);
    return l;
}

} // namespace

// Each data-driven slot pairs with its _data function, which QtTest runs first to fill the rows.
class tst_midi7d : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void builders_data();
    void builders();
    void labels();
    void text7bit_data();
    void text7bit();
    void namestext();
    void handlers_data();
    void handlers();
    void unrecognised_data();
    void unrecognised();
    void trims();
    void arraystores_data();
    void arraystores();
    void shortreplies_data();
    void shortreplies();
    void mutes();
    void badcounts();

private:
    // The three recorders are created fresh in init and deleted in cleanup, so no call from one
    // test is seen by the next.
    recordingmain *m = nullptr;
    recordingcomms *c = nullptr;
    recordingprogress *p = nullptr;
};

void tst_midi7d::init()
{
    // Resets before the recorders exist so every array and label starts empty for this test.
    midi7d::reset();
    m = new recordingmain;
    c = new recordingcomms;
    p = new recordingprogress;
}

void tst_midi7d::cleanup()
{
    delete p;
    delete c;
    delete m;
    // Reset again after deletion so nothing one test stored is left for whatever runs next.
    midi7d::reset();
}

void tst_midi7d::builders_data()
{
    QTest::addColumn<bool>("request");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QByteArray>("sent");
    // Request rows go through cmd7d, which takes no payload, so the payload column is empty for
    // them.
    QTest::newRow("request") << true << QByteArray() << 0x18 << hexbytes("F0 7D 7F 18 F7");
    QTest::newRow("data") << false << QByteArray("AB") << 0x0D << hexbytes("F0 7D 7F 0D 41 42 F7");
    QTest::newRow("empty data") << false << QByteArray() << 0x32 << hexbytes("F0 7D 7F 32 F7");
    // NUL bytes are ordinary payload here and are not treated as a terminator.
    QTest::newRow("nul kept") << false << QByteArray("L\0R\0", 4) << 0x00
                              << hexbytes("F0 7D 7F 00 4C 00 52 00 F7");
    // nothing of 0x80 or more between F0 and F7
    QTest::newRow("masked values") << false << hexbytes("80 FF F7 7F") << 0x36
                                   << hexbytes("F0 7D 7F 36 00 7F 77 7F F7");
    // The command byte is masked too: 0x98 & 0x7F gives 0x18.
    QTest::newRow("masked command") << true << QByteArray() << 0x98 << hexbytes("F0 7D 7F 18 F7");
}

void tst_midi7d::builders()
{
    QFETCH(bool, request);
    QFETCH(QByteArray, payload);
    QFETCH(int, cmd);
    QFETCH(QByteArray, sent);
    if (request)
        midi7d::cmd7d(uint8_t(cmd));
    else
        midi7d::midistring7d(payload, uint8_t(cmd));
    // Exactly one message is expected per call, with nothing queued before or after it.
    QCOMPARE(c->sent, QList<QByteArray>{sent});
}

void tst_midi7d::labels()
{
    // The label sent with each message is whatever cmdstring holds when the builder is called.
    midi7d::cmdstring = QStringLiteral("Speaker names1");
    midi7d::midistring7d("a", 0x00);
    midi7d::cmdstring = QStringLiteral("Speaker names2");
    midi7d::midistring7d("b", 0x07);
    midi7d::cmd7d(0x10);
    // The request sent after the two labelled messages is expected to carry an empty label.
    QCOMPARE(c->labels, (QStringList{"Speaker names1", "Speaker names2", ""}));
}

void tst_midi7d::text7bit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxlen");
    QTest::addColumn<QByteArray>("sent");
    // Builds the input from UTF-8 so rows can hold characters beyond Latin-1.
    const auto u = [](const char *utf8) { return QString::fromUtf8(utf8); };
    QTest::newRow("plain") << u("Main") << -1 << QByteArray("Main");
    // Tab, DEL and NUL all fall outside the printable range and each becomes one '?'; '~' is kept.
    QTest::newRow("controls and DEL") << QString::fromLatin1("A\tB~\x7f\0", 6) << -1 << QByteArray("A?B~??");
    QTest::newRow("Latin-1") << u("Caf\u00e9") << -1 << QByteArray("Caf?");
    // replaced first, then cut
    QTest::newRow("replaced, then cut") << u("Caf\u00e9 Bar") << 5 << QByteArray("Caf? ");
    QTest::newRow("cut to nothing") << u("abc") << 0 << QByteArray();
    QTest::newRow("shorter than the cut") << u("abc") << 7 << QByteArray("abc");
    // a character beyond the 16-bit range is one character, so one '?'
    QTest::newRow("emoji first") << u("\U0001F600ABCDEFG") << 7 << QByteArray("?ABCDEF");
    QTest::newRow("emoji last") << u("ABCDEF\U0001F600") << 7 << QByteArray("ABCDEF?");
    // Seven letters already fill maxlen, so the emoji after them is dropped rather than replaced.
    QTest::newRow("emoji at the cut") << u("ABCDEFG\U0001F600") << 7 << QByteArray("ABCDEFG");
    QTest::newRow("two emoji") << u("\U0001F600\U0001D11Ex") << -1 << QByteArray("??x");
    QTest::newRow("euro sign") << u("\u20ac5") << -1 << QByteArray("?5");
    // halves without their partner are one character each
    QTest::newRow("lone halves") << (QString(QChar(0xD83D)) + u("A") + QChar(0xDE00)) << -1 << QByteArray("?A?");
    // The first high half has no low partner and gives '?'; the second pairs with DE00 and gives
    // one more '?'.
    QTest::newRow("two high halves") << (QString(QChar(0xD83D)) + QChar(0xD83D) + QChar(0xDE00)) << -1
                                     << QByteArray("??");
}

void tst_midi7d::text7bit()
{
    QFETCH(QString, text);
    QFETCH(int, maxlen);
    QFETCH(QByteArray, sent);
    QCOMPARE(midi7d::text7bit(text, maxlen), sent);
}

void tst_midi7d::namestext()
{
    // Names replies keep their NUL separators: mb7d2string returns the bytes after the 4-byte
    // header up to the F7.
    const reply r = makereply(0x00, QByteArray("Main\0Alt\0", 9));
    QCOMPARE(midi7d::mb7d2string(r.buf), QByteArray("Main\0Alt\0", 9));
    // no byte of 0x80 or more: the text runs to the buffer's end
    QCOMPARE(midi7d::mb7d2string(QByteArray("\xF0\x7D\x7F\x00xy", 6)), QByteArray("xy"));
    // A buffer shorter than the header yields an empty result rather than a read past its end.
    QCOMPARE(midi7d::mb7d2string(QByteArray("\xF0\x7D", 2)), QByteArray());
    // An F7 right after the header means an empty text.
    QCOMPARE(midi7d::mb7d2string(hexbytes("F0 7D 7F 00 F7")), QByteArray());
}

// Replies the main window applies: who is called, and with what.
void tst_midi7d::handlers_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<QString>("op");
    // True means the operation receives the whole message through the F7; false means only the
    // payload after the 4-byte header.
    QTest::addColumn<bool>("whole");   // whole message, else payload

    // 0x42 and 0x44 appear twice because both payload lengths are expected to reach the same
    // operation.
    const struct { int cmd; int len; const char *desc; const char *op; bool whole; } rows[] = {
        {0x00, 9, "speakers 1-8", "Updspeakname1", true},
        {0x01, 0, "meters", "Updmeternames", true},
        {0x02, 3, "inputs", "Updinputnames", true},
        {0x03, 3, "Outputs", "Updoutputnames", true},
        {0x04, 28, "User Kets", "Upduserkeys", true},
        {0x06, 5, "gpo 3", "Updgpo3name", true},
        {0x07, 9, "speakers 9-16", "Updspeakname2", true},
        {0x08, 4, "version", "Updkbdversion", true},
        {0x09, 12, "cue names", "Updcuenames", true},
        {0x2C, 1, "qrel su", "Updqrelsu", true},
        {0x2D, 5, "nexil su", "Updnexilsu", true},
        {0x34, 6, "User Key Name", "midiuserkeys", true},
        {0x37, 3, "Qin name", "Updqinname", true},
        {0x40, 8, "Meters", "Updmeters", false},
        {0x41, 16, "Peak", "Updpeak", false},
        {0x42, 24, "7D Status", "Updstatus", false},
        {0x42, 25, "7D Status", "Updstatus", false},
        {0x43, 17, "7D setup", "Updsetup", false},
        {0x44, 6, "Cues", "s2cues", false},
        {0x44, 9, "Cues", "s2cues", false},
        {0x45, 2, "GPIOs", "Setgpio", false},
    };
    // Row names such as "42 len 24" keep the duplicate commands apart.
    for (const auto &r : rows)
        QTest::addRow("%02X len %d", r.cmd, r.len) << r.cmd << r.len << QString::fromLatin1(r.desc)
                                                   << QString::fromLatin1(r.op) << r.whole;
}

void tst_midi7d::handlers()
{
    QFETCH(int, cmd);
    QFETCH(int, len);
    QFETCH(QString, desc);
    QFETCH(QString, op);
    QFETCH(bool, whole);
    // The payload starts at 0x10 so its bytes cannot be mistaken for header bytes.
    const QByteArray payload = counting(len, 0x10);
    reply r = makereply(uint8_t(cmd), payload, 0x00);   // the device byte is not examined
    // Index count lies just past the F7; a handler that read by buffer size instead of count would
    // pick up the 0x55.
    r.buf[r.count] = char(0x55);   // a stray byte behind the F7 stays out
    // A nonzero state shows the parser leaves kstate alone for these commands, since kstate is
    // still 3 afterwards.
    m->kstate = 3;
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), desc);
    QCOMPARE(m->names(), QStringList{op});
    QCOMPARE(m->calls[0].arg, whole ? r.buf.left(r.count) : payload);
    QCOMPARE(m->kstate, 3);   // the operation advances it, not the parser
    // Applying a reply sends nothing back to the device.
    QVERIFY(c->sent.isEmpty());
}

void tst_midi7d::unrecognised_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("desc");
    // The description ends in the command in uppercase hex without a leading zero: 0x05 gives "5",
    // 0x1A gives "1A".
    QTest::newRow("5") << 0x05 << "Unrecognised midi data - 5";
    QTest::newRow("C") << 0x0C << "Unrecognised midi data - C";
    QTest::newRow("1A") << 0x1A << "Unrecognised midi data - 1A";
    QTest::newRow("7F") << 0x7F << "Unrecognised midi data - 7F";
}

void tst_midi7d::unrecognised()
{
    QFETCH(int, cmd);
    QFETCH(QString, desc);
    const reply r = makereply(uint8_t(cmd), counting(40));
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), desc);
    QVERIFY(m->calls.isEmpty());
    // Unrecognised commands leave the download state, the progress and the stored arrays
    // untouched.
    QCOMPARE(m->kstate, 0);
    QVERIFY(p->steps.isEmpty());
    QCOMPARE(midi7d::maintrim, (std::array<uint8_t, 16>{}));
}

void tst_midi7d::trims()
{
    // The 24 payload bytes 1..24 are split in eights: maintrim[0..7], alttrim[0..7], then
    // minitrim[0..7].
    const reply r = makereply(0x0A, counting(24));
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), QStringLiteral("trim 1-8"));
    QCOMPARE(midi7d::maintrim, (std::array<uint8_t, 16>{1, 2, 3, 4, 5, 6, 7, 8}));
    QCOMPARE(midi7d::alttrim, (std::array<uint8_t, 16>{9, 10, 11, 12, 13, 14, 15, 16}));
    QCOMPARE(midi7d::minitrim, (std::array<uint8_t, 8>{17, 18, 19, 20, 21, 22, 23, 24}));
    // Progress is reported once per stored byte; the third run of steps is expected at 15-22.
    QCOMPARE(p->steps, range(1, 8) + range(9, 16) + range(15, 22));
    QCOMPARE(m->kstate, 1);   // also when no download runs

    p->steps.clear();
    // The second trim reply fills entries 8..15 of maintrim and alttrim from 16 bytes starting at
    // 0x40.
    const reply r2 = makereply(0x0E, counting(16, 0x40));
    QCOMPARE(midi7d::parsemidi7d(r2.buf, r2.count), QStringLiteral("trim 9-16"));
    // Entries the first reply stored survive the second one.
    QCOMPARE(midi7d::maintrim[7], 8);
    QCOMPARE(midi7d::maintrim[8], 0x40);
    QCOMPARE(midi7d::maintrim[15], 0x47);
    QCOMPARE(midi7d::alttrim[8], 0x48);
    QCOMPARE(midi7d::alttrim[15], 0x4F);
    // Steps continue at 23 after the first trim reply, and kstate advances once more, to 2.
    QCOMPARE(p->steps, range(23, 30) + range(31, 38));
    QCOMPARE(m->kstate, 2);
}

void tst_midi7d::arraystores_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<QString>("desc");
    // nv ram 1 and nv ram 2 share one 64-byte nvramconfig array, split in halves of 32.
    QTest::addColumn<int>("which");   // 0 nvram 0-31, 1 gains, 2 nvram 32-63
    QTest::addColumn<int>("firststep");
    QTest::newRow("nv ram 1") << 0x0B << "nv ram 1" << 0 << 1;
    QTest::newRow("gains") << 0x0D << "gains1" << 1 << 1;
    // The second NV RAM half reports steps 33 to 64, continuing where the first half's numbering
    // ends.
    QTest::newRow("nv ram 2") << 0x0F << "nv ram 2" << 2 << 33;
}

void tst_midi7d::arraystores()
{
    QFETCH(int, cmd);
    QFETCH(QString, desc);
    QFETCH(int, which);
    QFETCH(int, firststep);
    const reply r = makereply(uint8_t(cmd), counting(32, 0x20));
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), desc);
    // Picks the 32 bytes this command should have filled: zrelgain, or nvramconfig at offset 0 or
    // 32.
    const uint8_t *got = which == 1 ? midi7d::zrelgain.data()
                                    : midi7d::nvramconfig.data() + (which == 2 ? 32 : 0);
    for (int j = 0; j < 32; ++j)
        QCOMPARE(int(got[j]), 0x20 + j);
    // Filling one NV RAM half must leave the other half zero.
    if (which != 1) {   // the other half stays
        const uint8_t *other = midi7d::nvramconfig.data() + (which == 2 ? 0 : 32);
        for (int j = 0; j < 32; ++j)
            QCOMPARE(int(other[j]), 0);
    }
    QCOMPARE(p->steps, range(firststep, firststep + 31));
    QCOMPARE(m->kstate, 1);
}

// Replies too short for what their command reads: nothing stored or shown,
// the description says so, and the download advances as after a full reply.
// A short status still reaches its operation, which only says it is short.
void tst_midi7d::shortreplies_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("desc");
    QTest::addColumn<int>("kstate");   // before
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("op");   // the operation still called, if any

    // Each row's payload is shorter than its command reads; e.g. trim 1-8 needs 24 bytes and gets
    // 8.
    QTest::newRow("trims, 8 bytes") << 0x0A << 8 << "trim 1-8 (short)" << 0 << 1 << "";
    QTest::newRow("trims 9-16") << 0x0E << 15 << "trim 9-16 (short)" << 4 << 5 << "";
    QTest::newRow("nv ram 1") << 0x0B << 31 << "nv ram 1 (short)" << 0 << 1 << "";
    QTest::newRow("gains empty") << 0x0D << 0 << "gains1 (short)" << 2 << 3 << "";
    QTest::newRow("nv ram 2") << 0x0F << 1 << "nv ram 2 (short)" << 0 << 1 << "";
    QTest::newRow("user keys") << 0x04 << 27 << "User Kets (short)" << 5 << 6 << "";
    QTest::newRow("version") << 0x08 << 3 << "version (short)" << 7 << 8 << "";
    // without its index a name reply can only end the list the download waits on
    QTest::newRow("key name, name step") << 0x34 << 0 << "User Key Name (short)" << 6 << 7 << "";
    QTest::newRow("key name, later state") << 0x34 << 0 << "User Key Name (short)" << 9 << 9 << "";
    QTest::newRow("key name, idle") << 0x34 << 0 << "User Key Name (short)" << 0 << 0 << "";
    // Cues advance kstate from 20 to 21 during a download but not when kstate is 0.
    QTest::newRow("cues, download") << 0x44 << 5 << "Cues (short)" << 20 << 21 << "";
    QTest::newRow("cues, idle") << 0x44 << 0 << "Cues (short)" << 0 << 0 << "";
    QTest::newRow("qrel") << 0x2C << 0 << "qrel su (short)" << 3 << 3 << "";
    QTest::newRow("nexil") << 0x2D << 4 << "nexil su (short)" << 3 << 3 << "";
    QTest::newRow("meters") << 0x40 << 7 << "Meters (short)" << 0 << 0 << "";
    QTest::newRow("peak") << 0x41 << 15 << "Peak (short)" << 0 << 0 << "";
    // Status replies of 0, 7 or 23 bytes still reach Updstatus, while the full table accepts 24 or
    // 25.
    QTest::newRow("status empty") << 0x42 << 0 << "7D Status (short)" << 0 << 0 << "Updstatus";
    QTest::newRow("status 7") << 0x42 << 7 << "7D Status (short)" << 0 << 0 << "Updstatus";
    QTest::newRow("status 23") << 0x42 << 23 << "7D Status (short)" << 4 << 4 << "Updstatus";
    QTest::newRow("setup") << 0x43 << 16 << "7D setup (short)" << 0 << 0 << "";
    QTest::newRow("gpio") << 0x45 << 1 << "GPIOs (short)" << 0 << 0 << "";
}

void tst_midi7d::shortreplies()
{
    QFETCH(int, cmd);
    QFETCH(int, len);
    QFETCH(QString, desc);
    QFETCH(int, kstate);
    QFETCH(int, after);
    QFETCH(QString, op);
    reply r = makereply(uint8_t(cmd), counting(len, 0x30));
    // Filling everything past the F7 with 0x66 makes any read beyond count show up as nonzero
    // bytes in the arrays.
    for (int i = r.count; i < 128; ++i)
        r.buf[i] = char(0x66);   // what lies behind the F7 is never read
    m->kstate = kstate;
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), desc);
    QCOMPARE(m->kstate, after);
    QCOMPARE(m->names(), op.isEmpty() ? QStringList() : QStringList{op});
    if (!op.isEmpty())
        QCOMPARE(m->calls[0].arg, counting(len, 0x30));   // the payload as it came
    // A short reply reports no progress even though kstate still moves on.
    QVERIFY(p->steps.isEmpty());
    QCOMPARE(midi7d::maintrim, (std::array<uint8_t, 16>{}));
    QCOMPARE(midi7d::alttrim, (std::array<uint8_t, 16>{}));
    QCOMPARE(midi7d::minitrim, (std::array<uint8_t, 8>{}));
    QCOMPARE(midi7d::nvramconfig, (std::array<uint8_t, 64>{}));
    QCOMPARE(midi7d::zrelgain, (std::array<uint8_t, 32>{}));
}

void tst_midi7d::mutes()
{
    // Five mute flags from command 0x35, stored one per byte in zrelmute.
    const reply r = makereply(0x35, hexbytes("01 00 01 00 00"));
    QCOMPARE(midi7d::parsemidi7d(r.buf, r.count), QStringLiteral("KOV-1 Mutes"));
    QCOMPARE(midi7d::zrelmute, (std::array<uint8_t, 5>{1, 0, 1, 0, 0}));
    // With kstate at 0 the reply stores flags but does not advance the state; from 4 it goes to 5.
    QCOMPARE(m->kstate, 0);   // no download: stays
    m->kstate = 4;
    midi7d::parsemidi7d(r.buf, r.count);
    QCOMPARE(m->kstate, 5);

    // an empty payload stores nothing but still counts
    const reply none = makereply(0x35, QByteArray());
    // An empty payload leaves the earlier flags in place but still advances kstate from 5 to 6.
    QCOMPARE(midi7d::parsemidi7d(none.buf, none.count), QStringLiteral("KOV-1 Mutes"));
    QCOMPARE(midi7d::zrelmute, (std::array<uint8_t, 5>{1, 0, 1, 0, 0}));
    QCOMPARE(m->kstate, 6);

    // more than five: the rest is skipped
    const reply many = makereply(0x35, hexbytes("02 03 04 05 06 07 08 09"));
    // Eight payload bytes: only the first five are stored and the remaining three are ignored.
    midi7d::parsemidi7d(many.buf, many.count);
    QCOMPARE(midi7d::zrelmute, (std::array<uint8_t, 5>{2, 3, 4, 5, 6}));
    QVERIFY(p->steps.isEmpty());
}

void tst_midi7d::badcounts()
{
    // counts that do not fit the buffer never read outside it
    const reply r = makereply(0x0B, counting(32));
    // The count of 37 exceeds the 20-byte buffer, so the reply is handled as cut at 20 and found
    // short.
    QCOMPARE(midi7d::parsemidi7d(r.buf.left(20), r.count), QStringLiteral("nv ram 1 (short)"));
    // A count of 4, a negative count and an empty buffer all give the generic short description.
    QCOMPARE(midi7d::parsemidi7d(r.buf, 4), QStringLiteral("Unrecognised midi data (short)"));
    QCOMPARE(midi7d::parsemidi7d(r.buf, -7), QStringLiteral("Unrecognised midi data (short)"));
    QCOMPARE(midi7d::parsemidi7d(QByteArray(), 100), QStringLiteral("Unrecognised midi data (short)"));
    // None of those calls may have stored anything.
    QCOMPARE(midi7d::nvramconfig, (std::array<uint8_t, 64>{}));
    // a count of 200 on a 128-byte buffer is cut to the buffer
    QCOMPARE(midi7d::parsemidi7d(r.buf, 200), QStringLiteral("nv ram 1"));
}

// Runs the slots without a GUI application object; the moc include supplies the Q_OBJECT code for
// a class defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_midi7d)
#include "tst_midi7d.moc"
