// The controls on the window itself: the tab panel with its ten pages, the tick
// timer and the bottom row (close, send and the four meter-size buttons).

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 1, .name = "TabPanel1", .what = kind::tabpanel, .left = 8, .top = 2, .width = 662, .height = 625, .rows = "Connect\nUser Keys\nNames\nSet IP\nHelp\nMeters\nCues\nAuto\nQ-Rel\nNexil", .anchors = aall, .on = {{"Change", "TabPanel1_Change"}}},
    {.order = 10, .name = "Timer1", .what = kind::timer, .left = 0, .top = 0, .width = 0, .height = 0, .period = 50, .on = {{"Action", "Timer1_Action"}}},
    {.order = 232, .name = "kclose", .what = kind::pushbutton, .left = 590, .top = 639, .width = 80, .height = 22, .tab = 1, .text = "Close", .anchors = aright | abottom, .on = {{"Action", "kclose_Action"}}},
    {.order = 233, .name = "ksend", .what = kind::pushbutton, .left = 216, .top = 639, .width = 196, .height = 22, .tab = 2, .text = "", .anchors = aleft | abottom, .on = {{"Action", "ksend_Action"}}},
    {.order = 234, .name = "ksize", .index = 0, .what = kind::bevelbutton, .left = 427, .top = 639, .width = 29, .height = 22, .tab = 3, .text = "S", .anchors = aright | abottom, .visible = false, .on = {{"Action", "ksize_Action"}}},
    {.order = 235, .name = "ksize", .index = 1, .what = kind::bevelbutton, .left = 468, .top = 639, .width = 29, .height = 22, .tab = 4, .text = "M", .anchors = aright | abottom, .visible = false, .on = {{"Action", "ksize_Action"}}},
    {.order = 236, .name = "ksize", .index = 3, .what = kind::bevelbutton, .left = 546, .top = 639, .width = 29, .height = 22, .tab = 6, .text = "XL", .anchors = aright | abottom, .visible = false, .on = {{"Action", "ksize_Action"}}},
    {.order = 237, .name = "ksize", .index = 2, .what = kind::bevelbutton, .left = 505, .top = 639, .width = 29, .height = 22, .tab = 5, .text = "L", .anchors = aright | abottom, .visible = false, .on = {{"Action", "ksize_Action"}}},
};
// clang-format on
} // namespace

// Returns a view of the static window-level records, which carry no page and so sit outside the
// tab panel's pages; the panel's ten rows are split at each newline, giving one page per row.
// Timer1 has zero size and a 50 ms period. The four "ksize" records share one handler and differ
// by index 0 to 3 (S, M, L, XL); their left edges and tab stops rise with the index, 427, 468,
// 505, 546, even though index 3 is listed before index 2, and all four start hidden.
std::span<const record> windowrecords() { return stored; }

} // namespace kov::layout
