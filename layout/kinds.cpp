/*
 * Implements the widget kinds declared in the header on top of Qt's own widgets. The tab panel
 * keeps a QTabBar and a list of page widgets as its children; in this file only the bar's
 * currentChanged handler calls showpage, so setvalue and tab clicks both show the page first and
 * then raise Change. The list box asks its CellClick callback before the table's own press
 * handling, and the cell delegate turns Tab in an editor into a commit, a close and a key resent
 * to the list. The shapes paint from fields that their setters change, and openevent hands out at
 * most one opener per control.
 */
#include "layout/kinds.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace kov::layout {

// ---- tab panel

tabpanel::tabpanel(QWidget *parent) : QWidget(parent), bar(new QTabBar(this))
{
    // The panel paints the tab frame itself in paintEvent, so the bar's own base line would draw a
    // second edge.
    bar->setDrawBase(false);
    bar->setExpanding(false);
    bar->setFocusPolicy(Qt::NoFocus);   // the tab panel is no stop of the keyboard order
    // Change is emitted after showpage, so its handlers already see the new page shown and the
    // others hidden.
    connect(bar, &QTabBar::currentChanged, this, [this](int v) {
        showpage(v);
        Q_EMIT Change();
    });
}

// The colour the style fills a tab panel's interior with: opaque controls on a
// page fill with it, so they do not stand out from the page.
QColor tabpanel::interior() const
{
    // The style's frame is drawn on a small image that is first filled with the window colour. The
    // centre pixel at 32,32 lies well inside the frame's edges, so it gives the interior fill.
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(palette().window().color());
    QPainter p(&img);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    opt.rect = img.rect();
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    p.end();
    return img.pixelColor(32, 32);
}

QWidget *tabpanel::addpage(const QString &caption)
{
    auto *p = new QWidget(this);
    p->setObjectName(QStringLiteral("page%1").arg(pages.size()));
    QPalette pal = p->palette();
    // every page has the same interior: the style draws it once
    pal.setColor(QPalette::Window,
                 pages.isEmpty() ? interior() : pages.first()->palette().color(QPalette::Window));
    p->setPalette(pal);
    // This sizes the page now; later size changes reach every page through resizeEvent.
    p->setGeometry(rect());
    pages.append(p);
    const QSignalBlocker quiet(bar);   // the first tab becomes current without a Change
    bar->addTab(caption);
    // addTab on an empty bar makes tab 0 current, so the first page starts visible and each later
    // page starts hidden.
    p->setVisible(pages.size() - 1 == bar->currentIndex());
    // Pages are created after the bar and cover the whole panel, so without this they would stack
    // over the tabs and hide them.
    bar->raise();
    return p;
}

QWidget *tabpanel::page(int value) const
{
    return value >= 0 && value < pages.size() ? pages.at(value) : nullptr;
}

int tabpanel::count() const { return int(pages.size()); }

QString tabpanel::caption(int value) const { return bar->tabText(value); }

int tabpanel::value() const { return bar->currentIndex(); }

void tabpanel::setvalue(int v)
{
    // Out-of-range values are ignored. QTabBar signals only when the index actually changes, so
    // setting the current value again raises no Change.
    if (v >= 0 && v < pages.size())
        bar->setCurrentIndex(v);
}

void tabpanel::showpage(int v)
{
    // Show the new page before hiding the old, so focus does not wander off the panel.
    if (QWidget *p = page(v))
        p->show();
    for (int i = 0; i < pages.size(); ++i)
        if (i != v)
            pages.at(i)->hide();
}

void tabpanel::resizeEvent(QResizeEvent *)
{
    const QSize hint = bar->sizeHint();
    // The bar keeps its natural height but never grows wider than the panel; a 500-pixel hint in a
    // 400-pixel panel gives a 400-pixel bar.
    bar->setGeometry(0, 0, qMin(hint.width(), width()), hint.height());
    for (QWidget *p : std::as_const(pages))
        p->setGeometry(rect());
}

void tabpanel::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame opt;
    opt.initFrom(this);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, this);
    // The frame starts overlap pixels above the bar's bottom so the selected tab joins it; a bar
    // 24 high with an overlap of 2 gives a frame top of 22.
    const int top = bar->height() - overlap;
    opt.rect = QRect(0, top, width(), height() - top);
    opt.shape = bar->shape();
    opt.tabBarSize = bar->size();
    opt.tabBarRect = bar->geometry();
    opt.selectedTabRect = bar->tabRect(bar->currentIndex());
    opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
}

// ---- bevel button

bevelbutton::bevelbutton(QWidget *parent) : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

// ---- list box

listbox::listbox(QWidget *parent) : QTableWidget(parent) {}

void listbox::mousePressEvent(QMouseEvent *e)
{
    const QPoint at = e->position().toPoint();
    const QModelIndex i = indexAt(at);
    // The position is in viewport coordinates, as indexAt expects. A press outside any cell, with
    // no callback set, or answered false goes on to the table's own handling.
    if (i.isValid() && CellClick && CellClick(i.row(), i.column(), at.x(), at.y())) {
        e->accept();
        return;
    }
    QTableWidget::mousePressEvent(e);
}

// ---- cell editing

bool celldelegate::eventFilter(QObject *editor, QEvent *e)
{
    // If the delegate's parent is not an item view, every event falls through to the default
    // handling.
    auto *view = qobject_cast<QAbstractItemView *>(parent());
    auto *w = qobject_cast<QWidget *>(editor);
    if (view && w && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // Ctrl and Alt combinations are left to the default handling.
        if (tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // The data is committed before the editor closes, so the edit is kept.
            Q_EMIT commitData(w);
            Q_EMIT closeEditor(w, QAbstractItemDelegate::NoHint);
            // the list, holding the focus again, passes it on
            QKeyEvent again(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
            QCoreApplication::sendEvent(view, &again);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, e);
}

// ---- rectangle

rectangle::rectangle(QWidget *parent) : QWidget(parent) {}

void rectangle::setborder(int width, const QColor &topleft, const QColor &bottomright)
{
    borderwidth = width;
    tl = topleft;
    br = bottomright;
    update();
}

void rectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    // The border is clamped to half the shorter side; a border of 10 on a 30×15 control becomes 7.
    const int b = qMin(borderwidth, qMin(width(), height()) / 2);
    if (b <= 0)
        return;
    p.fillRect(0, 0, width(), b, tl);
    p.fillRect(0, 0, b, height(), tl);
    // The bottom and right edges are painted after the top and left, so at the top-right and
    // bottom-left corners the second colour covers the first.
    p.fillRect(0, height() - b, width(), b, br);
    p.fillRect(width() - b, 0, b, height(), br);
}

// ---- oval

oval::oval(QWidget *parent) : QWidget(parent) {}

void oval::setborder(int width, const QColor &colour)
{
    borderwidth = width;
    bordercolour = colour;
    update();
}

void oval::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fill);
    if (borderwidth > 0)
        p.setPen(QPen(bordercolour, borderwidth));
    else
        p.setPen(Qt::NoPen);
    // The pen is centred on the outline, so the ellipse is inset by half the pen width to keep the
    // stroke inside the widget; a width of 4 on 100×50 draws in the rectangle 2,2 sized 96×46.
    const qreal half = borderwidth / 2.0;
    p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}

// ---- progress wheel

progresswheel::progresswheel(QWidget *parent) : QProgressBar(parent)
{
    // A range of 0 to 0 makes QProgressBar show a busy animation instead of a value.
    setRange(0, 0);
    setTextVisible(false);
}

// ---- Open event

opener *openevent(QObject *control)
{
    if (!control)
        return nullptr;
    // Only direct children are searched, so repeated calls for one control return the same opener,
    // while an opener owned by a nested control is never picked up.
    if (auto *o = control->findChild<opener *>(QString(), Qt::FindDirectChildrenOnly))
        return o;
    return new opener(control);
}

} // namespace kov::layout
