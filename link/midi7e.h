#pragma once
// The unit's 7E message family: F0 7E <device> <command> <n> <packed data> F7.
// The n 8-bit data bytes travel in groups of up to seven with bit 7 cleared,
// each group followed by a flag byte holding the group's top bits (the
// group's first byte in the highest used bit); 6 + n + groups bytes in all.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace kov::midi7e {

constexpr int maxdata = 127;   // the count byte itself stays below 0x80

// Auto setup, filled by reply 35 (all zero at start).
extern std::array<uint8_t, 32> autosetup;

// Number of groups for n data bytes.
constexpr int groups(int n) { return n / 7 + (n % 7 ? 1 : 0); }

// Sends the request F0 7E 7F <cmd> 00 F7.
void cmd7e(uint8_t cmd);
// Sends a data message carrying data (at most maxdata bytes; a longer one is
// not sent).
void mb7esend(uint8_t cmd, const QByteArray &data);
void midistring7e(const QByteArray &data, uint8_t cmd);
// Packs and sends a message given as: command at offset 3, count n at offset
// 4, the n data bytes unpacked from offset 5. Nothing is sent when n is above
// maxdata or the buffer does not hold the n data bytes.
void midi8bit(const QByteArray &message);
// The packing of midi8bit without the sending: the finished message, or an
// empty buffer when it cannot be built.
QByteArray pack(QByteArray message);
// The data message for cmd and data, packed; empty when data is too long.
QByteArray build(uint8_t cmd, const QByteArray &data);

// Packs the k bytes at offset in place and writes their flag byte behind
// them (nothing when the flag byte would lie outside the buffer).
void h82m7(QByteArray &message, int offset, int k);
// Unpacks a received message in place: data byte j ends at offset 5 + j.
void m72h8(QByteArray &message);
// Unpacks one group of k bytes packed from offset from to offset to; a group
// whose flag byte lies outside the buffer is left as it is.
void m7h8(QByteArray &message, int k, int from, int to);

// Applies one reassembled 7E message (the reassembly buffer and its count,
// F0 to F7 inclusive) and returns its description. The count byte says how
// many data bytes the reply carries. A reply too short to hold them, or that
// holds fewer than its command reads, is described with " (short)" and not
// applied; the auto setup reply still advances kstate. Bytes beyond those
// the count needs are ignored and the description ends with " (surplus)".
QString parsemidi7e(const QByteArray &mb, int count);

// The family's step in the poll chain: runs the value upload's next step.
void chkmidi7e();

// Zeroes the auto setup (tests only).
void reset();

} // namespace kov::midi7e
