// The "GPIO Test" group of the "Q-Rel" page: seven output lamps that switch
// the unit's general-purpose outputs, eight input lamps that show its inputs.
// The lamps' lit states are the only store; nothing saves them.

#include "core/main.h"

#include "controls/yxkey.h"
#include "link/midi7e.h"

namespace kov {

namespace {

constexpr int outputs = 7;   // led(0) to led(6)
constexpr int inputs = 8;    // led2(0) to led2(7)
constexpr uint8_t cmdoutputs = 0x0A;

void setlamp(yxkey *lamp, int bits, int n)
{
    if (lamp)
        lamp->setlit((bits >> n) & 1);
}

} // namespace

void main::led_open1(int index)
{
    if (yxkey *k = led(index))
        k->setcaption(QString::number(index + 1));
}

void main::led2_open1(int index)
{
    if (yxkey *k = led2(index))
        k->setcaption(QString::number(index + 1));
}

// A click toggles the lamp and sends all seven outputs at once; nothing waits
// for the unit, whose next GPIO reply may set the lamps again.
void main::led_action(int index)
{
    yxkey *clicked = led(index);
    if (!clicked)
        return;
    clicked->Togglelit();
    int bits = 0;
    for (int n = 0; n < outputs; ++n)
        if (const yxkey *k = led(n); k && k->lit())
            bits |= 1 << n;
    QByteArray msg(40, '\0');
    msg[3] = char(cmdoutputs);
    msg[4] = 1;   // one data byte
    msg[5] = char(bits);
    midi7e::midi8bit(msg);
}

void main::Setgpio(const QByteArray &payload)
{
    if (payload.size() < 2)
        return;
    const int out = uint8_t(payload.at(0));
    const int in = uint8_t(payload.at(1));
    for (int n = 0; n < outputs; ++n)   // bit 7 has no lamp
        setlamp(led(n), out, n);
    for (int n = 0; n < inputs; ++n)
        setlamp(led2(n), in, n);
}

void main::gpindisplay(uint8_t bits)
{
    for (int n = 0; n < inputs; ++n)
        setlamp(led2(n), bits, n);
}

} // namespace kov
