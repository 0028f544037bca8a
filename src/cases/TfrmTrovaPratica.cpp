/*
 * Specializes the generic record search dialog for cases. The constructor hands it the case
 * layout, the summary sentence and ten filter boxes, each given as a box name, a label and two
 * field names. query() turns the filled filters into a case list query. pickMode() decides what a
 * double click does, from the dialog's memory text.
 */
#include "cases/TfrmTrovaPratica.h"

#include "cases/CaseLists.h"
#include "cases/SchedaPratica.h"
#include "output/ListPrintout.h"

namespace dossiera {

TfrmTrovaPratica::TfrmTrovaPratica(QWidget *owner)
    : RecordSearchDialog(owner, QStringLiteral("frmTrovaPratica"), QStringLiteral(" Trova pratiche in archivio"),
                         SchedaPratica::layout(),
                         QStringLiteral("Il presente riepilogo contiene %1 schede."),
                         {
                             {"txtOggetto", "Oggetto pratica:", u"Oggetto", "effCampo01"},
                             {"txtTipologia", "Tipologia:", u"Tipologia", "effCampo02"},
                             {"txtProtocollo", "Protocollo n.", u"Protocollo", "effCampo09"},
                             {"txtApertura", "Data apertura (gg/mm/aaaa):", u"Apertura", "effCampo10"},
                             {"txtStato", "Stato avanzamento:", u"Stato", "effCampo05"},
                             {"txtDocumenti", "Documenti principali:", u"Documenti", "effCampo06"},
                             {"txtCliente", "Cognome e nome Cliente:", u"Cliente", "effCampo07"},
                             {"txtCodFisc", "Codice fiscale Cliente:", u"CodFisc", "effCampo08"},
                             {"txtConsulente", "Consulente o curatore:", u"Consulente", "effCampo03"},
                             {"txtNote", "Note:", u"Note", "effCampo04"},
                         })
{
    // The lambda asks for listedLines() only when the printout needs them, so it prints the rows
    // listed at that moment rather than those present at construction.
    connectListPrintout(this, [this] { return listedLines(); });
}

ListQuery TfrmTrovaPratica::query(const SearchFilters &filters) const
{
    return CaseLists::search(filters);
}

RecordListDialog::Pick TfrmTrovaPratica::pickMode() const
{
    // The memory text names the opener and the match is exact. "pratica" shows the picked case and
    // "scadenzario" imports it; any other text, an empty one included, makes a pick do nothing.
    if (memory() == QLatin1String("pratica"))
        return Pick::Show;
    if (memory() == QLatin1String("scadenzario"))
        return Pick::Import;
    return Pick::Nothing;
}

} // namespace dossiera
