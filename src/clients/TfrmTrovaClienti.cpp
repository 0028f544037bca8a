/*
 * Sets up the shared record search dialog for the client archive: its caption, the summary line
 * for the count of cards found, and ten filter boxes, each tied by name to a client field. The
 * query itself is handed to ClientLists. What a picked row does depends on which window opened the
 * search, read from the dialog's memory text.
 */
#include "clients/TfrmTrovaClienti.h"

#include "clients/ClientLists.h"
#include "clients/SchedaCliente.h"
#include "output/ListPrintout.h"

namespace dossiera {

// Each filter entry gives the box's object name, its label and the name of the client field it
// matches.
TfrmTrovaClienti::TfrmTrovaClienti(QWidget *owner)
    : RecordSearchDialog(owner, QStringLiteral("frmTrovaClienti"), QStringLiteral(" Trova Clienti in archivio"),
                         SchedaCliente::layout(),
                         QStringLiteral("Il presente riepilogo contiene %1 schede."),
                         {
                             {"txtCliente", "Cognome e nome Cliente:", u"Cliente"},
                             {"txtComuneRes", "Comune di residenza:", u"ComuneRes"},
                             {"txtPartitaIva", "Partita IVA:", u"PartitaIva"},
                             {"txtCodFisc", "Codice fiscale:", u"CodFisc"},
                             {"txtDocumento", "Estremi documento:", u"Documento"},
                             {"txtOccupazione", "Occupazione:", u"Occupazione"},
                             {"txtProdotti", "Prodotti e servizi di interesse:", u"Prodotti"},
                             {"txtZona", "Zona di appartenenza:", u"Zona"},
                             {"txtQuestioni", "Questioni in sospeso:", u"Questioni"},
                             {"txtNote", "Note:", u"Note"},
                         })
{
    connectListPrintout(this, [this] { return listedLines(); });
}

ListQuery TfrmTrovaClienti::query(const SearchFilters &filters) const
{
    return ClientLists::search(filters);
}

// Any memory text other than "clienti" or "pratica" makes a pick do nothing.
RecordListDialog::Pick TfrmTrovaClienti::pickMode() const
{
    if (memory() == QLatin1String("clienti"))
        return Pick::Show;
    if (memory() == QLatin1String("pratica"))
        return Pick::Import;
    return Pick::Nothing;
}

} // namespace dossiera
