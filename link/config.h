#pragma once
// The preferences store: a table of at most 128 key/value pairs of byte
// strings mirrored to <base>.ini (one line per slot, 256 lines) in the
// per-user application-data folder. Every put that changes a value rewrites
// the whole file at once.
//
// Keys compare without regard to letter case; values compare byte for byte.
// A slot holding CR, LF or NUL, or beginning with the escape marker, is
// written as the marker followed by its bytes in hex; everything else is
// written as it stands, so plain files read unchanged.

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

class QWidget;

namespace kov::config {

constexpr int slots = 256;   // two slots per pair
constexpr int pairs = slots / 2;

// slot 2k: key of pair k, slot 2k+1: its value; a pair with an empty key is free
extern std::array<QByteArray, slots> parray;
extern bool cfound;          // set by every findconfig: the key was found
extern QString filename;     // base name + ".ini", set by initconfig

// Marker that begins an escaped line in the file.
extern const QByteArray escapemarker;

// Folder of the preferences file; "" (the default) means
// QStandardPaths::GenericDataLocation. Tests point it at a temporary folder.
void setfolder(const QString &folder);
QString folder();
// Full path of the preferences file ("" before initconfig).
QString filepath();

// Sets the file name to base + ".ini" and loads the file into an empty table.
// A missing file shows "config file missing <path>" and leaves it empty.
// A file that is there but is not read (not a regular file, larger than
// 1 MiB, or unreadable) shows "config file not read <path>" with the reason;
// the table stays empty and that file is left as it is: nothing is written
// to it until the next initconfig.
void initconfig(const QString &base);

// Index of the pair holding key (cfound true), or of the first free pair
// (cfound false); 0 with cfound false when every pair is used.
int findconfig(const QByteArray &key);

QByteArray getstring(const QByteArray &key);   // "" when absent
int getint(const QByteArray &key);             // -1 when absent
int getint0(const QByteArray &key);            // 0 when absent
bool getbool(const QByteArray &key);           // "true" (any case); false when absent

// Stores the value's text form (QByteArray/QString as text, integers in
// decimal, bool as "true"/"false") and writes the file when it changed.
// When every pair is used and the key is new, nothing is stored.
void putconfig(const QByteArray &key, const QVariant &value);
void putstring(const QByteArray &key, const QByteArray &value);
void putint(const QByteArray &key, int value);
void putbool(const QByteArray &key, bool value);

// Writes all 256 slots through QSaveFile, every write checked; false on
// failure, which leaves the old file whole (the first failure since the last
// good write shows "config file not saved <path>"). The table keeps its
// values, so the next save that works writes them all. False, without a
// message, while the file is left alone (see initconfig).
bool saveconfig();

// Restores / stores a window's left and top edges under name + "_left" and
// name + "_top"; a stored top below 30 is restored as 30.
void getwindowpoz(QWidget *w, const QByteArray &name);
void putwindowpoz(const QWidget *w, const QByteArray &name);

// Empties the table and forgets the file name, the folder and the failure
// flag (tests only).
void reset();

} // namespace kov::config
