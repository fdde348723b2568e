/*
 * Forks a child that runs a test callback under a file-size limit and sends back over a pipe the
 * bytes the callback streamed. The child sets the limit, runs work into a byte array, writes that
 * array to the pipe and calls _exit with a status code. The parent reads until end of file and
 * then reaps the child, so ok is true only after a clean exit with status 0.
 */
#include "support/childprocess.h"

#include <QIODevice>

#include <csignal>
#include <cerrno>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kov::childprocess {

QByteArray run(long long filelimit, const std::function<void(QDataStream &)> &work, bool &ok)
{
    ok = false;
    int fds[2];
    if (pipe(fds) != 0)
        return QByteArray();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return QByteArray();
    }
    if (pid == 0) {
        close(fds[0]);
        int status = 0;
        QByteArray out;
        // Each exit code marks one failure: 1 when the limit could not be set, 2 when work threw,
        // 3 when the pipe write failed; any of them leaves ok false.
        if (!limitfilesize(filelimit)) {
            status = 1;
        } else {
            try {
                QDataStream stream(&out, QIODevice::WriteOnly);
                work(stream);
            } catch (...) {
                status = 2;
            }
        }
        // write may take only part of the buffer, so this loops until every byte is out and
        // retries on EINTR.
        for (qsizetype at = 0; at < out.size();) {
            const ssize_t n = write(fds[1], out.constData() + at, size_t(out.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                status = 3;
                break;
            }
            at += n;
        }
        close(fds[1]);
        _exit(status);
    }

    close(fds[1]);
    QByteArray result;
    char buffer[4096];
    // End of file comes only once every write end is closed, which is why the parent closes its
    // own copy before reading.
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.append(buffer, n);
    }
    close(fds[0]);
    int status = 0;
    // The child is reaped only after the pipe is drained, so a child blocked on a full pipe is
    // never waited on; if waitpid fails, ok stays false but the bytes read are still returned.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

bool limitfilesize(long long bytes)
{
    if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
        return false;
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    // A negative count raises the soft limit to the hard one; 1000 sets rlim_cur to 1000 and
    // leaves rlim_max unchanged.
    limit.rlim_cur = bytes < 0 ? limit.rlim_max : rlim_t(bytes);
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace kov::childprocess
