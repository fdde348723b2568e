/*
 * Runs a key whose clicks cycle m_state3 through 0, 1 and 2, with updcaption giving each state its
 * caption and lit colour before change reports the new state. The key with index 0 instead toggles
 * lit and takes state 1 or 0 from it, leaving its caption alone.
 */
#include "controls/yxkey3.h"

namespace kov {

yxkey3::yxkey3(QWidget *parent) : yxkey(parent) {}

void yxkey3::updcaption()
{
    switch (m_state3) {
    case 0:
        putcaption(QString());
        setlit(false);
        break;
    case 1:
        putcaption(QStringLiteral("Mute"));
        Setlitcl(QColor(0xFF, 0x00, 0x00));
        setlit(true);
        break;
    case 2:
        putcaption(QStringLiteral("Enable"));
        Setlitcl(QColor(0x09, 0xB3, 0x00));
        setlit(true);
        break;
    default:
        return;
    }
    Invalidate();
}

void yxkey3::setstate3(int state)
{
    if (state == m_state3)
        return;
    m_state3 = state;
    updcaption();
}

void yxkey3::clicked()
{
    if (index() == 0) {
        Togglelit();
        m_state3 = lit() ? 1 : 0;
    } else {
        m_state3 += 1;
        if (m_state3 > 2)
            m_state3 = 0;
        updcaption();
    }
    Q_EMIT change(m_state3);
}

} // namespace kov
