/*
 * Reads and writes one value in an INI-style text file: bytes are decoded with Text::fromAnsi,
 * section and "key=value" lines are recognised by hand, and names compare case-insensitively.
 * write() reads the current lines, changes or adds only the one key, and hands the whole text to
 * replaceFile.
 */
#include "app/PasswordStore.h"

#include "storage/AppPaths.h"
#include "storage/FileReplace.h"
#include "storage/Text.h"

#include <QFile>
#include <QStringList>

namespace dossiera {

namespace {

const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");

bool isSectionLine(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    // Only a trimmed line that both starts with "[" and ends with "]" is a section; "  [ Accesso
    // ]" gives the name "Accesso".
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return false;
    if (name)
        *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// The key name of a "key=value" line, or an empty text.
QString keyOf(const QString &line)
{
    const qsizetype eq = line.indexOf(u'=');
    // A line with no "=" gives the empty text, which never equals kKey.
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

QStringList linesOf(const QByteArray &bytes)
{
    QString text = Text::fromAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // A final line break would leave an empty last element: "a\r\nb\r\n" gives "a" and "b".
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList readLines(bool *exists)
{
    QFile file(AppPaths::file(PasswordStore::fileName()));
    *exists = file.open(QIODevice::ReadOnly);
    if (!*exists)
        return {};
    return linesOf(file.readAll());
}

// A value put between double quotes by hand is read without them.
QString unquoted(const QString &value)
{
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

QString PasswordStore::fileName()
{
    return QStringLiteral("unins000.dll");
}

QString PasswordStore::read()
{
    QFile file(AppPaths::file(fileName()));
    return file.open(QIODevice::ReadOnly) ? valueIn(file.readAll()) : QString();
}

QString PasswordStore::valueIn(const QByteArray &fileBytes)
{
    const QStringList lines = linesOf(fileBytes);
    bool inSection = false;
    for (const QString &line : lines) {
        QString name;
        if (isSectionLine(line, &name)) {
            // Every section line resets the state, so only keys under an Accesso header are read,
            // and the first such key wins.
            inSection = name.compare(kSection, Qt::CaseInsensitive) == 0;
        } else if (inSection && keyOf(line).compare(kKey, Qt::CaseInsensitive) == 0) {
            // The value is everything after the first "=", trimmed, then unquoted.
            return unquoted(line.mid(line.indexOf(u'=') + 1).trimmed());
        }
    }
    return {};
}

bool PasswordStore::write(const QString &value)
{
    bool exists = false;
    QStringList lines = readLines(&exists);
    const QString entry = kKey + u'=' + value;

    qsizetype sectionAt = -1;
    qsizetype keyAt = -1;
    qsizetype sectionEnd = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString name;
        if (isSectionLine(lines.at(i), &name)) {
            // The scan stops at the header that follows the first Accesso section, so sectionEnd
            // marks where that section ends and later sections are not searched.
            if (sectionAt >= 0) {
                sectionEnd = i;
                break;
            }
            if (name.compare(kSection, Qt::CaseInsensitive) == 0)
                sectionAt = i;
        } else if (sectionAt >= 0 && keyAt < 0
                   && keyOf(lines.at(i)).compare(kKey, Qt::CaseInsensitive) == 0) {
            keyAt = i;
        }
    }
    if (keyAt >= 0) {
        lines[keyAt] = entry;
    } else if (sectionAt >= 0) {
        // The new key goes right before the next section header, after any blank lines that end
        // the section.
        lines.insert(sectionEnd, entry);
    } else {
        // With no Accesso section, the section and key are appended at the end of the lines, which
        // may be none.
        lines << u'[' + kSection + u']' << entry;
    }

    // Lines are written back with CRLF endings and a final CRLF, whatever endings they were read
    // with.
    return replaceFile(AppPaths::file(fileName()),
                       Text::toAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

} // namespace dossiera
