// The main window's shell: the shared instance, building and opening, the
// window events, the menu actions, the "Close" button, and binding the
// controls' events to the handlers by name.

#include "core/main.h"

#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxkey3.h"
#include "controls/yxpopup.h"
#include "core/app.h"
#include "core/guard.h"
#include "core/menubar.h"
#include "editors/configw.h"
#include "layout/kinds.h"
#include "link/config.h"
#include "link/midiio.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <variant>

namespace kov {

namespace {
// The one main window. It is null before the first instance() call and again once that window is
// destroyed, because the destructor clears it.
main *shared = nullptr;
}

// The pointer is stored before build runs. A call to instance() made while the controls open
// therefore gets this half-built window instead of creating a second one.
main *main::instance()
{
    if (!shared) {
        shared = new main;
        shared->build();
    }
    return shared;
}

bool main::exists() { return shared != nullptr; }

// The destructor sets shared back to null; when no window exists this deletes a null pointer and
// does nothing.
void main::reset() { delete shared; }

// Only names the window and registers it with the link; the building happens in build, called from
// instance().
main::main()
{
    setObjectName(QStringLiteral("main"));
    // the controls reach the window through the link's view while they open
    mainlink::setinstance(this);
}

// setMenuBar in Layout makes the window the bar's parent, so the bar is detached here; otherwise
// deleting the window would delete the shared bar along with its children.
main::~main()
{
    // the menu bar is shared and outlives the window
    if (MenuBar1::exists() && MenuBar1::instance()->parent() == this)
        MenuBar1::instance()->setParent(nullptr);
    // Clears the link's view and the shared pointer only when they still point at this window, so
    // destroying some other main object leaves them alone.
    if (mainlink::instance() == this)
        mainlink::setinstance(nullptr);
    if (shared == this)
        shared = nullptr;
}

// Order matters. The content widget must exist before the controls are created into it, and the
// controls must be opened before Event_Open, which uses them.
void main::build()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    OpenControls();
    Event_Open();
    // Set last, so the position restored during Event_Open is not saved back as a user's move.
    opened = true;
}

// ---- the window record ----

void main::Layout()
{
    setMenuBar(MenuBar1::instance());
    setWindowTitle(QStringLiteral("KOV-1 Config"));
    // a titled document window with a close box; no minimise or maximise box
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    contentwidget = new QWidget(this);
    contentwidget->setObjectName(QStringLiteral("content"));
    setCentralWidget(contentwidget);
    // the user cannot resize the window; it follows the content's fixed size
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The starting content size; with the fixed-size constraint above, the window takes this size
    // and the user cannot change it.
    setcontentsize(687, 677);
}

// Both answer 0 before Layout has created the content widget.
int main::contentwidth() const { return contentwidget ? contentwidget->width() : 0; }
int main::contentheight() const { return contentwidget ? contentwidget->height() : 0; }

void main::setcontentsize(int width, int height)
{
    if (!contentwidget)
        return;
    // Activating the layout right away makes the window follow the new fixed size now rather than
    // at a later event.
    contentwidget->setFixedSize(width, height);
    if (QLayout *l = layout())
        l->activate();
}

QWidget *main::content() { return contentwidget; }

void main::CreateControls() { layout::build(*this, reg); }

void main::OpenControls() { layout::openall(reg); }

// Unlike the typed accessors, this answers the registered object of any kind.
QObject *main::control(const QString &name, int index) const { return reg.find(name, index); }

// ---- menus ----

void main::AddMenuHandlers()
{
    // Each menu item name is bound to one action; every action answers true.
    MenuBar1 *bar = MenuBar1::instance();
    bar->addhandler(QStringLiteral("FileLoad"), this, [this] { return FileLoad_Action(); });
    bar->addhandler(QStringLiteral("FileSave"), this, [this] { return FileSave_Action(); });
    bar->addhandler(QStringLiteral("Viewconfig"), this, [this] { return Viewconfig_Action(); });
    bar->addhandler(QStringLiteral("ViewComms"), this, [this] { return ViewComms_Action(); });
}

bool main::FileLoad_Action()
{
    Fileload();
    // the fixed key-function names are refilled after a load, cancelled or not
    inituser();
    return true;
}

bool main::FileSave_Action()
{
    User2file();
    return true;
}

bool main::Viewconfig_Action()
{
    Configw::instance()->showconfig(true);
    return true;
}

bool main::ViewComms_Action()
{
    midiio::instance()->togvisible();
    return true;
}

// ---- window events ----

void main::Event_Open()
{
    // Restores the saved window position and reads the meter size before the window is shown.
    config::getwindowpoz(this, "main");
    s_cues = QByteArray("\x01\x02\x04\x08\x10\x20", 6);
    metersize = config::getint0("metersize");
    // The comms window is shown and then hidden around showing the main window, and only after
    // that is it asked to check the MIDI ports.
    midiio *comms = midiio::instance();
    comms->show();
    show();
    comms->hide();
    comms->Midiok();
    Settolva1(config::getint("tolvaflag"));
    Setbank();
    Clearuser8();
    inituser();
    // The default height is measured only after the tolva setting, the bank and the key names have
    // been applied.
    defaultheight = contentheight();
    // Rebuilds all eighteen key pop-ups, 0 to 17; a member the layout lacks is skipped. Each
    // rebuild also sets the main window's userversion to 5.
    for (int i = 0; i <= 17; ++i)
        if (yxpopup *p = puser(i))
            p->Setlist();
    init_automute();
    setWindowTitle(QStringLiteral("KOV-1v3 build-") + QString::number(App::nonreleaseversion()));
    // a stored meter size the screen has no scale for counts as 10
    if (metersize != 10 && metersize != 15 && metersize != 20 && metersize != 25)
        metersize = 10;
}

void main::Event_Close() { App::quitprogram(); }

void main::Event_Moved() { config::putwindowpoz(this, "main"); }

// The close is accepted before quitting, and the quit runs under the failure rule, so a failure
// inside it cannot stop the close from being handled.
void main::closeEvent(QCloseEvent *e)
{
    e->accept();
    guarded([this] { Event_Close(); });
}

void main::moveEvent(QMoveEvent *e)
{
    QMainWindow::moveEvent(e);
    // the position restored while opening is not a move of the user's
    if (opened)
        guarded([this] { Event_Moved(); });
}

void main::kclose_Action() { App::quitprogram(); }

void main::Timer1_Action() { Timer(); }

// For example the member with index 2 gives a meter size of 20; an index outside 0 to 3 changes
// nothing.
void main::ksize_Action(int index)
{
    // "S", "M", "L", "XL": the member's index, not its place, picks the size
    static constexpr int sizes[] = {10, 15, 20, 25};
    if (index < 0 || index > 3)
        return;
    metersize = sizes[index];
    Mresize();
}

// ---- controls the link writes ----

void main::setcorerev(const QString &text)
{
    // Each link write checks for null and does nothing when the window has no such control.
    if (QLabel *l = corerev())
        l->setText(text);
}

void main::setmainrev(const QString &text)
{
    if (QLabel *l = mainrev())
        l->setText(text);
}

// Receiving an address also enables the field and the button that sends it.
void main::setipaddr(const QString &text)
{
    if (QLineEdit *f = ipaddr()) {
        f->setText(text);
        f->setEnabled(true);
    }
    if (QPushButton *b = ksetip())
        b->setEnabled(true);
}

// ---- binding events to handlers by name ----

namespace {

using h_plain = void (main::*)();
using h_index = void (main::*)(int);
using h_state = void (main::*)(int, int);
using h_cell = bool (main::*)(int, int, int, int);
using h_entry = QString (main::*)(int, int);
using h_label = QString (main::*)(int, bool);
using h_name = QString (main::*)(int);
using h_error = void (main::*)(const QString &);
using h_int = int (main::*)();
using h_text = QString (main::*)();
using h_bool = bool (main::*)();
using handler = std::variant<h_plain, h_index, h_state, h_cell, h_entry, h_label, h_name, h_error,
                             h_int, h_text, h_bool>;

// Stringizes the handler's name, so a table entry's key always matches the method it calls.
#define KOV_HANDLER(n) {QStringLiteral(#n), handler(&main::n)}

// Built once, on the first call; the entries' addresses stay valid afterwards, which findhandler
// relies on.
const QList<std::pair<QString, handler>> &handlertable()
{
    static const QList<std::pair<QString, handler>> table{
        KOV_HANDLER(TabPanel1_Change),    KOV_HANDLER(showmidi_action),
        KOV_HANDLER(showmidi_open1),      KOV_HANDLER(kreadeprom_Action),
        KOV_HANDLER(Timer1_Action),       KOV_HANDLER(lb_names_Open),
        KOV_HANDLER(lb_input_Open),       KOV_HANDLER(lb_output_Open),
        KOV_HANDLER(kview_Action),        KOV_HANDLER(ktolva_open1),
        KOV_HANDLER(ktolva_action),       KOV_HANDLER(PushButton1_Action),
        KOV_HANDLER(kreadfile_Action),    KOV_HANDLER(kreadfile1_Action),
        KOV_HANDLER(PushButton2_Action),  KOV_HANDLER(kreadip_Action),
        KOV_HANDLER(ksetip_Action),       KOV_HANDLER(lb_cues_Open),
        KOV_HANDLER(BevelButton8_Action), KOV_HANDLER(yxNoLFE_Action),
        KOV_HANDLER(yxnocenter_Action),   KOV_HANDLER(yxnorear_Action),
        KOV_HANDLER(nexil_Action),        KOV_HANDLER(lb_nexil_Open),
        KOV_HANDLER(lb_nexil_CellClick),  KOV_HANDLER(kzrelo_open1),
        KOV_HANDLER(kzrelo_action),       KOV_HANDLER(knexilsw_open1),
        KOV_HANDLER(knexilsw_action),     KOV_HANDLER(punexil_Change),
        KOV_HANDLER(krearsw_action),      KOV_HANDLER(tft_getuserlables),
        KOV_HANDLER(tft_getspeakerchanels), KOV_HANDLER(tft_getinputlables),
        KOV_HANDLER(tft_showerror),       KOV_HANDLER(tft_getKOV1type),
        KOV_HANDLER(tft_getKOVname),      KOV_HANDLER(tft_getButtonEnabled),
        KOV_HANDLER(tft_getQoutLables),   KOV_HANDLER(sls_action),
        KOV_HANDLER(slsin_action),        KOV_HANDLER(hp_action),
        KOV_HANDLER(q1_action),           KOV_HANDLER(q2_action),
        KOV_HANDLER(q3_action),           KOV_HANDLER(yxtest_Action),
        KOV_HANDLER(yxtest_Open),         KOV_HANDLER(kcues_action),
        KOV_HANDLER(kcues_rightclick),    KOV_HANDLER(kreadqrel_Action),
        KOV_HANDLER(led_action),          KOV_HANDLER(led_open1),
        KOV_HANDLER(led2_open1),          KOV_HANDLER(BevelButton6_Open),
        KOV_HANDLER(puser_change1),       KOV_HANDLER(puser_getknob),
        KOV_HANDLER(puser_getuser12),     KOV_HANDLER(puser_getuser8),
        KOV_HANDLER(BevelButton7_Open),   KOV_HANDLER(BevelButton1_Action),
        KOV_HANDLER(BevelButton11_Action), KOV_HANDLER(lb_qin_Open),
        KOV_HANDLER(kauto_action),        KOV_HANDLER(kauto_rightclick),
        KOV_HANDLER(kname_action),        KOV_HANDLER(kname_open1),
        KOV_HANDLER(klb1_open1),          KOV_HANDLER(klb1_change),
        KOV_HANDLER(klb2_open1),          KOV_HANDLER(klb2_change),
        KOV_HANDLER(ksls_open1),          KOV_HANDLER(ksls_change),
        KOV_HANDLER(kmain_open1),         KOV_HANDLER(kmain_change),
        KOV_HANDLER(kinttb_open1),        KOV_HANDLER(kinttb_change),
        KOV_HANDLER(kexttb_open1),        KOV_HANDLER(kexttb_change),
        KOV_HANDLER(CheckBox1_Action),    KOV_HANDLER(kbank_Action),
        KOV_HANDLER(BevelButton10_Action), KOV_HANDLER(kclose_Action),
        KOV_HANDLER(ksend_Action),        KOV_HANDLER(ksize_Action),
    };
    return table;
}

#undef KOV_HANDLER

// A linear search that returns the first entry with the name, or null when there is none.
const handler *findhandler(const QString &name)
{
    for (const auto &[n, h] : handlertable())
        if (n == name)
            return &h;
    return nullptr;
}

// A member's index in its control array: the "(n)" its name ends with, else
// its Index property; -1 for a single control.
int memberindex(const QObject *c)
{
    // For example "led(3)" gives 3 and "led(-1)" gives -1; a name without a final "(n)" falls
    // through to the Index property.
    static const QRegularExpression suffix(QStringLiteral("\\((-?\\d+)\\)$"));
    const auto m = suffix.match(c->objectName());
    if (m.hasMatch())
        return m.captured(1).toInt();
    const QVariant v = c->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

// Connects an event that carries no values of its own to f. The platform
// kinds raise Action and Change through their own signals, Open through the
// layout's opener; the program's own controls through their signals.
bool connectplain(QObject *c, const QString &event, QObject *context, const std::function<void()> &f)
{
    // "Open" can be bound on any control, because it goes through the layout's opener rather than
    // through the control's own signals.
    if (event == QLatin1String("Open")) {
        QObject::connect(layout::openevent(c), &layout::opener::Open, context, f);
        return true;
    }
    if (event == QLatin1String("Action")) {
        // QCheckBox is tested before QAbstractButton because it is one. Its toggled signal fires
        // on every change of state, including changes made by code, not only on clicks.
        if (auto *t = qobject_cast<QTimer *>(c))
            QObject::connect(t, &QTimer::timeout, context, f);
        else if (auto *b = qobject_cast<QCheckBox *>(c))
            QObject::connect(b, &QCheckBox::toggled, context, f);
        else if (auto *p = qobject_cast<QAbstractButton *>(c))
            QObject::connect(p, &QAbstractButton::clicked, context, f);
        else
            return false;
        return true;
    }
    if (event == QLatin1String("Change")) {
        // The tab panel is tested before the combo box. A combo box raises Change on every change
        // of its current row, including a programmatic one.
        if (auto *t = qobject_cast<layout::tabpanel *>(c))
            QObject::connect(t, &layout::tabpanel::Change, context, f);
        else if (auto *m = qobject_cast<QComboBox *>(c))
            QObject::connect(m, &QComboBox::currentIndexChanged, context, f);
        else
            return false;
        return true;
    }
    // The program's keys use lower-case event names; any other event on a yxkey is refused.
    if (auto *k = qobject_cast<yxkey *>(c)) {
        if (event == QLatin1String("action"))
            QObject::connect(k, &yxkey::action, context, f);
        else if (event == QLatin1String("open1"))
            QObject::connect(k, &yxkey::open1, context, f);
        else if (event == QLatin1String("rightclick"))
            QObject::connect(k, &yxkey::rightclick, context, f);
        else
            return false;
        return true;
    }
    if (auto *p = qobject_cast<yxpopup *>(c); p && event == QLatin1String("change1")) {
        QObject::connect(p, &yxpopup::change1, context, f);
        return true;
    }
    // The control's kind has no such event, so nothing is connected.
    return false;
}

} // namespace

// The names come back in table order.
QStringList main::handlernames()
{
    QStringList names;
    for (const auto &entry : handlertable())
        names << entry.first;
    return names;
}

// Answers false when the control is null, the name is unknown, or the event does not fit both the
// control's kind and the handler's form. The member index is read once, now, and kept in every
// connection.
bool main::bind(QObject *c, const QString &event, const QString &name)
{
    const handler *found = findhandler(name);
    if (!c || !found)
        return false;
    const int index = memberindex(c);
    auto is = [&event](const char *e) { return event == QLatin1String(e); };

    return std::visit(
        [&](auto h) -> bool {
            using H = decltype(h);
            if constexpr (std::is_same_v<H, h_plain>) {
                return connectplain(c, event, this, [this, h] { guarded([&] { (this->*h)(); }); });
            } else if constexpr (std::is_same_v<H, h_index>) {
                // A single control passes -1; for example the member led(3) calls led_action(3).
                return connectplain(c, event, this,
                                    [this, h, index] { guarded([&] { (this->*h)(index); }); });
            } else if constexpr (std::is_same_v<H, h_state>) {
                // Only a yxkey3 "change" supplies the state; the handler receives the member index
                // and that state.
                auto *k = qobject_cast<yxkey3 *>(c);
                if (!k || !is("change"))
                    return false;
                connect(k, &yxkey3::change, this,
                        [this, h, index](int state) { guarded([&] { (this->*h)(index, state); }); });
                return true;
            } else if constexpr (std::is_same_v<H, h_cell>) {
                auto *l = qobject_cast<layout::listbox *>(c);
                if (!l || !is("CellClick"))
                    return false;
                // A plain assignment, so a second bind replaces the first. A failing handler
                // answers false under the failure rule.
                l->CellClick = [this, h](int row, int column, int x, int y) {
                    return guarded([&] { return (this->*h)(row, column, x, y); });
                };
                return true;
            } else if constexpr (std::is_same_v<H, h_entry>) {
                auto *p = qobject_cast<yxpopup *>(c);
                if (!p)
                    return false;
                // For example puser(15) asked for entry 7 calls puser_getknob(15, 7). A failure
                // answers an empty text, for which Setlist makes no row.
                auto answer = [this, h, index](int entry) {
                    return guarded([&] { return (this->*h)(index, entry); });
                };
                if (is("getknob"))
                    p->getknob = answer;
                else if (is("getuser8"))
                    p->getuser8 = answer;
                else if (is("getuser12"))
                    p->getuser12 = answer;
                else
                    return false;
                return true;
            } else {
                // Every remaining form is a tftscreen callback, so any other kind of control is
                // refused.
                auto *s = qobject_cast<tftscreen *>(c);
                if (!s)
                    return false;
                if constexpr (std::is_same_v<H, h_label>) {
                    if (!is("getuserlables"))
                        return false;
                    s->getuserlables = [this, h](int key, bool second) {
                        return guarded([&] { return (this->*h)(key, second); });
                    };
                } else if constexpr (std::is_same_v<H, h_name>) {
                    // One answer form serves three callbacks, and the event name picks which one
                    // receives it.
                    auto answer = [this, h](int n) { return guarded([&] { return (this->*h)(n); }); };
                    if (is("getspeakerchanels"))
                        s->getspeakerchanels = answer;
                    else if (is("getinputlables"))
                        s->getinputlables = answer;
                    else if (is("getQoutLables"))
                        s->getQoutLables = answer;
                    else
                        return false;
                } else if constexpr (std::is_same_v<H, h_error>) {
                    if (!is("showerror"))
                        return false;
                    s->showerror = [this, h](const QString &text) {
                        guarded([&] { (this->*h)(text); });
                    };
                } else if constexpr (std::is_same_v<H, h_int>) {
                    if (!is("getKOV1type"))
                        return false;
                    // Under the failure rule a failing handler answers 0, an empty text or false,
                    // for these three in turn.
                    s->getKOV1type = [this, h] { return guarded([&] { return (this->*h)(); }); };
                } else if constexpr (std::is_same_v<H, h_text>) {
                    if (!is("getKOVname"))
                        return false;
                    s->getKOVname = [this, h] { return guarded([&] { return (this->*h)(); }); };
                } else if constexpr (std::is_same_v<H, h_bool>) {
                    if (!is("getButtonEnabled"))
                        return false;
                    s->getButtonEnabled = [this, h] { return guarded([&] { return (this->*h)(); }); };
                }
                // Reached only after one of the branches above has assigned a callback, since each
                // of them returns false when its event does not match.
                return true;
            }
        },
        *found);
}

} // namespace kov
