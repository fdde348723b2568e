// The "Connect" page: MIDI status, revision lines, version line, the user-key
// read and demo buttons, the test and screen-button check boxes and a note.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 2, .name = "ProgressWheel1", .index = 1, .what = kind::progresswheel, .page = 0, .left = 271, .top = 138, .width = 18, .height = 20, .visible = false},
    {.order = 4, .name = "GroupBox1", .what = kind::groupbox, .page = 0, .left = 17, .top = 29, .width = 635, .height = 72, .tab = 1, .text = "Midi Port", .anchors = aleft | atop | aright},
    {.order = 5, .name = "showmidi", .what = kind::yxkey, .in = "GroupBox1", .page = 0, .left = 30, .top = 58, .width = 609, .height = 25, .anchors = aleft | atop | aright, .on = {{"action", "showmidi_action"}, {"open1", "showmidi_open1"}}},
    {.order = 6, .name = "GroupBox5", .what = kind::groupbox, .page = 0, .left = 17, .top = 504, .width = 597, .height = 113, .tab = 2, .text = "S/W Revision", .anchors = aleft | abottom},
    {.order = 7, .name = "corerev", .what = kind::label, .in = "GroupBox5", .page = 0, .left = 39, .top = 552, .width = 266, .height = 16, .text = "?.?", .anchors = anone, .transparent = true},
    {.order = 8, .name = "mainrev", .what = kind::label, .in = "GroupBox5", .page = 0, .left = 39, .top = 530, .width = 266, .height = 16, .tab = 1, .text = "?.?", .anchors = anone, .transparent = true},
    {.order = 9, .name = "kreadeprom", .what = kind::pushbutton, .in = "GroupBox5", .page = 0, .left = 311, .top = 570, .width = 71, .height = 34, .tab = 2, .text = "Read", .on = {{"Action", "kreadeprom_Action"}}},
    {.order = 17, .name = "kview", .what = kind::bevelbutton, .page = 0, .left = 30, .top = 148, .width = 97, .height = 22, .tab = 3, .text = "View Comms", .on = {{"Action", "kview_Action"}}},
    {.order = 57, .name = "aversion1", .what = kind::aversion, .page = 0, .left = 30, .top = 220, .width = 368, .height = 20, .tab = 4, .text = "Untitled"},
    {.order = 100, .name = "yxtest", .what = kind::checkbox, .page = 0, .left = 31, .top = 182, .width = 100, .height = 20, .tab = 5, .text = "Show Test", .on = {{"Action", "yxtest_Action"}, {"Open", "yxtest_Open"}}},
    {.order = 171, .name = "BevelButton1", .what = kind::bevelbutton, .page = 0, .left = 381, .top = 174, .width = 115, .height = 22, .tab = 6, .text = "Read User keys", .on = {{"Action", "BevelButton1_Action"}}},
    {.order = 172, .name = "BevelButton11", .what = kind::bevelbutton, .page = 0, .left = 383, .top = 138, .width = 113, .height = 22, .tab = 7, .text = "Demo User keys", .on = {{"Action", "BevelButton11_Action"}}},
    {.order = 173, .name = "TextArea5", .what = kind::textarea, .page = 0, .left = 17, .top = 322, .width = 605, .height = 116, .tab = 8, .text = "Updates\n1) Read user keys from KOV-1: Keep this program in sync with the KOV-1.\n2) Save and load user keys by name instead of reference: Allows more flexibility. User key files can be used on any version of the KOV-1.", .anchors = aleft | abottom, .linespacing = true},
    {.order = 174, .name = "mtrbtnenable", .what = kind::checkbox, .page = 0, .left = 135, .top = 182, .width = 215, .height = 20, .tab = 9, .text = "Enable TFT Screen Buttons"},
};
// clang-format on
} // namespace

// Gives the builder this page's records as a view of the static table, which lasts for the whole
// program. Each record's order places it in the window-wide creation order, so yxtest at 100 falls
// between the cues page's ql(4) at 99 and GroupBox21 at 101. Contained controls give window
// coordinates, not box-relative ones: corerev's top of 552 lies inside GroupBox5's span from 504
// to 617. Tab numbers restart inside each group box. ProgressWheel1 is an array member named
// "ProgressWheel1(1)" and starts hidden. mtrbtnenable binds no event.
std::span<const record> connectrecords() { return stored; }

} // namespace kov::layout
