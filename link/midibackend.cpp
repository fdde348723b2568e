/*
 * Puts PortMidi behind midibackend and gives selectors a midistream that owns one numbered handle.
 * midibackend::instance returns an installed override, or else one PortMidi backend created on
 * first use. Each midistream call goes through whichever backend instance returns at that moment.
 * The PortMidi backend maps handles to its open streams, so an unknown or closed handle yields
 * pmBadPtr or is ignored and never reaches PortMidi.
 */
#include "link/midibackend.h"

#include <portmidi.h>

#include <map>

namespace kov {

namespace {

// PortMidi through Debian's library. Its streams live in a table under the
// handles given out; re-initialising closes them all first, so a handle kept
// by a selector can never reach a stream PortMidi has already freed.
class portmidibackend : public midibackend {
public:
    // A failed Pm_Initialize leaves the backend uninitialised: devices count as zero and every
    // open fails with pmHostError until reinit succeeds.
    portmidibackend() { initialised = Pm_Initialize() == pmNoError; }
    ~portmidibackend() override { shutdown(); }

    int reinit() override
    {
        // Every open stream is closed and PortMidi is terminated before it is initialised again.
        shutdown();
        int err = Pm_Initialize();
        initialised = err == pmNoError;
        return err;
    }

    int countdevices() override { return initialised ? Pm_CountDevices() : 0; }

    bool deviceinfo(int device, mididevice &info) override
    {
        // A device number outside PortMidi's current count gives no information.
        if (!initialised || device < 0 || device >= Pm_CountDevices())
            return false;
        const PmDeviceInfo *i = Pm_GetDeviceInfo(device);
        if (!i)
            return false;
        // Null name or interface strings become empty texts.
        info.name = QString::fromLocal8Bit(i->name ? i->name : "");
        info.interf = QString::fromLocal8Bit(i->interf ? i->interf : "");
        info.input = i->input != 0;
        info.output = i->output != 0;
        return true;
    }

    int openinput(int device, int buffersize, int &handle) override
    {
        if (!initialised)
            return pmHostError;
        PortMidiStream *s = nullptr;
        PmError err = Pm_OpenInput(&s, device, nullptr, buffersize, nullptr, nullptr);
        return keep(err, s, handle);
    }

    int openoutput(int device, int buffersize, int latency, int &handle) override
    {
        if (!initialised)
            return pmHostError;
        PortMidiStream *s = nullptr;
        PmError err = Pm_OpenOutput(&s, device, nullptr, buffersize, nullptr, nullptr, latency);
        return keep(err, s, handle);
    }

    void close(int handle) override
    {
        auto it = streams.find(handle);
        if (it == streams.end())
            return;
        Pm_Close(it->second);
        streams.erase(it);
    }

    int poll(int handle) override
    {
        PortMidiStream *s = find(handle);
        return s ? int(Pm_Poll(s)) : int(pmBadPtr);
    }

    int read(int handle, midievent &event) override
    {
        PortMidiStream *s = find(handle);
        if (!s)
            return pmBadPtr;
        PmEvent e{};
        // Only one event is read per call, and its timestamp is dropped. The message word is split
        // lowest byte first, so 0x00407F90 becomes 90 7F 40 00.
        int n = Pm_Read(s, &e, 1);
        if (n > 0) {
            auto m = uint32_t(e.message);
            for (int i = 0; i < 4; ++i)
                event[size_t(i)] = uint8_t(m >> (8 * i));
        }
        return n;
    }

    int writesysex(int handle, const QByteArray &message) override
    {
        PortMidiStream *s = find(handle);
        if (!s)
            return pmBadPtr;
        // PortMidi reads up to the end byte: only a framed message goes in
        if (message.size() < 2 || uint8_t(message.front()) != 0xF0 || uint8_t(message.back()) != 0xF7)
            return pmBadData;
        // The copy gives PortMidi a writable buffer of its own.
        QByteArray copy = message;
        return Pm_WriteSysEx(s, 0, reinterpret_cast<unsigned char *>(copy.data()));
    }

    int writeshort(int handle, uint32_t message) override
    {
        PortMidiStream *s = find(handle);
        return s ? int(Pm_WriteShort(s, 0, int32_t(message))) : int(pmBadPtr);
    }

    QString errortext(int error) override
    {
        const char *t = Pm_GetErrorText(PmError(error));
        return QString::fromLocal8Bit(t ? t : "");
    }

private:
    int keep(PmError err, PortMidiStream *s, int &handle)
    {
        // A failed open closes any stream PortMidi handed back. A success without a stream is
        // reported as pmInternalError, so a zero result always comes with a stored stream.
        if (err != pmNoError || !s) {
            if (s)
                Pm_Close(s);
            return err != pmNoError ? int(err) : int(pmInternalError);
        }
        // Handles count up from 1 and are not reused, even across reinit, so a handle from before
        // a shutdown matches no new stream.
        handle = nexthandle++;
        streams[handle] = s;
        return pmNoError;
    }

    PortMidiStream *find(int handle)
    {
        auto it = streams.find(handle);
        return it == streams.end() ? nullptr : it->second;
    }

    void shutdown()
    {
        for (auto &[h, s] : streams)
            Pm_Close(s);
        streams.clear();
        // Pm_Terminate is called only after a successful Pm_Initialize.
        if (initialised)
            Pm_Terminate();
        initialised = false;
    }

    bool initialised = false;
    int nexthandle = 1;
    std::map<int, PortMidiStream *> streams;
};

// Null while no override is installed.
midibackend *current = nullptr;

midibackend *portmidi()
{
    // kept to the very end: streams closed during shutdown still reach it
    static portmidibackend *pm = new portmidibackend;
    return pm;
}

} // namespace

midibackend *midibackend::instance() { return current ? current : portmidi(); }
void midibackend::setinstance(midibackend *b) { current = b; }

midistream::~midistream() { close(); }

int midistream::openinput(int device, int buffersize)
{
    // Opening closes the current stream first. handle is set only on success, so a failed open
    // leaves the stream closed.
    close();
    int h = -1;
    int err = midibackend::instance()->openinput(device, buffersize, h);
    if (err == 0)
        handle = h;
    return err;
}

int midistream::openoutput(int device, int buffersize, int latency)
{
    close();
    int h = -1;
    int err = midibackend::instance()->openoutput(device, buffersize, latency, h);
    if (err == 0)
        handle = h;
    return err;
}

void midistream::close()
{
    if (handle >= 0)
        midibackend::instance()->close(handle);
    // handle is reset even when the stream was already closed, so close can be called any number
    // of times.
    handle = -1;
}

// Every I/O call checks isopen first, so a closed stream never reaches the backend.
int midistream::poll() { return isopen() ? midibackend::instance()->poll(handle) : 0; }

int midistream::read(midievent &event)
{
    return isopen() ? midibackend::instance()->read(handle, event) : 0;
}

int midistream::writesysex(const QByteArray &message)
{
    return isopen() ? midibackend::instance()->writesysex(handle, message) : 0;
}

int midistream::writeshort(uint32_t message)
{
    return isopen() ? midibackend::instance()->writeshort(handle, message) : 0;
}

} // namespace kov
