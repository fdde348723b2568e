/*
 * Extends the table with row-as-line transfer: addLine splits a line into fields and appends them
 * as a new row, and getline joins a row's cells back with TABs. Both go through celltext and
 * setcelltext, which treat missing items as empty.
 */
#include "controls/yxlistbox.h"

#include "link/yxsr.h"

namespace kov {

yxlistbox::yxlistbox(QWidget *parent) : QTableWidget(parent) {}

QString yxlistbox::celltext(int row, int column) const
{
    const QTableWidgetItem *it = item(row, column);
    return it ? it->text() : QString();
}

void yxlistbox::setcelltext(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    if (QTableWidgetItem *it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

void yxlistbox::addLine(const QString &line)
{
    QString rest = line;
    const QString first = yxsr::splittab(rest);
    const int row = rowCount();
    insertRow(row);
    setcelltext(row, 0, first);
    for (int c = 1; !rest.isEmpty(); ++c) {
        const QString field = yxsr::splittab(rest);
        // Splitting carries on to the end of the line, but only as many fields as there are
        // columns are stored: with three columns, fields a, b, c and d store a, b and c, and d is
        // dropped.
        if (c >= columnCount())
            break;   // the list keeps no cells beyond its last column
        setcelltext(row, c, field);
    }
}

QString yxlistbox::getline(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    QString s;
    for (int c = 0; c < columnCount(); ++c) {
        if (c != 0)
            s += QLatin1Char('\t');
        s += celltext(row, c);
    }
    return s;
}

} // namespace kov
