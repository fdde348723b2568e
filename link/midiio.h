#pragma once
// The comms window: the one way out to the unit (outlong), the input poll,
// the two port selectors, the traffic lists and the ack and error counters.
// It exists once, created by the first instance(); creating it lists the MIDI
// devices and reopens the remembered ports.

#include "link/mainlink.h"
#include "link/midibackend.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace kov {

class midiin;
class midiout;

// The 50 ms input poll. Each tick reads the pending events of the input
// selector's stream one at a time and raises newdata with each; at most
// maxevents per tick, the rest follow at the next tick in order.
class miditimer : public QTimer {
    Q_OBJECT
public:
    static constexpr int maxevents = 1000;

    explicit miditimer(QObject *parent = nullptr);
    midiin *source = nullptr;  // the selector whose stream is polled
    midievent d{};             // the last event read
    QByteArray s;              // its four bytes

    void tick();

Q_SIGNALS:
    void newdata(const QByteArray &event);

private:
    bool ticking = false;
};

class midiio : public QWidget, public commsview {
    Q_OBJECT
public:
    static constexpr int maxrows = 2000;   // each list keeps its newest rows

    static midiio *instance();   // creates and opens the window on first use
    static bool exists();
    static void reset();         // destroys the window and closes its ports

    // controls, in creation order
    QGroupBox *GroupBox1 = nullptr;
    midiin *midiin1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    midiout *midiout1 = nullptr;
    QPushButton *krefresk = nullptr;
    QPushButton *khide = nullptr;
    QTreeWidget *eListin = nullptr;
    QTreeWidget *eListout = nullptr;
    QPushButton *kclear = nullptr;
    QGroupBox *GroupBox7 = nullptr;
    QLineEdit *midistring = nullptr;
    QPushButton *sendmidi = nullptr;
    QGroupBox *GroupBox8 = nullptr;
    QLabel *ackcount = nullptr;
    miditimer *miditimer1 = nullptr;
    QTreeWidget *eListblk = nullptr;
    QCheckBox *yxmac = nullptr;
    QGroupBox *GroupBox9 = nullptr;
    QLabel *lasterror = nullptr;
    QLabel *errorcount = nullptr;

    int ackcnt = 0;
    int errorcounter = 0;

    // commsview
    bool fvisible() const override { return fvis; }
    bool eventsvisible() const override { return true; }
    void addinputevent(const QString &row) override;
    void outlong(const QByteArray &message) override;
    void incack() override;

    void outshort(const QByteArray &message);
    void setvisible(bool show);
    void togvisible();
    void Midiok();
    void Refreshmidi();
    // Closes both ports' streams and stops the input poll; the selectors
    // keep their rows.
    void closeports();
    void Showpacket(const QByteArray &event);
    // One run of the input poll (the timer's tick): lists are trimmed and
    // repainted once at its end.
    void poll();

    // handlers
    void midiin1_threadkill();
    void midiin1_threadrun();
    void krefresk_Action();
    void khide_Action();
    void kclear_Action();
    void sendmidi_Action();
    void yxmac_Action();
    void miditimer1_newdata(const QByteArray &event);

    // A framed System Exclusive message: F0 first, F7 last, every byte
    // between them below 0x80. Only such a message is ever written.
    static bool framed(const QByteArray &message);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    midiio();
    ~midiio() override;
    void open();
    void addrow(QTreeWidget *list, const QString &text, bool top);
    void trim(QTreeWidget *list);
    void trimall();
    void writefailed(const QString &text);

    struct locked {
        QWidget *w;
        QRect r;       // position and size in the window as laid out
        int locks;
    };
    QList<locked> lockedcontrols;
    void place(QWidget *w, int left, int top, int width, int height, int locks);

    bool fvis = false;
    int batch = 0;   // > 0 while a poll runs: lists are trimmed at its end
    bool suspended = false;   // updates held back until the poll ends
};

} // namespace kov
