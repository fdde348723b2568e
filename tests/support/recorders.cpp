#include "support/recorders.h"

#include "link/midi7d.h"

namespace kov {

recordingmain::recordingmain() { mainlink::setinstance(this); }
recordingmain::~recordingmain()
{
    if (mainlink::instance() == this)
        mainlink::setinstance(nullptr);
}

void recordingmain::record(const char *name, const QByteArray &arg)
{
    ++ncalls;
    // ncalls grows even when keepcalls is false, so benchmarks can count calls without storing
    // them.
    if (keepcalls)
        calls.append({QString::fromLatin1(name), arg});
}

QStringList recordingmain::names() const
{
    QStringList l;
    for (const call &c : calls)
        l.append(c.name);
    return l;
}

QByteArray recordingmain::lastarg(const QString &name) const
{
    // Searches from the end so the latest call of that name wins.
    for (auto it = calls.crbegin(); it != calls.crend(); ++it)
        if (it->name == name)
            return it->arg;
    return QByteArray();
}

void recordingmain::clear()
{
    calls.clear();
    // The counter is reset too, so with keepcalls on ncalls matches calls.size() again.
    ncalls = 0;
}

void recordingmain::setcorerev(const QString &s) { record("setcorerev", s.toUtf8()); }
void recordingmain::setmainrev(const QString &s) { record("setmainrev", s.toUtf8()); }
void recordingmain::setipaddr(const QString &s) { record("setipaddr", s.toUtf8()); }

// The argument is two bytes, meter then level; meter 3 and level 200 record 03 C8.
void recordingmain::Updmeters2(uint8_t meter, uint8_t level)
{
    QByteArray a;
    a.append(char(meter));
    a.append(char(level));
    record("Updmeters2", a);
}

void recordingmain::gpindisplay(uint8_t bits) { record("gpindisplay", QByteArray(1, char(bits))); }
// true is recorded as byte 1, false as byte 0.
void recordingmain::setmidiok(bool ok) { record("setmidiok", QByteArray(1, char(ok ? 1 : 0))); }

recordingprogress::recordingprogress() { progressview::setinstance(this); }
recordingprogress::~recordingprogress()
{
    if (progressview::instance() == this)
        progressview::setinstance(nullptr);
}

recordingcomms::recordingcomms() { commsview::setinstance(this); }
recordingcomms::~recordingcomms()
{
    if (commsview::instance() == this)
        commsview::setinstance(nullptr);
}

void recordingcomms::addinputevent(const QString &row)
{
    ++nrows;
    // prepend keeps the newest row at index 0; nrows still counts rows when keeprows is false.
    if (keeprows)
        rows.prepend(row);
}

void recordingcomms::outlong(const QByteArray &mb)
{
    sent.append(mb);
    // The label is read from midi7d::cmdstring and then emptied, so a later message sent without a
    // new label records an empty one.
    labels.append(midi7d::cmdstring);
    midi7d::cmdstring.clear();
}

recordingui::recordingui() { ui::setinstance(this); }
recordingui::~recordingui()
{
    if (ui::instance() == this)
        ui::setinstance(nullptr);
}

bool recordingui::confirm(const QString &text)
{
    questions.append(text);
    // The question is recorded first, then answers are used in queue order; once the queue is
    // empty confirm returns false.
    return confirmanswers.isEmpty() ? false : confirmanswers.takeFirst();
}

QString recordingui::openfile(const QString &title, const QString &folder, const QString &filter)
{
    dialogs.append({QStringLiteral("open"), title, folder, QString(), filter});
    // The dialog is recorded even when no answer is queued, in which case an empty string comes
    // back.
    return fileanswers.isEmpty() ? QString() : fileanswers.takeFirst();
}

QString recordingui::savefile(const QString &title, const QString &folder, const QString &name,
                              const QString &filter)
{
    dialogs.append({QStringLiteral("save"), title, folder, name, filter});
    return fileanswers.isEmpty() ? QString() : fileanswers.takeFirst();
}

bool recordingui::opendocument(const QString &path)
{
    opened.append(path);
    // Always reports success after recording the path.
    return true;
}

QByteArray hexbytes(const char *hex) { return QByteArray::fromHex(QByteArray(hex)); }

// char(v) keeps the low 8 bits, so 256 becomes 0 and -1 becomes 0xFF.
QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QList<QByteArray> sysexevents(const QByteArray &msg)
{
    QList<QByteArray> evs;
    // Steps in fours and pads the last piece with zeros: a 5-byte message gives two events, the
    // second holding its last byte and three zeros; an empty message gives none.
    for (qsizetype at = 0; at < msg.size(); at += 4) {
        QByteArray ev = msg.mid(at, 4);
        ev.resize(4, '\0');
        evs.append(ev);
    }
    return evs;
}

} // namespace kov
