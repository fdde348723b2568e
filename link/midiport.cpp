/*
 * Implements the shared port selector: it lists devices into the pop-up, reopens the remembered
 * row, and handles each change of selection by closing the current stream and opening the chosen
 * device. Refresh rebuilds the rows with signals blocked and then runs Event_Change itself. Every
 * selection, whether made by code or by the user, goes through Event_Change. A successful open
 * stores the row text under prefkey, and a failed one returns the selector to "Select".
 */
#include "link/midiport.h"

#include "link/config.h"
#include "link/ui.h"

namespace kov {

midiport::midiport(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this] { Event_Change(); });
    // picking the row already shown is a change too (the same device is reopened)
    connect(this, &QComboBox::activated, this, [this](int row) {
        // activated fires even when the user picks the row already shown, but currentIndexChanged
        // does not, so comparing against the row saved in showPopup makes such a pick reopen the
        // device.
        if (row == indexatpopup && row == currentIndex())
            Event_Change();
        indexatpopup = -1;
    });
}

void midiport::showPopup()
{
    indexatpopup = currentIndex();
    QComboBox::showPopup();
}

QString midiport::rowtext(int device, const mididevice &info)
{
    return QString::number(device) + QLatin1Char(':') + info.name + QStringLiteral(" - ") + info.interf;
}

void midiport::open() { Refresh(); }

void midiport::selectrow(int row)
{
    if (row == currentIndex())
        Event_Change();
    else
        setCurrentIndex(row);
}

void midiport::Refresh()
{
    midibackend *b = midibackend::instance();
    const int count = b->countdevices();
    {
        QSignalBlocker quiet(this);
        clear();
        addItem(QStringLiteral("Select"));
        setCurrentIndex(0);
    }
    // With signals blocked, setCurrentIndex(0) ran no change, so it is run here to close any open
    // stream.
    Event_Change();   // the return to "Select" closes an open port

    for (int i = 0; i < count; ++i) {
        mididevice info;
        if (b->deviceinfo(i, info) && wanted(info)) {
            QSignalBlocker quiet(this);
            addItem(rowtext(i, info));
        }
    }

    const QString remembered = QString::fromUtf8(config::getstring(prefkey()));
    if (remembered.isEmpty())
        return;
    // Each row whose text matches the remembered one, ignoring case, is selected and opened in
    // turn.
    for (int row = 1; row < QComboBox::count(); ++row) {
        if (itemText(row).compare(remembered, Qt::CaseInsensitive) == 0)
            selectrow(row);
    }
}

void midiport::Event_Change()
{
    beforechange();
    if (stream)
        stream->close();

    const int row = currentIndex();
    if (row <= 0) {
        portopen = false;
    } else {
        stream = std::make_unique<midistream>();
        const QString text = itemText(row);
        // The device number is the text before the first colon: "3:Port A - X" gives 3.
        const int device = text.section(QLatin1Char(':'), 0, 0).toInt();
        const int err = openstream(device);
        afteropen();
        portopen = err == 0;
        if (portopen) {
            config::putstring(prefkey(), text.toUtf8());
        } else {
            // selectrow(0) re-enters Event_Change through currentIndexChanged, which closes the
            // stream and emits change1 before the message appears; change1 is then emitted again
            // below.
            selectrow(0);
            ui::instance()->message(failtext() + QString::number(err));
        }
    }
    Q_EMIT change1();
}

void midiport::Event_Close()
{
    if (stream)
        stream->close();
}

void midiport::closeport()
{
    beforechange();
    Event_Close();
    portopen = false;
}

} // namespace kov
