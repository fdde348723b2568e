#include "editors/configw.h"

#include "controls/yxmenu.h"
#include "core/app.h"
#include "link/config.h"
#include "link/midisrconfig.h"
#include "link/ui.h"
#include "link/yxsr.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QWheelEvent>

namespace kov {

namespace {

QPointer<Configw> shared;
QString folderoverride;

// Window size at creation; the anchored controls keep their distance to the
// right and bottom edges they had at this size.
constexpr int designwidth = 863;
constexpr int designheight = 499;

// The file's text: UTF-8 when it is valid UTF-8 (a byte-order mark dropped),
// otherwise Latin-1, so any byte reads as some character.
QString filetext(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Lines without their ends; CR LF, LF and CR all end a line.
QStringList filelines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();   // the end of the last line
    return lines;
}

} // namespace

// ---- shared instance ----

Configw *Configw::instance()
{
    if (!shared) {
        shared = new Configw;
        shared->OpenControls();
        shared->Event_Open();
        shared->opened = true;
    }
    return shared;
}

Configw *Configw::existing() { return shared; }

QString Configw::filename() { return QStringLiteral("KOV-1.yxf"); }

void Configw::setfolder(const QString &f) { folderoverride = f; }

QString Configw::folder()
{
    return folderoverride.isEmpty() ? QCoreApplication::applicationDirPath() : folderoverride;
}

void Configw::reset()
{
    delete shared.data();
    shared = nullptr;
    folderoverride.clear();
}

// ---- the window record ----

Configw::Configw() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("Configw"));
    setWindowTitle(QStringLiteral("Setup"));
    // titled and resizable; no close, minimise or maximise box
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // hidden, never closed: it must not keep the application running
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QWidget::resize(designwidth, designheight);
    CreateControls();
}

Configw::~Configw() = default;

void Configw::CreateControls()
{
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(834, 12, 16, 432);
    ScrollBar1->setRange(0, 8);
    ScrollBar1->setValue(2);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(5);
    ScrollBar1->setTracking(false);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1_ValueChanged(); });
    // the wheel over the bar is the window's: see eventFilter
    ScrollBar1->installEventFilter(this);

    BevelButton1 = new QPushButton(QStringLiteral("OK"), this);
    BevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    BevelButton1->setGeometry(783, 458, 60, 22);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });

    Lversion = new QLabel(QStringLiteral("LVersion"), this);
    Lversion->setObjectName(QStringLiteral("Lversion"));
    Lversion->setGeometry(8, 460, 381, 20);
    Lversion->setTextInteractionFlags(Qt::NoTextInteraction);

    static constexpr QPoint places[rows] = {{8, 43}, {9, 125}, {9, 208}, {10, 291}, {8, 374}};
    for (int i = 0; i < rows; ++i) {
        auto *m = new yxmenu(this);
        m->setObjectName(QStringLiteral("mb(%1)").arg(i));
        m->setindex(i);
        m->setGeometry(places[i].x(), places[i].y(), 785, 70);
        m->setfcolor(QColor(0x00, 0x00, 0x00));
        m->Textfont = QStringLiteral("System");
        m->textsize = 0;
        m->Setcaption(QStringLiteral("Undefined"));
        m->rad = 6;
        m->captioncolor = QColor(0xFF, 0xFF, 0xFF);
        m->Setjustify(1);
        m->barheight = 20;
        m->offcolor = QColor(0xD5, 0xD5, 0xD5);
        m->litcolor = QColor(0x00, 0xFF, 0x00);
        m->bborder = true;
        m->bbcolor = QColor(0x80, 0x80, 0x80);
        m->getvalue = [this, m](int address) { return mb_getvalue(m, address); };
        connect(m, &yxmenu::xopen, this, [this, m] { mb_xopen(m); });
        connect(m, &yxmenu::setvalue, this, [this, m](int address, int item) { mb_setvalue(m, address, item); });
        m_mb[i] = m;
    }
}

void Configw::OpenControls()
{
    for (yxmenu *m : m_mb)
        m->open();
}

yxmenu *Configw::mb(int i) const { return i >= 0 && i < rows ? m_mb[i] : nullptr; }

void Configw::placeanchored()
{
    const int w = width(), h = height();
    // scroll bar: top, right and bottom kept
    ScrollBar1->setGeometry(w - (designwidth - 834), 12, 16, qMax(0, h - 12 - (designheight - 444)));
    // "OK": right and bottom kept
    BevelButton1->move(w - (designwidth - 783), h - (designheight - 458));
    // version label: left and bottom kept
    Lversion->move(8, h - (designheight - 460));
}

// ---- handlers ----

void Configw::ScrollBar1_ValueChanged() { Menuwrite(); }

void Configw::BevelButton1_Action() { showconfig(false); }

int Configw::mb_getvalue(yxmenu *, int address)
{
    if (address < 0 || address >= int(midisr::Uconfig.size()))
        return 0;
    return midisr::Uconfig[size_t(address)];
}

void Configw::mb_xopen(yxmenu *row) { row->Setjustify(0); }

void Configw::mb_setvalue(yxmenu *, int address, int item) { setvalue(uint8_t(address), uint8_t(item)); }

// ---- window events ----

void Configw::Event_Open()
{
    config::getwindowpoz(this, "configw");
    for (size_t a = 0; a <= 3; ++a)
        midisr::Uconfig[a] = 1;
    resize();
    load();
    updlit();
}

void Configw::Event_Moved()
{
    ui *u = ui::instance();
    if (u->screencount() == 1) {
        const int top = u->availablegeometry(0).top();
        if (y() < top)
            move(x(), top);
    }
    config::putwindowpoz(this, "configw");
}

void Configw::Event_Resized() { resize(); }

void Configw::Event_MouseWheel(int delta)
{
    if (delta != 0)
        ScrollBar1->setValue(ScrollBar1->value() + delta);   // the bar keeps it in range
}

void Configw::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeanchored();
    Event_Resized();
}

void Configw::moveEvent(QMoveEvent *e)
{
    QWidget::moveEvent(e);
    // the position restored while opening is not a move of the user's
    if (opened && isVisible())
        Event_Moved();
}

void Configw::wheel(const QWheelEvent *e)
{
    // one menu line per wheel step (120 eighths of a degree); turning the
    // wheel towards the user shows later lines
    wheelrest += e->angleDelta().y();
    const int steps = wheelrest / 120;
    wheelrest -= steps * 120;
    Event_MouseWheel(-steps);
}

void Configw::wheelEvent(QWheelEvent *e)
{
    wheel(e);
    e->ignore();
}

bool Configw::eventFilter(QObject *watched, QEvent *e)
{
    // over the scroll bar, too, a wheel step moves one line, not the
    // platform's three lines per step that the bar would move by itself
    if (watched == ScrollBar1 && e->type() == QEvent::Wheel) {
        wheel(static_cast<QWheelEvent *>(e));
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void Configw::closeEvent(QCloseEvent *e)
{
    // the window is only ever hidden, except when the program ends
    if (App::quitting()) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

// ---- operations ----

void Configw::load()
{
    normmenuarray.clear();
    const QString path = QDir(folder()).filePath(filename());
    QByteArray bytes;
    switch (const yxsr::readresult r = yxsr::readfile(path, bytes)) {
    case yxsr::readresult::ok:
        break;
    case yxsr::readresult::missing:
        ui::instance()->message(filename() + QStringLiteral(" Not Found"));
        return;
    case yxsr::readresult::failed:
        ui::instance()->message(filename() + QStringLiteral(" cannot be read: ") + path);
        return;
    default:
        ui::instance()->message(filename() + QStringLiteral(" was not read, ") + yxsr::refusal(r)
                                + QStringLiteral(": ") + path);
        return;
    }
    const QStringList lines = filelines(filetext(bytes));

    bool menusection = false;   // no section before the first header
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            QString value = line;
            const QString word = yxsr::splittab(value);
            if (word == QLatin1String("[Version]")) {
                version = value;
                Lversion->setText(version);
            } else {
                menusection = word == QLatin1String("[Norm]");
            }
        } else if (menusection) {
            normmenuarray.append(line);
        }
    }
}

void Configw::updlit()
{
    ScrollBar1->setMaximum(qMax(0, int(normmenuarray.size()) - rows));
    updtitle();
    ScrollBar1->setValue(0);
    Menuwrite();
}

void Configw::updtitle() { setWindowTitle(QStringLiteral("Unit Setup         ") + version); }

void Configw::Updconf() { Menuwrite(); }

void Configw::Menuwrite() { menuwrite1(normmenuarray); }

void Configw::menuwrite1(const QStringList &lines)
{
    updmenu = true;
    const int first = ScrollBar1->value();
    for (int i = 0; i < rows; ++i) {
        const qsizetype k = qsizetype(first) + i;
        if (k >= 0 && k < lines.size())
            m_mb[i]->setmenu(lines[k]);
        else
            m_mb[i]->Clrmenu();
    }
    resize();
    updmenu = false;
    Refreshall();
}

void Configw::showconfig(bool show)
{
    if (show) {
        QWidget::show();
        raise();
        activateWindow();
        Updconf();   // fills the rows from the current bytes
        updtitle();
    } else {
        hide();
    }
}

void Configw::resize()
{
    int s = 0;
    for (const yxmenu *m : m_mb)
        s += m->rowcount();
    // one unit of height per item line; a window too small for its rows
    // still gives every menu a unit of at least one pixel
    const int u = qMax(1, (height() - 200) / qMax(1, s));
    const int w = qMax(0, ScrollBar1->x() - 50);
    int t = 100;
    for (yxmenu *m : m_mb) {
        const int h = u * m->rowcount() + 14;
        m->setGeometry(6, t, w, h);
        t += h + 6;
    }
}

void Configw::setvalue(uint8_t address, uint8_t value)
{
    if (updmenu)
        return;
    midisr::Uconfig[address] = value;
    midisr::setconfig(0x05, address, value);
}

void Configw::Refreshall()
{
    for (yxmenu *m : m_mb)
        m->update();
}

} // namespace kov
