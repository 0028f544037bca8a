// How fast the searches and lists are on a large archive, next to a raw read
// of the same file and to SQLite's full-scan LIKE over the same rows, and
// how much memory a listed row holds.
//
//   bench_search [folder]   (default: search-data next to the executable)
//
// The archives (100,000 clients, cases and deadlines) are generated once
// into the folder. Every figure is the median of several runs on a warm
// page cache. Exits non-zero when a target is missed.

#include "ArchiveGenerator.h"

#include "cases/CaseLists.h"
#include "clients/ClientLists.h"
#include "clients/SchedaCliente.h"
#include "storage/AppPaths.h"
#include "storage/RecordSearch.h"
#include "ui/RowListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QGuiApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace dossiera;

namespace {

constexpr int kRecords = 100000;
// An odd count makes the median a single measured value, the fifth of nine.
constexpr int kRuns = 9;

// Targets.
constexpr double kSearchVsSqlite = 1.0;
// Compares the empty case search, including the list model filling, with a raw read of the cases
// file.
constexpr double kSortedCasesVsRawRead = 1.5;
// For example, 25,000,000 bytes over 100,000 listed rows is exactly 250.
constexpr double kBytesPerRow = 250;

// Milliseconds, median of kRuns after one warm-up run.
double medianMs(const std::function<void()> &run)
{
    // The untimed first run warms the page cache and the first allocations.
    run();
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Reads the whole file in 1 MiB preads at rising offsets and returns the bytes read. It stops at
// end of file or at the first error.
qint64 rawRead(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        qFatal("cannot open %s", qPrintable(path));
    std::vector<char> buffer(1 << 20);
    qint64 total = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, buffer.data(), buffer.size(), off_t(total));
        if (n <= 0)
            break;
        total += n;
    }
    ::close(fd);
    return total;
}

// The SQLite reference keeps every client field as a TEXT column. A database file left by an
// earlier run is reused as it is.
class Sqlite {
public:
    explicit Sqlite(const QString &path)
    {
        // The check comes before opening because sqlite3_open creates a missing file.
        const bool fresh = !QFile::exists(path);
        if (sqlite3_open(QFile::encodeName(path).constData(), &m_db) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
        if (fresh)
            load();
    }
    ~Sqlite() { sqlite3_close(m_db); }

    // The rows of the clients matching the query, as the client search lists them.
    int query(const char *sql)
    {
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
        int rows = 0;
        qint64 bytes = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            // The six columns match the SELECT lists below. Summing their byte lengths makes
            // SQLite produce every value.
            for (int c = 0; c < 6; ++c)
                bytes += sqlite3_column_bytes(statement, c);
        }
        sqlite3_finalize(statement);
        // Keeping the sum in m_sink stops the column reads from being dropped.
        m_sink += bytes;
        return rows;
    }

private:
    void exec(const char *sql) { sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

    void load()
    {
        const RecordLayout &layout = SchedaCliente::layout();
        // posizione holds the 1-based record number, followed by one column per layout field,
        // named after it.
        QString create = QStringLiteral("CREATE TABLE clienti (posizione INTEGER");
        QString insert = QStringLiteral("INSERT INTO clienti VALUES (?");
        for (int f = 0; f < layout.fieldCount(); ++f) {
            create += QStringLiteral(", ") + layout.name(f) + QStringLiteral(" TEXT");
            insert += QStringLiteral(", ?");
        }
        exec(create.append(u')').toUtf8().constData());
        // One transaction commits all 100,000 inserts together instead of one by one.
        exec("BEGIN");
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(m_db, insert.append(u')').toUtf8().constData(), -1, &statement, nullptr);
        for (int i = 0; i < kRecords; ++i) {
            const QStringList texts = bench::clientTexts(i);
            sqlite3_bind_int(statement, 1, i + 1);
            for (int f = 0; f < texts.size(); ++f) {
                const QByteArray utf8 = texts.at(f).toUtf8();
                // Parameter 1 is posizione, so field f binds at f + 2. SQLITE_TRANSIENT makes
                // SQLite copy the text before utf8 is destroyed.
                sqlite3_bind_text(statement, f + 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(statement);
            // The reset lets the same prepared statement insert the next row.
            sqlite3_reset(statement);
        }
        sqlite3_finalize(statement);
        exec("COMMIT");
    }

    sqlite3 *m_db = nullptr;
    qint64 m_sink = 0;
};

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so the benchmark runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv); // the list model measures rows with a font
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QCoreApplication::applicationDirPath() + QStringLiteral("/search-data");
    std::printf("archives in %s\n", qPrintable(folder));
    std::fflush(stdout);
    const bench::GeneratedArchives files = bench::generateArchives(folder, kRecords);
    AppPaths::setDataDir(folder);
    // The database sits beside the archives, so it is loaded only on the first run in a folder.
    Sqlite sqlite(QDir(folder).filePath(QStringLiteral("clienti.sqlite")));

    SearchFilters oneFilter;
    // SQLite's LIKE ignores ASCII case, so "%ross%" also matches "Rossi".
    oneFilter.add(SchedaCliente::layout(), u"Cliente", QStringLiteral("ross"));
    SearchFilters twoFilters = oneFilter;
    twoFilters.add(SchedaCliente::layout(), u"ComuneRes", QStringLiteral("bolo"));
    const char *oneSql = "SELECT posizione, Cliente, Recapito, Occupazione, Prodotti, Note FROM clienti "
                         "WHERE Cliente LIKE '%ross%'";
    const char *twoSql = "SELECT posizione, Cliente, Recapito, Occupazione, Prodotti, Note FROM clienti "
                         "WHERE Cliente LIKE '%ross%' AND ComuneRes LIKE '%bolo%'";

    // The same answers from both sides.
    const int ours1 = collectRows(ClientLists::search(oneFilter)).rows.size();
    const int ours2 = collectRows(ClientLists::search(twoFilters)).rows.size();
    const int theirs1 = sqlite.query(oneSql);
    const int theirs2 = sqlite.query(twoSql);
    std::printf("rows one filter %d (sqlite %d), two filters %d (sqlite %d)\n", ours1, theirs1, ours2, theirs2);
    // The row counts are compared before any timing, and any disagreement aborts.
    if (ours1 != theirs1 || ours2 != theirs2)
        qFatal("the searches disagree");

    const double raw = medianMs([&] { rawRead(files.clients); });
    const double rawCases = medianMs([&] { rawRead(files.cases); });
    const double one = medianMs([&] { collectRows(ClientLists::search(oneFilter)); });
    const double two = medianMs([&] { collectRows(ClientLists::search(twoFilters)); });
    const double sqlOne = medianMs([&] { sqlite.query(oneSql); });
    const double sqlTwo = medianMs([&] { sqlite.query(twoSql); });

    QFont font(QStringLiteral("Courier New"), 12);
    RowListModel model(font);
    // The empty filter lists every case. The time includes filling the model, not just the search.
    const double sortedCases = medianMs([&] { model.setRows(collectRows(CaseLists::search(SearchFilters())).rows); });
    const int listed = model.rowCount();
    // Adds the model object to the row memory. max(1, ...) avoids dividing by zero when nothing is
    // listed.
    const double bytesPerRow = double(model.rows().memoryBytes() + qint64(sizeof(RowListModel))) / std::max(1, listed);

    std::printf("raw_read_clients_ms %.2f\n", raw);
    std::printf("raw_read_cases_ms %.2f\n", rawCases);
    std::printf("search_one_filter_ms %.2f\n", one);
    std::printf("search_two_filters_ms %.2f\n", two);
    std::printf("sqlite_like_one_filter_ms %.2f\n", sqlOne);
    std::printf("sqlite_like_two_filters_ms %.2f\n", sqlTwo);
    std::printf("empty_search_sorted_cases_ms %.2f (%d rows)\n", sortedCases, listed);

    // Each side is compared with a raw read of the file it reads itself.
    const double r1 = one / raw, r2 = one / sqlOne, r3 = two / sqlTwo, r4 = sortedCases / rawCases;
    const bool met = r2 <= kSearchVsSqlite && r3 <= kSearchVsSqlite && r4 <= kSortedCasesVsRawRead
        && bytesPerRow <= kBytesPerRow;
    if (!met)
        std::printf("target missed: search <= %.1f x sqlite, sorted cases <= %.1f x raw read of cases, <= %.0f bytes per row\n",
                    kSearchVsSqlite, kSortedCasesVsRawRead, kBytesPerRow);
    std::printf("ratio search_one_filter/raw_read %.2f\n", r1);
    std::printf("ratio search_one_filter/sqlite_like %.2f\n", r2);
    std::printf("ratio search_two_filters/sqlite_like %.2f\n", r3);
    std::printf("ratio empty_search_sorted_cases/raw_read %.2f\n", r4);
    std::printf("bytes_per_listed_row %.0f\n", bytesPerRow);
    // Returns 1 when any target is missed.
    return met ? 0 : 1;
}
