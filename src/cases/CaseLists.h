#pragma once
// What the case search and the urgent list read from "Pratiche.pro": which
// cases they list, each by its summary row, sorted by the row text.

#include "storage/RecordSearch.h"

namespace dossiera::CaseLists {

// Every case the filters let through.
ListQuery search(const SearchFilters &filters);
// Every case whose urgent flag is "Sì".
ListQuery urgent();

} // namespace dossiera::CaseLists
