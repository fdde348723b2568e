#pragma once
// Builds the main window from its control records: creates every control in
// creation order, registers it by name (and index), places it, applies its
// settings and binds its events to the window's handlers by name.

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace kov::layout {

// Controls by name, and members of control arrays by name and index.
// Names compare without regard to letter case.
class registry {
public:
    void add(const QString &name, int index, QObject *control);   // index -1: not an array member
    QObject *find(const QString &name, int index = -1) const;     // null when absent
    QList<QObject *> creationorder() const;                       // every control, in creation order
private:
    struct entry { QString key; int index; QObject *control; };
    QList<entry> entries;
};

// The window being built. The main window implements it; tests may record.
class target {
public:
    virtual ~target() = default;
    // The widget the window-level controls are placed on.
    virtual QWidget *content() = 0;
    // Connects one event of a control to the window's handler of that name.
    // Returns false when the window has no such handler.
    virtual bool bind(QObject *control, const QString &event, const QString &handler) = 0;
};

// Creates all controls of the window in creation order, into reg.
void build(target &t, registry &reg);

// The open step: every control in creation order runs its own opening
// (custom controls) and then its bound open handler.
void openall(registry &reg);

} // namespace kov::layout
