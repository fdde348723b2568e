/*
 * Paints and operates a clickable key widget. A paint goes from paintEvent to redraw, which fills
 * the inset rounded body in the lit or unlit colour, places the caption with captionorigin and
 * ends with drawring. Setters store state and repaint through Invalidate, which only schedules
 * update. A normal press and the release of that same button make one click, tracked in m_tracking
 * and m_button. open derives the text size from the current height, so it belongs after the key is
 * sized.
 */
#include "controls/yxkey.h"

#include "controls/colors.h"
#include "link/config.h"
#include "link/yxsr.h"

#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace kov {

namespace {
const QColor unlitcolor(0x24, 0x4F, 0x6E);
const QColor captioncolor(0xFF, 0xFF, 0xFF);
const QColor ringdown(0xFF, 0xFF, 0xFF);
const QColor ringup(0x49, 0x83, 0xB1);
// The body is drawn this many pixels inside each edge, leaving room for the one-pixel ring that
// drawring puts on the border.
constexpr int inset = 3;
constexpr int corner = 8;   // width and height of the corner ovals

// Text sizes are pixel sizes, so that a caption's size matches the key's
// height the way the baseline arithmetic expects.
QFont keyfont(int size, bool underline)
{
    QFont f(colors::textfont);
    // A zero or negative size, as a very short key gives, is raised to 1 so the font always gets a
    // positive pixel size.
    f.setPixelSize(size > 0 ? size : 1);
    f.setUnderline(underline);
    return f;
}
} // namespace

yxkey::yxkey(QWidget *parent) : QWidget(parent) {}

void yxkey::open()
{
    colors::textfont = QStringLiteral("tahoma");
    // Four sevenths of the height: a 28-pixel key gets 16.
    m_textsize = height() * 4 / 7;
    QString c;
    if (!m_labelprefix.isEmpty())
        c = QString::fromLatin1(config::getstring((m_labelprefix + QString::number(m_index)).toLatin1()));
    setcaption(c);
    Q_EMIT open1();
}

QPoint yxkey::captionorigin(int w, int h, qreal tw, int textsize)
{
    // Centres horizontally and puts the baseline half a text size below the middle, raised by h/8:
    // w=100, h=28, tw=40, textsize=16 gives x=30, y=22-3=19.
    return QPoint(int((w - tw) / 2), (h + textsize) / 2 - h / 8);
}

void yxkey::redraw(QPainter &g)
{
    const int w = width(), h = height();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(Qt::NoPen);
    g.setBrush(m_lit ? m_litcolor : unlitcolor);
    g.drawRoundedRect(QRect(inset, inset, w - 2 * inset, h - 2 * inset), corner / 2.0, corner / 2.0);
    if (!m_caption.isEmpty()) {
        const QFont f = keyfont(m_textsize, m_underline);
        g.setFont(f);
        g.setPen(captioncolor);
        const qreal tw = QFontMetricsF(f).horizontalAdvance(m_caption);
        g.drawText(captionorigin(w, h, tw, f.pixelSize()), m_caption);
    }
    drawring(g);
}

void yxkey::drawring(QPainter &g)
{
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(m_kdown ? ringdown : ringup, 1));
    g.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), corner / 2.0, corner / 2.0);
}

void yxkey::setcaption(const QString &text)
{
    // Case is ignored, so a caption that changes only in letter case, "OK" to "ok", keeps the old
    // text and no repaint happens.
    if (text.compare(m_caption, Qt::CaseInsensitive) == 0)
        return;
    m_caption = text;
    Invalidate();
}

void yxkey::setlit(bool value)
{
    if (value == m_lit)
        return;
    m_lit = value;
    Invalidate();
}

void yxkey::setcolor(const QString &name)
{
    if (name.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
        m_litcolor = QColor(0xFF, 0x00, 0x00);
    else if (name.compare(QLatin1String("lime"), Qt::CaseInsensitive) == 0)
        m_litcolor = QColor(0x00, 0xFF, 0x00);
    Invalidate();
}

void yxkey::setheight(int h)
{
    resize(width(), h);
    settextsize(height() * 4 / 7);
}

void yxkey::tag2caption()
{
    setcaption(yxsr::cmd2caption(m_tag));
    // Tags 18 and 19 also change the look: the first sets the lit colour to red, the second lights
    // the key.
    if (m_tag == 18)
        setcolor(QStringLiteral("Red"));
    if (m_tag == 19)
        setlit(true);
}

void yxkey::settag(int code)
{
    if (code == m_tag)
        return;
    m_tag = code;
    tag2caption();
}

void yxkey::settagnum(int number)
{
    m_tag = number;
    setcaption(QString::number(number));
}

void yxkey::settextsize(int size)
{
    m_textsize = size;
    Invalidate();
}

void yxkey::Togkey() { Togglelit(); }

void yxkey::Togglelit()
{
    m_lit = !m_lit;
    Invalidate();
}

void yxkey::Setvisible(bool visible) { setVisible(visible); }

void yxkey::Setwidth(int w) { resize(w, height()); }

void yxkey::Setlitcl(const QColor &c) { m_litcolor = c; }

void yxkey::Invalidate(bool) { update(); }

void yxkey::clicked() { Q_EMIT action(); }

void yxkey::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    redraw(g);
}

bool yxkey::contextualclick(const QMouseEvent *e)
{
    return e->button() == Qt::RightButton
           || (e->button() == Qt::LeftButton && e->modifiers().testFlag(Qt::ControlModifier));
}

void yxkey::mousePressEvent(QMouseEvent *e)
{
    if (contextualclick(e)) {
        // nothing but the notification, and no release follows
        Q_EMIT rightclick();
        e->accept();
        return;
    }
    // every other button presses the key; a second one while it is held does not
    if (m_tracking) {
        e->ignore();
        return;
    }
    m_tracking = true;
    m_button = e->button();
    m_kdown = true;
    Invalidate();
    Q_EMIT mousedown1();
    e->accept();
}

void yxkey::mouseReleaseEvent(QMouseEvent *e)
{
    // A release with no normal press pending, or of another button than the one that started the
    // press, is passed on untouched.
    if (!m_tracking || e->button() != m_button) {
        e->ignore();
        return;
    }
    m_tracking = false;
    m_button = Qt::NoButton;
    m_kdown = false;
    Invalidate();
    const QPoint p = e->position().toPoint();
    // State is cleared and the repaint requested before clicked runs, so a subclass sees the key
    // up. The release position is not checked against the key, so a press dragged off and released
    // elsewhere still clicks.
    clicked();
    Q_EMIT mouseup1(p.x(), p.y());
    e->accept();
}

} // namespace kov
