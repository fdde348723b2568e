#pragma once
// Things a user can choose where the program expects a file of its own:
// a folder, a named pipe, a device and a file far larger than any real one.

#include <QByteArray>
#include <QString>

namespace kov::oddfiles {

// For a data-driven test: the columns "kind" and "why" (the reason the
// readers' messages give) and one row per kind make() knows: "folder",
// "pipe" (a FIFO with no writer, which would block a reader), "device" (a
// link to /dev/zero, which never ends) and "oversized".
void addrows();

// Puts a thing of that kind at path. An "oversized" file begins with head
// and is padded with empty lines to one byte beyond the readers' limit.
// False when it could not be made.
bool make(const QString &path, const QString &kind, const QByteArray &head = QByteArray());

} // namespace kov::oddfiles
