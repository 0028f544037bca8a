/*
 * Joins a topic's paragraphs into the single text the help screen shows.
 */
#include "ui/HelpTopic.h"

namespace dossiera {

QString HelpTopic::text() const
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace dossiera
