#pragma once
// A scripted MIDI backend for tests: devices, open and write failures, an
// input queue, and a record of everything opened, closed and written.
//
// Input is delivered as PortMidi delivers it: four bytes per event, the
// message's first byte lowest; System Exclusive messages are cut into
// 4-byte events, the event holding the F7 padded with zeros.

#include "link/midibackend.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <deque>
#include <functional>

namespace kov {

class fakebackend : public midibackend {
public:
    // Installs itself as the backend; the destructor restores PortMidi.
    fakebackend();
    ~fakebackend() override;

    // --- script ---
    struct device {
        mididevice info;
        bool hasinfo = true;  // false: no information for this number
        int openerror = 0;    // PortMidi error the next opens return
    };
    QList<device> devices;
    // adds a device and returns its number
    int adddevice(const QString &name, const QString &interf, bool input, bool output);
    int writeerror = 0;       // error every write returns (0: writes succeed)
    int pollerror = 0;        // poll result when negative (error); 0 normal

    // Queue of input events, read by any open input stream.
    std::deque<midievent> input;
    void queueevent(uint8_t b0, uint8_t b1 = 0, uint8_t b2 = 0, uint8_t b3 = 0);
    // Cuts a System Exclusive message into 4-byte events.
    void queuesysex(const QByteArray &message);

    // Called with every message written (a simulated unit answers here).
    std::function<void(const QByteArray &)> onwrite;

    // --- record ---
    QList<QByteArray> written;     // System Exclusive messages written
    QList<uint32_t> shortwritten;  // short messages written
    int reinits = 0;          // re-initialising frees every open stream, as PortMidi does
    int closedwrites = 0;     // writes to a stream that is not open (freed or closed)
    int opens = 0;
    int closes = 0;
    QMap<int, int> openhandles;    // handle -> device, open streams only
    int openinputs() const;
    int openoutputs() const;

    // --- backend ---
    int reinit() override;
    int countdevices() override;
    bool deviceinfo(int dev, mididevice &info) override;
    int openinput(int dev, int buffersize, int &handle) override;
    int openoutput(int dev, int buffersize, int latency, int &handle) override;
    void close(int handle) override;
    int poll(int handle) override;
    int read(int handle, midievent &event) override;
    int writesysex(int handle, const QByteArray &message) override;
    int writeshort(int handle, uint32_t message) override;
    QString errortext(int error) override;

private:
    int open(int dev, bool in, int &handle);
    bool isinput(int handle) const;
    int nexthandle = 1;
};

} // namespace kov
