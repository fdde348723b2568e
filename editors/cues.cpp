// The "Cues" page: the cue routing matrix and the twelve cue presets.
//
// The routing is six bytes, one per matrix row in the order sls, q1, q2, q3,
// hp, slsin; bit k of a byte is key k of that row. The page keeps one
// routing: s_cues and cueroute always hold the same bytes, whether the
// routing came from a key press, a reply of the unit or a preset, so what the
// keys show is what a preset stores, "Update KOV-1" sends and the user file
// saves.

#include "core/main.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "editors/cuesbox.h"
#include "layout/record.h"
#include "link/midi7d.h"

#include <QString>

namespace kov {

namespace {

constexpr int rows = 6;    // bytes of a routing
constexpr int keys = 6;    // keys of a row
constexpr uint8_t cmdroute = 0x32;

// Key k of routing row r (byte order), null outside the matrix.
yxkey *cuekey(const main &w, int r, int k)
{
    switch (r) {
    case 0: return w.sls(k);
    case 1: return w.q1(k);
    case 2: return w.q2(k);
    case 3: return w.q3(k);
    case 4: return w.hp(k);
    case 5: return w.slsin(k);
    default: return nullptr;
    }
}

// The local top of a page control for a top given in window coordinates:
// the pages' controls are placed from the tab panel's corner.
int pagetop(int top)
{
    static const int origin = [] {
        for (const layout::record &r : layout::records())
            if (r.name && QLatin1String(r.name) == QLatin1String("TabPanel1"))
                return r.top;
        return 0;
    }();
    return top - origin;
}

void settop(QWidget *w, int localtop)
{
    if (w)
        w->move(w->x(), localtop);
}

// Lights the matrix from a routing of six bytes and makes it the page's
// routing. Bits 6 and 7 of a byte light nothing.
void applyrouting(main &w, const QByteArray &routing)
{
    w.cueroute = routing;
    w.s_cues = routing;
    for (int r = 0; r < rows; ++r) {
        unsigned b = uint8_t(routing.at(r));
        for (int k = 0; k < keys; ++k) {
            if (yxkey *key = cuekey(w, r, k))
                key->setlit(b & 1);
            b >>= 1;
        }
    }
}

// A press on key k of routing row r: the cell flips and the whole routing goes
// to the unit.
void press(main &w, int r, int k)
{
    yxkey *key = cuekey(w, r, k);
    if (!key)
        return;
    key->Togglelit();
    w.Setcues();
    midi7d::midistring7d(w.s_cues, cmdroute);
}

} // namespace

void main::Setcuenames()
{
    // label keys down the right side, 50 apart
    for (int i = 0; i <= 4; ++i)
        settop(ql(i), pagetop(110 + 50 * i));
    yxlistbox *cues = lb_cues();
    for (int i = 0; i <= 3; ++i)
        if (ql(i) && cues)
            ql(i)->setcaption(cues->celltext(i, 1));
    // the fifth output row has a name only while the list holds five
    if (ql(4) && cues && cues->rowCount() == 5)
        ql(4)->setcaption(cues->celltext(4, 1));

    // rows beside their labels; the input row on top; key index = column
    for (int i = 0; i < keys; ++i) {
        settop(slsin(i), pagetop(60));
        for (int r = 0; r <= 4; ++r)
            if (ql(r))
                settop(cuekey(*this, r, i), ql(r)->y());
    }

    yxlistbox *qin = lb_qin();
    Setcuename(QStringLiteral("Link"), 0);
    for (int i = 0; i <= 2; ++i)
        Setcuename(qin ? qin->celltext(i, 1) : QString(), i + 1);
    Setcuename(QStringLiteral("T/B 1"), 4);
    Setcuename(QStringLiteral("T/B 2"), 5);

    yxlistbox *input = lb_input();
    for (int i = 0; i < keys; ++i)
        if (yxkey *k = slsin(i))
            k->setcaption(input ? input->celltext(i, 1) : QString());
}

void main::Setcuename(const QString &name, int column)
{
    // the five output rows, not the input row
    for (int r = 0; r <= 4; ++r)
        if (yxkey *k = cuekey(*this, r, column))
            k->setcaption(name);
}

void main::Setcues()
{
    QByteArray routing(rows, '\0');
    for (int r = 0; r < rows; ++r) {
        unsigned v = 0;
        for (int k = keys - 1; k >= 0; --k) {
            v = (v << 1) & 0xFF;
            if (yxkey *key = cuekey(*this, r, k); key && key->lit())
                v += 1;
        }
        routing[r] = char(v);
    }
    s_cues = routing;
    cueroute = routing;
}

void main::s2cues(const QByteArray &routing)
{
    // a routing of any other length is not one: nothing changes
    if (routing.size() != rows)
        return;
    if (kstate > 0)
        kstate += 1;
    applyrouting(*this, routing);
}

void main::applycues(const QByteArray &routing)
{
    if (routing.size() == rows)
        applyrouting(*this, routing);
}

void main::sls_action(int index) { press(*this, 0, index); }
void main::q1_action(int index) { press(*this, 1, index); }
void main::q2_action(int index) { press(*this, 2, index); }
void main::q3_action(int index) { press(*this, 3, index); }
void main::hp_action(int index) { press(*this, 4, index); }
void main::slsin_action(int index) { press(*this, 5, index); }

void main::kcues_action(int index)
{
    const QByteArray value =
        presets::recall([this](int i) { return kcues(i); }, index, "cues", rows);
    if (value.isEmpty())
        return;
    // a recall is not the unit's reply: a running download keeps its state
    applyrouting(*this, value);
    midi7d::midistring7d(s_cues, cmdroute);
}

void main::kcues_rightclick(int index)
{
    if (yxkey *k = kcues(index))
        cuesbox::ask(k->caption(), false, index);
}

void main::Updcueskey(int n, const QString &label)
{
    presets::store(kcues(n), n, "cues", "cuelabel", s_cues, label);
}

} // namespace kov
