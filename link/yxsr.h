#pragma once
// Shared text utilities (hex text, field splitters, key-function captions),
// whole-file reading and writing, and the user-file and manual dialogs. The
// dialogs go through kov::ui.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kov::yxsr {

// Caption of a key-function code; "???" for a code without one.
QString cmd2caption(int code);

// One byte as exactly two upper-case hex digits ("0A", "F7").
QString byte2hex(uint8_t b);

// The first count bytes of mb as two hex digits and one space each (the last
// one too). A count of 0 or less gives ""; a count beyond the buffer's size
// is cut to the size.
QString mb2hex(const QByteArray &mb, int count);

// Field splitters: return the part of t before the first separator and leave
// the part after it in t. Without a separator t is returned whole (untrimmed)
// and emptied. splittab, splitzero and splitdot trim the head they return;
// splitspace2 does not. Each works on byte strings (names, reply texts) and
// on widget/file text alike.
QString splittab(QString &t);
QByteArray splittab(QByteArray &t);
QString splitzero(QString &t);
QByteArray splitzero(QByteArray &t);
QString splitdot(QString &t);
QByteArray splitdot(QByteArray &t);
QString splitspace2(QString &t);
QByteArray splitspace2(QByteArray &t);

// The most a file the program reads may hold: far above any real user file,
// preferences file or menu-definition file (a few kilobytes each), and small
// enough to take into memory at once.
constexpr qint64 filelimit = 1024 * 1024;

enum class readresult {
    ok,        // the whole file was read
    missing,   // there is no such file
    notfile,   // a folder, device, pipe or socket: not read
    toolarge,  // more than the limit: not read
    failed,    // it could not be opened or read
};

// Reads the whole file at path into data when it is a regular file (or a
// link to one) of at most filelimit bytes; no more than one byte beyond the
// limit is ever read. Otherwise data is left empty and the result says why.
readresult readfile(const QString &path, QByteArray &data);

// Why a file was refused, as a clause for a message ("it is not a regular
// file", "it is larger than 1 MiB"); "" for the other results.
QString refusal(readresult r);

// Replaces the file at path by data through QSaveFile. Every write and the
// flush are checked; on any failure the writing is cancelled, so the old file
// stays as it was. True when the new file is in place.
bool writefile(const QString &path, const QByteArray &data);

// The folder the user-file dialogs start in: "Documents" at the top of the
// start-up volume when it exists, else the user's documents folder.
QString yxtfolder();

// Save dialog for a user file. Returns the chosen path, with ".yxt" appended
// when the name holds none; "" when cancelled. When ".yxt" was appended and
// that file exists, the user is asked before it is replaced; "No" gives "".
QString saveasyxtfile();

// Open dialog for a user file; the chosen path unchanged, "" when cancelled.
QString openyxtfile();

// Lets the user choose a PDF manual (starting in the program's folder) and
// hands it to its default application when it exists.
void openpdffile();

} // namespace kov::yxsr
