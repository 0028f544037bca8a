#pragma once
// A page of the help screen: a title and its paragraphs. Every screen that
// offers help owns its topic; the help screen shows whichever it is given.

#include <QString>
#include <QStringList>

namespace dossiera {

struct HelpTopic {
    QString title;
    // Each paragraph is one long line: the help screen wraps it.
    QStringList paragraphs;

    // The paragraphs with an empty line between each two (carriage return,
    // line feed, twice) and none before the first or after the last.
    QString text() const;
};

} // namespace dossiera
