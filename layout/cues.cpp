// The "Cues" page: the six-by-six cue routing matrix with its row labels and the
// twelve cue preset keys.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 59, .name = "sls", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 111, .width = 76, .height = 29, .on = {{"action", "sls_action"}}},
    {.order = 60, .name = "sls", .index = 1, .what = kind::yxkey, .page = 6, .left = 106, .top = 111, .width = 76, .height = 29, .tab = 1, .on = {{"action", "sls_action"}}},
    {.order = 61, .name = "sls", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 111, .width = 76, .height = 29, .tab = 2, .on = {{"action", "sls_action"}}},
    {.order = 62, .name = "sls", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 111, .width = 76, .height = 29, .tab = 3, .on = {{"action", "sls_action"}}},
    {.order = 63, .name = "sls", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 111, .width = 76, .height = 29, .tab = 4, .on = {{"action", "sls_action"}}},
    {.order = 64, .name = "sls", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 111, .width = 76, .height = 29, .tab = 5, .on = {{"action", "sls_action"}}},
    {.order = 65, .name = "slsin", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 57, .width = 76, .height = 29, .tab = 6, .on = {{"action", "slsin_action"}}},
    {.order = 66, .name = "hp", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 166, .width = 76, .height = 29, .tab = 7, .on = {{"action", "hp_action"}}},
    {.order = 67, .name = "hp", .index = 1, .what = kind::yxkey, .page = 6, .left = 106, .top = 166, .width = 76, .height = 29, .tab = 8, .on = {{"action", "hp_action"}}},
    {.order = 68, .name = "hp", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 166, .width = 76, .height = 29, .tab = 9, .on = {{"action", "hp_action"}}},
    {.order = 69, .name = "hp", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 166, .width = 76, .height = 29, .tab = 10, .on = {{"action", "hp_action"}}},
    {.order = 70, .name = "hp", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 166, .width = 76, .height = 29, .tab = 11, .on = {{"action", "hp_action"}}},
    {.order = 71, .name = "hp", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 166, .width = 76, .height = 29, .tab = 12, .on = {{"action", "hp_action"}}},
    {.order = 72, .name = "slsin", .index = 1, .what = kind::yxkey, .page = 6, .left = 106, .top = 57, .width = 76, .height = 29, .tab = 13, .on = {{"action", "slsin_action"}}},
    {.order = 73, .name = "slsin", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 57, .width = 76, .height = 29, .tab = 14, .on = {{"action", "slsin_action"}}},
    {.order = 74, .name = "slsin", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 57, .width = 76, .height = 29, .tab = 15, .on = {{"action", "slsin_action"}}},
    {.order = 75, .name = "slsin", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 57, .width = 76, .height = 29, .tab = 16, .on = {{"action", "slsin_action"}}},
    {.order = 76, .name = "slsin", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 57, .width = 76, .height = 29, .tab = 17, .on = {{"action", "slsin_action"}}},
    {.order = 77, .name = "q1", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 226, .width = 76, .height = 29, .tab = 18, .on = {{"action", "q1_action"}}},
    {.order = 78, .name = "q1", .index = 1, .what = kind::yxkey, .page = 6, .left = 106, .top = 226, .width = 76, .height = 29, .tab = 19, .on = {{"action", "q1_action"}}},
    {.order = 79, .name = "q1", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 226, .width = 76, .height = 29, .tab = 20, .on = {{"action", "q1_action"}}},
    {.order = 80, .name = "q1", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 226, .width = 76, .height = 29, .tab = 21, .on = {{"action", "q1_action"}}},
    {.order = 81, .name = "q1", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 226, .width = 76, .height = 29, .tab = 22, .on = {{"action", "q1_action"}}},
    {.order = 82, .name = "q1", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 226, .width = 76, .height = 29, .tab = 23, .on = {{"action", "q1_action"}}},
    {.order = 83, .name = "q2", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 286, .width = 76, .height = 29, .tab = 24, .on = {{"action", "q2_action"}}},
    {.order = 84, .name = "q2", .index = 1, .what = kind::yxkey, .page = 6, .left = 106, .top = 286, .width = 76, .height = 29, .tab = 25, .on = {{"action", "q2_action"}}},
    {.order = 85, .name = "q2", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 286, .width = 76, .height = 29, .tab = 26, .on = {{"action", "q2_action"}}},
    {.order = 86, .name = "q2", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 286, .width = 76, .height = 29, .tab = 27, .on = {{"action", "q2_action"}}},
    {.order = 87, .name = "q2", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 286, .width = 76, .height = 29, .tab = 28, .on = {{"action", "q2_action"}}},
    {.order = 88, .name = "q2", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 286, .width = 76, .height = 29, .tab = 29, .on = {{"action", "q2_action"}}},
    {.order = 89, .name = "q3", .index = 0, .what = kind::yxkey, .page = 6, .left = 20, .top = 341, .width = 76, .height = 29, .tab = 30, .on = {{"action", "q3_action"}}},
    {.order = 90, .name = "q3", .index = 1, .what = kind::yxkey, .page = 6, .left = 108, .top = 341, .width = 76, .height = 29, .tab = 31, .on = {{"action", "q3_action"}}},
    {.order = 91, .name = "q3", .index = 2, .what = kind::yxkey, .page = 6, .left = 192, .top = 341, .width = 76, .height = 29, .tab = 32, .on = {{"action", "q3_action"}}},
    {.order = 92, .name = "q3", .index = 3, .what = kind::yxkey, .page = 6, .left = 279, .top = 341, .width = 76, .height = 29, .tab = 33, .on = {{"action", "q3_action"}}},
    {.order = 93, .name = "q3", .index = 4, .what = kind::yxkey, .page = 6, .left = 365, .top = 341, .width = 76, .height = 29, .tab = 34, .on = {{"action", "q3_action"}}},
    {.order = 94, .name = "q3", .index = 5, .what = kind::yxkey, .page = 6, .left = 452, .top = 341, .width = 76, .height = 29, .tab = 35, .on = {{"action", "q3_action"}}},
    {.order = 95, .name = "ql", .index = 0, .what = kind::yxkey, .page = 6, .left = 536, .top = 111, .width = 86, .height = 29, .tab = 36},
    {.order = 96, .name = "ql", .index = 1, .what = kind::yxkey, .page = 6, .left = 536, .top = 166, .width = 86, .height = 29, .tab = 37},
    {.order = 97, .name = "ql", .index = 2, .what = kind::yxkey, .page = 6, .left = 536, .top = 226, .width = 86, .height = 29, .tab = 38},
    {.order = 98, .name = "ql", .index = 3, .what = kind::yxkey, .page = 6, .left = 536, .top = 286, .width = 86, .height = 29, .tab = 39},
    {.order = 99, .name = "ql", .index = 4, .what = kind::yxkey, .page = 6, .left = 536, .top = 341, .width = 86, .height = 29, .tab = 40},
    {.order = 101, .name = "GroupBox21", .what = kind::groupbox, .page = 6, .left = 13, .top = 394, .width = 642, .height = 155, .tab = 57, .text = "User Presets - Right Click or Ctrl-click to change"},
    {.order = 102, .name = "kcues", .index = 0, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 31, .top = 424, .width = 123, .height = 30, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 103, .name = "kcues", .index = 1, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 191, .top = 424, .width = 123, .height = 30, .tab = 1, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 104, .name = "kcues", .index = 2, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 351, .top = 424, .width = 123, .height = 30, .tab = 2, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 105, .name = "kcues", .index = 3, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 512, .top = 424, .width = 123, .height = 30, .tab = 3, .labelprefix = "cuelabel", .anchors = atop | aright, .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 106, .name = "kcues", .index = 4, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 31, .top = 464, .width = 123, .height = 30, .tab = 4, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 107, .name = "kcues", .index = 5, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 191, .top = 464, .width = 123, .height = 30, .tab = 5, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 108, .name = "kcues", .index = 6, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 351, .top = 464, .width = 123, .height = 30, .tab = 6, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 109, .name = "kcues", .index = 7, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 512, .top = 464, .width = 123, .height = 30, .tab = 7, .labelprefix = "cuelabel", .anchors = atop | aright, .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 110, .name = "kcues", .index = 8, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 31, .top = 506, .width = 123, .height = 30, .tab = 8, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 111, .name = "kcues", .index = 9, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 191, .top = 506, .width = 123, .height = 30, .tab = 9, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 112, .name = "kcues", .index = 10, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 351, .top = 506, .width = 123, .height = 30, .tab = 10, .labelprefix = "cuelabel", .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
    {.order = 113, .name = "kcues", .index = 11, .what = kind::yxkey, .in = "GroupBox21", .page = 6, .left = 512, .top = 506, .width = 123, .height = 30, .tab = 11, .labelprefix = "cuelabel", .anchors = atop | aright, .on = {{"action", "kcues_action"}, {"rightclick", "kcues_rightclick"}}},
};
// clang-format on
} // namespace

// Gives the builder this page's records as a view of the static table, which lasts for the whole
// program. The matrix is six arrays of six keys, one row per array, at tops 57 (slsin), 111 (sls),
// 166 (hp), 226 (q1), 286 (q2) and 341 (q3), with lefts from 20 to 452 about 86 apart. ql(0) to
// ql(4) sit at left 536 beside the rows from sls to q3 and bind no event. Tab numbers follow
// order, not rows, so slsin(0) is tab 6 and slsin(1) is tab 13. The twelve kcues keys form three
// rows of four, and the right column (3, 7, 11) is anchored top and right.
std::span<const record> cuesrecords() { return stored; }

} // namespace kov::layout
