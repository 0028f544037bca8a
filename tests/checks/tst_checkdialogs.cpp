// The four check dialogs driven as a user drives them: keys typed into the
// box, Enter, the two buttons, and what the message layer is asked to show.
// Also the openers the record screens call, with the tax code routing.

#include "ShowActive.h"
#include "checks/CheckDialog.h"
#include "checks/CheckDialogs.h"
#include "checks/TfrmCarta.h"
#include "checks/TfrmCodFisc.h"
#include "checks/TfrmIban.h"
#include "checks/TfrmPartitaIva.h"
#include "cases/TfrmPratica.h"
#include "clients/TfrmClienti.h"
#include "diary/TfrmScadenzario.h"
#include "support/TempDataDir.h"

#include "support/FakePlatform.h"
#include "support/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace dossiera;
using dossiera::test::showActive;
using Kind = Messages::Kind;

// Registers the message kind as a metatype so it can be a QTest data column; without it,
// QFETCH(Kind, ...) and addColumn<Kind> in verdicts_data would not compile.
Q_DECLARE_METATYPE(dossiera::Messages::Kind)

namespace {

// Builds the concrete check dialog whose object name matches one of the four names in kDialogs,
// parented as given; any other name gives nullptr.
std::unique_ptr<CheckDialog> makeDialog(const QString &name, QWidget *parent = nullptr)
{
    // The names compared here are the same strings the dialogs carry as object names, so a dialog
    // found later by objectName() maps back to its box through boxName.
    if (name == QLatin1String("frmCodFisc"))
        return std::make_unique<TfrmCodFisc>(parent);
    if (name == QLatin1String("frmPartitaIva"))
        return std::make_unique<TfrmPartitaIva>(parent);
    if (name == QLatin1String("frmCarta"))
        return std::make_unique<TfrmCarta>(parent);
    if (name == QLatin1String("frmIban"))
        return std::make_unique<TfrmIban>(parent);
    return nullptr;
}

// A fresh dialog holding `text` (when given), shown as the active window.
std::unique_ptr<CheckDialog> openDialog(const QString &name, const QString &text = QString())
{
    // Only a null text skips setText, so a test can open an untouched dialog. An empty but
    // non-null text, as in the "card empty" row, is still handed to the dialog.
    auto d = makeDialog(name);
    if (!text.isNull())
        d->setText(text);
    // A dialog that cannot be shown and activated gives nullptr, so the caller's QVERIFY(d) fails
    // at once instead of driving keys into a window without focus.
    if (!showActive(d.get()))
        return nullptr;
    return d;
}

// Maps a dialog's object name to the object name of its input box. Any name other than the first
// three falls through to the IBAN box.
QString boxName(const QString &dialog)
{
    if (dialog == QLatin1String("frmCodFisc"))
        return QStringLiteral("txtCodFisc");
    if (dialog == QLatin1String("frmPartitaIva"))
        return QStringLiteral("txtPartitaIva");
    if (dialog == QLatin1String("frmCarta"))
        return QStringLiteral("txtNumero");
    return QStringLiteral("txtIban");
}

// Looks the box up by the dialog's own objectName, so it also works on the plain QWidget handed to
// the whenModal callbacks, where the concrete dialog type is not known.
QLineEdit *boxOf(QWidget *dialog)
{
    return dialog->findChild<QLineEdit *>(boxName(dialog->objectName()));
}

// Finds a button by object name. The tests use only "btnControlla" (run the check) and "btnChiudi"
// (close without a verdict).
QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Types the text key by key; characters QTest cannot map to a key (accented
// letters) are sent with the key code of their upper-case form.
void typeText(QWidget *box, const QString &text)
{
    // The text is typed one key at a time, so each character passes through the box's key filter
    // as a user's keystroke would, not as a whole setText.
    for (QChar c : text) {
        // ASCII goes through keyClick(char). For anything else the event carries the upper-case
        // key code plus the character itself as text; for 'è' the key code is that of 'È' and the
        // event text is "è".
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// The object names of the four dialogs, used to build one closeButton row per dialog.
const QStringList kDialogs = {QStringLiteral("frmCodFisc"), QStringLiteral("frmPartitaIva"),
                              QStringLiteral("frmCarta"), QStringLiteral("frmIban")};

// Expected message texts, compared exactly. Paragraphs are split by "\r\n\r\n", so changing the
// dialogs' line breaks fails these tests.
const QString kCodFiscValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kCodFiscWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kCodFiscLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
// Ends with "Comune di ". Rows append the office name and a full stop ("Torino.") or, when the
// office is unknown, only the full stop, which leaves a trailing blank before it.
const QString kIvaValid = QStringLiteral(
    "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
    "E' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kIvaWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kIvaLength =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kCartaEmpty = QStringLiteral(
    "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCartaWrong = QStringLiteral(
    "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato è VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!");
const QString kIbanLength =
    QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");

// The valid-card message quotes the number exactly as it stood in the box, blanks included;
// pastedCardNumberIsJudgedWithItsBlanks relies on this.
QString cardOfType(const QString &number, const QString &type)
{
    return QStringLiteral("Il numero di carta di credito ") + number
           + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito è del tipo ") + type
           + QStringLiteral(".");
}

// Used for a number that passes the check but matches no card type, such as the "3 2000000000002"
// row.
QString cardOfUnknownType(const QString &number)
{
    return QStringLiteral("Il numero di carta di credito ") + number
           + QStringLiteral(" risulta valido.\r\n\r\n"
                            "Il tipo di carta di credito non è stato riconosciuto.");
}

} // namespace

// Drives each check dialog through its widgets and reads what reached the faked message layer. No
// message box is actually shown.
class TestCheckDialogs : public QObject {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void verdicts_data();
    void verdicts();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void pastedCardNumberIsJudgedWithItsBlanks();
    void enterThenEnter_data();
    void enterThenEnter();
    void closeButton_data();
    void closeButton();
    void longCallerText();
    void openers_data();
    void openers();
    void taxCodeButtonOfEveryScreen_data();
    void taxCodeButtonOfEveryScreen();
};

// Expected layout for each dialog. Each caption starts with a blank, and maxLength is the box's
// character limit: 16, 11, 30, 27.
void TestCheckDialogs::controls_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("maxLength");

    QTest::newRow("tax code") << "frmCodFisc" << " Controllo codice fiscale"
                              << "Immettere il codice fiscale e premere il pulsante di controllo." << 16;
    QTest::newRow("VAT number")
        << "frmPartitaIva" << " Controllo partita IVA"
        << "Immettere il numero di partita IVA e premere il pulsante di controllo." << 11;
    QTest::newRow("credit card")
        << "frmCarta" << " Controllo carta di credito"
        << "Immettere il numero di carta di credito e premere il pulsante di controllo." << 30;
    QTest::newRow("IBAN") << "frmIban" << " Controllo IBAN"
                          << "Immettere l'IBAN e premere il pulsante di controllo." << 27;
}

void TestCheckDialogs::controls()
{
    QFETCH(QString, dialog);
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    QFETCH(int, maxLength);

    auto d = openDialog(dialog);
    QVERIFY(d);
    QCOMPARE(d->objectName(), dialog);
    QCOMPARE(d->windowTitle(), caption);
    // No close button in the title bar, so the dialog can be left only through Chiudi or a
    // verdict.
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum size means the dialog cannot be resized.
    QCOMPARE(d->minimumSize(), d->maximumSize());

    auto *label = d->findChild<QLabel *>(QStringLiteral("lblTitolo"));
    QVERIFY(label);
    QCOMPARE(label->text(), prompt);

    QLineEdit *box = boxOf(d.get());
    QVERIFY(box);
    QCOMPARE(box->maxLength(), maxLength);
    QCOMPARE(box->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(box->font().pointSize(), 20);
    QVERIFY(box->font().bold());
    // The box is wide enough for every character it takes.
    QVERIFY(box->width() >= QFontMetrics(box->font()).horizontalAdvance(QString(maxLength, u'W')));

    QCOMPARE(button(d.get(), "btnControlla")->text(), QStringLiteral("Controlla"));
    QCOMPARE(button(d.get(), "btnChiudi")->text(), QStringLiteral("Chiudi"));
    // Only the existence of these decorative children is checked, not their look; the name is the
    // failure message.
    for (const char *name : {"imgLogo", "panContainer", "shpContainer", "shpCodFisc"})
        QVERIFY2(d->findChild<QWidget *>(QLatin1String(name)), name);
    // The text fits the label: nothing is clipped.
    QVERIFY(label->width() >= label->sizeHint().width());
}

void TestCheckDialogs::verdicts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("closes");

    // Short aliases to keep the rows below on one line each.
    const auto info = Kind::Information;
    const auto warn = Kind::Warning;

    // One row for each message a dialog can give: which numbers are right is
    // the checks' own test (tst_checks); here, that each verdict reaches the
    // user with its text, its kind, and the dialog closing or staying.
    QTest::newRow("tax code valid") << "frmCodFisc" << "AAAAAA00A00A000I" << info << kCodFiscValid << true;
    QTest::newRow("tax code wrong") << "frmCodFisc" << "AAAAAA00A00A000A" << warn << kCodFiscWrong << true;
    QTest::newRow("tax code 15") << "frmCodFisc" << "AAAAAA00A00A000" << warn << kCodFiscLength << false;

    QTest::newRow("VAT Torino") << "frmPartitaIva" << "12345670017" << info << kIvaValid + "Torino." << true;
    QTest::newRow("VAT unknown office") << "frmPartitaIva" << "00000000000" << info << kIvaValid + "." << true;
    QTest::newRow("VAT wrong") << "frmPartitaIva" << "12345670010" << warn << kIvaWrong << true;
    QTest::newRow("VAT 10 digits") << "frmPartitaIva" << "1234567001" << warn << kIvaLength << false;

    QTest::newRow("card Visa") << "frmCarta" << "4111111111111111" << info
                               << cardOfType("4111111111111111", "Visa") << true;
    QTest::newRow("card MasterCard") << "frmCarta" << "5500000000000004" << info
                                     << cardOfType("5500000000000004", "MasterCard") << true;
    QTest::newRow("card Discover") << "frmCarta" << "6011111111111117" << info
                                   << cardOfType("6011111111111117", "Discover") << true;
    QTest::newRow("card Amex") << "frmCarta" << "378282246310005" << info
                               << cardOfType("378282246310005", "American Express") << true;
    QTest::newRow("card Diner's") << "frmCarta" << "30569309025904" << info
                                   << cardOfType("30569309025904", "Diner's Club / Carte Blanche") << true;
    QTest::newRow("card JCB") << "frmCarta" << "3530111333300000" << info
                              << cardOfType("3530111333300000", "JCB") << true;
    QTest::newRow("card 3 and a blank") << "frmCarta" << "3 2000000000002" << info
                                        << cardOfUnknownType("3 2000000000002") << true;
    QTest::newRow("card checksum") << "frmCarta" << "4111111111111112" << warn << kCartaWrong << true;
    QTest::newRow("card empty") << "frmCarta" << "" << warn << kCartaEmpty << false;

    QTest::newRow("IBAN valid") << "frmIban" << "IT60X0542811101000000123456" << info << kIbanValid << true;
    QTest::newRow("IBAN wrong") << "frmIban" << "IT60X0542811101000000123457" << warn << kIbanWrong << true;
    QTest::newRow("IBAN 26") << "frmIban" << "IT60X054281110100000012345" << warn << kIbanLength << false;
}

void TestCheckDialogs::verdicts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(bool, closes);

    // Collects each message the dialog asks for instead of showing it, so one click on Controlla
    // must leave exactly one entry.
    test::FakePlatform fakes;
    auto d = openDialog(dialog, text);
    QVERIFY(d);
    QTest::mouseClick(button(d.get(), "btnControlla"), Qt::LeftButton);

    QCOMPARE(fakes.messages.shown.size(), 1);
    QCOMPARE(fakes.messages.lastKind(), kind);
    QCOMPARE(fakes.messages.lastText(), message);
    // A verdict on a well-formed entry closes the dialog as Accepted, right or wrong. A length or
    // empty-field warning keeps it open with focus and text left as they were, so the user can
    // correct it.
    QCOMPARE(d->isVisible(), !closes);
    if (closes) {
        QCOMPARE(d->result(), int(QDialog::Accepted));
    } else {
        QVERIFY(boxOf(d.get())->hasFocus()); // ready for the correction
        QCOMPARE(boxOf(d.get())->text(), text);
    }
}

// Key filters per dialog, one row each. VAT takes digits only. The card takes digits and drops
// typed blanks and hyphens. The tax code upper-cases ASCII letters, drops blanks and keeps 'à' as
// typed. IBAN upper-cases and keeps any other character. Extra keys beyond maxLength are lost: 15
// digits give 11.
void TestCheckDialogs::typing_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("result");

    QTest::newRow("VAT letter") << "frmPartitaIva" << "1234" << "a" << "1234";
    QTest::newRow("VAT blank") << "frmPartitaIva" << "1234" << " " << "1234";
    QTest::newRow("VAT mixed") << "frmPartitaIva" << "" << "12a3 b-4.5" << "12345";
    QTest::newRow("VAT accented letter") << "frmPartitaIva" << "12" << "è3" << "123";
    QTest::newRow("VAT too many") << "frmPartitaIva" << "" << "123456789012345" << "12345678901";
    QTest::newRow("card letter") << "frmCarta" << "4111" << "x" << "4111";
    QTest::newRow("card hyphen and blank") << "frmCarta" << "" << "4111-1111 2222" << "411111112222";
    QTest::newRow("card too many") << "frmCarta" << "" << QString(35, u'4') << QString(30, u'4');
    QTest::newRow("tax code upper-cased") << "frmCodFisc" << "" << "rssmra85t10a562s" << "RSSMRA85T10A562S";
    QTest::newRow("tax code blanks") << "frmCodFisc" << "" << " rss mra " << "RSSMRA";
    QTest::newRow("tax code accent kept") << "frmCodFisc" << "" << "àb" << "àB";
    QTest::newRow("tax code too many") << "frmCodFisc" << "" << "aaaaaa00a00a000ixyz" << "AAAAAA00A00A000I";
    QTest::newRow("IBAN upper-cased") << "frmIban" << "" << "it60x054" << "IT60X054";
    QTest::newRow("IBAN any character") << "frmIban" << "" << "it-60/x" << "IT-60/X";
    QTest::newRow("IBAN too many") << "frmIban" << "" << QString(30, u'a') << QString(27, u'A');
}

void TestCheckDialogs::typing()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(QString, keys);
    QFETCH(QString, result);

    // Installed even though no message is expected, so a stray message is caught by the isEmpty
    // check.
    test::FakePlatform fakes;
    auto d = openDialog(dialog, text);
    QVERIFY(d);
    QLineEdit *box = boxOf(d.get());
    QVERIFY(box->hasFocus());
    // Moves the cursor past the pre-filled text. It opens selected (see enterThenEnter), and
    // without this the first key would replace it instead of appending.
    QTest::keyClick(box, Qt::Key_End); // after the pre-filled text
    typeText(box, keys);
    QCOMPARE(box->text(), result);
    QVERIFY(fakes.messages.shown.isEmpty());
    QVERIFY(d->isVisible());
}

// Pasting is filtered differently from typing. A card keeps single inner blanks but drops hyphens,
// letters and tabs and trims the ends: "4111 1111-1111 1111" becomes "4111 11111111 1111". A
// pasted tax code is trimmed and upper-cased.
void TestCheckDialogs::pasting_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    QTest::newRow("VAT") << "frmPartitaIva" << "IT 123-456" << "123456";
    QTest::newRow("card, blanks and a hyphen") << "frmCarta" << "4111 1111-1111 1111" << "4111 11111111 1111";
    QTest::newRow("card, blanks at the ends") << "frmCarta" << "  4111 1111 1111 1111 " << "4111 1111 1111 1111";
    QTest::newRow("card, letters and tab") << "frmCarta" << "n.\t4111 x1111" << "4111 1111";
    QTest::newRow("tax code") << "frmCodFisc" << "  rssmra85t10a56" << "RSSMRA85T10A56";
    QTest::newRow("IBAN") << "frmIban" << " it60 x054 " << "IT60 X054";
}

void TestCheckDialogs::pasting()
{
    QFETCH(QString, dialog);
    QFETCH(QString, pasted);
    QFETCH(QString, result);

    test::FakePlatform fakes;
    auto d = openDialog(dialog);
    QVERIFY(d);
    // Uses the real system clipboard; a platform where the text does not read back is skipped
    // rather than failed.
    QApplication::clipboard()->setText(pasted);
    if (QApplication::clipboard()->text() != pasted)
        QSKIP("no clipboard on this platform");
    // The platform's Paste shortcut goes through the same path as a user pressing it, so the box's
    // paste handling is what gets exercised.
    QTest::keySequence(boxOf(d.get()), QKeySequence::Paste);
    QCOMPARE(boxOf(d.get())->text(), result);
}

void TestCheckDialogs::pastedCardNumberIsJudgedWithItsBlanks()
{
    test::FakePlatform fakes;
    auto d = openDialog(QStringLiteral("frmCarta"));
    QVERIFY(d);
    QApplication::clipboard()->setText(QStringLiteral("4111 1111 1111 1111"));
    // Only checks that something reads back, a looser test than the round-trip comparison in
    // pasting.
    if (QApplication::clipboard()->text().isEmpty())
        QSKIP("no clipboard on this platform");
    QTest::keySequence(boxOf(d.get()), QKeySequence::Paste);
    QTest::mouseClick(button(d.get(), "btnControlla"), Qt::LeftButton);
    // The expected message quotes the number with its blanks, so the blanks are kept through the
    // check and into the verdict.
    QCOMPARE(fakes.messages.texts(), QStringList{cardOfType("4111 1111 1111 1111", "Visa")});
}

void TestCheckDialogs::enterThenEnter_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("tax code") << "frmCodFisc" << "RSSMRA85T10A562S" << kCodFiscValid;
    QTest::newRow("VAT number") << "frmPartitaIva" << "12345670017" << kIvaValid + "Torino.";
    QTest::newRow("credit card") << "frmCarta" << "4111111111111111"
                                 << cardOfType("4111111111111111", "Visa");
    QTest::newRow("IBAN") << "frmIban" << "IT60X0542811101000000123456" << kIbanValid;
}

void TestCheckDialogs::enterThenEnter()
{
    QFETCH(QString, dialog);
    QFETCH(QString, text);
    QFETCH(QString, message);

    test::FakePlatform fakes;
    auto d = openDialog(dialog, text);
    QVERIFY(d);
    QLineEdit *box = boxOf(d.get());
    QVERIFY(box->hasFocus());
    // On opening, the caller's text is focused and fully selected.
    QCOMPARE(box->selectedText(), text); // typing would replace it

    // The first Enter only moves to "Controlla"...
    QTest::keyClick(box, Qt::Key_Return);
    // Focus has moved to the button, but nothing was checked, nothing was shown and the text is
    // unchanged.
    QVERIFY(button(d.get(), "btnControlla")->hasFocus());
    QVERIFY(fakes.messages.shown.isEmpty());
    QVERIFY(d->isVisible());
    QCOMPARE(box->text(), text);

    // ...the second presses it.
    QTest::keyClick(button(d.get(), "btnControlla"), Qt::Key_Return);
    // Pressing Return on the focused button runs the check exactly once and, every row being
    // valid, closes the dialog.
    QCOMPARE(fakes.messages.texts(), QStringList{message});
    QVERIFY(!d->isVisible());
}

void TestCheckDialogs::closeButton_data()
{
    QTest::addColumn<QString>("dialog");
    for (const QString &name : kDialogs)
        QTest::newRow(qPrintable(name)) << name;
}

void TestCheckDialogs::closeButton()
{
    QFETCH(QString, dialog);

    test::FakePlatform fakes;
    // Any text works here; "1" only makes sure Chiudi closes without a check even when the box is
    // not empty.
    auto d = openDialog(dialog, QStringLiteral("1"));
    QVERIFY(d);
    QTest::mouseClick(button(d.get(), "btnChiudi"), Qt::LeftButton);
    QVERIFY(!d->isVisible());
    // Chiudi rejects the dialog, unlike a verdict, which accepts it.
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QVERIFY(fakes.messages.shown.isEmpty());
}

void TestCheckDialogs::longCallerText()
{
    // A caller's text longer than the box takes is kept whole (so the check
    // reports its length) and cannot be lengthened; once shortened to the
    // box's limit, the limit holds again.
    test::FakePlatform fakes;
    // Built on the stack and given its text before it is shown, the same order the openers use.
    TfrmCodFisc d;
    d.setText(QStringLiteral("RSSMRA85T10A562SX"));
    QVERIFY(showActive(&d));
    QLineEdit *box = boxOf(&d);
    QCOMPARE(box->text(), QStringLiteral("RSSMRA85T10A562SX"));
    QTest::keyClick(box, Qt::Key_End);
    // Refused because the text is already past the limit, not just at it.
    QTest::keyClicks(box, QStringLiteral("y"));
    QCOMPARE(box->text(), QStringLiteral("RSSMRA85T10A562SX"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("RSSMRA85T10A562S"));
    // The limit stays 16 throughout. Once the text is back to 16 characters, the next key is
    // refused as for any full box.
    QCOMPARE(box->maxLength(), 16);
    QTest::keyClicks(box, QStringLiteral("z"));
    QCOMPARE(box->text(), QStringLiteral("RSSMRA85T10A562S"));
    QTest::mouseClick(button(&d, "btnControlla"), Qt::LeftButton);
    QCOMPARE(fakes.messages.texts(), QStringList{kCodFiscValid});
}

// Opener routing. After trimming, a tax code of digits only goes to the VAT dialog and anything
// else to the tax code dialog. Empty or blank text opens the tax code dialog with an empty box.
// Handed text is trimmed but not upper-cased, and the check still accepts the lower-case code. The
// VAT opener never reroutes: a tax code in it gets the VAT length warning.
void TestCheckDialogs::openers_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("message");

    // The tax code buttons: digits only go to the VAT number check.
    QTest::newRow("digits") << "taxCode" << "01234567897" << "frmPartitaIva" << "01234567897"
                            << kIvaValid + ".";
    QTest::newRow("digits in blanks") << "taxCode" << "  12345670017 " << "frmPartitaIva"
                                      << "12345670017" << kIvaValid + "Torino.";
    QTest::newRow("few digits") << "taxCode" << "0123" << "frmPartitaIva" << "0123" << kIvaLength;
    QTest::newRow("empty") << "taxCode" << "" << "frmCodFisc" << "" << kCodFiscLength;
    QTest::newRow("blanks") << "taxCode" << "   " << "frmCodFisc" << "" << kCodFiscLength;
    QTest::newRow("tax code") << "taxCode" << " rssmra85t10a562s " << "frmCodFisc"
                              << "rssmra85t10a562s" << kCodFiscValid;
    QTest::newRow("digits and a letter") << "taxCode" << "0123A" << "frmCodFisc" << "0123A"
                                         << kCodFiscLength;
    // The VAT number, card and IBAN buttons.
    QTest::newRow("VAT number") << "vatNumber" << " 12345671205" << "frmPartitaIva" << "12345671205"
                                << kIvaValid + "Bologna 2.";
    QTest::newRow("VAT field holding a tax code")
        << "vatNumber" << "RSSMRA85T10A562S" << "frmPartitaIva" << "RSSMRA85T10A562S" << kIvaLength;
    QTest::newRow("card") << "creditCard" << " 4111 1111 1111 1111 " << "frmCarta"
                          << "4111 1111 1111 1111" << cardOfType("4111 1111 1111 1111", "Visa");
    QTest::newRow("IBAN") << "iban" << " it60x0542811101000000123456 " << "frmIban"
                          << "it60x0542811101000000123456" << kIbanValid;
}

void TestCheckDialogs::openers()
{
    QFETCH(QString, opener);
    QFETCH(QString, text);
    QFETCH(QString, dialog);
    QFETCH(QString, boxText);
    QFETCH(QString, message);

    test::FakePlatform fakes;
    // A shown parent for the modal dialog. The test later checks it is the dialog's parent and
    // that no dialog is left under it.
    QWidget caller;
    caller.show();

    QString seenDialog;
    QString seenText;
    QWidget *seenParent = nullptr;
    bool closedByVerdict = false;
    // Runs while the opener is blocked in its modal loop. It records which dialog came up, its
    // parent and its box text, then presses Controlla. If a warning kept the dialog open, it
    // presses Chiudi so the opener's call can return.
    test::whenModal([&](QWidget *modal) {
        seenDialog = modal->objectName();
        seenParent = modal->parentWidget();
        if (QLineEdit *box = boxOf(modal))
            seenText = box->text();
        QTest::mouseClick(button(modal, "btnControlla"), Qt::LeftButton);
        closedByVerdict = !modal->isVisible();
        if (!closedByVerdict) // a warning keeps it open
            QTest::mouseClick(button(modal, "btnChiudi"), Qt::LeftButton);
    });

    // Each opener is called with the raw row text; any trimming and routing happen inside
    // CheckDialogs.
    if (opener == QLatin1String("taxCode"))
        CheckDialogs::taxCode(&caller, text);
    else if (opener == QLatin1String("vatNumber"))
        CheckDialogs::vatNumber(&caller, text);
    else if (opener == QLatin1String("creditCard"))
        CheckDialogs::creditCard(&caller, text);
    else
        CheckDialogs::iban(&caller, text);

    QCOMPARE(seenDialog, dialog);
    QCOMPARE(seenParent, &caller);
    QCOMPARE(seenText, boxText);
    // Exactly one message in every case: the verdict, or the warning that kept the dialog open
    // until Chiudi.
    QCOMPARE(fakes.messages.texts(), QStringList{message});
    // Each opening is a fresh dialog, gone once it closes.
    QVERIFY(caller.findChildren<QDialog *>().isEmpty());
}

// The tax code button of the three record windows goes through the one
// routing of CheckDialogs::taxCode: a code of digits only is a company's VAT
// number and opens the VAT check.
void TestCheckDialogs::taxCodeButtonOfEveryScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("dialogBox");
    QTest::addColumn<QString>("handed");
    // Three rows per screen: empty, a personal code and eleven digits. The digits row must open
    // the VAT dialog from every screen.
    for (const char *screen : {"frmClienti", "frmPratica", "frmScadenzario"}) {
        const QString s = QString::fromLatin1(screen);
        QTest::addRow("%s, empty", screen) << s << "" << "frmCodFisc" << "txtCodFisc" << "";
        QTest::addRow("%s, personal tax code", screen)
            << s << "RSSMRA80A01H501U" << "frmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
        QTest::addRow("%s, eleven digits", screen)
            << s << "01234567890" << "frmPartitaIva" << "txtPartitaIva" << "01234567890";
    }
}

void TestCheckDialogs::taxCodeButtonOfEveryScreen()
{
    QFETCH(QString, screen);
    QFETCH(QString, typed);
    QFETCH(QString, dialog);
    QFETCH(QString, dialogBox);
    QFETCH(QString, handed);

    // A scratch data folder for the screen to work in, so the test does not touch real files.
    test::TempDataDir dir;
    test::FakePlatform fakes;
    std::unique_ptr<QWidget> window;
    if (screen == u"frmClienti") {
        window = std::make_unique<TfrmClienti>();
        QVERIFY(test::showActive(window.get()));
    } else if (screen == u"frmPratica") {
        window = std::make_unique<TfrmPratica>();
        QVERIFY(test::showActive(window.get()));
    } else {
        // The diary is not opened with showActive. It is opened, made active, and a year is
        // entered and Apri pressed before the test looks up its tax code box.
        auto diary = std::make_unique<TfrmScadenzario>();
        diary->open();
        QApplication::setActiveWindow(diary.get());
        diary->findChild<QLineEdit *>(QStringLiteral("txtAnno"))->setText(QStringLiteral("2026"));
        QTest::mouseClick(diary->findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
        window = std::move(diary);
    }
    QLineEdit *codFisc = window->findChild<QLineEdit *>(QStringLiteral("txtCodFisc"));
    QVERIFY(codFisc);
    // Set directly, without typing, so the screen's own key filter does not alter the text handed
    // on.
    codFisc->setText(typed);

    QString seenDialog, seenText;
    QWidget *seenParent = nullptr;
    test::whenModal([&](QWidget *modal) {
        seenDialog = modal->objectName();
        seenParent = modal->parentWidget();
        if (auto *box = modal->findChild<QLineEdit *>(dialogBox))
            seenText = box->text();
        // Closed without running a check, since only the routing is under test here, so no message
        // is expected.
        modal->close();
    });
    auto *opener = window->findChild<QAbstractButton *>(QStringLiteral("btnCodFisc"));
    QVERIFY(opener);
    QTest::mouseClick(opener, Qt::LeftButton);
    QCOMPARE(seenDialog, dialog);
    QCOMPARE(seenText, handed);
    QCOMPARE(seenParent, window.get());
    // The dialog's box may change, but the screen's own field keeps what was typed.
    QCOMPARE(codFisc->text(), typed); // nothing comes back
    // Waits, because the dialog may be deleted only after the event loop runs; a dialog still
    // under the window after the wait fails the test.
    QTRY_VERIFY(window->findChildren<CheckDialog *>().isEmpty());
}

// A full QApplication main, as these tests create widgets, use the clipboard and run modal loops.
QTEST_MAIN(TestCheckDialogs)
#include "tst_checkdialogs.moc"
