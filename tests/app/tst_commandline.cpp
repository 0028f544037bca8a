// The command-line options: --cartella for one run, --help and --version,
// and clear Italian errors for anything else.

#include "app/CommandLine.h"

#include <QDir>
#include <QtTest>

using namespace dossiera;
using Action = CommandLine::Result::Action;

// Checks CommandLine::parse on argument lists that start with the program name, comparing the
// action, the parsed options, the text to show and the exit code. One table covers the folder
// option, help, version and errors; another covers the scheduled-job tools and how they combine
// with --cartella.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void helpNamesEveryOption();
    void tools_data();
    void tools();
};

void CommandLineTest::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text"); // a part of the text shown
    QTest::addColumn<int>("exitCode");

    // Relative folders resolve against the working directory, so the expectation is built from the
    // same place.
    const QString here = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{} << int(Action::Run) << "" << "" << 0;
    QTest::newRow("absolute folder") << QStringList{"--cartella", "/srv/studio/archivi"} << int(Action::Run)
                                     << "/srv/studio/archivi" << "" << 0;
    // The trailing slash is dropped: "/srv/archivi/" parses to "/srv/archivi".
    QTest::newRow("with equals") << QStringList{"--cartella=/srv/archivi/"} << int(Action::Run)
                                 << "/srv/archivi" << "" << 0;
    QTest::newRow("relative folder") << QStringList{"--cartella", "archivi/2026"} << int(Action::Run)
                                     << here + "/archivi/2026" << "" << 0;
    // A single dash is accepted for the long option.
    QTest::newRow("single dash") << QStringList{"-cartella", "/mnt/rete"} << int(Action::Run) << "/mnt/rete"
                                 << "" << 0;
    QTest::newRow("help") << QStringList{"--help"} << int(Action::Help) << "" << "Uso: dossiera [opzioni]" << 0;
    QTest::newRow("help short") << QStringList{"-h"} << int(Action::Help) << "" << "Opzioni:" << 0;
    // DOSSIERA_EXPECTED_VERSION is a string literal joined at compile time; the version text must
    // match it exactly, newline included.
    QTest::newRow("version") << QStringList{"--version"} << int(Action::Version) << ""
                             << "Dossiera " DOSSIERA_EXPECTED_VERSION "\n" << 0;
    QTest::newRow("version short") << QStringList{"-v"} << int(Action::Version) << ""
                                   << "Dossiera " DOSSIERA_EXPECTED_VERSION "\n" << 0;
    // Errors exit with 2 and everything else with 0; the unknown option is quoted without its
    // dashes.
    QTest::newRow("unknown option") << QStringList{"--boh"} << int(Action::Error) << ""
                                    << "dossiera: opzione sconosciuta \"boh\"." << 2;
    QTest::newRow("stray argument") << QStringList{"Clienti.pro"} << int(Action::Error) << ""
                                    << "argomento non previsto \"Clienti.pro\"" << 2;
    QTest::newRow("folder missing") << QStringList{"--cartella"} << int(Action::Error) << ""
                                    << "dossiera --help" << 2;
    // A folder made only of spaces counts as no folder.
    QTest::newRow("blank folder") << QStringList{"--cartella", "  "} << int(Action::Error) << ""
                                  << "--cartella vuole il nome di una cartella." << 2;
}

void CommandLineTest::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(int, exitCode);
    // The program name is prepended as the first argument, so rows list only the options.
    const CommandLine::Result result = CommandLine::parse(QStringList{"dossiera"} + arguments);
    QCOMPARE(int(result.action), action);
    QCOMPARE(result.options.archiveFolder, folder);
    // An empty text column always passes contains, so those rows check no text.
    QVERIFY2(result.text.contains(text), qPrintable(result.text));
    QCOMPARE(result.exitCode(), exitCode);
    // Version text is compared whole, not only searched.
    if (action == int(Action::Version))
        QCOMPARE(result.text, text);
}

void CommandLineTest::helpNamesEveryOption()
{
    const QString help = CommandLine::parse({"dossiera", "--help"}).text;
    for (const char *option : {"--cartella CARTELLA", "--copia-di-sicurezza", "--verifica", "-h, --help",
                               "-v, --version"})
        QVERIFY2(help.contains(QLatin1StringView(option)), option);
    // Besides the option names, the help must contain this phrase.
    QVERIFY(help.contains(QStringLiteral("senza ricordarla")));
}

// The tools for a scheduled job: a backup (with its own folder or not) or a
// check, with --cartella for the archives' folder.
void CommandLineTest::tools_data()
{
    using Tool = CommandLine::Options::Tool;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("backupFolder");
    QTest::addColumn<QString>("archiveFolder");
    QTest::newRow("no tool") << QStringList{} << int(Action::Run) << int(Tool::None) << "" << "";
    QTest::newRow("backup") << QStringList{"--copia-di-sicurezza"} << int(Action::Run) << int(Tool::Backup) << ""
                            << "";
    QTest::newRow("backup into a folder") << QStringList{"--copia-di-sicurezza", "/media/disco"} << int(Action::Run)
                                          << int(Tool::Backup) << "/media/disco" << "";
    // --cartella and a tool combine, filling both archiveFolder and backupFolder.
    QTest::newRow("backup of a chosen archive folder")
        << QStringList{"--cartella", "/srv/archivi", "--copia-di-sicurezza", "/media/disco"} << int(Action::Run)
        << int(Tool::Backup) << "/media/disco" << "/srv/archivi";
    QTest::newRow("check") << QStringList{"--verifica"} << int(Action::Run) << int(Tool::Check) << "" << "";
    // --verifica takes no folder. On this error, as on the two below, the tool reads None and both
    // folders stay empty.
    QTest::newRow("check with a folder argument") << QStringList{"--verifica", "/media/disco"} << int(Action::Error)
                                                  << int(Tool::None) << "" << "";
    // Only one tool may be asked for per run.
    QTest::newRow("both at once") << QStringList{"--verifica", "--copia-di-sicurezza"} << int(Action::Error)
                                  << int(Tool::None) << "" << "";
    // --copia-di-sicurezza takes at most one folder.
    QTest::newRow("two backup folders") << QStringList{"--copia-di-sicurezza", "/a", "/b"} << int(Action::Error)
                                        << int(Tool::None) << "" << "";
}

void CommandLineTest::tools()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    const CommandLine::Result result = CommandLine::parse(QStringList{"dossiera"} + arguments);
    QCOMPARE(int(result.action), action);
    // QTEST compares with the named column directly, so these three values need no QFETCH.
    QTEST(int(result.options.tool), "tool");
    QTEST(result.options.backupFolder, "backupFolder");
    QTEST(result.options.archiveFolder, "archiveFolder");
}

// No widgets are involved, so the test runs with a QCoreApplication.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
