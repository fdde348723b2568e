#include "core/app.h"
#include "core/main.h"
#include "core/menubar.h"

int main(int argc, char **argv)
{
    kov::App app(argc, argv);
    kov::App::Startup();
    const int status = app.exec();
    // nothing is saved at exit: every preference was written when it changed
    kov::main::reset();
    kov::MenuBar1::release();
    return status;
}
