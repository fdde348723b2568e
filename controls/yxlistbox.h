#pragma once
// The multi-column name list: the platform's table with editable cells, plus
// moving a whole row in and out as one line of TAB-separated fields.

#include <QTableWidget>

namespace kov {

class yxlistbox : public QTableWidget {
    Q_OBJECT
public:
    explicit yxlistbox(QWidget *parent = nullptr);

    // Adds a row holding the line's TAB-separated fields from column 0 on.
    // Fields beyond the last column are dropped.
    void addLine(const QString &line);
    // The row's cells, columns 0 to columnCount()-1, joined by one TAB each.
    // "" for a row the list does not have.
    QString getline(int row) const;
    // Text of a cell; "" for an empty or absent cell.
    QString celltext(int row, int column) const;
    // Writes a cell, creating its item when needed.
    void setcelltext(int row, int column, const QString &text);
};

} // namespace kov
