// The help screen: its topic, the link to the manual and the link colours.

#include "FakePlatform.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "ui/ClickablePicture.h"
#include "ui/LinkLabel.h"
#include "ui/TfrmGuida.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

// Each test builds a fresh temporary data folder, a fake platform and a help screen shown as the
// active window in init(), and cleanup() tears them down again, so no test sees another's clicks
// or messages.
class FrmGuidaTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsItsTopic();
    void manualLinksOpenTheManualNextToTheProgram_data();
    void manualLinksOpenTheManualNextToTheProgram();
    void linkTurnsOrangeWhilePressed_data();
    void linkTurnsOrangeWhilePressed();
    void quickClicksOpenOnceEach();
    void linkFollowsFromTheKeyboard();
    void closeButtonClosesIt();

private:
    // Looks the link label up by its object name on each call, so it needs the screen that init()
    // created.
    LinkLabel *link() const { return m_screen->findChild<LinkLabel *>(QStringLiteral("lnkWeb")); }
    // The one string the desktop is expected to be asked to open: the test's data folder plus
    // "/Guida.pdf", inside double quotes; for a folder /tmp/a it is "/tmp/a/Guida.pdf" with the
    // quotes included.
    QString manual() const { return u'"' + m_dir->path() + QStringLiteral("/Guida.pdf\""); }

    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmGuida> m_screen;
};

void FrmGuidaTest::init()
{
    // TempDataDir points both the data folder and the program's own folder at this empty folder,
    // so the help screen looks for the manual here.
    m_dir = std::make_unique<TempDataDir>(); // no manual in it
    m_platform = std::make_unique<FakePlatform>();
    m_screen = std::make_unique<TfrmGuida>();
    // An inactive window would not take focus or key presses as in the program, so the test stops
    // here if the screen never becomes active.
    QVERIFY(showActive(m_screen.get()));
}

void FrmGuidaTest::cleanup()
{
    // Destroys everything in the reverse order of init(), so the screen is gone before the fake
    // platform and before the data folder paths are reset.
    m_screen.reset();
    m_platform.reset();
    m_dir.reset();
}

void FrmGuidaTest::showsItsTopic()
{
    auto *title = m_screen->findChild<QLabel *>(QStringLiteral("lblTitolo"));
    auto *text = m_screen->findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
    QCOMPARE(title->text(), QStringLiteral("Argomento della guida."));
    // The label's buddy is the text box, so the label's shortcut moves the focus to the text.
    QCOMPARE(title->buddy(), text);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->font().bold());
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // A topic is a title and a list of paragraphs; the title replaces the label text and the
    // paragraphs fill the text box.
    m_screen->setTopic({QStringLiteral("Prova."), {QStringLiteral("Primo paragrafo."), QStringLiteral("Secondo.")}});
    QCOMPARE(title->text(), QStringLiteral("Prova."));
    // One empty line between the paragraphs, none before or after.
    QCOMPARE(text->document()->blockCount(), 3);
    QCOMPARE(text->toPlainText(), QStringLiteral("Primo paragrafo.\n\nSecondo."));
}

void FrmGuidaTest::manualLinksOpenTheManualNextToTheProgram_data()
{
    // Four rows, one for each control with the fake desktop either opening the file or refusing
    // it.
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("desktopOpens");
    QTest::newRow("link") << "lnkWeb" << true;
    QTest::newRow("picture") << "imgPDF" << true;
    QTest::newRow("link, no PDF viewer") << "lnkWeb" << false;
    QTest::newRow("picture, no PDF viewer") << "imgPDF" << false;
}

// The manual is missing here: the desktop is still asked to open it, the
// program says nothing, whatever the desktop answers, and the help screen
// stays open.
void FrmGuidaTest::manualLinksOpenTheManualNextToTheProgram()
{
    QFETCH(QString, control);
    QFETCH(bool, desktopOpens);
    // What the fake desktop answers when it is asked to open a file in this row.
    m_platform->shell.opens = desktopOpens;
    QWidget *target = m_screen->findChild<QWidget *>(control);
    QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(target, Qt::LeftButton);
    // Exactly one request with the quoted path, even though no file exists there.
    QCOMPARE(m_platform->shell.opened, QStringList{manual()});
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(m_screen->isVisible());
    // Once the click is over, the link is back in its resting colour.
    QCOMPARE(link()->colour(), LinkLabel::restColour());
}

void FrmGuidaTest::linkTurnsOrangeWhilePressed_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("link") << "lnkWeb";
    QTest::newRow("picture") << "imgPDF";
}

void FrmGuidaTest::linkTurnsOrangeWhilePressed()
{
    QFETCH(QString, control);
    QWidget *target = m_screen->findChild<QWidget *>(control);
    // Before any press the link has its resting colour and is underlined.
    QCOMPARE(link()->colour(), QColor(0x00, 0x00, 0x80));
    QVERIFY(link()->font().underline());
    // Pressing either the link or the picture colours the link, but nothing is opened until the
    // button is released.
    QTest::mousePress(target, Qt::LeftButton);
    QCOMPARE(link()->colour(), QColor(0xFF, 0x80, 0x00));
    QVERIFY(m_platform->shell.opened.isEmpty()); // followed on release
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(link()->colour(), QColor(0x00, 0x00, 0x80));
    QCOMPARE(m_platform->shell.opened.size(), 1);
}

void FrmGuidaTest::quickClicksOpenOnceEach()
{
    // Two clicks in quick succession must give two requests, not one double-click that drops the
    // second.
    QTest::mouseClick(link(), Qt::LeftButton);
    QTest::mouseClick(link(), Qt::LeftButton);
    // The braced list holds a comma, so it is put in parentheses to stay a single macro argument.
    QCOMPARE(m_platform->shell.opened, (QStringList{manual(), manual()}));
    QVERIFY(m_screen->isVisible());
}

void FrmGuidaTest::linkFollowsFromTheKeyboard()
{
    // Return is sent to the link only after it has the focus, as a keyboard user would reach it.
    link()->setFocus();
    QTest::keyClick(link(), Qt::Key_Return);
    QCOMPARE(m_platform->shell.opened, QStringList{manual()});
    // The name that assistive tools read out for the link.
    QCOMPARE(link()->accessibleName(), QStringLiteral("Visualizza guida in formato PDF"));
}

void FrmGuidaTest::closeButtonClosesIt()
{
    auto *close = m_screen->findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    QCOMPARE(close->text(), QStringLiteral("Chiudi"));
    // The close button hides the screen but does not destroy it; cleanup() deletes it.
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!m_screen->isVisible());
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(FrmGuidaTest)
#include "tst_frmguida.moc"
