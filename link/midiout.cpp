#include "link/midiout.h"

namespace kov {

int midiout::outlong(const QByteArray &message)
{
    if (!stream || !stream->isopen())
        return 0;
    return stream->writesysex(message) == 0 ? 0 : 2;
}

int midiout::outshort(const QByteArray &message)
{
    if (!stream || !stream->isopen())
        return 0;
    if (message.isEmpty())
        return 1;
    // a message given shorter than four bytes is padded with zeros
    uint32_t m = 0;
    for (int i = 0; i < qMin(4, int(message.size())); ++i)
        m |= uint32_t(uint8_t(message.at(i))) << (8 * i);
    return stream->writeshort(m) == 0 ? 0 : 1;
}

} // namespace kov
