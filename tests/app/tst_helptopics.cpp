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

void press(QWidget *screen, const QString &buttonName)
{
    QWidget *button = screen->findChild<QWidget *>(buttonName);
    QVERIFY2(button, qPrintable(buttonName));
    if (auto *picture = qobject_cast<ClickablePicture *>(button)) {
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(picture, Qt::LeftButton);
    } else {
        qobject_cast<QAbstractButton *>(button)->click();
    }
}

struct Seen {
    QString objectName, title, text;
    QWidget *owner = nullptr;
    bool modal = false;
};

// Presses the button and reads what the help screen shows, then closes it.
Seen openHelp(QWidget *screen, const QString &buttonName)
{
    Seen seen;
    whenModal([&seen](QWidget *dialog) {
        seen.objectName = dialog->objectName();
        seen.owner = dialog->parentWidget();
        seen.modal = dialog->isModal();
        seen.title = dialog->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        seen.text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText();
        dialog->findChild<QAbstractButton *>(QStringLiteral("btnChiudi"))->click();
    });
    press(screen, buttonName);
    return seen;
}

// What the memo shows for a topic: one empty line between paragraphs.
QString shown(const HelpTopic &topic)
{
    return topic.paragraphs.join(QStringLiteral("\n\n"));
}

} // namespace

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

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

void HelpTopicsTest::init()
{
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
    const QString lists = QStringLiteral("Visualizzazione scadenze e appuntamenti.");
    QTest::newRow("start menu") << "frmAvvio" << "imgGuida" << "Uno sguardo a Dossiera."
                                << shown(GeneralHelp::topic());
    QTest::newRow("clients") << "frmClienti" << "cmdGuida" << "Applicazione Anagrafica Clienti."
                             << shown(ClientHelp::topic());
    QTest::newRow("cases") << "frmPratica" << "cmdGuida" << "Applicazione Archivio Pratiche."
                           << shown(CaseHelp::topic());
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
        QVERIFY(opener->findChildren<TfrmGuida *>().isEmpty());
    }
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void HelpTopicsTest::f1ShowsTheTopicOfTheActiveScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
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
    QVERIFY(showActive(opener.get(), QSize(1366, 768)));
    // The list dialogs are modal themselves: wait for the help screen.
    QString seen;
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
    QTest::keyClick(opener.get(), Qt::Key_F1);
    QTRY_COMPARE(seen, title); // a button pressed by its key clicks a moment later
}

void HelpTopicsTest::topicsHaveTheirParagraphs_data()
{
    QTest::addColumn<HelpTopic>("topic");
    QTest::addColumn<int>("paragraphs");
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
        QVERIFY2(paragraph.size() > 40, qPrintable(paragraph));
        QVERIFY2(!paragraph.contains(u'\n') && !paragraph.contains(u'\r'), qPrintable(paragraph));
        QCOMPARE(paragraph, paragraph.trimmed());
    }
}

Q_DECLARE_METATYPE(dossiera::HelpTopic)

QTEST_MAIN(HelpTopicsTest)
#include "tst_helptopics.moc"
