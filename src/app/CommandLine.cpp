/*
 * Declares the options once and turns the program's arguments into a Result. Each option is a
 * function-local static object. allOptions fixes both their order in the parser and their order in
 * the help text, and names and helpText build that text from the same objects. parse checks the
 * arguments and returns one of four outcomes: an error result carrying its message, a help
 * request, a version request, or a run with Options filled in.
 */
#include "app/CommandLine.h"

#include "DossieraVersion.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>

#include <vector>

namespace dossiera::CommandLine {

namespace {

const QCommandLineOption &helpOption()
{
    // Each function builds its option once, on the first call, and parse() and the help text then
    // share the same object.
    static const QCommandLineOption option(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                           QStringLiteral("Mostra questo aiuto ed esce."));
    return option;
}

const QCommandLineOption &versionOption()
{
    static const QCommandLineOption option(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Mostra la versione di Dossiera ed esce."));
    return option;
}

const QCommandLineOption &folderOption()
{
    static const QCommandLineOption option(
        QStringLiteral("cartella"),
        QStringLiteral("Usa per questa volta la cartella degli archivi CARTELLA, senza ricordarla."),
        QStringLiteral("CARTELLA"));
    return option;
}

const QCommandLineOption &backupOption()
{
    static const QCommandLineOption option(
        QStringLiteral("copia-di-sicurezza"),
        QStringLiteral("Fa una copia di sicurezza degli archivi senza aprire finestre, nella cartella "
                       "scritta dopo l'opzione o in quella delle copie automatiche, ed esce."));
    return option;
}

const QCommandLineOption &checkOption()
{
    static const QCommandLineOption option(
        QStringLiteral("verifica"),
        QStringLiteral("Verifica gli archivi senza aprire finestre ed esce (stato 0 se sono in ordine)."));
    return option;
}

std::vector<QCommandLineOption> allOptions()
{
    // This order is the order of the entries in --help.
    return {folderOption(), backupOption(), checkOption(), helpOption(), versionOption()};
}

QString names(const QCommandLineOption &option)
{
    QStringList shown;
    for (const QString &name : option.names())
        shown << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString text = shown.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += u' ' + option.valueName();
    return text;
}

QString helpText()
{
    QString text = QStringLiteral("Uso: dossiera [opzioni]\n\n"
                                  "Dossiera: anagrafica clienti, archivio pratiche, scadenze e "
                                  "appuntamenti per uffici e studi professionali.\n\nOpzioni:\n");
    for (const QCommandLineOption &option : allOptions())
        text += QStringLiteral("  %1\n      %2\n").arg(names(option), option.description());
    return text;
}

Result failure(const QString &problem)
{
    Result result;
    result.action = Result::Action::Error;
    result.text = QStringLiteral("dossiera: %1\nL'elenco delle opzioni: dossiera --help\n").arg(problem);
    return result;
}

} // namespace

QString versionLine()
{
    return QStringLiteral("Dossiera %1").arg(QLatin1StringView(kVersion));
}

Result parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // With this mode, "-cartella" reads as "--cartella" rather than as the single letters c, a, r,
    // and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption &option : allOptions())
        parser.addOption(option);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // An unknown option is named on its own; any other parse error uses Qt's own text.
        return failure(unknown.isEmpty()
                           ? parser.errorText()
                           : QStringLiteral("opzione sconosciuta \"%1\".").arg(unknown.first()));
    }
    const bool backup = parser.isSet(backupOption());
    // The backup's own folder is the one argument that is not an option.
    const qsizetype allowedArguments = backup ? 1 : 0;
    // The first extra argument is the one quoted. "--verifica x" quotes "x" at index 0, and
    // "--copia-di-sicurezza a b" quotes "b" at index 1.
    if (parser.positionalArguments().size() > allowedArguments)
        return failure(QStringLiteral("argomento non previsto \"%1\".")
                           .arg(parser.positionalArguments().at(allowedArguments)));

    Result result;
    // Help takes precedence over version when both are given.
    if (parser.isSet(helpOption())) {
        result.action = Result::Action::Help;
        result.text = helpText();
    } else if (parser.isSet(versionOption())) {
        result.action = Result::Action::Version;
        result.text = versionLine() + u'\n';
    }
    // This conflict is checked after help and version, so it is reported even when --help is also
    // given.
    if (backup && parser.isSet(checkOption()))
        return failure(QStringLiteral("--copia-di-sicurezza e --verifica vanno usate una alla volta."));
    if (backup) {
        result.options.tool = Options::Tool::Backup;
        // value(0) gives an empty string when no folder follows, which means the automatic
        // backups' folder. The folder is kept as written and is not cleaned or made absolute.
        result.options.backupFolder = parser.positionalArguments().value(0);
    }
    else if (parser.isSet(checkOption()))
        result.options.tool = Options::Tool::Check;
    // For help or version the folder is ignored, including an empty one.
    if (result.action == Result::Action::Run && parser.isSet(folderOption())) {
        const QString folder = parser.value(folderOption()).trimmed();
        if (folder.isEmpty())
            return failure(QStringLiteral("--cartella vuole il nome di una cartella."));
        // A relative folder is taken from the current folder. For example, "../dati" given in
        // /home/u/x becomes /home/u/dati.
        result.options.archiveFolder = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    }
    return result;
}

} // namespace dossiera::CommandLine
