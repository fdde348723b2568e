// The MIDI status on the Connect page, the page's buttons and "Show Test",
// the "Read User keys" button, and the unit's keyboard-version reply that the
// download's version test reads.

#include "core/main.h"

#include "controls/yxkey.h"
#include "layout/kinds.h"
#include "link/config.h"
#include "link/midi7e.h"
#include "link/midiio.h"

#include <QCheckBox>
#include <QLabel>

namespace kov {

namespace {

const QString unknownrevision = QStringLiteral("?.?");

// Byte i of a received message; 0 for a byte the message does not hold.
uint8_t byteat(const QByteArray &msg, int i)
{
    return i >= 0 && i < msg.size() ? uint8_t(msg.at(i)) : 0;
}

} // namespace

void main::setmidiok(bool ok)
{
    midiok = ok;
    yxkey *key = showmidi();
    QLabel *rev = mainrev();
    if (!ok) {
        if (key) {
            key->putcaption(QStringLiteral("Midi Not Open - click here to select port"));
            key->setcolor(QStringLiteral("Red"));
        }
        // the revision is asked for again once both ports are open
        if (rev)
            rev->setText(unknownrevision);
    } else {
        if (key) {
            key->setcolor(QStringLiteral("Lime"));
            key->putcaption(QStringLiteral("Midi OK"));
        }
        if (rev && rev->text() == unknownrevision)
            midi7e::cmd7e(0x11);
    }
    if (key)
        key->update();
    update();
}

void main::showmidi_open1()
{
    yxkey *key = showmidi();
    if (!key)
        return;
    key->setcolor(QStringLiteral("red"));
    key->putlit(true);
    key->setcaption(QStringLiteral("Midi Not Enabled"));
}

void main::showmidi_action()
{
    midiio::instance()->togvisible();
    if (yxkey *key = showmidi())
        key->setFocus();
}

void main::kview_Action()
{
    midiio::instance()->togvisible();
    if (QWidget *b = kview())
        b->setFocus();
}

void main::kreadeprom_Action() { midi7e::cmd7e(0x11); }

void main::yxtest_Open()
{
    if (QCheckBox *b = yxtest())
        b->setChecked(config::getbool("testmode"));
}

void main::yxtest_Action()
{
    if (QCheckBox *b = yxtest())
        config::putbool("testmode", b->isChecked());
}

// "Read User keys": a full download, whether or not one has run.
void main::BevelButton1_Action() { kstate = 2; }

void main::Updkbdversion(const QByteArray &msg)
{
    // the reply carries the version, the variant, one unused byte and the bank
    kov1type = byteat(msg, 5);
    const yxkey *key = ktolva();
    if (kov1type != tolvaflag || !key || !key->lit())
        Settolva(kov1type);
    const int reported = byteat(msg, 4);
    if (reported != version) {
        version = reported;
        if (QLabel *l = tkbdversion())
            l->setText(QString::number(version));
    }
    bank = byteat(msg, 7);
    Setbank();
    kstate += 1;
}

} // namespace kov
