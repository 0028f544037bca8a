#pragma once
// A search screen: the filter panel `panAvvio` (up to ten filter boxes, each
// with its highlight rectangle and the Enter ring, the instructions, "Cerca"
// and "Chiudi", the hidden labels lblConta, lblAttendere and lblMemory) and,
// after a search, the result list of RecordListDialog for the rest of the
// screen's life.

#include "ui/RecordListDialog.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace dossiera {

class RecordSearchDialog : public RecordListDialog {
    Q_OBJECT
public:
    // One filter box: its name, its label, the record field it searches and
    // the name of its highlight rectangle (nullptr: "eff" + the box's name
    // without its prefix).
    struct FilterBox {
        const char *box;
        const char *label;
        const char16_t *field;
        const char *highlight = nullptr;
    };

    // The caller's mark in lblMemory, set before the screen is shown.
    void setMemory(const QString &caller);
    QString memory() const;

    // "Cerca": lists the records the filters let through.
    void btnCercaClick();

protected:
    // boxes in the order of the Enter ring, laid out two to a row.
    RecordSearchDialog(QWidget *owner, const QString &objectName, const QString &caption,
                       const RecordLayout &layout, const QString &countText,
                       const std::vector<FilterBox> &boxes);

    virtual ListQuery query(const SearchFilters &filters) const = 0;
    void firstShown() override;
    void done(int result) override;

private:
    const RecordLayout &m_layout;
    std::vector<FilterBox> m_boxes;
    std::vector<QLineEdit *> m_edits;
    QWidget *m_filters = nullptr;
    QLabel *m_conta = nullptr;
    QLabel *m_attendere = nullptr;
    QLabel *m_memory = nullptr;
};

} // namespace dossiera
