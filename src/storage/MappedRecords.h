#pragma once
// The whole records of an open record file, mapped read-only for a scan.
// Another program may shorten the file while it is mapped: reading a page that
// is gone raises SIGBUS, which visit() catches and reports as the end of the
// scan instead of a crash.

#include <functional>

namespace dossiera {

class MappedRecords {
public:
    // Maps `count` records of `recordSize` bytes of the file open as fd.
    // Throws ArchiveError when the system refuses.
    MappedRecords(int fd, int count, int recordSize);
    ~MappedRecords();
    MappedRecords(const MappedRecords &) = delete;
    MappedRecords &operator=(const MappedRecords &) = delete;

    int count() const { return m_count; }

    // Calls visit for records first..end-1 in order. False when the file
    // was shortened under the scan: records from the one that faulted on are
    // not visited (the one that faulted may have been visited in part).
    bool visit(int first, int end, const std::function<void(int index, const char *record)> &visit) const;

private:
    const char *m_base = nullptr;
    long long m_length = 0;
    int m_count = 0;
    int m_recordSize = 0;
};

} // namespace dossiera
