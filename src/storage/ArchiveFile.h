#pragma once
// A file of fixed-size records next to the executable: no header, no index;
// record i occupies bytes i*R to i*R+R-1. Records are appended or rewritten in
// place, never removed. Several copies of the program may share the file:
// appends take an exclusive lock on a byte far past any data, and an in-place
// rewrite locks its own such byte, so two appends never land on one index
// and a copy that does not lock is never blocked. On a file system that
// refuses locks the program writes without them.
//
// A failed append leaves the file byte for byte as it was. An in-place
// rewrite keeps the record's old bytes in a rollback journal until the new
// ones are durable, and opening the file puts back any record whose rewrite
// was cut short (RewriteJournal.h): a record is always either the old one
// or the new one.
//
// Every operation that fails throws ArchiveError; the screens turn it into
// the access-failure message.

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

namespace dossiera {

class ArchiveError : public std::exception {
public:
    explicit ArchiveError(int error) : m_errno(error) {}
    const char *what() const noexcept override { return "archive access failure"; }
    int systemError() const { return m_errno; }

private:
    int m_errno;
};

class ArchiveFile {
public:
    // name is a file name inside the data folder; recordSize is R.
    ArchiveFile(const QString &name, int recordSize);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile &) = delete;
    ArchiveFile &operator=(const ArchiveFile &) = delete;

    // Opens the file for reading and writing; creates it empty only when it
    // does not exist. The current index becomes 0.
    void OpenOrCreate();
    int Count() const;
    void Seek(int index);
    // Reads the record at the current index (R bytes) and advances.
    QByteArray Read();
    // Writes R bytes at the current index and advances. After Seek(Count())
    // the record is appended as by Append(); note that another copy may
    // append between a caller's Count() and its Seek(), so use Append() to add.
    void Write(const QByteArray &record);
    // Appends a record after the last whole one, under the append lock, and
    // returns its index. This is the way to add a record: Seek(Count()) then
    // Write() can lose the race with another copy appending in between.
    int Append(const QByteArray &record);
    int Position() const { return m_index; }
    bool AtEnd() const { return m_index >= Count(); }
    void Close();
    bool isOpen() const { return m_fd >= 0; }
    // The open file's descriptor, for mapping it in a scan (-1 when closed).
    int handle() const { return m_fd; }

    // Holds every write lock of the open file (the append lock and the lock of
    // every record, or the lock file) until the returned object is destroyed:
    // no other copy can append or rewrite meanwhile. With Wait::NonBlocking,
    // returns nullptr when another copy is writing. Throws ArchiveError.
    class WriteHold { public: virtual ~WriteHold() = default; };
    enum class HoldWait { Blocking, NonBlocking };
    std::unique_ptr<WriteHold> holdWrites(HoldWait wait = HoldWait::Blocking);

    // Reads every record from the start in file order with large reads and
    // calls visit(index, bytes) for each; visit returns false to stop.
    void scan(const std::function<bool(int index, const char *record)> &visit);

    QString path() const { return m_path; }
    int recordSize() const { return m_recordSize; }

private:
    qint64 fileSize() const;
    QByteArray readWhole(qint64 offset, qint64 size) const;
    void writeWhole(const QByteArray &record, qint64 offset);
    void rewrite(int index, const QByteArray &record);
    // Puts the file back to `size` bytes after a failed append at tailOffset.
    void cutBack(qint64 size, qint64 tailOffset, const QByteArray &tail) const;
    void recoverRewrites();
    void recoverRewrite(int index);
    // Puts record index back from its journal, if there is one, and removes
    // the journal. The caller holds the record's rewrite lock, so the journal
    // can only be the leftover of a rewrite that stopped half way.
    void putBack(int index);
    [[noreturn]] void fail(int error) const;

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    int m_index = 0;
    bool m_appending = false; // the last Seek or Write was at the end
};

} // namespace dossiera
