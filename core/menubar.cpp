/*
 * Builds the program's one menu bar: File, View, Defaults and Help, in that order, each with named
 * items. instance() creates the shared bar on the first call and release() deletes it, after which
 * instance() builds a new one. Only Quit is connected here. Every other item gets its action later
 * through addhandler(), which finds the item by name, ignoring letter case, and runs the handler
 * through guarded().
 */
#include "core/menubar.h"

#include "core/app.h"
#include "core/guard.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace kov {

namespace {
// QPointer empties itself when the bar is destroyed, however that happens, so exists() and
// instance() never see a dangling pointer.
QPointer<MenuBar1> shared;
}

MenuBar1 *MenuBar1::instance()
{
    if (!shared)
        shared = new MenuBar1;
    return shared;
}

bool MenuBar1::exists() { return !shared.isNull(); }

// When no bar exists, data() is null and deleting null does nothing.
void MenuBar1::release() { delete shared.data(); }

MenuBar1::MenuBar1()
{
    setObjectName(QStringLiteral("MenuBar1"));
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

QMenu *MenuBar1::addmenu(const QString &name, const QString &caption)
{
    auto *menu = new QMenu(caption, this);
    menu->setObjectName(name);
    addMenu(menu);
    return menu;
}

QAction *MenuBar1::additem(const QString &menu, const QString &name, const QString &caption,
                           const QKeySequence &shortcut)
{
    // The menu is looked up by its exact object name among the bar's direct children, so addmenu()
    // for that name must run first.
    auto *m = findChild<QMenu *>(menu, Qt::FindDirectChildrenOnly);
    auto *a = new QAction(caption, m);
    a->setObjectName(name);
    a->setShortcut(shortcut);
    // the shortcuts answer whichever of the program's windows is in front
    a->setShortcutContext(Qt::ApplicationShortcut);
    m->addAction(a);
    return a;
}

void MenuBar1::Untitled0()
{
    addmenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    additem(QStringLiteral("FileMenu"), QStringLiteral("FileLoad"), QStringLiteral("Load"),
            QKeySequence(Qt::CTRL | Qt::Key_L));
    additem(QStringLiteral("FileMenu"), QStringLiteral("FileSave"), QStringLiteral("Save"),
            QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction *quit = additem(QStringLiteral("FileMenu"), QStringLiteral("FileQuit"),
                            QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    // QuitRole lets platforms that keep Quit in their own application menu move the item there.
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [] { guarded([] { App::quitprogram(); }); });
    additem(QStringLiteral("FileMenu"), QStringLiteral("FileAbort"), QStringLiteral("Abort"),
            QKeySequence());
}

void MenuBar1::Untitled1()
{
    addmenu(QStringLiteral("ViewMenu"), QStringLiteral("View"));
    additem(QStringLiteral("ViewMenu"), QStringLiteral("ViewComms"), QStringLiteral("Comms"),
            QKeySequence());
    additem(QStringLiteral("ViewMenu"), QStringLiteral("Viewconfig"), QStringLiteral("config"),
            QKeySequence());
}

void MenuBar1::Untitled2()
{
    addmenu(QStringLiteral("DefaultsMenu"), QStringLiteral("Defaults"));
    additem(QStringLiteral("DefaultsMenu"), QStringLiteral("DefaultsTBLB"), QStringLiteral("T/B + L/B"),
            QKeySequence());
    additem(QStringLiteral("DefaultsMenu"), QStringLiteral("DefaultsTBOnly"), QStringLiteral("T/B Only"),
            QKeySequence());
    additem(QStringLiteral("DefaultsMenu"), QStringLiteral("DefaultsNOTBorLB"),
            QStringLiteral("NO T/B or L/B"), QKeySequence());
}

void MenuBar1::Untitled3()
{
    addmenu(QStringLiteral("HelpMenu"), QStringLiteral("Help"));
    additem(QStringLiteral("HelpMenu"), QStringLiteral("Helppdf"), QStringLiteral("Product PDF Manuals"),
            QKeySequence());
}

// Searches every action under the bar, at any depth, and returns the first whose name matches
// ignoring case; with duplicate names, findChildren order decides.
QAction *MenuBar1::item(const QString &name) const
{
    const auto all = findChildren<QAction *>();
    for (QAction *a : all)
        if (a->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    return nullptr;
}

// Answers false and connects nothing when no item matches or the handler is empty. Using owner as
// the connection context ends the connection when owner is destroyed. A second call for the same
// item adds a second connection, so both handlers run.
bool MenuBar1::addhandler(const QString &name, QObject *owner, std::function<bool()> handler)
{
    QAction *a = item(name);
    if (!a || !handler)
        return false;
    connect(a, &QAction::triggered, owner, [h = std::move(handler)] { guarded(h); });
    return true;
}

} // namespace kov
