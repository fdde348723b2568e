/*
 * Supplies the rows for data-driven tests that give the readers something other than an ordinary
 * file, and creates each such thing on disk by kind name.
 */
#include "support/oddfiles.h"

#include "link/yxsr.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <sys/stat.h>

namespace kov::oddfiles {

namespace {

// addrows makes one row per name here, in this order, and make returns false for any name it does
// not handle.
const QStringList kinds{QStringLiteral("folder"), QStringLiteral("pipe"), QStringLiteral("device"),
                        QStringLiteral("oversized")};

} // namespace

void addrows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("why");
    for (const QString &kind : kinds)
        QTest::newRow(qPrintable(kind))
            << kind
            << (kind == QLatin1String("oversized") ? QStringLiteral("it is larger than 1 MiB")
                                                   : QStringLiteral("it is not a regular file"));
}

bool make(const QString &path, const QString &kind, const QByteArray &head)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("pipe"))
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    // A symbolic link, so opening the path reaches the device itself.
    if (kind == QLatin1String("device"))
        return QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("oversized")) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        // Pads with newlines so the file is exactly yxsr::filelimit + 1 bytes, whatever head
        // holds, as long as head is not longer than that.
        const QByteArray all = head + QByteArray(yxsr::filelimit + 1 - head.size(), '\n');
        return f.write(all) == all.size();
    }
    return false;
}

} // namespace kov::oddfiles
