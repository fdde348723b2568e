// The "Q-Rel" page: the companion Q-Rel unit's three hardware options. A
// click on a box sends all three at once; the unit's options reply sets the
// boxes without sending them back. The boxes are the only store of the
// options.

#include "core/main.h"

#include "link/midi7d.h"

#include <QCheckBox>

namespace kov {

namespace {

// The options byte, both directions; bits 3 to 7 are 0 when sent and
// ignored when received.
constexpr uint8_t nocenterbit = 1;
constexpr uint8_t nolfebit = 2;
constexpr uint8_t norearbit = 4;

bool ticked(const QCheckBox *b) { return b && b->isChecked(); }

void settick(QCheckBox *b, bool on)
{
    if (b)
        b->setChecked(on);   // a change runs the box's Action, as a click does
}

} // namespace

void main::yxNoLFE_Action() { Cmd2qrel(); }
void main::yxnocenter_Action() { Cmd2qrel(); }
void main::yxnorear_Action() { Cmd2qrel(); }

void main::kreadqrel_Action() { midi7d::cmd7d(0x2C); }

void main::Cmd2qrel()
{
    if (nexilupdate)
        return;
    uint8_t options = 0;
    if (ticked(yxnocenter()))
        options |= nocenterbit;
    if (ticked(yxNoLFE()))
        options |= nolfebit;
    if (ticked(yxnorear()))
        options |= norearbit;
    midi7d::midistring7d(QByteArray(1, char(options)), 0x2E);
}

void main::Updqrelsu(const QByteArray &msg)
{
    // the options byte is byte 4; a shorter reply shows nothing
    if (msg.size() < 5)
        return;
    const auto options = uint8_t(msg.at(4));
    nexilupdate = true;
    settick(yxnocenter(), options & nocenterbit);
    settick(yxNoLFE(), options & nolfebit);
    settick(yxnorear(), options & norearbit);
    nexilupdate = false;
}

} // namespace kov
