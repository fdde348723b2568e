#include "controls/yxpopup.h"

#include "link/mainlink.h"

#include <QSignalBlocker>

namespace kov {

namespace {
// default codes of pop-ups 0 to 7 (both banks)
constexpr int defaultcodes[8] = {23, 28, 25, 26, 19, 24, 5, 20};
} // namespace

yxpopup::yxpopup(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &yxpopup::changed);
}

void yxpopup::open()
{
    Setlist();
    if (m_index >= 0 && m_index < 8) {
        m_func1 = defaultcodes[m_index];
        m_func2 = defaultcodes[m_index];
    }
}

void yxpopup::Setlist()
{
    // Filling an empty combo box selects its first row by itself; no code
    // may be stored from that, so the rebuild runs with signals blocked.
    const QSignalBlocker block(this);
    clear();
    mainlink::instance()->userversion = 5;
    const std::function<QString(int)> &ask =
        m_index == 15 ? getknob : (m_index == 14 || m_index == 16 || m_index == 17) ? getuser12 : getuser8;
    for (int i = 0; i < entries; ++i) {
        const QString text = ask ? ask(i) : QString();
        if (!text.isEmpty())
            addItem(text, i);
    }
    setCurrentIndex(-1);
}

int yxpopup::rowcode(int row) const
{
    if (row < 0 || row >= count())
        return -1;
    return itemData(row).toInt();
}

QString yxpopup::codename(int code) const
{
    const int row = findData(code);
    return row >= 0 ? itemText(row) : QString();
}

int yxpopup::currentcode() const { return rowcode(currentIndex()); }

void yxpopup::changed(int row)
{
    const int code = rowcode(row);
    if (code < 0)
        return;
    if (m_bank == 1)
        m_func2 = code;
    else
        m_func1 = code;
    if (m_active)
        Q_EMIT change1();
}

void yxpopup::Setbank(int b)
{
    m_bank = b;
    Loadindex(b > 0 ? m_func2 : m_func1);
}

void yxpopup::Loadindex(int code)
{
    // A code without a row (a gap in the list, or no rows yet) selects none.
    m_active = false;
    setCurrentIndex(findData(code));
    m_active = true;
}

void yxpopup::Setversion(int v)
{
    if (v == m_version)
        return;
    m_version = v;
    Setlist();
}

void yxpopup::Settolva(int t)
{
    m_tolva = t;
    Setlist();
}

QString yxpopup::getkeyname() const
{
    QString s = codename(m_func1);
    if (m_index >= 0 && m_index < 8)
        s += QLatin1Char('\t') + codename(m_func2);
    return s;
}

int yxpopup::findname(const QString &name) const
{
    int code = -1;
    for (int row = 0; row < count(); ++row)
        if (itemText(row).compare(name, Qt::CaseInsensitive) == 0)
            code = rowcode(row);   // the last row carrying the name wins
    return code;
}

void yxpopup::SetFunc1(const QString &name)
{
    const int code = findname(name);
    if (code >= 0)
        m_func1 = code;
    Setbank(m_bank);
}

void yxpopup::SetFunc2(const QString &name)
{
    const int code = findname(name);
    if (code >= 0)
        m_func2 = code;
    Setbank(m_bank);
}

} // namespace kov
