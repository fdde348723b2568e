// The main window's operations and handlers whose bodies are still to be
// written. Each stands here empty, with a line saying what it will do, so the
// window builds, binds and opens; whoever writes one moves it to the file of
// its subject (core/ or editors/) and deletes it here.

#include "core/main.h"

namespace kov {

// ---- MIDI status and the Connect page ----

// ---- unit status, meters and the screen's questions ----
void main::Updstatus(const QByteArray &) {}       // unit status onto the screen emulation
void main::Updmeters(const QByteArray &) {}       // meter levels onto the screen emulation
void main::Updmeters2(uint8_t, uint8_t) {}        // one meter level from a control change
void main::Updpeak(const QByteArray &) {}         // peak marks onto the screen emulation
void main::Updsetup(const QByteArray &) {}        // meter order onto the screen emulation
QString main::tft_getuserlables(int, bool) { return QString(); }   // user8array name of puser(key)'s function
QString main::tft_getspeakerchanels(int) { return QString(); }     // speaker name from lb_names
QString main::tft_getinputlables(int) { return QString(); }        // input name from lb_input
void main::tft_showerror(const QString &) {}      // title "Error: " + text
int main::tft_getKOV1type() { return 0; }         // tolvaflag
QString main::tft_getKOVname() { return QString(); }               // ktolva's caption while lit
bool main::tft_getButtonEnabled() { return false; }                // mtrbtnenable ticked
QString main::tft_getQoutLables(int) { return QString(); }         // cue output name from lb_cues

// ---- GPIO lamps ----
void main::Setgpio(const QByteArray &) {}         // lamps from the unit's GPIO state
void main::gpindisplay(uint8_t) {}                // input lamps from the GP input byte
void main::led_action(int) {}           // toggles an output lamp and sends the lamp byte
void main::led_open1(int) {}            // caption index + 1
void main::led2_open1(int) {}           // caption index + 1

// ---- user file ----
void main::Fileload() {}                // reads a user file into the device image
void main::User2file() {}               // writes the device image to a user file
void main::kreadfile_Action() {}        // "Read File": Fileload
void main::kreadfile1_Action() {}       // "Write File": User2file

// ---- names ----
void main::nexil_Action() {}            // initnames

// ---- Q-Rel options ----
void main::Cmd2qrel() {}                // sends the three Q-Rel options
void main::Updqrelsu(const QByteArray &) {}       // Q-Rel options from the unit
void main::yxNoLFE_Action() {}          // Cmd2qrel
void main::yxnocenter_Action() {}       // Cmd2qrel
void main::yxnorear_Action() {}         // Cmd2qrel
void main::kreadqrel_Action() {}        // asks the unit for its Q-Rel options

// ---- Nexil setup ----
void main::Setnexil() {}                // shows the Nexil setup on its page
void main::Cmd2nexil() {}               // sends the Nexil setup
void main::Updnexilsu(const QByteArray &) {}      // Nexil setup from the unit
void main::Dbpopupclose(const QString &) {}       // trim chosen in the trim dialog into lb_nexil
void main::lb_nexil_Open() {}           // headings, columns and the eight Nexil rows
bool main::lb_nexil_CellClick(int, int, int, int) { return false; }   // trim dialog or mute change
void main::kzrelo_open1(int) {}         // speaker-format caption by index
void main::kzrelo_action(int) {}        // speaker format, Setnexil, schedules the send
void main::knexilsw_open1() {}          // caption "RearSW"
void main::knexilsw_action() {}         // mutes of rows 4 and 5, schedules the send
void main::punexil_Change() {}          // Nexil configuration, schedules the send
void main::krearsw_action() {}          // toggles the output 5/6 link, schedules the send
void main::BevelButton10_Action() {}    // asks the unit for its Nexil setup

// ---- IP address ----
void main::kreadip_Action() {}          // asks the unit for its IP address
void main::ksetip_Action() {}           // sends the IP address typed

} // namespace kov
