// The names of the unit's user-key functions (user8array): read from the
// unit one at a time, or a fixed demonstration list when there is no unit.
//
// The unit drives the reading: each name it sends carries its index, and the
// answer asks for the next index, until the unit sends index 127. Only the
// answer to the request outstanding during the download's name step asks on,
// and only the end of the list that step waits for moves the download on: a
// reply that arrives twice, or one nobody asked for, keeps its name (where
// the list has room) and asks for nothing, so requests never multiply.

#include "core/main.h"

#include "link/midi7d.h"
#include "link/ui.h"

namespace kov {

namespace {

constexpr int user8entries = 101;   // entries 0 to 100
constexpr int lastindex = 127;      // the unit's end of the list

const char *const demonames[] = {
    "Off", "H/P", "HP A/B", "S.L/S", "SLS A/B", "I/P Inc",
    "I/P Sel", "Sum", "Speaker", "Spk.Solo", "Spk.Mute", "A/B Sel",
    "AutoT/B", "A/R T/B", "Auto SLS", "GPO-3", "Defeat", "Cues Pg",
    "In/Out Pg", "Main L/S", "Alt L/S", "Mini L/S", "Main I/P", "Alt I/P",
    "St 1 I/P", "St 2 I/P", "St 3 I/P", "St 4 I/P", "T/B 1", "T/B 2",
    "T/B 1x", "T/B 2x", "Listen 1", "Listen 2", "Cal A", "Cal B",
    "U.Bank", "Mono", "Stereo", "5.1", "7.1", "Atmos",
    "Dft Fmt", "U-Sur", "pk hold", "MeterCues", "St.Down", "DownMix",
    "L-R", "Swap L/R", "MicLine", "Bass-X", "LFE +10", "Insert",
};
static_assert(std::size(demonames) == 54);

// Gives the list its entries 0 to 100 (empty ones) when it lacks them.
void fullsize(QStringList &list)
{
    if (list.size() < user8entries)
        list.resize(user8entries);
}

} // namespace

void main::Clearuser8()
{
    user8array.fill(QString(), user8entries);
}

void main::loaddemouser()
{
    fullsize(user8array);
    for (size_t i = 0; i < std::size(demonames); ++i)
        user8array[qsizetype(i)] = QString::fromLatin1(demonames[i]);
}

void main::askname(int index)
{
    nameasked = index;
    midi7d::midistring7d(QByteArray(1, char(index)), 0x34);
}

void main::getuserkeys()
{
    Clearuser8();
    nameasked = -1;
    if (midiok) {
        askname(0);
    } else {
        loaddemouser();
        ui::instance()->message(QStringLiteral("No KOV-1 - demokeys loaded "));
    }
}

void main::midiuserkeys(const QByteArray &message)
{
    if (message.size() < 5)
        return;
    const bool naming = kstate == namestate;
    const int index = uint8_t(message.at(4));
    if (index == lastindex) {
        if (naming) {
            kstate += 1;
            nameasked = -1;
        }
        return;
    }
    if (index > lastindex)
        return;   // not an index the unit sends: the list cannot go on from it

    // the name: from byte 5 up to its NUL, or to the end of the message
    const QByteArray text = midi7d::mb7d2string(message).mid(1);
    const qsizetype nul = text.indexOf('\0');
    const QByteArray name = nul >= 0 ? text.left(nul) : text;

    // the list holds entries 0 to 100; a name beyond it is not kept, but the
    // reading goes on so that the unit reaches the end of its list
    if (index < user8entries) {
        fullsize(user8array);
        user8array[index] = QString::fromLatin1(name);
    }

    // The answer to the outstanding request carries the index asked for, or
    // a later one where the unit has no name for that index; a repeated or
    // stray reply carries an earlier one, or comes outside the name step.
    if (!naming || nameasked < 0 || index < nameasked)
        return;
    progressview::instance()->changestepno(index);
    askname(index + 1);
}

// "Demo User keys"
void main::BevelButton11_Action() { loaddemouser(); }

} // namespace kov
