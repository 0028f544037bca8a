#pragma once
// The client record: one client of the registry "Clienti.pro", 36 text fields
// (3372 bytes). Each field is named after the control of the client screen
// that edits it (txtCliente edits Cliente, chkRicontatta the flag Ricontatta,
// the hidden labels lblFile01... the attachment slots).

#include "storage/RecordLayout.h"

#include <QString>

namespace dossiera {

class SchedaCliente {
public:
    static constexpr int kSize = 3372;

    // The field table, in file order.
    static const RecordLayout &layout();
    // The client archive, next to the executable.
    static QString fileName();
};

} // namespace dossiera
