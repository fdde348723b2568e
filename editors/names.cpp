// The "Names" page: the speaker (with meter), input, output, cue send and cue
// input name lists and the network name; sending every name to the unit and
// taking the unit's name replies into the lists. The GPO-3 name's reply lands
// here too, in its field on the "User Keys" page.
//
// The lists are the only store of the names. A name is edited in place and
// may be of any length; the unit's limits (7 characters, meter names 3) are
// applied only when names are sent.

#include "core/main.h"

#include "controls/yxlistbox.h"
#include "editors/namelists.h"
#include "link/midi7d.h"
#include "link/yxsr.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace kov {

namespace {

constexpr int namelen = 7;    // speaker, input, output and cue names
constexpr int meterlen = 3;   // meter names

// The fixed rows the unit sends and receives.
constexpr int speakerrows = 8;
constexpr int inputrows = 6;
constexpr int outputrows = 3;
constexpr int qinrows = 3;

struct speakerrow {
    const char *label;
    const char *name;
    const char *meter;
};

constexpr speakerrow speakers[] = {
    {"Left", "Left", "L"},
    {"Left Extra", "Lx", "Lx"},
    {"Center", "Center", "C"},
    {"Right Extra", "Rx", "Rx"},
    {"Right", "Right", "R"},
    {"Left Surround", "Ls", "Ls"},
    {"Right Surround", "Rs", "Rs"},
    {"LFE", "LFE", "LFE"},
    // rows 8 to 15: only with the expansion unit connected
    {"Left Top Front", "Ltf", ""},
    {"RightTop Front", "Rtf", ""},
    {"Left Top Rear", "Ltr", ""},
    {"Right Top Rear", "Rtr", ""},
    {"", "Nexil-13", ""},
    {"", "Nexil-14", ""},
    {"", "Nexil-15", ""},
    {"", "Nexil-16", ""},
};

struct namerow {
    const char *label;
    const char *name;
};

constexpr namerow inputs[] = {
    {"Main", "Main"}, {"Alternate", "Alt"}, {"Stereo 1", "St-1"}, {"Stereo 2", "St-2"},
    {"Stereo 3", "St-3"}, {"Stereo 4", "St-4"}, {"", ""}, {"", ""},
};
constexpr namerow outputs[] = {{"Main", "Main"}, {"Alternate", "Alt"}, {"Mini", "Mini"}};
constexpr namerow cueinputs[] = {{"Q1in", "Q1 I/P"}, {"Q2in", "Q2 I/P"}, {"Q3in", "Q3 I/P"}};

// Column 0 holds the row's label, which is not the user's to edit.
class readonlycolumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};

// A name list's set-up: the shared one, with column 0 not edited.
void setuplist(yxlistbox *list)
{
    setupnamelist(list);
    list->setItemDelegateForColumn(0, new readonlycolumn(list));
}

void setheadings(yxlistbox *list, const QStringList &headings)
{
    if (list->columnCount() < headings.size())
        list->setColumnCount(int(headings.size()));
    list->setHorizontalHeaderLabels(headings);
}

// A default row: the label in column 0, then the name (and meter name).
void addrow(yxlistbox *list, const char *label, const char *name, const char *meter = nullptr)
{
    const int row = list->rowCount();
    list->insertRow(row);
    list->setcelltext(row, 0, QString::fromLatin1(label));
    list->setcelltext(row, 1, QString::fromLatin1(name));
    if (meter)
        list->setcelltext(row, 2, QString::fromLatin1(meter));
}

template <size_t N>
void addrows(yxlistbox *list, const namerow (&rows)[N])
{
    for (const namerow &r : rows)
        addrow(list, r.label, r.name);
}

// Names from rows first..first+count-1 of a column. A row the list does not
// have (a short user file) is sent as an empty name, so the message keeps
// the number of names the unit expects.
void appendnames(QByteArray &payload, const yxlistbox *list, int first, int count, int column,
                 int maxlen)
{
    for (int row = first; row < first + count; ++row)
        payload += unitname(list ? list->celltext(row, column) : QString(), maxlen);
}

void sendpayload(const QByteArray &payload, uint8_t cmd, const char *label)
{
    midi7d::cmdstring = QString::fromLatin1(label);
    midi7d::midistring7d(payload, cmd);
}

// Writes the names of a reply's text into rows 0..rows-1 of a column, one
// progress step per row. Rows the list lacks are skipped; names beyond the
// rows are ignored; rows beyond the names become empty.
void fillcolumn(yxlistbox *list, QByteArray text, int rows, int column)
{
    progressview *progress = progressview::instance();
    for (int row = 0; row < rows; ++row) {
        const QByteArray name = yxsr::splitzero(text);
        if (list)
            list->setcelltext(row, column, QString::fromLatin1(name));
        progress->changestepno(row + 1);
    }
}

} // namespace

// ---- the lists ----

void main::lb_names_Open()
{
    yxlistbox *list = lb_names();
    if (!list)
        return;
    setuplist(list);
    setheadings(list, {QStringLiteral("Speaker Channel"), QStringLiteral("Name (7 char)"),
                       QStringLiteral("Meter (3 Char)")});
    initnames();
}

void main::lb_input_Open()
{
    yxlistbox *list = lb_input();
    if (!list)
        return;
    setuplist(list);
    setheadings(list, {QStringLiteral("Input"), QStringLiteral("Name (7 Char)")});
    addrows(list, inputs);
}

void main::lb_output_Open()
{
    yxlistbox *list = lb_output();
    if (!list)
        return;
    setuplist(list);
    setheadings(list, {QStringLiteral("Output"), QStringLiteral("Name (7 Char)")});
    addrows(list, outputs);
}

void main::lb_qin_Open()
{
    yxlistbox *list = lb_qin();
    if (!list)
        return;
    setuplist(list);
    setheadings(list, {QStringLiteral("Input"), QStringLiteral("Name (7 Char)")});
    addrows(list, cueinputs);
}

// Headings and rows come from initlbcues when the variant is applied.
void main::lb_cues_Open()
{
    if (yxlistbox *list = lb_cues())
        setuplist(list);
}

void main::initnames()
{
    yxlistbox *list = lb_names();
    if (!list)
        return;
    list->setRowCount(0);
    const QCheckBox *box = nexil();
    const bool expansion = box && box->isChecked();
    const int rows = expansion ? int(std::size(speakers)) : speakerrows;
    for (int i = 0; i < rows; ++i)
        addrow(list, speakers[i].label, speakers[i].name, speakers[i].meter);
}

void main::initlbcues()
{
    yxlistbox *list = lb_cues();
    if (!list)
        return;
    list->setRowCount(0);
    setheadings(list, {QStringLiteral("Output"), QStringLiteral("Name (7 Char)")});
    addrow(list, "SLS", "SLS");
    addrow(list, "Cue 1", "Cue 1");
    addrow(list, "Cue 2", "Cue 2");
    if (tolvaflag == 0)
        addrow(list, "Cue 3", "Cue 3");
    addrow(list, "H/P", "H/P");
}

// ---- sending ----

void main::Sendnames()
{
    const yxlistbox *names = lb_names();
    QByteArray p;

    appendnames(p, names, 0, 4, 1, namelen);
    sendpayload(p, 0x00, "Speaker names1");

    p.clear();
    appendnames(p, names, 4, 4, 1, namelen);
    sendpayload(p, 0x07, "Speaker names2");

    p.clear();
    appendnames(p, names, 0, speakerrows, 2, meterlen);
    sendpayload(p, 0x01, "Meter Names");

    p.clear();
    appendnames(p, lb_input(), 0, inputrows, 1, namelen);
    p += QByteArray("\x20\x00\x20\x00", 4);   // two names of one blank each
    sendpayload(p, 0x02, "Input Names");

    p.clear();
    appendnames(p, lb_output(), 0, outputrows, 1, namelen);
    sendpayload(p, 0x03, "Output names1");

    p.clear();
    const yxlistbox *cues = lb_cues();
    appendnames(p, cues, 0, cues ? cues->rowCount() : 0, 1, namelen);
    sendpayload(p, 0x09, "Cue out names");

    p.clear();
    const yxlistbox *qin = lb_qin();
    appendnames(p, qin, 0, qin ? qin->rowCount() : 0, 1, namelen);
    sendpayload(p, 0x0C, "Cue in names");

    p.clear();
    const QLineEdit *network = TF_name();
    p += unitname(network ? network->text() : QString(), -1);   // sent whole
    sendpayload(p, 0x0D, "Network name");
}

// ---- the unit's name replies ----

void main::Updspeakname1(const QByteArray &message)
{
    speak1 = midi7d::mb7d2string(message);
    kstate += 1;
}

void main::Updspeakname2(const QByteArray &message)
{
    speak2 = midi7d::mb7d2string(message);
    fillcolumn(lb_names(), speak1 + speak2, speakerrows, 1);
    kstate += 1;
}

void main::Updmeternames(const QByteArray &message)
{
    fillcolumn(lb_names(), midi7d::mb7d2string(message), speakerrows, 2);
    kstate += 1;
}

void main::Updinputnames(const QByteArray &message)
{
    fillcolumn(lb_input(), midi7d::mb7d2string(message), inputrows, 1);
    kstate += 1;
}

void main::Updoutputnames(const QByteArray &message)
{
    fillcolumn(lb_output(), midi7d::mb7d2string(message), outputrows, 1);
    kstate += 1;
}

void main::Updgpo3name(const QByteArray &message)
{
    QByteArray text = midi7d::mb7d2string(message);
    if (QLineEdit *field = GPO3())
        field->setText(QString::fromLatin1(yxsr::splitzero(text)));
    kstate += 1;
}

void main::Updcuenames(const QByteArray &message)
{
    yxlistbox *cues = lb_cues();
    fillcolumn(cues, midi7d::mb7d2string(message), cues ? cues->rowCount() : 0, 1);
    kstate += 1;
}

void main::Updqinname(const QByteArray &message)
{
    fillcolumn(lb_qin(), midi7d::mb7d2string(message), qinrows, 1);
    kstate += 1;
}

} // namespace kov
