#pragma once
// The deadline search: up to ten filters on the year file open on the diary,
// one deadline row per deadline found (sorted by the row), find in the list,
// and the pick, which puts the deadline on the diary with its position when
// the diary opened the search (lblMemory "Scadenzario").

#include "ui/RecordSearchDialog.h"

namespace dossiera {

class TfrmTrovaScadenzario : public RecordSearchDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget *owner = nullptr);

    // The year file to search, a name inside the data folder ("2026.sca").
    void setYearFile(const QString &yearFile) { m_yearFile = yearFile; }

protected:
    ListQuery query(const SearchFilters &filters) const override;
    Pick pickMode() const override;

private:
    QString m_yearFile;
};

} // namespace dossiera
