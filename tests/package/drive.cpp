// Drives the installed program from outside, as a user would, to check an
// unpacked Debian package: loaded into the real `dossiera` with LD_PRELOAD by
// tests/package/check-package, it waits for the login, types the first-access
// password, opens the client registry from the start menu, types a client's
// name and saves it, then ends the program. It finds every control by its
// objectName, so the program carries no test code of its own.
//
// Says each step on stdout ("DRIVE: ..."); exit code 0 when the client was
// saved, 3 when a step did not come within the time allowed.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

const char *const kClient = "ROSSI MARIO DAL PACCHETTO";

void say(const QString &text)
{
    std::printf("DRIVE: %s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

QWidget *visibleWindow(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1StringView(name) && w->isVisible())
            return w;
    }
    return nullptr;
}

// A push button clicks; a clickable picture emits clicked(). Queued, so that
// a message box the press opens is answered by the next tick, not by this one
// (a timer does not fire again while its own handler runs).
void press(QWidget *control)
{
    QMetaObject::invokeMethod(
        control,
        [control] {
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->click();
            else
                QMetaObject::invokeMethod(control, "clicked");
        },
        Qt::QueuedConnection);
}

class Driver : public QObject {
public:
    Driver()
    {
        connect(&m_tick, &QTimer::timeout, this, [this] { step(); });
        m_tick.start(50);
        QTimer::singleShot(60000, this, [] {
            say(QStringLiteral("tempo scaduto"));
            QCoreApplication::exit(3);
        });
    }

private:
    void step()
    {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            say(QStringLiteral("messaggio: ") + box->text().simplified());
            if (m_stage == 3)
                m_stage = 4; // the save's own message
            box->accept();
            return;
        }
        switch (m_stage) {
        case 0:
            if (QWidget *login = visibleWindow("frmPassword")) {
                say(QStringLiteral("accesso raggiunto"));
                login->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("parolainiziale"));
                press(login->findChild<QWidget *>(QStringLiteral("cmdOK")));
                m_stage = 1;
            }
            break;
        case 1:
            if (QWidget *menu = visibleWindow("frmAvvio")) {
                say(QStringLiteral("menu iniziale"));
                press(menu->findChild<QWidget *>(QStringLiteral("btnAnagrafica")));
                m_stage = 2;
            }
            break;
        case 2:
            if (QWidget *clients = visibleWindow("frmClienti")) {
                say(QStringLiteral("anagrafica clienti"));
                clients->findChild<QLineEdit *>(QStringLiteral("txtCliente"))->setText(QString::fromLatin1(kClient));
                m_stage = 3;
                press(clients->findChild<QWidget *>(QStringLiteral("cmdSalva")));
            }
            break;
        case 4:
            say(QStringLiteral("cliente salvato"));
            m_tick.stop();
            QCoreApplication::exit(0);
            break;
        default:
            break;
        }
    }

    QTimer m_tick;
    int m_stage = 0;
};

void startDriving()
{
    // Runs when the application object is made, before the program's windows.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { new Driver; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
