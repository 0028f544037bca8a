#include "platform/QtPlatform.h"

#include "platform/MediaSound.h"
#include "platform/ShellTarget.h"
#include "storage/AppPaths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QUrl>

namespace dossiera {

namespace {

QString boxTitle()
{
    return QStringLiteral("Dossiera");
}

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text,
             QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, boxTitle(), QtMessages::displayText(text), buttons, parent);
    box.exec();
}

} // namespace

QString QtMessages::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void QtMessages::warning(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Warning, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessages::information(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Information, text, QMessageBox::Ok | QMessageBox::Cancel);
}

void QtMessages::error(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Critical, text, QMessageBox::Ok | QMessageBox::Cancel);
}

bool QtMessages::confirm(QWidget *parent, const QString &text)
{
    // The buttons read "Sì" and "No" through Qt's Italian translation,
    // installed at start-up.
    QMessageBox box(QMessageBox::Question, boxTitle(), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
}

void QtMessages::plain(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

bool QtShell::open(const QString &target)
{
    const QUrl url = ShellTarget::toUrl(target, AppPaths::dataDir());
    return url.isValid() && !url.isEmpty() && QDesktopServices::openUrl(url);
}

QString QtFileDialogs::openFileName(QWidget *parent, const QString &caption,
                                    const QString &folder, const QString &filter)
{
    // The program writes "every file" the office's way, "*.*"; here that
    // pattern would hide the files without an extension.
    static const QRegularExpression everyFile(QStringLiteral("(?<=[( ])\\*\\.\\*(?=[) ])"));
    QString patterns = filter;
    patterns.replace(everyFile, QStringLiteral("*"));
    return QFileDialog::getOpenFileName(parent, caption, folder, patterns);
}

QString QtFolderDialogs::existingFolder(QWidget *parent, const QString &caption,
                                        const QString &suggested)
{
    // The dialog can only open on a folder that exists: a suggestion made for
    // the occasion goes again when the user picks another one (or none) and
    // it is still empty.
    const bool made = !suggested.isEmpty() && !QFileInfo::exists(suggested) && QDir().mkpath(suggested);
    const QString chosen = QFileDialog::getExistingDirectory(parent, caption, suggested,
                                                             QFileDialog::ShowDirsOnly);
    if (made && QDir(chosen) != QDir(suggested))
        QDir().rmdir(suggested);
    return chosen;
}

QDate SystemClock::today() const { return QDate::currentDate(); }
QTime SystemClock::now() const { return QTime::currentTime(); }

QtAlertSound::QtAlertSound() = default;

QtAlertSound::~QtAlertSound() = default;

AlertSound *QtAlertSound::player()
{
    if (!m_loaded) {
        m_loaded = true;
        // Beside the executable in the build and portable folders; in the
        // program's library folder once installed.
        const QString bin = QCoreApplication::applicationDirPath() + u'/';
        for (const QString &folder : {bin, bin + QStringLiteral(DOSSIERA_MODULES_FROM_BIN) + u'/'}) {
            QLibrary module(folder + QLatin1StringView(kMediaSoundModule));
            using Create = AlertSound *(*)();
            if (auto create = reinterpret_cast<Create>(module.resolve(kMediaSoundEntry))) {
                m_player.reset(create()); // the module stays loaded for the process
                break;
            }
        }
    }
    return m_player.get();
}

void QtAlertSound::play(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    if (AlertSound *sound = player())
        sound->play(path);
}

void QtAlertSound::stop()
{
    if (m_loaded && m_player)
        m_player->stop();
}

bool QtPrintDialogs::askToPrint(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace dossiera
