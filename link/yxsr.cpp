/*
 * Gathers shared text helpers and whole-file input and output for the link code: hex dumps, key
 * captions, one-character field splitters, a size-capped reader, a writer that replaces a file in
 * one step, and the dialogs for user files and the manual. All splitters share one template that
 * consumes its string in place, so repeated calls walk a line field by field. Dialogs and
 * confirmations go through the ui singleton. No function keeps state between calls.
 */
#include "link/yxsr.h"

#include "link/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace kov::yxsr {

QString cmd2caption(int code)
{
    switch (code) {
    case 1: return QStringLiteral("[]");
    case 2: return QStringLiteral("||");
    case 3: return QStringLiteral(">");
    case 4: return QStringLiteral("<");
    case 5: return QStringLiteral(">>");
    case 6: return QStringLiteral("<<");
    case 11: return QStringLiteral("Goto");
    case 18: return QStringLiteral("On");
    case 19: return QStringLiteral("Off");
    case 20: return QStringLiteral("Rhs");
    case 21: return QStringLiteral("Auto");
    case 22: return QStringLiteral("Man");
    case 23: return QStringLiteral("Rvw");
    case 128: return QStringLiteral("-");
    case 129: return QStringLiteral("+");
    case 130: return QStringLiteral("||<");
    case 131: return QStringLiteral("|<");
    case 132: return QStringLiteral(">|");
    case 133: return QStringLiteral("M. In");
    case 134: return QStringLiteral("M.Out");
    case 135: return QStringLiteral(">||");
    case 136: return QStringLiteral("Loop");
    case 137: return QStringLiteral("10>");
    case 138: return QStringLiteral("<10");
    case 142: return QStringLiteral("^");
    case 143: return QStringLiteral("v");
    default: return QStringLiteral("???");
    }
}

namespace {
constexpr char hexdigits[] = "0123456789ABCDEF";
}

// The high nibble picks the first digit and the low nibble the second: 0xF7 gives hexdigits[15]
// then hexdigits[7], "F7".
QString byte2hex(uint8_t b)
{
    const QChar d[2] = {QLatin1Char(hexdigits[b >> 4]), QLatin1Char(hexdigits[b & 0x0F])};
    return QString(d, 2);
}

// Sizes the string once to n × 3 characters. Bytes 0A 1B 2C with count 5 give n = 3 and the 9
// characters "0A 1B 2C ". A negative count or an empty buffer gives n <= 0.
QString mb2hex(const QByteArray &mb, int count)
{
    const int n = qMin(count, int(mb.size()));
    if (n <= 0)
        return QString();
    QString s(n * 3, Qt::Uninitialized);
    QChar *out = s.data();
    for (int i = 0; i < n; ++i) {
        const auto b = uint8_t(mb.at(i));
        *out++ = QLatin1Char(hexdigits[b >> 4]);
        *out++ = QLatin1Char(hexdigits[b & 0x0F]);
        *out++ = QLatin1Char(' ');
    }
    return s;
}

namespace {

// The one splitter: head before the first sep (trimmed when asked), the rest
// stays in t; without sep, t is returned whole and emptied.
template <typename Text, typename Sep>
Text splitat(Text &t, Sep sep, bool trim)
{
    // at + 1 skips the one-character separator: "a\tb" returns "a" and leaves "b", while "\tb"
    // returns an empty head and leaves "b".
    const auto at = t.indexOf(sep);
    if (at < 0) {
        Text whole = t;
        t = Text();
        return whole;
    }
    Text head = t.left(at);
    t = t.mid(at + 1);
    return trim ? head.trimmed() : head;
}

} // namespace

QString splittab(QString &t) { return splitat(t, QLatin1Char('\t'), true); }
QByteArray splittab(QByteArray &t) { return splitat(t, '\t', true); }
QString splitzero(QString &t) { return splitat(t, QChar(u'\0'), true); }
QByteArray splitzero(QByteArray &t) { return splitat(t, '\0', true); }
QString splitdot(QString &t) { return splitat(t, QLatin1Char('.'), true); }
QByteArray splitdot(QByteArray &t) { return splitat(t, '.', true); }
QString splitspace2(QString &t) { return splitat(t, QLatin1Char(' '), false); }
QByteArray splitspace2(QByteArray &t) { return splitat(t, ' ', false); }

// Existence, kind and size are checked before opening, so folders and oversized files are refused
// without reading. data is cleared first, so every failure leaves it empty.
readresult readfile(const QString &path, QByteArray &data)
{
    data.clear();
    const QFileInfo info(path);
    if (!info.exists())
        return readresult::missing;
    if (!info.isFile())
        return readresult::notfile;
    if (info.size() > filelimit)
        return readresult::toolarge;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return readresult::failed;
    if (f.isSequential())
        return readresult::notfile;   // it changed since it was looked at
    // one byte more than it held shows a file that grew in the meantime; it
    // is then read on, but never more than one byte past the limit
    QByteArray all = f.read(info.size() + 1);
    // For a 100-byte file the first read asks for 101. Receiving 101 means the file grew, and the
    // second read asks for at most filelimit + 1 - 101 more, so the total tops out at filelimit +
    // 1 for the check below.
    if (all.size() > info.size())
        all += f.read(filelimit + 1 - all.size());
    // This is checked after both reads, so an error in either gives failed rather than a short
    // buffer.
    if (f.error() != QFileDevice::NoError)
        return readresult::failed;
    if (all.size() > filelimit)
        return readresult::toolarge;
    data = all;
    return readresult::ok;
}

// ok, missing and failed all give an empty string and are left for the caller to word.
QString refusal(readresult r)
{
    switch (r) {
    case readresult::notfile: return QStringLiteral("it is not a regular file");
    case readresult::toolarge: return QStringLiteral("it is larger than 1 MiB");
    default: return QString();
    }
}

bool writefile(const QString &path, const QByteArray &data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(data) != data.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

namespace {
const QString yxtfilter = QStringLiteral("yxtxt (*.yxt)");
const QString yxttitle = QStringLiteral("Select a KOV-1 file");
}

QString yxtfolder()
{
    // QDir::rootPath is the root of the current volume, such as "/" on Unix-like systems, so the
    // candidate there is "/Documents".
    const QString top = QDir::rootPath() + QStringLiteral("Documents");
    if (QFileInfo(top).isDir())
        return top;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString saveasyxtfile()
{
    QString path = ui::instance()->savefile(yxttitle, yxtfolder(), QStringLiteral("KOV1.yxt"), yxtfilter);
    if (path.isEmpty())
        return QString();
    const QFileInfo chosen(path);
    // The test looks for ".yxt" anywhere in the file name, in any case: "mix" becomes "mix.yxt",
    // while "a.YXT" and "a.yxt.bak" are kept as chosen.
    if (!chosen.fileName().contains(QStringLiteral(".yxt"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".yxt");
        // the dialog asked about the name the user typed, not this one
        if (QFileInfo::exists(path)
            && !ui::instance()->confirm(QFileInfo(path).fileName()
                                        + QStringLiteral(" already exists. Do you want to replace it?")))
            return QString();
    }
    return path;
}

QString openyxtfile()
{
    // a start path naming a file preselects that file
    return ui::instance()->openfile(yxttitle, yxtfolder() + QStringLiteral("/kov1.yxt"), yxtfilter);
}

void openpdffile()
{
    const QString path = ui::instance()->openfile(QStringLiteral("Select a pdf file"),
                                                  QCoreApplication::applicationDirPath(),
                                                  QStringLiteral("PDFfile (*.pdf)"));
    if (!path.isEmpty() && QFileInfo::exists(path))
        ui::instance()->opendocument(path);
}

} // namespace kov::yxsr
