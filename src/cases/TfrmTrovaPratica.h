#pragma once
// The case search: up to ten filters on "Pratiche.pro", one summary row per
// case found (sorted by the row), find in the list, and the pick: for the
// case window (lblMemory "pratica") the whole case with its position, for the
// diary ("scadenzario") ten case fields.

#include "ui/RecordSearchDialog.h"

namespace dossiera {

class TfrmTrovaPratica : public RecordSearchDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaPratica(QWidget *owner = nullptr);

protected:
    ListQuery query(const SearchFilters &filters) const override;
    Pick pickMode() const override;
};

} // namespace dossiera
