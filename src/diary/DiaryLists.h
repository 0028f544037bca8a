#pragma once
// What the deadline search and the payment and appointment lists read from
// a year file: which deadlines they list and the row each shows, sorted by
// the row text.

#include "storage/RecordSearch.h"

#include <QByteArray>
#include <QString>

namespace dossiera::DiaryLists {

// The deadline list row: reason (30), "  Data: ", date (10), "  Ora: ",
// time (5), "  Cliente: ", client (28), "  ", subject (30), "  € ", amount.
void deadlineRow(const char *record, QByteArray &out);

// Every deadline of the year file that the filters let through.
ListQuery search(const QString &yearFile, const SearchFilters &filters);

enum class Flagged {
    PaymentToMake,     // Effettuata is "No"
    PaymentMade,       // Effettuata is "Sì"
    AppointmentToConfirm, // DaConfermare is "Sì"
};
ListQuery flagged(const QString &yearFile, Flagged which);

} // namespace dossiera::DiaryLists
