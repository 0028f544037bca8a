#pragma once
// Reading back an iCalendar file's content lines: folded lines joined again,
// line ends removed.

#include <QByteArray>
#include <QList>

namespace dossiera::test {

inline QList<QByteArray> unfoldedLines(const QByteArray &file)
{
    QByteArray unfolded = file;
    unfolded.replace("\r\n ", "");
    QList<QByteArray> lines = unfolded.split('\n');
    for (QByteArray &line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

} // namespace dossiera::test
