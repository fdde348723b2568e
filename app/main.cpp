#include "core/app.h"

int main(int argc, char **argv)
{
    kov::App app(argc, argv);
    kov::App::Startup();
    return app.exec();
}
