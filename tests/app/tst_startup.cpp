// Start-up: the screens, their order and captions, the start menu and the
// ways back to it and out of the program.

#include "FakePlatform.h"
#include "ModalHelper.h"
#include "TempDataDir.h"
#include "ui/ClickablePicture.h"
#include "storage/Formats.h"
#include "app/Screens.h"
#include "app/Startup.h"
#include "platform/QtPlatform.h"
#include "platform/TMisc.h"
#include "storage/AppPaths.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

// Each test starts from Screens::createAll with a fresh data folder and fake platform, and ends
// with Screens::destroyAll.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void screensAreCreatedInOrderWithTheirCaptions();
    void onlyTheLoginIsBuiltAtStart();
    void screensAreBuiltOnFirstNeed_data();
    void screensAreBuiltOnFirstNeed();
    void archiveBuiltByTheMenuOpensAsBefore();
    void destroyingGoesBackThroughTheOrder();
    void namesOutsideTheRegistry();
    void onlyTheLoginIsVisibleAtStart();
    void archiveOpensFromTheMenuAndHandsBack_data();
    void archiveOpensFromTheMenuAndHandsBack();
    void closingTheStartMenuEndsTheProgram();
    void menuPictures();
    void startMenuFromTheKeyboard();
    void processFormats();
    void standardButtonsSpeakItalian();
    void confirmationButtonsSpeakItalian();
    void italianTextsTravelWithTheProgram();
    void openHandsTheTextToTheShell();

private:
    void click(const QString &picture);
    // Temporary data folder, released after the screens are destroyed.
    std::unique_ptr<TempDataDir> m_dir;
    // Fake platform recording the clock, shell calls and messages read by the tests.
    std::unique_ptr<FakePlatform> m_platform;
};

void StartupTest::init()
{
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
    // Unlike the login tests, no screen is shown here, so each test shows what it needs.
    Screens::createAll();
}

void StartupTest::cleanup()
{
    Screens::destroyAll();
    m_platform.reset();
    m_dir.reset();
}

void StartupTest::click(const QString &picture)
{
    // "btn" names are looked up as ClickablePicture too. The start menu is built on this first
    // lookup if needed.
    auto *w = Screens::find(QStringLiteral("frmAvvio"))->findChild<ClickablePicture *>(picture);
    QVERIFY2(w, qPrintable(picture));
    QTest::mouseClick(w, Qt::LeftButton);
}

void StartupTest::screensAreCreatedInOrderWithTheirCaptions()
{
    // Expected entries follow the login window, which is checked on its own. So entry i matches
    // order position i + 1, and 29 entries plus the login make 30.
    const QList<QPair<QString, QString>> expected = {
        {"frmAvvio", " Dossiera"},
        {"frmAllegaCartella", " Allega file"},
        {"frmCambiaPassword", " Cambia password"},
        {"frmCarta", " Controllo carta di credito"},
        {"frmCodFisc", " Controllo codice fiscale"},
        {"frmGuida", " Guida all'utilizzo del software"},
        {"frmIban", " Controllo IBAN"},
        {"frmInfo", " Informazioni su Dossiera"},
        {"frmPartitaIva", " Controllo partita IVA"},
        {"frmSplash", ""},
        {"frmExpClienti", " Esporta archivio Clienti in Microsoft Excel"},
        {"frmRicontatta", " Riepilogo Clienti da ricontattare"},
        {"frmClienti", " Dossiera - Anagrafica Clienti"},
        {"frmTrovaClienti", " Trova Clienti in archivio"},
        {"frmPratica", " Dossiera - Archivio Pratiche"},
        {"frmTrovaPratica", " Trova pratiche in archivio"},
        {"frmUrgenti", " Riepilogo pratiche urgenti"},
        {"frmExpPratiche", " Esporta archivio pratiche in Microsoft Excel"},
        {"frmDettagli", " Documenti associati alla pratica"},
        {"frmScadenzario", " Dossiera - Scadenze e Appuntamenti"},
        {"frmExpImminenti", " Scadenze imminenti"},
        {"frmExpGiornaliere", " Scadenze del giorno"},
        {"frmExpMensili", " Scadenze del mese"},
        {"frmExpScadenzario", " Esporta archivio scadenze e appuntamenti"},
        {"frmConfermati", " Riepilogo pagamenti da effettuare"},
        {"frmNonConfermati", " Riepilogo pagamenti effettuati"},
        {"frmTrovaScadenzario", " Trova scadenze pagamenti in archivio"},
        {"frmDaConfermare", " Riepilogo appuntamenti da confermare"},
        {"frmCartella", " Gestione cartella abbinata alla scheda corrente"},
    };
    const QStringList order = Screens::order();
    QCOMPARE(order.size(), 30);
    QCOMPARE(order.first(), QStringLiteral("frmPassword"));
    // The login and splash captions are checked only for their leading " Dossiera". The other
    // captions must match exactly.
    QVERIFY(Screens::find(QStringLiteral("frmPassword"))->windowTitle().startsWith(u" Dossiera"));
    for (int i = 0; i < expected.size(); ++i) {
        QCOMPARE(order.at(i + 1), expected.at(i).first);
        if (expected.at(i).first == u"frmSplash")
            QVERIFY(Screens::find(order.at(i + 1))->windowTitle().startsWith(u" Dossiera"));
        else
            QCOMPARE(Screens::find(order.at(i + 1))->windowTitle(), expected.at(i).second);
    }
}

void StartupTest::onlyTheLoginIsBuiltAtStart()
{
    // After createAll only the login exists, and reading the order builds nothing more.
    QCOMPARE(Screens::built(), QStringList{QStringLiteral("frmPassword")});
    QCOMPARE(Screens::order().size(), 30); // all thirty are known without building them
    QCOMPARE(Screens::built(), QStringList{QStringLiteral("frmPassword")});
}

void StartupTest::screensAreBuiltOnFirstNeed_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("built"); // in the fixed order, whatever the order asked
    // Asking for the start menu builds just it, next to the login.
    QTest::newRow("start menu") << QStringList{"frmAvvio"} << QStringList{"frmPassword", "frmAvvio"};
    QTest::newRow("diary, then clients") << QStringList{"frmScadenzario", "frmClienti"}
                                         << QStringList{"frmPassword", "frmClienti", "frmScadenzario"};
    // frmCartella is asked for twice but built once. The built list follows the fixed order, not
    // the order of the requests.
    QTest::newRow("last, first, middle")
        << QStringList{"frmCartella", "frmAllegaCartella", "frmPratica", "frmCartella"}
        << QStringList{"frmPassword", "frmAllegaCartella", "frmPratica", "frmCartella"};
}

void StartupTest::screensAreBuiltOnFirstNeed()
{
    QFETCH(QStringList, asked);
    QFETCH(QStringList, built);
    QHash<QString, QWidget *> first;
    for (const QString &name : asked) {
        QWidget *screen = Screens::find(name);
        QVERIFY2(screen, qPrintable(name));
        QCOMPARE(screen->objectName(), name);
        // Building a screen does not show it.
        QVERIFY(!screen->isVisible()); // built, not shown
        if (first.contains(name))
            QCOMPARE(screen, first.value(name)); // one instance for the whole run
        first.insert(name, screen);
    }
    QCOMPARE(Screens::built(), built);
    // Each name still resolves to the instance first returned.
    for (const QString &name : asked)
        QCOMPARE(Screens::find(name), first.value(name));
}

void StartupTest::archiveBuiltByTheMenuOpensAsBefore()
{
    // The diary is built by the click that opens it: it opens maximised,
    // with the calendar on today's date, and hands back to the menu.
    m_platform->clock.date = QDate(2027, 2, 14);
    Screens::showStartMenu();
    // The diary does not exist before the click.
    QVERIFY(!Screens::built().contains(QStringLiteral("frmScadenzario")));
    click(QStringLiteral("imgRiepilogo"));
    QVERIFY(Screens::built().contains(QStringLiteral("frmScadenzario")));
    QWidget *diary = Screens::find(QStringLiteral("frmScadenzario"));
    QVERIFY(diary->isVisible());
    QVERIFY(diary->isMaximized());
    QCOMPARE(diary->windowTitle(), QStringLiteral(" Dossiera - Scadenze e Appuntamenti"));
    QCOMPARE(diary->findChild<QCalendarWidget *>()->selectedDate(), QDate(2027, 2, 14));
    QVERIFY(!Screens::find(QStringLiteral("frmAvvio"))->isVisible());
    // Closing is accepted, and the start menu reappears.
    QVERIFY(diary->close());
    QVERIFY(Screens::find(QStringLiteral("frmAvvio"))->isVisible());
}

void StartupTest::destroyingGoesBackThroughTheOrder()
{
    QStringList destroyed;
    // Looking a screen up here builds it. The lambdas append to a local list that is read right
    // after destroyAll returns.
    for (const char *name : {"frmScadenzario", "frmAvvio", "frmCartella", "frmClienti"}) {
        const QString screen = QLatin1StringView(name);
        connect(Screens::find(screen), &QObject::destroyed, this,
                [&destroyed, screen] { destroyed << screen; });
    }
    connect(Screens::find(QStringLiteral("frmPassword")), &QObject::destroyed, this,
            [&destroyed] { destroyed << QStringLiteral("frmPassword"); });
    Screens::destroyAll();
    // Reverse of the order: positions 29, 20, 13, 1 and 0.
    QCOMPARE(destroyed, (QStringList{"frmCartella", "frmScadenzario", "frmClienti", "frmAvvio",
                                     "frmPassword"}));
    // After destroyAll, Screens::created reports false, and find no longer builds screens.
    QVERIFY(!Screens::created());
    QVERIFY(!Screens::find(QStringLiteral("frmClienti"))); // no screen is built once they are gone
    QVERIFY(Screens::built().isEmpty());
}

void StartupTest::namesOutsideTheRegistry()
{
    // An unknown or empty name yields null and builds nothing.
    QVERIFY(!Screens::find(QStringLiteral("frmNessuno")));
    QVERIFY(!Screens::find(QString()));
    QCOMPARE(Screens::built(), QStringList{QStringLiteral("frmPassword")});
}

void StartupTest::onlyTheLoginIsVisibleAtStart()
{
    // Asking for every name builds all thirty screens. None is visible, because this init shows
    // nothing.
    for (const QString &name : Screens::order())
        QVERIFY2(!Screens::find(name)->isVisible(), qPrintable(name));
}

void StartupTest::archiveOpensFromTheMenuAndHandsBack_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("archive");
    // Each archive is reached both by its tile and by its button.
    QTest::newRow("clients tile") << "imgAnagrafica" << "frmClienti";
    QTest::newRow("clients button") << "btnAnagrafica" << "frmClienti";
    QTest::newRow("cases tile") << "imgBollettino" << "frmPratica";
    QTest::newRow("cases button") << "btnBollettino" << "frmPratica";
    QTest::newRow("diary tile") << "imgRiepilogo" << "frmScadenzario";
    QTest::newRow("diary button") << "btnRiepilogo" << "frmScadenzario";
}

void StartupTest::archiveOpensFromTheMenuAndHandsBack()
{
    QFETCH(QString, picture);
    QFETCH(QString, archive);
    QWidget *menu = Screens::find(QStringLiteral("frmAvvio"));
    // The archive is built here, before the menu is shown, and the same pointer is expected on
    // every round.
    QWidget *window = Screens::find(archive);
    Screens::showStartMenu();
    QVERIFY(menu->isVisible());

    // Two rounds prove that reopening reuses the window and that closing hands back to the menu
    // each time.
    for (int round = 0; round < 2; ++round) {
        click(picture);
        QVERIFY(window->isVisible());
        QVERIFY(window->isMaximized());
        QVERIFY(!menu->isVisible());
        // Closing an archive must not count as ending the program.
        const int terminations = Screens::terminations();
        QVERIFY(window->close());
        QVERIFY(!window->isVisible());
        QVERIFY(menu->isVisible());
        QCOMPARE(Screens::terminations(), terminations);
        QCOMPARE(Screens::find(archive), window); // the same instance every time
    }
}

void StartupTest::closingTheStartMenuEndsTheProgram()
{
    Screens::showStartMenu();
    const int before = Screens::terminations();
    // Closing the start menu, unlike closing an archive, counts one termination.
    Screens::find(QStringLiteral("frmAvvio"))->close();
    QCOMPARE(Screens::terminations(), before + 1);
}

void StartupTest::menuPictures()
{
    Screens::showStartMenu();
    click(QStringLiteral("imgSito"));
    // The site picture hands the web address to the shell.
    QCOMPARE(m_platform->shell.opened, QStringList{QStringLiteral("https://www.dossiera.it")});
    const int before = Screens::terminations();
    // The exit picture ends the program.
    click(QStringLiteral("imgEsci"));
    QCOMPARE(Screens::terminations(), before + 1);
    // The pictures that act show a pointing hand.
    for (const char *name : {"imgAnagrafica", "btnRiepilogo", "imgInfo", "imgGuida", "imgCopyright", "imgSito"}) {
        auto *w = Screens::find(QStringLiteral("frmAvvio"))->findChild<ClickablePicture *>(QLatin1StringView(name));
        QCOMPARE(w->cursor().shape(), Qt::PointingHandCursor);
    }
}

void StartupTest::startMenuFromTheKeyboard()
{
    QWidget *menu = Screens::find(QStringLiteral("frmAvvio"));
    Screens::showStartMenu();
    QApplication::setActiveWindow(menu);
    // The window must be active before the focus checks mean anything.
    QVERIFY(QTest::qWaitForWindowActive(menu));
    // Focus starts on btnAnagrafica. Tab moves it to btnBollettino, and Return there opens the
    // cases archive.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnAnagrafica"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnBollettino"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(Screens::find(QStringLiteral("frmPratica"))->isVisible());
    QVERIFY(!menu->isVisible());

    // Every picture that acts is announced by name, with what it does.
    const auto pictures = menu->findChildren<ClickablePicture *>();
    for (const ClickablePicture *picture : pictures) {
        // Pictures without the pointing hand are skipped by the checks below.
        if (picture->cursor().shape() != Qt::PointingHandCursor)
            continue; // a drawing only
        QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(picture->objectName()));
        QVERIFY2(!picture->accessibleDescription().isEmpty(), qPrintable(picture->objectName()));
    }
}

void StartupTest::processFormats()
{
    // The process locale is expected to be Italian here.
    QCOMPARE(QLocale().language(), QLocale::Italian);
    // Dates go through the program's own four-digit format, never through the
    // locale's short one (Italian data has a two-digit year there).
    QCOMPARE(QLatin1StringView(Formats::kDateFormat), QLatin1StringView("dd/MM/yyyy"));
    // The four-digit format pads day and month: 7 March 2026 reads 07/03/2026.
    QCOMPARE(QLocale().toString(QDate(2026, 3, 7), QString::fromLatin1(Formats::kDateFormat)),
             QStringLiteral("07/03/2026"));
    // Year 987 is padded to 0987.
    QCOMPARE(Formats::date(QDate(987, 1, 2)), QStringLiteral("02/01/0987"));
    QCOMPARE(QLocale().toString(QDate(2026, 3, 7), QLocale::LongFormat), QStringLiteral("sabato 7 marzo 2026"));
    // No group separator, and a comma as the decimal point.
    QCOMPARE(QLocale().toString(1234.5), QStringLiteral("1234,5"));
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(Formats::date(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
    QCOMPARE(Formats::parseDate(QStringLiteral("29/02/2024")), QDate(2024, 2, 29));
    // 2026 is not a leap year, April has no 31st, and the ISO form is refused.
    QVERIFY(!Formats::parseDate(QStringLiteral("29/02/2026")).isValid());
    QVERIFY(!Formats::parseDate(QStringLiteral("31/04/2026")).isValid());
    QVERIFY(!Formats::parseDate(QStringLiteral("2026-04-01")).isValid());
}

void StartupTest::standardButtonsSpeakItalian()
{
    // prepareProcess returns false when the Italian Qt translation is not found.
    QVERIFY2(Startup::prepareProcess(),
             "qtbase_it.qm not found among Qt's translations: install qt6-translations-l10n");
    QVERIFY(Startup::prepareProcess()); // a second call changes nothing
    QMessageBox box(QMessageBox::Question, QStringLiteral("Dossiera"), QStringLiteral("Procedere?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
    const auto shown = [&box](QMessageBox::StandardButton which) {
        // The "&" marking a shortcut letter is removed before comparing.
        return box.button(which)->text().remove(u'&');
    };
    QCOMPARE(shown(QMessageBox::Yes), QStringLiteral("Sì"));
    QCOMPARE(shown(QMessageBox::No), QStringLiteral("No"));
    QCOMPARE(shown(QMessageBox::Cancel), QStringLiteral("Annulla"));
    QCOMPARE(shown(QMessageBox::Ok), QStringLiteral("OK"));
    // The locale stays Italian after prepareProcess.
    QCOMPARE(QLocale().language(), QLocale::Italian);
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
}

void StartupTest::italianTextsTravelWithTheProgram()
{
    // The build's program folder carries Qt's Italian texts; a folder holding
    // only that copy is enough.
    const QString bundled = QStringLiteral(DOSSIERA_PROGRAM_FOLDER "/qtbase_it.qm");
    QVERIFY2(QFile::exists(bundled), qPrintable(bundled));
    // The program folder is among the searched folders, compared after cleanPath.
    QVERIFY(Startup::qtTranslationFolders().contains(QDir::cleanPath(AppPaths::programDir())));
    QTemporaryDir copy, empty;
    QVERIFY(QFile::copy(bundled, copy.filePath(QStringLiteral("qtbase_it.qm"))));
    QTranslator translator;
    // The folders are tried in the order given. The empty one yields nothing, and the copy
    // supplies the texts.
    QVERIFY(Startup::loadQtTranslations(translator, {empty.path(), copy.path()}));
    // The loaded translator turns Qt's "Cancel" into "Annulla".
    QCOMPARE(translator.translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    QTranslator none;
    // An empty folder alone gives false.
    QVERIFY(!Startup::loadQtTranslations(none, {empty.path()}));
}

void StartupTest::confirmationButtonsSpeakItalian()
{
    QVERIFY(Startup::prepareProcess());
    QStringList buttons;
    // The handler receives each modal window. Anything that is not a message box is ignored. For a
    // message box it records the button texts and clicks Yes, so confirm returns true.
    whenModal([&buttons](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text().remove(u'&');
        box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(QtMessages().confirm(nullptr, QStringLiteral("Procedere?")));
    // Sorted so the check does not depend on the order in which the buttons are laid out.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("No"), QStringLiteral("Sì")}));
}

void StartupTest::openHandsTheTextToTheShell()
{
    const QString link = QStringLiteral("\"mailto:a@b.it?subject=Due parole\"");
    // The fake shell records the text exactly as given, quotes included.
    TMisc::Open(link);
    QCOMPARE(m_platform->shell.opened, QStringList{link});
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
