// The "Auto" page: the auto-mute grid of three-state keys with its row labels
// and the twelve auto preset keys.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 177, .name = "GroupBox22", .what = kind::groupbox, .page = 7, .left = 20, .top = 415, .width = 638, .height = 155, .text = "User Presets - Right Click or Ctrl-click to change"},
    {.order = 178, .name = "kauto", .index = 0, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 38, .top = 445, .width = 123, .height = 30, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 179, .name = "kauto", .index = 1, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 198, .top = 445, .width = 123, .height = 30, .tab = 1, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 180, .name = "kauto", .index = 2, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 358, .top = 445, .width = 123, .height = 30, .tab = 2, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 181, .name = "kauto", .index = 3, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 518, .top = 445, .width = 123, .height = 30, .tab = 3, .labelprefix = "autolabel", .anchors = atop | aright, .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 182, .name = "kauto", .index = 4, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 38, .top = 485, .width = 123, .height = 30, .tab = 4, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 183, .name = "kauto", .index = 5, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 198, .top = 485, .width = 123, .height = 30, .tab = 5, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 184, .name = "kauto", .index = 6, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 358, .top = 485, .width = 123, .height = 30, .tab = 6, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 185, .name = "kauto", .index = 7, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 518, .top = 485, .width = 123, .height = 30, .tab = 7, .labelprefix = "autolabel", .anchors = atop | aright, .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 186, .name = "kauto", .index = 8, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 38, .top = 527, .width = 123, .height = 30, .tab = 8, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 187, .name = "kauto", .index = 9, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 198, .top = 527, .width = 123, .height = 30, .tab = 9, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 188, .name = "kauto", .index = 10, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 358, .top = 527, .width = 123, .height = 30, .tab = 10, .labelprefix = "autolabel", .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 189, .name = "kauto", .index = 11, .what = kind::yxkey, .in = "GroupBox22", .page = 7, .left = 518, .top = 527, .width = 123, .height = 30, .tab = 11, .labelprefix = "autolabel", .anchors = atop | aright, .on = {{"action", "kauto_action"}, {"rightclick", "kauto_rightclick"}}},
    {.order = 190, .name = "kname", .index = 0, .what = kind::yxkey, .page = 7, .left = 20, .top = 58, .width = 123, .height = 30, .tab = 1, .on = {{"action", "kname_action"}, {"open1", "kname_open1"}}},
    {.order = 191, .name = "kname", .index = 1, .what = kind::yxkey, .page = 7, .left = 20, .top = 107, .width = 123, .height = 30, .tab = 2, .on = {{"action", "kname_action"}, {"open1", "kname_open1"}}},
    {.order = 192, .name = "kname", .index = 2, .what = kind::yxkey, .page = 7, .left = 20, .top = 157, .width = 123, .height = 30, .tab = 3, .on = {{"action", "kname_action"}, {"open1", "kname_open1"}}},
    {.order = 193, .name = "kname", .index = 3, .what = kind::yxkey, .page = 7, .left = 20, .top = 207, .width = 123, .height = 30, .tab = 4, .on = {{"action", "kname_action"}, {"open1", "kname_open1"}}},
    {.order = 194, .name = "kname", .index = 4, .what = kind::yxkey, .page = 7, .left = 20, .top = 257, .width = 123, .height = 30, .tab = 5, .on = {{"action", "kname_action"}, {"open1", "kname_open1"}}},
    {.order = 195, .name = "klb1", .index = 0, .what = kind::yxkey3, .page = 7, .left = 159, .top = 58, .width = 76, .height = 29, .tab = 6, .on = {{"open1", "klb1_open1"}, {"change", "klb1_change"}}},
    {.order = 196, .name = "klb2", .index = 0, .what = kind::yxkey3, .page = 7, .left = 243, .top = 58, .width = 76, .height = 29, .tab = 7, .on = {{"open1", "klb2_open1"}, {"change", "klb2_change"}}},
    {.order = 197, .name = "ksls", .index = 0, .what = kind::yxkey3, .page = 7, .left = 328, .top = 58, .width = 76, .height = 29, .tab = 8, .on = {{"open1", "ksls_open1"}, {"change", "ksls_change"}}},
    {.order = 198, .name = "kmain", .index = 0, .what = kind::yxkey3, .page = 7, .left = 412, .top = 58, .width = 76, .height = 29, .tab = 9, .on = {{"open1", "kmain_open1"}, {"change", "kmain_change"}}},
    {.order = 199, .name = "kinttb", .index = 0, .what = kind::yxkey3, .page = 7, .left = 497, .top = 58, .width = 76, .height = 29, .tab = 10, .on = {{"open1", "kinttb_open1"}, {"change", "kinttb_change"}}},
    {.order = 200, .name = "kexttb", .index = 0, .what = kind::yxkey3, .page = 7, .left = 582, .top = 58, .width = 76, .height = 29, .tab = 11, .on = {{"open1", "kexttb_open1"}, {"change", "kexttb_change"}}},
    {.order = 201, .name = "kinttb", .index = 1, .what = kind::yxkey3, .page = 7, .left = 497, .top = 107, .width = 76, .height = 29, .tab = 12, .on = {{"open1", "kinttb_open1"}, {"change", "kinttb_change"}}},
    {.order = 202, .name = "kmain", .index = 1, .what = kind::yxkey3, .page = 7, .left = 412, .top = 107, .width = 76, .height = 29, .tab = 13, .on = {{"open1", "kmain_open1"}, {"change", "kmain_change"}}},
    {.order = 203, .name = "ksls", .index = 1, .what = kind::yxkey3, .page = 7, .left = 328, .top = 107, .width = 76, .height = 29, .tab = 14, .on = {{"open1", "ksls_open1"}, {"change", "ksls_change"}}},
    {.order = 204, .name = "klb2", .index = 1, .what = kind::yxkey3, .page = 7, .left = 243, .top = 107, .width = 76, .height = 29, .tab = 15, .on = {{"open1", "klb2_open1"}, {"change", "klb2_change"}}},
    {.order = 205, .name = "klb1", .index = 1, .what = kind::yxkey3, .page = 7, .left = 159, .top = 107, .width = 76, .height = 29, .tab = 16, .on = {{"open1", "klb1_open1"}, {"change", "klb1_change"}}},
    {.order = 206, .name = "kexttb", .index = 1, .what = kind::yxkey3, .page = 7, .left = 582, .top = 107, .width = 76, .height = 29, .tab = 17, .on = {{"open1", "kexttb_open1"}, {"change", "kexttb_change"}}},
    {.order = 207, .name = "klb1", .index = 2, .what = kind::yxkey3, .page = 7, .left = 159, .top = 157, .width = 76, .height = 29, .tab = 18, .on = {{"open1", "klb1_open1"}, {"change", "klb1_change"}}},
    {.order = 208, .name = "klb2", .index = 2, .what = kind::yxkey3, .page = 7, .left = 243, .top = 157, .width = 76, .height = 29, .tab = 19, .on = {{"open1", "klb2_open1"}, {"change", "klb2_change"}}},
    {.order = 209, .name = "ksls", .index = 2, .what = kind::yxkey3, .page = 7, .left = 328, .top = 157, .width = 76, .height = 29, .tab = 20, .on = {{"open1", "ksls_open1"}, {"change", "ksls_change"}}},
    {.order = 210, .name = "kmain", .index = 2, .what = kind::yxkey3, .page = 7, .left = 412, .top = 157, .width = 76, .height = 29, .tab = 21, .on = {{"open1", "kmain_open1"}, {"change", "kmain_change"}}},
    {.order = 211, .name = "kinttb", .index = 2, .what = kind::yxkey3, .page = 7, .left = 497, .top = 157, .width = 76, .height = 29, .tab = 22, .on = {{"open1", "kinttb_open1"}, {"change", "kinttb_change"}}},
    {.order = 212, .name = "kexttb", .index = 2, .what = kind::yxkey3, .page = 7, .left = 582, .top = 157, .width = 76, .height = 29, .tab = 23, .on = {{"open1", "kexttb_open1"}, {"change", "kexttb_change"}}},
    {.order = 213, .name = "kinttb", .index = 3, .what = kind::yxkey3, .page = 7, .left = 497, .top = 207, .width = 76, .height = 29, .tab = 24, .on = {{"open1", "kinttb_open1"}, {"change", "kinttb_change"}}},
    {.order = 214, .name = "kmain", .index = 3, .what = kind::yxkey3, .page = 7, .left = 412, .top = 207, .width = 76, .height = 29, .tab = 25, .on = {{"open1", "kmain_open1"}, {"change", "kmain_change"}}},
    {.order = 215, .name = "ksls", .index = 3, .what = kind::yxkey3, .page = 7, .left = 328, .top = 207, .width = 76, .height = 29, .tab = 26, .on = {{"open1", "ksls_open1"}, {"change", "ksls_change"}}},
    {.order = 216, .name = "klb2", .index = 3, .what = kind::yxkey3, .page = 7, .left = 243, .top = 207, .width = 76, .height = 29, .tab = 27, .on = {{"open1", "klb2_open1"}, {"change", "klb2_change"}}},
    {.order = 217, .name = "klb1", .index = 3, .what = kind::yxkey3, .page = 7, .left = 159, .top = 207, .width = 76, .height = 29, .tab = 28, .on = {{"open1", "klb1_open1"}, {"change", "klb1_change"}}},
    {.order = 218, .name = "kexttb", .index = 3, .what = kind::yxkey3, .page = 7, .left = 582, .top = 207, .width = 76, .height = 29, .tab = 29, .on = {{"open1", "kexttb_open1"}, {"change", "kexttb_change"}}},
    {.order = 219, .name = "klb1", .index = 4, .what = kind::yxkey3, .page = 7, .left = 159, .top = 257, .width = 76, .height = 29, .tab = 30, .on = {{"open1", "klb1_open1"}, {"change", "klb1_change"}}},
    {.order = 220, .name = "klb2", .index = 4, .what = kind::yxkey3, .page = 7, .left = 243, .top = 257, .width = 76, .height = 29, .tab = 31, .on = {{"open1", "klb2_open1"}, {"change", "klb2_change"}}},
    {.order = 221, .name = "ksls", .index = 4, .what = kind::yxkey3, .page = 7, .left = 328, .top = 257, .width = 76, .height = 29, .tab = 32, .on = {{"open1", "ksls_open1"}, {"change", "ksls_change"}}},
    {.order = 222, .name = "kmain", .index = 4, .what = kind::yxkey3, .page = 7, .left = 412, .top = 257, .width = 76, .height = 29, .tab = 33, .on = {{"open1", "kmain_open1"}, {"change", "kmain_change"}}},
    {.order = 223, .name = "kinttb", .index = 4, .what = kind::yxkey3, .page = 7, .left = 497, .top = 257, .width = 76, .height = 29, .tab = 34, .on = {{"open1", "kinttb_open1"}, {"change", "kinttb_change"}}},
    {.order = 224, .name = "kexttb", .index = 4, .what = kind::yxkey3, .page = 7, .left = 582, .top = 257, .width = 76, .height = 29, .tab = 35, .on = {{"open1", "kexttb_open1"}, {"change", "kexttb_change"}}},
};
// clang-format on
} // namespace

// The span views the static array for the whole run. records() merges it with the other pages'
// records and stable-sorts everything by order, so the values 177 to 224 decide when each control
// is made. GroupBox22 comes first because the kauto keys name it in .in, and build finds a
// container through the registry, so it must already exist. A key at window position 38,445 inside
// the box at 20,415 lands at 18,30 within it. The right-hand column of keys, anchored top and
// right, moves by any change in the box's width. Records without .in go on page 7 of the tab
// panel.
std::span<const record> autorecords() { return stored; }

} // namespace kov::layout
