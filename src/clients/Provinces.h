#pragma once
// The two-letter province codes offered in the province boxes of the client
// and case windows. They are suggestions: any two characters may be typed.

#include <QStringList>

namespace dossiera::Provinces {

// The 112 codes in the order they are offered.
const QStringList &codes();

} // namespace dossiera::Provinces
