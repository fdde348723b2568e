/*
 * Holds the unit configuration arrays, which are zero at start and after resetconfig, and sends
 * the set and request messages through midi7e; every set is followed by the 07 command.
 */
#include "link/midisrconfig.h"

#include "link/midi7e.h"

#include <QByteArray>

namespace kov::midisr {

std::array<uint8_t, 257> Uconfig{};
std::array<uint8_t, 33> iconfig{};
std::array<uint8_t, 33> mconfig{};

void setconfig(uint8_t cmd, uint8_t address, uint8_t value)
{
    const char data[2] = {char(address), char(value)};
    midi7e::mb7esend(cmd, QByteArray(data, 2));
    midi7e::cmd7e(0x07);
}

void rqconfig(uint8_t cmd, uint8_t address)
{
    midi7e::mb7esend(cmd, QByteArray(1, char(address)));
}

void resetconfig()
{
    Uconfig.fill(0);
    iconfig.fill(0);
    mconfig.fill(0);
}

} // namespace kov::midisr
