#pragma once
// The deadlines of the year open on the diary screen in a grid, one record
// per row, written to "Scadenze_e_Appuntamenti.xls"; and the same year as a
// calendar, "Scadenze_e_Appuntamenti.ics", for calendar programs and phones.

#include "output/ArchiveExportDialog.h"

namespace dossiera {

class TfrmExpScadenzario : public ArchiveExportDialog {
    Q_OBJECT
public:
    explicit TfrmExpScadenzario(QWidget *parent = nullptr);

    // The year file open on the diary screen ("2026.sca"), read when the
    // dialog is shown.
    void setYearFile(const QString &fileName) { m_yearFile = fileName; }

    void cmdCalendarioClick();

protected:
    QString archiveFileName() const override { return m_yearFile; }

private:
    QString m_yearFile;
};

} // namespace dossiera
