#pragma once
// A small office in a temporary archives' folder: record files (one with a
// stray tail), the password file, attachments and a case folder with a
// subfolder, and helpers to read a whole tree back.

#include "TempDataDir.h"
#include "backup/ArchiveContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace dossiera::test {

using Tree = QMap<QString, QByteArray>;

inline QByteArray filled(int size, int seed)
{
    QByteArray bytes(size, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (char &c : bytes) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return bytes;
}

inline Tree sampleOffice()
{
    return {
        {QStringLiteral("Clienti.pro"), filled(3372 * 3 + 17, 1)},
        {QStringLiteral("Pratiche.pro"), filled(5075 * 2, 2)},
        {QStringLiteral("2026.sca"), filled(1328 * 4, 3)},
        {QStringLiteral("unins000.dll"), QByteArray("[Password]\r\nPassword=abc\r\n")},
        {QStringLiteral("Documenti_Allegati/contratto firmato.pdf"), filled(70000, 4)},
        {QStringLiteral("Documenti_Allegati/vuoto.txt"), QByteArray()},
        {QStringLiteral("Pratica_3/perizia/foto è.jpg"), filled(1234, 5)},
    };
}

inline void writeTree(const QString &folder, const Tree &tree)
{
    for (auto it = tree.begin(); it != tree.end(); ++it) {
        const QString path = folder + u'/' + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(it.value()) != it.value().size())
            qFatal("cannot write %s", qPrintable(path));
    }
}

// Every file of the archives in the folder, with its bytes.
inline Tree readTree(const QString &folder)
{
    Tree tree;
    for (const ArchiveContents::Item &item : ArchiveContents::list(folder + u'/')) {
        QFile file(folder + u'/' + item.name);
        tree.insert(item.name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return tree;
}

// Info-ZIP's unzip, an independent reader; empty when not installed.
inline QString unzipProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("unzip"));
}

} // namespace dossiera::test
