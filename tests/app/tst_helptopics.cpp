// Every help button of the program opens a fresh help screen, owned by its
// screen, on that screen's topic.

#include "FakePlatform.h"
#include "ModalHelper.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "app/GeneralHelp.h"
#include "app/TfrmAvvio.h"
#include "cases/CaseHelp.h"
#include "cases/TfrmPratica.h"
#include "clients/ClientHelp.h"
#include "clients/TfrmClienti.h"
#include "diary/DiaryHelp.h"
#include "diary/TfrmExpGiornaliere.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmExpMensili.h"
#include "diary/TfrmScadenzario.h"
#include "clients/TfrmExpClienti.h"
#include "cases/TfrmExpPratiche.h"
#include "diary/TfrmExpScadenzario.h"
#include "ui/ClickablePicture.h"
#include "ui/TfrmGuida.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Builds a screen from the object name used in the data rows. An unknown name gives nullptr, which
// the callers reject with QVERIFY.
std::unique_ptr<QWidget> createScreen(const QString &name)
{
    if (name == u"frmAvvio")
        return std::make_unique<TfrmAvvio>();
    if (name == u"frmClienti")
        return std::make_unique<TfrmClienti>();
    if (name == u"frmPratica")
        return std::make_unique<TfrmPratica>();
    if (name == u"frmScadenzario")
        return std::make_unique<TfrmScadenzario>();
    if (name == u"frmExpImminenti")
        return std::make_unique<TfrmExpImminenti>();
    if (name == u"frmExpGiornaliere")
        return std::make_unique<TfrmExpGiornaliere>();
    if (name == u"frmExpMensili")
        return std::make_unique<TfrmExpMensili>();
    if (name == u"frmExpClienti")
        return std::make_unique<TfrmExpClienti>();
    if (name == u"frmExpPratiche")
        return std::make_unique<TfrmExpPratiche>();
    if (name == u"frmExpScadenzario")
        return std::make_unique<TfrmExpScadenzario>();
    return nullptr;
}

// A ClickablePicture is clicked with the mouse, which needs its screen shown and exposed first.
// Any other button is cast to QAbstractButton and clicked without the screen being shown.
void press(QWidget *screen, const QString &buttonName)
{
    QWidget *button = screen->findChild<QWidget *>(buttonName);
    // A missing button fails the test with its name as the message. QVERIFY2 returns only from
    // press, so openHelp still returns an empty Seen.
    QVERIFY2(button, qPrintable(buttonName));
    if (auto *picture = qobject_cast<ClickablePicture *>(button)) {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(picture, Qt::LeftButton);
    } else {
        qobject_cast<QAbstractButton *>(button)->click();
    }
}

// Holds what openHelp reads from the help screen while it is still open.
struct Seen {
    QString objectName, title, text;
    // The help screen's parent widget, which must be the screen whose button opened it.
    QWidget *owner = nullptr;
    bool modal = false;
};

// Presses the button and reads what the help screen shows, then closes it.
Seen openHelp(QWidget *screen, const QString &buttonName)
{
    // The callback must be armed before press(), because the press blocks while the help screen is
    // modal.
    Seen seen;
    whenModal([&seen](QWidget *dialog) {
        seen.objectName = dialog->objectName();
        seen.owner = dialog->parentWidget();
        seen.modal = dialog->isModal();
        seen.title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        seen.text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
        // Closing through Chiudi ends the modal screen and lets press() return.
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnChiudi"))->click();
    });
    press(screen, buttonName);
    return seen;
}

// What the memo shows for a topic: one empty line between paragraphs.
QString shown(const HelpTopic &topic)
{
    // Gives the exact text the memo must show, which everyHelpButtonShowsItsTopic compares
    // against.
    return topic.paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

// Checks help for every screen: buttons and F1 must open the right topic on a modal frmGuida owned
// by the opening screen. The topic texts are also checked for paragraph counts, paragraph shape
// and required phrases.
class HelpTopicsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyHelpButtonShowsItsTopic_data();
    void everyHelpButtonShowsItsTopic();
    void f1ShowsTheTopicOfTheActiveScreen_data();
    void f1ShowsTheTopicOfTheActiveScreen();
    void topicsHaveTheirParagraphs_data();
    void topicsHaveTheirParagraphs();
    void topicsSayWhatTheyMustSay_data();
    void topicsSayWhatTheyMustSay();

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

void HelpTopicsTest::init()
{
    // Each test gets a scratch data folder and a fake platform. cleanup() drops the platform
    // before the folder.
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
}

void HelpTopicsTest::cleanup()
{
    m_platform.reset();
    m_dir.reset();
}

void HelpTopicsTest::everyHelpButtonShowsItsTopic_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // The three list screens share one title and one topic.
    const QString lists = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
    QTest::newRow("start menu") << "frmAvvio" << "imgGuida" << "Uno sguardo a Dossiera."
                                << shown(GeneralHelp::topic());
    QTest::newRow("clients") << "frmClienti" << "cmdGuida" << "Applicazione Anagrafica Clienti."
                             << shown(ClientHelp::topic());
    QTest::newRow("cases") << "frmPratica" << "cmdGuida" << "Applicazione Archivio Pratiche."
                           << shown(CaseHelp::topic());
    // The diary screen has two help buttons, a picture and a push button, and both must show the
    // same topic.
    QTest::newRow("diary start panel") << "frmScadenzario" << "imgGuida"
                                       << "Applicazione Scadenze e Appuntamenti." << shown(DiaryHelp::topic());
    QTest::newRow("diary editor") << "frmScadenzario" << "cmdGuida"
                                  << "Applicazione Scadenze e Appuntamenti." << shown(DiaryHelp::topic());
    QTest::newRow("imminent list") << "frmExpImminenti" << "cmdGuida" << lists
                                   << shown(DiaryHelp::listsTopic());
    QTest::newRow("daily list") << "frmExpGiornaliere" << "cmdGuida" << lists
                                << shown(DiaryHelp::listsTopic());
    QTest::newRow("monthly list") << "frmExpMensili" << "cmdGuida" << lists
                                  << shown(DiaryHelp::listsTopic());
    QTest::newRow("client export") << "frmExpClienti" << "cmdGuida"
                                   << "Esportazione archivio Clienti in Microsoft Excel."
                                   << shown(ClientHelp::exportTopic());
    QTest::newRow("case export") << "frmExpPratiche" << "cmdGuida"
                                 << "Esportazione archivio pratiche in Microsoft Excel."
                                 << shown(CaseHelp::exportTopic());
    QTest::newRow("diary export") << "frmExpScadenzario" << "cmdGuida"
                                  << "Esportazione archivio scadenze e appuntamenti in Microsoft Excel."
                                  << shown(DiaryHelp::exportTopic());
}

void HelpTopicsTest::everyHelpButtonShowsItsTopic()
{
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The test owns the screen, so the help screen opened from it must be its child while open.
    std::unique_ptr<QWidget> opener = createScreen(screen);
    QVERIFY(opener);

    // Twice: each opening is a fresh screen showing the same topic, and
    // nothing of it is left once it is closed.
    for (int round = 0; round < 2; ++round) {
        const Seen seen = openHelp(opener.get(), button);
        QCOMPARE(seen.objectName, QStringLiteral("frmGuida"));
        QCOMPARE(seen.owner, opener.get());
        QVERIFY(seen.modal);
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        // Once closed, no TfrmGuida child is left, so each help screen is destroyed on closing
        // rather than kept for the next press.
        QVERIFY(opener->findChildren<TfrmGuida *>().isEmpty());
    }
    // None of the presses in either round raised a message.
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void HelpTopicsTest::f1ShowsTheTopicOfTheActiveScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    // F1 is checked on a subset of screens, one or two per kind.
    QTest::newRow("start menu") << "frmAvvio" << "Uno sguardo a Dossiera.";
    QTest::newRow("clients") << "frmClienti" << "Applicazione Anagrafica Clienti.";
    QTest::newRow("cases") << "frmPratica" << "Applicazione Archivio Pratiche.";
    QTest::newRow("diary") << "frmScadenzario" << "Applicazione Scadenze e Appuntamenti.";
    QTest::newRow("imminent list") << "frmExpImminenti" << "Visualizzazione scadenze e appuntamenti.";
    QTest::newRow("client export") << "frmExpClienti" << "Esportazione archivio Clienti in Microsoft Excel.";
}

// F1, the usual help key, does what the help button does.
void HelpTopicsTest::f1ShowsTheTopicOfTheActiveScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, title);
    std::unique_ptr<QWidget> opener = createScreen(screen);
    // F1 goes to the active window, so the screen must be shown and made active first, at the size
    // passed to showActive.
    QVERIFY(showActive(opener.get(), QSize(1366, 768)));
    // The list dialogs are modal themselves: wait for the help screen.
    QString seen;
    // Polls every 10 ms for the active modal widget. Any modal that is not frmGuida is ignored; on
    // finding the help screen the poll stops, reads the title and closes it.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != u"frmGuida")
            return;
        poll.stop();
        seen = modal->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        modal->close();
    });
    poll.start(10);
    // The key click returns before the help screen opens, so the result is awaited with
    // QTRY_COMPARE, which keeps the event loop running until its timeout.
    QTest::keyClick(opener.get(), Qt::Key_F1);
    QTRY_COMPARE(seen, title); // a button pressed by its key clicks a moment later
}

void HelpTopicsTest::topicsHaveTheirParagraphs_data()
{
    // HelpTopic can be a column type only through the Q_DECLARE_METATYPE at the end of the file.
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<int>("paragraphs");
    // Fixed paragraph counts mean a topic that gains or loses a paragraph fails here.
    // ClientHelp::topic has no row in this list.
    QTest::newRow("general") << GeneralHelp::topic() << 30;
    QTest::newRow("cases") << CaseHelp::topic() << 7;
    QTest::newRow("diary") << DiaryHelp::topic() << 9;
    QTest::newRow("lists") << DiaryHelp::listsTopic() << 5;
    QTest::newRow("export clients") << ClientHelp::exportTopic() << 3;
    QTest::newRow("export cases") << CaseHelp::exportTopic() << 3;
    QTest::newRow("export diary") << DiaryHelp::exportTopic() << 3;
}

// Each paragraph is one line that the memo wraps, with something to say.
void HelpTopicsTest::topicsHaveTheirParagraphs()
{
    QFETCH(HelpTopic, topic);
    QFETCH(int, paragraphs);
    QCOMPARE(topic.paragraphs.size(), paragraphs);
    for (const QString &paragraph : topic.paragraphs) {
        // Each paragraph must exceed 40 characters, so an empty or stub paragraph fails, and the
        // failure message prints the paragraph.
        QVERIFY2(paragraph.size() > 40, qPrintable(paragraph));
        // There are no line breaks inside a paragraph; the memo wraps the line, and only shown()
        // adds breaks between paragraphs.
        QVERIFY2(!paragraph.contains(u'\n') && !paragraph.contains(u'\r'), qPrintable(paragraph));
        // A paragraph may have no leading or trailing blanks, which would otherwise shift the
        // joined memo text.
        QCOMPARE(paragraph, paragraph.trimmed());
    }
}

// What each topic must tell, as phrases of its text: a topic that lost a
// paragraph, or had another topic's text put in its place, fails here.
void HelpTopicsTest::topicsSayWhatTheyMustSay_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<QString>("phrase");
    // Each topic is built once and reused for its rows.
    const HelpTopic general = GeneralHelp::topic();
    QTest::newRow("general: first password") << general << "Per il primo accesso la password è parolainiziale.";
    QTest::newRow("general: password change") << general << "\"Cambia password\"";
    // The same list of case states must appear in both the general topic and the cases topic.
    QTest::newRow("general: case states") << general << "aperta, in lavorazione, sospesa, non saldata, chiusa e saldata";
    QTest::newRow("general: shared archives") << general << "condivisi da più postazioni di una rete locale";
    QTest::newRow("general: USB stick") << general << "funziona anche da una chiavetta USB";
    QTest::newRow("general: backup") << general << "copia di sicurezza di tutti gli archivi";
    QTest::newRow("general: electronic folders") << general << "attraverso fascicoli";
    const HelpTopic clients = ClientHelp::topic();
    QTest::newRow("clients: only the name required") << clients << "l'unico dato obbligatorio è il nome";
    QTest::newRow("clients: recontact") << clients << "\"Da ricontattare\"";
    QTest::newRow("clients: duplicate") << clients << "Il pulsante Duplica prepara una nuova scheda";
    QTest::newRow("clients: check buttons") << clients << "ne controllano la correttezza formale";
    QTest::newRow("clients: PDF") << clients << "salvare in formato PDF";
    const HelpTopic cases = CaseHelp::topic();
    QTest::newRow("cases: states") << cases << "aperta, in lavorazione, sospesa, non saldata, chiusa e saldata";
    QTest::newRow("cases: required fields")
        << cases << "sono obbligatori l'oggetto, il numero di protocollo, la data di apertura e il nome del Cliente";
    QTest::newRow("cases: thirty-two documents") << cases << "fino a trentadue righe";
    QTest::newRow("cases: folder") << cases << "Il pulsante Cartella crea e apre una cartella";
    QTest::newRow("cases: urgent") << cases << "\"Pratica urgente\"";
    const HelpTopic diary = DiaryHelp::topic();
    QTest::newRow("diary: one archive a year") << diary << "un archivio per ogni anno solare";
    QTest::newRow("diary: repeated deadlines") << diary << "si duplicano con Duplica";
    QTest::newRow("diary: alert") << diary << "si sente un segnale acustico";
    QTest::newRow("diary: to confirm") << diary << "\"Appuntamento da confermare\"";
    QTest::newRow("diary: payments") << diary << "\"Pagamento effettuato\"";
    const HelpTopic lists = DiaryHelp::listsTopic();
    QTest::newRow("lists: OK button") << lists << "si apre con il pulsante OK";
    QTest::newRow("lists: notice days") << lists << "segue il preavviso scelto per ciascuna scadenza";
    QTest::newRow("lists: day and month") << lists << "I due pulsanti sotto il calendario";
    QTest::newRow("lists: date order") << lists << "sempre in ordine di data e ora";
    QTest::newRow("lists: export") << lists << "viene scritto subito in un foglio di calcolo";
    QTest::newRow("export clients: what")
        << ClientHelp::exportTopic() << "scrive i dati anagrafici di tutti i Clienti in archivio in un foglio di lavoro";
    QTest::newRow("export cases: what") << CaseHelp::exportTopic() << "scrive tutte le pratiche in archivio";
    QTest::newRow("export diary: what")
        << DiaryHelp::exportTopic() << "scrive tutte le scadenze e gli appuntamenti di un anno solare";
    // The icon and the saved-name phrases are each checked on one export topic only, not on all
    // three.
    QTest::newRow("export: the icon") << CaseHelp::exportTopic() << "fare clic sull'icona del foglio di calcolo";
    QTest::newRow("export: saved under any name") << DiaryHelp::exportTopic() << "può essere salvato con il nome";
}

void HelpTopicsTest::topicsSayWhatTheyMustSay()
{
    QFETCH(HelpTopic, topic);
    QFETCH(QString, phrase);
    // Paragraphs are joined with single blanks, so a phrase may run from the end of one paragraph
    // into the next.
    const QString text = topic.paragraphs.join(u' ');
    // The failure message names the topic's title and the missing phrase.
    QVERIFY2(text.contains(phrase), qPrintable(topic.title + QStringLiteral(": ") + phrase));
}

// Registers HelpTopic with Qt's meta-type system so addColumn and QFETCH can carry it. The macro
// must stay at global scope.
Q_DECLARE_METATYPE(dossiera::HelpTopic)

QTEST_MAIN(HelpTopicsTest)
#include "tst_helptopics.moc"
