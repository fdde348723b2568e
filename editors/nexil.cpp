// The "Nexil" page: the setup of the expansion unit that adds speakers 9 to
// 16, edited while the computer is connected to the expansion unit itself.
// Format, configuration, output 5/6 link and the eight mutes go to the unit
// as one setup message shortly after the last edit (the tick counts
// nexildcmd down and calls Cmd2nexil) and are then asked back (frqnexil);
// the reply brings the page in line. Names and trims stay on the page.
//
// Also the "Connected" box of the User Keys page, which tells the program an
// expansion unit is present.

#include "core/main.h"

#include "controls/yxkey.h"
#include "editors/namelists.h"
#include "editors/wpopup.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/ui.h"

#include <QComboBox>
#include <QTableWidget>

namespace kov {

namespace {

constexpr int outputs = 8;       // rows of the list, one per expansion output
constexpr int labelcolumn = 0;
constexpr int namecolumn = 1;
constexpr int trimcolumn = 2;
constexpr int mutecolumn = 3;

constexpr int formats[] = {2, 5, 6, 9};   // the format keys' indices

struct defaultrow {
    const char *label;
    const char *name;
};

constexpr defaultrow defaults[outputs] = {
    {"Nexil 1", "Main-9"},  {"Nexil 2", "Main 10"}, {"Nexil 3 ", "Main 11"}, {"Nexil 4", "Main 12"},
    {"Nexil 5", "Main-13"}, {"Nexil 6", "Main-14"}, {"Nexil 7", "Main-15"}, {"Nexil 8", "Main-16"},
};

// Names of configurations 1 to 3. Rows 4 and 5 of configurations 2 and 3
// depend on the output link: bass extension names, else the surrounds.
constexpr const char *confignames[3][outputs] = {
    {"Nexil-1", "Nexil-2", "Nexil-3", "Nexil-4", "Nexil-5", "Nexil-6", "Nexil-7", "Nexil-8"},
    {"L Top F", "R Top F", "L Top B", "R Top B", "Ls", "Rs", "L Back", "R Back"},
    {"Ls Front", "Rs Front", "L Top", "R Top", "Ls", "Rs", "L Back", "R Back"},
};
constexpr const char *bassxnames[2] = {"LBassX", "RBassX"};

QString formatcaption(int index)
{
    switch (index) {
    case 2: return QStringLiteral("Stereo");
    case 5: return QStringLiteral("5.1");
    case 6: return QStringLiteral("7.1");
    case 9: return QStringLiteral("Atmos");
    default: return QString();
    }
}

// The list's cell, made with the column's own kind of item when missing:
// only names are edited in place, the mute is a check box.
QTableWidgetItem *cell(QTableWidget *list, int row, int column)
{
    if (!list || row < 0 || row >= list->rowCount() || column < 0 || column >= list->columnCount())
        return nullptr;
    QTableWidgetItem *item = list->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (column == namecolumn)
            flags |= Qt::ItemIsEditable;
        if (column == mutecolumn) {
            flags |= Qt::ItemIsUserCheckable;
            item->setCheckState(Qt::Unchecked);
        }
        item->setFlags(flags);
        list->setItem(row, column, item);
    }
    return item;
}

void setcelltext(QTableWidget *list, int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = cell(list, row, column))
        item->setText(text);
}

bool muted(const QTableWidget *list, int row)
{
    const QTableWidgetItem *item =
        list && row >= 0 && row < list->rowCount() ? list->item(row, mutecolumn) : nullptr;
    return item && item->checkState() == Qt::Checked;
}

void setmuted(QTableWidget *list, int row, bool on)
{
    if (QTableWidgetItem *item = cell(list, row, mutecolumn))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

// Output mask of rows first .. first+3: bit k set while row first + k plays.
uint8_t outputmask(const QTableWidget *list, int first)
{
    uint8_t mask = 0;
    for (int k = 0; k < 4; ++k)
        if (!muted(list, first + k))
            mask |= uint8_t(1u << k);
    return mask;
}

} // namespace

// ---- the "Connected" box on the User Keys page ----

void main::nexil_Action() { initnames(); }

// ---- the list ----

void main::lb_nexil_Open()
{
    layout::listbox *list = lb_nexil();
    if (!list)
        return;
    setupnamelist(list);
    if (list->columnCount() < 4)
        list->setColumnCount(4);
    list->setHorizontalHeaderLabels({QStringLiteral("Nexill"), QStringLiteral("Name"),
                                     QStringLiteral("Trim"), QStringLiteral("Mute")});
    for (const defaultrow &r : defaults) {
        const int row = list->rowCount();
        list->insertRow(row);
        setcelltext(list, row, labelcolumn, QString::fromLatin1(r.label));
        setcelltext(list, row, namecolumn, QString::fromLatin1(r.name));
        setcelltext(list, row, trimcolumn, QStringLiteral("0dB"));
        setmuted(list, row, false);
    }
    // A mute the list toggles from the keyboard (no cell click) is an edit
    // too; one set while a reply is applied is not.
    connect(list, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item && item->column() == mutecolumn && !nexilupdate)
            nexildcmd = 2;
    });
}

bool main::lb_nexil_CellClick(int row, int column, int, int)
{
    if (column == trimcolumn) {
        layout::listbox *list = lb_nexil();
        const QTableWidgetItem *item = list ? list->item(row, trimcolumn) : nullptr;
        wpopup *dialog = wpopup::instance();
        dialog->dbmenu->setCurrentIndex(wpopup::rowof(item ? item->text() : QString()));
        dialog->move(ui::instance()->cursorpos());
        dialog->show();
        dialog->raise();
        nexil_row = row;
    } else if (column == mutecolumn) {
        nexildcmd = 2;
    }
    // the list goes on with the click: the mute toggles, a name starts editing
    return false;
}

void main::Dbpopupclose(const QString &text)
{
    setcelltext(lb_nexil(), nexil_row, trimcolumn, text);
}

// ---- the controls ----

void main::kzrelo_open1(int index)
{
    if (yxkey *k = kzrelo(index))
        k->setcaption(formatcaption(index));
}

void main::kzrelo_action(int index)
{
    speakformat = uint8_t(index);
    Setnexil();
    nexildcmd = 2;
}

void main::knexilsw_open1()
{
    if (yxkey *k = knexilsw())
        k->setcaption(QStringLiteral("RearSW"));
}

void main::knexilsw_action()
{
    // lit means rows 4 and 5 play: a press mutes them, else unmutes them; the
    // key shows the result after the read-back
    const yxkey *k = knexilsw();
    const bool mute = k && k->lit();
    setmuted(lb_nexil(), 4, mute);
    setmuted(lb_nexil(), 5, mute);
    nexildcmd = 2;
}

void main::punexil_Change()
{
    if (nexilupdate)
        return;
    const QComboBox *p = punexil();
    if (!p || p->currentIndex() < 0)
        return;
    fnexil = uint8_t(p->currentIndex());
    nexildcmd = 2;
}

void main::krearsw_action()
{
    eenexil = uint8_t((eenexil + 1) & 1);
    nexildcmd = 2;
}

void main::BevelButton10_Action() { midi7d::cmd7d(0x2D); }

// ---- showing, sending and receiving the setup ----

void main::Setnexil()
{
    for (int k : formats)
        if (yxkey *key = kzrelo(k))
            key->setlit(speakformat == k);

    layout::listbox *list = lb_nexil();
    yxkey *rear = krearsw();
    yxkey *sw = knexilsw();
    if (eenexil == 1) {
        if (rear)
            rear->setcaption(QStringLiteral("Surround Bass Extension"));
        if (sw)
            sw->setlit(!muted(list, 4));
    } else {
        if (rear)
            rear->setcaption(QStringLiteral("Normal"));
        if (sw)
            sw->setlit(false);
    }
    if (sw)
        sw->setVisible(eenexil == 1);

    // a configuration the pop-up has no row for leaves it as it is
    if (QComboBox *p = punexil())
        if (fnexil < p->count() && p->currentIndex() != fnexil)
            p->setCurrentIndex(fnexil);

    if (fnexil >= 1 && fnexil <= 3) {
        for (int row = 0; row < outputs; ++row) {
            const char *name = confignames[fnexil - 1][row];
            if (fnexil >= 2 && (row == 4 || row == 5) && eenexil != 0)
                name = bassxnames[row - 4];
            setcelltext(list, row, namecolumn, QString::fromLatin1(name));
        }
    }
}

void main::Cmd2nexil()
{
    if (nexilupdate)
        return;
    const layout::listbox *list = lb_nexil();
    QByteArray payload;
    payload += char(eenexil);
    payload += char(fnexil);
    payload += char(speakformat);
    payload += char(outputmask(list, 0));
    payload += char(outputmask(list, 4));
    payload += '\0';
    midi7d::midistring7d(payload, 0x2F);
}

void main::Updnexilsu(const QByteArray &msg)
{
    // bytes 4 to 8 are read; a shorter reply shows nothing
    if (msg.size() < 9)
        return;
    nexilupdate = true;
    eenexil = uint8_t(msg.at(4));
    fnexil = uint8_t(msg.at(5));
    speakformat = uint8_t(msg.at(6));
    layout::listbox *list = lb_nexil();
    const auto low = uint8_t(msg.at(7));
    const auto high = uint8_t(msg.at(8));
    for (int k = 0; k < 4; ++k) {
        setmuted(list, k, !(low & (1u << k)));
        setmuted(list, 4 + k, !(high & (1u << k)));
    }
    // selecting the configuration raises the pop-up's Change, which the
    // flag keeps from scheduling a send
    Setnexil();
    nexilupdate = false;
}

} // namespace kov
