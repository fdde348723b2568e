/*
 * Builds and runs the MIDI comms window. It owns the input and output port selectors, logs traffic
 * in three lists, sends System Exclusive messages typed by hand or handed to outlong, and polls
 * the input stream on a timer. instance creates the single window on first use, registers it as
 * the commsview and opens both ports. On each timer timeout poll runs tick, which reads up to
 * maxevents pending events from the input selector's stream; each event goes to Showpacket and
 * midisr::parsemidimb3. While a poll runs, batch is above zero, so row trimming and repainting
 * wait until it ends, and resizes move controls through the lock bits recorded at placement.
 */
#include "link/midiio.h"

#include "link/midi7d.h"
#include "link/midiin.h"
#include "link/midiout.h"
#include "link/midisr.h"
#include "link/ui.h"
#include "link/yxsr.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>

namespace kov {

namespace {

// The window instance() made; null before the first call and after reset.
midiio *shared = nullptr;

// The size the place coordinates are written for; resizeEvent measures growth from it.
constexpr int designwidth = 985;
constexpr int designheight = 409;

// The edges a control keeps its distance to when the window is resized. Left and top alone is the
// default and needs no tracking.
enum lock { lockleft = 1, locktop = 2, lockright = 4, lockbottom = 8 };

// A one-column tree widget without root decoration, used as a plain row list with a header.
QTreeWidget *makelist(QWidget *parent, const char *name, const QString &heading)
{
    auto *l = new QTreeWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setColumnCount(1);
    l->setHeaderLabels({heading});
    l->setHeaderHidden(false);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->header()->setStretchLastSection(true);
    return l;
}

// Texts inside a group box keep the system font at its default size, not
// the group box's own.
void systemfont(QWidget *w)
{
    QFont f = w->font();
    f.setPointSizeF(QApplication::font().pointSizeF());
    w->setFont(f);
}

} // namespace

// --- the poll timer ---

// The owner connects timeout to its poll, which runs tick.
miditimer::miditimer(QObject *parent) : QTimer(parent) { setInterval(50); }

void miditimer::tick()
{
    // ticking blocks re-entry: a handler that runs a nested event loop could otherwise start a
    // second tick on the same stream.
    if (ticking || !source || !source->stream)
        return;
    ticking = true;
    midistream *stream = source->stream.get();
    // At most maxevents events are read per tick. The loop ends as soon as nothing is pending or
    // poll reports an error.
    for (int n = 0; n < maxevents; ++n) {
        if (stream->poll() <= 0)
            break;
        // Only a successful read emits; the four event bytes are copied into s and sent as a
        // 4-byte array.
        if (stream->read(d) > 0) {
            s = QByteArray(reinterpret_cast<const char *>(d.data()), 4);
            Q_EMIT newdata(s);
        }
        // a handler may have replaced the stream (a port change in a modal box)
        if (!source->stream || source->stream.get() != stream)
            break;
    }
    ticking = false;
}

// --- the window ---

midiio *midiio::instance()
{
    // The window is created once and registered as the commsview before its ports are opened.
    if (!shared) {
        shared = new midiio;
        commsview::setinstance(shared);
        shared->open();
    }
    return shared;
}

bool midiio::exists() { return shared != nullptr; }

void midiio::reset()
{
    // shared and the commsview registration are cleared before the delete, so exists() is already
    // false and the destructor finds itself unregistered.
    midiio *w = shared;
    shared = nullptr;
    commsview::setinstance(nullptr);
    delete w;
}

void midiio::place(QWidget *w, int left, int top, int width, int height, int locks)
{
    // positions are given in window coordinates; a control inside a group
    // box is placed relative to it
    QPoint at(left, top);
    // For example, midiin1 at (10, 21) inside GroupBox1 at (5, 0) lands at (5, 21) within the box.
    if (QWidget *p = w->parentWidget(); p && p != this)
        at -= p->pos();
    w->setGeometry(QRect(at, QSize(width, height)));
    // Only direct children with a lock other than left and top are recorded, with their design
    // geometry. Controls inside group boxes move with their box.
    if (w->parentWidget() == this && locks != (lockleft | locktop))
        lockedcontrols.append({w, w->geometry(), locks});
}

// CustomizeWindowHint with only the title and minimise hints leaves the window without a close or
// maximise button; khide hides it.
midiio::midiio() : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("midiio"));
    setWindowTitle(QStringLiteral("Select Midi Input and Output Ports"));
    resize(designwidth, designheight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The window is centred on the first screen's available area when that area is valid;
    // otherwise the window system places it.
    const QRect screen = ui::instance()->availablegeometry(0);
    if (screen.isValid())
        move(screen.center() - QPoint(designwidth / 2, designheight / 2));

    // Group titles use 12 point; systemfont gives the selectors inside them the default size
    // again.
    QFont groupfont = font();
    groupfont.setPointSize(12);

    GroupBox1 = new QGroupBox(QStringLiteral("Midi Input"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(groupfont);
    place(GroupBox1, 5, 0, 320, 48, lockleft | locktop);

    midiin1 = new midiin(GroupBox1);
    midiin1->setObjectName(QStringLiteral("midiin1"));
    systemfont(midiin1);
    place(midiin1, 10, 21, 310, 20, lockleft | locktop);

    GroupBox2 = new QGroupBox(QStringLiteral("Midi Output"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFont(groupfont);
    place(GroupBox2, 333, 0, 320, 47, lockleft | locktop);

    midiout1 = new midiout(GroupBox2);
    midiout1->setObjectName(QStringLiteral("midiout1"));
    systemfont(midiout1);
    place(midiout1, 338, 20, 310, 19, lockleft | locktop);

    krefresk = new QPushButton(QStringLiteral("Refresh"), this);
    krefresk->setObjectName(QStringLiteral("krefresk"));
    place(krefresk, 211, 60, 95, 20, lockleft | locktop);

    khide = new QPushButton(QStringLiteral("Hide"), this);
    khide->setObjectName(QStringLiteral("khide"));
    place(khide, 670, 368, 80, 20, lockbottom);

    eListin = makelist(this, "eListin", QStringLiteral("Input Events"));
    place(eListin, 5, 88, 803, 124, lockleft | locktop | lockright);

    eListout = makelist(this, "eListout", QStringLiteral("Output Events"));
    place(eListout, 5, 224, 971, 129, lockleft | locktop | lockright | lockbottom);

    kclear = new QPushButton(QStringLiteral("Clear"), this);
    kclear->setObjectName(QStringLiteral("kclear"));
    place(kclear, 591, 368, 65, 20, lockbottom);

    GroupBox7 = new QGroupBox(QStringLiteral("Test Midi TX String"), this);
    GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
    place(GroupBox7, 5, 349, 572, 44, lockleft | lockbottom);

    midistring = new QLineEdit(GroupBox7);
    midistring->setObjectName(QStringLiteral("midistring"));
    midistring->setFrame(true);
    {
        QPalette p = midistring->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, Qt::black);
        midistring->setPalette(p);
    }
    place(midistring, 15, 367, 436, 22, lockleft | lockbottom);

    sendmidi = new QPushButton(QStringLiteral("Send"), GroupBox7);
    sendmidi->setObjectName(QStringLiteral("sendmidi"));
    place(sendmidi, 474, 369, 80, 18, lockleft | lockbottom);

    GroupBox8 = new QGroupBox(QStringLiteral("Ack Count"), this);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    place(GroupBox8, 664, 0, 86, 59, lockleft | locktop);

    ackcount = new QLabel(QStringLiteral("0"), GroupBox8);
    ackcount->setObjectName(QStringLiteral("ackcount"));
    ackcount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(ackcount, 684, 27, 46, 20, lockleft | locktop);

    miditimer1 = new miditimer(this);
    miditimer1->setObjectName(QStringLiteral("miditimer1"));
    // tick reads from whatever stream midiin1 holds at that moment.
    miditimer1->source = midiin1;

    eListblk = makelist(this, "eListblk", QStringLiteral("Input Blocks"));
    place(eListblk, 820, 88, 159, 124, locktop | lockright);

    yxmac = new QCheckBox(QStringLiteral("mac i/p correct"), this);
    yxmac->setObjectName(QStringLiteral("yxmac"));
    place(yxmac, 656, 60, 124, 20, lockleft | locktop);

    GroupBox9 = new QGroupBox(QStringLiteral("Errors"), this);
    GroupBox9->setObjectName(QStringLiteral("GroupBox9"));
    place(GroupBox9, 376, 51, 247, 34, lockleft | locktop);

    lasterror = new QLabel(QStringLiteral("0"), GroupBox9);
    lasterror->setObjectName(QStringLiteral("lasterror"));
    lasterror->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(lasterror, 547, 58, 64, 20, lockleft | locktop);

    errorcount = new QLabel(QStringLiteral("0"), GroupBox9);
    errorcount->setObjectName(QStringLiteral("errorcount"));
    errorcount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    place(errorcount, 463, 59, 50, 20, lockleft | locktop);

    // The input selector stops the timer before it changes its stream and restarts it after each
    // open attempt, so tick never polls a stream while it is being replaced.
    connect(midiin1, &midiin::threadkill, this, &midiio::midiin1_threadkill);
    connect(midiin1, &midiin::threadrun, this, &midiio::midiin1_threadrun);
    // A change in either selector reports again whether both ports are open.
    connect(midiin1, &midiin::change1, this, &midiio::Midiok);
    connect(midiout1, &midiout::change1, this, &midiio::Midiok);
    connect(krefresk, &QPushButton::clicked, this, &midiio::krefresk_Action);
    connect(khide, &QPushButton::clicked, this, &midiio::khide_Action);
    connect(kclear, &QPushButton::clicked, this, &midiio::kclear_Action);
    connect(sendmidi, &QPushButton::clicked, this, &midiio::sendmidi_Action);
    connect(yxmac, &QCheckBox::toggled, this, &midiio::yxmac_Action);
    connect(miditimer1, &miditimer::newdata, this, &midiio::miditimer1_newdata);
    // the timer's tick runs inside a poll, so the lists are trimmed once
    connect(miditimer1, &QTimer::timeout, this, &midiio::poll);
}

midiio::~midiio()
{
    miditimer1->stop();
    // The window unregisters itself only if it is still the registered commsview.
    if (commsview::instance() == this)
        commsview::setinstance(nullptr);
}

void midiio::open()
{
    midiin1->open();
    midiout1->open();
}

void midiio::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Growth is measured from the design size, and each control starts from its recorded design
    // rectangle, so repeated resizes never add up. For example, width 1085 gives dx = 100: eListin
    // (left, top, right) widens from 803 to 903, and eListblk (top, right) moves from x 820 to
    // 920.
    const int dx = width() - designwidth;
    const int dy = height() - designheight;
    for (const locked &c : std::as_const(lockedcontrols)) {
        QRect r = c.r;
        if (c.locks & lockright) {
            // A control locked on both sides stretches, never below zero width; a control locked
            // on the right only moves.
            if (c.locks & lockleft)
                r.setWidth(qMax(0, r.width() + dx));
            else
                r.moveLeft(r.left() + dx);
        }
        if (c.locks & lockbottom) {
            if (c.locks & locktop)
                r.setHeight(qMax(0, r.height() + dy));
            else
                r.moveTop(r.top() + dy);
        }
        c.w->setGeometry(r);
    }
}

// --- lists ---

void midiio::trim(QTreeWidget *list)
{
    const int surplus = list->topLevelItemCount() - maxrows;
    if (surplus <= 0)
        return;
    // "Input Blocks" grows at the bottom, the others at the top: the oldest go
    const int from = list == eListblk ? 0 : maxrows;
    // With maxrows + 3 rows, rows maxrows to maxrows + 2 go from top-growing lists, and rows 0 to
    // 2 go from Input Blocks.
    list->model()->removeRows(from, surplus);
}

void midiio::trimall()
{
    trim(eListin);
    trim(eListout);
    trim(eListblk);
}

void midiio::addrow(QTreeWidget *list, const QString &text, bool top)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    if (top)
        list->insertTopLevelItem(0, item);
    else
        list->addTopLevelItem(item);
    // Outside a poll each new row is trimmed at once; inside one, trimall trims when the poll
    // ends.
    if (batch == 0)
        trim(list);
}

void midiio::addinputevent(const QString &row) { addrow(eListin, row, true); }

// --- output ---

bool midiio::framed(const QByteArray &message)
{
    // F0 7D 7F 01 F7 passes. F0 90 F7 fails on the 90, and so does anything that does not start
    // with F0 and end with F7.
    if (message.size() < 2 || uint8_t(message.front()) != 0xF0 || uint8_t(message.back()) != 0xF7)
        return false;
    for (qsizetype i = 1; i + 1 < message.size(); ++i) {
        if (uint8_t(message.at(i)) >= 0x80)
            return false;
    }
    return true;
}

void midiio::writefailed(const QString &text)
{
    // Errors add up for the window's whole lifetime; the label shows only the latest text.
    ++errorcounter;
    lasterror->setText(text);
    errorcount->setText(QString::number(errorcounter));
}

void midiio::outlong(const QByteArray &message)
{
    // A message is sent only when the output port is open and the message is framed. Otherwise it
    // is still logged, marked as not sent.
    const bool send = midiout1->portopen && framed(message);
    // Rows are logged only while fvis is set.
    if (fvis) {
        QString row = QStringLiteral("Output: Long Data ") + yxsr::mb2hex(message, int(message.size()))
            + QStringLiteral("  ") + midi7d::cmdstring;
        if (!send)
            row += (midi7d::cmdstring.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(not sent)");
        addrow(eListout, row, true);
    }
    // cmdstring labels exactly one message: it is emptied whether or not the row was logged or the
    // message sent.
    midi7d::cmdstring.clear();
    // A nonzero result from the selector counts as a write error.
    if (send && midiout1->outlong(message) != 0)
        writefailed(QStringLiteral("Outlong Error"));
}

void midiio::outshort(const QByteArray &message)
{
    // A short message needs an open port and at least one byte.
    const bool send = midiout1->portopen && !message.isEmpty();
    if (fvis) {
        QString row = QStringLiteral("Output: Short Data ") + yxsr::mb2hex(message, int(message.size()));
        if (!send)
            row += QStringLiteral("(not sent)");
        addrow(eListout, row, true);
    }
    if (send && midiout1->outshort(message) != 0)
        writefailed(QStringLiteral("Outshort Error"));
}

// --- showing ---

void midiio::setvisible(bool show)
{
    // fvis, not the widget's own visibility, decides logging and what togvisible toggles.
    fvis = show;
    if (show) {
        QWidget::show();
        raise();
        activateWindow();
    } else {
        hide();
    }
}

void midiio::togvisible() { setvisible(!fvis); }

void midiio::incack()
{
    ++ackcnt;
    ackcount->setText(QString::number(ackcnt));
}

void midiio::Midiok()
{
    // The main window is told the link works only when both ports are open.
    const bool ok = midiin1->portopen && midiout1->portopen;
    mainlink::instance()->setmidiok(ok);
}

void midiio::closeports()
{
    midiin1->closeport();
    midiout1->closeport();
}

void midiio::Refreshmidi()
{
    // re-initialising PortMidi frees every stream: the ports are closed
    // first, so that no selector takes a freed stream for an open one and
    // nothing is written before both are open again
    closeports();
    midibackend::instance()->reinit();
    midiin1->Refresh();
    midiout1->Refresh();
    // Midiok then reports the ports' state after the refresh.
    Midiok();
}

void midiio::Showpacket(const QByteArray &event)
{
    if (!fvis)
        return;
    // An event whose first byte is F0 starts a new System Exclusive message, so Input Blocks is
    // cleared and shows one message's events at a time.
    if (!event.isEmpty() && uint8_t(event.front()) == 0xF0)
        eListblk->clear();
    // Blocks are appended at the bottom, four bytes each, in arrival order.
    addrow(eListblk, yxsr::mb2hex(event, 4), false);
}

void midiio::poll()
{
    // batch counts nested polls; only the outermost one trims the lists and turns repainting back
    // on.
    ++batch;
    miditimer1->tick();
    --batch;
    if (batch == 0) {
        trimall();
        // Repainting is switched back on only if miditimer1_newdata switched it off during this
        // poll.
        if (suspended) {
            suspended = false;
            setUpdatesEnabled(true);
        }
    }
}

// --- handlers ---

void midiio::midiin1_threadkill() { miditimer1->stop(); }

// This is the same 50 ms interval the constructor sets.
void midiio::midiin1_threadrun() { miditimer1->start(50); }

void midiio::krefresk_Action() { Refreshmidi(); }

void midiio::khide_Action()
{
    // The link state is reported again before the window hides.
    Midiok();
    setvisible(false);
}

void midiio::kclear_Action()
{
    // Input Blocks is left as it is.
    eListin->clear();
    eListout->clear();
}

void midiio::yxmac_Action() { midisr::macflag = yxmac->isChecked(); }

void midiio::miditimer1_newdata(const QByteArray &event)
{
    // within a poll the window repaints once, at its end
    if (batch > 0 && !suspended && updatesEnabled()) {
        // suspended records that this poll switched updates off, so poll turns them back on. If
        // updates were already off for another reason, they are left alone.
        suspended = true;
        setUpdatesEnabled(false);
    }
    // Every event is parsed, but Showpacket logs it only while the window is shown.
    Showpacket(event);
    midisr::parsemidimb3(event);
}

void midiio::sendmidi_Action()
{
    QString text = midistring->text();
    if (text.isEmpty())
        return;
    QByteArray bytes;
    while (!text.isEmpty()) {
        const QString token = yxsr::splitspace2(text);
        // an empty token (two spaces in a row) stands for 00
        bool ok = token.isEmpty();
        uint value = 0;
        // Tokens longer than two characters are rejected, so each value fits one byte: F0 parses
        // to 240, while 100 fails.
        if (!ok && token.size() <= 2)
            value = token.toUInt(&ok, 16);
        // A leading sign is refused even where toUInt would accept it.
        if (!ok || token.startsWith(QLatin1Char('+')) || token.startsWith(QLatin1Char('-'))) {
            ui::instance()->message(QStringLiteral("Not a hex byte: \"%1\". Type each byte as one or two "
                                                   "hex digits, separated by spaces.")
                                        .arg(token));
            return;
        }
        bytes.append(char(value));
    }
    // The whole typed message must be framed; for example, F0 7E 7F 01 00 F7 passes.
    if (!framed(bytes)) {
        ui::instance()->message(QStringLiteral("Only a System Exclusive message can be sent: it begins "
                                               "with F0, ends with F7 and holds only bytes below 80 "
                                               "between them."));
        return;
    }
    // outlong logs the message and sends it only while the output port is open; a pending
    // cmdstring still labels it.
    outlong(bytes);
}

} // namespace kov
