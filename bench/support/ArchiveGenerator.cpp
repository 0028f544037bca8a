/*
 * Writes the benchmark archives from per-record generators. Record i of each kind seeds its own
 * Random from i plus an offset fixed for that kind, so record i comes out the same whatever the
 * count, and clientTexts can rebuild a client without reading the file. writeRecords leaves alone
 * any file that already has the expected size; otherwise it fills one Record per index through a
 * callback and writes them in large blocks. generateArchives writes the clients through
 * generateClients, then the cases and the 2026 deadlines, each in its own type's layout.
 */
#include "ArchiveGenerator.h"

#include "cases/SchedaPratica.h"
#include "clients/SchedaCliente.h"
#include "diary/SchedaScadenza.h"
#include "storage/RecordLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>

namespace dossiera::bench {

namespace {

// The word pools the generators draw from. Changing the order or contents of a pool changes every
// record built from it. Existing files of the right size are not regenerated, though, so old files
// keep their old texts.
const QStringList kSurnames{
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino",
    "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo",
    "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso",
    "Ferrara", "Galli", "Martini", "Leone", "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo",
    "Serra", "Coppola", "De Santis", "D'Angelo", "Marchetti", "Parisi", "Villa", "Conte",
    "Ferraro", "Ferri", "Fabbri", "Bianco", "Marini", "Grasso", "Valentini", "Messina", "Sala",
    "De Angelis", "Gatti", "Pellegrini", "Palumbo", "Sanna", "Farina", "Rossini", "Monti",
    "Cattaneo", "Morelli", "Amato", "Silvestri", "Mazza", "Testa", "Grassi", "Pellegrino",
    "Carbone", "Giuliani", "Benedetti", "Barone", "Rossetti", "Caputo", "Montanari", "Guerra",
    "Palmieri", "Bernardi", "Martino", "Fiore", "De Rosa", "Ferretti", "Bellini", "Basile",
    "Riva", "Donati", "Piras", "Vitali", "Battaglia", "Sartori", "Neri", "Costantini", "Milani",
    "Pagano", "Ruggiero", "Sorrentino", "D'Amico", "Orlando", "Damico", "Negri"};
const QStringList kNames{
    "Mario", "Giuseppe", "Anna", "Maria", "Luca", "Francesca", "Marco", "Giulia", "Andrea",
    "Chiara", "Paolo", "Sara", "Giovanni", "Laura", "Roberto", "Elena", "Stefano", "Silvia",
    "Alessandro", "Valentina", "Francesco", "Federica", "Antonio", "Martina", "Matteo", "Paola",
    "Davide", "Alessia", "Simone", "Roberta", "Lorenzo", "Cristina", "Nicola", "Monica"};
const QStringList kTowns{
    "Roma", "Milano", "Napoli", "Torino", "Palermo", "Genova", "Bologna", "Firenze", "Bari",
    "Catania", "Venezia", "Verona", "Messina", "Padova", "Trieste", "Brescia", "Parma", "Taranto",
    "Prato", "Modena", "Reggio Calabria", "Reggio Emilia", "Perugia", "Ravenna", "Livorno",
    "Cagliari", "Foggia", "Rimini", "Salerno", "Ferrara", "Sassari", "Latina", "Monza", "Siracusa",
    "Pescara", "Bergamo", "Forlì", "Trento", "Vicenza", "Terni", "Bolzano", "Novara", "Piacenza",
    "Ancona", "Andria", "Arezzo", "Udine", "Cesena", "Lecce", "Imola", "San Lazzaro di Savena"};
const QStringList kProvinces{"RM", "MI", "NA", "TO", "PA", "GE", "BO", "FI", "BA", "CT", "VE", "VR"};
const QStringList kStreets{"Via Roma", "Via Garibaldi", "Corso Italia", "Via Mazzini", "Piazza Verdi",
                           "Via Dante", "Viale Europa", "Via Cavour", "Via Matteotti", "Via Marconi"};
const QStringList kJobs{"Commerciante", "Impiegato", "Libero professionista", "Pensionato",
                        "Artigiano", "Insegnante", "Medico", "Ingegnere", "Agricoltore",
                        "Imprenditore", "Studente", "Casalinga", "Avvocato", "Geometra"};
const QStringList kProducts{"Contabilità", "Dichiarazione dei redditi", "Consulenza del lavoro",
                            "Successioni", "Pratiche catastali", "Contratti di locazione",
                            "Assicurazioni", "Mutui", "Visure", "Paghe e contributi"};
// The two empty entries make an empty note come up in 2 of every 9 picks.
const QStringList kNotes{"", "", "Preferisce essere chiamato al mattino", "Cliente storico",
                         "Inviare il preventivo", "Richiamare a fine mese", "Pagamento puntuale",
                         "Documentazione incompleta", "Segnalato da un altro cliente"};
const QStringList kSubjects{"Successione", "Dichiarazione dei redditi", "Compravendita immobile",
                            "Ricorso tributario", "Contratto di locazione", "Pratica edilizia",
                            "Separazione consensuale", "Costituzione società", "Recupero crediti",
                            "Variazione catastale", "Richiesta di mutuo", "Pensione di reversibilità"};
const QStringList kStates{"Aperta", "In lavorazione", "Sospesa", "Non saldata", "Chiusa e saldata"};
const QStringList kReasons{"Rata IMU", "Versamento IVA", "Udienza", "Scadenza F24", "Rinnovo contratto",
                           "Appuntamento in studio", "Saldo parcella", "Rata mutuo", "Bollo auto",
                           "Consegna documenti"};

// A small deterministic generator (xorshift).
class Random {
public:
    // The seed sets the state with 64-bit wrapping arithmetic. The state must not be zero, because
    // a zero state stays zero under the shifts below.
    explicit Random(quint64 seed) : m_state(seed * 2654435761u + 1) {}
    quint64 next()
    {
        // Each call advances the state by three shift-and-xor steps and returns the new state, so
        // every draw depends on all the draws before it.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // Returns a value from 0 to n-1; for example, below(28) gives 0 to 27. n must be positive,
    // because n = 0 would divide by zero.
    int below(int n) { return int(next() % quint64(n)); }
    // Returns a reference into the list, so the list must outlive the result. All the pools above
    // are non-empty, which keeps the call to below() valid.
    const QString &pick(const QStringList &list) { return list.at(below(int(list.size()))); }
    // Each digit is a separate draw and leading zeros are kept, so digits(5) can give "04213".
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + below(10));
        return s;
    }

private:
    quint64 m_state;
};

// A missing file reports size 0, so with a count of 0 the file counts as present and is never
// created.
bool hasSize(const QString &path, qint64 size)
{
    return QFileInfo(path).size() == size;
}

// Only the size is compared, not the contents. A file of the right length but from other
// generators is kept as it is.
void writeRecords(const QString &path, int count, const RecordLayout &layout,
                  const std::function<void(int, Record &)> &fill)
{
    if (hasSize(path, qint64(count) * layout.size()))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    Record record(layout);
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        // Each record is reset from an empty byte array before its fill, so record i does not
        // inherit fields from record i-1.
        record.setBytes(QByteArray());
        fill(i, record);
        block += record.bytes();
        // Writes when the block passes 8 MiB (8,388,608 bytes) or at the last record. With
        // 3372-byte client records that is every 2488 records, because 2487 × 3372 = 8,386,164 is
        // still under the limit.
        if (block.size() > (8 << 20) || i + 1 == count) {
            file.write(block);
            block.clear();
        }
    }
}

// The day is drawn first, then the month, both zero-padded; day 5 and month 3 give "05/03/2026".
// Days stop at 28, so every month is valid.
QString date(Random &r)
{
    return QStringLiteral("%1/%2/2026").arg(1 + r.below(28), 2, 10, QLatin1Char('0'))
        .arg(1 + r.below(12), 2, 10, QLatin1Char('0'));
}

} // namespace

// The values of a braced list are evaluated left to right, so the draws happen in the listed order
// after surname, name and town. Adding or moving one draw shifts every later field.
// generateClients reads texts.at(f) for each field of the layout, so this list (36 entries) must
// keep the layout's field order and cover every field.
QStringList clientTexts(int i)
{
    Random r(quint64(i) + 17);
    const QString surname = r.pick(kSurnames);
    const QString name = r.pick(kNames);
    const QString town = r.pick(kTowns);
    return {
        surname + u' ' + name,                                  // Cliente
        date(r).replace(QLatin1String("2026"), QString::number(1940 + r.below(65))), // DataNasc
        r.pick(kTowns),                                          // ComuneNasc
        r.pick(kProvinces),                                      // ProvNasc
        r.below(2) ? QStringLiteral("M") : QStringLiteral("F"),  // Sesso
        QStringLiteral("3%1 %2").arg(r.digits(2), r.digits(7)),  // Recapito
        QStringLiteral("%1 %2").arg(r.pick(kStreets)).arg(1 + r.below(200)), // IndirizzoRes
        r.pick(kProvinces),                                      // ProvRes
        town,                                                    // ComuneRes
        r.digits(5),                                             // CapRes
        r.below(2) ? QStringLiteral("Bonifico bancario") : QStringLiteral("Contanti"), // Estremi
        QStringLiteral("0%1 %2").arg(r.digits(2), r.digits(6)),  // TelCasa
        r.below(3) ? QString() : QStringLiteral("0%1 %2").arg(r.digits(2), r.digits(6)), // TelUff
        QStringLiteral("3%1 %2").arg(r.digits(2), r.digits(7)),  // TelCel
        QString(),                                               // Fax
        QStringLiteral("%1.%2@example.it").arg(name.toLower(), QString(surname).remove(u' ').remove(u'\'').toLower()),
        QStringLiteral("RSSMRA%1A01H501Z").arg(r.digits(2)),     // CodFisc
        QString(), QString(),                                    // Carta, ScadeCarta
        r.below(4) ? QString() : r.digits(11),                   // PartitaIva
        QString(),                                               // Iban
        QStringLiteral("C.I. AX%1").arg(r.digits(7)),            // Documento
        r.pick(kJobs),                                           // Occupazione
        r.below(2) ? QStringLiteral("Coniugato") : QStringLiteral("Celibe"), // Civile
        QString(),                                               // Titoli
        r.pick(kProducts),                                       // Prodotti
        r.below(2) ? QStringLiteral("Centro") : QStringLiteral("Periferia"), // Zona
        r.below(5) ? QString() : QStringLiteral("Rinnovo del contratto"), // Questioni
        r.pick(kNotes),                                          // Note
        r.below(10) ? QStringLiteral("No") : QStringLiteral("Sì"), // Ricontatta
        QString(), QString(), QString(), QString(), QString(), QString(),
    };
}

// Creates the folder when needed. The path is returned even when the file was already there and
// left unwritten.
QString generateClients(const QString &folder, int count)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(SchedaCliente::fileName());
    writeRecords(path, count, SchedaCliente::layout(), [](int i, Record &record) {
        const QStringList texts = clientTexts(i);
        for (int f = 0; f < record.layout().fieldCount(); ++f) {
            // A flag field is set only when its text is exactly "Sì". Any other text, including
            // "No" or an empty one, leaves it clear.
            if (record.layout().isFlag(f))
                record.setFlag(f, texts.at(f) == QStringLiteral("Sì"));
            else
                record.setText(f, texts.at(f));
        }
    });
    return path;
}

GeneratedArchives generateArchives(const QString &folder, int count)
{
    QDir().mkpath(folder);
    // The three paths are built before anything is written and are returned whether or not each
    // file was rewritten.
    GeneratedArchives out{QDir(folder).filePath(SchedaCliente::fileName()),
                          QDir(folder).filePath(SchedaPratica::fileName()),
                          QDir(folder).filePath(SchedaScadenza::yearFileName(2026))};

    // Its return value is not needed here, because out.clients already holds the same path.
    generateClients(folder, count);

    writeRecords(out.cases, count, SchedaPratica::layout(), [](int i, Record &record) {
        // Different offsets keep the kinds on different sequences. Case i and client j would share
        // a seed only when j = i + 999986, which is beyond any count these benchmarks use.
        Random r(quint64(i) + 1000003);
        // Fields are set here by their names, while the deadline fields below use the constants of
        // SchedaScadenza.
        record.setText(u"Oggetto", r.pick(kSubjects) + u' ' + r.pick(kSurnames));
        record.setText(u"Tipologia", r.below(2) ? QStringLiteral("Civile") : QStringLiteral("Fiscale"));
        // Protocol numbers run from 1, so record 0 gets "1/2026".
        record.setText(u"Protocollo", QStringLiteral("%1/2026").arg(i + 1));
        record.setText(u"Apertura", date(r));
        record.setText(u"Stato", r.pick(kStates));
        record.setText(u"Documenti", QStringLiteral("Atto, visura, documento di identità"));
        record.setText(u"Consulente", QStringLiteral("Dott. ") + r.pick(kSurnames));
        record.setText(u"Cliente", r.pick(kSurnames) + u' ' + r.pick(kNames));
        record.setText(u"Recapito", QStringLiteral("3%1 %2").arg(r.digits(2), r.digits(7)));
        record.setText(u"ComuneRes", r.pick(kTowns));
        record.setText(u"CodFisc", QStringLiteral("VRDLGU%1A01H501Z").arg(r.digits(2)));
        record.setText(u"Note", r.pick(kNotes));
        record.setFlag(u"Urgente", r.below(8) == 0);
    });

    writeRecords(out.deadlines, count, SchedaScadenza::layout(), [](int i, Record &record) {
        using S = SchedaScadenza;
        Random r(quint64(i) + 7000001);
        // Day and month are drawn separately, and the day stops at 28, so every combination is a
        // real date.
        const int day = 1 + r.below(28), month = 1 + r.below(12);
        const QString dd = QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        const QString hh = QStringLiteral("%1").arg(8 + r.below(10), 2, 10, QLatin1Char('0'));
        const QString mm = r.below(2) ? QStringLiteral("00") : QStringLiteral("30");
        record.setText(S::Giorno, dd);
        record.setText(S::Mese, S::monthName(month));
        record.setText(S::Anno, QStringLiteral("2026"));
        // Built from the same dd and month as Giorno and Mese, so the full date always agrees with
        // them; for example, day 9 and month 11 give "09/11/2026".
        record.setText(S::Data, QStringLiteral("%1/%2/2026").arg(dd).arg(month, 2, 10, QLatin1Char('0')));
        record.setText(S::OreApp, hh);
        record.setText(S::MinutiApp, mm);
        record.setText(S::Ora, hh + u':' + mm);
        // Any whole number from 0 to 29.
        record.setText(S::Avviso, QString::number(r.below(30)));
        record.setText(S::Cliente, r.pick(kSurnames) + u' ' + r.pick(kNames));
        record.setText(S::Oggetto, r.pick(kSubjects));
        record.setText(S::Dettagli, r.pick(kReasons));
        // Amounts from "0,00" to "1999,00", written with a decimal comma.
        record.setText(S::Costo, QStringLiteral("%1,00").arg(r.below(2000)));
        record.setFlag(S::DaConfermare, r.below(5) == 0);
        record.setFlag(S::Effettuata, r.below(2) == 0);
    });
    return out;
}

} // namespace dossiera::bench
