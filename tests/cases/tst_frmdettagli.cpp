// The document list of a case: the dialog on its own, and the round trip
// from the case screen's button through the dialog back into the screen and,
// on Save, into "Pratiche.pro".

#include "ShowActive.h"
#include "cases/CaseFile.h"
#include "cases/TfrmDettagli.h"
#include "cases/TfrmPratica.h"

#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace dossiera;
using namespace dossiera::test;
namespace CF = dossiera::test::CaseFile;

namespace {

// Tests the document-list dialog TfrmDettagli in two settings. Built on its own, the tests check
// its controls, its Enter order and its length limit. Through the case screen, btnElenco opens it
// modally, its 32 boxes start from the screen's lblDoc labels, and Applica e chiudi writes the
// trimmed texts back into those labels without touching the file. Each test gets a fresh
// FakePlatform, TempDataDir and shown TfrmPratica from init, and cleanup destroys them in reverse
// order. A case reaches the screen by writing records to Pratiche.pro and clicking cmdPrimo, and
// only cmdSalva puts the lines into the file.
const QString kFile = QStringLiteral("Pratiche.pro");

// Zero-pads to two digits, so 7 gives "07" and 32 gives "32"; the box, caption and label names of
// both windows use this form, as in txtDoc07 or lblDoc07.
QString two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

// Gives nullptr when no box carries that number; only dialogControls checks for that, and the
// other tests dereference the result directly.
QLineEdit *line(QWidget *dialog, int k)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("txtDoc") + two(k));
}

// When the button is missing, QVERIFY records the failure and returns from this helper only, so
// the calling test goes on past the press.
void press(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QLatin1StringView(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

class FrmDettagliTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dialogControls();
    void enterRing();
    void fiftyCharactersAtMost();

    void opensWithTheCaseLines();
    void applyWritesTrimmedLines_data();
    void applyWritesTrimmedLines();
    void cancelChangesNothing();
    void saveStoresTheLines();
    void navigatingAwayLosesUnsavedLines();
    void newCaseToo();

private:
    // The screen keeps line k in the hidden label lblDocNN; labels() collects all 32 texts in
    // order, so index k-1 holds line k.
    QLabel *label(int k) const
    {
        return m_screen->findChild<QLabel *>(QStringLiteral("lblDoc") + two(k));
    }
    QStringList labels() const
    {
        QStringList texts;
        for (int k = 1; k <= 32; ++k)
            texts << label(k)->text();
        return texts;
    }
    // Clicks the centre of the named screen control; like press, a missing control fails inside
    // this helper only.
    void click(const char *name) const
    {
        auto *w = m_screen->findChild<QWidget *>(QLatin1StringView(name));
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    // Opens the list from the case screen and runs `act` on the dialog, which
    // must close it. Returns false when no dialog came up.
    bool openList(const std::function<void(QWidget *)> &act) const
    {
        bool opened = false;
        // The handler is armed before the click that opens the dialog, and opened is only set from
        // inside it; it checks the object name, so another modal window gives false.
        whenModal([&](QWidget *dialog) {
            opened = dialog->objectName() == u"frmDettagli";
            act(dialog);
        });
        click("btnElenco");
        return opened;
    }
    // Records are joined back to back with no separator, so the file holds exactly the bytes of
    // the given records in order.
    void writeCase(const QList<QByteArray> &records) const { QVERIFY(m_data->write(kFile, records.join())); }

    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TempDataDir> m_data;
    std::unique_ptr<TfrmPratica> m_screen;
};

// The fixed 1366 by 768 size gives every test the same layout, and the screen must become the
// active, shown window before any click is sent to it.
void FrmDettagliTest::init()
{
    m_platform = std::make_unique<FakePlatform>();
    m_data = std::make_unique<TempDataDir>();
    m_screen = std::make_unique<TfrmPratica>();
    QVERIFY(showActive(m_screen.get(), QSize(1366, 768)));
}

// Destroys in the reverse of the order used by init, so the screen goes first, while its data
// folder and platform still exist.
void FrmDettagliTest::cleanup()
{
    m_screen.reset();
    m_data.reset();
    m_platform.reset();
}

// Built without the case screen, so this only checks the controls that the dialog creates itself.
void FrmDettagliTest::dialogControls()
{
    TfrmDettagli dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("frmDettagli"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral(" Documenti associati alla pratica"));
    for (int k = 1; k <= 32; ++k) {
        QLineEdit *box = line(&dialog, k);
        QVERIFY2(box, qPrintable(two(k)));
        QCOMPARE(box->maxLength(), 50);
        auto *caption = dialog.findChild<QLabel *>(QStringLiteral("lblCampo") + two(k));
        QVERIFY(caption);
        // Each caption is the buddy label of its own box and shows its number, so caption 5 must
        // contain "5".
        QCOMPARE(caption->buddy(), box);
        QVERIFY(caption->text().contains(QString::number(k)));
    }
    // Exactly 32 line edits, so the dialog holds no box beyond txtDoc01 to txtDoc32.
    QCOMPARE(dialog.findChildren<QLineEdit *>().size(), 32);
    const std::pair<const char *, const char *> buttons[] = {
        {"btnChiudi", "Applica e chiudi"},
        {"btnAnnulla", "Annulla"},
        {"btnAnteprima", "Anteprima"},
        {"btnStampa", "Stampa"},
    };
    for (const auto &[name, text] : buttons) {
        auto *button = dialog.findChild<QPushButton *>(QLatin1StringView(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), QString::fromUtf8(text));
    }
    // A fixed-size dialog without title-bar buttons.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
}

// Starting on box 1, 32 Return presses must visit boxes 2 to 32 and then wrap back to 01. Each key
// goes to whatever widget has the focus at that moment, so the list records the dialog's own
// moves.
void FrmDettagliTest::enterRing()
{
    TfrmDettagli dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    line(&dialog, 1)->setFocus();
    // Activation and focus arrive through the event loop, so the test waits with QTRY before it
    // sends the first key.
    QTRY_COMPARE(QApplication::focusWidget(), line(&dialog, 1));
    QStringList visited;
    for (int i = 0; i < 32; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int k = 2; k <= 32; ++k)
        expected << QStringLiteral("txtDoc") + two(k);
    expected << QStringLiteral("txtDoc01");
    QCOMPARE(visited, expected);
    QVERIFY(dialog.isVisible()); // Enter does not close the dialog
}

// Types 51 characters into box 7; the limit of 50 refuses the final "Y", leaving only the 50 x's.
void FrmDettagliTest::fiftyCharactersAtMost()
{
    TfrmDettagli dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QLineEdit *box = line(&dialog, 7);
    box->setFocus();
    QTest::keyClicks(box, QString(50, u'x') + QStringLiteral("Y"));
    QCOMPARE(box->text(), QString(50, u'x'));
}

void FrmDettagliTest::opensWithTheCaseLines()
{
    writeCase({CF::Hand().put(CF::kOggetto, "Successione").put(CF::doc(1), "Certificato")
                   .put(CF::doc(2), "  Visura  ").put(CF::doc(32), "Ricevuta").bytes()});
    // Loads record 1 into the screen so its document lines fill the hidden labels.
    click("cmdPrimo");

    QStringList seen;
    QVERIFY(openList([&](QWidget *dialog) {
        for (int k = 1; k <= 32; ++k)
            seen << line(dialog, k)->text();
        press(dialog, "btnAnnulla");
    }));
    // Lines with nothing stored come up empty, so every index except 0, 1 and 31 stays blank.
    QStringList expected(32, QString());
    expected[0] = QStringLiteral("Certificato");
    expected[1] = QStringLiteral("Visura");
    expected[31] = QStringLiteral("Ricevuta");
    QCOMPARE(seen, expected);
    // Created for the call and gone afterwards.
    QCOMPARE(m_screen->findChildren<TfrmDettagli *>().size(), 0);
}

void FrmDettagliTest::applyWritesTrimmedLines_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Rows cover outer blanks, a value of blanks only that becomes empty, inner blanks that are
    // kept, and a new text over a stored one.
    QTest::newRow("blanks around") << 3 << "  Visura catastale  " << "Visura catastale";
    QTest::newRow("blanks only") << 5 << "     " << "";
    QTest::newRow("inner blanks kept") << 32 << "Atto  di   vendita " << "Atto  di   vendita";
    QTest::newRow("replaces a stored line") << 1 << "Nuovo certificato" << "Nuovo certificato";
}

void FrmDettagliTest::applyWritesTrimmedLines()
{
    QFETCH(int, k);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    writeCase({CF::Hand().put(CF::kOggetto, "Successione").put(CF::doc(1), "Certificato")
                   .put(CF::doc(9), "Planimetria").bytes()});
    click("cmdPrimo");
    // Snapshot taken after loading, so the final comparison proves that applying the dialog writes
    // nothing to the file.
    const QByteArray file = m_data->read(kFile);

    QVERIFY(openList([&](QWidget *dialog) {
        QLineEdit *box = line(dialog, k);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, typed);
        press(dialog, "btnChiudi");
    }));
    QStringList want(32, QString());
    want[0] = QStringLiteral("Certificato");
    want[8] = QStringLiteral("Planimetria");
    // k is 1-based, so the typed line lands at index k-1; for k = 1 it overwrites "Certificato".
    want[k - 1] = expected;
    QCOMPARE(labels(), want);
    // documentLines() must agree with the hidden labels, so the screen's own copy and its labels
    // change together.
    QCOMPARE(m_screen->documentLines(), want);
    // Only the screen changed: same case, no message, file untouched.
    QCOMPARE(m_screen->findChild<QLabel *>("lblPosizione")->text(), QStringLiteral("1"));
    QVERIFY(m_platform->messages.shown.isEmpty());
    QCOMPARE(m_data->read(kFile), file);
    QCOMPARE(m_screen->findChildren<TfrmDettagli *>().size(), 0);
}

void FrmDettagliTest::cancelChangesNothing()
{
    writeCase({CF::Hand().put(CF::kOggetto, "Successione").put(CF::doc(4), "Visura").bytes()});
    click("cmdPrimo");
    const QStringList before = labels();

    QVERIFY(openList([&](QWidget *dialog) {
        line(dialog, 4)->setText(QStringLiteral("Cambiata"));
        line(dialog, 6)->setText(QStringLiteral("Aggiunta"));
        press(dialog, "btnAnnulla");
    }));
    QCOMPARE(labels(), before);

    // Opened again, the list shows the lines as they were.
    QString fourth, sixth;
    // Each call creates a new dialog from the screen's lines, so edits that were cancelled earlier
    // cannot show up here.
    QVERIFY(openList([&](QWidget *dialog) {
        fourth = line(dialog, 4)->text();
        sixth = line(dialog, 6)->text();
        press(dialog, "btnAnnulla");
    }));
    QCOMPARE(fourth, QStringLiteral("Visura"));
    QCOMPARE(sixth, QString());
}

void FrmDettagliTest::saveStoresTheLines()
{
    writeCase({CF::Hand().put(CF::kOggetto, "Successione").put(CF::kProtocollo, "1")
                   .put(CF::kApertura, "03/02/2024").put(CF::kCliente, "Rossi").bytes()});
    click("cmdPrimo");
    QVERIFY(openList([&](QWidget *dialog) {
        line(dialog, 2)->setText(QStringLiteral("  Visura  "));
        line(dialog, 31)->setText(QStringLiteral("Perizia giurata"));
        press(dialog, "btnChiudi");
    }));
    click("cmdSalva");
    const QByteArray file = m_data->read(kFile);
    // One record's worth of bytes, so saving the loaded case rewrote record 1 instead of appending
    // a second record.
    QCOMPARE(file.size(), 5075);
    QCOMPARE(CF::fieldAt(file, 0, CF::doc(2)), QByteArray("Visura"));
    QCOMPARE(CF::fieldAt(file, 0, CF::doc(31)), QByteArray("Perizia giurata"));
    QCOMPARE(CF::fieldAt(file, 0, CF::doc(1)), QByteArray());
    QCOMPARE(CF::fieldAt(file, 0, CF::kOggetto), QByteArray("Successione"));
}

void FrmDettagliTest::navigatingAwayLosesUnsavedLines()
{
    writeCase({CF::Hand().put(CF::kOggetto, "Uno").put(CF::doc(1), "Visura").bytes(),
               CF::Hand().put(CF::kOggetto, "Due").put(CF::doc(1), "Perizia").bytes()});
    const QByteArray file = m_data->read(kFile);
    click("cmdPrimo");
    QVERIFY(openList([&](QWidget *dialog) {
        line(dialog, 1)->setText(QStringLiteral("Mai salvata"));
        press(dialog, "btnChiudi");
    }));
    // The applied line lives only in the screen until a save.
    QCOMPARE(label(1)->text(), QStringLiteral("Mai salvata"));

    // Moving to record 2 and back reloads record 1 from the file, so "Visura" returns and the
    // applied "Mai salvata" is lost.
    click("cmdAvanti");
    QCOMPARE(label(1)->text(), QStringLiteral("Perizia"));
    click("cmdIndietro");
    QCOMPARE(label(1)->text(), QStringLiteral("Visura"));
    QCOMPARE(m_data->read(kFile), file);
}

// No case is loaded, so lblPosizione is empty; the list still opens and applies, and it still
// creates no file.
void FrmDettagliTest::newCaseToo()
{
    QVERIFY(openList([&](QWidget *dialog) {
        line(dialog, 10)->setText(QStringLiteral("Documento d'identità"));
        press(dialog, "btnChiudi");
    }));
    QCOMPARE(label(10)->text(), QStringLiteral("Documento d'identità"));
    QCOMPARE(m_screen->findChild<QLabel *>("lblPosizione")->text(), QString());
    QVERIFY(!m_data->exists(kFile));
}

QTEST_MAIN(FrmDettagliTest)
#include "tst_frmdettagli.moc"
