// The device variant: Zrel, Tolva, V-rel or Q-rel. It names the variant key,
// shows or hides the Nexil group, relabels the input list, rebuilds the cue
// output list and the key-function pop-ups, and shows the cue matrix rows the
// variant has.

#include "core/main.h"

#include "controls/yxkey.h"
#include "controls/yxlistbox.h"
#include "controls/yxpopup.h"
#include "link/config.h"

#include <QCheckBox>
#include <QGroupBox>

namespace kov {

namespace {

enum variant { zrel, tolva, vrel, qrel };

// What each variant changes; a variant outside the four changes only what
// every variant changes.
struct variantlook {
    const char *caption;
    int nexilgroup;     // 1 shown, 0 hidden (the Nexil box unticked), -1 unchanged
    int inputheight;
    bool slsinrow;
    bool hprow;
    const char *ql3;    // caption of the fourth output row; null: unchanged
    int ql4;            // fifth output label: 1 shown, 0 hidden, -1 unchanged
};

constexpr variantlook looks[] = {
    {"Zrel", 1, 127, false, true, "Cue 3 O/P", 1},
    {"Tolva", 0, 151, true, false, "H/Phones", 0},
    {"V-rel", 0, 127, true, false, "H/Phones", 0},
    {"Q-rel", 1, 127, false, false, "H/Phones", 0},
};
constexpr variantlook unknown = {"Unknown", -1, 127, false, false, nullptr, -1};

} // namespace

void main::Settolva1(int variant)
{
    config::putint("tolvaflag", variant);
    tolvaflag = variant;
    yxlistbox *inputs = lb_input();

    const variantlook &look = variant >= zrel && variant <= qrel ? looks[variant] : unknown;
    if (yxkey *k = ktolva())
        k->setcaption(QString::fromLatin1(look.caption));
    if (look.nexilgroup >= 0) {
        if (QGroupBox *g = GBnexil())
            g->setVisible(look.nexilgroup == 1);
        // unticking runs the box's handler, which rebuilds the speaker list
        if (look.nexilgroup == 0)
            if (QCheckBox *b = nexil())
                b->setChecked(false);
    }
    if (inputs)
        inputs->resize(inputs->width(), look.inputheight);
    for (int i = 0; i <= 5; ++i) {
        if (yxkey *k = slsin(i))
            k->setVisible(look.slsinrow);
        if (yxkey *k = hp(i))
            k->setVisible(look.hprow);
    }
    if (look.ql3)
        if (yxkey *k = ql(3))
            k->setcaption(QString::fromLatin1(look.ql3));
    if (look.ql4 >= 0)
        if (yxkey *k = ql(4))
            k->setVisible(look.ql4 == 1);

    // input rows 1 to 5: the label, and the name equal to it
    if (inputs) {
        const QString prefix = variant == tolva ? QStringLiteral("I/P-") : QStringLiteral("St-");
        inputs->setcelltext(1, 0, QStringLiteral("Alt"));
        for (int row = 2; row <= 5; ++row)
            inputs->setcelltext(row, 0, prefix + QString::number(row));
        for (int row = 1; row <= 5; ++row)
            inputs->setcelltext(row, 1, inputs->celltext(row, 0));
    }

    for (int i = 0; i <= 17; ++i)
        if (yxpopup *p = puser(i))
            p->Settolva(variant);
    initlbcues();
}

void main::Settolva(int variant)
{
    Settolva1(variant);
    if (yxkey *k = ktolva())
        k->setlit(true);
}

void main::ktolva_open1()
{
    if (yxkey *k = ktolva())
        k->setcaption(QStringLiteral("ZRel"));
}

void main::ktolva_action()
{
    const yxkey *k = ktolva();
    // once the unit has reported its variant the key is fixed
    if (!k || k->lit())
        return;
    int next = tolvaflag + 1;
    if (next < zrel || next > qrel)
        next = zrel;
    Settolva1(next);
    Setbank();
}

void main::CheckBox1_Action()
{
    if (QCheckBox *b = CheckBox1())
        Setkov2(b->isChecked());
}

} // namespace kov
