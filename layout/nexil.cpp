// The "Nexil" page: the expansion unit's speaker list, speaker-format keys,
// rear switch, configuration, output-link key, read button and a note.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 43, .name = "GroupBox16", .what = kind::groupbox, .page = 9, .left = 39, .top = 106, .width = 456, .height = 203, .text = "Speaker Names"},
    {.order = 44, .name = "lb_nexil", .what = kind::listbox, .in = "GroupBox16", .page = 9, .left = 50, .top = 139, .width = 434, .height = 157, .columns = 4, .on = {{"Open", "lb_nexil_Open"}, {"CellClick", "lb_nexil_CellClick"}}},
    {.order = 45, .name = "GroupBox17", .what = kind::groupbox, .page = 9, .left = 39, .top = 318, .width = 167, .height = 157, .tab = 4, .text = "Nexil Controls"},
    {.order = 46, .name = "kzrelo", .index = 2, .what = kind::yxkey, .in = "GroupBox17", .page = 9, .left = 49, .top = 348, .width = 70, .height = 35, .on = {{"open1", "kzrelo_open1"}, {"action", "kzrelo_action"}}},
    {.order = 47, .name = "kzrelo", .index = 5, .what = kind::yxkey, .in = "GroupBox17", .page = 9, .left = 130, .top = 348, .width = 70, .height = 35, .tab = 1, .on = {{"open1", "kzrelo_open1"}, {"action", "kzrelo_action"}}},
    {.order = 48, .name = "kzrelo", .index = 9, .what = kind::yxkey, .in = "GroupBox17", .page = 9, .left = 130, .top = 387, .width = 70, .height = 35, .tab = 3, .on = {{"open1", "kzrelo_open1"}, {"action", "kzrelo_action"}}},
    {.order = 49, .name = "kzrelo", .index = 6, .what = kind::yxkey, .in = "GroupBox17", .page = 9, .left = 50, .top = 387, .width = 70, .height = 35, .tab = 4, .on = {{"open1", "kzrelo_open1"}, {"action", "kzrelo_action"}}},
    {.order = 50, .name = "knexilsw", .what = kind::yxkey, .in = "GroupBox17", .page = 9, .left = 49, .top = 428, .width = 150, .height = 37, .tab = 5, .on = {{"open1", "knexilsw_open1"}, {"action", "knexilsw_action"}}},
    {.order = 51, .name = "GroupBox18", .what = kind::groupbox, .page = 9, .left = 225, .top = 327, .width = 161, .height = 56, .tab = 6, .text = "Nexil Config"},
    {.order = 52, .name = "punexil", .what = kind::popupmenu, .in = "GroupBox18", .page = 9, .left = 237, .top = 354, .width = 138, .height = 20, .rows = "Off\n8 Channel\n5.1/7.1/7.1.4\n5.1/7.1/9.1.2", .on = {{"Change", "punexil_Change"}}},
    {.order = 53, .name = "GroupBox19", .what = kind::groupbox, .page = 9, .left = 225, .top = 408, .width = 268, .height = 58, .tab = 7, .text = "Output 5 and 6 Links"},
    {.order = 54, .name = "krearsw", .what = kind::yxkey, .in = "GroupBox19", .page = 9, .left = 236, .top = 435, .width = 246, .height = 23, .on = {{"action", "krearsw_action"}}},
    {.order = 55, .name = "TextArea3", .what = kind::textarea, .page = 9, .left = 32, .top = 502, .width = 579, .height = 98, .tab = 9, .text = "Connect directly to  Nexil, you can read the current settings and save new settings. O/P 5&6 Links must be set in the NEXIL and in this program\n\nYou can save the Nexil settings to disc for later recall. ", .linespacing = true},
    {.order = 230, .name = "Label16", .what = kind::label, .page = 9, .left = 39, .top = 54, .width = 467, .height = 40, .tab = 10, .text = "Connect to the Nexil via the USB on the rear!", .textsize = 20},
    {.order = 231, .name = "BevelButton10", .what = kind::bevelbutton, .page = 9, .left = 525, .top = 54, .width = 103, .height = 40, .tab = 11, .text = "Read Nexil", .on = {{"Action", "BevelButton10_Action"}}},
};
// clang-format on
} // namespace

// The span covers the fifteen page-9 records from the static array in ascending creation order.
// The four kzrelo keys are members 2, 5, 9 and 6 of one control array, and all of them bind open1
// and action to the same two handlers. lb_nexil is the page's only plain listbox and the only
// record here that binds CellClick. The punexil record gives its four pop-up rows as one
// '\n'-separated string, and the page's single bevel button binds Action.
std::span<const record> nexilrecords() { return stored; }

} // namespace kov::layout
