/*
 * Runs an export from start to finish: run asks before starting, resolves the file in the data
 * folder, lets the writer fill it while a progress dialog counts rows and offers cancelling, then
 * shows the failure message or offers to open the file. A file-wide flag, held for the whole of
 * run, makes any overlapping call return false at once and is what running() reports. The
 * spreadsheet overload supplies the program's spreadsheet texts and wraps Spreadsheet::write as
 * the writer.
 */
#include "output/ExportProcedure.h"

#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "storage/AppPaths.h"

#include <QProgressDialog>

namespace dossiera::ExportProcedure {

namespace {

// True from the start of run until it returns, including while its confirmation dialogs are open.
bool g_running = false;

// Clears the flag on every way out of run, early returns and exceptions included.
class RunningFlag {
public:
    RunningFlag() { g_running = true; }
    ~RunningFlag() { g_running = false; }
};

// Shown when an export lasts long enough to be noticed; the user may cancel.
class ExportProgress {
public:
    ExportProgress(QWidget *parent, int rowCount)
        : m_dialog(QStringLiteral("Esportazione in corso..."), QStringLiteral("Annulla"), 0, rowCount, parent),
          m_rowCount(rowCount)
    {
        m_dialog.setObjectName(QStringLiteral("frmProgresso"));
        m_dialog.setWindowTitle(QStringLiteral(" Esportazione dei dati"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog appears only if the export looks like it will take more than half a second.
        m_dialog.setMinimumDuration(500);
        // Neither closed nor reset on reaching the maximum, so it stays until destroyed and
        // wasCanceled stays readable.
        m_dialog.setAutoClose(false);
        m_dialog.setAutoReset(false);
        m_dialog.setValue(0);
    }

    bool report(int rowsWritten)
    {
        m_dialog.setLabelText(QStringLiteral("Esportazione in corso: %1 righe scritte su %2.")
                                  .arg(rowsWritten)
                                  .arg(m_rowCount));
        // Clamped so a writer reporting more rows than announced still fills the bar; on a modal
        // dialog setValue processes pending events, which is how a click on Annulla gets noticed.
        m_dialog.setValue(std::min(rowsWritten, m_rowCount)); // handles events while modal
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
    int m_rowCount;
};

} // namespace

const Texts &spreadsheetTexts()
{
    static const Texts texts{
        QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del "
                       "numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
        [] {
            return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                  "Si vuole aprire il file di Excel?");
        },
        QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                       "Accertarsi che il file di Excel non sia già aperto."),
    };
    return texts;
}

bool running()
{
    return g_running;
}

bool run(QWidget *parent, const QString &fileName, const Texts &texts, int rowCount, const Writer &write)
{
    if (g_running)
        return false;
    RunningFlag flag;
    if (!Platform::messages().confirm(parent, texts.askBefore))
        return false;
    const QString path = AppPaths::file(fileName);
    Spreadsheet::Outcome outcome = Spreadsheet::Outcome::Failed;
    try {
        // The dialog lives only inside the try block, so it is gone before the failure or open
        // message appears.
        ExportProgress progress(parent, rowCount);
        outcome = write(path, [&progress](int rows) { return progress.report(rows); });
    } catch (...) {
        outcome = Spreadsheet::Outcome::Failed; // out of memory, or any other surprise
    }
    if (outcome == Spreadsheet::Outcome::Cancelled)
        return false;
    if (outcome == Spreadsheet::Outcome::Failed) {
        Platform::messages().plain(parent, texts.failure);
        return false;
    }
    // askOpen is only called now, after a successful write, so its text can depend on the writing.
    if (Platform::messages().confirm(parent, texts.askOpen()))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
    return true;
}

bool run(QWidget *parent, const Spreadsheet::Sheet &sheet, int rowCount,
         const Spreadsheet::RowWriter &cells)
{
    return run(parent, sheet.fileName, spreadsheetTexts(), rowCount,
               [&](const QString &path, const Spreadsheet::Progress &progress) {
                   return Spreadsheet::write(path, sheet, rowCount, cells, progress);
               });
}

} // namespace dossiera::ExportProcedure
