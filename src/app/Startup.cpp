#include "app/Startup.h"

#include "storage/Formats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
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
    static QPointer<QTranslator> installed;
    if (installed)
        return true;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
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
    if (qEnvironmentVariableIntValue("DOSSIERA_EXIT_WHEN_SHOWN") == 1)
        window->installEventFilter(new FirstPaintReporter(window));
}

bool prepareProcess()
{
    Formats::applyProcessFormats();
    return installQtTranslations();
}

} // namespace dossiera::Startup
