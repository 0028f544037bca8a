/*
 * Exports the open year's deadlines in two forms. The base dialog writes the spreadsheet from the
 * year file, and an added command writes the same year as an iCalendar file. The calendar job
 * builds the file in memory from the year file, replaces the target file with it, and reports how
 * many records had a date or time that does not exist.
 */
#include "diary/TfrmExpScadenzario.h"

#include "diary/DeadlineOutput.h"
#include "diary/DiaryCalendar.h"
#include "diary/DiaryHelp.h"
#include "output/ExportProcedure.h"
#include "platform/Platform.h"
#include "storage/FileReplace.h"

#include <QToolButton>

namespace dossiera {

namespace {

const QString kCalendarFile = QStringLiteral("Scadenze_e_Appuntamenti.ics");

// Builds the extra paragraph of the success message: empty for 0, a singular sentence for 1, and
// the plural text with the count otherwise, e.g. 3 gives "3 scadenze non sono state esportate…".
QString leftOutNote(int leftOut)
{
    if (leftOut == 0)
        return {};
    if (leftOut == 1)
        return QStringLiteral("Una scadenza non è stata esportata perché la sua data o la sua ora "
                              "non esiste.\r\n\r\n");
    return QStringLiteral("%1 scadenze non sono state esportate perché la loro data o la loro ora "
                          "non esiste.\r\n\r\n")
        .arg(leftOut);
}

} // namespace

TfrmExpScadenzario::TfrmExpScadenzario(QWidget *parent)
    : ArchiveExportDialog(parent, QStringLiteral("frmExpScadenzario"),
                          QStringLiteral(" Esporta archivio scadenze e appuntamenti"),
                          DeadlineOutput::grid(), DeadlineOutput::sheet())
{
    setHelpTopic(DiaryHelp::exportTopic());
    QToolButton *calendar = addCommandAfterExport(
        QStringLiteral("cmdCalendario"), QStringLiteral("oggi"), QStringLiteral("Esporta calendario"),
        QStringLiteral("Esporta le scadenze e gli appuntamenti dell'anno in un file di calendario "
                       "(iCalendar)."));
    connect(calendar, &QToolButton::clicked, this, &TfrmExpScadenzario::cmdCalendarioClick);
}

void TfrmExpScadenzario::cmdCalendarioClick()
{
    // With no year file set there is nothing to export, so the command does nothing.
    if (m_yearFile.isEmpty())
        return;
    int leftOut = 0;
    const ExportProcedure::Texts texts{
        QStringLiteral("Le scadenze e gli appuntamenti dell'anno saranno esportati in un file di "
                       "calendario, che si può importare in qualsiasi programma di calendario o "
                       "telefono.\r\n\r\nSi vuole esportare il calendario adesso?"),
        [&leftOut] {
            // Runs only after the job and reads leftOut through the reference, so the message
            // shows the count the job stored.
            return QStringLiteral("Il calendario è stato esportato con successo.\r\n\r\n") + leftOutNote(leftOut)
                   + QStringLiteral("Si vuole aprire il file del calendario?");
        },
        QStringLiteral("Attenzione: il sistema non permette di esportare il calendario.\n\r\n\r"
                       "Accertarsi che il file del calendario non sia già aperto."),
    };
    // The job has one step of progress. It returns Failed when the year file cannot be read or the
    // target cannot be replaced, and only a successful run stores the left-out count.
    ExportProcedure::run(this, kCalendarFile, texts, 1,
                         [&](const QString &path, const Spreadsheet::Progress &progress) {
                             const Clock &clock = Platform::clock();
                             const DiaryCalendar::YearCalendar calendar =
                                 DiaryCalendar::fromYearFile(m_yearFile, QDateTime(clock.today(), clock.now()));
                             if (!calendar.read || !replaceFile(path, calendar.bytes))
                                 return Spreadsheet::Outcome::Failed;
                             leftOut = calendar.leftOut;
                             progress(1);
                             return Spreadsheet::Outcome::Written;
                         });
}

} // namespace dossiera
