#pragma once
// Running a piece of a test in a child process, for faults a test cannot
// cause in its own process without harm: a file system that runs out of
// room is stood in for by a limit on the size of the files the child writes.

#include <QByteArray>
#include <QDataStream>
#include <functional>

namespace kov::childprocess {

// Runs work in a forked copy of the test process in which no file may grow
// beyond filelimit bytes, and hands back what work wrote to its stream. The
// child runs no event loop and ends with _exit(), so nothing of the parent's
// (buffered output, temporary folders) is flushed or removed twice. ok is set
// false when the child could not be started or limited, or did not end
// normally (a crash, an exception).
QByteArray run(long long filelimit, const std::function<void(QDataStream &)> &work, bool &ok);

// In a child: no file may grow beyond bytes (below 0: as far as the hard
// limit allows). A write past the limit fails part way with EFBIG; the
// signal SIGXFSZ that would otherwise end the process is ignored. False when
// the limit could not be set.
bool limitfilesize(long long bytes);

} // namespace kov::childprocess
