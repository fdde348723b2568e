#pragma once
// The unit configuration window: the unit's configuration bytes
// (midisr::Uconfig) shown and set through grid menus that the menu-definition
// file KOV-1.yxf describes, one menu per line of its "[Norm]" sections. Five
// menus are shown at a time; the scroll bar and the mouse wheel page through
// the lines. Choosing an item stores it and sends it to the unit at once.
//
// One shared instance, created (hidden) and opened on first use; it is hidden
// after use, closed only when the program ends. Its position is kept under
// "configw".

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kov {

class yxmenu;

class Configw : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QStringList normmenuarray MEMBER normmenuarray)
    Q_PROPERTY(bool updmenu MEMBER updmenu)

public:
    static constexpr int rows = 5;   // grid menus shown at a time

    // The shared window; the first call creates it hidden and runs its opening
    // (which reads the menu-definition file).
    static Configw *instance();
    // The shared window when it has been created, else null (creates nothing).
    static Configw *existing();

    // Name of the menu-definition file, and the folder it is looked for in:
    // the program's own folder unless a test set another ("" restores it).
    static QString filename();
    static void setfolder(const QString &folder);
    static QString folder();

    // Deletes the shared window and forgets the folder (tests only).
    static void reset();

    ~Configw() override;

    // ---- properties ----
    QString version;            // text of the file's "[Version]" line
    QStringList normmenuarray;  // the "[Norm]" menu lines, untrimmed, in file order
    bool updmenu = true;        // true while the rows are filled: choices are ignored

    // ---- controls ----
    QScrollBar *ScrollBar1 = nullptr;
    QPushButton *BevelButton1 = nullptr;
    QLabel *Lversion = nullptr;
    yxmenu *mb(int i) const;    // rows 0 to 4; null outside

    // ---- handlers ----
    void ScrollBar1_ValueChanged();
    void BevelButton1_Action();
    int mb_getvalue(yxmenu *row, int address);
    void mb_xopen(yxmenu *row);
    void mb_setvalue(yxmenu *row, int address, int item);

    // ---- window events ----
    void Event_Open();          // once, when the shared instance is created
    void Event_Moved();
    void Event_Resized();
    // delta in menu lines; positive shows later lines
    void Event_MouseWheel(int delta);

    // ---- operations ----
    void updlit();              // scroll range, title, first page
    void load();                // reads the menu-definition file
    void menuwrite1(const QStringList &lines);
    void showconfig(bool show);
    void updtitle();
    void Updconf();
    void Menuwrite();
    void resize();              // lays the rows out for the window's height
    using QWidget::resize;
    void setvalue(uint8_t address, uint8_t value);
    void Refreshall();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Configw();
    void CreateControls();
    void OpenControls();
    void placeanchored();       // the controls that keep their distance to the edges
    void wheel(const QWheelEvent *e);   // the wheel anywhere over the window

    std::array<yxmenu *, rows> m_mb{};
    bool opened = false;        // Event_Open has run: moves are the user's from now on
    int wheelrest = 0;          // wheel angle not yet worth a whole line
};

} // namespace kov
