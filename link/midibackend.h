#pragma once
// The MIDI transport behind one small interface. The program talks to PortMidi
// through the PortMidi implementation; tests install a fake through setinstance.
// Streams are numbered handles handed out by the backend that opened them.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace kov {

struct mididevice {
    QString name;
    QString interf;
    bool input = false;
    bool output = false;
};

// One 4-byte input event: the bytes of PortMidi's message word, lowest first.
using midievent = std::array<uint8_t, 4>;

class midibackend {
public:
    virtual ~midibackend() = default;

    static midibackend *instance();          // never null; PortMidi unless replaced
    static void setinstance(midibackend *b); // null restores PortMidi

    // Re-reads the device list; the result is PortMidi's error number.
    virtual int reinit() = 0;
    virtual int countdevices() = 0;
    // false when there is no information for the device number
    virtual bool deviceinfo(int device, mididevice &info) = 0;
    // Opening: the result is PortMidi's error number, 0 for success, which
    // also sets handle.
    virtual int openinput(int device, int buffersize, int &handle) = 0;
    virtual int openoutput(int device, int buffersize, int latency, int &handle) = 0;
    virtual void close(int handle) = 0;
    // 1 when input is pending, 0 when not, negative on an error.
    virtual int poll(int handle) = 0;
    // Reads one event; the result is the number of events read (1), 0 or an error.
    virtual int read(int handle, midievent &event) = 0;
    // Writes one whole System Exclusive message, F0 to F7, timestamp 0.
    virtual int writesysex(int handle, const QByteArray &message) = 0;
    // Writes one short message (status in the lowest byte), timestamp 0.
    virtual int writeshort(int handle, uint32_t message) = 0;
    virtual QString errortext(int error) = 0;
};

// A selector's stream: made at every attempt to open a port, kept (closed)
// after the port is closed, closed when destroyed. Nothing is ever read from
// or written to a stream that is not open.
class midistream {
public:
    midistream() = default;
    ~midistream();
    midistream(const midistream &) = delete;
    midistream &operator=(const midistream &) = delete;

    int openinput(int device, int buffersize);
    int openoutput(int device, int buffersize, int latency);
    void close();
    bool isopen() const { return handle >= 0; }

    int poll();                                  // 0 when closed
    int read(midievent &event);                  // 0 when closed
    int writesysex(const QByteArray &message);   // 0 when closed, nothing written
    int writeshort(uint32_t message);            // 0 when closed, nothing written

private:
    int handle = -1;
};

} // namespace kov
