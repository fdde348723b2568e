#pragma once
// The MIDI input port selector: owns the input stream the comms window polls.

#include "link/midiport.h"

namespace kov {

class midiin : public midiport {
    Q_OBJECT
public:
    explicit midiin(QWidget *parent = nullptr) : midiport(parent) {}

Q_SIGNALS:
    // at the start of every change of selection, before the stream is closed
    void threadkill();
    // after every attempt to open an input port, successful or not
    void threadrun();

protected:
    bool wanted(const mididevice &info) const override { return info.input; }
    QByteArray prefkey() const override { return QByteArrayLiteral("Minport"); }
    QString failtext() const override { return QStringLiteral("bad input port "); }
    int openstream(int device) override { return stream->openinput(device, 100); }
    void beforechange() override { Q_EMIT threadkill(); }
    void afteropen() override { Q_EMIT threadrun(); }
};

} // namespace kov
