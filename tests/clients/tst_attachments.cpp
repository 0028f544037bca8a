// The rules of the attachments folder, without a window: which names a
// record may hold and open, and the copy into the folder with its failures
// (nothing half-copied, an existing file intact, no temporary left behind).

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "clients/Attachments.h"
#include "storage/FileReplace.h"
#include "storage/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace dossiera;
using namespace dossiera::test;
using Check = Attachments::NameCheck;
using Kind = Attachments::Outcome::Kind;

namespace {

// Truncate lets a test write over a file that is already there. The result is false when the open
// fails or fewer bytes are written than given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as "<missing>" rather than as empty. That way a lost file
// never equals expected bytes: the "empty file" row expects QByteArray() and would fail against
// "<missing>".
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

// Each test starts with a fresh data folder from init(), so no attachments folder exists until a
// test makes one. m_sources is one temporary folder for the whole run that holds the chosen files,
// outside the attachments folder.
class AttachmentsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void names_data();
    void names();
    void folderAndPath();

    void firstAttachmentCreatesTheFolder();
    void copiesKeepEveryByte_data();
    void copiesKeepEveryByte();
    void overwriteAnswer_data();
    void overwriteAnswer();
    void folderOwnCopyIsNotCopiedOverItself();
    void badNameDoesNothing();
    void folderThatCannotBeCreated();
    void failedCopyLeavesTheOldFile_data();
    void failedCopyLeavesTheOldFile();
    void vanishedSource();

private:
    // Puts the chosen file in m_sources, away from the attachments folder, and returns the path to
    // hand to attach().
    QString source(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_sources.filePath(name);
        writeFile(path, bytes);
        return path;
    }
    // Hidden and system files are listed too, so any file left next to the attachment shows up in
    // the comparisons, whatever its name.
    QStringList folderEntries() const
    {
        return QDir(Attachments::folder())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Destroyed in cleanup() and made again in init(), so nothing written by one test reaches the
    // next.
    std::unique_ptr<TempDataDir> m_data;
    QTemporaryDir m_sources;
    // Counts how often attach() calls its overwrite question; reset in init().
    int m_questions = 0;
};

void AttachmentsTest::init()
{
    m_data = std::make_unique<TempDataDir>();
    m_questions = 0;
}

void AttachmentsTest::cleanup()
{
    m_data.reset();
}

// Blanks around a name are ignored by every check: "blanks around" is Valid, "blanks only" is
// Empty, and "dot dot in blanks" is NotBare. Only a whole name of "." or ".." is refused; dots
// elsewhere pass.
void AttachmentsTest::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Check>("check");
    QTest::newRow("plain") << "contratto.pdf" << Check::Valid;
    // These two rows and "euro sign" show that è, ù and € count as inside the code page, while the
    // rows from "polish letters" on do not.
    QTest::newRow("blanks and accents") << QString::fromUtf8("Atto di compravendita è più.doc") << Check::Valid;
    QTest::newRow("euro sign") << QString::fromUtf8("Fattura 100€.pdf") << Check::Valid;
    QTest::newRow("no extension") << "LEGGIMI" << Check::Valid;
    QTest::newRow("blanks around") << "  visura.pdf  " << Check::Valid;
    // 246 letters plus ".pdf" is 250 characters, the same 250 as the capacity of the File01 to
    // File03 fields in kTable. The "251 bytes" row is one letter longer and gives TooLong.
    QTest::newRow("250 bytes") << QString(246, u'a') + ".pdf" << Check::Valid;
    QTest::newRow("empty") << "" << Check::Empty;
    QTest::newRow("blanks only") << "   " << Check::Empty;
    QTest::newRow("slash") << "documenti/contratto.pdf" << Check::NotBare;
    QTest::newRow("absolute") << "/etc/passwd" << Check::NotBare;
    QTest::newRow("backslash") << "..\\..\\Clienti.pro" << Check::NotBare;
    QTest::newRow("windows folder") << "C:\\Documenti\\a.pdf" << Check::NotBare;
    QTest::newRow("dot dot") << ".." << Check::NotBare;
    QTest::newRow("two dots inside") << "Fattura..2023.pdf" << Check::Valid;
    QTest::newRow("dot dot before a name") << "..pdf" << Check::Valid;
    QTest::newRow("hidden file") << ".bozza.odt" << Check::Valid;
    QTest::newRow("dot dot in blanks") << "  ..  " << Check::NotBare;
    QTest::newRow("dot dot slash") << "../Clienti.pro" << Check::NotBare;
    QTest::newRow("dot") << "." << Check::NotBare;
    // Control characters are refused as NotBare: newline and tab here, DEL (0x7F) and the C1 code
    // U+0085 in the next rows.
    QTest::newRow("control character") << "a\nb.pdf" << Check::NotBare;
    QTest::newRow("tab") << "a\tb.pdf" << Check::NotBare;
    QTest::newRow("delete") << QStringLiteral("a\x7F" "b.pdf") << Check::NotBare;
    QTest::newRow("C1 control") << QString::fromUtf16(u"a\u0085b.pdf") << Check::NotBare;
    QTest::newRow("polish letters") << QString::fromUtf8("Łódź.pdf") << Check::NotInCodePage;
    QTest::newRow("macron") << QString::fromUtf8("ā.pdf") << Check::NotInCodePage;
    QTest::newRow("chinese") << QString::fromUtf8("合同.pdf") << Check::NotInCodePage;
    QTest::newRow("emoji") << QString::fromUtf8("foto 😀.jpg") << Check::NotInCodePage;
    QTest::newRow("251 bytes") << QString(247, u'a') + ".pdf" << Check::TooLong;
}

void AttachmentsTest::names()
{
    QFETCH(QString, name);
    QFETCH(Check, check);
    QCOMPARE(Attachments::checkName(name), check);
}

void AttachmentsTest::folderAndPath()
{
    // The folder path ends in a slash. pathOf() trims the blanks around the name before joining
    // it.
    QCOMPARE(Attachments::folder(), m_data->path() + "/Documenti_Allegati/");
    QCOMPARE(Attachments::pathOf("  visura.pdf "), m_data->path() + "/Documenti_Allegati/visura.pdf");
}

void AttachmentsTest::firstAttachmentCreatesTheFolder()
{
    // A program folder whose parent folders are missing too.
    const QString deep = m_data->path() + "/ufficio/rete";
    // Points the data folder two missing levels deep, so attach() has to create the parents as
    // well as the attachments folder.
    AppPaths::setDataDir(deep);
    const auto outcome = Attachments::attach(source("contratto.pdf", "PDF"), [this] {
        ++m_questions;
        return true;
    });
    QCOMPARE(outcome.kind, Kind::Copied);
    QCOMPARE(outcome.name, QStringLiteral("contratto.pdf"));
    QVERIFY(outcome.fillsSlot());
    QCOMPARE(readFile(deep + "/Documenti_Allegati/contratto.pdf"), QByteArray("PDF"));
    // No file of that name exists yet, so the overwrite question must not be asked.
    QCOMPARE(m_questions, 0);
}

void AttachmentsTest::copiesKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("small") << QByteArray("una riga\n");
    // 3 MiB plus 17 bytes, so the copy ends on a short final read. i*7 changes from byte to byte
    // and i/4096 shifts every 4 KiB block, so a dropped, repeated or moved block changes the
    // result.
    QByteArray large(3 * (1 << 20) + 17, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 4096);
    QTest::newRow("larger than one read") << large;
}

void AttachmentsTest::copiesKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    const QString name = QString::fromUtf8("Relazione tecnica è.pdf");
    const auto outcome = Attachments::attach(source(name, bytes), [] { return true; });
    QCOMPARE(outcome.kind, Kind::Copied);
    QCOMPARE(readFile(Attachments::pathOf(name)), bytes);
    // Exactly one entry: the copy went straight to its final name.
    QCOMPARE(folderEntries(), QStringList{name}); // no temporary left behind
}

void AttachmentsTest::overwriteAnswer_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::newRow("yes replaces") << true << Kind::Copied << QByteArray("nuovo");
    QTest::newRow("no keeps") << false << Kind::KeptExisting << QByteArray("vecchio");
}

void AttachmentsTest::overwriteAnswer()
{
    QFETCH(bool, yes);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, afterwards);
    QVERIFY(makeFolder(Attachments::folder()));
    QVERIFY(writeFile(Attachments::pathOf("visura.pdf"), "vecchio"));
    const auto outcome = Attachments::attach(source("visura.pdf", "nuovo"), [&] {
        ++m_questions;
        return yes;
    });
    // The file already in the folder triggers exactly one question, whatever the answer.
    QCOMPARE(m_questions, 1);
    QCOMPARE(outcome.kind, kind);
    QVERIFY(outcome.fillsSlot()); // either way the slot names the file in the folder
    QCOMPARE(readFile(Attachments::pathOf("visura.pdf")), afterwards);
    QCOMPARE(folderEntries(), QStringList{"visura.pdf"});
}

void AttachmentsTest::folderOwnCopyIsNotCopiedOverItself()
{
    QVERIFY(makeFolder(Attachments::folder()));
    const QString own = Attachments::pathOf("visura.pdf");
    QVERIFY(writeFile(own, "contenuto"));
    // Also when reached through another spelling of the same path.
    for (const QString &chosen : {own, m_data->path() + "/./Documenti_Allegati/../Documenti_Allegati/visura.pdf"}) {
        const auto outcome = Attachments::attach(chosen, [this] {
            ++m_questions;
            return true;
        });
        QCOMPARE(outcome.kind, Kind::AlreadyInFolder);
        QVERIFY(outcome.fillsSlot());
    }
    // Neither spelling asks the question, and the content stays as written.
    QCOMPARE(m_questions, 0);
    QCOMPARE(readFile(own), QByteArray("contenuto"));
}

void AttachmentsTest::badNameDoesNothing()
{
    const auto outcome = Attachments::attach(source(QString::fromUtf8("Łódź.pdf"), "x"), [] { return true; });
    QCOMPARE(outcome.kind, Kind::BadName);
    QCOMPARE(outcome.check, Check::NotInCodePage);
    QVERIFY(!outcome.fillsSlot());
    // The name is checked before anything is created, so a refused name leaves no trace on disk.
    QVERIFY(!QFileInfo::exists(Attachments::folder())); // not even the folder
}

void AttachmentsTest::folderThatCannotBeCreated()
{
    const QString chosen = source("contratto.pdf", "PDF");
    {
        // A read-only program folder: creating the folder is refused.
        FailingSysCalls calls;
        // Only the first mkdir fails, with EACCES. The block ends the FailingSysCalls, so the next
        // attach() below runs with real calls.
        calls.failOn(FailingSysCalls::Call::Mkdir, 1, EACCES);
        QCOMPARE(Attachments::attach(chosen, [] { return true; }).kind, Kind::FolderFailed);
    }
    QVERIFY(!QFileInfo::exists(Attachments::folder()));
    // A file of that name in the way.
    QVERIFY(m_data->write("Documenti_Allegati", "non una cartella"));
    const auto outcome = Attachments::attach(chosen, [] { return true; });
    QCOMPARE(outcome.kind, Kind::FolderFailed);
    QVERIFY(!outcome.fillsSlot());
    QCOMPARE(m_data->read("Documenti_Allegati"), QByteArray("non una cartella"));
}

void AttachmentsTest::failedCopyLeavesTheOldFile_data()
{
    QTest::addColumn<FailingSysCalls::Call>("call");
    // nth counts calls of that kind from the moment calls is set up. Pread and Pwrite at 2
    // therefore fail in the middle of the three-chunk copy.
    QTest::addColumn<int>("nth");
    QTest::addColumn<int>("error");
    // The first open is the source's, the second the temporary file's.
    QTest::newRow("unreadable source") << FailingSysCalls::Call::Open << 1 << EACCES;
    QTest::newRow("read-only folder") << FailingSysCalls::Call::Open << 2 << EACCES;
    QTest::newRow("read error") << FailingSysCalls::Call::Pread << 2 << EIO;
    QTest::newRow("disk full") << FailingSysCalls::Call::Pwrite << 2 << ENOSPC;
    QTest::newRow("not made durable") << FailingSysCalls::Call::Fdatasync << 1 << EIO;
    QTest::newRow("rename refused") << FailingSysCalls::Call::Rename << 1 << EACCES;
}

void AttachmentsTest::failedCopyLeavesTheOldFile()
{
    QFETCH(FailingSysCalls::Call, call);
    QFETCH(int, nth);
    QFETCH(int, error);
    QVERIFY(makeFolder(Attachments::folder()));
    // The old 5000-byte file must be byte for byte intact after every failure, and the only file
    // left in the folder.
    const QByteArray old(5000, 'v');
    QVERIFY(writeFile(Attachments::pathOf("perizia.pdf"), old));
    QByteArray fresh(3 * (1 << 20), 'n'); // three reads and three writes
    const QString chosen = source("perizia.pdf", fresh);

    FailingSysCalls calls;
    calls.failOn(call, nth, error);
    const auto outcome = Attachments::attach(chosen, [] { return true; });
    QCOMPARE(outcome.kind, Kind::CopyFailed);
    QVERIFY(!outcome.fillsSlot());
    QCOMPARE(readFile(Attachments::pathOf("perizia.pdf")), old);
    QCOMPARE(folderEntries(), QStringList{"perizia.pdf"});
}

void AttachmentsTest::vanishedSource()
{
    const QString chosen = source("sparito.pdf", "x");
    // The source is gone before attach() runs. The folder's file list is empty whether or not the
    // folder was made, because QDir lists nothing for a missing folder.
    QVERIFY(QFile::remove(chosen));
    const auto outcome = Attachments::attach(chosen, [] { return true; });
    QCOMPARE(outcome.kind, Kind::CopyFailed);
    QVERIFY(!QFileInfo::exists(Attachments::pathOf("sparito.pdf")));
    QVERIFY(folderEntries().isEmpty());
}

// No QApplication and no window; Attachments is driven directly.
QTEST_GUILESS_MAIN(AttachmentsTest)
#include "tst_attachments.moc"
