#pragma once
// The progress window "User Message": the download's state number, a text
// naming what is being loaded and a step number the reply handlers count up,
// with one button, "Skip", that moves the download on when the unit does not
// answer. It exists once, created hidden on first use, shown and hidden by the
// download, closed only when the program ends.

#include "link/mainlink.h"

#include <QWidget>

class QLabel;

namespace kov {

namespace layout {
class bevelbutton;
}

class messw : public QWidget, public progressview {
    Q_OBJECT
public:
    // The shared window, created hidden on the first call; it then also
    // answers the link's progress calls.
    static messw *instance();
    static bool exists();
    // Destroys the window (at exit and in tests); the next instance() makes a new one.
    static void reset();

    // controls
    QLabel *statenum() const { return m_statenum; }
    QLabel *processlable() const { return m_processlable; }
    QLabel *stepnum() const { return m_stepnum; }
    layout::bevelbutton *BevelButton1() const { return m_skip; }

    void changestateno(int n) override;                  // state number in decimal
    void changeprocesslable(const QString &text) override;
    void changestepno(int n) override;                   // at least two digits: 7 shows "07"

    // "Skip": the download moves on by one state.
    void BevelButton1_Action();

private:
    messw();
    ~messw() override;
    void CreateControls();

    QLabel *m_statenum = nullptr;
    QLabel *m_processlable = nullptr;
    QLabel *m_stepnum = nullptr;
    layout::bevelbutton *m_skip = nullptr;
};

} // namespace kov
