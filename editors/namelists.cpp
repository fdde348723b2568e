/*
 * Sets up the name tables for editing in place with sorting turned off, and converts a name into
 * the NUL-ended seven-bit form the unit takes.
 */
#include "editors/namelists.h"

#include "link/midi7d.h"

#include <QHeaderView>
#include <QTableWidget>

namespace kov {

void setupnamelist(QTableWidget *list)
{
    list->horizontalHeader()->setVisible(true);
    list->setShowGrid(true);
    list->setGridStyle(Qt::DotLine);
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    list->setSortingEnabled(false);
    list->horizontalHeader()->setSortIndicatorShown(false);
    // With sections not clickable, a click on a heading neither sorts nor selects the column.
    list->horizontalHeader()->setSectionsClickable(false);
}

QByteArray unitname(const QString &name, int maxlen)
{
    // The NUL comes after the cut, so with maxlen 7 a name takes at most 8 bytes.
    return midi7d::text7bit(name, maxlen) + '\0';
}

} // namespace kov
