// The archives' folder rule at start-up and from the start menu, through the
// platform layer's fakes: which folder a run uses, what the office is asked,
// what is remembered, and that an unusable folder is never swapped silently.

#include "FakePlatform.h"
#include "app/ArchiveFolderSetup.h"
#include "app/TfrmAvvio.h"
#include "storage/AppPaths.h"

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;
using ArchiveFolder::FolderState;

namespace {

// Drives ArchiveFolderSetup::establish and the start menu's folder command against folders in one
// temporary root. The probe answers from a per-test table, and a fake platform replays queued
// dialog picks and confirmation answers. init points the data folder at "sentinel", so a run that
// never settles a folder shows up as the data folder staying there. Each startUp row checks the
// returned bool, the data folder, the remembered setting, whether the folder is choosable, the
// confirmations shown, and that no unexpected folder received files. These bytes are put in prog
// and share, and the folder a run uses must end up holding an identical copy.
const QByteArray kFirstPassword = "[Accesso]\nValore=1234\n";

// Folders of a test, by short name under one temporary root: "prog" is the
// program's folder, "share" its installed data folder, "docs" the documents.
class Office {
public:
    // Each test gets a fresh tree. environment() later points the program data folder at share or
    // prog, so either layout finds a copy of the password file there.
    Office()
    {
        for (const char *name : {"prog", "share", "docs", "office", "cmd", "other", "ro", "sentinel"})
            QDir(m_root.path()).mkpath(QLatin1StringView(name));
        write(QStringLiteral("share/unins000.dll"), kFirstPassword);
        write(QStringLiteral("prog/unins000.dll"), kFirstPassword);
    }
    QString path(const QString &name) const
    {
        // An empty name maps to an empty path, which the data rows use for "no folder": no
        // --cartella, nothing remembered, or a cancelled dialog pick.
        return name.isEmpty() ? QString() : QDir(m_root.path()).filePath(name);
    }
    // The settings file sits in the root itself, outside every folder the tests check for
    // emptiness.
    QString settingsFile() const { return path(QStringLiteral("settings.ini")); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        // QVERIFY here only returns from this helper; the failure is still recorded against the
        // running test.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    QByteArray read(const QString &name) const
    {
        QFile f(path(name));
        // A missing or unreadable file reads as empty bytes, so a comparison with kFirstPassword
        // fails instead of erroring.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_root;
};

// "office=missing,cmd=readonly" -> states; folders not named are usable.
QHash<QString, FolderState> parseStates(const Office &office, const QString &text)
{
    // Keys are built with Office::path, the same form the rows' folders take. Any state word other
    // than "missing" becomes ReadOnly, and each pair needs an '='. For
    // "office=missing,cmd=readonly" the table holds two entries, and every other folder probes as
    // Usable.
    QHash<QString, FolderState> states;
    for (const QString &pair : text.split(u',', Qt::SkipEmptyParts)) {
        const QStringList parts = pair.split(u'=');
        states.insert(office.path(parts.at(0)),
                      parts.at(1) == u"missing" ? FolderState::Missing : FolderState::ReadOnly);
    }
    return states;
}

} // namespace

class ArchiveFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startUp_data();
    void startUp();
    void realProbe();
    void startMenuChangesTheFolder();
    void startMenuRefusesAnUnusableFolder();
    void startMenuHidesTheCommandInPortableUse();

private:
    ArchiveFolderSetup::Environment environment(bool installedLayout, const QString &states);

    std::unique_ptr<Office> m_office;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<QSettings> m_settings;
    // Read by the probe lambda that environment() builds, so it must stay filled for every
    // establish call and start-menu click of a test.
    QHash<QString, FolderState> m_states;
};

void ArchiveFolderTest::init()
{
    m_office = std::make_unique<Office>();
    m_platform = std::make_unique<FakePlatform>();
    // Settings live in an INI file inside the temporary root, so each test starts with nothing
    // remembered.
    m_settings = std::make_unique<QSettings>(m_office->settingsFile(), QSettings::IniFormat);
    // Until establish settles a folder, the data folder stays at sentinel. Rows that end with the
    // program closing expect exactly that, and startUp also checks that sentinel is still empty.
    AppPaths::setDataDir(m_office->path(QStringLiteral("sentinel")));
}

void ArchiveFolderTest::cleanup()
{
    // Clears ArchiveFolderSetup's state, read through static calls such as choosable(), then the
    // AppPaths overrides. The settings object goes before the Office whose temporary tree holds
    // its file.
    ArchiveFolderSetup::reset();
    AppPaths::setDataDir(QString());
    AppPaths::setProgramDataDir(QString());
    m_settings.reset();
    m_platform.reset();
    m_office.reset();
}

ArchiveFolderSetup::Environment ArchiveFolderTest::environment(bool installedLayout, const QString &states)
{
    m_states = parseStates(*m_office, states);
    // The installed layout reads program data from share, the portable one from prog itself.
    AppPaths::setProgramDataDir(m_office->path(installedLayout ? QStringLiteral("share") : QStringLiteral("prog")));
    ArchiveFolderSetup::Environment env;
    env.programDir = m_office->path(QStringLiteral("prog"));
    env.installedLayout = installedLayout;
    env.documentsFolder = m_office->path(QStringLiteral("docs"));
    // The probe never touches the disk. It returns the parsed state for a listed folder and Usable
    // for any other, so "ro" or "office" can count as unusable while existing and empty.
    env.probe = [this](const QString &folder) { return m_states.value(folder, FolderState::Usable); };
    // The environment only borrows the settings, so m_settings must outlive it.
    env.settings = m_settings.get();
    return env;
}

void ArchiveFolderTest::startUp_data()
{
    QTest::addColumn<bool>("installedLayout");
    QTest::addColumn<QString>("states");       // folders that cannot be used
    QTest::addColumn<QString>("commandLine");  // --cartella
    QTest::addColumn<QString>("remembered");   // the office's earlier choice
    QTest::addColumn<QStringList>("picked");   // the folder dialog's answers ("" = cancel)
    QTest::addColumn<QList<bool>>("answers");  // the confirmations' answers
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("used");         // the archives' folder of the run
    QTest::addColumn<QString>("rememberedAfter");
    QTest::addColumn<QStringList>("named");    // the folder each message names, in order
    QTest::addColumn<bool>("choosable");

    using L = QList<bool>;
    // Portable with a writable program folder: prog is used, the remembered office choice is
    // ignored and left as it was, and there is nothing to choose.
    QTest::newRow("writable program folder")
        << false << "" << "" << "office" << QStringList{} << L{} << true << "prog" << "office"
        << QStringList{} << false;
    // Same layout, but prog probes read-only, so the remembered folder takes over and the folder
    // becomes choosable.
    QTest::newRow("program folder not writable")
        << false << "prog=readonly" << "" << "office" << QStringList{} << L{} << true << "office"
        << "office" << QStringList{} << true;
    QTest::newRow("installed, chosen folder")
        << true << "" << "" << "office" << QStringList{} << L{} << true << "office" << "office"
        << QStringList{} << true;
    // --cartella wins for this run only: cmd is used while the remembered office stays in the
    // settings.
    QTest::newRow("installed, --cartella for one run")
        << true << "" << "cmd" << "office" << QStringList{} << L{} << true << "cmd" << "office"
        << QStringList{} << true;
    QTest::newRow("portable, --cartella for one run")
        << false << "" << "cmd" << "" << QStringList{} << L{} << true << "cmd" << "" << QStringList{} << false;
    QTest::newRow("first start, folder picked")
        << true << "" << "" << "" << QStringList{"office"} << L{} << true << "office" << "office"
        << QStringList{} << true;
    // Nothing remembered, dialog cancelled, then No. establish returns false, the data folder
    // stays at sentinel, nothing is remembered, and the one confirmation names no folder.
    QTest::newRow("first start, cancelled, closed")
        << true << "" << "" << "" << QStringList{""} << L{false} << false << "sentinel" << ""
        << QStringList{""} << true;
    // Yes after the cancel brings the dialog back; its second answer is used and remembered.
    QTest::newRow("first start, cancelled, then picked")
        << true << "" << "" << "" << QStringList{"", "office"} << L{true} << true << "office" << "office"
        << QStringList{""} << true;
    // A pick that probes read-only is refused. The confirmation names it, and the next pick is
    // used.
    QTest::newRow("first start, read-only pick, then another")
        << true << "ro=readonly" << "" << "" << QStringList{"ro", "office"} << L{true} << true << "office"
        << "office" << QStringList{"ro"} << true;
    QTest::newRow("chosen folder missing, closed")
        << true << "office=missing" << "" << "office" << QStringList{} << L{false} << false << "sentinel"
        << "office" << QStringList{"office"} << true;
    QTest::newRow("chosen folder read-only, another chosen")
        << true << "office=readonly" << "" << "office" << QStringList{"other"} << L{true} << true << "other"
        << "other" << QStringList{"office"} << true;
    // A replacement for a missing --cartella folder serves this run only; the remembered office is
    // not overwritten.
    QTest::newRow("--cartella missing, another for this run")
        << true << "cmd=missing" << "cmd" << "office" << QStringList{"other"} << L{true} << true << "other"
        << "office" << QStringList{"cmd"} << true;
}

void ArchiveFolderTest::startUp()
{
    QFETCH(bool, installedLayout);
    QFETCH(QString, states);
    QFETCH(QString, commandLine);
    QFETCH(QString, remembered);
    QFETCH(QStringList, picked);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, runs);
    QFETCH(QString, used);
    QFETCH(QString, rememberedAfter);
    QFETCH(QStringList, named);
    QFETCH(bool, choosable);

    const ArchiveFolderSetup::Environment env = environment(installedLayout, states);
    if (!remembered.isEmpty())
        m_settings->setValue(ArchiveFolderSetup::settingsKey(), m_office->path(remembered));
    for (const QString &folder : picked)
        m_platform->folderDialogs.queueFolder(m_office->path(folder));
    for (bool yes : answers)
        m_platform->messages.queueAnswer(yes);

    // An empty commandLine maps to an empty path, meaning no --cartella.
    QCOMPARE(ArchiveFolderSetup::establish(env, m_office->path(commandLine)), runs);

    // absolutePath normalises dataDir so it compares equal with Office::path. Rows that close
    // expect sentinel here.
    QCOMPARE(QDir(AppPaths::dataDir()).absolutePath(), m_office->path(used));
    // A key never written reads as an empty string, which matches path("") for rows that remember
    // nothing.
    QCOMPARE(m_settings->value(ArchiveFolderSetup::settingsKey()).toString(), m_office->path(rememberedAfter));
    QCOMPARE(ArchiveFolderSetup::choosable(), choosable);
    // A leftover queued pick or answer means establish asked fewer times than the row expects.
    QVERIFY(m_platform->folderDialogs.answers.isEmpty()); // every queued dialog was asked
    QVERIFY(m_platform->messages.answers.isEmpty());      // and every queued question
    QCOMPARE(m_platform->messages.shown.size(), named.size());
    for (int i = 0; i < named.size(); ++i) {
        const ShownMessage &message = m_platform->messages.shown.at(i);
        QCOMPARE(message.kind, Messages::Kind::Confirmation);
        QVERIFY2(message.text.startsWith(u"Attenzione:"), qPrintable(message.text));
        QVERIFY2(message.text.contains(u"Con No il programma si chiude."), qPrintable(message.text));
        if (!named.at(i).isEmpty())
            QVERIFY2(message.text.contains(m_office->path(named.at(i))), qPrintable(message.text));
    }
    // Checked only when the dialog appeared with nothing remembered and no --cartella.
    // docs/Dossiera is offered but never created, since docs is checked empty below.
    if (!m_platform->folderDialogs.suggested.isEmpty() && remembered.isEmpty() && commandLine.isEmpty())
        QCOMPARE(m_platform->folderDialogs.suggested.first(), m_office->path(QStringLiteral("docs/Dossiera")));
    // The folder in use has the first-access password file; nothing else was made anywhere.
    if (runs)
        QCOMPARE(m_office->read(used + QStringLiteral("/unins000.dll")), kFirstPassword);
    for (const char *untouched : {"sentinel", "docs"})
        QVERIFY(QDir(m_office->path(QLatin1StringView(untouched))).isEmpty());
    // Only office, cmd and other are checked here. prog and share hold their own password files,
    // and ro is not checked.
    for (const QString &unused : {QStringLiteral("office"), QStringLiteral("cmd"), QStringLiteral("other")}) {
        if (unused != used)
            QVERIFY2(QDir(m_office->path(unused)).isEmpty(), qPrintable(unused));
    }
}

void ArchiveFolderTest::realProbe()
{
    // Uses the real probe on disk instead of the test's table.
    QCOMPARE(ArchiveFolder::probe(m_office->path(QStringLiteral("office"))), FolderState::Usable);
    QVERIFY(QDir(m_office->path(QStringLiteral("office"))).isEmpty()); // the scratch file is gone
    QCOMPARE(ArchiveFolder::probe(m_office->path(QStringLiteral("nowhere"))), FolderState::Missing);
    // A path naming an existing file counts as Missing, not ReadOnly.
    QCOMPARE(ArchiveFolder::probe(m_office->path(QStringLiteral("share/unins000.dll"))), FolderState::Missing);
    QCOMPARE(ArchiveFolder::probe(QString()), FolderState::Missing);
}

void ArchiveFolderTest::startMenuChangesTheFolder()
{
    m_settings->setValue(ArchiveFolderSetup::settingsKey(), m_office->path(QStringLiteral("office")));
    // An installed layout with a usable remembered folder settles without dialogs or questions, so
    // nothing is queued.
    QVERIFY(ArchiveFolderSetup::establish(environment(true, QString()), QString()));
    TfrmAvvio menu;
    menu.open();
    auto *command = menu.findChild<QPushButton *>(QStringLiteral("btnCartellaArchivi"));
    QVERIFY(command && command->isVisible());
    QCOMPARE(command->text(), QStringLiteral("Cartella degli archivi…"));

    m_platform->folderDialogs.queueFolder(m_office->path(QStringLiteral("other")));
    QTest::mouseClick(command, Qt::LeftButton);
    // The dialog is offered the folder in use, office, and is shown exactly once.
    QCOMPARE(m_platform->folderDialogs.suggested, QStringList{m_office->path(QStringLiteral("office"))});
    QCOMPARE(QDir(AppPaths::dataDir()).absolutePath(), m_office->path(QStringLiteral("other")));
    QCOMPARE(m_settings->value(ArchiveFolderSetup::settingsKey()).toString(),
             m_office->path(QStringLiteral("other")));
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Information);
    QVERIFY(m_platform->messages.lastText().contains(m_office->path(QStringLiteral("other"))));
    // The password file reaches the new folder, as it does at start-up.
    QCOMPARE(m_office->read(QStringLiteral("other/unins000.dll")), kFirstPassword);
    QVERIFY(command->toolTip().contains(m_office->path(QStringLiteral("other"))));

    // Cancelling the dialog changes nothing.
    m_platform->messages.clear();
    // No pick is queued before this click, and the test treats the dialog's answer as a cancel:
    // the folder stays other and no message appears.
    QTest::mouseClick(command, Qt::LeftButton);
    QCOMPARE(QDir(AppPaths::dataDir()).absolutePath(), m_office->path(QStringLiteral("other")));
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void ArchiveFolderTest::startMenuRefusesAnUnusableFolder()
{
    m_settings->setValue(ArchiveFolderSetup::settingsKey(), m_office->path(QStringLiteral("office")));
    // Only ro probes read-only; office stays usable, so start-up keeps it.
    QVERIFY(ArchiveFolderSetup::establish(environment(true, QStringLiteral("ro=readonly")), QString()));
    TfrmAvvio menu;
    menu.open();
    m_platform->folderDialogs.queueFolder(m_office->path(QStringLiteral("ro")));
    QTest::mouseClick(menu.findChild<QPushButton *>(QStringLiteral("btnCartellaArchivi")), Qt::LeftButton);
    // The refusal leaves both the data folder and the remembered setting on office.
    QCOMPARE(QDir(AppPaths::dataDir()).absolutePath(), m_office->path(QStringLiteral("office")));
    QCOMPARE(m_settings->value(ArchiveFolderSetup::settingsKey()).toString(),
             m_office->path(QStringLiteral("office")));
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Warning);
    const QString text = m_platform->messages.lastText();
    // The warning names both the refused folder and the one kept.
    QVERIFY2(text.contains(m_office->path(QStringLiteral("ro"))) && text.contains(u"non si può scrivere")
                 && text.contains(m_office->path(QStringLiteral("office"))),
             qPrintable(text));
    // Nothing was copied into the refused folder.
    QVERIFY(QDir(m_office->path(QStringLiteral("ro"))).isEmpty());
}

void ArchiveFolderTest::startMenuHidesTheCommandInPortableUse()
{
    // Portable with a usable prog: the folder command exists but stays hidden, just as choosable()
    // is false for the same case in startUp.
    QVERIFY(ArchiveFolderSetup::establish(environment(false, QString()), QString()));
    TfrmAvvio menu;
    menu.open();
    QVERIFY(!menu.findChild<QPushButton *>(QStringLiteral("btnCartellaArchivi"))->isVisible());
}

// QTEST_MAIN builds a QApplication, which the start menu's widgets need.
QTEST_MAIN(ArchiveFolderTest)
#include "tst_archivefolder.moc"
