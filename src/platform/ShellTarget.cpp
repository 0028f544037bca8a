#include "platform/ShellTarget.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace dossiera::ShellTarget {

namespace {

QString stripEnclosingQuotes(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

QUrl mailUrl(const QString &link)
{
    // mailto:address?subject=...&body=... with the parts taken literally,
    // blanks included, as the caller wrote them.
    const QString rest = link.mid(QStringLiteral("mailto:").size());
    const qsizetype question = rest.indexOf(u'?');
    const QString address = question < 0 ? rest : rest.left(question);
    QString encoded = QStringLiteral("mailto:") + QString::fromUtf8(QUrl::toPercentEncoding(address, "@.+-_"));
    if (question >= 0) {
        const QStringList pairs = rest.mid(question + 1).split(u'&');
        QStringList parts;
        for (const QString &pair : pairs) {
            const qsizetype eq = pair.indexOf(u'=');
            const QString key = eq < 0 ? pair : pair.left(eq);
            const QString value = eq < 0 ? QString() : pair.mid(eq + 1);
            parts << QString::fromUtf8(QUrl::toPercentEncoding(key)) + u'='
                         + QString::fromUtf8(QUrl::toPercentEncoding(value));
        }
        encoded += u'?' + parts.join(u'&');
    }
    return QUrl(encoded, QUrl::StrictMode);
}

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(text).hasMatch();
}

} // namespace

QUrl toUrl(const QString &command)
{
    const QString text = stripEnclosingQuotes(command);
    if (text.isEmpty())
        return {};
    if (text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return mailUrl(text);
    if (looksLikeAddress(text))
        return QUrl(text, QUrl::TolerantMode);
    return QUrl::fromLocalFile(text);
}

} // namespace dossiera::ShellTarget
