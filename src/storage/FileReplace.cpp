#include "storage/FileReplace.h"

#include "storage/SysCalls.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace dossiera {

namespace {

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
        if (writeFully(to, buffer.constData(), size_t(n), offset) != 0)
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

// The mode of the file as it is, 0 when there is none, nothing when it may
// not be written. The rename that replaces a file only needs the folder to be
// writable, so the file's own permission is asked here: opening it for
// writing (without changing it), and its write bits, which a read-only file
// lacks even for the administrator.
std::optional<mode_t> writableMode(SysCalls &sys, const QString &path)
{
    const int fd = sys.open(QFile::encodeName(path).constData(), O_WRONLY, 0);
    if (fd < 0)
        return errno == ENOENT ? std::optional<mode_t>(0) : std::nullopt;
    struct stat status {};
    const bool known = sys.fstat(fd, &status) == 0;
    sys.close(fd);
    if (!known || (status.st_mode & 0222) == 0)
        return std::nullopt;
    return status.st_mode & 07777;
}

} // namespace

ReplacingFile::ReplacingFile(const QString &path) : m_path(path) {}

ReplacingFile::~ReplacingFile()
{
    abandon();
}

bool ReplacingFile::open()
{
    abandon();
    m_failed = false;
    m_written = 0;
    SysCalls &sys = SysCalls::current();
    const std::optional<mode_t> mode = writableMode(sys, m_path);
    if (!mode)
        return false;
    m_fd = createTemporaryIn(sys, QFileInfo(m_path).path(), m_temporary);
    if (m_fd < 0) {
        m_temporary.clear();
        return false;
    }
    if (*mode != 0 && sys.fchmod(m_fd, *mode) != 0) {
        abandon();
        return false;
    }
    return true;
}

bool ReplacingFile::write(QByteArrayView bytes)
{
    if (m_fd < 0 || m_failed)
        return false;
    if (writeFully(m_fd, bytes.data(), size_t(bytes.size()), off_t(m_written)) != 0) {
        m_failed = true;
        return false;
    }
    m_written += bytes.size();
    return true;
}

bool ReplacingFile::commit()
{
    if (m_fd < 0 || m_failed) {
        abandon();
        return false;
    }
    SysCalls &sys = SysCalls::current();
    const bool synced = sys.fdatasync(m_fd) == 0;
    const bool closed = sys.close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed
        || sys.rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        abandon();
        return false;
    }
    m_temporary.clear();
    return true;
}

void ReplacingFile::abandon()
{
    const int why = errno; // what failed stays readable for the caller's message
    SysCalls &sys = SysCalls::current();
    if (m_fd >= 0) {
        sys.close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        sys.unlink(m_temporary.constData());
        m_temporary.clear();
    }
    errno = why;
}

bool replaceFile(const QString &path, const QByteArray &contents)
{
    ReplacingFile file(path);
    return file.open() && file.write(contents) && file.commit();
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
