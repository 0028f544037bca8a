/*
 * Builds a one-page report from a screen's live controls and then prints it, previews it or saves
 * it as a PDF. An archive-specific CardOf function reads the screen through WidgetValues.
 * Printouts turns those values into a report stamped with the platform clock's date and time. run
 * then chooses print or preview. The PDF path replaces the file, warns on failure and asks before
 * opening it.
 */
#include "output/RecordPrintouts.h"

#include "output/ReportOutput.h"
#include "platform/Platform.h"
#include "platform/TMisc.h"
#include "storage/AppPaths.h"
#include "storage/FileReplace.h"
#include "ui/RecordForm.h"

#include <QCheckBox>
#include <QDateTime>
#include <QWidget>

#include <cerrno>

namespace dossiera::RecordPrintouts {

namespace {

// A screen's controls found by their names.
class WidgetValues : public ControlValues {
public:
    explicit WidgetValues(const QWidget *screen) : m_screen(screen) {}

    QString text(const QString &control) const override
    {
        // A null screen or a control not found gives an empty string.
        return m_screen ? RecordForm::textOf(m_screen->findChild<QWidget *>(control)) : QString();
    }
    bool checked(const QString &control) const override
    {
        const auto *box = m_screen ? m_screen->findChild<QCheckBox *>(control) : nullptr;
        // A missing checkbox counts as unchecked.
        return box && box->isChecked();
    }

private:
    const QWidget *m_screen;
};

QDateTime now()
{
    return QDateTime(Platform::clock().today(), Platform::clock().now());
}

void run(QWidget *owner, const Report &report, Action action)
{
    if (action == Action::Print)
        ReportOutput::print(owner, report);
    else
        ReportOutput::preview(owner, report);
}

} // namespace

void card(QWidget *screen, CardOf cardOf, Action action)
{
    run(screen, Printouts::card(cardOf(WidgetValues(screen)), now()), action);
}

void clientPdf(QWidget *screen, CardOf cardOf)
{
    const QString path = AppPaths::file(Printouts::kPdfFile);
    const Report report = Printouts::card(cardOf(WidgetValues(screen)), now());
    const QByteArray pdf = ReportOutput::pdf(report, Printouts::kPdfTitle);
    // Cleared so that the errno read below comes only from replaceFile.
    errno = 0;
    if (!replaceFile(path, pdf)) {
        // A read-only "Cliente.pdf" is refused without a system error.
        Platform::messages().warning(screen, Printouts::pdfFailure(errno ? errno : EACCES));
        return;
    }
    if (Platform::messages().confirm(screen, Printouts::pdfDoneQuestion()))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void documentList(QWidget *dialog, QWidget *caseScreen, Action action)
{
    // The case screen's values go first and the dialog's values second.
    run(dialog, Printouts::documentList(WidgetValues(caseScreen), WidgetValues(dialog), now()), action);
}

} // namespace dossiera::RecordPrintouts
