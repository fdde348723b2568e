// The main window's operations and handlers whose bodies are still to be
// written. Each stands here empty, with a line saying what it will do, so the
// window builds, binds and opens; whoever writes one moves it to the file of
// its subject (core/ or editors/) and deletes it here.

#include "core/main.h"

namespace kov {

// ---- MIDI status and the Connect page ----

} // namespace kov
