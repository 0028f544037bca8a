#pragma once
// The client search: up to ten filters on "Clienti.pro", one row per client
// found (in file order), find in the list, and the pick: for the client
// window (lblMemory "clienti") the whole client with its position, for the
// case window ("pratica") the client's name, contact, address, tax code and
// VAT number.

#include "ui/RecordSearchDialog.h"

namespace dossiera {

class TfrmTrovaClienti : public RecordSearchDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner = nullptr);

protected:
    ListQuery query(const SearchFilters &filters) const override;
    Pick pickMode() const override;
};

} // namespace dossiera
