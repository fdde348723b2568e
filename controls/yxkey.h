#pragma once
// The program's custom-drawn key: a rounded rectangle filled in its lit colour
// while lit and in dark blue-grey while not, a centred white caption and a
// thin ring that turns white while the mouse button is held on it.
//
// The key never calls its window: a press and a release raise signals, and the
// window drives the key through its operations and properties.
//
// Properties are written two ways, as the windows need them:
//  - the put… writers (and setProperty) store the value directly and request
//    no repaint;
//  - the operations (setcaption, setlit, setcolor, settag, …) compare where
//    they say so and repaint the key.

#include <QColor>
#include <QString>
#include <QWidget>

class QMouseEvent;
class QPainter;

namespace kov {

class yxkey : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor litcolor READ litcolor WRITE Setlitcl)
    Q_PROPERTY(bool lit READ lit WRITE putlit)
    Q_PROPERTY(QString caption READ caption WRITE putcaption)
    Q_PROPERTY(int textsize READ textsize WRITE puttextsize)
    Q_PROPERTY(bool underline READ underline WRITE putunderline)
    Q_PROPERTY(int Tag READ Tag WRITE puttag)
    Q_PROPERTY(bool kdown READ kdown)
    Q_PROPERTY(int Index READ index WRITE setindex)
    Q_PROPERTY(QString labelprefix READ labelprefix WRITE setlabelprefix)

public:
    explicit yxkey(QWidget *parent = nullptr);

    // Position in the key's control array; -1 for a key outside every array.
    int index() const { return m_index; }
    void setindex(int i) { m_index = i; }

    // The preference prefix the key reads its caption from at open:
    // "cuelabel" for the cue preset keys, "autolabel" for the auto preset
    // keys, empty for every other key (which then opens with an empty caption).
    QString labelprefix() const { return m_labelprefix; }
    void setlabelprefix(const QString &p) { m_labelprefix = p; }

    // Opening, run once after every control of the window exists: font,
    // text size from the height, caption from the preferences, then open1.
    virtual void open();

    // property readers
    QColor litcolor() const { return m_litcolor; }
    bool lit() const { return m_lit; }
    QString caption() const { return m_caption; }
    int textsize() const { return m_textsize; }
    bool underline() const { return m_underline; }
    int Tag() const { return m_tag; }
    bool kdown() const { return m_kdown; }

    // direct writes, no repaint
    void putlit(bool v) { m_lit = v; }
    void putcaption(const QString &c) { m_caption = c; }
    void puttextsize(int s) { m_textsize = s; }
    void putunderline(bool u) { m_underline = u; }
    void puttag(int t) { m_tag = t; }

    // operations
    void redraw(QPainter &g);
    void setcaption(const QString &text);   // repaints only when it differs, case ignored
    void setlit(bool value);                // repaints only when it differs
    void setcolor(const QString &name);     // "red" / "lime" (case ignored); always repaints
    void setheight(int height);
    void tag2caption();
    void settag(int code);                  // only when it differs: Tag, then tag2caption
    void settagnum(int number);
    void settextsize(int size);             // always repaints
    void Togkey();
    void Togglelit();
    void Setvisible(bool visible);
    void Setwidth(int width);
    void drawring(QPainter &g);
    void Setlitcl(const QColor &c);         // no repaint
    // Marks the whole key for repainting; the flag is ignored.
    void Invalidate(bool erase = false);

    // Where the caption is drawn: left edge and baseline for a key of the
    // given size, a caption of width tw and the text size in force.
    static QPoint captionorigin(int w, int h, qreal tw, int textsize);

    // A press that asks for the key's context rather than pressing it: the
    // right button, or the left one with Control held.
    static bool contextualclick(const QMouseEvent *e);

Q_SIGNALS:
    void action();                 // release that ends a normal press
    void mouseup1(int x, int y);   // right after action, release position in key coordinates
    void open1();                  // last step of open
    void mousedown1();             // normal press, after kdown is set
    void rightclick();             // contextual click, in place of everything else

protected:
    // What a click does at its release before mouseup1; the plain key raises action.
    virtual void clicked();

    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QColor m_litcolor{0x00, 0xFF, 0x40};
    bool m_lit = false;
    QString m_caption;
    int m_textsize = 12;
    bool m_underline = false;
    int m_tag = 0;
    bool m_kdown = false;
    int m_index = -1;
    QString m_labelprefix;
    bool m_tracking = false;   // a normal press waits for its release
    Qt::MouseButton m_button = Qt::NoButton;   // the button of that press
};

} // namespace kov
