/*
 * Keeps the preferences table in memory and mirrors it to a line-per-slot file. initconfig loads
 * the file into parray, findconfig locates a key's pair for the getters and putconfig, and every
 * changed put calls saveconfig to rewrite all slots. The held flag, set when an existing file
 * could not be read, blocks every save until the next initconfig or reset; failshown keeps a run
 * of failed saves to a single message.
 */
#include "link/config.h"

#include "link/ui.h"
#include "link/yxsr.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include <cctype>

namespace kov::config {

// Shared with the header's callers; even slots hold keys, odd slots hold values, and loading fills
// them in file-line order.
std::array<QByteArray, slots> parray;
bool cfound = false;
QString filename;
// An ESC byte then "hex:", so a plain text value never matches it by chance unless it really
// begins with these bytes.
const QByteArray escapemarker = QByteArrayLiteral("\x1b" "hex:");

namespace {

QString folderoverride;
bool failshown = false;   // a failed write was reported and no write has worked since
bool held = false;        // the file was there but not read: it is left alone

// A value starting with the marker is escaped as well, so on reload it is decoded back to itself
// instead of being taken as already escaped.
bool needsescape(const QByteArray &s)
{
    return s.contains('\r') || s.contains('\n') || s.contains('\0') || s.startsWith(escapemarker);
}

// Example: "a\nb" becomes the marker followed by "610a62"; "abc" is written as it stands.
QByteArray escape(const QByteArray &s)
{
    return needsescape(s) ? escapemarker + s.toHex() : s;
}

// Any line that is not well-formed marker-plus-hex is returned untouched, so a hand-edited line
// such as the marker followed by "xyz" or by an odd number of digits reads as literal text.
QByteArray unescape(const QByteArray &line)
{
    if (!line.startsWith(escapemarker))
        return line;
    const QByteArray hex = line.mid(escapemarker.size());
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return line;   // not one of ours: keep it as it stands
    if (hex.size() % 2)
        return line;
    return QByteArray::fromHex(hex);
}

// Only keys compare this way; values are compared byte for byte in putconfig.
bool samekey(const QByteArray &a, const QByteArray &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void setfolder(const QString &f) { folderoverride = f; }

// An empty override falls through to the platform data folder; if that is also empty, filepath
// yields "" and nothing is read or written.
QString folder()
{
    if (!folderoverride.isEmpty())
        return folderoverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString filepath()
{
    if (filename.isEmpty())
        return QString();
    const QString dir = folder();
    return dir.isEmpty() ? QString() : QDir(dir).filePath(filename);
}

// Clears the table and both flags before any check, so a failed load always leaves an empty table
// rather than the previous file's contents.
void initconfig(const QString &base)
{
    parray.fill(QByteArray());
    cfound = false;
    held = false;
    filename = base + QStringLiteral(".ini");
    const QString path = filepath();
    if (path.isEmpty()) {
        ui::instance()->message(QStringLiteral("config directory missing ") + filename);
        return;
    }
    QByteArray all;
    const yxsr::readresult r = yxsr::readfile(path, all);
    if (r == yxsr::readresult::missing) {
        ui::instance()->message(QStringLiteral("config file missing ") + path);
        return;
    }
    if (r != yxsr::readresult::ok) {
        // a file that was not read is not replaced by a table that lacks it
        held = true;
        const QString why = yxsr::refusal(r);
        ui::instance()->message(QStringLiteral("config file not read ") + path
                                + (why.isEmpty() ? QString() : QStringLiteral(", ") + why));
        return;
    }

    // lines end in LF, CRLF or a lone CR
    int slot = 0;
    qsizetype at = 0;
    const qsizetype n = all.size();
    // Each line fills the next slot until 256 slots are filled; further lines are dropped. A CR
    // directly followed by LF ends one line, so "a\r\nb\rc" gives slots "a", "b", "c", and a final
    // newline adds no extra empty slot because at then equals n.
    while (slot < slots && at < n) {
        qsizetype end = at;
        while (end < n && all.at(end) != '\n' && all.at(end) != '\r')
            ++end;
        parray[slot++] = unescape(all.mid(at, end - at));
        if (end < n && all.at(end) == '\r' && end + 1 < n && all.at(end + 1) == '\n')
            ++end;
        at = end + 1;
    }
}

// The scan stops at the first empty key, so a pair placed after a free one is never found;
// putconfig only ever fills the first free pair, which keeps the used pairs packed at the front.
int findconfig(const QByteArray &key)
{
    cfound = false;
    for (int i = 0; i < pairs; ++i) {
        const QByteArray &k = parray[2 * i];
        if (k.isEmpty())
            return i;
        if (samekey(k, key)) {
            cfound = true;
            return i;
        }
    }
    return 0;
}

QByteArray getstring(const QByteArray &key)
{
    const int i = findconfig(key);
    // The result depends on cfound, so a hit on a free pair returns "" rather than that pair's
    // leftover value.
    return cfound ? parray[2 * i + 1] : QByteArray();
}

namespace {

// Example: " 42 " gives 42, "99999999999" is clamped to 2147483647, and "0x10" or "" gives 0.
int toint32(const QByteArray &text)
{
    // the program writes plain decimal integers; anything else counts as 0
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    return int(qBound(qlonglong(INT32_MIN), v, qlonglong(INT32_MAX)));
}

} // namespace

int getint(const QByteArray &key)
{
    const QByteArray v = getstring(key);
    // A stored but non-numeric value returns 0, while an absent key returns -1, so callers can
    // tell the two apart.
    return cfound ? toint32(v) : -1;
}

int getint0(const QByteArray &key)
{
    const QByteArray v = getstring(key);
    return cfound ? toint32(v) : 0;
}

bool getbool(const QByteArray &key)
{
    // A missing key yields "" and therefore false; only the text "true" in any letter case is
    // true.
    return getstring(key).compare("true", Qt::CaseInsensitive) == 0;
}

void putconfig(const QByteArray &key, const QVariant &value)
{
    QByteArray text;
    switch (value.typeId()) {
    case QMetaType::QByteArray: text = value.toByteArray(); break;
    case QMetaType::QString: text = value.toString().toUtf8(); break;
    case QMetaType::Bool: text = value.toBool() ? "true" : "false"; break;
    // Every other type, int included, goes through toLongLong and is stored in decimal.
    default: text = QByteArray::number(value.toLongLong()); break;
    }
    if (key.isEmpty())
        return;   // an empty key would read as a free pair
    const int i = findconfig(key);
    if (!cfound && !parray[2 * i].isEmpty())
        return;   // every pair is used: a new key never takes another's place
    // The key is rewritten even when found, so its stored letter case follows the latest caller;
    // if the value is unchanged, that new case reaches the file only on a later save.
    parray[2 * i] = key;
    if (parray[2 * i + 1] != text) {
        parray[2 * i + 1] = text;
        saveconfig();
    }
}

void putstring(const QByteArray &key, const QByteArray &value) { putconfig(key, QVariant(value)); }
void putint(const QByteArray &key, int value) { putconfig(key, QVariant(value)); }
void putbool(const QByteArray &key, bool value) { putconfig(key, QVariant(value)); }

bool saveconfig()
{
    const QString path = filepath();
    // Checked before building the text, so a held file is never overwritten with the empty table.
    if (held)
        return false;   // the user was told at start-up
    bool ok = false;
    if (!path.isEmpty()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QByteArray all;
        all.reserve(4096);
        // Every slot is written, empty ones as empty lines, so the file always has 256 lines and
        // slot positions survive a reload.
        for (const QByteArray &s : parray) {
            all += escape(s);
            all += '\n';
        }
        ok = yxsr::writefile(path, all);
    }
    if (ok) {
        failshown = false;
    } else if (!failshown) {
        failshown = true;
        ui::instance()->message(QStringLiteral("config file not saved ") + (path.isEmpty() ? filename : path));
    }
    return ok;
}

void getwindowpoz(QWidget *w, const QByteArray &name)
{
    if (!w)
        return;
    // Each edge is moved only when its own key exists, so a stored left with no stored top keeps
    // the window's current top; a stored top of 10 is restored as 30.
    const int left = getint(name + "_left");
    if (cfound)
        w->move(left, w->y());
    const int top = getint(name + "_top");
    if (cfound)
        w->move(w->x(), qMax(top, 30));
}

void putwindowpoz(const QWidget *w, const QByteArray &name)
{
    if (!w)
        return;
    putint(name + "_left", w->x());
    putint(name + "_top", w->y());
}

// Unlike initconfig, this also clears the folder override and failshown.
void reset()
{
    parray.fill(QByteArray());
    cfound = false;
    filename.clear();
    folderoverride.clear();
    failshown = false;
    held = false;
}

} // namespace kov::config
