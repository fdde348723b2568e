#pragma once
// The application object and the program's start-up.
//
// Start-up runs in a fixed order before the first event is handled:
// the menu bar, the application's menu handler, the preferences, then the one
// main window (built, its controls opened, its open handler run). The object
// also holds the failure rule: every event the loop delivers passes through
// notify, which absorbs a run-time failure as kov::absorbfailure says.

#include <QApplication>
#include <exception>

namespace kov {

class App : public QApplication {
    Q_OBJECT
public:
    App(int &argc, char **argv);

    // The running application as an App; null when the running application
    // is a plain QApplication (as in most tests).
    static App *instance();

    // The application's version numbers (set once in the build).
    static int majorversion();
    static int minorversion();
    static int nonreleaseversion();

    // The start-up steps, in this order; Startup runs them all.
    static void Startup();
    static void InitFileTypes();                // registers no document type
    static void NewAppInstance();               // creates the shared menu bar
    static void ApplicationAddMenuHandlers();   // "Helppdf" -> Helppdf_Action
    static void Event_Open();                   // loads the preferences "kov1"
    static void MakeDefaultView();              // creates and opens the main window

    // The failure rule; answers true (handled) for every failure.
    static bool Event_UnhandledException(std::exception_ptr failure) noexcept;

    // Help menu, "Product PDF Manuals": lets the user open a manual.
    static bool Helppdf_Action();

    // Ends the program: "Close", File > Quit and the main window's close box
    // all come here. The progress, configuration and comms windows are
    // closed, the MIDI streams too, and the event loop ends with status 0
    // (through the ui service), whatever window is up.
    static void quitprogram();
    // True from the first quitprogram on: windows that are otherwise only
    // hidden let themselves be closed.
    static bool quitting();
    // Forgets a quit (tests only).
    static void reset();

    // The failure guard around every event the loop delivers.
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace kov
