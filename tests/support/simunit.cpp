/*
 * Simulates the unit at the far end of the fake backend. Each System Exclusive message the program
 * writes reaches receive through the backend's onwrite hook, where it is parsed into family,
 * command and data and handed to a handler from a table. Request handlers answer from the unit's
 * memory through reply7d or reply7e, and the other handlers store what the program sends into that
 * memory. Every reply passes through send, which can drop, duplicate, hold back or shorten it as
 * the fault calls scripted before queuing it as backend input. release queues the held replies
 * later, and the destructor unhooks onwrite so the backend stops calling into this object.
 */
#include "support/simunit.h"

#include "link/midi7e.h"
#include "support/fakebackend.h"

namespace kov {

namespace {

// Copies a[from] through a[to] inclusive, stopping at the array end; from 8 to 15 gives eight
// bytes.
template <size_t N>
QByteArray bytes(const std::array<uint8_t, N> &a, size_t from, size_t to)
{
    QByteArray out;
    for (size_t i = from; i <= to && i < N; ++i)
        out.append(char(a[i]));
    return out;
}

// Writes from a[from] until n bytes are written, data runs out or the array ends; with n 8 and 5
// bytes of data only 5 are stored.
template <size_t N>
void store(std::array<uint8_t, N> &a, size_t from, const QByteArray &data, size_t n)
{
    for (size_t i = 0; i < n && i < size_t(data.size()) && from + i < N; ++i)
        a[from + i] = uint8_t(data.at(qsizetype(i)));
}

} // namespace

simunit::simunit(fakebackend &b) : backend(b)
{
    // Memory and table are filled before onwrite is hooked, so no message can arrive while they
    // are empty.
    fillmemory();
    filltable();
    backend.onwrite = [this](const QByteArray &message) { receive(message); };
}

simunit::~simunit() { backend.onwrite = nullptr; }

// Values that differ from everything the program starts with.
void simunit::fillmemory()
{
    // 60 names, Fn-0 to Fn-59, read one at a time by the indexed request handler.
    for (int i = 0; i < 60; ++i)
        usernames.append("Fn-" + QByteArray::number(i));
    keys.clear();
    for (int k = 0; k < 10; ++k)
        keys.append(char(1 + k));         // first bank
    for (int k = 0; k < 10; ++k)
        keys.append(char(11 + k));        // second bank
    // The keys come to 28 bytes, 10 + 10 + 8, the same count the storing handler keeps.
    for (char c : {3, 4, 5, 6, 2, 7, 1, 5})
        keys.append(c);                   // keys 10 to 17
    speakers = {"Front L", "Wide L", "Centre", "Wide R", "Front R", "Surr L", "Surr R", "Sub"};
    meters = {"FL", "WL", "Ce", "WR", "FR", "SL", "SR", "Sb"};
    inputs = {"DAW", "Desk", "CD", "Stream", "Vinyl", "Tape", " ", " "};
    outputs = {"Big", "Near", "Tiny"};
    cuenames = {"Artist", "Drums", "Bass", "Keys", "Phones"};
    cueins = {"Mix A", "Mix B", "Mix C"};
    gpo3 = "Lamp";
    netname = "Studio";
    for (size_t i = 0; i < 16; ++i) {
        maintrim[i] = uint8_t(0x10 + i);
        alttrim[i] = uint8_t(0x30 + i);
    }
    for (size_t i = 0; i < 8; ++i)
        minitrim[i] = uint8_t(0x50 + i);
    for (size_t i = 0; i < 64; ++i)
        nvram[i] = uint8_t((i * 3 + 1) & 0x7F);
    for (size_t i = 0; i < 32; ++i)
        gains[i] = uint8_t(0x40 + i);
    mutes = {0x1F, 0x01, 0x02, 0x04, 0x08};
    for (size_t i = 0; i < 32; ++i)
        autosetup[i] = uint8_t((i * 37 + 0x81) & 0xFF);   // many with bit 7 set
    routing = QByteArray("\x03\x05\x09\x11\x21\x3F", 6);
    revision = QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);
}

void simunit::filltable()
{
    // ---- requests of the download ----
    on(f7d, 0x18, [this](const QByteArray &) {
        QByteArray d;
        d.append(char(version));
        d.append(char(variant));
        d.append('\0');   // not read
        d.append(char(bank));
        reply7d(0x08, d);
    });
    on(f7d, 0x34, [this](const QByteArray &d) {
        // An empty request asks for index 0. An index at or past the list size, or 0x7F or above,
        // gets a reply of only 0x7F; otherwise the reply is the index, the name and a NUL.
        const int i = d.isEmpty() ? 0 : uint8_t(d.at(0));
        if (i < usernames.size() && i < 0x7F)
            reply7d(0x34, char(i) + usernames.at(i) + '\0');
        else
            reply7d(0x34, QByteArray(1, char(0x7F)));
    });
    on(f7d, 0x14, [this](const QByteArray &) { reply7d(0x04, keys); });
    // The eight speaker names go out in two halves of four, each name ending in a NUL.
    on(f7d, 0x10, [this](const QByteArray &) { reply7d(0x00, namelist(speakers.mid(0, 4))); });
    on(f7d, 0x17, [this](const QByteArray &) { reply7d(0x07, namelist(speakers.mid(4, 4))); });
    on(f7d, 0x11, [this](const QByteArray &) { reply7d(0x01, namelist(meters)); });
    on(f7d, 0x12, [this](const QByteArray &) { reply7d(0x02, namelist(inputs)); });
    on(f7d, 0x13, [this](const QByteArray &) { reply7d(0x03, namelist(outputs)); });
    on(f7d, 0x16, [this](const QByteArray &) { reply7d(0x06, namelist({gpo3})); });
    on(f7d, 0x1B, [this](const QByteArray &) { reply7d(0x09, namelist(cuenames)); });
    on(f7d, 0x1C, [this](const QByteArray &) {
        // Bytes 0 to 7 of each of the three trim arrays, 24 in all, in the same order the 0x20
        // handler stores them back.
        reply7d(0x0A, bytes(maintrim, 0, 7) + bytes(alttrim, 0, 7) + bytes(minitrim, 0, 7));
    });
    on(f7d, 0x28, [this](const QByteArray &) { reply7d(0x0E, bytes(maintrim, 8, 15) + bytes(alttrim, 8, 15)); });
    on(f7d, 0x1D, [this](const QByteArray &) { reply7d(0x0B, bytes(nvram, 0, 31)); });
    on(f7d, 0x29, [this](const QByteArray &) { reply7d(0x0F, bytes(nvram, 32, 63)); });
    on(f7e, 0x35, [this](const QByteArray &) { reply7e(0x35, bytes(autosetup, 0, 31)); });
    on(f7d, 0x1F, [this](const QByteArray &) { reply7d(0x0D, bytes(gains, 0, 31)); });
    on(f7d, 0x35, [this](const QByteArray &) { reply7d(0x35, bytes(mutes, 0, 4)); });
    on(f7d, 0x31, [this](const QByteArray &) { reply7d(0x44, routing); });
    on(f7d, 0x37, [this](const QByteArray &) { reply7d(0x37, namelist(cueins)); });
    on(f7e, 0x11, [this](const QByteArray &) { reply7e(0x21, revision); });

    // ---- what the program sends: kept ----
    on(f7d, 0x00, [this](const QByteArray &d) {
        // Only as many names as arrive are replaced, at most four; the rest keep their values.
        const QList<QByteArray> n = splitnames(d, 4);
        for (int i = 0; i < n.size(); ++i)
            speakers[i] = n.at(i);
    });
    on(f7d, 0x07, [this](const QByteArray &d) {
        const QList<QByteArray> n = splitnames(d, 4);
        for (int i = 0; i < n.size(); ++i)
            speakers[4 + i] = n.at(i);
    });
    // These handlers replace the whole list, so sending fewer names shortens it.
    on(f7d, 0x01, [this](const QByteArray &d) { meters = splitnames(d, 8); });
    on(f7d, 0x02, [this](const QByteArray &d) { inputs = splitnames(d, 8); });
    on(f7d, 0x03, [this](const QByteArray &d) { outputs = splitnames(d, 3); });
    on(f7d, 0x09, [this](const QByteArray &d) { cuenames = splitnames(d); });
    on(f7d, 0x0C, [this](const QByteArray &d) { cueins = splitnames(d, 3); });
    // value(0) gives an empty name when the message held none.
    on(f7d, 0x0D, [this](const QByteArray &d) { netname = splitnames(d, 1).value(0); });
    on(f7d, 0x06, [this](const QByteArray &d) { gpo3 = splitnames(d, 1).value(0); });
    on(f7d, 0x04, [this](const QByteArray &d) { keys = d.left(28); });
    on(f7d, 0x1A, [this](const QByteArray &d) {
        // An empty message leaves bank unchanged.
        if (!d.isEmpty())
            bank = uint8_t(d.at(0));
    });
    on(f7d, 0x20, [this](const QByteArray &d) {
        store(maintrim, 0, d, 8);
        store(alttrim, 0, d.mid(8), 8);
        store(minitrim, 0, d.mid(16), 8);
    });
    on(f7d, 0x27, [this](const QByteArray &d) {
        store(maintrim, 8, d, 8);
        store(alttrim, 8, d.mid(8), 8);
    });
    on(f7d, 0x21, [this](const QByteArray &d) { store(nvram, 0, d, 24); });
    on(f7d, 0x24, [this](const QByteArray &d) { store(nvram, 24, d, 24); });
    on(f7d, 0x23, [this](const QByteArray &d) { store(gains, 0, d, 16); });
    on(f7d, 0x26, [this](const QByteArray &d) { store(gains, 16, d, 16); });
    on(f7d, 0x36, [this](const QByteArray &d) { store(mutes, 0, d, 5); });
    on(f7d, 0x32, [this](const QByteArray &d) { routing = d.left(6); });
    on(f7e, 0x36, [this](const QByteArray &d) { store(autosetup, 0, d, 16); });
    on(f7e, 0x37, [this](const QByteArray &d) { store(autosetup, 16, d, 16); });
}

void simunit::on(uint8_t fam, uint8_t cmd, handler h)
{
    // Registering the same pair again replaces its handler in place, so each pair has at most one
    // entry.
    for (entry &e : table) {
        if (e.fam == fam && e.cmd == cmd) {
            e.h = std::move(h);
            return;
        }
    }
    table.append({fam, cmd, std::move(h)});
}

void simunit::receive(const QByteArray &message)
{
    // Every message is recorded, even one that is then ignored.
    received.append(message);
    // Five bytes is the shortest accepted: F0, the family byte, one more byte, the command and F7.
    if (message.size() < 5 || uint8_t(message.at(0)) != 0xF0 || uint8_t(message.back()) != 0xF7)
        return;
    const auto fam = uint8_t(message.at(1));
    const auto cmd = uint8_t(message.at(3));
    QByteArray data;
    if (fam == f7d) {
        // Data is everything between the command and the F7; a 6-byte message gives the single
        // byte at index 4.
        data = message.mid(4, message.size() - 5);
    } else if (fam == f7e) {
        QByteArray m = message;
        // The copy is unpacked by m72h8 and byte 4 then read as a count; at most that many bytes
        // are taken from index 5, never the last byte. With a count of 3 in a 10-byte message,
        // bytes 5 to 7 are taken.
        midi7e::m72h8(m);
        const int n = uint8_t(m.at(4));
        data = m.mid(5, qMin(n, int(m.size()) - 6));
    } else {
        return;
    }
    // Only the first matching entry runs; a pair with no entry, or with a null handler, is
    // ignored.
    for (const entry &e : std::as_const(table)) {
        if (e.fam == fam && e.cmd == cmd) {
            if (e.h)
                e.h(data);
            return;
        }
    }
}

void simunit::reply7d(uint8_t cmd, const QByteArray &payload)
{
    QByteArray m;
    m.append(char(0xF0));
    m.append(char(0x7D));
    m.append(char(0x7F));
    m.append(char(cmd));
    // Payload bytes are masked to 7 bits, so 0x81 goes out as 0x01.
    for (char c : payload)
        m.append(char(c & 0x7F));
    m.append(char(0xF7));
    // Goes through send so scripted faults apply to the reply.
    send(f7d, cmd, m);
}

void simunit::reply7e(uint8_t cmd, const QByteArray &data) { send(f7e, cmd, midi7e::build(cmd, data)); }

void simunit::addfault(uint8_t fam, uint8_t cmd, kind what, int times, int skip, int bytes)
{
    // Faults are kept in the order added; send acts only on the first one that matches and has
    // times left.
    faults.append({fam, cmd, what, skip, times, bytes});
}

void simunit::drop(uint8_t fam, uint8_t cmd, int times, int skip) { addfault(fam, cmd, dropit, times, skip, 0); }
void simunit::duplicate(uint8_t fam, uint8_t cmd, int times, int skip)
{
    addfault(fam, cmd, duplicateit, times, skip, 0);
}
void simunit::delay(uint8_t fam, uint8_t cmd, int times, int skip) { addfault(fam, cmd, delayit, times, skip, 0); }
void simunit::shorten(uint8_t fam, uint8_t cmd, int bytes, int times, int skip)
{
    addfault(fam, cmd, shortenit, times, skip, bytes);
}

void simunit::release()
{
    // delayed is emptied before queuing, so a second release sends nothing more.
    const QList<QByteArray> held = std::exchange(delayed, {});
    for (const QByteArray &m : held)
        backend.queuesysex(m);
}

void simunit::send(uint8_t fam, uint8_t cmd, QByteArray message)
{
    // While the first matching fault still has skip left, the message passes untouched, skip drops
    // by one and no later fault is checked; after that each match uses up one of times. Skip 1
    // with times 2 passes the first reply and affects the next two.
    for (fault &f : faults) {
        if (f.fam != fam || f.cmd != cmd || f.times <= 0)
            continue;
        if (f.skip > 0) {
            --f.skip;
            break;
        }
        --f.times;
        switch (f.what) {
        case dropit:
            return;
        case duplicateit:
            // One copy is queued here and the usual one after the loop, so the reply arrives
            // twice.
            backend.queuesysex(message);
            break;
        case delayit:
            delayed.append(message);
            return;
        case shortenit: {
            // keep F0 7x 7F cmd and the F7
            const qsizetype cut = qMin<qsizetype>(f.bytes, message.size() - 5);
            if (cut > 0)
                message.remove(message.size() - 1 - cut, cut);
            break;
        }
        }
        break;
    }
    backend.queuesysex(message);
}

QByteArray simunit::namelist(const QList<QByteArray> &names)
{
    QByteArray out;
    // Each name is followed by a NUL, so A and B give A 00 B 00.
    for (const QByteArray &n : names)
        out += n + '\0';
    return out;
}

QList<QByteArray> simunit::splitnames(const QByteArray &text, int n)
{
    // The trailing NUL would leave a last empty part, which is dropped; A 00 B 00 gives A and B.
    QList<QByteArray> parts = text.split('\0');
    // the text ends with a NUL: no name after it
    if (!parts.isEmpty() && parts.last().isEmpty() && text.endsWith('\0'))
        parts.removeLast();
    // With n of 0 or more, names past the first n are dropped, so n 1 keeps only A; a negative n
    // keeps them all.
    if (n >= 0 && parts.size() > n)
        parts = parts.mid(0, n);
    return parts;
}

} // namespace kov
