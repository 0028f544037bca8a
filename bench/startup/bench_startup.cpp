// How long the program takes from its start to the login window on screen,
// next to a bare Qt dialog of the same kind started the same way.
//
//   bench_startup [runs]   (default 15 runs of each, after one warm-up each)
//
// Both executables run with the same platform plugin (QT_QPA_PLATFORM, by
// default offscreen) and DOSSIERA_EXIT_WHEN_SHOWN=1: each writes "shown" on
// its standard output once its first window has been painted, and ends. A
// run is the time from starting the process to that line; the two sides
// alternate run by run. Exits non-zero when the target is missed.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kRatioTarget = 1.5;

// Milliseconds from the start of `program` to its "shown"; negative when it
// never said so.
double toFirstWindow(const QString &program)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DOSSIERA_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    double ms = -1;
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("shown")) {
            ms = double(timer.nsecsElapsed()) / 1e6;
            break;
        }
    }
    if (!process.waitForFinished(10000))
        process.kill();
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString program = QStringLiteral(DOSSIERA_PROGRAM);
    const QString bare = QStringLiteral(BARE_DIALOG);

    if (toFirstWindow(program) < 0 || toFirstWindow(bare) < 0) { // warm-up: caches, fonts
        std::printf("a program never showed its window\n");
        return 2;
    }
    std::vector<double> ours, theirs;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(toFirstWindow(program));
        theirs.push_back(toFirstWindow(bare));
    }
    const double login = median(ours), dialog = median(theirs);
    std::printf("runs %d each, alternating\n", runs);
    std::printf("startup_to_login_ms median %.1f (min %.1f, max %.1f)\n", login,
                *std::min_element(ours.begin(), ours.end()), *std::max_element(ours.begin(), ours.end()));
    std::printf("bare_qt_dialog_ms median %.1f (min %.1f, max %.1f)\n", dialog,
                *std::min_element(theirs.begin(), theirs.end()), *std::max_element(theirs.begin(), theirs.end()));
    const double ratio = login / dialog;
    if (ratio > kRatioTarget)
        std::printf("target missed: login <= %.1f x bare dialog\n", kRatioTarget);
    std::printf("ratio startup_to_login/bare_qt_dialog %.2f\n", ratio);
    return ratio <= kRatioTarget ? 0 : 1;
}
