#include "platform/QtPlatform.h"

#include "platform/ShellTarget.h"
#include "storage/AppPaths.h"

#include <QAbstractButton>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMediaPlayer>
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
    QMessageBox box(QMessageBox::Question, boxTitle(), displayText(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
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

void QtAlertSound::play(const QString &path)
{
    if (!QFileInfo::exists(path))
        return;
    if (!m_player) {
        m_player = new QMediaPlayer(QCoreApplication::instance());
        m_output = new QAudioOutput(m_player);
        m_player->setAudioOutput(m_output);
    }
    m_player->stop();
    m_player->setSource(QUrl::fromLocalFile(path));
    m_player->play(); // errors arrive later through errorOccurred and are ignored
}

void QtAlertSound::stop()
{
    if (m_player)
        m_player->stop();
}

bool QtPrintDialogs::askToPrint(QWidget *parent, QPrinter *printer)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace dossiera
