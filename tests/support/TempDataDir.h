#pragma once
// A fresh, empty data folder for one test; the program's files go there, and
// the program's own read-only files (manual, sound) are looked for there too,
// as in a portable program folder.

#include "storage/AppPaths.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace dossiera::test {

class TempDataDir {
public:
    TempDataDir()
    {
        AppPaths::setDataDir(m_dir.path());
        AppPaths::setProgramDataDir(m_dir.path());
    }
    ~TempDataDir()
    {
        AppPaths::setDataDir(QString());
        AppPaths::setProgramDataDir(QString());
    }
    TempDataDir(const TempDataDir &) = delete;
    TempDataDir &operator=(const TempDataDir &) = delete;

    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(file(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
    }
    bool exists(const QString &name) const { return QFile::exists(file(name)); }

private:
    QTemporaryDir m_dir;
};

} // namespace dossiera::test
