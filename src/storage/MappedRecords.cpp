#include "storage/MappedRecords.h"

#include "storage/ArchiveFile.h"
#include "storage/SysCalls.h"

#include <cerrno>
#include <csetjmp>
#include <csignal>
#include <mutex>

namespace dossiera {

namespace {

// The scan in progress on this thread, where a SIGBUS jumps back to.
thread_local sigjmp_buf *t_scan = nullptr;
struct sigaction g_previous {};

void onBusError(int signal, siginfo_t *info, void *context)
{
    if (sigjmp_buf *scan = t_scan) {
        t_scan = nullptr;
        siglongjmp(*scan, 1);
    }
    // Not a page of a scan: give the signal back to whoever handled it before
    // (the faulting access runs again and meets that handler).
    if ((g_previous.sa_flags & SA_SIGINFO) && g_previous.sa_sigaction) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    sigaction(SIGBUS, &g_previous, nullptr);
}

void installGuard()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

MappedRecords::MappedRecords(int fd, int count, int recordSize)
    : m_length((long long)count * recordSize), m_count(count), m_recordSize(recordSize)
{
    if (m_length == 0)
        return;
    void *address = SysCalls::current().map(fd, size_t(m_length));
    if (!address)
        throw ArchiveError(errno);
    m_base = static_cast<const char *>(address);
    installGuard();
}

MappedRecords::~MappedRecords()
{
    if (m_base)
        SysCalls::current().unmap(const_cast<char *>(m_base), size_t(m_length));
}

bool MappedRecords::visit(int first, int end,
                          const std::function<void(int, const char *)> &visit) const
{
    // Whatever way the scan ends, a later SIGBUS must not jump back here.
    struct Unguard {
        ~Unguard() { t_scan = nullptr; }
    } unguard;
    sigjmp_buf jump;
    if (sigsetjmp(jump, 1) != 0)
        return false; // a page of the file is gone
    t_scan = &jump;
    for (int i = first; i < end; ++i)
        visit(i, m_base + (long long)i * m_recordSize);
    return true;
}

} // namespace dossiera
