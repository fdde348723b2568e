/*
 * Holds the three registered windows behind the static accessors, each falling back to a
 * file-local do-nothing object, so instance never returns null.
 */
#include "link/mainlink.h"

namespace kov {

namespace {
mainlink nomain;
progressview noprogress;
commsview nocomms;
mainlink *curmain = &nomain;
progressview *curprogress = &noprogress;
commsview *curcomms = &nocomms;
}

mainlink *mainlink::instance() { return curmain; }
void mainlink::setinstance(mainlink *m)
{
    if (!m) {
        // The fallback is replaced by a fresh object, so shared properties such as kstate left
        // over from earlier use start again at their defaults.
        nomain = mainlink();
        m = &nomain;
    }
    curmain = m;
}

progressview *progressview::instance() { return curprogress; }
void progressview::setinstance(progressview *p) { curprogress = p ? p : &noprogress; }

commsview *commsview::instance() { return curcomms; }
void commsview::setinstance(commsview *c) { curcomms = c ? c : &nocomms; }

} // namespace kov
