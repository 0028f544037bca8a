#pragma once
// A file of fixed-size records next to the executable: no header, no index;
// record i occupies bytes i*R to i*R+R-1. Records are appended or rewritten in
// place, never removed. Several copies of the program may share the file, and
// every write is made under a lock, of one of two kinds decided when the file
// is opened:
// - byte-range locks, where the folder grants them: appends take an exclusive
//   lock on a byte far past any data, and an in-place rewrite locks its own
//   such byte, so two appends never land on one index and a copy that does
//   not lock is never blocked;
// - a lock file beside the archive ("Clienti.pro.lock", LockFile.h), where
//   the folder refuses byte-range locks (ENOLCK, EOPNOTSUPP, ENOSYS). A copy
//   that finds locks refused leaves a mark in the folder
//   ("Blocchi-su-file.dossiera"); from then on every copy that sees it takes
//   the lock file too, on top of its byte-range lock, so copies of both kinds
//   on one folder always exclude each other (see ArchiveFile.cpp). Nothing
//   is ever written unlocked: a lock that cannot be had within a bounded
//   wait is an access failure.
//
// A failed append leaves the file byte for byte as it was. An in-place
// rewrite keeps the record's old bytes in a rollback journal until the new
// ones are durable, and opening the file puts back any record whose rewrite
// was cut short (RewriteJournal.h), only when that record's lock is free: a
// record is always either the old one or the new one, and a save that was
// confirmed is never undone.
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

    // Reads every record from the start in file order with large reads and
    // calls visit(index, bytes) for each; visit returns false to stop.
    void scan(const std::function<bool(int index, const char *record)> &visit);

    QString path() const { return m_path; }
    int recordSize() const { return m_recordSize; }

    // Holds every write lock of the open file (the append lock and the lock of
    // every record, or the lock file) until the returned object is destroyed:
    // no other copy can append or rewrite meanwhile. With Wait::NonBlocking,
    // returns nullptr when another copy is writing. Throws ArchiveError.
    class WriteHold { public: virtual ~WriteHold() = default; };
    enum class HoldWait { Blocking, NonBlocking };
    std::unique_ptr<WriteHold> holdWrites(HoldWait wait = HoldWait::Blocking);
    // While a hold lives, this object's own writes need no lock and go on
    // (also after Close and OpenOrCreate); another ArchiveFile on the same
    // file, in this process too, waits for it like any other copy.

private:
    enum class LockKind {
        ByteRange, // the folder grants byte-range locks and bears no mark
        LockFile,  // byte-range locks refused: the lock file only
        Both,      // byte-range locks granted, but the folder bears the mark
    };
    class WriteLock;
    class HeldWrites;

    void chooseLockKind();
    bool markPresent() const;
    // Under the lock file, with locks refused: marks the folder if it is not.
    void ensureMark();
    QString lockFilePath() const { return m_path + QStringLiteral(".lock"); }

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
    LockKind m_lockKind = LockKind::ByteRange;
    bool m_markKnown = false;      // the folder's mark was seen or made since opening
    HeldWrites *m_hold = nullptr;  // the live hold taken through this object
};

} // namespace dossiera
