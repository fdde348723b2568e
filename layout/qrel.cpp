// The "Q-Rel" page: the companion unit's three hardware options, its read
// button, a note, and the GPIO and listen-back test groups.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 37, .name = "GroupBox15", .what = kind::groupbox, .page = 8, .left = 59, .top = 124, .width = 175, .height = 129, .text = "Options"},
    {.order = 38, .name = "yxNoLFE", .what = kind::checkbox, .in = "GroupBox15", .page = 8, .left = 74, .top = 157, .width = 100, .height = 20, .tab = 3, .text = "No LFE", .on = {{"Action", "yxNoLFE_Action"}}},
    {.order = 39, .name = "yxnocenter", .what = kind::checkbox, .in = "GroupBox15", .page = 8, .left = 73, .top = 181, .width = 100, .height = 20, .tab = 4, .text = "No Center", .on = {{"Action", "yxnocenter_Action"}}},
    {.order = 40, .name = "yxnorear", .what = kind::checkbox, .in = "GroupBox15", .page = 8, .left = 73, .top = 208, .width = 136, .height = 20, .tab = 5, .text = "No Rear Speakers", .on = {{"Action", "yxnorear_Action"}}},
    {.order = 56, .name = "TextArea4", .what = kind::textarea, .page = 8, .left = 59, .top = 437, .width = 549, .height = 106, .tab = 4, .text = "Connect to Q-Rel via USB\nThe three hardware options should be set to suit your installation and can only be set in QRel using this program.\nNo LFE - Add the LFE Input to L+R O/Ps\nNo Center- Add the Center input to L+R O/Ps\nNo Rear Speakers - Add Lb to Ls and Rb to Rs", .linespacing = true},
    {.order = 114, .name = "gblisten", .what = kind::groupbox, .page = 8, .left = 391, .top = 269, .width = 117, .height = 139, .tab = 5, .text = "Listen Back"},
    {.order = 115, .name = "rb_listen", .index = 2, .what = kind::radiobutton, .in = "gblisten", .page = 8, .left = 408, .top = 373, .width = 100, .height = 20, .text = "Back"},
    {.order = 116, .name = "rb_listen", .index = 1, .what = kind::radiobutton, .in = "gblisten", .page = 8, .left = 408, .top = 330, .width = 100, .height = 20, .tab = 1, .text = "Side"},
    {.order = 117, .name = "rb_listen", .index = 0, .what = kind::radiobutton, .in = "gblisten", .page = 8, .left = 408, .top = 298, .width = 100, .height = 20, .tab = 2, .text = "Front"},
    {.order = 118, .name = "kreadqrel", .what = kind::bevelbutton, .page = 8, .left = 520, .top = 50, .width = 111, .height = 40, .tab = 1, .text = "Read QRel", .on = {{"Action", "kreadqrel_Action"}}},
    {.order = 119, .name = "gbgptest", .what = kind::groupbox, .page = 8, .left = 59, .top = 269, .width = 286, .height = 139, .tab = 6, .text = "GPIO Test"},
    {.order = 120, .name = "led", .index = 1, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 103, .top = 318, .width = 22, .height = 22, .tab = 1, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 121, .name = "led", .index = 3, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 171, .top = 318, .width = 22, .height = 22, .tab = 3, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 122, .name = "led", .index = 4, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 205, .top = 318, .width = 22, .height = 22, .tab = 4, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 123, .name = "led", .index = 5, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 239, .top = 318, .width = 22, .height = 22, .tab = 5, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 124, .name = "led", .index = 6, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 273, .top = 318, .width = 22, .height = 22, .tab = 6, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 125, .name = "led2", .index = 7, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 307, .top = 373, .width = 22, .height = 22, .tab = 8, .on = {{"open1", "led2_open1"}}},
    {.order = 126, .name = "led2", .index = 6, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 273, .top = 373, .width = 22, .height = 22, .tab = 9, .on = {{"open1", "led2_open1"}}},
    {.order = 127, .name = "led2", .index = 5, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 239, .top = 373, .width = 22, .height = 22, .tab = 10, .on = {{"open1", "led2_open1"}}},
    {.order = 128, .name = "led2", .index = 4, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 205, .top = 373, .width = 22, .height = 22, .tab = 11, .on = {{"open1", "led2_open1"}}},
    {.order = 129, .name = "led2", .index = 3, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 171, .top = 373, .width = 22, .height = 22, .tab = 12, .on = {{"open1", "led2_open1"}}},
    {.order = 130, .name = "led2", .index = 2, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 137, .top = 373, .width = 22, .height = 22, .tab = 13, .on = {{"open1", "led2_open1"}}},
    {.order = 131, .name = "led2", .index = 1, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 103, .top = 373, .width = 22, .height = 22, .tab = 14, .on = {{"open1", "led2_open1"}}},
    {.order = 132, .name = "led2", .index = 0, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 72, .top = 373, .width = 22, .height = 22, .tab = 15, .on = {{"open1", "led2_open1"}}},
    {.order = 133, .name = "Label1", .what = kind::label, .in = "gbgptest", .page = 8, .left = 69, .top = 289, .width = 100, .height = 20, .tab = 16, .text = "GP Outputs"},
    {.order = 134, .name = "Label14", .what = kind::label, .in = "gbgptest", .page = 8, .left = 70, .top = 347, .width = 100, .height = 20, .tab = 17, .text = "GP Inputs"},
    {.order = 135, .name = "led", .index = 2, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 137, .top = 318, .width = 22, .height = 22, .tab = 18, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 136, .name = "led", .index = 0, .what = kind::yxkey, .in = "gbgptest", .page = 8, .left = 73, .top = 318, .width = 22, .height = 22, .tab = 19, .on = {{"action", "led_action"}, {"open1", "led_open1"}}},
    {.order = 229, .name = "Label15", .what = kind::label, .page = 8, .left = 59, .top = 50, .width = 449, .height = 40, .tab = 7, .text = "Connect to the Q-Rel via the USB on the rear!", .textsize = 20},
};
// clang-format on
} // namespace

// The span covers the twenty-nine page-8 records in ascending creation order. The led array has
// members 0 to 6 and the led2 array has members 0 to 7, but their records are not in index order,
// and only led members bind action; led2 members bind open1 alone. Positions are window
// coordinates: led member 0 at left 73 in gbgptest at left 59 stands 14 pixels inside the box. The
// three rb_listen buttons are created as members 2, 1, 0 and share the gblisten group box.
std::span<const record> qrelrecords() { return stored; }

} // namespace kov::layout
