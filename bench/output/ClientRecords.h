/*
 * Produces a repeatable stream of filled client records from a private xorshift64* generator that
 * the constructor seeds. Each next() draws from fixed word lists and random digits, writes the
 * results into a record with the SchedaCliente layout, and returns the record's bytes. Every draw
 * goes through step(), so the order of the calls inside next() fixes the sequence. Reordering,
 * adding or removing a draw changes every later record for the same seed.
 */
#pragma once
// Plausible client records for the export benchmark: Italian names, towns
// and provinces, phone numbers and postcodes with leading zeros, tax codes,
// VAT numbers, IBANs, e-mail addresses and a few notes with accents and
// markup characters, the way an office fills its registry. The same seed
// gives the same records.

#include "clients/SchedaCliente.h"
#include "storage/RecordLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace dossiera::bench {

class ClientRecords {
public:
    // Two instances built with the same seed give identical streams of records.
    explicit ClientRecords(std::uint64_t seed = 20261212) : m_state(seed) {}

    // The bytes of the next client record.
    QByteArray next()
    {
        // The static lists are built once and shared by all instances. Empty entries in jobs and
        // notes leave those fields blank, and notes holds two empty entries out of seven.
        static const QStringList surnames{"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano",
                                          "Colombo", "Ricci", "Marino", "Greco", "Bruno", "Gallo",
                                          "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo",
                                          "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani"};
        static const QStringList names{"Mario", "Giuseppe", "Anna", "Maria", "Luca", "Giulia", "Marco",
                                       "Francesca", "Andrea", "Chiara", "Paolo", "Elena", "Niccolò",
                                       "Lucía", "Stefano", "Sara", "Davide", "Federica"};
        // Each town packs name, province and postcode as "Roma|RM|00184", which splits into
        // "Roma", "RM" and "00184". The postcode stays text, so its leading zeros survive.
        static const QStringList towns{"Roma|RM|00184", "Milano|MI|20121", "Napoli|NA|80133",
                                       "Torino|TO|10121", "Forlì|FC|47121", "Bologna|BO|40121",
                                       "Cefalù|PA|90015", "Aosta|AO|11100", "Genova|GE|16121",
                                       "Firenze|FI|50122", "Bari|BA|70121", "Sant'Agata Feltria|RN|47866"};
        static const QStringList jobs{"Commerciante", "Impiegato", "Libero professionista", "Artigiano",
                                      "Pensionato", "Medico", "Ingegnere", "Studente", ""};
        static const QStringList notes{"", "", "Preferisce essere chiamato al mattino",
                                       "Sollecito inviato; attendere risposta",
                                       "Pratica <urgente> & documenti da integrare",
                                       "Già cliente dal 2012, referenze ottime",
                                       "Rate trimestrali: 1/4 versato"};
        static const QStringList payments{"Bonifico bancario", "Contanti", "Assegno", "RID",
                                          "Carta di credito", "Bonifico a 30 gg. d.f."};

        Record r(SchedaCliente::layout());
        const QString surname = pick(surnames);
        const QString name = pick(names);
        const QStringList town = pick(towns).split(u'|');
        // The birth town is drawn separately from the residence, and only its name and province
        // are used.
        const QStringList birth = pick(towns).split(u'|');
        r.setText(u"Cliente", surname + u' ' + name);
        // The day runs 1 to 28, so the date is valid in any month. The month runs 1 to 12 and the
        // year 1930 to 2009.
        r.setText(u"DataNasc", QStringLiteral("%1/%2/%3").arg(1 + below(28), 2, 10, QLatin1Char('0'))
                                   .arg(1 + below(12), 2, 10, QLatin1Char('0')).arg(1930 + below(80)));
        r.setText(u"ComuneNasc", birth[0]);
        r.setText(u"ProvNasc", birth[1]);
        r.setText(u"Sesso", below(2) ? QStringLiteral("M") : QStringLiteral("F"));
        r.setText(u"Recapito", QStringLiteral("Via %1 %2").arg(pick(surnames)).arg(1 + below(200)));
        r.setText(u"IndirizzoRes", QStringLiteral("Via %1 %2").arg(pick(names)).arg(1 + below(200)));
        r.setText(u"ComuneRes", town[0]);
        r.setText(u"ProvRes", town[1]);
        r.setText(u"CapRes", town[2]);
        r.setText(u"Estremi", pick(payments));
        // The prefix is "0" followed by 10 to 98 (below(89) gives 0 to 88), then seven digits.
        // Mobiles use "3" followed by 20 to 98.
        r.setText(u"TelCasa", QStringLiteral("0%1 %2").arg(10 + below(89)).arg(digits(7)));
        r.setText(u"TelUff", below(2) ? QStringLiteral("0%1 %2").arg(10 + below(89)).arg(digits(6)) : QString());
        r.setText(u"TelCel", QStringLiteral("3%1 %2").arg(20 + below(79)).arg(digits(7)));
        r.setText(u"Email", QString(surname + u'.' + name).toLower().remove(u' ') + QStringLiteral("@esempio.it"));
        r.setText(u"CodFisc", taxCode(surname, name));
        // About one record in three gets a VAT number: "0" followed by ten digits, eleven
        // characters in all.
        r.setText(u"PartitaIva", below(3) == 0 ? QStringLiteral("0") + digits(10) : QString());
        r.setText(u"Iban", QStringLiteral("IT%1X0542811101%2").arg(10 + below(89)).arg(digits(12)));
        r.setText(u"Documento", QStringLiteral("C.I. A%1").arg(digits(7)));
        r.setText(u"Occupazione", pick(jobs));
        r.setText(u"Civile", below(2) ? QStringLiteral("Coniugato") : QStringLiteral("Celibe/nubile"));
        r.setText(u"Zona", town[0] + QStringLiteral(" centro"));
        r.setText(u"Note", pick(notes));
        // About one record in five is marked to be called back.
        r.setFlag(u"Ricontatta", below(5) == 0);
        return r.bytes();
    }

private:
    std::uint64_t step()
    {
        // xorshift64*: fast, and the same sequence on every machine.
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        return m_state * 0x2545F4914F6CDD1DULL;
    }
    // Keeps the top 31 bits of the output and reduces them modulo n, giving 0 to n-1. n must be
    // positive.
    int below(int n) { return int((step() >> 33) % std::uint64_t(n)); }
    // Returns a reference into the caller's list, so it stays valid only while that list lives.
    // The static lists in next() outlive every call.
    const QString &pick(const QStringList &list) { return list.at(below(int(list.size()))); }
    // Each digit is a separate draw, and leading zeros are kept, e.g. "0071234".
    QString digits(int count)
    {
        QString out;
        for (int i = 0; i < count; ++i)
            out += QChar(u'0' + below(10));
        return out;
    }
    // The code has 16 characters: six letters, two digits, a letter from A to L, two digits, a
    // letter, three digits and a letter. The "XXXXXX" padding guarantees six letters. "De Luca"
    // plus "Anna" gives "DELUCAANNAXXXXXX", which is cut to "DELUCA".
    QString taxCode(const QString &surname, const QString &name)
    {
        const QString letters = QString(surname + name + QStringLiteral("XXXXXX")).toUpper().remove(u' ').remove(u'\'');
        return letters.left(6) + digits(2) + QChar(u'A' + below(12)) + digits(2) + QChar(u'A' + below(26))
               + digits(3) + QChar(u'A' + below(26));
    }

    // All of the generator's state: the value after the last shift, not the multiplied output.
    std::uint64_t m_state;
};

} // namespace dossiera::bench
