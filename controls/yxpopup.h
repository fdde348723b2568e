#pragma once
// The key-function pop-up: chooses the function of one key of the unit's
// keyboard for each of the two banks (func1 for bank 0, func2 for bank 1).
// It fills its rows by asking its window for the texts of entries 0 to 100;
// empty answers make no row.
//
// A function's code is its entry number in the window's name list (the i it
// was asked for), also when an earlier entry is empty: each row carries its
// code, so a gap in the list does not move later codes.

#include <QComboBox>
#include <QString>
#include <functional>

namespace kov {

class yxpopup : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int func1 READ func1 WRITE putfunc1)
    Q_PROPERTY(int func2 READ func2 WRITE putfunc2)
    Q_PROPERTY(int bank READ bank)
    Q_PROPERTY(bool active READ active WRITE setactive)
    Q_PROPERTY(int tolva READ tolva)
    Q_PROPERTY(int version READ version)
    Q_PROPERTY(int Index READ index WRITE setindex)

public:
    explicit yxpopup(QWidget *parent = nullptr);

    static constexpr int entries = 101;   // entries 0 to 100 are asked for

    // Answers of the window: the text of entry i ("" for none). Which one is
    // asked depends on the index: 15 getknob, 14/16/17 getuser12, else getuser8.
    std::function<QString(int)> getknob;
    std::function<QString(int)> getuser8;
    std::function<QString(int)> getuser12;

    int index() const { return m_index; }
    void setindex(int i) { m_index = i; }

    int func1() const { return m_func1; }
    int func2() const { return m_func2; }
    // Direct writes (as when loading codes): shown only at the next Setbank.
    void putfunc1(int code) { m_func1 = code; }
    void putfunc2(int code) { m_func2 = code; }
    int bank() const { return m_bank; }
    bool active() const { return m_active; }
    void setactive(bool a) { m_active = a; }
    int tolva() const { return m_tolva; }
    int version() const { return m_version; }

    // Opening: Setlist, then the default codes of pop-ups 0 to 7.
    void open();

    void Setlist();                 // rebuilds the rows; sets the main window's userversion to 5
    void Setbank(int bank);         // shows the bank's code without raising change1
    void Loadindex(int code);       // selects the row of the code without raising change1
    void Setversion(int version);   // rebuilds only when the version is new
    void Settolva(int variant);     // always rebuilds
    QString getkeyname() const;     // for the user file: func1's name (+ TAB + func2's for 0 to 7)
    void SetFunc1(const QString &name);
    void SetFunc2(const QString &name);

    // The code of a row, -1 for none; the text of a code, "" for none.
    int rowcode(int row) const;
    QString codename(int code) const;
    // The code of the selected row, -1 when none is selected.
    int currentcode() const;

Q_SIGNALS:
    void change1();   // the user picked another function; its code is stored

private:
    void changed(int row);
    int findname(const QString &name) const;

    int m_func1 = 0;
    int m_func2 = 0;
    int m_bank = 0;
    bool m_active = true;
    int m_tolva = 0;
    int m_version = 3;
    int m_index = -1;
};

} // namespace kov
