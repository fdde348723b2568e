#pragma once
// The platform control kinds that Qt has no widget for as they stand: the tab
// panel whose pages share the window's coordinates, the bevel button, the list
// box with its cell-click answer, the rectangle and oval shapes that hold other
// controls, and the progress wheel. Plus the Open event of controls whose class
// has no opening of its own.

#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>
#include <functional>

class QTabBar;

namespace kov::layout {

// The tab panel: a row of tabs over ten pages. Every page covers the whole
// panel (the tabs are drawn above it), so a control on a page stands at its
// window position less the panel's. Only the page of the current value shows.
class tabpanel : public QWidget {
    Q_OBJECT
public:
    explicit tabpanel(QWidget *parent = nullptr);

    // Appends a page with its tab caption; returns the page.
    QWidget *addpage(const QString &caption);
    QWidget *page(int value) const;   // null outside 0 .. count-1
    int count() const;
    QString caption(int value) const;
    QTabBar *tabs() const { return bar; }

    int value() const;                // the tab value shown, 0 to 9
    void setvalue(int v);             // shows that page; raises Change when it differs

Q_SIGNALS:
    void Change();                    // another page is shown

protected:
    void resizeEvent(QResizeEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void showpage(int v);
    QColor interior() const;
    QTabBar *bar;
    QList<QWidget *> pages;
};

// A push-style button that takes no keyboard focus.
class bevelbutton : public QPushButton {
    Q_OBJECT
public:
    explicit bevelbutton(QWidget *parent = nullptr);
};

// The list box: a table with headings and cells. CellClick is asked first on
// every mouse press on a cell (row, column, x, y in the list's viewport); when
// it answers true the list does nothing more with the click.
class listbox : public QTableWidget {
    Q_OBJECT
public:
    explicit listbox(QWidget *parent = nullptr);
    std::function<bool(int row, int column, int x, int y)> CellClick;

protected:
    void mousePressEvent(QMouseEvent *e) override;
};

// The cell editing of every list: as from the list itself, Tab and Shift+Tab
// in a cell being edited go to the next and previous control, the edit kept.
class celldelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    bool eventFilter(QObject *editor, QEvent *e) override;
};

// A filled rectangle with a border whose top and left edges take one colour and
// bottom and right edges another. Controls inside it draw above it.
class rectangle : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillcolor READ fillcolor WRITE setfillcolor)
public:
    explicit rectangle(QWidget *parent = nullptr);
    QColor fillcolor() const { return fill; }
    void setfillcolor(const QColor &c) { fill = c; update(); }
    void setborder(int width, const QColor &topleft, const QColor &bottomright);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor fill{Qt::white};
    int borderwidth = 1;
    QColor tl{Qt::black}, br{Qt::black};
};

// A filled oval with a border, filling its rectangle. Controls inside it draw above it.
class oval : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fillcolor READ fillcolor WRITE setfillcolor)
public:
    explicit oval(QWidget *parent = nullptr);
    QColor fillcolor() const { return fill; }
    void setfillcolor(const QColor &c) { fill = c; update(); }
    void setborder(int width, const QColor &colour);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QColor fill{Qt::white};
    int borderwidth = 1;
    QColor bordercolour{Qt::black};
};

// The busy indicator.
class progresswheel : public QProgressBar {
    Q_OBJECT
public:
    explicit progresswheel(QWidget *parent = nullptr);
};

// The Open event of a control whose class has none of its own (the platform
// kinds and yxlistbox). openall() raises it after the control's own opening.
class opener : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
Q_SIGNALS:
    void Open();
};

// The control's Open event source, made on first use as a child of the control.
opener *openevent(QObject *control);

} // namespace kov::layout
