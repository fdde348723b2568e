#pragma once
// A simulated unit behind the fake MIDI backend. Every message the program
// writes reaches the unit at once; its reply waits in the backend's input
// queue and arrives, as 4-byte events, at the next input poll.
//
// The unit answers every request of the stepwise download with values that
// differ from the program's defaults, keeps what it is sent (so a later
// request returns it), and has fault knobs that drop, duplicate, delay or
// shorten a reply. What it does with a message is looked up by family and
// command in one table; on() adds or replaces an entry.

#include <QByteArray>
#include <QList>
#include <array>
#include <cstdint>
#include <functional>

namespace kov {

class fakebackend;

class simunit {
public:
    enum family : uint8_t { f7d = 0x7D, f7e = 0x7E };

    // Hooks itself into the backend's writes; the destructor unhooks it.
    explicit simunit(fakebackend &backend);
    ~simunit();
    simunit(const simunit &) = delete;
    simunit &operator=(const simunit &) = delete;

    // ---- the unit's memory ----
    uint8_t version = 5;              // keyboard version
    uint8_t variant = 2;              // V-rel
    uint8_t bank = 1;
    QList<QByteArray> usernames;      // user-key function names by index
    QByteArray keys;                  // the 28 key-function codes
    QList<QByteArray> speakers;       // 8 speaker names
    QList<QByteArray> meters;         // 8 meter names
    QList<QByteArray> inputs;         // 6 input names and two of one blank
    QList<QByteArray> outputs;        // 3
    QList<QByteArray> cuenames;       // cue output names, 5
    QList<QByteArray> cueins;         // cue input names, 3
    QByteArray gpo3;
    QByteArray netname;
    std::array<uint8_t, 16> maintrim{};
    std::array<uint8_t, 16> alttrim{};
    std::array<uint8_t, 8> minitrim{};
    std::array<uint8_t, 64> nvram{};
    std::array<uint8_t, 32> gains{};
    std::array<uint8_t, 5> mutes{};
    std::array<uint8_t, 32> autosetup{};   // eight-bit values
    QByteArray routing;               // 6 bytes of cue routing
    QByteArray revision;              // 10 bytes: hardware, core, core build, main, main build

    // ---- what it received, F0 to F7 as written ----
    QList<QByteArray> received;

    // ---- the table: what a message of a family and command does ----
    // data: a 7D message's payload, a 7E message's unpacked data bytes
    using handler = std::function<void(const QByteArray &data)>;
    void on(uint8_t fam, uint8_t cmd, handler h);

    // Sends a reply through the fault knobs.
    void reply7d(uint8_t cmd, const QByteArray &payload);
    void reply7e(uint8_t cmd, const QByteArray &data);

    // ---- fault knobs, by the reply's family and command. A rule lets
    // `skip` replies through, then acts on the next `times` replies. ----
    void drop(uint8_t fam, uint8_t cmd, int times = 1, int skip = 0);
    void duplicate(uint8_t fam, uint8_t cmd, int times = 1, int skip = 0);
    // held back until release()
    void delay(uint8_t fam, uint8_t cmd, int times = 1, int skip = 0);
    // the reply loses its last `bytes` bytes before the F7
    void shorten(uint8_t fam, uint8_t cmd, int bytes, int times = 1, int skip = 0);
    // Queues the replies held back, in the order they were made.
    void release();
    QList<QByteArray> delayed;

    // Names as the unit sends them: each followed by a NUL.
    static QByteArray namelist(const QList<QByteArray> &names);
    // Names from a received text: split at NULs, at most n (n < 0: all).
    static QList<QByteArray> splitnames(const QByteArray &text, int n = -1);

private:
    enum kind { dropit, duplicateit, delayit, shortenit };
    struct fault {
        uint8_t fam;
        uint8_t cmd;
        kind what;
        int skip;
        int times;
        int bytes;
    };
    void addfault(uint8_t fam, uint8_t cmd, kind what, int times, int skip, int bytes);
    void send(uint8_t fam, uint8_t cmd, QByteArray message);
    void receive(const QByteArray &message);
    void filltable();
    void fillmemory();

    fakebackend &backend;
    QList<fault> faults;
    struct entry {
        uint8_t fam;
        uint8_t cmd;
        handler h;
    };
    QList<entry> table;
};

} // namespace kov
