// The "User Keys" page: the unit box, the GPO-3 name, the Nexil and KOV-2
// boxes, the bank button and the picture of the unit's keys with its 18
// key-function pop-ups.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 19, .name = "GroupBox10", .what = kind::groupbox, .page = 1, .left = 65, .top = 39, .width = 130, .height = 181, .tab = 1, .text = "KOV-1 Version"},
    {.order = 20, .name = "tkbdversion", .what = kind::label, .in = "GroupBox10", .page = 1, .left = 157, .top = 63, .width = 22, .height = 22, .text = "??"},
    {.order = 21, .name = "ktolva", .what = kind::yxkey, .in = "GroupBox10", .page = 1, .left = 80, .top = 63, .width = 58, .height = 22, .tab = 1, .on = {{"open1", "ktolva_open1"}, {"action", "ktolva_action"}}},
    {.order = 22, .name = "PushButton1", .what = kind::pushbutton, .in = "GroupBox10", .page = 1, .left = 72, .top = 95, .width = 115, .height = 22, .tab = 2, .text = "Read KOV-1", .on = {{"Action", "PushButton1_Action"}}},
    {.order = 23, .name = "kreadfile", .what = kind::pushbutton, .in = "GroupBox10", .page = 1, .left = 72, .top = 156, .width = 115, .height = 22, .tab = 3, .text = "Read File", .on = {{"Action", "kreadfile_Action"}}},
    {.order = 24, .name = "kreadfile1", .what = kind::pushbutton, .in = "GroupBox10", .page = 1, .left = 72, .top = 125, .width = 115, .height = 22, .tab = 4, .text = "Write File", .on = {{"Action", "kreadfile1_Action"}}},
    {.order = 25, .name = "PushButton2", .what = kind::pushbutton, .in = "GroupBox10", .page = 1, .left = 73, .top = 187, .width = 115, .height = 22, .tab = 5, .text = "Update KOV-1", .on = {{"Action", "PushButton2_Action"}}},
    {.order = 26, .name = "GroupBox11", .what = kind::groupbox, .page = 1, .left = 416, .top = 106, .width = 155, .height = 60, .tab = 2, .text = "GPO-3 Function 7 Char"},
    {.order = 27, .name = "GPO3", .what = kind::textfield, .in = "GroupBox11", .page = 1, .left = 437, .top = 130, .width = 113, .height = 22, .text = "GPO-3"},
    {.order = 36, .name = "BevelButton8", .what = kind::bevelbutton, .page = 1, .left = 510, .top = 61, .width = 60, .height = 22, .tab = 3, .text = "Untitled", .visible = false, .on = {{"Action", "BevelButton8_Action"}}},
    {.order = 41, .name = "GBnexil", .what = kind::groupbox, .page = 1, .left = 255, .top = 39, .width = 110, .height = 55, .tab = 4, .text = "Nexil"},
    {.order = 42, .name = "nexil", .what = kind::checkbox, .in = "GBnexil", .page = 1, .left = 267, .top = 63, .width = 90, .height = 20, .text = "Connected", .on = {{"Action", "nexil_Action"}}},
    {.order = 137, .name = "back", .what = kind::rectangle, .page = 1, .left = 65, .top = 248, .width = 510, .height = 366, .anchors = aleft | abottom, .fill = 0x7F7F7F, .border = 1, .bordercolour = 0x000000, .bordercolour2 = 0x000000},
    {.order = 138, .name = "BevelButton6", .index = 14, .what = kind::bevelbutton, .in = "back", .page = 1, .left = 470, .top = 475, .width = 100, .height = 22, .text = "Untitled", .enabled = false, .on = {{"Open", "BevelButton6_Open"}}},
    {.order = 139, .name = "Oval1", .what = kind::oval, .in = "back", .page = 1, .left = 230, .top = 395, .width = 180, .height = 180, .tab = 1, .fill = 0xFFFFFF, .border = 1, .bordercolour = 0x000000},
    {.order = 140, .name = "Oval2", .what = kind::oval, .in = "Oval1", .page = 1, .left = 270, .top = 435, .width = 100, .height = 100, .fill = 0xFFFFFF, .border = 1, .bordercolour = 0x000000},
    {.order = 141, .name = "puser", .index = 15, .what = kind::yxpopup, .in = "Oval1", .page = 1, .left = 270, .top = 475, .width = 100, .height = 22, .tab = 1, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 142, .name = "BevelButton7", .index = 12, .what = kind::bevelbutton, .in = "back", .page = 1, .left = 470, .top = 420, .width = 100, .height = 22, .tab = 2, .text = "Untitled", .enabled = false, .on = {{"Open", "BevelButton7_Open"}}},
    {.order = 143, .name = "puser", .index = 13, .what = kind::yxpopup, .in = "back", .page = 1, .left = 70, .top = 420, .width = 100, .height = 22, .tab = 3, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 144, .name = "puser", .index = 12, .what = kind::yxpopup, .in = "back", .page = 1, .left = 370, .top = 365, .width = 100, .height = 22, .tab = 4, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 145, .name = "puser", .index = 11, .what = kind::yxpopup, .in = "back", .page = 1, .left = 270, .top = 365, .width = 100, .height = 22, .tab = 5, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 146, .name = "puser", .index = 10, .what = kind::yxpopup, .in = "back", .page = 1, .left = 170, .top = 365, .width = 100, .height = 22, .tab = 6, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 147, .name = "puser", .index = 3, .what = kind::yxpopup, .in = "back", .page = 1, .left = 370, .top = 256, .width = 100, .height = 22, .tab = 7, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 148, .name = "puser", .index = 1, .what = kind::yxpopup, .in = "back", .page = 1, .left = 170, .top = 256, .width = 100, .height = 22, .tab = 8, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 149, .name = "puser", .index = 14, .what = kind::yxpopup, .in = "back", .page = 1, .left = 70, .top = 475, .width = 100, .height = 22, .tab = 9, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 150, .name = "Label3", .what = kind::label, .in = "back", .page = 1, .left = 70, .top = 400, .width = 100, .height = 20, .tab = 10, .text = "User", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 151, .name = "Label4", .what = kind::label, .in = "back", .page = 1, .left = 70, .top = 455, .width = 100, .height = 20, .tab = 11, .text = "Page", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 152, .name = "Label5", .what = kind::label, .in = "back", .page = 1, .left = 170, .top = 345, .width = 100, .height = 20, .tab = 12, .text = "Fn-1", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 153, .name = "Label6", .what = kind::label, .in = "back", .page = 1, .left = 270, .top = 345, .width = 100, .height = 20, .tab = 13, .text = "Fn-2", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 154, .name = "Label7", .what = kind::label, .in = "back", .page = 1, .left = 370, .top = 345, .width = 100, .height = 20, .tab = 14, .text = "Fn-3", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 155, .name = "puser", .index = 0, .what = kind::yxpopup, .in = "back", .page = 1, .left = 70, .top = 256, .width = 100, .height = 22, .tab = 15, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 156, .name = "puser", .index = 2, .what = kind::yxpopup, .in = "back", .page = 1, .left = 270, .top = 256, .width = 100, .height = 22, .tab = 16, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 157, .name = "puser", .index = 4, .what = kind::yxpopup, .in = "back", .page = 1, .left = 470, .top = 256, .width = 100, .height = 22, .tab = 17, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 158, .name = "puser", .index = 5, .what = kind::yxpopup, .in = "back", .page = 1, .left = 70, .top = 310, .width = 100, .height = 22, .tab = 18, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 159, .name = "puser", .index = 6, .what = kind::yxpopup, .in = "back", .page = 1, .left = 270, .top = 310, .width = 100, .height = 22, .tab = 19, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 160, .name = "puser", .index = 7, .what = kind::yxpopup, .in = "back", .page = 1, .left = 470, .top = 310, .width = 100, .height = 22, .tab = 20, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 161, .name = "Label8", .what = kind::label, .in = "back", .page = 1, .left = 70, .top = 509, .width = 100, .height = 20, .tab = 21, .text = "Select", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 162, .name = "Label9", .what = kind::label, .in = "back", .page = 1, .left = 470, .top = 509, .width = 100, .height = 20, .tab = 22, .text = "Ctrl", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 163, .name = "Label10", .what = kind::label, .in = "back", .page = 1, .left = 470, .top = 455, .width = 100, .height = 20, .tab = 23, .text = "Mute", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 164, .name = "Label11", .what = kind::label, .in = "back", .page = 1, .left = 470, .top = 395, .width = 100, .height = 20, .tab = 24, .text = "Mute", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 165, .name = "puser", .index = 16, .what = kind::yxpopup, .in = "back", .page = 1, .left = 70, .top = 531, .width = 100, .height = 22, .tab = 25, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 166, .name = "puser", .index = 17, .what = kind::yxpopup, .in = "back", .page = 1, .left = 470, .top = 531, .width = 100, .height = 22, .tab = 26, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 167, .name = "Label12", .what = kind::label, .in = "back", .page = 1, .left = 70, .top = 555, .width = 100, .height = 20, .tab = 27, .text = "Spk Mute", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 168, .name = "Label13", .what = kind::label, .in = "back", .page = 1, .left = 470, .top = 555, .width = 100, .height = 20, .tab = 28, .text = "Spk Solo", .textcolour = 0xFFFFFF, .alignment = align::centre, .multiline = true, .transparent = true},
    {.order = 169, .name = "puser", .index = 8, .what = kind::yxpopup, .in = "back", .page = 1, .left = 170, .top = 310, .width = 100, .height = 22, .tab = 29, .visible = false, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 170, .name = "puser", .index = 9, .what = kind::yxpopup, .in = "back", .page = 1, .left = 374, .top = 310, .width = 100, .height = 22, .tab = 30, .visible = false, .on = {{"change1", "puser_change1"}, {"getknob", "puser_getknob"}, {"getuser12", "puser_getuser12"}, {"getuser8", "puser_getuser8"}}},
    {.order = 227, .name = "CheckBox1", .what = kind::checkbox, .page = 1, .left = 260, .top = 102, .width = 100, .height = 20, .tab = 5, .text = "KOV-2", .on = {{"Action", "CheckBox1_Action"}}},
    {.order = 228, .name = "kbank", .what = kind::bevelbutton, .page = 1, .left = 221, .top = 200, .width = 107, .height = 22, .tab = 6, .text = "Bank 1", .on = {{"Action", "kbank_Action"}}},
};
// clang-format on
} // namespace

// Gives a view of the static table, so the records live for the whole program and callers must not
// outlive nothing but read them; the table lists records by ascending order, and a parent named in
// "in" always comes earlier than its children. Coordinates are window-wide rather than
// parent-relative: "back" spans x 65 to 575 and y 248 to 614, and every child lies inside it, e.g.
// the index-4 popup at 470 plus 100 ends at 570. The eighteen "puser" records share one name and
// handler set, told apart only by index 0 to 17; indices 8 and 9 start hidden. Oval2 sits centred
// in Oval1, (180 - 100) / 2 = 40 in from each edge.
std::span<const record> userkeysrecords() { return stored; }

} // namespace kov::layout
