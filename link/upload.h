#pragma once
// The paced value upload: the device value arrays go back to the unit as ten
// messages, one per run of the poll step, two main-window ticks apart.

#include <cstdint>

namespace kov::midi7d {

// 0: idle; 1..10: the block the next step sends; above 10: ended, reset to 0
// at the next step.
extern int sendflag;
// Main-window ticks until the next poll step: 20 after a poll, 1 after a block.
extern int timer7d;

constexpr int pollticks = 20;
constexpr int blockticks = 1;
constexpr int blocks = 10;

// The countdown of one main-window tick. Subtracts 1 from timer7d; when the
// result is below 0 it sets it to pollticks and runs the poll step of the
// page shown: page 4 ("Help") sends the 7E status request when helppoll is
// set, page 5 ("Meters") the 7D meter request, every other page chkmidi7d.
// Returns true when the countdown ran out (the tick does nothing else then).
bool polltick(int page, bool helppoll);

// The device link's poll step: hands over to the 7E family's step.
void chkmidi7d();

// Sends the block sendflag names and moves on to the next.
void Sendvalues();

// Block k's label ("" outside 1..10).
const char *blocklabel(int k);

// Back to idle with the countdown at 0 (tests only).
void resetupload();

} // namespace kov::midi7d
