#pragma once
// "Trova" inside a result list: finds the next row containing a key. A new
// key starts at the first row and tests it; the same key again continues
// after the selected row, wraps round once and tests the selected row last.
// Letters A-Z are compared without regard to case; an empty key matches
// nothing. Each list screen owns one finder, which remembers its last key.

#include <QString>

#include <functional>

namespace dossiera {

class ListFinder {
public:
    enum class Outcome {
        EmptyList, // nothing to search: the screen gives emptyListText()
        Found,     // select `row`
        NotFound,  // `row` is the selection to keep
    };
    struct Result {
        Outcome outcome;
        int row = -1;
    };

    // rowText(i) gives the text of row i of `count`; selected is -1 when
    // no row is selected (the first row then counts as selected).
    Result find(int count, int selected, const QString &typed,
                const std::function<QString(int)> &rowText);
    // Forgets the last key (the screen was shown again).
    void forget() { m_lastKey.clear(); }

    static const QString &emptyListText();

private:
    QString m_lastKey;
};

} // namespace dossiera
