#pragma once
// Entry of every received MIDI event: reassembles System Exclusive messages,
// dispatches them by family (7D, 7E; 7F only described) and describes
// ordinary channel and real-time messages in the comms window.
//
// A message is dispatched once, at its first F7; bytes after it up to the
// next F0 are ignored. A message longer than the buffer is dropped whole.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kov::midisr {

constexpr int sysxsize = 128;       // reassembly buffer size

extern QByteArray sysxmb;           // reassembly buffer; empty until the first F0
extern int sysxlen;                 // bytes stored in sysxmb
extern int midipacket;              // continuation events since the last F0 event
extern bool macflag;                // "mac i/p correct": take 4, 2, then 3 bytes per event
constexpr uint8_t midiidbyte = 0x7F; // device byte of every message sent

// One received event (4 bytes, status byte first).
void parsemidimb3(const QByteArray &ev);
// Appends a System Exclusive event to the buffer; dispatches at its F7.
void sysxdata(const QByteArray &ev);
// Dispatches one reassembled message by its family byte and lists it.
void parsesysx(const QByteArray &mb, int count);
// Describes an ordinary message; meter control changes go to the main window.
void parsemidi(const QByteArray &ev);
// An event beginning with F1..F7; only a lone F7 does anything.
void parsesyscommon(const QByteArray &ev);

// Forgets any message under way and clears the counters (tests only).
void reset();

} // namespace kov::midisr
