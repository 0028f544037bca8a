/*
 * Searches the rows of a list for the typed key. The finder keeps the previous key so that the
 * same key typed again continues from the selection.
 */
#include "storage/ListFinder.h"

#include "storage/Text.h"

namespace dossiera {

const QString &ListFinder::emptyListText()
{
    static const QString text =
        QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
    return text;
}

ListFinder::Result ListFinder::find(int count, int selected, const QString &typed,
                                    const std::function<QString(int)> &rowText)
{
    if (count <= 0)
        return {Outcome::EmptyList, -1};
    if (selected < 0 || selected >= count)
        selected = 0;
    const QString key = Text::lowerAZ(typed);
    // The key is stored even when empty, so an empty search followed by the old key starts again
    // at row 0.
    const bool repeated = key == m_lastKey;
    m_lastKey = key;
    if (key.isEmpty())
        return {Outcome::NotFound, selected};

    // A new key tests rows 0, 1, ...; a repeated one selected+1, ..., selected.
    const int start = repeated ? selected + 1 : 0;
    for (int step = 0; step < count; ++step) {
        // With count 5, selected 3 and a repeated key, rows 4, 0, 1, 2, 3 are tested in that
        // order.
        const int row = (start + step) % count;
        if (Text::lowerAZ(rowText(row)).contains(key))
            return {Outcome::Found, row};
    }
    return {Outcome::NotFound, selected};
}

} // namespace dossiera
