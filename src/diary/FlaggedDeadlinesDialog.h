#pragma once
// The payment and appointment lists of the diary: the deadlines of the open
// year file that carry one flag, one deadline row each, sorted by the row.
// A double click puts the deadline on the diary with its position.

#include "diary/DiaryLists.h"
#include "ui/RecordListDialog.h"

namespace dossiera {

class FlaggedDeadlinesDialog : public RecordListDialog {
    Q_OBJECT
public:
    // The year file to list, a name inside the data folder ("2026.sca").
    void setYearFile(const QString &yearFile) { m_yearFile = yearFile; }

protected:
    FlaggedDeadlinesDialog(QWidget *owner, const QString &objectName, const QString &caption,
                           DiaryLists::Flagged which);
    void firstShown() override;

private:
    DiaryLists::Flagged m_which;
    QString m_yearFile;
};

} // namespace dossiera
