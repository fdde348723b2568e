#pragma once
// Builds the main window from its control records (layout/record.h): creates
// every control in creation order, registers it by name (and index), places
// it, applies its settings and binds its events to the window's handlers by
// name.
//
// What the window gets (the contract with the main window class):
//
// Kinds and the classes they are made of (platform kinds in layout/kinds.h,
// own classes in controls/):
//   tab panel      layout::tabpanel  (value(), setvalue(), page(k), signal Change())
//   timer          QTimer            (50 ms, repeating, started by build())
//   push button    QPushButton       bevel button  layout::bevelbutton (a QPushButton)
//   label          QLabel            group box     QGroupBox
//   text field     QLineEdit         text area     QTextEdit
//   check box      QCheckBox         radio button  QRadioButton
//   pop-up menu    QComboBox         list box      layout::listbox (a QTableWidget)
//   rectangle      layout::rectangle oval          layout::oval
//   progress wheel layout::progresswheel
//   yxkey, yxkey3, yxpopup, yxlistbox, tftscreen, aversion: the classes of controls/.
//
// Names: every control's objectName is its name; a member of a control array
// is named "<array>(<index>)" with the array's name as the window's accessor
// spells it ("gnames(2)", although members 1 to 3 are stored as "Gnames"),
// and carries its index in the property "Index" (the keys' and pop-ups'
// own Index property, a dynamic property on the platform kinds).
//
// Events bound through target::bind(control, event, handler), the handler
// being "<name>_<event>" as the window declares it. The event names and what
// the window connects for them:
//   "Change"     tab panel: tabpanel::Change; pop-up menu: QComboBox::currentIndexChanged
//   "Action"     timer: QTimer::timeout; push and bevel button: QAbstractButton::clicked;
//                check box: QAbstractButton::toggled (setting it from code runs it too)
//   "Open"       any platform kind and yxlistbox: the signal opener::Open of
//                layout::openevent(control), raised by openall()
//   "CellClick"  list box: the answer layout::listbox::CellClick
//   "action", "open1", "rightclick"   yxkey signals
//   "change"     yxkey3::change(int)
//   "change1"    yxpopup::change1; "getknob", "getuser8", "getuser12": yxpopup's answers
//   "getuserlables", "getspeakerchanels", "getinputlables", "showerror", "getKOV1type",
//   "getKOVname", "getButtonEnabled", "getQoutLables": tftscreen's answers
// Events are bound after the control's settings are applied, so setting up a
// control (a pop-up's first row, for one) runs no handler.
//
// Anchors: build() makes controls keep their anchored edges' distances when
// the program resizes the window's content (a control anchored on two
// opposite edges stretches); the window only resizes itself.

#include <QHash>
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
    // the accessors look controls up on every use, so by hash, not by scan
    static QString keyof(const QString &name, int index);
    QHash<QString, QObject *> byname;   // the first control added under a name and index
    QList<QObject *> order;
};

// The window being built. The main window implements it; tests may record.
class target {
public:
    virtual ~target() = default;
    // The widget the window-level controls are placed on; its top-left corner
    // is window coordinate (0, 0).
    virtual QWidget *content() = 0;
    // Connects one event of a control to the window's handler of that name.
    // Returns false when the window has no such handler.
    virtual bool bind(QObject *control, const QString &event, const QString &handler) = 0;
};

// Creates all controls of the window in creation order, into reg.
// Returns the number of bindings the window refused (0 when all are bound).
int build(target &t, registry &reg);

// The open step: every control in creation order runs its own opening
// (custom controls) and then its bound open handler (opener::Open).
void openall(registry &reg);

} // namespace kov::layout
