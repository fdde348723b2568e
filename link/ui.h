#pragma once
// The one replaceable service for everything that blocks or asks the desktop:
// modal message boxes, file dialogs, opening a document, screens, the mouse
// position and quitting. The program uses the Qt implementation; tests install
// their own through setinstance and answer without blocking.

#include <QPoint>
#include <QRect>
#include <QString>

class QDialog;

namespace kov {

class ui {
public:
    virtual ~ui() = default;

    static ui *instance();          // never null
    static void setinstance(ui *u); // null restores the Qt implementation

    // Modal message box with an OK button.
    virtual void message(const QString &text);
    // Modal Yes/No question; true for Yes.
    virtual bool confirm(const QString &text);
    // Open dialog; "" when cancelled.
    virtual QString openfile(const QString &title, const QString &folder, const QString &filter);
    // Save dialog with a suggested name; "" when cancelled.
    virtual QString savefile(const QString &title, const QString &folder, const QString &name,
                             const QString &filter);
    // Hands a document to its default application.
    virtual bool opendocument(const QString &path);
    // Runs a modal dialog and returns its result code.
    virtual int execdialog(QDialog *d);
    virtual int screencount();
    virtual QRect availablegeometry(int screen);
    virtual QPoint cursorpos();
    // Ends the application's event loop with status 0, asking no window.
    virtual void quit();
};

} // namespace kov
