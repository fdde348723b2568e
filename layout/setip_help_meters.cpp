// The "Set IP", "Help" and "Meters" pages: the IP address with its read and
// set buttons and a note, the help text, and the emulation of the unit's screen.

#include "layout/record.h"

namespace kov::layout {

namespace {
// clang-format off
const record stored[] = {
    {.order = 3, .name = "Label2", .what = kind::label, .page = 4, .left = 19, .top = 50, .width = 497, .height = 488, .text = "KOV-1\nUse the USB port on the KOV-1 to configure, load and save the User keys.\n\nEnsure that the KOV-1 midi port is selected\n\nOn the KOV-1 panel you can program the \n\n1) User keys, User store names, GPO3 Name\n2) Speaker, Meter, Input and Output Names \n\nFactory Default keys\n1) With Talkback and Listen Back\n3( With Talkback Only\n3) Without Talkback or Listen back", .multiline = true},
    {.order = 28, .name = "GroupBox12", .what = kind::groupbox, .page = 3, .left = 179, .top = 80, .width = 203, .height = 91, .text = "IP Address"},
    {.order = 29, .name = "ipaddr", .what = kind::textfield, .in = "GroupBox12", .page = 3, .left = 200, .top = 123, .width = 164, .height = 26, .text = "000.000.000.000", .enabled = false, .textsize = 14, .alignment = align::centre},
    {.order = 30, .name = "kreadip", .what = kind::pushbutton, .page = 3, .left = 140, .top = 219, .width = 80, .height = 44, .tab = 1, .text = "Read", .on = {{"Action", "kreadip_Action"}}},
    {.order = 31, .name = "ksetip", .what = kind::pushbutton, .page = 3, .left = 341, .top = 218, .width = 80, .height = 45, .tab = 2, .text = "Set", .enabled = false, .on = {{"Action", "ksetip_Action"}}},
    {.order = 32, .name = "GroupBox13", .what = kind::groupbox, .page = 3, .left = 37, .top = 329, .width = 575, .height = 129, .tab = 3, .text = "Notes"},
    {.order = 33, .name = "TextArea2", .what = kind::textarea, .in = "GroupBox13", .page = 3, .left = 45, .top = 351, .width = 559, .height = 100, .text = "You can read and set the IP address of the KOV-1-Tolva or KOV-1-VRel. Read first, If you cannot read the IP Address then read and write of the IP Address is not enabled in the unit.", .linespacing = true},
    {.order = 58, .name = "tft", .what = kind::tftscreen, .page = 5, .left = 15, .top = 35, .width = 510, .height = 503, .on = {{"getuserlables", "tft_getuserlables"}, {"getspeakerchanels", "tft_getspeakerchanels"}, {"getinputlables", "tft_getinputlables"}, {"showerror", "tft_showerror"}, {"getKOV1type", "tft_getKOV1type"}, {"getKOVname", "tft_getKOVname"}, {"getButtonEnabled", "tft_getButtonEnabled"}, {"getQoutLables", "tft_getQoutLables"}}},
};
// clang-format on
} // namespace

// The span covers eight records on three pages in ascending creation order: the help label on page
// 4, the IP group, field, buttons and note on page 3, and the screen emulation on page 5. The
// ipaddr field and the ksetip button start disabled. The tft record binds eight events, which
// fills every one of the maxbindings slots, so any further event on it would need a larger array.
std::span<const record> setiphelpmetersrecords() { return stored; }

} // namespace kov::layout
