#pragma once
// What the two MIDI port selectors share: a pop-up of "Select" and one row per
// device ("3:Port A - X"), the remembered row, and the change of selection
// that closes the old stream and opens the chosen device.

#include "link/midibackend.h"

#include <QComboBox>
#include <memory>

namespace kov {

class midiport : public QComboBox {
    Q_OBJECT
public:
    // the selector's stream: none until the first attempt to open a port
    std::unique_ptr<midistream> stream;
    bool portopen = false;

    // Open step, run once the window's controls exist: lists the devices.
    void open();
    // Re-lists the devices and reopens the remembered port.
    void Refresh();
    // Change of selection; runs also when code selects a row.
    void Event_Change();
    // Close: closes the stream.
    void Event_Close();
    // Closes the stream and leaves the port closed, with no change of
    // selection: before PortMidi is re-initialised (which frees every
    // stream) and when the program ends. The input selector raises
    // threadkill first, as at a change.
    void closeport();

    // Selects a row and runs the change steps, also for the row already selected.
    void selectrow(int row);

    // "3:Port A - X"
    static QString rowtext(int device, const mididevice &info);

    void showPopup() override;

Q_SIGNALS:
    void change1();

protected:
    explicit midiport(QWidget *parent = nullptr);

    virtual bool wanted(const mididevice &info) const = 0;
    virtual QByteArray prefkey() const = 0;
    virtual QString failtext() const = 0;
    virtual int openstream(int device) = 0;
    virtual void beforechange() {}
    virtual void afteropen() {}

private:
    int indexatpopup = -1;   // the row shown when the user opened the list
};

} // namespace kov
