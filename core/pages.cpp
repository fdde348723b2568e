// Page switching: what entering each of the ten pages does, the common send
// button below the pages, and the window's size, which on "Meters" follows
// the screen emulation's meter size.

#include "core/main.h"

#include "controls/tftscreen.h"
#include "layout/kinds.h"
#include "link/config.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

namespace kov {

namespace {

enum page { connectpage, userkeyspage, namespage, setippage, helppage, meterspage, cuespage, autopage,
            qrelpage, nexilpage };

// The emulation is 480 x 272 at meter size 10; the window adds room around it.
constexpr int screenwidth = 480;
constexpr int screenheight = 272;
constexpr int marginwidth = 42;
constexpr int marginheight = 100;
// a size button is offered when the emulation at its size and the room
// around it fit the screen
constexpr int sizebuttonmargin = 104;

int validmetersize(int size)
{
    return size == 10 || size == 15 || size == 20 || size == 25 ? size : 10;
}

} // namespace

void main::TabPanel1_Change()
{
    const layout::tabpanel *panel = TabPanel1();
    const int shown = panel ? panel->value() : 0;
    QString caption;
    switch (shown) {
    case connectpage:
        midi7e::cmd7e(0x11);
        break;
    case userkeyspage:
        kstate = 1;
        caption = QStringLiteral("Send Keys only to KOV-1");
        break;
    case namespage:
        kstate = 1;
        caption = QStringLiteral("Send Names only to KOV-1");
        break;
    case meterspage:
        kstate = 1;
        break;
    case cuespage:
        Setcuenames();
        midi7d::cmd7d(0x31);
        caption = QStringLiteral("Send to KOV-1");
        break;
    case autopage:
        kstate = 1;
        init_automute();
        break;
    case qrelpage: {
        midi7d::cmd7d(0x2C);
        const bool test = yxtest() && yxtest()->isChecked();
        if (QGroupBox *g = gblisten())
            g->setVisible(test);
        if (QGroupBox *g = gbgptest())
            g->setVisible(test);
        break;
    }
    case nexilpage:
        kstate = 1;
        caption = QStringLiteral("Send Names to KOV-1");
        break;
    default:
        break;
    }

    if (shown == meterspage)
        Mresize();
    else
        Defaultsize();

    const int available = ui::instance()->availablegeometry(0).height();
    for (int i = 0; i <= 3; ++i) {
        const int needed = (i + 2) * 5 * screenheight / 10 + sizebuttonmargin;
        if (QWidget *b = ksize(i))
            b->setVisible(shown == meterspage && needed < available);
    }
    if (QPushButton *b = ksend())
        b->setText(caption);
}

void main::ksend_Action()
{
    const layout::tabpanel *panel = TabPanel1();
    switch (panel ? panel->value() : 0) {
    case userkeyspage:
        Sendkeys();
        break;
    case namespage:
    case meterspage:
    case nexilpage:   // "Send Names to KOV-1"
        Sendnames();
        break;
    case cuespage:    // "Send to KOV-1": the routing the matrix shows
    case qrelpage:
        midi7d::midistring7d(s_cues, 0x32);
        break;
    default:
        break;
    }
}

void main::Mresize()
{
    metersize = validmetersize(metersize);
    tftscreen *screen = tft();
    const int w = metersize * screenwidth / 10;
    const int h = metersize * screenheight / 10;
    if (screen)
        screen->setmetersize(metersize);
    setcontentsize(std::max(w + marginwidth, defaultwidth), h + marginheight);
    config::putint("metersize", metersize);
}

void main::Defaultsize() { setcontentsize(defaultwidth, defaultheight); }

} // namespace kov
