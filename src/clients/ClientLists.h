#pragma once
// What the client search and the recontact list read from "Clienti.pro":
// which clients they list and the row each client shows.

#include "storage/RecordSearch.h"

#include <QByteArray>

namespace dossiera::ClientLists {

// The client row of the search: name (26), "  Tel. ", contact (15), "  ",
// occupation (25), "  Prod. ", products (30), "  ", then the notes whole.
void searchRow(const char *record, QByteArray &out);
// The same row with the pending matters in place of the notes.
void recontactRow(const char *record, QByteArray &out);

// Every client the filters let through, in file order.
ListQuery search(const SearchFilters &filters);
// Every client whose recontact flag is "Sì", in file order.
ListQuery recontact();

} // namespace dossiera::ClientLists
