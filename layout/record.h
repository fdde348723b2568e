#pragma once
// One control of the main window as data. The records stand in creation
// order; the builder (builder.cpp) turns each into a widget, registers it,
// places it inside its container, applies its settings and binds its events.
//
// Positions are window coordinates, as the window's designer set them; the
// builder converts them to the coordinates of the control's container.

#include <span>

namespace kov::layout {

// The control kinds. The platform kinds map to Qt widgets (see builder.h);
// the last six are the program's own control classes in controls/.
enum class kind {
    tabpanel, timer, pushbutton, bevelbutton, label, groupbox, textfield, textarea,
    checkbox, radiobutton, popupmenu, listbox, rectangle, oval, progresswheel,
    yxkey, yxkey3, yxpopup, yxlistbox, tftscreen, aversion
};

// Edges a control keeps its distance to when the program resizes the window.
enum anchor : unsigned {
    aleft = 1, atop = 2, aright = 4, abottom = 8,
    anone = 0, aall = aleft | atop | aright | abottom
};

enum class align { standard, left, centre, right };

// One event of the control bound to the window's handler of that name.
struct binding {
    const char *event = nullptr;
    const char *handler = nullptr;
};

inline constexpr int maxbindings = 8;
inline constexpr int nocolour = -1;

struct record {
    int order = 0;                // creation order, 1 to 237
    const char *name = nullptr;   // as stored (members 1 to 3 of gnames read "Gnames")
    int index = -1;               // member of a control array, -1 for a single control
    kind what = kind::label;
    const char *in = nullptr;     // container control; null: the tab page (page >= 0) or the window
    int inindex = -1;             // the container's member index when it is an array member
    int page = -1;                // tab value 0 to 9, -1 on the window itself
    int left = 0, top = 0, width = 0, height = 0;
    int tab = 0;                  // keyboard order within the container
    const char *text = nullptr;   // caption or text; null: none stored
    const char *labelprefix = nullptr; // keys: preference prefix of the caption read at open
    const char *rows = nullptr;   // tab captions or pop-up rows, separated by '\n'
    const char *help = nullptr;   // help tag (tooltip)
    unsigned anchors = aleft | atop;
    bool visible = true;
    bool enabled = true;
    int textsize = 0;             // pixels; 0: the platform's default size
    bool bold = false;
    int textcolour = nocolour;    // &hRRGGBB
    align alignment = align::standard;
    bool multiline = false;       // labels
    bool transparent = false;     // labels
    bool linespacing = false;     // text areas: line spacing 1.0
    int fill = nocolour;          // rectangle, oval
    int border = 0;               // border width of rectangle and oval
    int bordercolour = nocolour;  // oval; rectangle top-left
    int bordercolour2 = nocolour; // rectangle bottom-right
    int columns = 0;              // list boxes
    const char *widths = nullptr; // column widths, comma-separated, "50%,30%,20%"
    int period = 0;               // timer: repeating, period in ms
    binding on[maxbindings] = {};
};

// The window record.
struct windowrecord {
    static constexpr const char *title = "KOV-1 Config";
    static constexpr int width = 687, height = 677;   // content size; the user cannot resize
    static constexpr int minwidth = 64, minheight = 64;
    static constexpr int maxwidth = 32000, maxheight = 32000;
};

// The records of one page (or of the window itself), in creation order.
std::span<const record> windowrecords();   // the eight controls on the window itself
std::span<const record> connectrecords();
std::span<const record> userkeysrecords();
std::span<const record> namesrecords();
std::span<const record> setiphelpmetersrecords();
std::span<const record> cuesrecords();
std::span<const record> autorecords();
std::span<const record> qrelrecords();
std::span<const record> nexilrecords();

// Every record of the window, sorted by creation order.
std::span<const record> records();

} // namespace kov::layout
