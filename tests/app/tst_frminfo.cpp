// The information and maker screens opened from the start menu, and what
// their links hand to the desktop.

#include "FakePlatform.h"
#include "ModalHelper.h"
#include "TempDataDir.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmInfo.h"
#include "platform/QtPlatform.h"
#include "ui/ClickablePicture.h"
#include "ui/LinkLabel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

// Stands in for the desktop's mail program and file viewer: records what
// the real shell layer asks them to open.
class DesktopHandler : public QObject {
    Q_OBJECT
public:
    // Every URL handed to open(), in the order received.
    QList<QUrl> urls;
public slots:
    // Registered through QDesktopServices::setUrlHandler under the slot name "open", so the slot's
    // name must stay as it is.
    void open(const QUrl &url) { urls << url; }
};

namespace {

// Holds what the modal callback records while the screen is open, so the checks can run after the
// blocking click has returned.
struct Seen {
    QString objectName, caption;
    // True when the screen's frame centre lies within 4 pixels, by Manhattan distance, of the
    // start menu's frame centre.
    bool centred = false;
    // True when no screen from an earlier round is still alive, that is, the screen was built
    // anew.
    bool fresh = false;
};

} // namespace

// Each test gets a fresh scratch data folder, a fake platform and a shown start menu, all built in
// init().
class FrmInfoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void linksOfTheMenuScreens_data();
    void linksOfTheMenuScreens();
    void mailProgramGetsSubjectAndBodyAsWritten();
    void relativePathOpensFromTheProgramFolder();
    void showsTheVersion();

private:
    ClickablePicture *menuPicture(const QString &name) const
    {
        // Looks up a picture on the start menu by object name; it gives null if there is none.
        return m_menu->findChild<ClickablePicture *>(name);
    }

    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmAvvio> m_menu;
};

void FrmInfoTest::init()
{
    // The objects are built in this order, and cleanup() destroys them in reverse, the menu first
    // and the data folder last.
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_menu = std::make_unique<TfrmAvvio>();
    m_menu->open();
    // The menu must be exposed before mouse clicks on its pictures can reach them.
    QVERIFY(QTest::qWaitForWindowExposed(m_menu.get()));
}

void FrmInfoTest::cleanup()
{
    m_menu.reset();
    m_platform.reset();
    m_dir.reset();
}

void FrmInfoTest::linksOfTheMenuScreens_data()
{
    QTest::addColumn<QString>("menuPicture");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("linkPicture");
    QTest::addColumn<QString>("target");
    // Each row gives the menu picture to click, the screen's object name and caption (leading
    // blank included), the picture link on that screen, and the exact text both links must pass to
    // the shell. The information target keeps its surrounding double quotes.
    QTest::newRow("information")
        << "imgInfo" << "frmInfo" << " Informazioni su Dossiera" << "imgEmail"
        << "\"mailto:info@dossiera.it?subject=Software Dossiera&body=Salve, desidererei avere le "
           "seguenti informazioni sul software in oggetto:\"";
    QTest::newRow("maker") << "imgCopyright" << "frmSplash" << " Dossiera - Studio Dossiera Software"
                           << "imgWeb" << "https://www.dossiera.it";
}

// Opened twice: a fresh screen each time, centred on the start menu; the
// link and its picture hand the same text to the shell, the link turning
// orange while pressed, and a desktop that cannot open it is not reported;
// "Chiudi" closes it.
void FrmInfoTest::linksOfTheMenuScreens()
{
    QFETCH(QString, menuPicture);
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, linkPicture);
    QFETCH(QString, target);

    // Guards the screen of the current round and turns null once that screen is destroyed. Both
    // the fresh check and the final check rely on this.
    QPointer<QWidget> first;
    for (int round = 0; round < 2; ++round) {
        m_platform->shell.opened.clear();
        m_platform->shell.opens = round == 0; // then no mail program or browser: nothing is said
        Seen seen;
        QColor pressed, released;
        // The callback ends by clicking Chiudi, which is what lets the blocking click below
        // return.
        whenModal([&](QWidget *dialog) {
            seen.objectName = dialog->objectName();
            seen.caption = dialog->windowTitle();
            seen.centred = (dialog->frameGeometry().center() - m_menu->frameGeometry().center())
                               .manhattanLength() <= 4;
            seen.fresh = !first;
            first = dialog;
            auto *link = dialog->findChild<LinkLabel *>(QStringLiteral("lnkWeb"));
            // The colour is read between press and release to catch the pressed state, then read
            // again after release.
            QTest::mousePress(link, Qt::LeftButton);
            pressed = link->colour();
            QTest::mouseRelease(link, Qt::LeftButton);
            released = link->colour();
            // The picture link is clicked as well, so the shell is asked to open the target twice
            // in each round.
            QTest::mouseClick(dialog->findChild<QWidget *>(linkPicture), Qt::LeftButton);
            dialog->findChild<QPushButton *>(QStringLiteral("btnChiudi"))->click();
        });
        QTest::mouseClick(this->menuPicture(menuPicture), Qt::LeftButton);

        QCOMPARE(seen.objectName, screen);
        QCOMPARE(seen.caption, caption);
        QVERIFY(seen.centred);
        QVERIFY(seen.fresh);
        QCOMPARE(pressed, LinkLabel::pressedColour());
        QCOMPARE(released, LinkLabel::restColour());
        // The text link and its picture must pass the same target, which gives two equal entries.
        QCOMPARE(m_platform->shell.opened, (QStringList{target, target}));
        // Even in the round where the shell fails to open the target, no message is shown.
        QVERIFY(m_platform->messages.shown.isEmpty());
        QVERIFY(!first); // destroyed once closed
    }
}

// Through the real shell layer: the mail program receives a link whose
// subject and body read exactly as written, blanks and punctuation included.
void FrmInfoTest::mailProgramGetsSubjectAndBodyAsWritten()
{
    // The real QtShell replaces the fake one, so the mailto request travels through
    // QDesktopServices to the handler below.
    QtShell shell;
    Platform::install(&shell);
    DesktopHandler desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &desktop, "open");

    TfrmInfo info(m_menu.get());
    info.show();
    QTest::mouseClick(info.findChild<QWidget *>(QStringLiteral("lnkWeb")), Qt::LeftButton);
    // The handler and the fake shell are restored before the checks, because a failing QCOMPARE
    // returns at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    Platform::install(&m_platform->shell);

    QCOMPARE(desktop.urls.size(), 1);
    const QUrl url = desktop.urls.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("info@dossiera.it"));
    // Decoding fully must give back the blanks, the comma and the colon exactly as written, so
    // whatever escaping the shell applies has to be reversible.
    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
             QStringLiteral("Software Dossiera"));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
             QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
}

void FrmInfoTest::relativePathOpensFromTheProgramFolder()
{
    QtShell shell;
    DesktopHandler desktop;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    // The current folder is moved to the temp folder, so a path resolved against the current
    // folder would land there instead of in the program folder.
    const QString elsewhere = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    // The relative path is quoted and contains a blank. The expected result is the scratch data
    // folder's path joined with it, with the quotes gone.
    shell.open(QStringLiteral("\"Pratica_7/verbale 1.pdf\""));
    // The current folder and the handler are restored before the checks can return early.
    QDir::setCurrent(elsewhere);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(desktop.urls.size(), 1);
    QCOMPARE(desktop.urls.first().toLocalFile(), m_dir->path() + QStringLiteral("/Pratica_7/verbale 1.pdf"));
}

void FrmInfoTest::showsTheVersion()
{
    TfrmInfo info(m_menu.get());
    QStringList lines;
    // Every label's text is gathered; on failure they are printed joined by '|'.
    for (const QLabel *label : info.findChildren<QLabel *>())
        lines << label->text();
    // The name, a blank and the build's expected version must make up one whole label text.
    QVERIFY2(lines.contains(QStringLiteral("Dossiera " DOSSIERA_EXPECTED_VERSION)),
             qPrintable(lines.join(u'|')));
}

QTEST_MAIN(FrmInfoTest)
#include "tst_frminfo.moc"
