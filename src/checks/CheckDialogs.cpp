/*
 * Opens every check dialog through one template that makes the dialog with the caller as parent,
 * passes it the trimmed text, runs it modally and destroys it. taxCode() sends an all-digit text
 * to the VAT check instead.
 */
#include "checks/CheckDialogs.h"

#include "checks/Checks.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "storage/Text.h"

#include <QPointer>

namespace dossiera::CheckDialogs {

namespace {

template <typename Dialog>
void run(QWidget *caller, const QString &text)
{
    // Held by a guard: the caller may be destroyed while the dialog is up.
    QPointer<Dialog> dialog = new Dialog(caller);
    dialog->setText(Text::trimmed(text));
    dialog->exec();
    // Deleting a null pointer does nothing. If the caller, and the dialog with it, was destroyed
    // during exec(), the guard is null and nothing is deleted twice.
    delete dialog.data();
}

} // namespace

void taxCode(QWidget *caller, const QString &text)
{
    // The test trims the text itself, so an all-digit code with blanks around it still goes to the
    // VAT check.
    if (CodFiscNumerico(text))
        run<TfrmPartitaIva>(caller, text);
    else
        run<TfrmCodFisc>(caller, text);
}

void vatNumber(QWidget *caller, const QString &text)
{
    run<TfrmPartitaIva>(caller, text);
}

void creditCard(QWidget *caller, const QString &text)
{
    run<TfrmCarta>(caller, text);
}

void iban(QWidget *caller, const QString &text)
{
    run<TfrmIban>(caller, text);
}

} // namespace dossiera::CheckDialogs
