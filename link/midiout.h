#pragma once
// The MIDI output port selector: every message the program sends is written
// through it.

#include "link/midiport.h"

namespace kov {

class midiout : public midiport {
    Q_OBJECT
public:
    explicit midiout(QWidget *parent = nullptr) : midiport(parent) {}

    // Writes one whole System Exclusive message (F0 to F7). 0 when written or
    // when there is no open stream (nothing written), 2 when the write failed.
    int outlong(const QByteArray &message);
    // Writes the first four bytes (status byte lowest) as one short message.
    // 0 when written or when there is no open stream, 1 when the write failed.
    int outshort(const QByteArray &message);

protected:
    bool wanted(const mididevice &info) const override { return info.output; }
    QByteArray prefkey() const override { return QByteArrayLiteral("Moutport"); }
    QString failtext() const override { return QStringLiteral("open midi output error:"); }
    int openstream(int device) override { return stream->openoutput(device, 100, 0); }
};

} // namespace kov
