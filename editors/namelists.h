#pragma once
// The set-up the pages' name lists share (the Names page's lists and the
// Nexil list): heading row, thin dotted grid, cells edited in place, no
// sorting.

class QTableWidget;

namespace kov {

void setupnamelist(QTableWidget *list);

} // namespace kov
