// The main window's control accessors: one per control name, each a lookup by
// name (and, for the members of a control array, index) in the window's
// registry, checked against the control's kind. Nothing is cached.

#include "core/main.h"

#include "controls/aversion.h"
#include "controls/tftscreen.h"
#include "controls/yxkey.h"
#include "controls/yxkey3.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "layout/kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace kov {

// Looks the control up in the window's registry by name and member index, then casts it with
// qobject_cast, so the result is null both when nothing is registered under that name and index
// and when the registered object is of another kind. Callers must therefore check every accessor's
// result for null.
template <class K>
K *main::find(const char *name, int index) const
{
    return qobject_cast<K *>(reg.find(QLatin1String(name), index));
}

// Defines a single control's accessor. The name is stringized, so the accessor's name and the
// registry key are the same token: renaming an accessor here also renames the control it looks up.
#define KOV_CONTROL(K, n) \
    K *main::n() const { return find<K>(#n); }
// Defines the accessor of a control array, whose caller passes the member's index; for example
// led(3) looks up "led" with index 3 and answers null when that member does not exist.
#define KOV_ARRAY(K, n) \
    K *main::n(int index) const { return find<K>(#n, index); }

// Each line fixes the kind a control must have, and it must match the kind the layout builds, or
// the accessor always answers null. Every call repeats the lookup, so a loop such as the seven
// led(n) calls in led_action does seven lookups.
KOV_CONTROL(layout::tabpanel, TabPanel1)
KOV_ARRAY(layout::progresswheel, ProgressWheel1)
KOV_CONTROL(QLabel, Label2)
KOV_CONTROL(QGroupBox, GroupBox1)
KOV_CONTROL(yxkey, showmidi)
KOV_CONTROL(QGroupBox, GroupBox5)
KOV_CONTROL(QLabel, corerev)
KOV_CONTROL(QLabel, mainrev)
KOV_CONTROL(QPushButton, kreadeprom)
KOV_CONTROL(QTimer, Timer1)
KOV_ARRAY(QGroupBox, gnames)
KOV_CONTROL(yxlistbox, lb_names)
KOV_CONTROL(yxlistbox, lb_input)
KOV_CONTROL(yxlistbox, lb_output)
KOV_CONTROL(layout::bevelbutton, kview)
KOV_CONTROL(QTextEdit, TextArea1)
KOV_CONTROL(QGroupBox, GroupBox10)
KOV_CONTROL(QLabel, tkbdversion)
KOV_CONTROL(yxkey, ktolva)
KOV_CONTROL(QPushButton, PushButton1)
KOV_CONTROL(QPushButton, kreadfile)
KOV_CONTROL(QPushButton, kreadfile1)
KOV_CONTROL(QPushButton, PushButton2)
KOV_CONTROL(QGroupBox, GroupBox11)
KOV_CONTROL(QLineEdit, GPO3)
KOV_CONTROL(QGroupBox, GroupBox12)
KOV_CONTROL(QLineEdit, ipaddr)
KOV_CONTROL(QPushButton, kreadip)
KOV_CONTROL(QPushButton, ksetip)
KOV_CONTROL(QGroupBox, GroupBox13)
KOV_CONTROL(QTextEdit, TextArea2)
KOV_CONTROL(QGroupBox, GroupBox14)
KOV_CONTROL(yxlistbox, lb_cues)
KOV_CONTROL(layout::bevelbutton, BevelButton8)
KOV_CONTROL(QGroupBox, GroupBox15)
KOV_CONTROL(QCheckBox, yxNoLFE)
KOV_CONTROL(QCheckBox, yxnocenter)
KOV_CONTROL(QCheckBox, yxnorear)
KOV_CONTROL(QGroupBox, GBnexil)
KOV_CONTROL(QCheckBox, nexil)
KOV_CONTROL(QGroupBox, GroupBox16)
KOV_CONTROL(layout::listbox, lb_nexil)
KOV_CONTROL(QGroupBox, GroupBox17)
KOV_ARRAY(yxkey, kzrelo)
KOV_CONTROL(yxkey, knexilsw)
KOV_CONTROL(QGroupBox, GroupBox18)
KOV_CONTROL(QComboBox, punexil)
KOV_CONTROL(QGroupBox, GroupBox19)
KOV_CONTROL(yxkey, krearsw)
KOV_CONTROL(QTextEdit, TextArea3)
KOV_CONTROL(QTextEdit, TextArea4)
KOV_CONTROL(aversion, aversion1)
KOV_CONTROL(tftscreen, tft)
KOV_ARRAY(yxkey, sls)
KOV_ARRAY(yxkey, slsin)
KOV_ARRAY(yxkey, hp)
KOV_ARRAY(yxkey, q1)
KOV_ARRAY(yxkey, q2)
KOV_ARRAY(yxkey, q3)
KOV_ARRAY(yxkey, ql)
KOV_CONTROL(QCheckBox, yxtest)
KOV_CONTROL(QGroupBox, GroupBox21)
KOV_ARRAY(yxkey, kcues)
KOV_CONTROL(QGroupBox, gblisten)
KOV_ARRAY(QRadioButton, rb_listen)
KOV_CONTROL(layout::bevelbutton, kreadqrel)
KOV_CONTROL(QGroupBox, gbgptest)
KOV_ARRAY(yxkey, led)
KOV_ARRAY(yxkey, led2)
KOV_CONTROL(QLabel, Label1)
KOV_CONTROL(QLabel, Label14)
KOV_CONTROL(layout::rectangle, back)
KOV_ARRAY(layout::bevelbutton, BevelButton6)
KOV_CONTROL(layout::oval, Oval1)
KOV_CONTROL(layout::oval, Oval2)
KOV_ARRAY(yxpopup, puser)
KOV_ARRAY(layout::bevelbutton, BevelButton7)
KOV_CONTROL(QLabel, Label3)
KOV_CONTROL(QLabel, Label4)
KOV_CONTROL(QLabel, Label5)
KOV_CONTROL(QLabel, Label6)
KOV_CONTROL(QLabel, Label7)
KOV_CONTROL(QLabel, Label8)
KOV_CONTROL(QLabel, Label9)
KOV_CONTROL(QLabel, Label10)
KOV_CONTROL(QLabel, Label11)
KOV_CONTROL(QLabel, Label12)
KOV_CONTROL(QLabel, Label13)
KOV_CONTROL(layout::bevelbutton, BevelButton1)
KOV_CONTROL(layout::bevelbutton, BevelButton11)
KOV_CONTROL(QTextEdit, TextArea5)
KOV_CONTROL(QCheckBox, mtrbtnenable)
KOV_CONTROL(yxlistbox, lb_qin)
KOV_CONTROL(QGroupBox, GroupBox22)
KOV_ARRAY(yxkey, kauto)
KOV_ARRAY(yxkey, kname)
KOV_ARRAY(yxkey3, klb1)
KOV_ARRAY(yxkey3, klb2)
KOV_ARRAY(yxkey3, ksls)
KOV_ARRAY(yxkey3, kmain)
KOV_ARRAY(yxkey3, kinttb)
KOV_ARRAY(yxkey3, kexttb)
KOV_CONTROL(QGroupBox, GroupBox23)
KOV_CONTROL(QLineEdit, TF_name)
KOV_CONTROL(QCheckBox, CheckBox1)
KOV_CONTROL(layout::bevelbutton, kbank)
KOV_CONTROL(QLabel, Label15)
KOV_CONTROL(QLabel, Label16)
KOV_CONTROL(layout::bevelbutton, BevelButton10)
KOV_CONTROL(QPushButton, kclose)
KOV_CONTROL(QPushButton, ksend)
KOV_ARRAY(layout::bevelbutton, ksize)

#undef KOV_CONTROL
#undef KOV_ARRAY

} // namespace kov
