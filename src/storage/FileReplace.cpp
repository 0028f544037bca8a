#include "storage/FileReplace.h"

#include "storage/SysCalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dossiera {

namespace {

bool writeAt(SysCalls &sys, int fd, const char *data, qint64 size, off_t offset)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = sys.pwrite(fd, data + done, size_t(size - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

bool writeAll(SysCalls &sys, int fd, const QByteArray &contents)
{
    return writeAt(sys, fd, contents.constData(), contents.size(), 0) && sys.fdatasync(fd) == 0;
}

bool copyContents(SysCalls &sys, int from, int to)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    off_t offset = 0;
    for (;;) {
        const ssize_t n = sys.pread(from, buffer.data(), size_t(buffer.size()), offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return sys.fdatasync(to) == 0;
        if (!writeAt(sys, to, buffer.constData(), n, offset))
            return false;
        offset += n;
    }
}

// A new, empty temporary file in `folder`; its name goes to `name`. The
// name does not depend on the target's, which may be as long as a name can
// be; O_EXCL keeps two copies of the program (or a leftover of a crash)
// from sharing one.
int createTemporaryIn(SysCalls &sys, const QString &folder, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QFile::encodeName(QStringLiteral("%1/.dossiera-copia-%2-%3.tmp")
                                     .arg(folder).arg(::getpid()).arg(attempt));
        const int fd = sys.open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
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

bool copyFile(const QString &source, const QString &target)
{
    SysCalls &sys = SysCalls::current();
    const int from = sys.open(QFile::encodeName(source).constData(), O_RDONLY, 0);
    if (from < 0)
        return false;
    QByteArray temporary;
    const int to = createTemporaryIn(sys, QFileInfo(target).path(), temporary);
    if (to < 0) {
        sys.close(from);
        return false;
    }
    const bool copied = copyContents(sys, from, to);
    sys.close(from);
    const bool closed = sys.close(to) == 0;
    if (!copied || !closed
        || sys.rename(temporary.constData(), QFile::encodeName(target).constData()) != 0) {
        sys.unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace dossiera
