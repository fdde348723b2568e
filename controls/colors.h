#pragma once
// The key font shared by every key: the name of the font in which keys draw
// their captions. Every key's open sets it to "tahoma" again.

#include <QString>

namespace kov::colors {

extern QString textfont;   // "tahoma" from start-up

void reset();              // tests only: back to "tahoma"

} // namespace kov::colors
