#include "core/app.h"

#include "core/guard.h"
#include "core/main.h"
#include "core/menubar.h"
#include "core/messw.h"
#include "editors/configw.h"
#include "link/config.h"
#include "link/midiio.h"
#include "link/ui.h"
#include "link/yxsr.h"

#include <stdexcept>

namespace kov {

namespace {
bool quittingnow = false;
}

App::App(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("kov1edit"));
    setApplicationVersion(QStringLiteral("%1.%2.%3")
                              .arg(KOV_VERSION_MAJOR)
                              .arg(KOV_VERSION_MINOR)
                              .arg(KOV_VERSION_NONRELEASE));
}

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

int App::majorversion() { return KOV_VERSION_MAJOR; }
int App::minorversion() { return KOV_VERSION_MINOR; }
int App::nonreleaseversion() { return KOV_VERSION_NONRELEASE; }

void App::Startup()
{
    InitFileTypes();
    NewAppInstance();
    ApplicationAddMenuHandlers();
    // the main window, its keys and the comms window read the preferences
    // while they open, so they are loaded first
    Event_Open();
    MakeDefaultView();
}

void App::InitFileTypes() {}

void App::NewAppInstance() { MenuBar1::instance(); }

void App::ApplicationAddMenuHandlers()
{
    MenuBar1::instance()->addhandler(QStringLiteral("Helppdf"), QCoreApplication::instance(),
                                     &App::Helppdf_Action);
}

void App::Event_Open() { config::initconfig(QStringLiteral("kov1")); }

void App::MakeDefaultView() { main::instance(); }

bool App::Event_UnhandledException(std::exception_ptr failure) noexcept
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::out_of_range &) {
        try {
            ui::instance()->message(QStringLiteral("An OutOfBounds Exception error has occurred!"));
        } catch (...) {
            // the message box itself failed: nothing more can be shown
        }
    } catch (...) {
        // every other failure passes silently
    }
    return true;
}

bool App::Helppdf_Action()
{
    yxsr::openpdffile();
    return true;
}

void App::quitprogram()
{
    quittingnow = true;
    // Each window goes before the loop ends: asking the platform to quit
    // would ask every window to close and give up at the first that refuses,
    // and a window left up (the comms window has no close box) would keep
    // the program running.
    if (messw::exists())
        messw::instance()->close();
    if (Configw *c = Configw::existing())
        c->close();
    if (midiio::exists()) {
        midiio *comms = midiio::instance();
        comms->closeports();
        comms->close();
    }
    ui::instance()->quit();
}

bool App::quitting() { return quittingnow; }

void App::reset() { quittingnow = false; }

bool App::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        return Event_UnhandledException(std::current_exception());
    }
}

void absorbfailure(std::exception_ptr failure) noexcept { App::Event_UnhandledException(failure); }

} // namespace kov
