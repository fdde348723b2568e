/*
 * Shows a menu of selectable items under a caption bar. setmenu parses one line into an address, a
 * caption and the item texts, and asks getvalue for the item currently chosen at that address.
 * columns and lines lay the items out in a grid, sizes derives the cell size from the widget, and
 * itemrect and hititem map between item numbers and cells. A paint draws the bar, the caption, the
 * cells and a frame. A press on another item selects it and reports it through setvalue with the
 * address.
 */
#include "controls/yxmenu.h"

#include "link/ui.h"
#include "link/yxsr.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kov {

namespace {

// Font of the caption and the items; sizes are pixel sizes.
QFont menufont(const QString &family, int size, bool bold)
{
    QFont f(family);
    // size 0 means the platform's default size
    if (size > 0)
        f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

// The whole number a text begins with, as the address field is read:
// leading blanks skipped, an optional sign, digits; 0 when there are none.
// A number beyond the range of int saturates at its end, so that it stays
// outside every address rather than wrapping into one.
int leadingnumber(const QString &t)
{
    const QString s = t.trimmed();
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
        negative = s[i++] == QLatin1Char('-');
    // up to 2^31, so that both ends of int are reached and nothing overflows
    constexpr long long limit = 1LL + std::numeric_limits<int>::max();
    long long v = 0;
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i)
        v = std::min(v * 10 + (s[i].unicode() - '0'), limit);
    // Negatives may reach -2^31, the lowest int, while positives stop one lower: "-99999999999"
    // gives -2147483648, "99999999999" gives 2147483647 and "  42x" gives 42.
    return int(negative ? -v : std::min(v, limit - 1));
}

QString trimblanks(const QString &t)
{
    int a = 0, b = int(t.size());
    while (a < b && t[a] == QLatin1Char(' '))
        ++a;
    while (b > a && t[b - 1] == QLatin1Char(' '))
        --b;
    return t.mid(a, b - a);
}

} // namespace

yxmenu::yxmenu(QWidget *parent) : QWidget(parent) {}

void yxmenu::open()
{
    litcolor = QColor(0xC5, 0xFF, 0xC5);
    m_fcolor = QColor(0x7F, 0x7F, 0x7F);
    Q_EMIT xopen();
    update();
}

void yxmenu::setfcolor(const QColor &c)
{
    if (c == m_fcolor)
        return;
    m_fcolor = c;
    update();
}

void yxmenu::Setcaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    update();
}

void yxmenu::Setjustify(int j)
{
    if (j == m_justify)
        return;
    if (j > 2) {
        ui::instance()->message(QStringLiteral("0=Left, 1=center, 2=right"));
        return;
    }
    m_justify = j;
    update();
}

void yxmenu::Add2array(const QString &text) { m_array1.append(text); }

void yxmenu::Addstr(const QString &text)
{
    QString t = text;
    // Empty fields between TABs are kept as empty items, but a line ending in a TAB adds no final
    // empty item, because the loop stops once nothing is left.
    while (!t.isEmpty()) {
        const qsizetype tab = t.indexOf(QLatin1Char('\t'));
        if (tab < 0) {
            Add2array(t);
            break;
        }
        Add2array(trimblanks(t.left(tab)));
        t = trimblanks(t.mid(tab + 1));
    }
}

void yxmenu::Clrmenu()
{
    m_array1.clear();
    m_caption.clear();
    m_colmax = 0;
    m_rowcount = 1;
    update();
}

void yxmenu::setmenu(const QString &line)
{
    m_array1.clear();
    QString rest = line;
    m_offset = leadingnumber(yxsr::splittab(rest));
    // getvalue is optional: without it item 0 is selected; with it the stored value, cut to its
    // low byte, is the item number.
    itemindex = getvalue ? (getvalue(m_offset & 255) & 255) : 0;
    m_caption = yxsr::splittab(rest);
    yxsr::splittab(rest);   // a number the menu does not use
    Addstr(rest);
    const int n = int(m_array1.size());
    // Ten or more items go on two rows of n/2+1 columns: 10 items give 6 columns, so 6 in the
    // first row and 4 in the second.
    if (n >= 10) {
        m_colmax = n / 2 + 1;
        m_rowcount = 2;
    } else {
        m_colmax = 0;
        m_rowcount = 1;
    }
}

int yxmenu::columns() const
{
    const int n = int(m_array1.size());
    // m_colmax counts only when it leaves more than one item for a further row; otherwise every
    // item goes in a single row.
    if (m_colmax > 0 && m_colmax < n - 1)
        return m_colmax;
    return n;
}

int yxmenu::lines() const
{
    const int n = int(m_array1.size());
    if (m_colmax > 0 && m_colmax < n - 1)
        return (n - 1) / m_colmax + 1;
    return 1;
}

void yxmenu::sizes()
{
    const int u = columns(), v = lines();
    // An empty menu has no columns and gets width 0 instead of a division by zero; lines never
    // returns less than 1, so the height needs no guard.
    m_xw = u > 0 ? (width() - (u - 1) * xsp - 2 * lrsp) / u : 0;
    m_yh = (height() - barheight - 2 * lrsp - (v - 1) * xsp) / v;
}

QRect yxmenu::itemrect(int k)
{
    sizes();
    const int u = columns();
    if (k < 0 || k >= int(m_array1.size()) || u <= 0)
        return QRect();
    // Items fill rows left to right: with 6 columns, item 7 lands in column 1 of row 1.
    const int left = lrsp + (k % u) * (m_xw + xsp);
    const int top = barheight + lrsp + (k / u) * (m_yh + ysp);
    return QRect(left, top, m_xw, m_yh);
}

int yxmenu::hititem(int x, int y)
{
    sizes();
    const int u = columns(), v = lines(), n = int(m_array1.size());
    int c = -1, f = -1;
    for (int i = 0; i < u && c < 0; ++i) {
        const int a = lrsp + i * (m_xw + xsp);
        if (x > a && x < a + m_xw)
            c = i;
    }
    for (int i = 0; i < v && f < 0; ++i) {
        const int a = barheight + lrsp + i * (m_yh + xsp);
        if (y > a && y < a + m_yh)
            f = i;
    }
    if (c < 0 || f < 0)
        return -1;
    const int k = c + f * u;
    // A cell in the last row past the final item is empty: 6 columns and 10 items make column 5 of
    // row 1 item 11, which returns -1.
    return k < n ? k : -1;
}

int yxmenu::drawsx(int x, int w, qreal tw, int mode)
{
    const int t = int(std::lround(tw));
    // Mode 0 indents 10 pixels, 1 centres, 2 ends 15 pixels before the right edge, and any other
    // mode draws at x; text 40 wide centred in a 100-wide cell starts 30 in.
    switch (mode) {
    case 0: return x + 10;
    case 1: return x + int(std::lround((w - t) / 2.0));
    case 2: return x + w - t - 15;
    default: return x;
    }
}

QList<std::pair<QString, int>> yxmenu::breaklines(const QString &text, int y, int w,
                                                  const std::function<qreal(const QString &)> &width)
{
    const auto fits = [&](const QString &s) { return width(s) + 4 <= w; };
    QString a, b;
    const qsizetype slash = text.indexOf(QLatin1Char('\\'));
    // A backslash forces a break; otherwise the text breaks at its first blank only when it does
    // not fit. A second part that still does not fit breaks once more, and the last part is never
    // checked.
    if (slash >= 0) {
        a = text.left(slash);
        b = text.mid(slash + 1);
    } else {
        if (fits(text))
            return {{text, y}};
        const qsizetype blank = text.indexOf(QLatin1Char(' '));
        if (blank < 0)
            return {{text, y}};   // nowhere to break: one line, overlong
        a = text.left(blank);
        b = text.mid(blank + 1);
    }
    if (fits(b))
        return {{a, y - 7}, {b, y + 7}};
    const qsizetype blank = b.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {{a, y - 7}, {b, y + 7}};
    return {{a, y - 14}, {b.left(blank), y}, {b.mid(blank + 1), y + 14}};
}

void yxmenu::Draws(QPainter &g, const QString &text, int x, int y, int w, int mode)
{
    const qreal tw = QFontMetricsF(g.font()).horizontalAdvance(text);
    g.drawText(QPoint(drawsx(x, w, tw, mode), y), text);
}

void yxmenu::Draws123(QPainter &g, const QString &text, int x, int y, int w, int mode)
{
    const QFontMetricsF fm(g.font());
    const auto lines =
        breaklines(text, y, w, [&fm](const QString &s) { return fm.horizontalAdvance(s); });
    for (const auto &[t, baseline] : lines)
        Draws(g, t, x, baseline, w, mode);
}

void yxmenu::drawcaption(QPainter &g, int y)
{
    g.setFont(menufont(Textfont, textsize, true));
    g.setPen(captioncolor);
    Draws(g, m_caption, 0, y, width(), m_justify);
}

void yxmenu::xdraw(QPainter &g)
{
    g.setFont(menufont(Textfont, textsize, false));
    sizes();
    const int n = int(m_array1.size());
    for (int k = 0; k < n; ++k) {
        const QRect r = itemrect(k);
        g.fillRect(r, k == itemindex ? litcolor : offcolor);
        g.setPen(textcolor);
        // The baseline is 5 pixels below the cell's middle, and every item is centred, split over
        // up to three lines.
        Draws123(g, m_array1[k], r.left(), r.top() + m_yh / 2 + 5, m_xw, 1);
        if (bborder && r.width() > 0 && r.height() > 0) {
            g.setPen(QPen(bbcolor, 1));
            g.setBrush(Qt::NoBrush);
            g.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
}

void yxmenu::redraw1(QPainter &g)
{
    const int w = width(), h = height();
    g.setPen(Qt::NoPen);
    g.setBrush(m_fcolor);
    g.drawRoundedRect(QRect(0, 0, w, barheight), rad / 2.0, rad / 2.0);
    if (!m_caption.isEmpty())
        drawcaption(g, 15);
    xdraw(g);
    // The 2-pixel frame is drawn last, over the cells, and at a 1-pixel inset so the whole stroke
    // stays inside the widget.
    g.setPen(QPen(m_fcolor, 2));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), rad / 2.0, rad / 2.0);
}

void yxmenu::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    redraw1(g);
}

void yxmenu::mousePressEvent(QMouseEvent *e)
{
    // Ignored before anything else so the press still goes on to the parent widget, whether or not
    // an item is selected.
    e->ignore();   // a press of any button selects
    if (m_offset < 0 || m_offset > 255)
        return;   // an address outside the configuration takes no clicks
    const QPoint p = e->position().toPoint();
    const int k = hititem(p.x(), p.y());
    if (k < 0 || k == itemindex)
        return;
    itemindex = k;
    Q_EMIT setvalue(m_offset & 255, k & 255);
    update();
}

} // namespace kov
