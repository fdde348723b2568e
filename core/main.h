#pragma once
// The main window: ten tab pages through which the user edits and watches the
// unit. It exists once, reached through main::instance(), which builds and
// opens it on the first call.
//
// The window holds the share of the device image that lives neither in its
// controls nor in the link's byte arrays. Its controls come from the layout
// (layout/), are reached through the accessors below (by name and, for the
// members of a control array, index) and raise their events into the handlers
// below, which the layout binds by name ("kcues" + "_" + "action").
//
// The member functions are defined in several files by subject: the core's in
// core/, each editing page's in editors/.

#include "layout/builder.h"
#include "link/mainlink.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;

namespace kov {

class aversion;
class tftscreen;
class yxkey;
class yxkey3;
class yxlistbox;
class yxpopup;

namespace layout {
class bevelbutton;
class listbox;
class oval;
class progresswheel;
class rectangle;
class tabpanel;
}

class main : public QMainWindow, public mainlink, public layout::target {
    Q_OBJECT
public:
    // The shared main window, created, built and opened on the first call.
    static main *instance();
    // True once the window exists.
    static bool exists();
    // Destroys the window (at exit and in tests); the next instance() builds a new one.
    static void reset();

    // ---- properties (kstate, kstatedone, cueroute, userversion, metersize
    // and tolvaflag are inherited from mainlink) ----
    int version = 0;              // keyboard version the unit reports
    int kov1type = -1;            // device variant the unit reports; -1 until known
    bool valuesloaded = false;    // a user file's values are in the device image (set by
                                  // its reader); with kstatedone, "Update KOV-1" uploads
    bool midiok = false;          // both MIDI ports open, as last reported
    int bank = 0;                 // user-key bank, 0 or 1
    QStringList user8array;       // user-key function names
    int nameasked = -1;           // user-key name index last asked for; -1: none
    QStringList knobarray;        // function names of the knob (key 15)
    QStringList user12array;      // function names of keys 14, 16 and 17
    QByteArray speak1;            // first speaker-name reply, until the second arrives
    QByteArray speak2;            // second speaker-name reply
    uint8_t fnexil = 0;           // Nexil configuration (row of punexil)
    uint8_t eenexil = 0;          // Nexil output 5/6 link mode
    uint8_t speakformat = 0;      // Nexil speaker format: 2, 5, 6 or 9
    int nexil_row = 0;            // lb_nexil row whose trim is being chosen
    int nexildcmd = 0;            // ticks until the Nexil setup is sent
    int frqnexil = 0;             // ticks until the Nexil setup is asked back
    bool nexilupdate = false;     // a reply is being applied to the Q-Rel / Nexil controls
    int defaultwidth = 687;       // window width outside the Meters page
    int defaultheight = 678;      // window height outside the Meters page; set at opening
    QByteArray s_cues;            // cue routing as the cue matrix shows it

    // The window's content size (the area below the menu bar, where the
    // controls stand). The user cannot resize the window; the program can.
    int contentwidth() const;
    int contentheight() const;
    void setcontentsize(int width, int height);

    // ---- building (layout::target) ----
    QWidget *content() override;
    bool bind(QObject *control, const QString &event, const QString &handler) override;
    // Every handler name bind() resolves.
    static QStringList handlernames();
    // The window's controls by name (and index), without regard to letter case.
    const layout::registry &controls() const { return reg; }
    QObject *control(const QString &name, int index = -1) const;

    // Building steps, run once by instance() in this order.
    void Layout();            // menu bar and the window record
    void CreateControls();    // every control, in creation order
    void AddMenuHandlers();   // Load, Save, config and Comms
    void OpenControls();      // every control's opening, in creation order
    void Event_Open();        // the window's own opening (sixteen steps)
    void Event_Close();       // quits the application
    void Event_Moved();       // stores the window's position

    // ---- menu actions; each answers true (handled) ----
    bool FileLoad_Action();
    bool FileSave_Action();
    bool Viewconfig_Action();
    bool ViewComms_Action();

    // ---- control accessors: null when the window has no such control ----
    layout::tabpanel *TabPanel1() const;
    layout::progresswheel *ProgressWheel1(int index) const;
    QLabel *Label2() const;
    QGroupBox *GroupBox1() const;
    yxkey *showmidi() const;
    QGroupBox *GroupBox5() const;
    QLabel *corerev() const;
    QLabel *mainrev() const;
    QPushButton *kreadeprom() const;
    QTimer *Timer1() const;
    QGroupBox *gnames(int index) const;
    yxlistbox *lb_names() const;
    yxlistbox *lb_input() const;
    yxlistbox *lb_output() const;
    layout::bevelbutton *kview() const;
    QTextEdit *TextArea1() const;
    QGroupBox *GroupBox10() const;
    QLabel *tkbdversion() const;
    yxkey *ktolva() const;
    QPushButton *PushButton1() const;
    QPushButton *kreadfile() const;
    QPushButton *kreadfile1() const;
    QPushButton *PushButton2() const;
    QGroupBox *GroupBox11() const;
    QLineEdit *GPO3() const;
    QGroupBox *GroupBox12() const;
    QLineEdit *ipaddr() const;
    QPushButton *kreadip() const;
    QPushButton *ksetip() const;
    QGroupBox *GroupBox13() const;
    QTextEdit *TextArea2() const;
    QGroupBox *GroupBox14() const;
    yxlistbox *lb_cues() const;
    layout::bevelbutton *BevelButton8() const;
    QGroupBox *GroupBox15() const;
    QCheckBox *yxNoLFE() const;
    QCheckBox *yxnocenter() const;
    QCheckBox *yxnorear() const;
    QGroupBox *GBnexil() const;
    QCheckBox *nexil() const;
    QGroupBox *GroupBox16() const;
    layout::listbox *lb_nexil() const;
    QGroupBox *GroupBox17() const;
    yxkey *kzrelo(int index) const;
    yxkey *knexilsw() const;
    QGroupBox *GroupBox18() const;
    QComboBox *punexil() const;
    QGroupBox *GroupBox19() const;
    yxkey *krearsw() const;
    QTextEdit *TextArea3() const;
    QTextEdit *TextArea4() const;
    aversion *aversion1() const;
    tftscreen *tft() const;
    yxkey *sls(int index) const;
    yxkey *slsin(int index) const;
    yxkey *hp(int index) const;
    yxkey *q1(int index) const;
    yxkey *q2(int index) const;
    yxkey *q3(int index) const;
    yxkey *ql(int index) const;
    QCheckBox *yxtest() const;
    QGroupBox *GroupBox21() const;
    yxkey *kcues(int index) const;
    QGroupBox *gblisten() const;
    QRadioButton *rb_listen(int index) const;
    layout::bevelbutton *kreadqrel() const;
    QGroupBox *gbgptest() const;
    yxkey *led(int index) const;
    yxkey *led2(int index) const;
    QLabel *Label1() const;
    QLabel *Label14() const;
    layout::rectangle *back() const;
    layout::bevelbutton *BevelButton6(int index) const;
    layout::oval *Oval1() const;
    layout::oval *Oval2() const;
    yxpopup *puser(int index) const;
    layout::bevelbutton *BevelButton7(int index) const;
    QLabel *Label3() const;
    QLabel *Label4() const;
    QLabel *Label5() const;
    QLabel *Label6() const;
    QLabel *Label7() const;
    QLabel *Label8() const;
    QLabel *Label9() const;
    QLabel *Label10() const;
    QLabel *Label11() const;
    QLabel *Label12() const;
    QLabel *Label13() const;
    layout::bevelbutton *BevelButton1() const;
    layout::bevelbutton *BevelButton11() const;
    QTextEdit *TextArea5() const;
    QCheckBox *mtrbtnenable() const;
    yxlistbox *lb_qin() const;
    QGroupBox *GroupBox22() const;
    yxkey *kauto(int index) const;
    yxkey *kname(int index) const;
    yxkey3 *klb1(int index) const;
    yxkey3 *klb2(int index) const;
    yxkey3 *ksls(int index) const;
    yxkey3 *kmain(int index) const;
    yxkey3 *kinttb(int index) const;
    yxkey3 *kexttb(int index) const;
    QGroupBox *GroupBox23() const;
    QLineEdit *TF_name() const;
    QCheckBox *CheckBox1() const;
    layout::bevelbutton *kbank() const;
    QLabel *Label15() const;
    QLabel *Label16() const;
    layout::bevelbutton *BevelButton10() const;
    QPushButton *kclose() const;
    QPushButton *ksend() const;
    layout::bevelbutton *ksize(int index) const;

    // ---- control event handlers. A single control's handler takes the
    // event's own values; an array's takes the member's index first. ----
    void TabPanel1_Change();
    void showmidi_action();
    void showmidi_open1();
    void kreadeprom_Action();
    void Timer1_Action();
    void lb_names_Open();
    void lb_input_Open();
    void lb_output_Open();
    void kview_Action();
    void ktolva_open1();
    void ktolva_action();
    void PushButton1_Action();
    void kreadfile_Action();
    void kreadfile1_Action();
    void PushButton2_Action();
    void kreadip_Action();
    void ksetip_Action();
    void lb_cues_Open();
    void BevelButton8_Action();
    void yxNoLFE_Action();
    void yxnocenter_Action();
    void yxnorear_Action();
    void nexil_Action();
    void lb_nexil_Open();
    bool lb_nexil_CellClick(int row, int column, int x, int y);
    void kzrelo_open1(int index);
    void kzrelo_action(int index);
    void knexilsw_open1();
    void knexilsw_action();
    void punexil_Change();
    void krearsw_action();
    QString tft_getuserlables(int key, bool second);
    QString tft_getspeakerchanels(int channel);
    QString tft_getinputlables(int input);
    void tft_showerror(const QString &text);
    int tft_getKOV1type();
    QString tft_getKOVname();
    bool tft_getButtonEnabled();
    QString tft_getQoutLables(int output);
    void sls_action(int index);
    void slsin_action(int index);
    void hp_action(int index);
    void q1_action(int index);
    void q2_action(int index);
    void q3_action(int index);
    void yxtest_Action();
    void yxtest_Open();
    void kcues_action(int index);
    void kcues_rightclick(int index);
    void kreadqrel_Action();
    void led_action(int index);
    void led_open1(int index);
    void led2_open1(int index);
    void BevelButton6_Open(int index);
    void puser_change1(int index);
    QString puser_getknob(int index, int entry);
    QString puser_getuser12(int index, int entry);
    QString puser_getuser8(int index, int entry);
    void BevelButton7_Open(int index);
    void BevelButton1_Action();
    void BevelButton11_Action();
    void lb_qin_Open();
    void kauto_action(int index);
    void kauto_rightclick(int index);
    void kname_action(int index);
    void kname_open1(int index);
    void klb1_open1(int index);
    void klb1_change(int index, int state);
    void klb2_open1(int index);
    void klb2_change(int index, int state);
    void ksls_open1(int index);
    void ksls_change(int index, int state);
    void kmain_open1(int index);
    void kmain_change(int index, int state);
    void kinttb_open1(int index);
    void kinttb_change(int index, int state);
    void kexttb_open1(int index);
    void kexttb_change(int index, int state);
    void CheckBox1_Action();
    void kbank_Action();
    void BevelButton10_Action();
    void kclose_Action();
    void ksend_Action();
    void ksize_Action(int index);

    // ---- operations ----
    void Timer();
    void Sendnames();
    void Sendkeys();
    void Fileload();
    void Setbank();
    void Settolva1(int variant);
    void Settolva(int variant);
    void initlbcues();
    void inituser();
    void initnames();
    void Setnexil();
    void Dbpopupclose(const QString &text);
    void Cmd2nexil();
    void Cmd2qrel();
    void Mresize();
    void Defaultsize();
    void Setcuenames();
    void Setcuename(const QString &name, int column);
    void Setcues();
    // Lights the cue matrix from a 6-byte routing and makes it the one routing.
    void applycues(const QByteArray &routing);
    void User2file();
    void Updcueskey(int n, const QString &label);
    void getuserkeys();
    void askname(int index);   // asks the unit for user-key name index
    void loaddemouser();
    void Clearuser8();
    void statemcn();
    void init_automute();
    void Updautokey(int n, const QString &label);
    void Setkov2(bool show);
    void setauto(int column, int row, int state);
    void updauto();

    // ---- what the link calls (mainlink) ----
    void setcorerev(const QString &text) override;
    void setmainrev(const QString &text) override;
    void setipaddr(const QString &text) override;
    void Updspeakname1(const QByteArray &message) override;
    void Updspeakname2(const QByteArray &message) override;
    void Updmeternames(const QByteArray &message) override;
    void Updinputnames(const QByteArray &message) override;
    void Updoutputnames(const QByteArray &message) override;
    void Upduserkeys(const QByteArray &message) override;
    void Updgpo3name(const QByteArray &message) override;
    void Updkbdversion(const QByteArray &message) override;
    void Updcuenames(const QByteArray &message) override;
    void Updqinname(const QByteArray &message) override;
    void Updqrelsu(const QByteArray &message) override;
    void Updnexilsu(const QByteArray &message) override;
    void midiuserkeys(const QByteArray &message) override;
    void Updmeters(const QByteArray &payload) override;
    void Updpeak(const QByteArray &payload) override;
    void Updstatus(const QByteArray &payload) override;
    void Updsetup(const QByteArray &payload) override;
    void Setgpio(const QByteArray &payload) override;
    void s2cues(const QByteArray &routing) override;
    void Updmeters2(uint8_t meter, uint8_t level) override;
    void gpindisplay(uint8_t bits) override;
    void setmidiok(bool ok) override;

protected:
    void closeEvent(QCloseEvent *e) override;
    void moveEvent(QMoveEvent *e) override;

private:
    main();
    ~main() override;
    void build();

    template <class K> K *find(const char *name, int index = -1) const;

    layout::registry reg;
    QWidget *contentwidget = nullptr;
    bool opened = false;   // Event_Open has run: moves are the user's from now on
};

} // namespace kov
