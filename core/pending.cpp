// The main window's operations and handlers whose bodies are still to be
// written. Each stands here empty, with a line saying what it will do, so the
// window builds, binds and opens; whoever writes one moves it to the file of
// its subject (core/ or editors/) and deletes it here.

#include "core/main.h"

namespace kov {

// ---- MIDI status and the Connect page ----
void main::BevelButton8_Action() {}     // test upload: sendflag + 1 and fixed trims
void main::PushButton1_Action() {}      // "Read KOV-1": kstate := 2
void main::BevelButton11_Action() {}    // "Demo User keys": loaddemouser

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
void main::Sendnames() {}               // sends every name list to the unit
void main::initnames() {}               // default speaker names (16 rows while nexil is ticked)
void main::initlbcues() {}              // cue output list rows for the variant
void main::Updspeakname1(const QByteArray &) {}   // keeps the first speaker-name reply
void main::Updspeakname2(const QByteArray &) {}   // writes the eight speaker names
void main::Updmeternames(const QByteArray &) {}   // writes the eight meter names
void main::Updinputnames(const QByteArray &) {}   // writes the six input names
void main::Updoutputnames(const QByteArray &) {}  // writes the three output names
void main::Updcuenames(const QByteArray &) {}     // writes the cue send names
void main::Updqinname(const QByteArray &) {}      // writes the three cue input names
void main::Updgpo3name(const QByteArray &) {}     // GPO-3 name from the unit
void main::lb_names_Open() {}           // headings, columns, then initnames
void main::lb_input_Open() {}           // headings and the eight input rows
void main::lb_output_Open() {}          // headings and the three output rows
void main::lb_cues_Open() {}            // heading row and columns; rows come from initlbcues
void main::lb_qin_Open() {}             // headings and the three cue input rows
void main::nexil_Action() {}            // initnames

// ---- user keys, banks and the key-function name lists ----
void main::Sendkeys() {}                // sends the key functions and the GPO-3 name
void main::Setbank() {}                 // bank caption and every pop-up onto its bank
void main::inituser() {}                // fixed knob and key 14/16/17 name lists
void main::Setkov2(bool) {}             // shows or hides puser(8) and puser(9)
void main::Upduserkeys(const QByteArray &) {}     // key functions from the unit
void main::PushButton2_Action() {}      // "Update KOV-1": Sendkeys, Sendnames, value upload
void main::kbank_Action() {}            // next bank, Setbank, sends the bank
void main::puser_change1(int) {}        // Sendkeys
QString main::puser_getknob(int, int) { return QString(); }     // knobarray entry, "" past its end
QString main::puser_getuser12(int, int) { return QString(); }   // user12array entry, "" past its end
QString main::puser_getuser8(int, int) { return QString(); }    // user8array entry, "" past its end
void main::BevelButton6_Open(int) {}    // legend caption by index
void main::BevelButton7_Open(int) {}    // legend caption by index
void main::getuserkeys() {}             // reads the user-key names, or loads the demo names without MIDI
void main::loaddemouser() {}            // the 54 demonstration key names
void main::Clearuser8() {}              // user8array := 101 empty names
void main::midiuserkeys(const QByteArray &) {}    // one user-key name from the unit, asks for the next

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
