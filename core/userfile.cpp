// The user file (".yxt"): the device image as text, in twenty sections that
// each start with a bracketed header line. Fields are separated by one TAB;
// numbers are decimal; a byte-array line holds every element, each followed by
// a TAB; a name-list line holds one row's cells joined by TABs.
//
// Saving writes the whole image through QSaveFile, every write checked, so a
// failed save (a full disk, say) leaves the old file as it was. Only a
// regular file of at most 1 MiB is loaded. Loading applies each line as it
// is read, through the same operations the pages use, and sends nothing to
// the unit. It never stops half-way: values beyond an array's end are
// ignored, and a value outside 0 to 255 keeps the element's old value.
// An empty line carries nothing, except where the writer writes one: as the
// first line of "[GPO-3]", "[KOV-1 unitname]" or "[cueroute]" it is that
// section's (empty) value, and in a key section it stands for its key; so
// blank lines left between sections or at the end change nothing. Files are
// written in UTF-8 with LF line ends; LF, CR LF and CR are all taken on
// reading, and a file that is not valid UTF-8 is read as Latin-1.

#include "core/main.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "link/midi7d.h"
#include "link/midi7e.h"
#include "link/midisrconfig.h"
#include "link/ui.h"
#include "link/yxsr.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStringDecoder>

#include <array>

namespace kov {

namespace {

enum class section {
    none,
    kov1,
    nexil,
    speakers,
    inputs,
    outputs,
    cues,
    qin,
    gpo3,
    maintrim,
    alttrim,
    minitrim,
    configu,
    nvram,
    autosetup,
    keynames,
    unitname,
    gain,
    mute,
    cueroute,
    keys,        // key functions as codes; read, never written
    inputtrim,   // read and ignored
};

struct header {
    const char *text;
    section s;
};

// Every header the reader knows, the twenty written ones in the order they
// are written ("[KOV2]" is a marker, not a section).
constexpr const char *kov2marker = "[KOV2]";
constexpr header headers[] = {
    {"[KOV-1]", section::kov1},
    {"[Nexil]", section::nexil},
    {"[Speaker Names]", section::speakers},
    {"[Input Names]", section::inputs},
    {"[Output Names]", section::outputs},
    {"[Cue Names]", section::cues},
    {"[Qin Names]", section::qin},
    {"[GPO-3]", section::gpo3},
    {"[Main Trim]", section::maintrim},
    {"[Alt Trim]", section::alttrim},
    {"[Mini Trim]", section::minitrim},
    {"[ConfigU]", section::configu},
    {"[NVramConfig]", section::nvram},
    {"[AutoSetup]", section::autosetup},
    {"[KOV-1 Keynames]", section::keynames},
    {"[KOV-1 unitname]", section::unitname},
    {"[Gain]", section::gain},
    {"[Mute]", section::mute},
    {"[cueroute]", section::cueroute},
    {"[KOV-1 Keys]", section::keys},
    {"[Input Trim]", section::inputtrim},
};

QString headertext(section s)
{
    for (const header &h : headers)
        if (h.s == s)
            return QString::fromLatin1(h.text);
    return QString();
}

// A device byte array as the file holds it: the elements written, and the
// elements a line may fill (the unit configuration keeps more than it saves).
struct bytearray {
    uint8_t *data = nullptr;
    int written = 0;
    int size = 0;
};

template <size_t N>
bytearray whole(std::array<uint8_t, N> &a)
{
    return {a.data(), int(N), int(N)};
}

bytearray arrayof(section s)
{
    switch (s) {
    case section::maintrim: return whole(midi7d::maintrim);
    case section::alttrim: return whole(midi7d::alttrim);
    case section::minitrim: return whole(midi7d::minitrim);
    case section::configu: return {midisr::Uconfig.data(), 32, int(midisr::Uconfig.size())};
    case section::nvram: return whole(midi7d::nvramconfig);
    case section::autosetup: return whole(midi7e::autosetup);
    case section::gain: return whole(midi7d::zrelgain);
    case section::mute: return whole(midi7d::zrelmute);
    default: return {};
    }
}

constexpr int speakerrows = 8;
constexpr int nexilspeakerrows = 16;
constexpr int inputrows = 6;
constexpr int outputrows = 3;
constexpr int keys = 18;        // puser(0) to puser(17)
constexpr int bankkeys = 8;     // keys whose second-bank function is saved
constexpr int kov2first = 8;    // the KOV-2's two extra keys, 8 and 9
constexpr int kov2next = 10;
constexpr int routingbytes = 6;

// ---- writing ----

// A text as one field: TAB, CR and LF would break the line, so they become blanks.
QString field(QString text)
{
    for (QChar &c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

class writer {
public:
    QByteArray out;

    void line(const QString &text)
    {
        out += text.toUtf8();
        out += '\n';
    }
    void head(section s) { line(headertext(s)); }

    // Rows 0 to rows-1 of a list (as many as it has), each row's cells
    // joined by TABs.
    void rows(const yxlistbox *list, int rows)
    {
        if (!list)
            return;
        const int n = qMin(rows, list->rowCount());
        for (int r = 0; r < n; ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << field(list->celltext(r, c));
            line(cells.join(QLatin1Char('\t')));
        }
    }

    // Every value followed by a TAB.
    template <class Values>
    void numbers(const Values &values, int count)
    {
        QString s;
        for (int i = 0; i < count; ++i)
            s += QString::number(uint8_t(values[i])) + QLatin1Char('\t');
        line(s);
    }
    void bytes(section s)
    {
        head(s);
        const bytearray a = arrayof(s);
        numbers(a.data, a.written);
    }
};

// ---- reading ----

// The file's lines, split at LF, CR LF or CR; the end of the last line is not
// one more (empty) line.
QStringList splitlines(const QString &text)
{
    QStringList lines;
    QString current;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << current;
            current.clear();
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

// All fields of a line, the last one too when it is empty.
QStringList fields(QString rest)
{
    QStringList l;
    for (;;) {
        const bool last = !rest.contains(QLatin1Char('\t'));
        l << yxsr::splittab(rest);
        if (last)
            return l;
    }
}

// A field as a signed number; false when it is none.
bool number(const QString &f, int &value)
{
    bool ok = false;
    const int v = f.trimmed().toInt(&ok, 10);
    if (ok)
        value = v;
    return ok;
}

// A field as a byte; false when it is not a number from 0 to 255.
bool bytevalue(const QString &f, uint8_t &value)
{
    int v = 0;
    if (!number(f, v) || v < 0 || v > 255)
        return false;
    value = uint8_t(v);
    return true;
}

// The fields of a number line: taken while text remains, so the TAB after
// the last value makes no extra field.
QStringList numberfields(QString rest)
{
    QStringList l;
    while (!rest.isEmpty())
        l << yxsr::splittab(rest);
    return l;
}

// The sections of one text line, written even when the text is empty.
bool onelinetext(section s)
{
    return s == section::gpo3 || s == section::unitname || s == section::cueroute;
}

QString nativepath(const QString &path) { return QDir::toNativeSeparators(path); }

} // namespace

// ---- writing the file ----

void main::User2file()
{
    const QString path = yxsr::saveasyxtfile();
    if (path.isEmpty())
        return;

    writer w;
    const QCheckBox *nexilbox = nexil();
    const bool expansion = nexilbox && nexilbox->isChecked();

    w.head(section::kov1);
    const QLabel *version = tkbdversion();
    const yxkey *variant = ktolva();
    w.line(QString::number(tolvaflag) + QLatin1Char('\t') + QString::number(kov1type) + QLatin1Char('\t')
           + field(version ? version->text() : QString()) + QLatin1Char('\t')
           + field(variant ? variant->caption() : QString()));
    w.line(QString::fromLatin1(kov2marker));
    w.head(section::nexil);
    w.line(expansion ? QStringLiteral("true") : QStringLiteral("false"));

    w.head(section::speakers);
    w.rows(lb_names(), expansion ? nexilspeakerrows : speakerrows);
    w.head(section::inputs);
    w.rows(lb_input(), inputrows);
    w.head(section::outputs);
    w.rows(lb_output(), outputrows);
    w.head(section::cues);
    if (const yxlistbox *l = lb_cues())
        w.rows(l, l->rowCount());
    w.head(section::qin);
    if (const yxlistbox *l = lb_qin())
        w.rows(l, l->rowCount());

    w.head(section::gpo3);
    const QLineEdit *gpo3 = GPO3();
    w.line(field(gpo3 ? gpo3->text() : QString()));

    for (section s : {section::maintrim, section::alttrim, section::minitrim, section::configu,
                      section::nvram, section::autosetup})
        w.bytes(s);

    // each key's functions by name: the first bank, and the second for keys 0-7
    w.head(section::keynames);
    for (int k = 0; k < keys; ++k) {
        const yxpopup *p = puser(k);
        QString s = p ? field(p->codename(p->func1())) : QString();
        if (k < bankkeys)
            s += QLatin1Char('\t') + (p ? field(p->codename(p->func2())) : QString());
        w.line(s);
    }

    w.head(section::unitname);
    const QLineEdit *unitname = TF_name();
    w.line(field(unitname ? unitname->text() : QString()));

    w.bytes(section::gain);
    w.bytes(section::mute);

    w.head(section::cueroute);
    w.numbers(cueroute, int(cueroute.size()));

    if (!yxsr::writefile(path, w.out))
        ui::instance()->message(QStringLiteral("The file could not be written: ") + nativepath(path));
}

void main::kreadfile1_Action() { User2file(); }

// ---- reading the file ----

void main::Fileload()
{
    const QString path = yxsr::openyxtfile();
    if (path.isEmpty())
        return;
    QByteArray data;
    switch (const yxsr::readresult r = yxsr::readfile(path, data)) {
    case yxsr::readresult::ok:
        break;
    case yxsr::readresult::missing:
        return;
    case yxsr::readresult::failed:
        ui::instance()->message(QStringLiteral("The file could not be read: ") + nativepath(path));
        return;
    default:
        ui::instance()->message(QStringLiteral("The file was not read, ") + yxsr::refusal(r) + QStringLiteral(": ")
                                + nativepath(path));
        return;
    }

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(data);
    if (utf8.hasError())
        text = QString::fromLatin1(data);

    // the name list a list section fills
    auto listof = [this](section s) -> yxlistbox * {
        switch (s) {
        case section::speakers: return lb_names();
        case section::inputs: return lb_input();
        case section::outputs: return lb_output();
        case section::cues: return lb_cues();
        case section::qin: return lb_qin();
        default: return nullptr;
        }
    };

    section current = section::none;
    bool kov2 = false;   // the file holds the KOV-2's two extra keys
    int key = 0;         // the key the next key line is for

    bool afterheader = false;   // the last line was a section's header
    for (const QString &line : splitlines(text)) {
        const bool first = afterheader;
        afterheader = false;
        if (line.startsWith(QLatin1Char('['))) {
            if (line.compare(QLatin1String(kov2marker), Qt::CaseInsensitive) == 0) {
                kov2 = true;
                continue;
            }
            current = section::none;
            for (const header &h : headers)
                if (line.compare(QLatin1String(h.text), Qt::CaseInsensitive) == 0)
                    current = h.s;
            if (yxlistbox *list = listof(current))
                list->setRowCount(0);
            if (current == section::keys || current == section::keynames)
                key = 0;
            afterheader = true;
            continue;
        }

        // an empty line carries nothing where the writer never writes one
        if (line.isEmpty() && !(first && onelinetext(current)) && current != section::keys
            && current != section::keynames)
            continue;

        switch (current) {
        case section::none:
        case section::inputtrim:
            break;

        case section::kov1: {
            const QStringList f = fields(line);
            int v = 0;
            if (number(f.at(0), v)) {
                tolvaflag = v;
                Settolva1(v);   // also names the variant key
            }
            if (f.size() > 1 && number(f.at(1), v))
                kov1type = v;
            if (f.size() > 2)
                if (QLabel *l = tkbdversion())
                    l->setText(f.at(2));
            break;
        }

        case section::nexil:
            // a change runs the box's handler, which rebuilds the speaker list
            if (QCheckBox *b = nexil())
                b->setChecked(line.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
            break;

        case section::speakers:
        case section::inputs:
        case section::outputs:
        case section::cues:
        case section::qin:
            if (yxlistbox *list = listof(current))
                list->addLine(line);
            break;

        case section::gpo3:
            if (QLineEdit *e = GPO3())
                e->setText(line);
            break;

        case section::unitname:
            if (QLineEdit *e = TF_name())
                e->setText(line);
            break;

        case section::keys:
        case section::keynames:
            if (yxpopup *p = puser(key); p && !line.isEmpty()) {
                QString rest = line;
                const QString first = yxsr::splittab(rest);
                if (current == section::keynames) {
                    p->SetFunc1(first);
                    p->SetFunc2(rest);
                } else {
                    uint8_t code = 0;
                    if (bytevalue(first, code))
                        p->putfunc1(code);
                    if (bytevalue(yxsr::splittab(rest), code))
                        p->putfunc2(code);
                }
            }
            // lines past key 17 have no key and are ignored
            ++key;
            if (!kov2 && key == kov2first)
                key = kov2next;
            break;

        case section::cueroute: {
            const QStringList f = numberfields(line);
            // a routing is whole or empty: a value the line lacks keeps the old one
            QByteArray routing;
            for (int i = 0; !f.isEmpty() && i < routingbytes; ++i) {
                uint8_t b = i < cueroute.size() ? uint8_t(cueroute.at(i)) : 0;
                if (i < f.size())
                    bytevalue(f.at(i), b);
                routing += char(b);
            }
            cueroute = routing;
            // the matrix shows what was loaded, so its next edit builds on it
            applycues(routing);
            break;
        }

        default: {   // byte arrays
            const bytearray a = arrayof(current);
            if (!a.data)
                break;
            const QStringList f = numberfields(line);
            for (int i = 0; i < f.size() && i < a.size; ++i)
                bytevalue(f.at(i), a.data[i]);
            valuesloaded = true;
            break;
        }
        }
    }

    Setbank();
}

void main::kreadfile_Action() { Fileload(); }

} // namespace kov
