#pragma once
// The grid menu: one menu of the unit's configuration, a title bar with a
// caption above a grid of items, one of which is lit as the current choice.
// One line of the menu-definition file fills it (setmenu): address, caption,
// an unused number and the item texts, TAB-separated. A backslash in an item
// text breaks it onto two lines.
//
// The menu asks its window for the current item of its address (getvalue)
// and reports a click on another item (setvalue). A menu whose address lies
// outside 0 to 255 is drawn but takes no clicks.

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <utility>

class QPainter;

namespace kov {

class yxmenu : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fcolor READ fcolor WRITE setfcolor)
    Q_PROPERTY(QString Textfont MEMBER Textfont)
    Q_PROPERTY(QColor captioncolor MEMBER captioncolor)
    Q_PROPERTY(int textsize MEMBER textsize)
    Q_PROPERTY(QString caption READ caption WRITE Setcaption)
    Q_PROPERTY(int justify READ justify WRITE Setjustify)
    Q_PROPERTY(int barheight MEMBER barheight)
    Q_PROPERTY(int rad MEMBER rad)
    Q_PROPERTY(QStringList array1 READ items)
    Q_PROPERTY(int colmax READ colmax)
    Q_PROPERTY(QColor offcolor MEMBER offcolor)
    Q_PROPERTY(int xw READ xw)
    Q_PROPERTY(int yh READ yh)
    Q_PROPERTY(int itemindex MEMBER itemindex)
    Q_PROPERTY(QColor litcolor MEMBER litcolor)
    Q_PROPERTY(bool bborder MEMBER bborder)
    Q_PROPERTY(QColor bbcolor MEMBER bbcolor)
    Q_PROPERTY(int offset READ offset)
    Q_PROPERTY(int rowcount READ rowcount)
    Q_PROPERTY(int Index READ index WRITE setindex)

public:
    explicit yxmenu(QWidget *parent = nullptr);

    // settable look
    QString Textfont = QStringLiteral("\"tahoma\"");
    QColor captioncolor{0xFF, 0xFF, 0xFF};
    int textsize = 12;
    int barheight = 20;
    int rad = 0;
    QColor offcolor{0xD5, 0xD5, 0xD5};
    int itemindex = 0;
    QColor litcolor{0xC5, 0xFF, 0xC5};
    bool bborder = true;
    QColor bbcolor{0x80, 0x80, 0x80};

    // fixed spacing
    static constexpr int lrsp = 6;   // margin around the grid
    static constexpr int xsp = 12;   // gap between columns (and between lines)
    static constexpr int ysp = 12;   // gap between lines
    static inline const QColor textcolor{0, 0, 0};

    // The window's answer: current item of an address (0 when unset).
    std::function<int(int address)> getvalue;

    int index() const { return m_index; }
    void setindex(int i) { m_index = i; }

    QColor fcolor() const { return m_fcolor; }
    QString caption() const { return m_caption; }
    int justify() const { return m_justify; }
    const QStringList &items() const { return m_array1; }
    int colmax() const { return m_colmax; }
    int xw() const { return m_xw; }
    int yh() const { return m_yh; }
    int offset() const { return m_offset; }
    int rowcount() const { return m_rowcount; }

    // Opening: its two colours, xopen, repaint.
    void open();

    void redraw1(QPainter &g);
    void setfcolor(const QColor &c);      // repaints when it differs
    void Setjustify(int j);               // above 2: message, unchanged
    void Draws(QPainter &g, const QString &text, int x, int y, int w, int mode);
    void Draws123(QPainter &g, const QString &text, int x, int y, int w, int mode);
    void xdraw(QPainter &g);
    void Add2array(const QString &text);
    void Addstr(const QString &text);
    void Clrmenu();                       // empties the menu, repaints
    void setmenu(const QString &line);    // fills from one menu line, no repaint
    void Setcaption(const QString &text); // repaints when it differs

    // Layout arithmetic for the control's current size (also sets xw, yh).
    int columns() const;                  // items per line
    int lines() const;                    // item lines
    QRect itemrect(int k);                // cell of item k
    int hititem(int x, int y);            // item under (x, y), -1 for none

    // Start x of a text of width tw drawn by Draws.
    static int drawsx(int x, int w, qreal tw, int mode);
    // The lines Draws123 draws a text on, with their baselines, for cell
    // width w and baseline y; width measures a text in the current font.
    static QList<std::pair<QString, int>> breaklines(const QString &text, int y, int w,
                                                     const std::function<qreal(const QString &)> &width);

Q_SIGNALS:
    void xopen();
    void setvalue(int address, int item);   // address and item each 0 to 255

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void drawcaption(QPainter &g, int y);
    void sizes();

    QColor m_fcolor{0x00, 0x40, 0x80};
    QString m_caption = QStringLiteral("Undefined");
    int m_justify = 0;
    QStringList m_array1;
    int m_colmax = 0;
    int m_xw = 0;
    int m_yh = 0;
    int m_offset = 0;
    int m_rowcount = 1;
    int m_index = -1;
};

} // namespace kov
