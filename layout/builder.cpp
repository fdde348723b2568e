/*
 * Builds the window's controls from the layout records. records() merges the records of every page
 * and sorts them by order; build then creates each control on its container, tab page or the
 * content widget. It registers each control under its lower-cased name and index, sets geometry,
 * state and per-kind settings, and binds its events through the target. When all controls exist,
 * build chains the keyboard order. anchorkeeper and columnkeeper use event filters and dynamic
 * properties to keep anchored controls and list column widths following later resizes. openall
 * must run after build has filled the registry: it opens every registered control in creation
 * order.
 */
#include "layout/builder.h"

#include "controls/aversion.h"
#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxkey3.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "layout/kinds.h"
#include "layout/record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace kov::layout {

// ---- registry

QString registry::keyof(const QString &name, int index)
{
    // Lower-casing makes lookups ignore case. For example, ("GroupBox22", 0) becomes
    // "groupbox22/0", and a control that is not in an array has the key "name/-1".
    return name.toLower() + QLatin1Char('/') + QString::number(index);
}

// Every control goes into the creation order, including one whose key is already taken. openall
// therefore still opens duplicates, even though find returns only the first control.
void registry::add(const QString &name, int index, QObject *control)
{
    const QString key = keyof(name, index);
    if (!byname.contains(key))   // a name given twice finds the first
        byname.insert(key, control);
    order.append(control);
}

QObject *registry::find(const QString &name, int index) const
{
    // QHash::value gives a null pointer for a key that was never added; build treats that as a
    // missing container.
    return byname.value(keyof(name, index));
}

QList<QObject *> registry::creationorder() const
{
    return order;
}

// ---- all records

std::span<const record> records()
{
    // The static local is built once, on the first call, and every later call returns the same
    // merged vector. The pointers to records that build keeps stay valid for the whole run.
    static const std::vector<record> all = [] {
        std::vector<record> v;
        for (auto part : {windowrecords(), connectrecords(), userkeysrecords(), namesrecords(),
                          setiphelpmetersrecords(), cuesrecords(), autorecords(), qrelrecords(),
                          nexilrecords()})
            v.insert(v.end(), part.begin(), part.end());
        // Records with equal order values keep the sequence of the parts listed above.
        std::stable_sort(v.begin(), v.end(),
                         [](const record &a, const record &b) { return a.order < b.order; });
        return v;
    }();
    return all;
}

namespace {

// build gives each control this property. The anchorkeeper also uses it to skip children that
// carry no anchor edges.
const char *const anchorsproperty = "anchors";      // on a control: its anchored edges
const char *const laidproperty = "anchorsize";      // on a container: the size its children are placed for
const char *const widthsproperty = "columnwidths";  // on a list: column widths as fractions

// Keeps anchored controls at their distances to their container's edges
// whenever a container is resized. Each container remembers the size its
// children were last placed for, so a container resized while hidden (whose
// resize event Qt delivers only when it shows) still moves its children by
// the whole change.
class anchorkeeper : public QObject {
public:
    using QObject::QObject;

    // laidfor is the size the stored records place the children for. Only the first call sets this
    // baseline and installs the filter, so a container that many records name is watched once.
    void watch(QWidget *container, QSize laidfor)
    {
        if (container->property(laidproperty).isValid())
            return;
        container->setProperty(laidproperty, laidfor);
        container->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Resize)
            follow(static_cast<QWidget *>(o));
        // Returning false lets the resize still reach the container itself.
        return false;
    }

private:
    // Example: a container laid out for 660x600 grows to 700x600, so dw is 40. A child anchored
    // right only moves 40 to the right; one anchored left and right grows 40 wider; one anchored
    // top and left stays put. The stored size then becomes 700x600, so the next resize is measured
    // from there.
    static void follow(QWidget *container)
    {
        const QSize before = container->property(laidproperty).toSize();
        const QSize now = container->size();
        if (before == now)
            return;
        container->setProperty(laidproperty, now);
        const int dw = now.width() - before.width();
        const int dh = now.height() - before.height();
        // Only direct children move here. Deeper controls follow their own container when it is
        // watched and itself resizes.
        const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *c : children) {
            const QVariant a = c->property(anchorsproperty);
            if (!a.isValid())
                continue;
            const unsigned edges = a.toUInt();
            QRect g = c->geometry();
            if ((edges & aleft) && (edges & aright))
                g.setWidth(g.width() + dw);
            else if (edges & aright)
                g.moveLeft(g.left() + dw);
            if ((edges & atop) && (edges & abottom))
                g.setHeight(g.height() + dh);
            else if (edges & abottom)
                g.moveTop(g.top() + dh);
            // The geometry is set only when it changes, which avoids needless resize events for
            // the child and its own watched children.
            if (g != c->geometry())
                c->setGeometry(g);
        }
    }
};

// Sets a list's column widths from its stored fractions whenever its viewport changes size.
class columnkeeper : public QObject {
public:
    // Parented to the list, so it is destroyed with the list. The filter sits on the viewport,
    // whose width is the space the columns share.
    explicit columnkeeper(QTableWidget *list) : QObject(list), list(list)
    {
        list->viewport()->installEventFilter(this);
    }

    // Example: widths "30%,70%" with a total of 200 gives column 0 int(200*0.3) = 60. The last
    // column takes the rest, 140, whatever its own fraction is, so rounding never leaves a gap.
    // Columns beyond the stored list or beyond columnCount keep their size. A total of zero or
    // less, or no fractions, changes nothing. A fraction that does not parse counts as 0.
    static void apply(QTableWidget *list, int total)
    {
        const QStringList parts = list->property(widthsproperty).toString().split(u',', Qt::SkipEmptyParts);
        if (total <= 0 || parts.isEmpty())
            return;
        int used = 0;
        const int n = std::min<int>(int(parts.size()), list->columnCount());
        for (int c = 0; c < n; ++c) {
            const double fraction = QString(parts.at(c)).remove(u'%').trimmed().toDouble() / 100.0;
            const int w = c == n - 1 ? total - used : int(total * fraction);
            list->horizontalHeader()->resizeSection(c, std::max(w, 0));
            used += w;
        }
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The viewport width excludes the frame and any visible vertical scroll bar, so the
        // columns refit when that bar appears or goes.
        if (e->type() == QEvent::Resize)
            apply(list, list->viewport()->width());
        return false;
    }

private:
    QTableWidget *list;
};

// The common settings of every list box (and yxlistbox).
void listdefaults(QTableWidget *list)
{
    list->setFrameShape(QFrame::StyledPanel);
    list->horizontalHeader()->setVisible(true);
    // Fixed sections, so only columnkeeper sets the widths and the user cannot drag them.
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setHighlightSections(false);
    list->verticalHeader()->setVisible(false);
    // rows as tall as the text, as the lists' stored heights expect (the
    // style's default would leave the speaker list showing half its rows)
    list->verticalHeader()->setMinimumSectionSize(1);
    // Example: a font 13 pixels high gives rows 15 pixels tall; the minimum of 1 lets such small
    // heights take effect.
    list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 2);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setShowGrid(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSortingEnabled(false);
    list->setDragEnabled(false);
    // Tab and Shift+Tab go to the next and previous control; the arrow keys
    // move between the cells
    list->setTabKeyNavigation(false);
    list->setItemDelegate(new celldelegate(list));
}

QStringList lines(const char *text)
{
    // A null text gives an empty list. Otherwise each line separated by a newline becomes one
    // entry, for example a page caption or a menu item.
    return text ? QString::fromUtf8(text).split(u'\n') : QStringList();
}

// The alpha byte of rgb is ignored, so the colour is always opaque.
QColor colour(int rgb) { return QColor::fromRgb(QRgb(rgb)); }

// Example: kauto with index 2 is named "kauto(2)". Any spelling of gnames, whatever its case,
// becomes "gnames(3)" for index 3. A record with a negative index keeps its plain name.
QString objectname(const record &r)
{
    const QString name = QString::fromLatin1(r.name);
    if (r.index < 0)
        return name;
    // Members of an array carry the array's name as its accessor spells it.
    const QString array = name.compare(QLatin1String("gnames"), Qt::CaseInsensitive) == 0
                              ? QStringLiteral("gnames")
                              : name;
    return QStringLiteral("%1(%2)").arg(array).arg(r.index);
}

QObject *create(const record &r, QWidget *parent)
{
    switch (r.what) {
    case kind::tabpanel: return new tabpanel(parent);
    case kind::timer: return new QTimer(parent);
    case kind::pushbutton: {
        auto *b = new QPushButton(parent);
        // No push button acts as the default button, so Return in a field presses none.
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    }
    case kind::bevelbutton: return new bevelbutton(parent);
    case kind::label: return new QLabel(parent);
    case kind::groupbox: return new QGroupBox(parent);
    case kind::textfield: return new QLineEdit(parent);
    case kind::textarea: return new QTextEdit(parent);
    case kind::checkbox: return new QCheckBox(parent);
    case kind::radiobutton: return new QRadioButton(parent);
    case kind::popupmenu: return new QComboBox(parent);
    case kind::listbox: {
        auto *l = new listbox(parent);
        listdefaults(l);
        return l;
    }
    case kind::rectangle: return new rectangle(parent);
    case kind::oval: return new oval(parent);
    case kind::progresswheel: return new progresswheel(parent);
    case kind::yxkey: return new kov::yxkey(parent);
    case kind::yxkey3: return new kov::yxkey3(parent);
    case kind::yxpopup: return new kov::yxpopup(parent);
    case kind::yxlistbox: {
        auto *l = new kov::yxlistbox(parent);
        listdefaults(l);
        return l;
    }
    case kind::tftscreen: return new kov::tftscreen(parent);
    case kind::aversion: return new kov::aversion(parent);
    }
    return nullptr;
}

// The settings the stored record cannot hold, applied before it: text size and weight.
void presettings(const record &r, QWidget *w)
{
    // The font changes only when a size or bold is stored. A size alone also sets bold to the
    // record's false value.
    if (r.textsize > 0 || r.bold) {
        QFont f = w->font();
        if (r.textsize > 0)
            f.setPixelSize(r.textsize);
        f.setBold(r.bold);
        w->setFont(f);
    }
}

void linespacing(QTextEdit *t)
{
    QTextCursor c(t->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    // 100 percent proportional height gives single spacing to every block already in the document,
    // so setPlainText must run first.
    f.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    c.mergeBlockFormat(f);
}

void settextcolour(QWidget *w, QPalette::ColorRole role, int rgb)
{
    // nocolour leaves the palette as the control inherited it.
    if (rgb == nocolour)
        return;
    QPalette p = w->palette();
    p.setColor(role, colour(rgb));
    w->setPalette(p);
}

Qt::Alignment horizontal(align a)
{
    switch (a) {
    case align::centre: return Qt::AlignHCenter;
    case align::right: return Qt::AlignRight;
    // Both standard and left give left alignment.
    default: return Qt::AlignLeft;
    }
}

// The record's own settings, kind by kind.
void applysettings(const record &r, QObject *o)
{
    const QString text = r.text ? QString::fromUtf8(r.text) : QString();

    // The first cast that matches wins, so a control matching several branches gets only the
    // settings of the first.
    if (auto *key = qobject_cast<kov::yxkey *>(o)) {
        // every key stores the same four values
        key->putcaption(QStringLiteral("Caption"));
        key->Setlitcl(QColor(0x80, 0xFF, 0x80));
        key->setProperty("border", true);
        key->puttextsize(0);
        key->setFocusPolicy(Qt::NoFocus);
        key->setlabelprefix(r.labelprefix ? QString::fromLatin1(r.labelprefix) : QString());
        if (r.index >= 0)
            key->setindex(r.index);
    } else if (auto *pop = qobject_cast<kov::yxpopup *>(o)) {
        pop->setactive(true);
        if (r.index >= 0)
            pop->setindex(r.index);
    } else if (auto *screen = qobject_cast<kov::tftscreen *>(o)) {
        screen->setFocusPolicy(Qt::NoFocus);
    } else if (auto *panel = qobject_cast<tabpanel *>(o)) {
        for (const QString &caption : lines(r.rows))
            panel->addpage(caption);
    } else if (auto *timer = qobject_cast<QTimer *>(o)) {
        // A repeating timer with a period of r.period milliseconds. build starts it only after its
        // events are bound.
        timer->setSingleShot(false);
        timer->setInterval(r.period);
    } else if (auto *b = qobject_cast<QAbstractButton *>(o)) {
        b->setText(text);   // push and bevel buttons, check boxes, radio buttons
    } else if (auto *v = qobject_cast<kov::aversion *>(o)) {
        v->setText(text);
        v->setAutoFillBackground(true);   // the version label is opaque
    } else if (auto *l = qobject_cast<QLabel *>(o)) {
        l->setText(text);
        l->setWordWrap(r.multiline);
        l->setAlignment(horizontal(r.alignment) | (r.multiline ? Qt::AlignTop : Qt::AlignVCenter));
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        l->setAutoFillBackground(!r.transparent);   // an opaque label fills with the window's colour
        settextcolour(l, QPalette::WindowText, r.textcolour);
    } else if (auto *g = qobject_cast<QGroupBox *>(o)) {
        g->setTitle(text);
    } else if (auto *f = qobject_cast<QLineEdit *>(o)) {
        f->setText(text);
        if (r.alignment != align::standard)
            f->setAlignment(horizontal(r.alignment) | Qt::AlignVCenter);
        settextcolour(f, QPalette::Text, r.textcolour);
    } else if (auto *t = qobject_cast<QTextEdit *>(o)) {
        t->setPlainText(text);
        if (r.linespacing)
            linespacing(t);
        t->setLineWrapMode(QTextEdit::WidgetWidth);
        t->setTabChangesFocus(true);   // Tab leaves the text instead of typing into it
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else if (auto *c = qobject_cast<QComboBox *>(o)) {
        c->addItems(lines(r.rows));
        // The first item is selected; an empty menu has no current item.
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    } else if (auto *rect = qobject_cast<rectangle *>(o)) {
        if (r.fill != nocolour)
            rect->setfillcolor(colour(r.fill));
        // A border colour that is not stored is drawn black, since colour(0) is black.
        rect->setborder(r.border, colour(r.bordercolour == nocolour ? 0 : r.bordercolour),
                        colour(r.bordercolour2 == nocolour ? 0 : r.bordercolour2));
    } else if (auto *ov = qobject_cast<oval *>(o)) {
        if (r.fill != nocolour)
            ov->setfillcolor(colour(r.fill));
        ov->setborder(r.border, colour(r.bordercolour == nocolour ? 0 : r.bordercolour));
    }

    // This check sits outside the chain, so both listbox and yxlistbox get it. The columns are set
    // first because apply sizes at most columnCount columns.
    if (auto *list = qobject_cast<QTableWidget *>(o)) {
        if (r.columns > 0)
            list->setColumnCount(r.columns);
        if (r.widths) {
            list->setProperty(widthsproperty, QString::fromLatin1(r.widths));
            new columnkeeper(list);
            // The first fit uses the stored width less both frame edges, before any resize event.
            // For example, width 300 with a 1-pixel frame leaves 298.
            const int frame = 2 * list->frameWidth();
            columnkeeper::apply(list, r.width - frame);
        }
    }

    // arrays of platform controls keep their index as a property
    if (r.index >= 0 && !qobject_cast<kov::yxkey *>(o) && !qobject_cast<kov::yxpopup *>(o))
        o->setProperty("Index", r.index);
}

struct place {
    QWidget *parent = nullptr;
    // Child geometry subtracts this origin, because records store window positions.
    QPoint origin;   // window position of the parent's top-left corner
};

} // namespace

// Returns the number of event bindings the target refused; zero means every handler was found.
int build(target &t, registry &reg)
{
    QWidget *content = t.content();
    auto *keeper = new anchorkeeper(content);
    // The content widget's baseline is the stored window size, so resizing the window moves the
    // anchored top-level controls.
    keeper->watch(content, QSize(windowrecord::width, windowrecord::height));

    // the record each control was made from, to find where its container stands
    QHash<const QObject *, const record *> recordof;
    // the controls made, with their records, by the widget they were placed on
    QHash<const QWidget *, QList<std::pair<const record *, QWidget *>>> inside;
    tabpanel *panel = nullptr;
    const record *panelrecord = nullptr;
    int refused = 0;

    for (const record &r : records()) {
        // 1. where it goes
        place at{content, QPoint(0, 0)};
        // A named container takes precedence over a page number.
        if (r.in) {
            auto *w = qobject_cast<QWidget *>(reg.find(QString::fromLatin1(r.in), r.inindex));
            // Lookup by a null pointer gives no record, so an unknown container falls back to the
            // content widget at origin 0,0, with a warning.
            const record *c = recordof.value(w);
            if (c && w) {
                at = {w, QPoint(c->left, c->top)};
                keeper->watch(w, QSize(c->width, c->height));
            } else {
                qWarning("layout: container %s of %s is missing", r.in, r.name);
            }
        } else if (r.page >= 0) {
            // Pages belong to the most recently created tab panel. A record with a page number
            // that comes before any panel is placed on the content widget.
            if (panel && panel->page(r.page)) {
                // Page children are offset from the panel's stored corner. Each page gets the
                // panel's stored size as its baseline.
                at = {panel->page(r.page), QPoint(panelrecord->left, panelrecord->top)};
                keeper->watch(at.parent, QSize(panelrecord->width, panelrecord->height));
            } else {
                qWarning("layout: page %d of %s is missing", r.page, r.name);
            }
        }

        // 2. create it, name it and add it to the window
        QObject *o = create(r, at.parent);
        o->setObjectName(objectname(r));
        // The registry key takes the raw name and index, not the object name. For example, "kauto"
        // with index 3 is found as "kauto/3".
        reg.add(QString::fromLatin1(r.name), r.index, o);
        // The pointer points into the static vector from records(), so it stays valid after build
        // returns.
        recordof.insert(o, &r);

        auto *w = qobject_cast<QWidget *>(o);
        if (w) {
            // 3. the settings the stored record cannot hold
            presettings(r, w);
            // 5. the stored record: geometry, visibility, state, settings
            w->setGeometry(QRect(QPoint(r.left, r.top) - at.origin, QSize(r.width, r.height)));
            w->setProperty(anchorsproperty, r.anchors);
            if (r.help)
                w->setToolTip(QString::fromUtf8(r.help));
            w->setEnabled(r.enabled);
            w->setVisible(r.visible);
            // Grouped by the widget that actually holds the control, so the keyboard walk below
            // visits each container's own contents.
            inside[w->parentWidget()].append({&r, w});
        }
        applysettings(r, o);
        // Every later record with a page number goes onto this panel.
        if (auto *p = qobject_cast<tabpanel *>(o)) {
            panel = p;
            panelrecord = &r;
        }

        // 6. its events, in the order stored
        for (const binding &b : r.on) {
            // The first binding without an event ends the list, so bindings after an empty slot
            // are never bound.
            if (!b.event)
                break;
            if (!t.bind(o, QString::fromLatin1(b.event), QString::fromLatin1(b.handler))) {
                qWarning("layout: the window has no handler %s", b.handler);
                ++refused;
            }
        }
        if (auto *timer = qobject_cast<QTimer *>(o))
            timer->start();
    }

    // Keyboard order: within each container by the stored order values, the
    // containers' contents following the container.
    QList<QWidget *> chain;
    // Recursive, so a container's contents come right after the container in the chain, and tab
    // panel pages come in page order.
    std::function<void(QWidget *)> walk = [&](QWidget *container) {
        auto kids = inside.value(container);
        // A stable sort by the tab value, so equal values keep creation order. In the Auto page,
        // kauto index 0, which stores no tab, comes before indexes 1 to 11.
        std::stable_sort(kids.begin(), kids.end(),
                         [](const auto &a, const auto &b) { return a.first->tab < b.first->tab; });
        for (const auto &kid : kids) {
            QWidget *w = kid.second;
            // Controls without Tab focus, such as keys set to NoFocus, stay out of the chain.
            // Their children are still walked.
            if (w->focusPolicy() & Qt::TabFocus)
                chain.append(w);
            if (auto *p = qobject_cast<tabpanel *>(w)) {
                for (int k = 0; k < p->count(); ++k)
                    walk(p->page(k));
            } else {
                walk(w);
            }
        }
    };
    walk(content);
    // Each control is linked to the next, giving one chain in walk order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));

    return refused;
}

void openall(registry &reg)
{
    const QList<QObject *> all = reg.creationorder();
    // Controls are opened in the order they were made, so a container opens before its children.
    for (QObject *o : all) {
        if (auto *key = qobject_cast<kov::yxkey *>(o))
            key->open();
        else if (auto *pop = qobject_cast<kov::yxpopup *>(o))
            pop->open();
        else if (auto *v = qobject_cast<kov::aversion *>(o))
            v->open();
        else if (auto *screen = qobject_cast<kov::tftscreen *>(o))
            screen->open();
        // Any direct opener child emits Open after the control's own open has run.
        if (auto *ev = o->findChild<opener *>(QString(), Qt::FindDirectChildrenOnly))
            Q_EMIT ev->Open();
    }
}

} // namespace kov::layout
