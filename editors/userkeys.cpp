// The "User Keys" page: the eighteen key-function pop-ups and the name lists
// they offer, the two banks of keys 0 to 9, the key functions and the GPO-3
// name sent to the unit and the unit's key reply, the KOV-2's two extra keys,
// the legends of the fixed keys and the page's buttons.

#include "core/main.h"

#include "controls/yxpopup.h"
#include "editors/namelists.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/ui.h"
#include "link/upload.h"

#include <QLabel>
#include <QLineEdit>

namespace kov {

namespace {

constexpr int keys = 18;        // puser(0) to puser(17)
constexpr int bankkeys = 10;    // keys 0 to 9 carry a code for each bank
constexpr int gpo3len = 7;

// Message 0x04: func1 of keys 0-9, func2 of keys 0-9, func1 of keys 10-17.
constexpr int keysfirst = 4;                 // message index of the first code
constexpr int keysbytes = bankkeys * 2 + (keys - bankkeys);

const char *const knobnames[] = {"Mute", "Dim", "Cal-A", "Cal-B", "A/B Sel",
                                 "U.Bank", "GPO-3", "Mono", "Speaker", "T/B 1"};
const char *const user12names[] = {"Off", "Cues Pg", "In/Out Pg", "I/P Sel",
                                   "Spk Solo", "Spk Mute", "U.Bank", "Select Page"};

// Legends of the fixed keys by their index in the keyboard picture.
struct legend {
    int index;
    const char *caption;
};
constexpr legend legends[] = {
    {0, "(1) Left"}, {2, "(3) Center"}, {4, "(5) Right"}, {5, "(6) Ls"},
    {6, "(7) Lfe"}, {7, "(8) Rs"}, {12, "Dim"}, {13, "Page"},
    {14, "Mute"}, {15, "(Mute) Select"}, {16, "(Solo) Ctrl"},
};

QString entry(const QStringList &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : QString();
}

void setlegend(QPushButton *button, int index)
{
    if (!button)
        return;
    for (const legend &l : legends)
        if (l.index == index)
            button->setText(QString::fromLatin1(l.caption));
}

uint8_t byteat(const QByteArray &msg, int i)
{
    return i >= 0 && i < msg.size() ? uint8_t(msg.at(i)) : 0;
}

} // namespace

// ---- the name lists the pop-ups offer ----

void main::inituser()
{
    knobarray.clear();
    for (const char *n : knobnames)
        knobarray.append(QString::fromLatin1(n));
    user12array.clear();
    for (const char *n : user12names)
        user12array.append(QString::fromLatin1(n));
}

QString main::puser_getknob(int, int i) { return entry(knobarray, i); }
QString main::puser_getuser12(int, int i) { return entry(user12array, i); }
QString main::puser_getuser8(int, int i) { return entry(user8array, i); }

void main::BevelButton6_Open(int index) { setlegend(BevelButton6(index), index); }
void main::BevelButton7_Open(int index) { setlegend(BevelButton7(index), index); }

// ---- key functions to and from the unit ----

void main::puser_change1(int) { Sendkeys(); }

void main::Sendkeys()
{
    // Without the unit's keyboard version the codes may not suit it.
    const QLabel *version = tkbdversion();
    if (!version || version->text() == QLatin1String("??")) {
        if (midiok)
            ui::instance()->message(QStringLiteral("Please update the KOV-1 software to use this program"));
        return;
    }

    QByteArray p;
    p.reserve(keysbytes);
    for (int k = 0; k < bankkeys; ++k) {
        const yxpopup *key = puser(k);
        p += char(key ? key->func1() : 0);
    }
    for (int k = 0; k < bankkeys; ++k) {
        const yxpopup *key = puser(k);
        p += char(key ? key->func2() : 0);
    }
    for (int k = bankkeys; k < keys; ++k) {
        const yxpopup *key = puser(k);
        p += char(key ? key->func1() : 0);
    }
    midi7d::cmdstring = QStringLiteral("User Keys");
    midi7d::midistring7d(p, 0x04);

    const QLineEdit *gpo3 = GPO3();
    midi7d::cmdstring = QStringLiteral(" GPO3 Name");
    midi7d::midistring7d(unitname(gpo3 ? gpo3->text() : QString(), gpo3len), 0x06);
}

void main::Upduserkeys(const QByteArray &message)
{
    progressview *progress = progressview::instance();
    for (int k = 0; k < bankkeys; ++k) {
        if (yxpopup *key = puser(k))
            key->putfunc1(byteat(message, keysfirst + k));
        progress->changestepno(k + 1);
    }
    for (int k = 0; k < bankkeys; ++k) {
        if (yxpopup *key = puser(k))
            key->putfunc2(byteat(message, keysfirst + bankkeys + k));
        progress->changestepno(k + 9);
    }
    for (int k = 0; k < keys - bankkeys; ++k) {
        if (yxpopup *key = puser(bankkeys + k))
            key->putfunc1(byteat(message, keysfirst + 2 * bankkeys + k));
        progress->changestepno(15);
    }
    kstate += 1;
    Setbank();
}

// ---- banks ----

void main::Setbank()
{
    if (QPushButton *b = kbank())
        b->setText(QStringLiteral("Bank ") + QString::number(bank + 1));
    for (int k = 0; k < keys; ++k)
        if (yxpopup *key = puser(k))
            key->Setbank(k < bankkeys ? bank : 0);
}

void main::kbank_Action()
{
    bank = (bank + 1) & 1;
    Setbank();
    midi7d::midistring7d(QByteArray(1, char(bank)), 0x1A);
}

// ---- the KOV-2's two extra keys ----

void main::Setkov2(bool show)
{
    for (int k : {8, 9})
        if (yxpopup *key = puser(k))
            key->setVisible(show);
}

// ---- the page's buttons ----

// "Read KOV-1": the whole download again, from the version request.
void main::PushButton1_Action() { kstate = 2; }

// "Update KOV-1": keys, names, then every value. The values go only once they
// came from the unit or from a user file: before that the device image holds
// nothing but zeros, which would overwrite the unit's trims and settings.
void main::PushButton2_Action()
{
    Sendkeys();
    Sendnames();
    if (kstatedone || valuesloaded)
        midi7d::sendflag = 1;
    else
        ui::instance()->message(
            QStringLiteral("Read the KOV-1 or load a file first: the settings were not sent"));
}

// The hidden test button: known trims, and one more step of the value upload.
void main::BevelButton8_Action()
{
    midi7d::sendflag += 1;
    for (int i = 0; i < 8; ++i) {
        midi7d::maintrim[size_t(i)] = 1;
        midi7d::alttrim[size_t(i)] = 2;
        midi7d::minitrim[size_t(i)] = 3;
    }
}

} // namespace kov
