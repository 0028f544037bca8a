// Speed of the diary's scans over a large year file: the alert count when
// the diary opens, and the filling of the imminent, daily and monthly lists
// (scan, rows, chronological sort). Prints the figures and fails when a
// target is missed. Run by hand: <build>/bench/bench_diary

#include "diary/DeadlineList.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "storage/AppPaths.h"
#include "storage/RecordLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

using namespace dossiera;

namespace {

constexpr int kRecords = 40000;          // a very busy office's year
constexpr double kAlertTargetMs = 250;   // the diary must open without a noticeable wait
constexpr double kListTargetMs = 400;    // scan, rows and sort of one list

// Prints one aligned line and reports whether the value is within target. For example, 180.5 ms
// against 250 prints "ok" and returns true.
bool report(const char *what, double value, double target, qint64 rows)
{
    const bool ok = value <= target;
    std::printf("%-40s %9.2f ms (target %.0f) %6lld rows %s\n", what, value, target, static_cast<long long>(rows),
                ok ? "ok" : "MISSED");
    return ok;
}

// Pads to two digits: 7 gives "07" and 15 gives "15". A wider number is not cut.
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    AppPaths::setDataDir(dir.path());
    // A fixed date keeps the three lists selecting the same rows on every run.
    const QDate today(2026, 6, 15);

    {
        // The block ends before the scans, so the QFile destructor closes and flushes the year
        // file first.
        QFile file(dir.filePath(QStringLiteral("2026.sca")));
        file.open(QIODevice::WriteOnly);
        // The fixed seed writes the same year file every run, so timings can be compared.
        QRandomGenerator random(2026);
        // One record is reused, and every field set below is overwritten on each pass.
        Record r(SchedaScadenza::layout());
        using S = SchedaScadenza;
        for (int i = 0; i < kRecords; ++i) {
            // bounded(365) gives 0 to 364, so days span 1 January to 31 December 2026.
            const QDate day = QDate(2026, 1, 1).addDays(random.bounded(365));
            const QString dd = two(day.day());
            const QString hh = two(random.bounded(24));
            const QString mm = two(random.bounded(60));
            r.setText(S::Giorno, dd);
            r.setText(S::Mese, S::monthName(day.month()));
            r.setText(S::Anno, QStringLiteral("2026"));
            // The date repeats the same day and month as Giorno and Mese, e.g. "05/03/2026". Ora
            // follows as "hh:mm".
            r.setText(S::Data, dd + u'/' + two(day.month()) + QStringLiteral("/2026"));
            r.setText(S::OreApp, hh);
            r.setText(S::MinutiApp, mm);
            r.setText(S::Ora, hh + u':' + mm);
            r.setText(S::Avviso, QString::number(random.bounded(31)));
            r.setText(S::Cliente, QStringLiteral("Cliente numero %1").arg(i));
            r.setText(S::Oggetto, QStringLiteral("Pratica di prova con un oggetto di lunghezza media %1").arg(i));
            r.setText(S::Dettagli, QStringLiteral("Versamento periodico"));
            r.setText(S::Costo, QStringLiteral("120,50"));
            // Record 0 has both flags, record 3 only DaConfermare, and record 2 only Effettuata.
            r.setFlag(S::DaConfermare, i % 3 == 0);
            r.setFlag(S::Effettuata, i % 2 == 0);
            file.write(r.bytes());
        }
    }

    // ok gathers every check, so a missing count or an incomplete list fails the run even when it
    // is fast.
    bool ok = true;
    const QString name = QStringLiteral("2026.sca");
    QElapsedTimer timer;

    timer.start();
    const std::optional<int> imminent = DiaryRules::countImminent(name, today);
    // An empty result fails the run and is printed as -1 rows.
    ok &= imminent.has_value();
    ok &= report("alert count over the year file", double(timer.nsecsElapsed()) / 1e6, kAlertTargetMs,
                 imminent.value_or(-1));

    // The filters are built before the timed loop, so only collect() is measured.
    const struct {
        const char *what;
        DeadlineList::Filter filter;
    } lists[] = {
        {"imminent list", DeadlineList::imminentOn(today)},
        {"daily list", DeadlineList::onDay(today)},
        {"monthly list", DeadlineList::inMonthOf(today)},
    };
    for (const auto &list : lists) {
        timer.restart();
        const DeadlineList::Result result = DeadlineList::collect(name, list.filter);
        ok &= result.complete;
        ok &= report(list.what, double(timer.nsecsElapsed()) / 1e6, kListTargetMs, qint64(result.rows.size()));
    }
    // Exits with 0 only when every scan produced a result within its target.
    return ok ? 0 : 1;
}
