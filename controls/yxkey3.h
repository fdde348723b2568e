#pragma once
// The three-state key: off (no caption, unlit), "Mute" (lit red) and
// "Enable" (lit green). Each click steps the state on and raises change with
// the new state; the key never raises action. The key with index 0 of its
// array is a plain on/off key whose state follows its lit state.

#include "controls/yxkey.h"

namespace kov {

class yxkey3 : public yxkey {
    Q_OBJECT
    Q_PROPERTY(int state3 READ state3 WRITE putstate3)

public:
    explicit yxkey3(QWidget *parent = nullptr);

    int state3() const { return m_state3; }
    void putstate3(int s) { m_state3 = s; }   // direct write, no repaint

    // Applies the look of the current state (0, 1 or 2) and repaints.
    void updcaption();
    // Only when it differs: state3 takes it and updcaption runs. Never raises change.
    void setstate3(int state);

Q_SIGNALS:
    void change(int state);   // after every click, before that release's mouseup1

protected:
    void clicked() override;

private:
    int m_state3 = 0;
};

} // namespace kov
