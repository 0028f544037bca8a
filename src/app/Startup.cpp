/*
 * Prepares the process before its first window: applies the process formats and installs Qt's
 * Italian translations, searched for in a list of folders. It also offers a start-up timing hook
 * that prints "shown" and quits after a window's first paint.
 */
#include "app/Startup.h"

#include "storage/AppPaths.h"
#include "storage/Formats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstdio>

namespace dossiera::Startup {

namespace {

// Qt's translations of its own texts, installed once for the process.
bool installQtTranslations()
{
    // The translator is parented to the application object, so this pointer becomes null if that
    // object is destroyed, and a later call installs a new one.
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QStringList folders = qtTranslationFolders();
    if (!loadQtTranslations(*translator, folders)) {
        // A translator that loaded nothing is deleted rather than installed, and each call retries
        // and reports again until a load succeeds.
        delete translator;
        const QString said =
            QStringLiteral("Dossiera: non trovo le traduzioni italiane di Qt (qtbase_it.qm) in %1; "
                           "i pulsanti e le finestre standard saranno in inglese. Installare il "
                           "pacchetto qt6-translations-l10n.\n")
                .arg(folders.join(QStringLiteral(", ")));
        std::fputs(said.toLocal8Bit().constData(), stderr);
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

// Tells, once, that the window it watches has been painted, and ends the
// process's message loop.
class FirstPaintReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            // Queued, so the quit happens after the paint event has been handled.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_told = false;
};

} // namespace

void exitWhenShownIfAsked(QWidget *window)
{
    // Only the exact value 1 turns this on; the reporter is owned by the window.
    if (qEnvironmentVariableIntValue("DOSSIERA_EXIT_WHEN_SHOWN") == 1)
        window->installEventFilter(new FirstPaintReporter(window));
}

QStringList qtTranslationFolders()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                        AppPaths::programDir(), AppPaths::programDataDir()};
    for (QString &folder : folders)
        folder = QDir::cleanPath(folder);
    // Cleaning first lets two spellings of the same path, such as one with a trailing slash, count
    // as one folder.
    folders.removeDuplicates();
    return folders;
}

bool loadQtTranslations(QTranslator &translator, const QStringList &folders)
{
    for (const QString &folder : folders) {
        // With the Italian locale, the base name "qtbase" and the prefix "_", QTranslator tries
        // names such as qtbase_it_IT.qm and qtbase_it.qm in that folder.
        if (translator.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                            QStringLiteral("_"), folder))
            return true;
    }
    return false;
}

bool prepareProcess()
{
    // The formats are applied on every call; the translations are installed only once.
    Formats::applyProcessFormats();
    return installQtTranslations();
}

} // namespace dossiera::Startup
