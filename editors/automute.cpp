// The "Auto" page: the auto-mute grid over the first seven auto-setup bytes
// and the twelve auto presets.
//
// Byte 0 holds one enable bit per column (column c: bit c-1); byte c holds
// column c's four event rows, two bits each from row 1 in bits 0-1 to row 4
// in bits 6-7, as 0 none, 1 "Mute" or 2 "Enable". Every edit sends the seven
// bytes at once.

#include "core/main.h"

#include "controls/yxkey.h"
#include "controls/yxkey3.h"
#include "editors/cuesbox.h"
#include "link/midi7d.h"
#include "link/midi7e.h"

#include <QColor>
#include <QString>

namespace kov {

namespace {

constexpr int columns = 6;
constexpr int gridrows = 5;       // row 0 "Enable", rows 1 to 4 the events
constexpr int presetsize = 7;     // bytes 0 to 6 of the auto setup
constexpr uint8_t cmdauto = 0x36;

const char *const headings[columns] = {"L/B 1", "L/B 2", "SLS", "Main", "Int T/B", "Ext T/B"};
const char *const rownames[gridrows] = {"Enable", "Play", "Stop", "Rec On", "Rec Off"};

// Key r of grid column c (1 to 6), null outside the grid.
yxkey3 *gridkey(const main &w, int c, int r)
{
    switch (c) {
    case 1: return w.klb1(r);
    case 2: return w.klb2(r);
    case 3: return w.ksls(r);
    case 4: return w.kmain(r);
    case 5: return w.kinttb(r);
    case 6: return w.kexttb(r);
    default: return nullptr;
    }
}

// The auto setup's first seven bytes, as they are sent and stored.
QByteArray autobytes()
{
    return QByteArray(reinterpret_cast<const char *>(midi7e::autosetup.data()), presetsize);
}

// Column c's enable bit in byte 0.
uint8_t enablebit(int c) { return uint8_t(1u << (c - 1)); }

// Opening of a column's key: the heading in blue on key 0, empty keys below.
void opencolumn(main &w, int c, int r)
{
    yxkey3 *k = gridkey(w, c, r);
    if (!k)
        return;
    if (r == 0) {
        k->Setlitcl(QColor(0x00, 0x00, 0xFF));
        k->setcaption(QString::fromLatin1(headings[c - 1]));
    } else {
        k->setcaption(QString());
    }
}

// An edit of key r of column c: its state or the column's enable bit into the
// auto setup, then the seven bytes to the unit.
void changecolumn(main &w, int c, int r, int state)
{
    yxkey3 *k = gridkey(w, c, r);
    if (!k)
        return;
    if (r >= 1) {
        w.setauto(c, r, state);
    } else {
        // switching a column off clears that column's bit and nothing else
        uint8_t &enables = midi7e::autosetup[0];
        if (k->lit())
            enables = uint8_t(enables | enablebit(c));
        else
            enables = uint8_t(enables & ~enablebit(c));
    }
    w.updauto();
}

} // namespace

void main::init_automute()
{
    const uint8_t enables = midi7e::autosetup[0];
    for (int c = 1; c <= columns; ++c) {
        if (yxkey3 *k = gridkey(*this, c, 0))
            k->setlit(enables & enablebit(c));
        unsigned v = midi7e::autosetup[size_t(c)];
        for (int r = 1; r < gridrows; ++r) {
            if (yxkey3 *k = gridkey(*this, c, r))
                k->setstate3(int(v & 3));
            v >>= 2;
        }
    }
}

void main::setauto(int column, int row, int state)
{
    if (column < 1 || column > columns || row < 1 || row >= gridrows)
        return;
    const int shift = 2 * (row - 1);
    uint8_t &b = midi7e::autosetup[size_t(column)];
    b = uint8_t((b & ~(3u << shift)) | (unsigned(state & 3) << shift));
}

void main::updauto()
{
    midi7d::cmdstring = QStringLiteral("Auto Setup");
    midi7e::midistring7e(autobytes(), cmdauto);
}

void main::kauto_action(int index)
{
    const QByteArray value =
        presets::recall([this](int i) { return kauto(i); }, index, "auto", presetsize);
    if (value.isEmpty())
        return;
    for (int k = 0; k < presetsize; ++k)
        midi7e::autosetup[size_t(k)] = uint8_t(value.at(k));
    init_automute();
    updauto();
}

void main::kauto_rightclick(int index)
{
    if (yxkey *k = kauto(index))
        cuesbox::ask(k->caption(), true, index);
}

void main::Updautokey(int n, const QString &label)
{
    presets::store(kauto(n), n, "auto", "autolabel", autobytes(), label);
}

void main::kname_action(int) {}

void main::kname_open1(int index)
{
    if (yxkey *k = kname(index); k && index >= 0 && index < gridrows)
        k->setcaption(QString::fromLatin1(rownames[index]));
}

void main::klb1_open1(int index) { opencolumn(*this, 1, index); }
void main::klb2_open1(int index) { opencolumn(*this, 2, index); }
void main::ksls_open1(int index) { opencolumn(*this, 3, index); }
void main::kmain_open1(int index) { opencolumn(*this, 4, index); }
void main::kinttb_open1(int index) { opencolumn(*this, 5, index); }
void main::kexttb_open1(int index) { opencolumn(*this, 6, index); }

void main::klb1_change(int index, int state) { changecolumn(*this, 1, index, state); }
void main::klb2_change(int index, int state) { changecolumn(*this, 2, index, state); }
void main::ksls_change(int index, int state) { changecolumn(*this, 3, index, state); }
void main::kmain_change(int index, int state) { changecolumn(*this, 4, index, state); }
void main::kinttb_change(int index, int state) { changecolumn(*this, 5, index, state); }
void main::kexttb_change(int index, int state) { changecolumn(*this, 6, index, state); }

} // namespace kov
