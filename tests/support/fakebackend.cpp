/*
 * Scripts the MIDI backend for tests. The test sets devices, error codes and an input queue, and
 * each backend call checks them, returns PortMidi-style codes and counts what happened. A handle
 * comes from open, maps to its device in openhandles and shows its direction by its parity. reinit
 * empties that map, so reads and writes on old handles then get badptr. The constructor installs
 * this object as the backend, and the destructor clears the backend only while it is still this
 * object.
 */
#include "fakebackend.h"

#include "recorders.h"

namespace kov {

namespace {
constexpr int baddevice = -9999;   // PortMidi's pmInvalidDeviceId
constexpr int badptr = -9996;      // pmBadPtr
}

fakebackend::fakebackend() { midibackend::setinstance(this); }

fakebackend::~fakebackend()
{
    if (midibackend::instance() == this)
        midibackend::setinstance(nullptr);
}

int fakebackend::adddevice(const QString &name, const QString &interf, bool in, bool out)
{
    device d;
    d.info.name = name;
    d.info.interf = interf;
    d.info.input = in;
    d.info.output = out;
    devices.append(d);
    // Device numbers are list indexes, so the first device added is 0.
    return int(devices.size()) - 1;
}

void fakebackend::queueevent(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    input.push_back(midievent{b0, b1, b2, b3});
}

void fakebackend::queuesysex(const QByteArray &message)
{
    // Each 4-byte piece becomes one event; a 6-byte message gives two events, the second padded
    // with two zeros.
    for (const QByteArray &e : sysexevents(message))
        queueevent(uint8_t(e.at(0)), uint8_t(e.at(1)), uint8_t(e.at(2)), uint8_t(e.at(3)));
}

int fakebackend::openinputs() const
{
    int n = 0;
    // Counts the odd-numbered open handles; openoutputs counts the rest.
    for (auto it = openhandles.begin(); it != openhandles.end(); ++it)
        n += isinput(it.key()) ? 1 : 0;
    return n;
}

int fakebackend::openoutputs() const { return int(openhandles.size()) - openinputs(); }

int fakebackend::reinit()
{
    ++reinits;
    // PortMidi closes and frees every stream when it is re-initialised
    openhandles.clear();
    return 0;
}

int fakebackend::countdevices() { return int(devices.size()); }

bool fakebackend::deviceinfo(int dev, mididevice &info)
{
    if (dev < 0 || dev >= devices.size() || !devices.at(dev).hasinfo)
        return false;
    info = devices.at(dev).info;
    return true;
}

// Input handles are odd, output handles even, so a handle tells its direction.
int fakebackend::open(int dev, bool in, int &handle)
{
    ++opens;
    if (dev < 0 || dev >= devices.size())
        return baddevice;
    const device &d = devices.at(dev);
    // A scripted openerror is checked before the direction and is returned on every open of that
    // device, because it is never cleared.
    if (d.openerror != 0)
        return d.openerror;
    if (in ? !d.info.input : !d.info.output)
        return baddevice;
    // nexthandle starts at 1 and never resets, not even on reinit, so a handle is never reused: an
    // input opened first gets 3, and an output opened next gets 4.
    handle = nexthandle * 2 + (in ? 1 : 0);
    ++nexthandle;
    openhandles[handle] = dev;
    return 0;
}

// Handles are always positive, so a remainder of 1 is enough to mark an input.
bool fakebackend::isinput(int handle) const { return handle % 2 == 1; }

// The buffer size and latency are ignored.
int fakebackend::openinput(int dev, int, int &handle) { return open(dev, true, handle); }

int fakebackend::openoutput(int dev, int, int, int &handle) { return open(dev, false, handle); }

void fakebackend::close(int handle)
{
    // Only a handle that is still open adds to closes, so closing twice or after reinit changes
    // nothing.
    if (openhandles.remove(handle))
        ++closes;
}

int fakebackend::poll(int handle)
{
    if (!openhandles.contains(handle) || !isinput(handle))
        return badptr;
    // pollerror is checked only after the handle; a positive value has no effect.
    if (pollerror < 0)
        return pollerror;
    // All input handles share one queue, so any open input reports 1 while an event is queued.
    return input.empty() ? 0 : 1;
}

int fakebackend::read(int handle, midievent &event)
{
    if (!openhandles.contains(handle) || !isinput(handle))
        return badptr;
    if (input.empty())
        return 0;
    event = input.front();
    input.pop_front();
    return 1;
}

int fakebackend::writesysex(int handle, const QByteArray &message)
{
    // Writing to an input handle, or to one freed by close or reinit, counts in closedwrites.
    if (!openhandles.contains(handle) || isinput(handle)) {
        ++closedwrites;
        return badptr;
    }
    // A scripted writeerror is returned without recording the message or calling onwrite.
    if (writeerror != 0)
        return writeerror;
    written.append(message);
    // onwrite runs after the message is recorded, so a handler that replies already finds it in
    // written.
    if (onwrite)
        onwrite(message);
    return 0;
}

int fakebackend::writeshort(int handle, uint32_t message)
{
    if (!openhandles.contains(handle) || isinput(handle)) {
        ++closedwrites;
        return badptr;
    }
    if (writeerror != 0)
        return writeerror;
    shortwritten.append(message);
    return 0;
}

QString fakebackend::errortext(int error)
{
    return QStringLiteral("fake error %1").arg(error);
}

} // namespace kov
