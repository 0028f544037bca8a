#include "platform/ShellTarget.h"

#include <QDir>
#include <QRegularExpression>

namespace dossiera::ShellTarget {

namespace {

QString stripEnclosingQuotes(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

// A part of a mail link as its writer meant it: a link that is already
// percent-encoded ("Software%20Dossiera") is decoded first, so that it is
// not encoded twice; a '%' that starts no escape stays a percent sign.
QByteArray encodedPart(const QString &part, const QByteArray &keep = {})
{
    const QByteArray meant = QByteArray::fromPercentEncoding(part.toUtf8());
    return meant.toPercentEncoding(keep);
}

// The '&' that start a new field of a mail link: those followed by a header
// name and '='. Any other '&' belongs to the subject or body ("Rossi & C.").
const QRegularExpression &fieldSeparator()
{
    static const QRegularExpression separator(
        QStringLiteral("&(?=(?:subject|body|to|cc|bcc|in-reply-to)=)"),
        QRegularExpression::CaseInsensitiveOption);
    return separator;
}

// mailto:address?subject=...&body=... with subject and body taken literally,
// blanks and '&' included, as the caller wrote them.
QUrl mailUrl(const QString &link)
{
    const QString rest = link.mid(QStringLiteral("mailto:").size());
    const qsizetype question = rest.indexOf(u'?');
    const QString address = question < 0 ? rest : rest.left(question);
    QByteArray encoded = "mailto:" + encodedPart(address, "@+");
    if (question >= 0) {
        QByteArrayList fields;
        for (const QString &field : rest.mid(question + 1).split(fieldSeparator())) {
            const qsizetype eq = field.indexOf(u'=');
            const QString name = eq < 0 ? field : field.left(eq);
            const QString value = eq < 0 ? QString() : field.mid(eq + 1);
            fields << encodedPart(name) + '=' + encodedPart(value);
        }
        encoded += '?' + fields.join('&');
    }
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

bool looksLikeAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(text).hasMatch();
}

} // namespace

QUrl toUrl(const QString &command, const QString &baseFolder)
{
    const QString text = stripEnclosingQuotes(command);
    if (text.isEmpty())
        return {};
    if (text.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        return mailUrl(text);
    if (looksLikeAddress(text))
        return QUrl(text, QUrl::TolerantMode);
    if (QDir::isRelativePath(text))
        return QUrl::fromLocalFile(QDir(baseFolder).filePath(text));
    return QUrl::fromLocalFile(text);
}

} // namespace dossiera::ShellTarget
