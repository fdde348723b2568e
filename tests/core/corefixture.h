#pragma once
// What the core's tests share: a preferences folder of their own, a MIDI
// backend without devices, a ui service that records and never blocks, and a
// main window opened afresh from given preferences.

#include "core/app.h"
#include "core/main.h"
#include "editors/configw.h"
#include "support/fakebackend.h"
#include "link/config.h"
#include "link/midiio.h"
#include "support/recorders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

namespace kov {

// The recording ui, also counting quit requests; onquit may fail on purpose.
class quitui : public recordingui {
public:
    int quits = 0;
    std::function<void()> onquit;
    void quit() override
    {
        ++quits;
        if (onquit)
            onquit();
    }
    QRect availablegeometry(int) override { return QRect(0, 0, 1600, 1000); }
    int screencount() override { return 1; }
};

class corefixture {
public:
    QTemporaryDir dir;
    fakebackend backend;
    quitui ui;

    // The preferences file's lines (key, value, key, value ...); no lines:
    // no file at all.
    void writeprefs(const QList<QByteArray> &lines)
    {
        const QString path = dir.filePath(QStringLiteral("kov1.ini"));
        QFile::remove(path);
        if (lines.isEmpty())
            return;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            for (const QByteArray &l : lines)
                f.write(l + '\n');
    }

    // Loads the preferences and opens a new main window (and comms window).
    main *openwindow(const QList<QByteArray> &prefs = {})
    {
        main::reset();
        midiio::reset();
        Configw::reset();
        App::reset();
        Configw::setfolder(dir.path());
        config::reset();
        config::setfolder(dir.path());
        writeprefs(prefs);
        config::initconfig(QStringLiteral("kov1"));
        ui.messages.clear();
        return main::instance();
    }

    ~corefixture()
    {
        main::reset();
        midiio::reset();
        Configw::reset();
        App::reset();
        config::reset();
    }
};

} // namespace kov
