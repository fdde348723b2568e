#pragma once
// The emulation of the unit's 480 x 272 colour screen: eight level meters with
// peak marks, the page line, the input and cue-output columns, the SPL box,
// six status indicators, the adjust overlay and two rows of soft keys.
//
// The control keeps the screen's whole state itself. The main window writes it
// through the setters below and asks for one repaint (update()) once a batch is
// written; only setmetersize, adjust, incscreen, solo and mute repaint on their
// own. Names come from the window through the answering events; an unset event
// answers "", 0 or false. Every coordinate is given for the screen at scale 10
// (480 x 272) and scaled by metersize, in tenths.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QPainter;

namespace kov {

class tftscreen : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int metersize READ metersize)
    Q_PROPERTY(QStringList meterlabels READ meterlabels)
    Q_PROPERTY(QList<int> meterorder READ meterorder)
    Q_PROPERTY(QStringList levellabels READ levellabels)
    Q_PROPERTY(QList<int> metervalue READ metervalue)
    Q_PROPERTY(QList<int> peakvalue READ peakvalue)
    Q_PROPERTY(QList<int> peakcl READ peakcl)
    Q_PROPERTY(QStringList mutecaltxt READ mutecaltxt)
    Q_PROPERTY(QStringList monobtxt READ monobtxt)
    Q_PROPERTY(QStringList talkbtxt READ talkbtxt)
    Q_PROPERTY(QStringList listentxt READ listentxt)
    Q_PROPERTY(QStringList sparetxt READ sparetxt)
    Q_PROPERTY(QStringList recplaytxt READ recplaytxt)
    Q_PROPERTY(int listenno READ listenno)
    Q_PROPERTY(int mutecalno READ mutecalno)
    Q_PROPERTY(int monobno READ monobno)
    Q_PROPERTY(int talkbno READ talkbno)
    Q_PROPERTY(int spareno READ spareno)
    Q_PROPERTY(int recplayno READ recplayno)
    Q_PROPERTY(int spl READ spl)
    Q_PROPERTY(QList<bool> inputstate READ inputstate)
    Q_PROPERTY(QList<int> qoutcl READ qoutcl)
    Q_PROPERTY(bool adjuston READ adjuston)
    Q_PROPERTY(int adjustno READ adjustno)
    Q_PROPERTY(QStringList adjustlables READ adjustlables)
    Q_PROPERTY(int adjustvalue READ adjustvalue)
    Q_PROPERTY(bool ubank READ ubank)
    Q_PROPERTY(QList<bool> bottomrowlit READ bottomrowlit)
    Q_PROPERTY(int screenno READ screenno)
    Q_PROPERTY(QStringList pagename READ pagename)
    Q_PROPERTY(QList<int> meterstate READ meterstate)
    Q_PROPERTY(int defaultmono READ defaultmono WRITE setdefaultmono)
    Q_PROPERTY(QStringList speakertxt READ speakertxt)
    Q_PROPERTY(int speakerno READ speakerno)
    Q_PROPERTY(QList<int> meterstatex READ meterstatex)
    Q_PROPERTY(int speakerbank READ speakerbank)
    Q_PROPERTY(bool inputsum READ inputsum)
    Q_PROPERTY(bool abflag READ abflag WRITE setabflag)
    Q_PROPERTY(QStringList micline READ micline)
    Q_PROPERTY(int mpage READ mpage)
    Q_PROPERTY(QStringList mpagenames READ mpagenames)
    Q_PROPERTY(int messageno READ messageno)
    Q_PROPERTY(QStringList messagetxt READ messagetxt)

public:
    explicit tftscreen(QWidget *parent = nullptr);
    ~tftscreen() override;

    // Events that return an answer (unset: "", 0 or false).
    std::function<QString(int key, bool bankb)> getuserlables;   // soft keys of pages 0 and 5
    std::function<QString(int channel)> getspeakerchanels;       // soft keys of pages 1 and 4
    std::function<QString(int input)> getinputlables;            // inputs column, listen box, page 2
    std::function<void(const QString &text)> showerror;          // invalid page or adjust label
    std::function<int()> getKOV1type;                            // declared; the screen never asks
    std::function<QString()> getKOVname;                         // appended to the page line message
    std::function<bool()> getButtonEnabled;                      // clicks act only when true
    std::function<QString(int output)> getQoutLables;            // cue-output column, page 5

    // The open step: fills the text tables, the meter order and the start values.
    void open();

    // Paints the whole screen on p (the paint event calls it).
    void Redraw(QPainter &p);

    // Scale in tenths (10, 15, 20 or 25); resizes the control to s(480) x s(272); repaints.
    void setmetersize(int size);
    // x of the centre of meter position i, y of scale mark j, in control pixels.
    int metercenter(int i) const;
    int metermark(int j) const;

    // Setters. Indices outside their array are ignored. Only adjust, incscreen,
    // solo and mute repaint.
    void updatemeters(int channel, int level);
    void updatepeak(int channel, int position, int colourcode);
    void updatemeterorder(int order);                  // 0 to 3; other numbers change nothing
    void updateindicators(int indicator, int value);   // 0 listen, 1 mute/cal, 2 mono/bus, 3 talkback, 4 spare, 5 rec/play
    void updatespl(int value);
    void updateinputs(int input, bool selected);
    void updateqouts(int output, int colourcode);
    void adjust(bool shown, int labelindex, int value);
    void updateubank(bool bankb);
    void updatebottomrow(int key, bool lit);
    void incscreen();
    void toggleubank();
    void solo(int channel);
    void mute(int channel);
    void updatepage(int page);
    void updatespeaker(int speakerset);
    void updatespeakerbank(int bank);
    void updatespeakerstate(int channel, int state);
    void updateinputsum(bool on);
    void updatempage(int page);
    void updatemessage(int index);
    // Written directly by the main window.
    void setdefaultmono(int value);
    void setabflag(bool a);

    // The mouse-down handler, given the point in control pixels; true when the
    // click is taken. It asks for no repaint of its own.
    bool mousedown(int x, int y);

    // State, as the properties above.
    int metersize() const { return st.metersize; }
    QStringList meterlabels() const;
    QList<int> meterorder() const;
    QStringList levellabels() const;
    QList<int> metervalue() const;
    QList<int> peakvalue() const;
    QList<int> peakcl() const;
    QStringList mutecaltxt() const;
    QStringList monobtxt() const;
    QStringList talkbtxt() const;
    QStringList listentxt() const;
    QStringList sparetxt() const;
    QStringList recplaytxt() const;
    int listenno() const { return st.listenno; }
    int mutecalno() const { return st.mutecalno; }
    int monobno() const { return st.monobno; }
    int talkbno() const { return st.talkbno; }
    int spareno() const { return st.spareno; }
    int recplayno() const { return st.recplayno; }
    int spl() const { return st.spl; }
    QList<bool> inputstate() const;
    QList<int> qoutcl() const;
    bool adjuston() const { return st.adjuston; }
    int adjustno() const { return st.adjustno; }
    QStringList adjustlables() const;
    int adjustvalue() const { return st.adjustvalue; }
    bool ubank() const { return st.ubank; }
    QList<bool> bottomrowlit() const;
    int screenno() const { return st.screenno; }
    QStringList pagename() const;
    QList<int> meterstate() const;
    int defaultmono() const { return st.defaultmono; }
    QStringList speakertxt() const;
    int speakerno() const { return st.speakerno; }
    QList<int> meterstatex() const;
    int speakerbank() const { return st.speakerbank; }
    bool inputsum() const { return st.inputsum; }
    bool abflag() const { return st.abflag; }
    QStringList micline() const;
    int mpage() const { return st.mpage; }
    QStringList mpagenames() const;
    int messageno() const { return st.messageno; }
    QStringList messagetxt() const;

Q_SIGNALS:
    // Declared for the window; nothing raises it.
    void userkeyout();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    struct state {
        int metersize = 1;
        std::array<QString, 8> meterlabels;
        std::array<int, 8> meterorder{};
        std::array<QString, 8> levellabels;
        std::array<int, 8> metervalue{};
        std::array<int, 8> peakvalue{};
        std::array<int, 8> peakcl{};
        std::array<QString, 5> mutecaltxt;
        std::array<QString, 10> monobtxt;
        std::array<QString, 4> talkbtxt;
        std::array<QString, 7> listentxt;
        std::array<QString, 5> sparetxt;
        std::array<QString, 4> recplaytxt;
        int listenno = 0;
        int mutecalno = 0;
        int monobno = 0;
        int talkbno = 0;
        int spareno = 0;
        int recplayno = 0;
        int spl = 0;
        std::array<bool, 8> inputstate{};
        std::array<int, 5> qoutcl{};
        bool adjuston = false;
        int adjustno = 0;
        std::array<QString, 24> adjustlables;
        int adjustvalue = 0;
        bool ubank = false;
        std::array<bool, 8> bottomrowlit{};
        int screenno = 0;
        std::array<QString, 6> pagename;
        std::array<int, 8> meterstate{};
        int defaultmono = 0;
        std::array<QString, 3> speakertxt;
        int speakerno = 0;
        std::array<int, 8> meterstatex{};
        int speakerbank = 0;
        bool inputsum = false;
        bool abflag = true;
        QStringList micline;   // empty until open
        int mpage = 0;
        std::array<QString, 17> mpagenames;
        int messageno = 0;
        std::array<QString, 5> messagetxt;
    };
    state st;

    // The parts of the screen that change only with the size and the scale
    // texts: black screen, grey band, tick lines, meter troughs.
    QImage backdrop;
    int backdropsize = -1;

    // Laid-out texts and fonts, by pixel size, kept between paints.
    struct textcache;
    std::unique_ptr<textcache> texts;
    int textsize = 1;   // the current text size while painting

    int s(int k) const;
    int setsize(QPainter &p, int size);
    double textwidth(const QString &t);
    void text(QPainter &p, int x, int y, const QString &t, const QColor &c);
    QString inputlable(int input) const;
    QString qoutlable(int output) const;
    void buildbackdrop();

    void drawbg(QPainter &p);
    void drawlines(QPainter &p);
    void drawmeterbacks(QPainter &p);
    void drawmeters(QPainter &p);
    void drawmeterlabels(QPainter &p);
    void drawmeterlevels(QPainter &p);
    void drawpagelabels(QPainter &p);
    void drawinputs(QPainter &p);
    void drawqouts(QPainter &p);
    void drawbottomrow(QPainter &p);
    void drawspl(QPainter &p);
    void drawindicators(QPainter &p);
    void drawadjust(QPainter &p);
};

} // namespace kov
