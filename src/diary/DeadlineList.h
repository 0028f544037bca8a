#pragma once
// The rows of the imminent, daily and monthly deadline lists: which records
// of a year file are listed, what each of the 21 columns shows, and the
// chronological order of the rows.

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace dossiera {

class DeadlineList {
public:
    enum Column {
        colNum,
        colData,
        colOraApp,
        colCliente,
        colCodFisc,
        colRecapito,
        colOggetto,
        colTipologia,
        colProtocollo,
        colApertura,
        colChiusura,
        colStato,
        colConsulente,
        colDettagli,
        colOfficina,
        colCosto,
        colContatto,
        colDaConfermare,
        colEffettuata,
        colNote,
        colCodice,
        ColumnCount
    };

    // One grid row: ColumnCount texts.
    using Row = QStringList;

    // Whether a stored record (1328 bytes) is listed; nothing when the record
    // cannot be read, which ends the filling.
    using Filter = std::function<std::optional<bool>(const char *record)>;

    struct Result {
        // The file was read and the rows below replace the grid's rows. False
        // when the file holds no record (or could not even be opened): the
        // grid keeps the rows it had.
        bool replaced = false;
        // Every record was read; the rows are in chronological order.
        // Otherwise the rows gathered before the failure, in file order.
        bool complete = false;
        std::vector<Row> rows;
    };

    static const QStringList &headers();

    // Reads the year file in file order, keeps the records that pass the
    // filter (numbering them 1, 2, ... in that order in column 0), then sorts
    // the rows chronologically. A missing file is created empty.
    static Result collect(const QString &fileName, const Filter &filter);

    // The row of a stored record.
    static Row rowOf(const char *record, int number);
    // Sorts rows by their "Codice univoco" column; equal keys in no set order.
    static void sortChronologically(std::vector<Row> &rows);

    // The filters of the three lists.
    static Filter imminentOn(const QDate &today);
    static Filter onDay(const QDate &day);
    static Filter inMonthOf(const QDate &date);

    // The year files read by the lists.
    static QString fileOfYear(const QDate &date);
};

} // namespace dossiera
