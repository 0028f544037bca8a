// The tools' command-line forms and their exit statuses.

#include "BackupFixture.h"
#include "TempDataDir.h"
#include "backup/Backup.h"
#include "backup/BackupCheck.h"
#include "backup/BackupSettings.h"
#include "backup/ToolsCommands.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Captures one run of the command-line tools. status stays empty when the arguments name no tool.
// out and err collect the two text streams.
struct Ran {
    std::optional<int> status;
    QString out, err;
};

// Puts "dossiera" first, as the program's own name, and always passes 12/12/2026 09:30 as the
// current moment. This makes the names of the backups written predictable.
Ran runTool(const QStringList &arguments)
{
    Ran ran;
    QTextStream out(&ran.out), err(&ran.err);
    ran.status = ToolsCommands::run(QStringList{QStringLiteral("dossiera")} + arguments,
                                    QDateTime(QDate(2026, 12, 12), QTime(9, 30)), out, err);
    return ran;
}

} // namespace

class ToolsCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void noToolNoStatus();
    void backupIntoAFolder();
    void backupIntoTheSetFolderKeepsTheNewest();
    void backupThatCannotBeWritten();
    void check_data();
    void check();
};

void ToolsCommandsTest::noToolNoStatus()
{
    // Neither empty arguments nor the option --cartella alone name a tool, so no exit status is
    // returned.
    QVERIFY(!runTool({}).status);
    QVERIFY(!runTool({QStringLiteral("--cartella"), QStringLiteral("/tmp")}).status);
}

// A backup into a folder given on the command line. Expected: exit status 0, nothing on the error
// stream, exactly one backup in the target folder, its name printed on the output, and an archive
// that checks as sound without a password.
void ToolsCommandsTest::backupIntoAFolder()
{
    TempDataDir dir;
    QTemporaryDir target;
    writeTree(dir.path(), sampleOffice());
    const Ran ran = runTool({QStringLiteral("--copia-di-sicurezza"), target.path()});
    QCOMPARE(ran.status, std::optional<int>(0));
    QCOMPARE(ran.err, QString());
    const QStringList made = Backup::list(target.path());
    QCOMPARE(made.size(), 1);
    QVERIFY(ran.out.contains(made[0]));
    QCOMPARE(int(BackupCheck::check(target.filePath(made[0]), QString()).status), int(BackupCheck::Status::Sound));
}

void ToolsCommandsTest::backupIntoTheSetFolderKeepsTheNewest()
{
    TempDataDir dir;
    writeTree(dir.path(), sampleOffice());
    BackupSettings settings = BackupSettings::load();
    // With nothing saved, the settings folder is Copie_di_sicurezza inside the data folder.
    QCOMPARE(settings.folder, dir.file(QStringLiteral("Copie_di_sicurezza")));
    settings.keep = 2;
    settings.password = QStringLiteral("ufficio");
    QVERIFY(settings.save());
    // The folder is made by hand because the three old files are created before any backup could
    // create it.
    QDir().mkpath(settings.folder);
    // Each temporary QFile opened for writing leaves an empty file named like a backup of 1, 2 and
    // 3 January 2020 at 08:00. It is closed when destroyed.
    for (int day = 1; day <= 3; ++day)
        QFile(settings.folder + QStringLiteral("/") + Backup::fileNameFor(QDateTime(QDate(2020, 1, day), QTime(8, 0))))
            .open(QIODevice::WriteOnly);

    const Ran ran = runTool({QStringLiteral("--copia-di-sicurezza")});
    QCOMPARE(ran.status, std::optional<int>(0));
    const QStringList kept = Backup::list(settings.folder);
    // With keep set to 2, only two files remain. The list puts the newest first: the new 2026
    // backup, then the file of 3 January. The files of 1 and 2 January are removed.
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[1], Backup::fileNameFor(QDateTime(QDate(2020, 1, 3), QTime(8, 0))));
    const QString made = settings.folder + u'/' + kept[0];
    // The saved password encrypts the new backup. Checking it without a password reports
    // NeedsPassword; with "ufficio" it is sound.
    QCOMPARE(int(BackupCheck::check(made, QString()).status), int(BackupCheck::Status::NeedsPassword));
    QCOMPARE(int(BackupCheck::check(made, QStringLiteral("ufficio")).status), int(BackupCheck::Status::Sound));
}

void ToolsCommandsTest::backupThatCannotBeWritten()
{
    TempDataDir dir;
    writeTree(dir.path(), sampleOffice());
    // A regular file stands where the target folder should be, so nothing can be written into it.
    dir.write(QStringLiteral("un file"), "in the way of the folder");
    const Ran ran = runTool({QStringLiteral("--copia-di-sicurezza"), dir.file(QStringLiteral("un file"))});
    // Exit status 1, with a warning on the error stream.
    QCOMPARE(ran.status, std::optional<int>(1));
    QVERIFY2(ran.err.startsWith(QStringLiteral("Attenzione: non è stato possibile scrivere la copia di sicurezza")),
             qPrintable(ran.err));
}

// 6744 bytes are two whole records, which the check reports as "2 schede" with status 0. Five more
// bytes leave a stray tail, and the status becomes 1.
void ToolsCommandsTest::check_data()
{
    QTest::addColumn<QByteArray>("clients");
    QTest::addColumn<int>("status");
    QTest::newRow("sound") << QByteArray(3372 * 2, '\0') << 0;
    QTest::newRow("stray tail") << QByteArray(3372 * 2 + 5, '\0') << 1;
}

void ToolsCommandsTest::check()
{
    QFETCH(QByteArray, clients);
    QFETCH(int, status);
    TempDataDir dir;
    dir.write(QStringLiteral("Clienti.pro"), clients);
    const Ran ran = runTool({QStringLiteral("--verifica")});
    QCOMPARE(ran.status, std::optional<int>(status));
    QVERIFY(ran.out.startsWith(QStringLiteral("Clienti.pro: 2 schede")));
    // The error stream is empty exactly when the archive is sound.
    QCOMPARE(ran.err.isEmpty(), status == 0);
}

// No widgets are needed here, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ToolsCommandsTest)
#include "tst_toolscommands.moc"
