// The "Names" page: the speaker, input, output, cue-input and cue-send name
// lists, the network name and a note.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 11, .name = "gnames", .index = 0, .what = kind::groupbox, .page = 2, .left = 60, .top = 32, .width = 592, .height = 194, .text = "Speaker Names", .anchors = aleft | atop | aright},
    {.order = 12, .name = "lb_names", .what = kind::yxlistbox, .in = "gnames", .inindex = 0, .page = 2, .left = 69, .top = 62, .width = 572, .height = 151, .anchors = aall, .columns = 3, .widths = "50%,30%,20%", .on = {{"Open", "lb_names_Open"}}},
    {.order = 13, .name = "Gnames", .index = 1, .what = kind::groupbox, .page = 2, .left = 60, .top = 224, .width = 290, .height = 182, .tab = 2, .text = "Input Names", .anchors = aleft | atop | aright},
    {.order = 14, .name = "lb_input", .what = kind::yxlistbox, .in = "Gnames", .inindex = 1, .page = 2, .left = 69, .top = 253, .width = 269, .height = 112, .anchors = aleft | aright | abottom, .columns = 2, .widths = "50%,50%", .on = {{"Open", "lb_input_Open"}}},
    {.order = 15, .name = "Gnames", .index = 2, .what = kind::groupbox, .page = 2, .left = 60, .top = 408, .width = 290, .height = 108, .tab = 3, .text = "Output Names", .anchors = aleft | atop | aright},
    {.order = 16, .name = "lb_output", .what = kind::yxlistbox, .in = "Gnames", .inindex = 2, .page = 2, .left = 70, .top = 435, .width = 268, .height = 73, .anchors = aleft | aright | abottom, .columns = 2, .widths = "50%,50%", .on = {{"Open", "lb_output_Open"}}},
    {.order = 18, .name = "TextArea1", .what = kind::textarea, .page = 2, .left = 15, .top = 525, .width = 637, .height = 92, .tab = 4, .text = "Edit the names as you require save and send to the KOV-1\n\nNote. On the KOV-1-Tolva these names are set by the KOV1-Tolva2 program, If you have up to 8 channels they can also be set by this program. ", .anchors = aleft | aright | abottom, .linespacing = true},
    {.order = 34, .name = "GroupBox14", .what = kind::groupbox, .page = 2, .left = 361, .top = 330, .width = 290, .height = 121, .tab = 5, .text = "Cue Sends", .anchors = atop | aright},
    {.order = 35, .name = "lb_cues", .what = kind::yxlistbox, .in = "GroupBox14", .page = 2, .left = 372, .top = 348, .width = 268, .height = 97, .anchors = aall, .columns = 2, .widths = "50%,50%", .on = {{"Open", "lb_cues_Open"}}},
    {.order = 175, .name = "Gnames", .index = 3, .what = kind::groupbox, .page = 2, .left = 362, .top = 224, .width = 290, .height = 100, .tab = 6, .text = "Cue I/P Names", .anchors = aleft | atop | aright},
    {.order = 176, .name = "lb_qin", .what = kind::yxlistbox, .in = "Gnames", .inindex = 3, .page = 2, .left = 372, .top = 245, .width = 268, .height = 71, .anchors = aall, .columns = 2, .widths = "50%,50%", .on = {{"Open", "lb_qin_Open"}}},
    {.order = 225, .name = "GroupBox23", .what = kind::groupbox, .page = 2, .left = 361, .top = 458, .width = 291, .height = 58, .tab = 7, .text = "KOV-1 Network Name"},
    {.order = 226, .name = "TF_name", .what = kind::textfield, .in = "GroupBox23", .page = 2, .left = 373, .top = 481, .width = 268, .height = 30, .text = "KOV-1"},
};
// clang-format on
} // namespace

// The span covers all thirteen page-2 records in ascending creation order, from the static array,
// so it stays valid for the program's lifetime. Each container comes before the lists it holds.
// Lists inside the "gnames"/"Gnames" array name the container as it is stored, with inindex
// picking the member; for example, lb_input refers to "Gnames" with inindex 1. lb_cues sits in the
// single GroupBox14, so its inindex stays -1. Every list here is a yxlistbox that binds only Open,
// each to its own handler.
std::span<const record> namesrecords() { return stored; }

} // namespace kov::layout
