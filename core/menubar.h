#pragma once
// The program's one menu bar: File, View, Defaults and Help. It is built on
// its first request; the main window shows it. Items are found by their names
// (FileLoad, Helppdf, ...) and answered by handlers registered under those
// names; an item without a handler does nothing.

#include <QMenuBar>
#include <QString>
#include <functional>

class QAction;

namespace kov {

class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    // The shared menu bar, created on the first call.
    static MenuBar1 *instance();
    static bool exists();
    // Destroys the shared menu bar (at exit and in tests).
    static void release();

    // The menu item named name (without regard to letter case); null when none.
    QAction *item(const QString &name) const;

    // Makes handler answer the item named name; the handler runs under the
    // failure rule and stops answering when owner is destroyed. Returns false
    // when no item has that name.
    bool addhandler(const QString &name, QObject *owner, std::function<bool()> handler);

private:
    MenuBar1();
    void Untitled0();   // File
    void Untitled1();   // View
    void Untitled2();   // Defaults
    void Untitled3();   // Help

    QMenu *addmenu(const QString &name, const QString &caption);
    QAction *additem(const QString &menu, const QString &name, const QString &caption,
                     const QKeySequence &shortcut);
};

} // namespace kov
