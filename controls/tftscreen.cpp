// The screen emulation's state, text tables, setters and click handling.
// The painting lives in tftscreen_draw.cpp.

#include "controls/tftscreen.h"

#include <QMouseEvent>
#include <QPainter>

namespace kov {

namespace {

// (a QStringList is a QList<QString>, so this serves the text tables too)
template <typename T, std::size_t N>
QList<T> tolist(const std::array<T, N> &a)
{
    // Copies the array's elements in order into a new list; every list-returning getter below goes
    // through it, so callers get a copy, not the control's own storage.
    return QList<T>(a.begin(), a.end());
}

// Copies values into the front of a; values beyond N are dropped, and elements past the last given
// value keep what they held.
template <typename T, std::size_t N>
void fill(std::array<T, N> &a, std::initializer_list<T> values)
{
    std::copy(values.begin(), values.begin() + std::min(values.size(), N), a.begin());
}

// Overload for string tables given as C strings: each is read as Latin-1; as above, surplus
// entries are ignored and a short list leaves the rest of the table unchanged.
template <std::size_t N>
void fill(std::array<QString, N> &a, std::initializer_list<const char *> values)
{
    std::size_t i = 0;
    for (const char *v : values)
        if (i < N)
            a[i++] = QString::fromLatin1(v);
}

// Channels shown at meter positions 0 to 7, for the four meter orders.
constexpr int meterorders[4][8] = {
    {0, 4, 2, 7, 5, 6, 1, 3},
    {0, 2, 4, 7, 5, 6, 1, 3},
    {0, 2, 4, 5, 6, 1, 3, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};

// (value + 1) mod n, without overflow at the ends of the int range.
int nextmod(int value, int n)
{
    // Widening to qint64 keeps value + 1 from overflowing at INT_MAX; e.g. nextmod(6, 7) is 0 and
    // nextmod(3, 7) is 4. A negative value gives zero or a negative result, since % keeps the
    // sign.
    return int((qint64(value) + 1) % n);
}

} // namespace

void tftscreen::open()
{
    // Peaks start at 94, which drawmeters treats as no peak dot, and the meter order starts as
    // order 0.
    fill(st.meterlabels, {"L", "Lx", "C", "Rx", "R", "Ls", "Rs", "LFE"});
    std::copy(std::begin(meterorders[0]), std::end(meterorders[0]), st.meterorder.begin());
    fill(st.levellabels, {"Clip", "-3", "-6", "-10", "-16", "-22", "-32", "-60"});
    st.metervalue.fill(0);
    st.peakvalue.fill(94);
    st.peakcl.fill(0);
    fill(st.mutecaltxt, {"", "H.Mute", "Mute", "Dim", "Solo"});
    fill(st.monobtxt, {"", "Mono", "Stereo", "St.Dwn", "Dn.Mix", "5.1", "7.1", "L-R", "L<->R", "Atmos"});
    fill(st.talkbtxt, {"", "T/B 1", "T/B 2", "T/B 1&2"});
    fill(st.listentxt, {"", "L/B 1", "L/B 2", "L/B 1&2", "AFL/PFL", "S.L/S", "Sum"});
    fill(st.sparetxt, {"", "U-Sur", "Insert", "LFE+10", "BassX"});
    fill(st.recplaytxt, {"", "Play", "Rhs", "Record"});
    fill(st.qoutcl, {32, 32, 32, 32, 0});
    fill(st.adjustlables, {"S.L/S ", "Cue1 ", "Cue2 ", "Cue3 ", "H/P ", "Int T/B ", "Ext T/B ", "L/B1 ",
                           "L/B2 ", "AFL ", "Dim ", "Main I/P ", "Alt I/P ", "I/P 1 ", "I/P 2 ", "I/P 3 ",
                           "I/P 4 ", "Sum I/P ", "Mono ", "5.1 ", "7.1 ", "Cal A ", "Cal B ", "U-Sur "});
    fill(st.pagename, {"Meters", "Speaker Solo", "Input Select", "Mic/Line", "Speaker Mute", "Cues Mute/Gain"});
    fill(st.speakertxt, {"Main", "Alt", "Mini"});
    // micline is a QStringList rather than a fixed array, so it is assigned whole; drawbottomrow
    // guards its index by the list's size.
    st.micline = {"Mic", "Mute", "+48v", "Ph.Rev", "<-", "Line", "PFL", "->"};
    fill(st.mpagenames, {"Meters", "In/Out Preset", "Select Page", "Cue Sends", "Auto Mute", "Auto SLS",
                         "Auto Headphones", "Setup Menu", "T/B, Lb, AFL Levels", "Input Trim", "LS Trim",
                         "Debug", "Discovery", "Network", "Socket Debug", "Common Debug", "Input Pallet"});
    fill(st.messagetxt, {"KOV-1+", "No ", "Page Key to Exit", "Hold Select key to modify", "Calibration"});
    // Setting -1 makes buildbackdrop redraw the backdrop on the next paint.
    backdropsize = -1;   // the scale texts may have changed
}

int tftscreen::s(int k) const
{
    // Scales a design coordinate by metersize tenths, e.g. s(480) at metersize 25 is 1200; the
    // product is widened to qint64 and the result clamped to ±2^28 so extreme sizes cannot
    // overflow int. Division truncates, so at metersize 15 s(1) is 1.
    const qint64 v = qint64(k) * st.metersize / 10;
    return int(std::clamp<qint64>(v, -(1 << 28), 1 << 28));
}

void tftscreen::setmetersize(int size)
{
    st.metersize = size;
    // Negative sizes scale to negative extents; max(0, …) keeps them out of resize.
    resize(std::max(0, s(480)), std::max(0, s(272)));
    update();
}

int tftscreen::metercenter(int i) const
{
    // Meter positions are 38 design units apart starting at 30: position 0 at 30, position 7 at
    // 296.
    return s(38 * i + 30);
}

int tftscreen::metermark(int j) const
{
    // Scale marks run from y 40 (j 0) to y 230 (j 7) in seven steps of 190/7, and j wraps modulo
    // 8. The double is scaled then truncated, so mark 1 at size 10 is int(671.4) / 10 = 67.
    const double y = double((j % 8) * 190) / 7 + 40;
    return int(y * st.metersize) / 10;
}

// --- setters ---------------------------------------------------------------

void tftscreen::updatemeters(int channel, int level)
{
    // Levels are stored unclamped; drawmeters caps the bar length.
    if (channel >= 0 && channel < 8)
        st.metervalue[channel] = level;
}

void tftscreen::updatepeak(int channel, int position, int colourcode)
{
    if (channel >= 0 && channel < 8) {
        // Position 94 means no peak; colour codes 16, 24 and 12 draw green, yellow and red, and
        // any other code reuses the colour last set while painting.
        st.peakvalue[channel] = position;
        st.peakcl[channel] = colourcode;
    }
}

void tftscreen::updatemeterorder(int order)
{
    // Copies one of the four rows of meterorders, so meter position i then shows channel
    // meterorder[i].
    if (order >= 0 && order < 4)
        std::copy(std::begin(meterorders[order]), std::end(meterorders[order]), st.meterorder.begin());
}

void tftscreen::updateindicators(int indicator, int value)
{
    switch (indicator) {
    case 0: st.listenno = value; break;
    case 1: st.mutecalno = value; break;
    // Mono/bus values above 9 fall back to 0, the blank entry of monobtxt's ten texts; the other
    // indicators store any value, and the drawing shows an empty text for one outside its table.
    case 2: st.monobno = value > 9 ? 0 : value; break;
    case 3: st.talkbno = value; break;
    case 4: st.spareno = value; break;
    case 5: st.recplayno = value; break;
    default: break;
    }
}

void tftscreen::updatespl(int value)
{
    st.spl = value;
}

void tftscreen::updateinputs(int input, bool selected)
{
    if (input >= 0 && input < 8)
        st.inputstate[input] = selected;
}

void tftscreen::updateqouts(int output, int colourcode)
{
    // Output 4 is the optional fifth cue: when its code is non-zero the cue column and page 5 show
    // five entries instead of four.
    if (output >= 0 && output < 5)
        st.qoutcl[output] = colourcode;
}

void tftscreen::adjust(bool shown, int labelindex, int value)
{
    st.adjuston = shown;
    st.adjustno = labelindex;
    st.adjustvalue = value;
    update();
}

void tftscreen::updateubank(bool bankb)
{
    st.ubank = bankb;
}

void tftscreen::updatebottomrow(int key, bool lit)
{
    if (key >= 0 && key < 8)
        st.bottomrowlit[key] = lit;
}

void tftscreen::incscreen()
{
    // Pages cycle 0 to 5 and wrap back to 0.
    st.screenno = nextmod(st.screenno, 6);
    update();
}

void tftscreen::toggleubank()
{
    st.ubank = !st.ubank;
}

void tftscreen::solo(int channel)
{
    if (channel >= 0 && channel < 8) {
        // Solo swaps states 1 and 2; a channel in state 0 or any other value is left as it is.
        int &m = st.meterstate[channel];
        if (m == 1)
            m = 2;
        else if (m == 2)
            m = 1;
    }
    update();
}

void tftscreen::mute(int channel)
{
    if (channel >= 0 && channel < 8) {
        int &m = st.meterstate[channel];
        // Mute toggles between 0 and 1; a channel in state 2 goes to 0.
        m = m != 0 ? 0 : 1;
    }
    update();
}

void tftscreen::updatepage(int page)
{
    // Not range-checked; drawpagelabels reports a page outside 0 to 5 through showerror.
    st.screenno = page;
}

void tftscreen::updatespeaker(int speakerset)
{
    st.speakerno = speakerset;
}

void tftscreen::updatespeakerbank(int bank)
{
    st.speakerbank = bank;
}

void tftscreen::updatespeakerstate(int channel, int state)
{
    if (channel >= 0 && channel < 8)
        st.meterstate[channel] = state;
}

void tftscreen::updateinputsum(bool on)
{
    st.inputsum = on;
}

void tftscreen::updatempage(int page)
{
    st.mpage = page;
}

void tftscreen::updatemessage(int index)
{
    st.messageno = index;
}

void tftscreen::setdefaultmono(int value)
{
    st.defaultmono = value;
}

void tftscreen::setabflag(bool a)
{
    st.abflag = a;
}

// --- clicks ------------------------------------------------------------------

bool tftscreen::mousedown(int x, int y)
{
    // With no enable answer or a false one the click is refused; every other path returns true,
    // even when it changes nothing.
    if (!getButtonEnabled || !getButtonEnabled())
        return false;

    // Above y 240 only the SPL box and the six indicators, x 366 to 476, react to clicks.
    if (y < s(240)) {
        if (x >= s(313) && x <= s(353))
            return true;   // the input and cue-output columns take no clicks
        if (x < s(366) || x > s(476))
            return true;
        // band tests the design-unit rows of the SPL box and the three indicator rows; left and
        // right pick one box of each pair, and the gap between x 417 and 425 hits neither.
        const auto band = [&](int top, int bottom) { return y >= s(top) && y <= s(bottom); };
        const bool left = x <= s(417);
        const bool right = x >= s(425);
        if (band(26, 86)) {
            // A click on the SPL box replaces spl with its remainder mod 3.
            updatespl(st.spl % 3);
        } else if (band(100, 126)) {
            // Each indicator steps to its next value and wraps, e.g. listen 6 goes to 0.
            if (left)
                updateindicators(0, nextmod(st.listenno, 7));
            else if (right)
                updateindicators(1, nextmod(st.mutecalno, 8));
        } else if (band(136, 162)) {
            if (left)
                updateindicators(2, nextmod(st.monobno, 9));
            else if (right)
                updateindicators(3, nextmod(st.talkbno, 4));
        } else if (band(172, 198)) {
            if (left)
                updateindicators(4, nextmod(st.spareno, 5));
            else if (right)
                updateindicators(5, nextmod(st.recplayno, 5));
        }
        return true;
    }

    // The upper row holds keys 0 to 4, 82 units apart and 75 wide; the lower row holds keys 5 to
    // 7, 164 apart, the same rectangles drawbottomrow fills. A point between keys leaves key at
    // -1.
    int key = -1;
    if (y >= s(242) && y <= s(255)) {
        for (int i = 0; i < 5; ++i)
            if (x >= s(32 + 82 * i) && x <= s(107 + 82 * i))
                key = i;
    } else if (y >= s(257) && y <= s(270)) {
        for (int i = 0; i < 3; ++i)
            if (x >= s(32 + 164 * i) && x <= s(107 + 164 * i))
                key = 5 + i;
    }
    if (key < 0)
        return true;

    // keys 6 and 7 of the speaker pages stand for channels 7 and 6
    const int channel = key == 6 ? 7 : key == 7 ? 6 : key;
    // On the solo and mute pages the key acts through the channel mapping; on the input page it
    // toggles that input; on every other page it toggles the key's lit flag.
    switch (st.screenno) {
    case 1: solo(channel); break;
    case 4: mute(channel); break;
    case 2: updateinputs(key, !st.inputstate[key]); break;
    default: updatebottomrow(key, !st.bottomrowlit[key]); break;
    }
    return true;
}

void tftscreen::mousePressEvent(QMouseEvent *e)
{
    const QPoint p = e->position().toPoint();
    // A refused click is ignored, so Qt passes it on to the parent widget.
    e->setAccepted(mousedown(p.x(), p.y()));
}

// --- state as lists ------------------------------------------------------------

QStringList tftscreen::meterlabels() const { return tolist(st.meterlabels); }
// Each getter returns a copy of its array as a list, for the Q_PROPERTY reads.
QList<int> tftscreen::meterorder() const { return tolist(st.meterorder); }
QStringList tftscreen::levellabels() const { return tolist(st.levellabels); }
QList<int> tftscreen::metervalue() const { return tolist(st.metervalue); }
QList<int> tftscreen::peakvalue() const { return tolist(st.peakvalue); }
QList<int> tftscreen::peakcl() const { return tolist(st.peakcl); }
QStringList tftscreen::mutecaltxt() const { return tolist(st.mutecaltxt); }
QStringList tftscreen::monobtxt() const { return tolist(st.monobtxt); }
QStringList tftscreen::talkbtxt() const { return tolist(st.talkbtxt); }
QStringList tftscreen::listentxt() const { return tolist(st.listentxt); }
QStringList tftscreen::sparetxt() const { return tolist(st.sparetxt); }
QStringList tftscreen::recplaytxt() const { return tolist(st.recplaytxt); }
QList<bool> tftscreen::inputstate() const { return tolist(st.inputstate); }
QList<int> tftscreen::qoutcl() const { return tolist(st.qoutcl); }
QStringList tftscreen::adjustlables() const { return tolist(st.adjustlables); }
QList<bool> tftscreen::bottomrowlit() const { return tolist(st.bottomrowlit); }
QStringList tftscreen::pagename() const { return tolist(st.pagename); }
QList<int> tftscreen::meterstate() const { return tolist(st.meterstate); }
QStringList tftscreen::speakertxt() const { return tolist(st.speakertxt); }
QList<int> tftscreen::meterstatex() const { return tolist(st.meterstatex); }
QStringList tftscreen::micline() const { return st.micline; }
QStringList tftscreen::mpagenames() const { return tolist(st.mpagenames); }
QStringList tftscreen::messagetxt() const { return tolist(st.messagetxt); }

} // namespace kov
