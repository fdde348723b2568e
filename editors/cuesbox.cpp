/*
 * Keeps one "Save Cues" dialog behind a file-static pointer. instance() creates it over the main
 * window when one exists. ask() loads the caption, preset kind and key, runs the dialog through
 * the ui service and then deletes it with reset(). Update, Abort and Return in the name field
 * reach their handlers through guarded(). The presets helpers clean a name for Latin-1 storage,
 * light one of keys 0 to 11 on recall while rejecting stored values of the wrong length, and write
 * a preset's value and label under prefix + n.
 */
#include "editors/cuesbox.h"

#include "controls/yxkey.h"
#include "core/guard.h"
#include "core/main.h"
#include "layout/kinds.h"
#include "link/config.h"
#include "link/ui.h"

#include <QGroupBox>
#include <QLineEdit>

namespace kov {

namespace {
// Set only by instance() and cleared only by the destructor of the dialog it points to, so it
// never outlives that dialog.
cuesbox *shared = nullptr;
}

cuesbox *cuesbox::instance()
{
    if (!shared)
        shared = new cuesbox(main::exists() ? main::instance() : nullptr);
    return shared;
}

cuesbox *cuesbox::existing() { return shared; }

// Deleting null does nothing, so a reset without a dialog is harmless; the destructor clears
// shared.
void cuesbox::reset() { delete shared; }

cuesbox::cuesbox(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cuesbox"));
    setWindowTitle(QStringLiteral("Save Cues"));
    // close and minimise boxes, no maximise box; the user may resize it
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    resize(257, 130);

    GroupBox1 = new QGroupBox(QStringLiteral("Name"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(35, 9, 193, 67);

    // window position 46, 39, inside the group box
    cues_name = new QLineEdit(GroupBox1);
    cues_name->setObjectName(QStringLiteral("cues_name"));
    // Child geometry is relative to the group box, so the window position is offset by the box's
    // origin: 46 - 35 = 11 and 39 - 9 = 30.
    cues_name->setGeometry(46 - 35, 39 - 9, 171, 22);

    kabort = new layout::bevelbutton(this);
    kabort->setObjectName(QStringLiteral("kabort"));
    kabort->setText(QStringLiteral("Abort"));
    kabort->setGeometry(35, 88, 60, 22);

    kok = new layout::bevelbutton(this);
    kok->setObjectName(QStringLiteral("kok"));
    kok->setText(QStringLiteral("Update"));
    kok->setGeometry(168, 88, 60, 22);

    connect(cues_name, &QLineEdit::returnPressed, this, [this] { guarded([this] { cues_name_KeyDown(); }); });
    connect(kok, &QPushButton::clicked, this, [this] { guarded([this] { kok_Action(); }); });
    connect(kabort, &QPushButton::clicked, this, [this] { guarded([this] { kabort_Action(); }); });
    cues_name->setFocus();
}

cuesbox::~cuesbox()
{
    if (shared == this)
        shared = nullptr;
}

void cuesbox::cues_name_KeyDown() { kok_Action(); }

void cuesbox::kok_Action()
{
    // a second confirmation (Return, then a click before the dialog is gone) stores nothing more
    if (result() == QDialog::Accepted)
        return;
    const QString name = cues_name->text();
    if (fauto)
        main::instance()->Updautokey(cueskey, name);
    else
        main::instance()->Updcueskey(cueskey, name);
    accept();
}

void cuesbox::kabort_Action() { reject(); }

int cuesbox::ask(const QString &caption, bool fauto, int key)
{
    cuesbox *box = instance();
    box->cues_name->setText(caption);
    box->fauto = fauto;
    box->cueskey = key;
    // Clears a result left by an earlier run of the same dialog; otherwise kok_Action would take
    // the first Update for a repeat and store nothing.
    box->setResult(QDialog::Rejected);
    // The result is kept before reset(), because reset() deletes the box.
    const int result = ui::instance()->execdialog(box);
    // closed after each use: the next opening starts afresh
    reset();
    return result;
}

// ---- presets ----

namespace presets {

QString cleanname(const QString &name)
{
    QString out;
    out.reserve(name.size());
    // Only the Other_Control category is dropped, so "A\tB" becomes "AB" while spaces and other
    // marks stay.
    for (QChar c : name)
        if (c.category() != QChar::Other_Control)
            out.append(c);
    // names are kept as Latin-1 bytes: show what will read back
    return QString::fromLatin1(out.toLatin1());
}

QByteArray recall(const std::function<yxkey *(int)> &keys, int n, const QByteArray &prefix,
                  int size)
{
    // A null key is skipped. An n outside 0 to 11 lights no key, but its value is still looked up.
    for (int i = 0; i <= 11; ++i)
        if (yxkey *k = keys(i))
            k->setlit(i == n);
    const QByteArray value = config::getstring(prefix + QByteArray::number(n));
    // For example, with size 16 a stored value of 15 bytes, or none at all, gives the message and
    // an empty array.
    if (value.size() != size) {
        ui::instance()->message(QStringLiteral("Not Found"));
        return QByteArray();
    }
    return value;
}

void store(yxkey *k, int n, const QByteArray &prefix, const QByteArray &labelprefix,
           const QByteArray &value, const QString &name)
{
    if (!k)
        return;
    const QString label = cleanname(name);
    // an exact replacement: a change of letter case alone shows too
    if (k->caption() != label) {
        // Invalidate after a changed caption so the key is repainted with its new label.
        k->putcaption(label);
        k->Invalidate();
    }
    config::putstring(prefix + QByteArray::number(n), value);
    // The cleaned label is stored, so the key's caption and the stored name read back the same.
    config::putstring(labelprefix + QByteArray::number(n), label.toLatin1());
}

} // namespace presets

} // namespace kov
