/*
 * Maps a position label to its case folder: " 12" gives Pratica_12 and "007" gives Pratica_7,
 * while "0", "-3", "1a" or a number too large for int give empty.
 */
#include "cases/CaseFolder.h"

#include "storage/AppPaths.h"
#include "storage/Text.h"

namespace dossiera::CaseFolder {

QString path(const QString &position)
{
    const QString digits = Text::trimmed(position);
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return {};
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < 1)
        return {};
    return AppPaths::file(QStringLiteral("Pratica_") + QString::number(number));
}

} // namespace dossiera::CaseFolder
