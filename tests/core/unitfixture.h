#pragma once
// The main window against the simulated unit: the fake backend offers one
// device, "KOV-1 - USB", whose ports the preferences remember, so the window
// opens with both ports open. Tests stop the window's timer and drive it by
// hand: one tick, then one input poll, as the two 50 ms timers alternate.

#include "corefixture.h"

#include "core/messw.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/midisr.h"
#include "link/upload.h"
#include "support/simunit.h"

#include <QTimer>

namespace kov {

// The ui service with a screen of a chosen height, and a hook into message
// boxes (which the real one shows modally, running a nested event loop).
class screenui : public quitui {
public:
    int height = 1000;
    std::function<void()> onmessage;
    QRect availablegeometry(int) override { return QRect(0, 0, 1600, height); }
    void message(const QString &text) override
    {
        recordingui::message(text);
        if (onmessage)
            onmessage();
    }
};

class unitfixture {
public:
    corefixture core;
    screenui ui;          // in place of the core fixture's own
    simunit unit{core.backend};
    main *w = nullptr;

    unitfixture()
    {
        midisr::reset();
        midi7d::reset();
        midi7e::reset();
        midi7d::resetupload();
        messw::reset();
        core.backend.adddevice(QStringLiteral("KOV-1"), QStringLiteral("USB"), true, true);
    }

    ~unitfixture()
    {
        messw::reset();
        main::reset();
        midiio::reset();
        // the core fixture's ui answers again while it tears down
        ui::setinstance(&core.ui);
        midi7d::resetupload();
    }

    static QList<QByteArray> ports()
    {
        return {"Minport", "0:KOV-1 - USB", "Moutport", "0:KOV-1 - USB"};
    }

    // Opens the window with both ports open (unless prefs name others), lets
    // the revision reply in and forgets the traffic of the opening.
    main *open(QList<QByteArray> prefs = ports())
    {
        w = core.openwindow(prefs);
        ui::setinstance(&ui);
        w->Timer1()->stop();
        poll();
        core.backend.written.clear();
        ui.messages.clear();
        return w;
    }

    void poll() { midiio::instance()->poll(); }
    void step()
    {
        w->Timer();
        poll();
    }
    // Steps until the download is idle; the number of ticks, -1 when it is
    // still running after max ticks.
    int runtoidle(int max = 200)
    {
        for (int i = 1; i <= max; ++i) {
            step();
            if (w->kstate == 0)
                return i;
        }
        return -1;
    }
    // The messages written since the last clear, as hex text.
    QStringList written() const
    {
        QStringList l;
        for (const QByteArray &m : core.backend.written)
            l << QString::fromLatin1(m.toHex(' ').toUpper());
        return l;
    }
    // Shows the page through the tab panel, so its Change runs; a page
    // already shown is left for "Set IP" (which sends nothing) first.
    void enterpage(int page)
    {
        layout::tabpanel *tabs = w->TabPanel1();
        if (tabs->value() == page)
            tabs->setvalue(page == 3 ? 4 : 3);
        tabs->setvalue(page);
    }
};

} // namespace kov
