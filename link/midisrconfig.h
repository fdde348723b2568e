#pragma once
// The unit configuration as the 7E family carries it: the arrays its replies
// fill, and the set and request messages of the unit configuration window.

#include <array>
#include <cstdint>

namespace kov::midisr {

// indexed by unit configuration address; all zero at start
extern std::array<uint8_t, 257> Uconfig;
extern std::array<uint8_t, 33> iconfig;
extern std::array<uint8_t, 33> mconfig;

// Sends F0 7E 7F <cmd> 02 <address> <value> <flag> F7, then the request 07.
void setconfig(uint8_t cmd, uint8_t address, uint8_t value);
// Sends F0 7E 7F <cmd> 01 <address> <flag> F7.
void rqconfig(uint8_t cmd, uint8_t address);

// Zeroes the three arrays (tests only).
void resetconfig();

} // namespace kov::midisr
