// The main window's 50 ms tick and the stepwise download it drives.
//
// The download reads the unit's whole image in numbered states held in
// kstate: a state that asks for something sends one request, and the state
// after it waits until a reply handler adds 1 to kstate. Replies are never
// paired with requests; the order alone matches them. The progress window
// shows the state, the text of what is being loaded and a step number, and
// its "Skip" moves on when a reply does not come.

#include "core/main.h"

#include "controls/yxpopup.h"
#include "core/messw.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/ui.h"
#include "link/upload.h"

#include <QCheckBox>

namespace kov {

namespace {

// A tick that opens a modal box runs a nested event loop, in which the timer
// fires again: that run is skipped.
bool ticking = false;

struct tickrun {
    tickrun() { ticking = true; }
    ~tickrun() { ticking = false; }
};

// The states that send one request and wait for its reply in the next state.
struct request {
    int state;
    bool family7e;
    uint8_t cmd;
    const char *text;
};

constexpr request requests[] = {
    {9, false, 0x10, "Loading Speaker Names 1-8"},
    {11, false, 0x17, "Loading Speaker Names 9-16"},
    {13, false, 0x11, "Loading Meter Names"},
    {15, false, 0x12, "Loading Input Names"},
    {17, false, 0x13, "Loading Output Names"},
    {19, false, 0x16, "Loading GPO3 Name"},
    {21, false, 0x1B, "Loading Cue Names"},
    {23, false, 0x1C, "Loading Trims"},
    {25, false, 0x28, "Trims 9-16"},
    {27, false, 0x1D, "Loading NVRAM Config"},
    {29, false, 0x29, "nvramconfig2"},
    {31, true, 0x35, "Loading Auto Setup"},
    {33, false, 0x1F, "Loading Zrel Gain"},
    {35, false, 0x35, "Loading KOV-1 mutes"},
    {37, false, 0x31, "Loading Cues Page"},
    {39, false, 0x37, "Loading Cuein names"},
};

constexpr int laststate = 48;   // hides the progress window and ends the download

const request *requestof(int state)
{
    for (const request &r : requests)
        if (r.state == state)
            return &r;
    return nullptr;
}

} // namespace

void main::Timer()
{
    if (ticking)
        return;
    tickrun run;
    statemcn();
    const layout::tabpanel *panel = TabPanel1();
    const int page = panel ? panel->value() : 0;
    // The GPI poll of "Help" goes by the check box's own Visible flag, which
    // nothing clears, not by whether the page holding it is shown.
    const QCheckBox *test = yxtest();
    const bool helppoll = test && !test->isHidden();
    if (midi7d::polltick(page, helppoll))
        return;
    // the Nexil setup is sent two counting ticks after the last edit and read
    // back three counting ticks after that
    if (nexildcmd > 0) {
        --nexildcmd;
        if (nexildcmd == 0) {
            Cmd2nexil();
            frqnexil = 4;
        }
    }
    if (frqnexil > 0) {
        --frqnexil;
        if (frqnexil == 0)
            midi7d::cmd7d(0x2D);
    }
}

void main::statemcn()
{
    QString text;   // the process text of a state that moves on in this tick
    switch (kstate) {
    case 0:
        break;
    case 1:
        kstate = kstatedone ? laststate : 2;
        break;
    case 2:
        messw::instance()->show();
        midi7d::cmd7d(0x18);
        text = QStringLiteral("Checking KOV-1 Version");
        break;
    case 4:
        if (version == userversion) {
            for (int i = 0; i <= 15; ++i)
                if (yxpopup *p = puser(i))
                    p->Setversion(version);
            text = QStringLiteral("Version OK");
        } else {
            kstate = laststate;
            ui::instance()->message(userversion < version
                                        ? QStringLiteral("Unknown version, please update this program")
                                        : QStringLiteral("Incorrect version, please update the KOV-1 Firmware"));
        }
        break;
    case 5:
        // the next state, namestate, waits while the name replies ask on
        static_assert(namestate == 6);
        kstatedone = false;
        getuserkeys();
        text = QStringLiteral("Loading User Keys");
        break;
    case 7:
        for (int i = 0; i <= 17; ++i)
            if (yxpopup *p = puser(i))
                p->Setlist();
        midi7d::cmd7d(0x14);
        text = QStringLiteral("Loading User Key Values");
        break;
    case 41: case 42: case 43: case 44: case 45: case 46:
        ++kstate;
        break;
    case 47:
        // the bank message, always bank 0 here; the window's bank stays
        midi7d::midistring7d(QByteArray(1, '\0'), 0x1A);
        kstatedone = true;
        init_automute();
        text = QStringLiteral("Finish");
        break;
    default:
        if (const request *r = requestof(kstate)) {
            if (r->family7e)
                midi7e::cmd7e(r->cmd);
            else
                midi7d::cmd7d(r->cmd);
            text = QString::fromLatin1(r->text);
        } else if (kstate >= laststate) {
            // the last state, and any "Skip" past it, ends the download:
            // the progress window never stays up
            messw::instance()->hide();
            kstate = 0;
        }
        // the other states wait for their reply
        break;
    }

    messw *m = messw::instance();
    if (m->isVisible()) {
        m->changestateno(kstate);
        if (!text.isEmpty()) {
            m->changeprocesslable(text);
            ++kstate;
        }
        m->changestepno(0);
    }
}

} // namespace kov
