#pragma once
// The program's command-line options. One place declares them; each option
// is a field of Options. The texts are Italian, like the program.
//
//   dossiera [--cartella DIR]
//   dossiera [--cartella DIR] --copia-di-sicurezza [CARTELLA] | --verifica
//   dossiera --help | --version

#include <QString>
#include <QStringList>

namespace dossiera::CommandLine {

struct Options {
    QString archiveFolder; // --cartella: the archives' folder for this run, absolute; empty when not given
    // A tool run with no window (--copia-di-sicurezza, --verifica).
    enum class Tool { None, Backup, Check };
    Tool tool = Tool::None;
    QString backupFolder; // the folder written after --copia-di-sicurezza, as written; empty when none
};

struct Result {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    QString text;  // help or version text for stdout, the error for stderr
    int exitCode() const { return action == Action::Error ? 2 : 0; }
};

// `arguments` begins with the program's name, as QCoreApplication::arguments().
// A relative folder is taken from the current folder.
Result parse(const QStringList &arguments);

// "Dossiera 1.0.0".
QString versionLine();

} // namespace dossiera::CommandLine
