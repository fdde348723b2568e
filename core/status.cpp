// The unit's status, meters and peaks on the screen emulation of the
// "Meters" page, and the answers the screen asks for while it paints.
//
// Every handler here writes the screen's state through its setters and asks
// for one repaint once the whole block is written. A payload too short for
// what a handler reads changes nothing it does not hold.

#include "core/main.h"

#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"

#include <QCheckBox>

namespace kov {

namespace {

constexpr int meters = 8;
constexpr int statusbytes = 24;   // a status block; the menu page follows when sent
constexpr int peakbytes = 16;     // positions of meters 0-7, then their colours
constexpr int setupbytes = 17;    // the meter order is byte 16

const QString tooshort = QStringLiteral("Status data is too short!");

// Payload byte i; callers check the size first.
int byte(const QByteArray &p, int i) { return uint8_t(p.at(i)); }

bool bit(int value, int n) { return (value >> n) & 1; }

// A speaker's state from its "on" and "second" bits: 0 off, 1 on, 2 second.
int speakerstate(bool on, bool second) { return !on ? 0 : second ? 2 : 1; }

// Column 1 (the name) of a list row; "" for a row the list does not have.
QString name(const yxlistbox *list, int row)
{
    return list ? list->celltext(row, 1) : QString();
}

} // namespace

// ---- what the unit reports ----

void main::Updstatus(const QByteArray &p)
{
    if (p.size() < statusbytes) {
        // too short to be a status: nothing is stored or drawn
        setWindowTitle(tooshort);
        return;
    }
    tftscreen *t = tft();
    if (!t)
        return;
    t->updatespl(byte(p, 0));
    t->updateindicators(4, byte(p, 1));
    t->updateindicators(5, byte(p, 2));
    t->updateindicators(0, byte(p, 3));
    t->updateindicators(3, byte(p, 4));
    t->updateindicators(2, byte(p, 5));   // a value above 9 is stored as 0
    t->setdefaultmono(byte(p, 6));
    t->updateindicators(1, byte(p, 7));
    // byte 8 carries nothing for the screen
    const int adjust = byte(p, 9);
    t->adjust(adjust > 0, adjust - 1, 0);
    const int keys = byte(p, 10);
    for (int k = 0; k <= 4; ++k)
        t->updatebottomrow(k, bit(keys, k));
    t->updateubank(bit(keys, 5));
    const int keys2 = byte(p, 11);
    for (int k = 0; k <= 2; ++k)
        t->updatebottomrow(5 + k, bit(keys2, k));
    const int inputs = byte(p, 12);
    for (int k = 0; k <= 5; ++k)
        t->updateinputs(k, bit(inputs, k));
    t->updatepage(byte(p, 13));
    for (int k = 0; k <= 4; ++k)
        t->updateqouts(k, byte(p, 14 + k));
    t->updatespeaker(byte(p, 19));
    t->updatespeakerbank(byte(p, 20));
    const int on = byte(p, 21);
    const int second = byte(p, 22);
    for (int k = 0; k <= 6; ++k)
        t->updatespeakerstate(k, speakerstate(bit(on, k), bit(second, k)));
    const int flags = byte(p, 23);
    t->updatespeakerstate(7, speakerstate(bit(flags, 0), bit(flags, 1)));
    t->updateinputsum(bit(flags, 2));
    t->setabflag(!bit(flags, 3));
    if (p.size() > statusbytes)
        t->updatempage(byte(p, statusbytes));
    t->update();
}

void main::Updmeters(const QByteArray &p)
{
    tftscreen *t = tft();
    if (!t || p.size() < meters)
        return;
    for (int i = 0; i < meters; ++i)
        t->updatemeters(i, byte(p, i));
    t->update();
}

void main::Updpeak(const QByteArray &p)
{
    tftscreen *t = tft();
    if (!t || p.size() < peakbytes)
        return;
    for (int i = 0; i < meters; ++i)
        t->updatepeak(i, byte(p, i), byte(p, i + meters));
    t->update();
}

void main::Updsetup(const QByteArray &p)
{
    tftscreen *t = tft();
    if (!t || p.size() < setupbytes)
        return;
    // a code the screen has no order for leaves the order as it is
    t->updatemeterorder(byte(p, 16));
}

void main::Updmeters2(uint8_t meter, uint8_t level)
{
    tftscreen *t = tft();
    if (!t || meter >= meters)
        return;
    t->updatemeters(meter, level);
    // a burst of control changes 0x70 to 0x77 costs one repaint, at the last
    if (meter == meters - 1)
        t->update();
}

// ---- the screen's questions ----

QString main::tft_getuserlables(int key, bool second)
{
    const yxpopup *p = puser(key);
    if (!p)
        return QString();
    const int code = second ? p->func2() : p->func1();
    return code >= 0 && code < user8array.size() ? user8array.at(code) : QString();
}

QString main::tft_getspeakerchanels(int channel) { return name(lb_names(), channel); }

QString main::tft_getinputlables(int input) { return name(lb_input(), input); }

// The fifth cue output has a row only for the Zrel: elsewhere it has no name.
QString main::tft_getQoutLables(int output) { return name(lb_cues(), output); }

void main::tft_showerror(const QString &text) { setWindowTitle(QStringLiteral("Error: ") + text); }

int main::tft_getKOV1type() { return tolvaflag; }

QString main::tft_getKOVname()
{
    const yxkey *k = ktolva();
    return k && k->lit() ? k->caption() : QString();
}

bool main::tft_getButtonEnabled()
{
    const QCheckBox *b = mtrbtnenable();
    return b && b->isChecked();
}

} // namespace kov
