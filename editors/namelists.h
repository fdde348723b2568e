#pragma once
// What the name editors share: the set-up of the pages' name lists (the
// Names page's lists and the Nexil list) and a name as the unit takes it.

#include <QByteArray>
#include <QString>

class QTableWidget;

namespace kov {

// Heading row, thin dotted grid, cells edited in place, no sorting.
void setupnamelist(QTableWidget *list);

// One name for the unit: seven-bit text cut to maxlen (maxlen < 0: whole),
// then NUL.
QByteArray unitname(const QString &name, int maxlen);

} // namespace kov
