// The screen emulation's painting. Every paint draws the whole screen from the
// control's state and asks the window again for every name; only the parts
// that change with the size alone (black screen, grey band, tick lines, meter
// troughs) are kept as an image between paints.

#include "controls/tftscreen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>

namespace kov {

namespace {

// Drawing compares these by value, e.g. colour != black in drawbottomrow, so a lit key must not
// use black.
const QColor black(0x00, 0x00, 0x00);
const QColor grey(0x7E, 0x7E, 0x7E);
const QColor white(0xFF, 0xFF, 0xFF);
const QColor green(0x09, 0xB3, 0x00);
const QColor lime(0x00, 0xFF, 0x00);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor red(0xFF, 0x00, 0x00);
const QColor blue(0x00, 0x00, 0xFF);
const QColor orange(0xFF, 0x80, 0x00);
const QColor magenta(0xFF, 0x00, 0xFF);

// The screen's font, or the system font where it is not installed.
const QString &fontfamily()
{
    // Looked up once per process and kept in a static; a family installed later is not picked up.
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Taholma"))
                                      ? QStringLiteral("Taholma")
                                      : QApplication::font().family();
    return family;
}

// Rounded rectangles as the unit draws them: corner width and height are the
// full extent of the corner's curve.
void fillround(QPainter &p, int x, int y, int w, int h, int cw, int ch, const QColor &c)
{
    // An empty or negative extent draws nothing. Corner values are full widths, halved into Qt's
    // radii; a zero corner gives a plain rectangle, and a corner equal to the width, as troughs
    // and peak dots use, gives fully round ends.
    if (w <= 0 || h <= 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    if (cw <= 0 || ch <= 0)
        p.drawRect(x, y, w, h);
    else
        p.drawRoundedRect(QRectF(x, y, w, h), cw / 2.0, ch / 2.0);
}

// Frame inside the rectangle, pen pw pixels wide.
void frameround(QPainter &p, int x, int y, int w, int h, int cw, int ch, int pw, const QColor &c)
{
    // The pen is centred on a rectangle inset by half its width, so the stroke's outer edge lies
    // on x, y, w, h; e.g. pw 2 at x 10 covers 10 to 12. A frame smaller than the pen is skipped.
    pw = std::max(1, pw);
    if (w < pw || h < pw)
        return;
    p.setPen(QPen(c, pw, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const QRectF r(x + pw / 2.0, y + pw / 2.0, w - pw, h - pw);
    if (cw <= 0 || ch <= 0)
        p.drawRect(r);
    else
        p.drawRoundedRect(r, cw / 2.0, ch / 2.0);
}

template <typename T, std::size_t N>
T at(const std::array<T, N> &a, int i)
{
    // An index outside the array gives a default value, an empty string for the text tables, so a
    // stray number draws an empty box.
    return i >= 0 && std::size_t(i) < N ? a[i] : T{};
}

} // namespace

// Fonts by pixel size, and the texts drawn at each size laid out once. The
// names change rarely; a window that keeps handing new texts only makes the
// store start over now and then.
struct tftscreen::textcache {
    // A prepared text with its width and font ascent, measured once.
    struct laidout {
        QStaticText text;
        double width = 0;
        double ascent = 0;
    };
    QHash<int, QFont> fonts;
    QHash<int, QHash<QString, laidout>> bysize;
    // Counts laid-out texts across all sizes; at 2000 the whole text store is emptied while the
    // fonts are kept.
    int count = 0;

    const QFont &font(int size)
    {
        // A font is created on first use for each pixel size and kept for the control's life.
        auto f = fonts.find(size);
        if (f == fonts.end()) {
            QFont font(fontfamily());
            font.setPixelSize(size);
            f = fonts.insert(size, font);
        }
        return *f;
    }

    const laidout &layout(int size, const QString &t)
    {
        // The store is emptied before the lookup, and text and textwidth use the returned entry at
        // once, before any other layout call.
        if (count >= 2000) {
            bysize.clear();
            count = 0;
        }
        // bysize[size] creates the inner map the first time a size is used.
        auto &sized = bysize[size];
        auto e = sized.find(t);
        if (e == sized.end()) {
            const QFont &f = font(size);
            laidout l;
            l.text.setText(t);
            l.text.setTextFormat(Qt::PlainText);
            // Preparing with an identity transform and the font lays the text out now rather than
            // at its first draw.
            l.text.prepare(QTransform(), f);
            const QFontMetricsF fm(f);
            l.width = fm.horizontalAdvance(t);
            l.ascent = fm.ascent();
            e = sized.insert(t, l);
            ++count;
        }
        return *e;
    }
};

tftscreen::tftscreen(QWidget *parent)
    : QWidget(parent)
    , texts(std::make_unique<textcache>())
{
    setObjectName(QStringLiteral("tft"));
    // Every paint covers the whole control.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

tftscreen::~tftscreen() = default;

// Sets the current text size in pixels; returns the size used.
int tftscreen::setsize(QPainter &p, int size)
{
    // Sizes below 1, which small metersize values give, are raised to 1 so the font always gets a
    // positive pixel size; callers use the returned value for baseline offsets.
    textsize = std::max(1, size);
    p.setFont(texts->font(textsize));
    return textsize;
}

double tftscreen::textwidth(const QString &t)
{
    // Width in the current text size, from the same cache that text draws from.
    return texts->layout(textsize, t).width;
}

// Text in the current size with its left edge at x and its baseline at y.
void tftscreen::text(QPainter &p, int x, int y, const QString &t, const QColor &c)
{
    // Empty texts draw nothing and add nothing to the cache.
    if (t.isEmpty())
        return;
    const auto &l = texts->layout(textsize, t);
    p.setPen(c);
    // drawStaticText places the top of the text, so subtracting the ascent puts the baseline at y.
    p.drawStaticText(QPointF(x, y - l.ascent), l.text);
}

QString tftscreen::inputlable(int input) const
{
    // With no answering event the label is empty, which text skips.
    return getinputlables ? getinputlables(input) : QString();
}

QString tftscreen::qoutlable(int output) const
{
    return getQoutLables ? getQoutLables(output) : QString();
}

void tftscreen::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Redraw(p);
}

void tftscreen::Redraw(QPainter &p)
{
    // save and restore leave the caller's painter as it was, since Redraw can be given an outside
    // painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Layers go back to front: backdrop, bars and peak dots, labels, side columns, soft keys, SPL,
    // indicators, and the adjust box last on top.
    buildbackdrop();
    // The image is drawn at its own size, which buildbackdrop has just made equal to the
    // control's.
    p.drawImage(QRect(0, 0, backdrop.width(), backdrop.height()), backdrop);
    drawmeters(p);
    drawmeterlabels(p);
    drawmeterlevels(p);
    drawpagelabels(p);
    drawinputs(p);
    drawqouts(p);
    drawbottomrow(p);
    drawspl(p);
    drawindicators(p);
    if (st.adjuston)
        drawadjust(p);
    p.restore();
}

// Steps 1 to 4 of every paint: black screen, grey band, tick lines, troughs.
// They depend on the size alone, so they are drawn once per size.
void tftscreen::buildbackdrop()
{
    const int key = st.metersize;
    // Rebuilt when the scale changes, when open sets backdropsize to -1, or when the control's
    // size no longer matches the image.
    if (backdropsize == key && backdrop.size() == size())
        return;
    // max(1, …) keeps a valid image for a control of zero width or height.
    backdrop = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    backdropsize = key;
    QPainter p(&backdrop);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 0, width(), height(), black);
    drawbg(p);
    drawlines(p);
    drawmeterbacks(p);
}

void tftscreen::drawbg(QPainter &p)
{
    // The grey band runs from y 18 to 240 in design units, behind the meters and side columns.
    p.fillRect(0, s(18), width(), s(222), grey);
}

void tftscreen::drawlines(QPainter &p)
{
    // Tick lines join meters 1-2, 3-4 and 5-6 at each of the eight scale marks, pw pixels thick,
    // centred on the mark and spanning both meter centres inclusive.
    const int pw = std::max(1, s(2));
    for (const auto &pair : {std::pair{1, 2}, std::pair{3, 4}, std::pair{5, 6}}) {
        const int x1 = metercenter(pair.first);
        const int x2 = metercenter(pair.second);
        for (int j = 0; j < 8; ++j)
            p.fillRect(x1, metermark(j) - pw / 2, x2 - x1 + 1, pw, white);
    }
}

void tftscreen::drawmeterbacks(QPainter &p)
{
    // Each trough is w wide and reaches from half a width above y 40 to half a width below y 230,
    // with fully round ends.
    const int w = s(8);
    const int half = w / 2;
    for (int i = 0; i < 8; ++i)
        fillround(p, metercenter(i) - half, s(40) - half, w, w + s(190), w, w, black);
}

void tftscreen::drawmeters(QPainter &p)
{
    // c is the bar width; b, half of it, centres the bar on the meter and offsets the rounded
    // ends.
    const int c = s(5);
    const int b = c / 2;
    // current carries over between channels: a peak with an unknown colour code uses the colour
    // last set, which may come from an earlier channel's bar or dot.
    QColor current = black;   // what the troughs leave set
    for (int i = 0; i < 8; ++i) {
        const int ch = st.meterorder[i];
        // Order entries outside 0 to 7 leave that meter position empty.
        if (ch < 0 || ch > 7)
            continue;
        const int x = metercenter(i) - b;
        const int level = st.metervalue[ch];
        if (level > 0) {
            // bar length in design units; a level far beyond full scale only
            // lengthens the red part, so cap it where it leaves the screen
            const int h = int(std::min<qint64>(qint64(level) * 190 / 32, 100000));
            // Green covers up to 120 units upward from y 230, yellow the next 65 upward from y
            // 110, red the rest upward from y 45; each segment is lengthened by c so the rounded
            // ends overlap. E.g. level 26 gives h 154: 120 green, 34 yellow, no red.
            const int g = std::min(h, 120);
            const int m = s(g) + c;
            current = green;
            fillround(p, x, s(230) - m + b, c, m, c, c, current);
            if (h > 120) {
                const int h1 = h - 120;
                const int t = s(std::min(h1, 65)) + c;
                current = yellow;
                fillround(p, x, s(110) - t + b, c, t, c, c, current);
                if (h > 185) {
                    // Red is not held to 65 units; it grows with every unit of h beyond 185, up to
                    // the cap above.
                    const int r = s(h1 - 65) + c;
                    current = red;
                    fillround(p, x, s(45) - r + b, c, r, c, c, current);
                }
            }
        }
        const int peak = st.peakvalue[ch];
        // 94 is the no-peak value open sets; a peak at position p sits at y 2p + 40, e.g. 0 at the
        // top mark 40 and 95 at the bottom 230.
        if (peak != 94) {
            switch (st.peakcl[ch]) {
            case 16: current = green; break;
            case 24: current = yellow; break;
            case 12: current = red; break;
            default: break;
            }
            // Clamped so 2 * peak cannot overflow; s clamps the scaled result as well.
            const int y = s(2 * std::clamp(peak, -100000, 100000) + 40) - b;
            fillround(p, x, y, c, c, c, c, current);   // a dot
        }
    }
}

void tftscreen::drawmeterlabels(QPainter &p)
{
    setsize(p, s(14));
    for (int i = 0; i < 8; ++i) {
        const int ch = st.meterorder[i];
        if (ch < 0 || ch > 7)
            continue;
        const int state = st.meterstate[ch];
        const QString &t = st.meterlabels[ch];
        // State 1 draws the label lime, 2 blue, and any other value orange.
        const QColor &c = state == 1 ? lime : state == 2 ? blue : orange;
        text(p, int(metercenter(i) - textwidth(t) / 2), s(31), t, c);
    }
}

void tftscreen::drawmeterlevels(QPainter &p)
{
    const int size = setsize(p, s(14));
    for (int k = 0; k < 4; ++k) {
        // Level scales sit midway between meter pairs 0-1, 2-3, 4-5 and 6-7; each label is centred
        // there with its baseline 3/8 of the text size below its mark.
        const int xc = (metercenter(2 * k) + metercenter(2 * k + 1)) / 2;
        for (int j = 0; j < 8; ++j) {
            const QString &t = st.levellabels[j];
            text(p, int(xc - textwidth(t) / 2), metermark(j) + size * 3 / 8, t, white);
        }
    }
}

void tftscreen::drawpagelabels(QPainter &p)
{
    setsize(p, s(16));
    const int y = s(15);
    const int w = width();

    QString left;
    // An out-of-range page is reported through showerror on every paint that sees it, and the page
    // name reads invalid.
    if (st.screenno < 0 || st.screenno > 5) {
        if (showerror)
            showerror(QStringLiteral("Invalid F8user ") + QString::number(st.screenno));
        left = QStringLiteral("invalid");
    } else {
        left = st.pagename[st.screenno];
    }
    text(p, s(10), y, left, white);

    // The middle shows A or B by abflag, centred on the control's width.
    const QString middle = st.abflag ? QStringLiteral("A") : QStringLiteral("B");
    text(p, int(w - textwidth(middle)) / 2, y, middle, white);

    // a message number outside the table shows no message
    if (st.messageno >= 0 && st.messageno < 5) {
        QString right = st.messagetxt[st.messageno];
        // Messages 0 and 1 end with the window's unit name, when it answers.
        if (st.messageno < 2 && getKOVname)
            right += getKOVname();
        // Right-aligned to the control's edge.
        text(p, int(w - textwidth(right)), y, right, white);
    }
}

void tftscreen::drawinputs(QPainter &p)
{
    const int size = setsize(p, s(10));
    const int pw = s(1);
    // Six input cells, 18 units tall from y 26, green when selected; the frame around them is 108
    // units, the height of all six.
    for (int i = 0; i < 6; ++i)
        p.fillRect(s(313), s(26 + 18 * i), s(40), s(18), st.inputstate[i] ? green : black);
    frameround(p, s(313), s(26), s(40), s(108), s(1), s(1), pw, white);
    for (int i = 0; i < 6; ++i) {
        const QString t = inputlable(i);
        // Baseline at the cell's middle plus 5/12 of the text size.
        text(p, s(333) - int(textwidth(t)) / 2, s(26 + 18 * i) + s(18) / 2 + size * 5 / 12, t, white);
    }
}

void tftscreen::drawqouts(QPainter &p)
{
    const int size = setsize(p, s(10));
    const int pw = s(1);
    // A non-zero fifth cue code adds a fifth cell; five cells of 16 units (80) replace four of 18
    // (72).
    const int n = st.qoutcl[4] != 0 ? 5 : 4;
    const int h = n == 5 ? 16 : 18;
    for (int i = 0; i < n; ++i) {
        const int code = st.qoutcl[i];
        // Codes 48, 56 and 40 fill the cell green, blue or red; any other code leaves it black.
        const QColor &c = code == 48 ? green : code == 56 ? blue : code == 40 ? red : black;
        p.fillRect(s(313), s(148 + h * i), s(40), s(h), c);
    }
    frameround(p, s(313), s(148), s(40), s(h * n), s(1), s(1), pw, white);
    for (int i = 0; i < n; ++i) {
        const QString t = qoutlable(i);
        // h * metersize / 20 is half a cell in pixels, so the baseline sits at the cell's middle
        // plus 5/12 of the text size.
        const int y = h * st.metersize / 20 + size * 5 / 12 + s(148 + h * i);
        text(p, s(333) - int(textwidth(t)) / 2, y, t, white);
    }
}

void tftscreen::drawbottomrow(QPainter &p)
{
    // A menu page replaces all eight soft keys with its title in large text, centred across the
    // bottom rows.
    if (st.mpage != 0) {
        // a menu page number outside the table shows no title
        const QString t = at(st.mpagenames, st.mpage);
        const int size = setsize(p, s(28));
        text(p, s(2) + int(s(476) - textwidth(t)) / 2, s(242) + (s(28) + size * 2 / 3) / 2, t, white);
        return;
    }

    const int size = setsize(p, s(14));
    const int w = s(75);
    const int h = s(13);
    for (int k = 0; k < 8; ++k) {
        const int row = k / 5;
        const int col = k % 5;
        // Keys 0 to 4 form the upper row at x 32 + 82 * col; keys 5 to 7 the lower row at 32 + 164
        // * col, e.g. key 6 at 196. mousedown hit-tests the same rectangles.
        const int x = s(32 + 82 * col * (row + 1));
        const int y = s(242 + 15 * row);

        QColor colour = st.bottomrowlit[k] ? green : black;
        QString caption;
        const auto userlable = [&] { return getuserlables ? getuserlables(k, st.ubank) : QString(); };
        switch (st.screenno) {
        case 0:
            caption = userlable();
            break;
        case 1:
        case 4: {
            // Keys 6 and 7 show channels 7 and 6, as mousedown maps them.
            const int channel = k == 6 ? 7 : k == 7 ? 6 : k;
            caption = getspeakerchanels ? getspeakerchanels(channel) : QString();
            // Keys 6 and 7 always read meterstate; keys 0 to 5 read meterstate for bank 0,
            // meterstatex for bank 1, and stay unlit for any other bank.
            int state = 0;
            if (k >= 6)
                state = st.meterstate[channel];
            else if (st.speakerbank == 0)
                state = st.meterstate[k];
            else if (st.speakerbank == 1)
                state = st.meterstatex[k];
            colour = state == 1 ? green : state == 2 ? blue : black;
            break;
        }
        case 2:
            // On the input page keys 0 to 5 are inputs, 6 is Exit and 7 is Sum, lit blue by input
            // 7 or the sum flag.
            caption = k < 6 ? inputlable(k) : k == 6 ? QStringLiteral("Exit") : QStringLiteral("Sum");
            if (k == 7)
                colour = st.inputstate[7] || st.inputsum ? blue : black;
            else
                colour = st.inputstate[k] ? green : black;
            break;
        case 3:
            // micline is empty before open, and then every key gets an empty caption.
            caption = k < st.micline.size() ? st.micline[k] : QString();
            break;
        case 5:
            // Keys 0 to 2 are cues 0 to 2; with a fifth cue key 3 is cue 3 and key 4 cue 4,
            // without it key 3 is blank and key 4 shows cue 3; keys 5 to 7 show user labels.
            if (k < 3)
                caption = qoutlable(k);
            else if (k == 3)
                caption = st.qoutcl[4] != 0 ? qoutlable(3) : QString();
            else if (k == 4)
                caption = qoutlable(st.qoutcl[4] != 0 ? 4 : 3);
            else
                caption = userlable();
            break;
        default:
            break;
        }

        // With bank B selected, unlit user-label keys are drawn grey.
        if (st.ubank && colour == black && (st.screenno == 0 || (st.screenno == 5 && k >= 5)))
            colour = grey;
        // Unlit keys get no fill, so the black screen shows behind the caption.
        if (colour != black)
            fillround(p, x, y, w, h, s(2), s(2), colour);
        text(p, x + int(w - textwidth(caption)) / 2, y + (h + size * 2 / 3) / 2, caption, white);
    }
}

void tftscreen::drawspl(QPainter &p)
{
    const int pw = s(1);
    setsize(p, s(14));
    fillround(p, s(366), s(26), s(110), s(60), s(15), s(15), black);
    frameround(p, s(366), s(26), s(110), s(60), s(15), s(15), pw, white);
    text(p, s(444), s(70), QStringLiteral("SPL"), lime);

    setsize(p, s(40));
    const QString value = QString::number(st.spl);
    // The figure is orange for mute/cal 3, red for 1 or 2, and lime otherwise.
    const QColor &c = st.mutecalno == 3 ? orange : (st.mutecalno == 1 || st.mutecalno == 2) ? red : lime;
    // Right-aligned at x 442, so it ends just before the SPL word at 444.
    text(p, int(s(442) - textwidth(value)), s(70), value, c);
}

void tftscreen::drawindicators(QPainter &p)
{
    const int size = setsize(p, s(14));
    const int pw = s(1);
    const int w = s(51);
    const int h = s(26);
    for (int i = 0; i < 6; ++i) {
        // Indicators form two columns 59 units apart and three rows 36 apart from (366, 100), the
        // same boxes mousedown's bands test.
        const int x = s(366 + 59 * (i % 2));
        const int y = s(100 + 36 * (i / 2));
        QString t;
        QColor c;
        switch (i) {
        case 0:
            if (st.listenno != 0) {
                // at() gives an empty caption for a number outside the table.
                t = at(st.listentxt, st.listenno);
            } else {
                // the highest selected input names the listen source
                for (int j = 0; j < 6; ++j)
                    if (st.inputstate[j])
                        t = inputlable(j);
            }
            // Green for listen 0 or 6, blue for any other value.
            c = st.listenno == 0 || st.listenno == 6 ? green : blue;
            break;
        case 1:
            // With mute/cal at 0 the box names the speaker set instead, in green.
            t = st.mutecalno != 0 ? at(st.mutecaltxt, st.mutecalno) : at(st.speakertxt, st.speakerno);
            c = st.mutecalno != 0 ? red : green;
            break;
        case 2:
            t = at(st.monobtxt, st.monobno);
            // A defaultmono of 32 makes the box black; any other value makes it magenta.
            c = st.defaultmono == 32 ? black : magenta;
            break;
        case 3:
            t = at(st.talkbtxt, st.talkbno);
            c = st.talkbno != 0 ? blue : black;
            break;
        case 4:
            t = at(st.sparetxt, st.spareno);
            c = st.spareno != 0 ? green : black;
            break;
        default:
            t = at(st.recplaytxt, st.recplayno);
            // Rec/play 1 or 4 is green; other non-zero values are red.
            c = st.recplayno == 0 ? black : (st.recplayno == 1 || st.recplayno == 4) ? green : red;
            break;
        }
        fillround(p, x, y, w, h, s(3), s(3), c);
        frameround(p, x, y, w, h, s(3), s(3), pw, white);
        text(p, x + int(w - textwidth(t)) / 2, y + h / 2 + size * 5 / 12, t, white);
    }
}

void tftscreen::drawadjust(QPainter &p)
{
    const int size = setsize(p, s(14));
    const int pw = s(1);
    QString t;
    if (st.adjustno >= 0 && st.adjustno <= 23) {
        // The label texts end in a space, so label 0 with value -6 reads "S.L/S -6 dB".
        t = st.adjustlables[st.adjustno] + QString::number(st.adjustvalue) + QStringLiteral(" dB");
    } else {
        if (showerror)
            showerror(QStringLiteral("Invalid adjust lable! [") + QString::number(st.adjustno) + QStringLiteral("]"));
        t = QStringLiteral("??? ") + QString::number(st.adjustvalue) + QStringLiteral(" dB");
    }
    const int x = s(359);
    const int y = s(208);
    const int w = s(119);
    const int h = s(26);
    fillround(p, x, y, w, h, s(3), s(3), green);
    frameround(p, x, y, w, h, s(3), s(3), pw, white);
    text(p, x + int(w - textwidth(t)) / 2, y + h / 2 + size * 5 / 12, t, white);
}

} // namespace kov
