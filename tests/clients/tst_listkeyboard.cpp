// Lists used without a mouse: on the client search and on the recontact list,
// opened from the client window, Tab reaches the list and Enter on the
// selected row loads that row's client as a double click does: the row a
// search selects, the row a find selects, the row the arrows move to.

#include "FakePlatform.h"
#include "ListScreens.h"
#include "ShowActive.h"
#include "TempDataDir.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"

#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

QByteArray clientRecord(const QString &name, bool recontact)
{
    Record r(SchedaCliente::layout());
    r.setText(u"Cliente", name);
    r.setText(u"ComuneRes", QStringLiteral("Bologna"));
    r.setText(u"Email", name.section(u' ', 0, 0).toLower() + QStringLiteral("@example.it"));
    r.setFlag(u"Ricontatta", recontact);
    return r.bytes();
}

// Tab from wherever the focus is until the list has it (at most a few steps).
bool tabToList(RecordListDialog *screen)
{
    // Each Tab goes to whatever has the focus now. The loop stops at six presses so a list that
    // Tab never reaches fails the check instead of looping forever.
    for (int step = 0; step < 6 && QApplication::focusWidget() != screen->list(); ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == screen->list();
}

} // namespace

// Opens the search or the recontact list from a shown client window. It drives each list with keys
// alone and checks which client the window then shows.
class ListKeyboardTest : public QObject {
    Q_OBJECT

private:
    // Declared in the order init creates them. cleanup resets them in reverse, so the window goes
    // before the platform and the data directory it uses.
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmClienti> m_clients;

private slots:
    // Runs before each test. Every test gets a fresh directory, platform and active window, and
    // the client file is written before any list is opened.
    void init()
    {
        m_dir = std::make_unique<TempDataDir>();
        m_platform = std::make_unique<FakePlatform>();
        m_clients = std::make_unique<TfrmClienti>();
        QVERIFY(showActive(m_clients.get()));
        // Positions 1 to 4; the second and the fourth are to be recontacted.
        QVERIFY(m_dir->write(SchedaCliente::fileName(),
                             clientRecord(QStringLiteral("Rossi Mario"), false)
                                 + clientRecord(QStringLiteral("Bianchi Anna"), true)
                                 + clientRecord(QStringLiteral("ROSSINI Paolo"), false)
                                 + clientRecord(QStringLiteral("Verdi Ugo"), true)));
    }
    // Destroys the window first, then the platform, then the temporary directory.
    void cleanup()
    {
        m_clients.reset();
        m_platform.reset();
        m_dir.reset();
    }

    // "ROSS ROSS" runs two finds. The second passes Rossi Mario and stops on ROSSINI Paolo at
    // position 3, so the find ignores case and continues after the selection. One Down from the
    // first row reaches Bianchi Anna at position 2.
    void enterPicksOnTheSearch_data()
    {
        QTest::addColumn<QString>("find");   // typed into txtTrova and found, once per word
        QTest::addColumn<int>("downs");      // arrow presses in the list before Enter
        QTest::addColumn<int>("enterKey");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("position");
        QTest::newRow("the row the search selects") << "" << 0 << int(Qt::Key_Return) << "Rossi Mario" << "1";
        QTest::newRow("the row a find selects") << "VERDI" << 0 << int(Qt::Key_Return) << "Verdi Ugo" << "4";
        QTest::newRow("a find found again") << "ROSS ROSS" << 0 << int(Qt::Key_Return) << "ROSSINI Paolo" << "3";
        QTest::newRow("moved by the arrows") << "" << 1 << int(Qt::Key_Return) << "Bianchi Anna" << "2";
        QTest::newRow("the keypad's Enter") << "VERDI" << 0 << int(Qt::Key_Enter) << "Verdi Ugo" << "4";
    }

    // Searches by town, optionally finds words in the results, tabs to the list, optionally moves
    // with the arrows, then presses Enter. The test expects the list to close and the window to
    // show the chosen client at its file position.
    void enterPicksOnTheSearch()
    {
        QFETCH(QString, find);
        QFETCH(int, downs);
        QFETCH(int, enterKey);
        QFETCH(QString, client);
        QFETCH(QString, position);
        bool picked = false;
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmTrovaClienti"));
            // Typed in lower case, yet all four clients stored as "Bologna" must be listed.
            typeInto(screen, "txtComuneRes", QStringLiteral("bologna"));
            clickButton(screen, "btnCerca");
            QCOMPARE(screen->listedLines().size(), 4);
            for (const QString &word : find.split(u' ', Qt::SkipEmptyParts)) {
                QLineEdit *box = child<QLineEdit>(screen, "txtTrova");
                box->setFocus();
                box->clear();
                QTest::keyClicks(box, word);
                QTest::keyClick(box, Qt::Key_Return); // to Trova
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // presses it
            }
            QVERIFY(tabToList(screen));
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(screen->list(), Qt::Key_Down);
            // A keypad Enter carries the keypad modifier, as a real keypad key does.
            const Qt::KeyboardModifiers keypad = enterKey == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            QTest::keyClick(screen->list(), Qt::Key(enterKey), keypad);
            // Read inside the callback while the screen is still at hand. A hidden screen means
            // Enter picked a row.
            picked = !screen->isVisible();
        }));
        QVERIFY2(picked, "Enter left the search open");
        QCOMPARE(boxText(m_clients.get(), "txtCliente"), client);
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), position);
        // Picking a row must not raise any message.
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    // Only positions 2 and 4 carry the recontact flag, so the list holds two rows. One Down from
    // the first row reaches Verdi Ugo, position 4 in the file.
    void enterPicksOnTheRecontactList()
    {
        bool picked = false;
        QVERIFY(onListScreen(m_clients.get(), "cmdRicontatta", [&](RecordListDialog *screen) {
            QCOMPARE(screen->objectName(), QStringLiteral("frmRicontatta"));
            QCOMPARE(screen->listedLines().size(), 2);
            QVERIFY(tabToList(screen));
            QTest::keyClick(screen->list(), Qt::Key_Down);
            QTest::keyClick(screen->list(), Qt::Key_Return);
            picked = !screen->isVisible();
        }));
        QVERIFY2(picked, "Enter left the list open");
        QCOMPARE(boxText(m_clients.get(), "txtCliente"), QStringLiteral("Verdi Ugo"));
        // The email shows the whole record was loaded, not just the name copied from the list.
        QCOMPARE(boxText(m_clients.get(), "txtEmail"), QStringLiteral("verdi@example.it"));
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), QStringLiteral("4"));
    }

    // Enter with nothing to pick leaves the screen open and loads nothing.
    void enterOnAnEmptyListDoesNothing()
    {
        // The window's current client and position, kept to prove Enter changes neither.
        const QString client = boxText(m_clients.get(), "txtCliente");
        const QString position = labelText(m_clients.get(), "lblPosizione");
        bool open = false;
        QVERIFY(onListScreen(m_clients.get(), "cmdTrova", [&](RecordListDialog *screen) {
            typeInto(screen, "txtCliente", QStringLiteral("nessuno"));
            clickButton(screen, "btnCerca");
            // "nessuno" matches no client, so the list is empty.
            QCOMPARE(screen->listedLines().size(), 0);
            // Focus is set directly because an empty list has no row to reach with Tab.
            screen->list()->setFocus();
            QTest::keyClick(screen->list(), Qt::Key_Return);
            open = screen->isVisible();
        }));
        QVERIFY(open);
        QCOMPARE(boxText(m_clients.get(), "txtCliente"), client);
        QCOMPARE(labelText(m_clients.get(), "lblPosizione"), position);
    }
};

QTEST_MAIN(ListKeyboardTest)
#include "tst_listkeyboard.moc"
