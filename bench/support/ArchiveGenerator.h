#pragma once
// Writes plausible archives for the benchmarks: clients, cases and the
// deadlines of one year, in the program's record format, with the names,
// towns and subjects an Italian office holds. The same seed gives the same
// files.

#include <QString>

namespace dossiera::bench {

struct GeneratedArchives {
    QString clients;   // path of "Clienti.pro"
    QString cases;     // path of "Pratiche.pro"
    QString deadlines; // path of "2026.sca"
};

// Writes `count` records of each kind into folder (created if needed),
// unless files of that size are already there.
GeneratedArchives generateArchives(const QString &folder, int count);
// Only the clients: writes `count` of them into "Clienti.pro" in folder
// (unless a file of that size is there) and returns its path.
QString generateClients(const QString &folder, int count);

// The texts of one generated client, field by field in record order (the
// same texts the client file holds), for loading them elsewhere.
QStringList clientTexts(int index);

} // namespace dossiera::bench
