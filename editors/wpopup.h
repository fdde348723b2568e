#pragma once
// The trim dialog "Trim O/P": picks the trim of one row of the Nexil list,
// -4 dB to +4 dB in steps of 0.5 dB. "Assign" hands the chosen text to the
// main window (Dbpopupclose), which writes it into the row's Trim cell;
// "Cancel" changes nothing. Both hide the dialog.
//
// One shared instance, created (and shown) on first use. Its close box
// destroys it; the next use creates a new one. The opener does not wait for
// it: the choice arrives later, through Dbpopupclose.

#include <QString>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace kov {

class wpopup : public QWidget {
    Q_OBJECT

public:
    static constexpr int rows = 17;   // -4dB .. 4dB
    static constexpr int zerorow = 8; // 0dB

    // The shared dialog; the first call (and the first after its close box)
    // creates it, fills its list and shows it.
    static wpopup *instance();
    // The shared dialog when one exists, else null (creates nothing).
    static wpopup *existing();
    // Destroys the shared dialog, if any (tests and exit).
    static void reset();

    // The text of row i: the trim (i - 8) / 2 as the shortest decimal, then
    // "dB" ("-1.5dB", "0dB", "2dB"). "" outside 0 .. rows-1.
    static QString rowtext(int row);
    // The row of a trim cell's text: 2 t + 8 for the number t at the start of
    // the text (no number: 0). A trim outside -4 to 4 dB gives the nearest end
    // row, one between two steps the nearest step.
    static int rowof(const QString &text);

    ~wpopup() override;

    // ---- controls ----
    QComboBox *dbmenu = nullptr;
    QPushButton *kok = nullptr;
    QPushButton *kcancel = nullptr;

    // ---- handlers ----
    void dbmenu_Open();   // adds the 17 rows
    void kok_Action();    // "Assign"
    void kcancel_Action();// "Cancel"

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    explicit wpopup(QWidget *parent);
    void placeanchored();
};

} // namespace kov
