// Takes the pictures of the user manual: the program's own screens, filled
// with a small sample office, drawn offscreen with grab() and saved as PNG.
// Run it again (scripts/screenshots) whenever a screen changes.
//
// Usage: dossiera_screenshots <output folder>

#include "app/GeneralHelp.h"
#include "app/Screens.h"
#include "app/TfrmInfo.h"
#include "backup/TfrmStrumenti.h"
#include "cases/TfrmCartella.h"
#include "cases/TfrmDettagli.h"
#include "cases/TfrmPratica.h"
#include "checks/TfrmCodFisc.h"
#include "clients/TfrmAllegaCartella.h"
#include "clients/TfrmTrovaClienti.h"
#include "clients/TfrmExpClienti.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmScadenzario.h"
#include "platform/Platform.h"
#include "storage/AppPaths.h"
#include "storage/Formats.h"
#include "ui/TfrmGuida.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace dossiera;

namespace {

// The sample office lives on a fixed day, so the pictures do not change
// from one run to the next.
const QDate kToday(2026, 11, 16);

// Stands in for the program's message boxes so nothing waits for a user: warnings, errors and
// plain messages go to stderr, information is dropped, and confirm always answers yes, so any
// question a screen asks before saving or deleting lets the action go ahead.
class QuietMessages : public Messages {
public:
    void warning(QWidget *, const QString &text) override { note(text); }
    void information(QWidget *, const QString &) override {}
    void error(QWidget *, const QString &text) override { note(text); }
    bool confirm(QWidget *, const QString &) override { return true; }
    void plain(QWidget *, const QString &text) override { note(text); }

private:
    static void note(const QString &text) { QTextStream(stderr) << "messaggio: " << text << '\n'; }
};

class FixedClock : public Clock {
public:
    // Every date the screens compute is taken from kToday, and the time is always 9:30, so the
    // deadlines below keep the same distance from today at every run.
    QDate today() const override { return kToday; }
    QTime now() const override { return QTime(9, 30); }
};

class NoShell : public Shell {
public:
    // No outside program is launched; reporting success lets the caller carry on as if the file or
    // link had opened.
    bool open(const QString &) override { return true; }
};

class Silence : public AlertSound {
public:
    void play(const QString &) override {}
    void stop() override {}
};

// Five passes of the event loop let queued layout, show and paint events run before a grab; it
// does not wait for timers, so anything delayed by a timer may be missing from the picture.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Writes "<folder>/<name>.png", for example "out/clienti.png" for name "clienti". A failure is
// reported and returns false, but no caller checks the result, so the run goes on with the other
// pictures.
bool save(QWidget *screen, const QString &folder, const QString &name)
{
    settle();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!screen->grab().save(path)) {
        QTextStream(stderr) << "impossibile salvare " << path << '\n';
        return false;
    }
    QTextStream(stdout) << path << '\n';
    return true;
}

void type(QWidget *screen, const char *box, const QString &text)
{
    // Widgets are found by object name, line edits first, then combo boxes; a name that matches
    // neither is only reported, so a renamed field leaves a blank box in the picture instead of
    // stopping the run.
    if (auto *edit = screen->findChild<QLineEdit *>(QLatin1StringView(box))) {
        edit->setText(text);
        return;
    }
    if (auto *combo = screen->findChild<QComboBox *>(QLatin1StringView(box))) {
        // On a combo box that cannot be edited, setCurrentText only selects an item whose text
        // matches, so a value not in the list leaves the selection as it was.
        combo->setCurrentText(text);
        return;
    }
    QTextStream(stderr) << "casella mancante: " << box << '\n';
}

void press(QWidget *screen, const char *button)
{
    // click() emits the button's signals at once, so the handler has run by the time press returns
    // and the next step sees its result.
    if (auto *b = screen->findChild<QAbstractButton *>(QLatin1StringView(button)))
        b->click();
    else
        QTextStream(stderr) << "pulsante mancante: " << button << '\n';
}

// An archive window as a user sees it on a 1366x768 screen.
void openWide(QWidget *window)
{
    window->show();
    window->setGeometry(0, 0, 1366, 768);
    settle();
}

// Fills the client screen with one full record and saves it, adds a second client, then shows the
// search, export and attachment dialogs over it. Each dialog is a child of the client screen and
// is deleted right after its picture.
void clients(const QString &out)
{
    auto *screen = Screens::find(QStringLiteral("frmClienti"));
    openWide(screen);
    const struct { const char *box; const char *text; } fields[] = {
        {"txtCliente", "Bianchi Laura"}, {"txtDataNasc", "14/05/1978"}, {"txtComuneNasc", "Bologna"},
        {"txtProvNasc", "BO"}, {"txtSesso", "F"}, {"txtRecapito", "Studio, ore 9-13"},
        {"txtIndirizzoRes", "Via dell'Indipendenza 21"}, {"txtProvRes", "BO"}, {"txtComuneRes", "Bologna"},
        {"txtCapRes", "40121"}, {"txtEstremi", "Bonifico a 30 giorni"}, {"txtTelUff", "051 234567"},
        {"txtTelCel", "333 1234567"}, {"txtEmail", "laura.bianchi@example.it"},
        {"txtCodFisc", "BNCLRA78E54A944K"}, {"txtIban", "IT60X0542811101000000123456"},
        {"txtDocumento", "Carta d'identità n. CA12345BO"}, {"txtOccupazione", "Architetto"},
        {"txtProdotti", "Dichiarazione dei redditi, pratiche catastali"}, {"txtZona", "Centro storico"},
        {"txtQuestioni", "Attende il preventivo per la successione"},
    };
    for (const auto &f : fields)
        type(screen, f.box, QString::fromUtf8(f.text));
    // Check boxes are set directly because type only handles line edits and combo boxes.
    screen->findChild<QCheckBox *>(QStringLiteral("chkRicontatta"))->setChecked(true);
    // Saving first means the picture shows a stored record, and the search below has it to find.
    press(screen, "cmdSalva");
    save(screen, out, QStringLiteral("clienti"));

    // A second client, so that the search finds more than one.
    press(screen, "cmdNuovo");
    type(screen, "txtCliente", QStringLiteral("Rossi & Figli snc"));
    type(screen, "txtComuneRes", QStringLiteral("Bologna"));
    type(screen, "txtTelUff", QStringLiteral("051 765432"));
    // Only the second client gets this field, so the two records differ in what they fill.
    type(screen, "txtPartitaIva", QStringLiteral("01234567897"));
    press(screen, "cmdSalva");

    auto *search = new TfrmTrovaClienti(screen);
    search->show();
    // Both saved clients have Bologna as their town, so this search can match both. The first
    // picture shows the filled form, the second the results after btnCerca.
    type(search, "txtComuneRes", QStringLiteral("Bologna"));
    save(search, out, QStringLiteral("trova_clienti"));
    press(search, "btnCerca");
    save(search, out, QStringLiteral("trova_clienti_risultati"));
    delete search;

    auto *exporting = new TfrmExpClienti(screen);
    exporting->show();
    save(exporting, out, QStringLiteral("esporta_clienti"));
    delete exporting;

    auto *attachments = new TfrmAllegaCartella(screen);
    // The rows are filled before show, so the dialog already has them when it first appears.
    type(attachments, "txtFile01", QStringLiteral("Contratto_Bianchi.pdf"));
    type(attachments, "txtDesc01", QStringLiteral("Contratto di consulenza firmato"));
    type(attachments, "txtFile02", QStringLiteral("Carta_identita_Bianchi.jpg"));
    type(attachments, "txtDesc02", QStringLiteral("Documento d'identità, fronte e retro"));
    attachments->show();
    save(attachments, out, QStringLiteral("allegati"));
    delete attachments;
    screen->hide();
}

// Fills and saves one case for the first client, then shows its document list and its folder over
// the case screen.
void cases(const QString &out)
{
    auto *screen = Screens::find(QStringLiteral("frmPratica"));
    openWide(screen);
    const struct { const char *box; const char *text; } fields[] = {
        {"txtOggetto", "Successione ereditaria Bianchi"}, {"txtTipologia", "Successione"},
        {"txtProtocollo", "2026/118"}, {"txtApertura", "02/11/2026"}, {"txtStato", "In lavorazione"},
        {"txtDocumenti", "Certificato di morte, visure catastali, estratti conto"},
        {"txtUffici", "Agenzia delle Entrate - Bologna 1"}, {"txtConsulente", "Dott. Marco Neri"},
        {"txtCliente", "Bianchi Laura"}, {"txtRecapito", "Studio, ore 9-13"},
        {"txtIndirizzoRes", "Via dell'Indipendenza 21"}, {"txtComuneRes", "Bologna"}, {"txtProvRes", "BO"},
        {"txtCapRes", "40121"}, {"txtCodFisc", "BNCLRA78E54A944K"}, {"txtSaldati", "Acconto di 300,00 euro"},
        {"txtSospesi", "Saldo di 650,00 euro alla presentazione"},
        {"txtNote", "Presentare la dichiarazione entro dodici mesi dall'apertura"},
    };
    for (const auto &f : fields)
        type(screen, f.box, QString::fromUtf8(f.text));
    screen->findChild<QCheckBox *>(QStringLiteral("chkUrgente"))->setChecked(true);
    press(screen, "cmdSalva");
    save(screen, out, QStringLiteral("pratiche"));

    auto *documents = new TfrmDettagli(screen);
    const char *lines[] = {"Certificato di morte", "Dichiarazione sostitutiva dell'atto di notorietà",
                           "Visure catastali degli immobili", "Estratti conto al giorno del decesso",
                           "Copia dei documenti d'identità degli eredi"};
    // The box names are built with two-digit zero padding: i = 0 gives "txtDoc01" and i = 4 gives
    // "txtDoc05". The temporary QByteArray lives until the end of the full statement, so the char
    // pointer stays valid during the call to type.
    for (int i = 0; i < 5; ++i)
        type(documents, QStringLiteral("txtDoc%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData(),
             QString::fromUtf8(lines[i]));
    documents->show();
    save(documents, out, QStringLiteral("documenti"));
    delete documents;

    auto *folder = new TfrmCartella(screen);
    // The position is passed as the string "1".
    folder->setCasePosition(QStringLiteral("1"));
    folder->show();
    save(folder, out, QStringLiteral("cartella"));
    delete folder;
    screen->hide();
}

void diary(const QString &out)
{
    auto *screen = Screens::find(QStringLiteral("frmScadenzario"));
    openWide(screen);
    // The archive is opened before any entry is added, because every entry below starts with
    // cmdNuovo on this screen.
    press(screen, "btnApri");
    struct Deadline { const char *day, *month, *hour, *notice, *client, *subject, *reason, *amount; bool toConfirm; };
    const Deadline deadlines[] = {
        {"18", "Novembre", "10", "5", "Bianchi Laura", "Successione ereditaria Bianchi",
         "Appuntamento per la firma della dichiarazione", "0,00", true},
        {"20", "Novembre", "09", "7", "Rossi & Figli snc", "Contabilità 2026", "Versamento IVA mensile",
         "1250,00", false},
        {"16", "Dicembre", "12", "30", "Bianchi Laura", "Successione ereditaria Bianchi",
         "Versamento imposte di successione", "650,00", false},
    };
    // Three deadlines, each added as a new record. The minutes, consultant and txtOfficina are the
    // same for all three; only the first is marked to be confirmed.
    for (const Deadline &d : deadlines) {
        press(screen, "cmdNuovo");
        type(screen, "txtGiorno", QString::fromLatin1(d.day));
        type(screen, "txtMese", QString::fromLatin1(d.month));
        type(screen, "txtOreApp", QString::fromLatin1(d.hour));
        type(screen, "txtMinutiApp", QStringLiteral("30"));
        type(screen, "txtAvviso", QString::fromLatin1(d.notice));
        type(screen, "txtCliente", QString::fromUtf8(d.client));
        type(screen, "txtOggetto", QString::fromUtf8(d.subject));
        type(screen, "txtDettagli", QString::fromUtf8(d.reason));
        type(screen, "txtConsulente", QStringLiteral("Dott. Marco Neri"));
        type(screen, "txtOfficina", QStringLiteral("F24 telematico"));
        type(screen, "txtCosto", QString::fromLatin1(d.amount));
        screen->findChild<QCheckBox *>(QStringLiteral("chkDaConfermare"))->setChecked(d.toConfirm);
        press(screen, "cmdSalva");
    }
    save(screen, out, QStringLiteral("scadenzario"));
    screen->hide();

    // Opened again: the alert of the imminent deadlines.
    openWide(screen);
    save(screen, out, QStringLiteral("scadenzario_avviso"));

    auto *imminent = new TfrmExpImminenti(screen);
    imminent->show();
    save(imminent, out, QStringLiteral("imminenti"));
    delete imminent;
    screen->hide();
}

// The login and password-change windows keep the size they choose themselves; only the main menu
// is given the fixed wide size.
void access(const QString &out)
{
    auto *login = Screens::find(QStringLiteral("frmPassword"));
    login->show();
    save(login, out, QStringLiteral("accesso"));
    login->hide();
    auto *change = Screens::find(QStringLiteral("frmCambiaPassword"));
    change->show();
    save(change, out, QStringLiteral("cambia_password"));
    change->hide();

    auto *menu = Screens::find(QStringLiteral("frmAvvio"));
    openWide(menu);
    save(menu, out, QStringLiteral("menu"));
    menu->hide();
}

void dialogs(const QString &out)
{
    // The help, information and check dialogs are all children of the main menu and are deleted
    // right after their pictures.
    QWidget *menu = Screens::find(QStringLiteral("frmAvvio"));
    auto *help = new TfrmGuida(menu);
    help->setTopic(GeneralHelp::topic());
    help->show();
    save(help, out, QStringLiteral("guida"));
    delete help;

    auto *info = new TfrmInfo(menu);
    info->show();
    save(info, out, QStringLiteral("informazioni"));
    delete info;

    auto *check = new TfrmCodFisc(menu);
    check->setText(QStringLiteral("BNCLRA78E54A944K"));
    check->show();
    save(check, out, QStringLiteral("codice_fiscale"));
    delete check;
}

// The tools screen after a check of the sample office.
void tools(const QString &out)
{
    // The check runs before the window is shown, so the picture holds its result. The folder box
    // is then overwritten, so the path shown does not depend on where the temporary office lives.
    auto *screen = new TfrmStrumenti(Screens::find(QStringLiteral("frmAvvio")));
    screen->btnVerificaClick();
    // The recommended place, and the same picture at every run.
    screen->findChild<QLineEdit *>(QStringLiteral("txtCartella"))
        ->setText(QStringLiteral("/media/disco_esterno/Copie_di_sicurezza"));
    screen->show();
    save(screen, out, QStringLiteral("strumenti"));
    delete screen;
}

} // namespace

int main(int argc, char *argv[])
{
    // This has to be set before QApplication is built, because the platform plugin is chosen in
    // its constructor; with offscreen, no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The argument count is checked after QApplication is built, because the constructor removes
    // the Qt options it recognises from argc and argv.
    if (argc != 2) {
        QTextStream(stderr) << "uso: dossiera_screenshots <cartella delle immagini>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Missing parent folders are created as well; a failure here is not checked and only shows up
    // when the first picture cannot be saved.
    QDir().mkpath(out);

    // The office data lives in a fresh temporary folder that is removed when main returns, so
    // every run starts from an empty office. The data folder must be set before
    // Screens::createAll.
    QTemporaryDir office;
    AppPaths::setDataDir(office.path());
    QuietMessages messages;
    FixedClock clock;
    NoShell shell;
    Silence sound;
    // Each service is installed as a pointer to a local object, and these objects outlive
    // Screens::destroyAll because they are declared earlier in main.
    Platform::install(&messages);
    Platform::install(&clock);
    Platform::install(&shell);
    Platform::install(&sound);
    Formats::applyProcessFormats();
    // One fixed font and size keep the pictures alike from machine to machine, as long as that
    // font is installed.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));

    // The steps run in this order because each one builds on the data saved before it: the clients
    // come before the case and the deadlines that name them, and the tools screen checks the
    // finished office.
    Screens::createAll();
    access(out);
    clients(out);
    cases(out);
    diary(out);
    dialogs(out);
    tools(out);
    Screens::destroyAll();
    return 0;
}
