#include "core/app.h"
#include "core/main.h"
#include "core/messw.h"
#include "editors/configw.h"
#include "editors/wpopup.h"
#include "link/midiio.h"
#include "core/menubar.h"

int main(int argc, char **argv)
{
    kov::App app(argc, argv);
    kov::App::Startup();
    const int status = app.exec();
    // nothing is saved at exit: every preference was written when it changed
    kov::main::reset();
    kov::messw::reset();
    kov::Configw::reset();
    kov::wpopup::reset();
    kov::midiio::reset();   // closes the MIDI streams
    kov::MenuBar1::release();
    return status;
}
