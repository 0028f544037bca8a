#include "storage/FileReplace.h"

#include "storage/SysCalls.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dossiera {

namespace {

bool writeAll(SysCalls &sys, int fd, const QByteArray &contents)
{
    qint64 done = 0;
    while (done < contents.size()) {
        const ssize_t n = sys.pwrite(fd, contents.constData() + done, size_t(contents.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return sys.fdatasync(fd) == 0;
}

} // namespace

bool replaceFile(const QString &path, const QByteArray &contents)
{
    SysCalls &sys = SysCalls::current();
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new-" + QByteArray::number(::getpid());
    const int fd = sys.open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0)
        return false;
    const bool written = writeAll(sys, fd, contents);
    const bool closed = sys.close(fd) == 0;
    if (!written || !closed || sys.rename(temporary.constData(), target.constData()) != 0) {
        sys.unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace dossiera
