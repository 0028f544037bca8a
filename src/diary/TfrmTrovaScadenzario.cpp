/*
 * Builds the deadline search on the generic record search: the constructor hands it the deadline
 * record layout, the count caption and ten filter rows, each pairing a box name and label with a
 * record field. query runs the filters on the year file given to setYearFile, through
 * DiaryLists::search. pickMode decides from memory() whether a picked row is shown or ignored.
 */
#include "diary/TfrmTrovaScadenzario.h"

#include "diary/DiaryLists.h"
#include "diary/SchedaScadenza.h"
#include "output/ListPrintout.h"

namespace dossiera {

TfrmTrovaScadenzario::TfrmTrovaScadenzario(QWidget *owner)
    : RecordSearchDialog(owner, QStringLiteral("frmTrovaScadenzario"),
                         QStringLiteral(" Trova scadenze pagamenti in archivio"), SchedaScadenza::layout(),
                         QStringLiteral("Il presente elenco contiene %1 schede."),
                         {
                             {"txtData", "Data scadenza (gg/mm/aaaa):", u"Data"},
                             {"txtOra", "Ora appuntamento (hh:mm):", u"Ora"},
                             {"txtCliente", "Cognome e nome Cliente:", u"Cliente"},
                             {"txtCodFisc", "Codice fiscale Cliente:", u"CodFisc"},
                             {"txtOggetto", "Oggetto pratica:", u"Oggetto"},
                             {"txtProtocollo", "Protocollo n.", u"Protocollo"},
                             {"txtStato", "Stato avanzamento:", u"Stato"},
                             {"txtConsulente", "Consulente o curatore:", u"Consulente"},
                             {"txtDettagli", "Causale scadenza:", u"Dettagli"},
                             {"txtNote", "Note:", u"Note"},
                         })
{
    // The lambda reads listedLines() each time it is called, so the printout has the list as it
    // stands then.
    connectListPrintout(this, [this] { return listedLines(); });
}

ListQuery TfrmTrovaScadenzario::query(const SearchFilters &filters) const
{
    return DiaryLists::search(m_yearFile, filters);
}

RecordListDialog::Pick TfrmTrovaScadenzario::pickMode() const
{
    // Only an exact "Scadenzario" in memory() shows the pick; any other value, empty included,
    // makes picking do nothing.
    return memory() == QLatin1String("Scadenzario") ? Pick::Show : Pick::Nothing;
}

} // namespace dossiera
