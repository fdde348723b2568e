#pragma once
// The unit's 7D message family: F0 7D <device> <command> <payload> F7 with
// plain seven-bit data. Builders for requests and data messages, the label of
// the next message sent, the reply parser and the device value arrays that
// the replies fill.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace kov::midi7d {

// Device value arrays mirroring the unit's memory (all zero at start).
extern std::array<uint8_t, 16> maintrim;
extern std::array<uint8_t, 16> alttrim;
extern std::array<uint8_t, 8> minitrim;
extern std::array<uint8_t, 64> nvramconfig;
extern std::array<uint8_t, 32> zrelgain;
extern std::array<uint8_t, 5> zrelmute;

// Label of the next message handed to the comms window; outlong shows it and
// empties it. The builders never touch it.
extern QString cmdstring;

// Sends the request F0 7D 7F <cmd> F7.
void cmd7d(uint8_t cmd);

// Sends F0 7D 7F <cmd> <payload> F7. Every byte between F0 and F7 is masked
// to seven bits.
void midistring7d(const QByteArray &payload, uint8_t cmd);

// Text for the unit, one byte per character: every character outside
// 0x20..0x7E becomes one '?' (also one beyond the 16-bit range, which the
// text holds as two halves), then the text is cut to maxlen characters
// (maxlen < 0: not cut). Every text the program sends goes through here.
QByteArray text7bit(const QString &text, int maxlen = -1);

// Applies one reassembled 7D reply (the reassembly buffer and its count,
// F0 to F7 inclusive) and returns its description.
//
// The main window's operations receive the message cut to count bytes, or the
// payload (bytes 4 to count-2), and are called only when the message holds
// every byte the operation reads (payload bytes): Upduserkeys 28,
// Updkbdversion 4, Updqrelsu 1, Updnexilsu 5, midiuserkeys 1, Updmeters 8,
// Updpeak 16, Updstatus 24, Updsetup 17, Setgpio 2, s2cues 6; the parser's own
// stores: trims 24 (0x0A) and 16 (0x0E), configuration and gains 32. A shorter
// reply stores and shows nothing, its description ends with " (short)", and
// kstate advances as a complete reply would advance it (a key-name reply
// without its index ends the name list the download waits on). A short status
// still goes to Updstatus, which applies none of it and says it is too short.
// Mutes beyond the fifth are skipped.
QString parsemidi7d(const QByteArray &mb, int count);

// Characters of the name text from index 4 up to the first byte of 0x80 or
// more (the F7) or the end of the buffer; NULs stay in.
QByteArray mb7d2string(const QByteArray &mb);

// Zeroes the arrays and empties cmdstring (tests only).
void reset();

} // namespace kov::midi7d
