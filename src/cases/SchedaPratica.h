#pragma once
// The case record: one case of the office, 59 text fields back to back, 5075
// bytes, kept in "Pratiche.pro" next to the program. Only the case screen
// writes it; the case search, the urgent list and the export read it.
//
// Fields in record order (capacity in characters):
//   Oggetto 250, Tipologia 50, Protocollo 30, Apertura 10, Chiusura 10,
//   Stato 30, Documenti 250, Uffici 250, Consulente 50, Cliente 50,
//   Recapito 50, IndirizzoRes 50, ComuneRes 50, ProvRes 2, CapRes 5,
//   CodFisc 16, PartitaIva 11, Saldati 250, Sospesi 250, Note 250,
//   Urgente (flag), Doc01..Doc32 50 each, File01..File03 250 each,
//   Desc01..Desc03 250 each.

#include "storage/RecordLayout.h"

#include <QByteArray>

#include <QString>
#include <QStringList>

namespace dossiera::SchedaPratica {

inline constexpr int kSize = 5075;
inline constexpr int kDocumentLines = 32;
inline constexpr int kDocumentLineLength = 50;
inline constexpr int kAttachments = 3;

const RecordLayout &layout();
// "Pratiche.pro".
const QString &fileName();

// "Doc01" ... "Doc32" for line 1 ... 32.
QString documentField(int line);

// The progress states offered on the case screen. Any other text is stored
// as typed: nothing in the program compares a case's state with these.
const QStringList &suggestedStates();

// The one-line text that the case search and the urgent list show for a case
// and use again to find it after a double click (shown in a fixed-pitch
// font so that the columns line up).
QString summaryRow(const Record &record);
// The same row appended to `out` in the code page, from a stored record.
void summaryRowBytes(const char *record, QByteArray &out);

} // namespace dossiera::SchedaPratica
