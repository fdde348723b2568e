#include "editors/namelists.h"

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
    list->horizontalHeader()->setSectionsClickable(false);
}

} // namespace kov
