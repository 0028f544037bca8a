// The client screen under the keyboard and the mouse: box lengths and labels,
// typing rules, the Enter ring, highlights, hints, the province boxes, the
// e-mail button and the check buttons.

#include "FakePlatform.h"
#include "ShowActive.h"
#include "ModalHelper.h"
#include "TempDataDir.h"
#include "clients/TfrmClienti.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Exercises the client screen's input behaviour with simulated keys, mouse and clipboard: each
// box's caption, maximum length and highlight, Enter moving along a ring of boxes, per-box typing
// and paste filters, tidying of text set by code, the province lists, hover hints, and the e-mail
// and check buttons. kBoxes lists the boxes in ring order, and boxes_data gives each row the next
// row's box as its Enter target, wrapping from the last to the first. Every slot gets a new
// TempDataDir, FakePlatform and shown screen from init; the platform records shell opens and
// messages, and openCheck catches the modal check dialogs.
struct BoxRow {
    const char *name;
    const char *label;
    int maxLength;
};

// In the order of the Enter ring.
const BoxRow kBoxes[] = {
    {"txtCliente", "Cognome e nome o ragione sociale:", 50},
    {"txtDataNasc", "Data di nascita:", 30},
    {"txtComuneNasc", "Comune di nascita:", 50},
    {"txtProvNasc", "Prov.", 2},
    {"txtSesso", "Sesso:", 1},
    {"txtRecapito", "Recapito preferenziale:", 50},
    {"txtIndirizzoRes", "Residente in Via / Piazza e numero civico:", 50},
    {"txtProvRes", "Prov.", 2},
    {"txtComuneRes", "Comune di residenza:", 50},
    {"txtCapRes", "CAP:", 5},
    {"txtEstremi", "Modalità di pagamento:", 250},
    {"txtTelCasa", "Tel. casa:", 30},
    {"txtTelUff", "Tel. ufficio:", 30},
    {"txtTelCel", "Tel. cellulare:", 30},
    {"txtFax", "Fax:", 30},
    {"txtEmail", "E-mail:", 50},
    {"txtCodFisc", "Codice fiscale:", 16},
    {"txtCarta", "Carta di credito n.", 30},
    {"txtScadeCarta", "Scadenza:", 30},
    {"txtPartitaIva", "Partita IVA:", 11},
    {"txtIban", "IBAN:", 27},
    {"txtDocumento", "Estremi documento:", 120},
    {"txtOccupazione", "Occupazione:", 50},
    {"txtCivile", "Stato civile:", 50},
    {"txtTitoli", "Titoli e qualifiche:", 120},
    {"txtProdotti", "Prodotti o servizi di interesse:", 120},
    {"txtZona", "Zona di appartenenza:", 50},
    {"txtQuestioni", "Questioni in sospeso:", 250},
    {"txtNote", "Note:", 250},
};

// Province codes separated by blanks, in the order both combos must list them; provinceSuggestions
// splits them on the blank and expects 112 entries.
const char kProvinces[] =
    "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT "
    "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS "
    "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
    "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV";

} // namespace

// Uses the same per-test setup as the archive tests, but the checks here never read the archive
// file.
class TestFrmClientiKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<TfrmClienti> m_screen;

    // Any widget by object name; used where the combo itself, not its line edit, must hold the
    // focus or be hovered.
    QWidget *control(const QString &name) const { return m_screen->findChild<QWidget *>(name); }
    QLineEdit *edit(const QString &name) const
    {
        // Combos are tried first and give their inner line edit, so text checks on the province
        // boxes read what is shown; the result is null for a combo that is not editable.
        if (auto *combo = m_screen->findChild<QComboBox *>(name))
            return combo->lineEdit();
        return m_screen->findChild<QLineEdit *>(name);
    }
    QComboBox *combo(const QString &name) const { return m_screen->findChild<QComboBox *>(name); }
    // The hint strip: a label whose text follows the control under the mouse.
    QLabel *info() const { return m_screen->findChild<QLabel *>(QStringLiteral("panInfo")); }

    // Moves the mouse onto a widget as far as the hint strip is concerned.
    static void hover(QWidget *widget)
    {
        // The event carries the local point (2, 2) and the same point in window and screen
        // coordinates; it is sent straight to the widget, so the real cursor never moves and only
        // enter handling sees it.
        QEnterEvent enter(QPointF(2, 2), widget->mapTo(widget->window(), QPointF(2, 2)),
                          widget->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(widget, &enter);
    }

    // Types the text key by key; characters outside ASCII come as keys
    // carrying their text, as a keyboard layout sends them.
    static void typeText(QWidget *widget, const QString &text)
    {
        // Characters below 128 go through keyClick, which turns a char into its key code; others,
        // such as à in "àb", are sent as Key_unknown with the character as their text.
        for (QChar c : text) {
            if (c.unicode() < 128) {
                QTest::keyClick(widget, char(c.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // Opens a check dialog with the button and reports its name and the text
    // of its box; closes it.
    QPair<QString, QString> openCheck(const QString &button, const QString &boxOfDialog)
    {
        QString dialogName, boxText;
        bool reached = false;
        // whenModal is armed before the click that opens the dialog; its callback records the
        // dialog's name and the text of the named box, then rejects the dialog to close it.
        whenModal([&](QWidget *dialog) {
            reached = true;
            dialogName = dialog->objectName();
            if (auto *box = dialog->findChild<QLineEdit *>(boxOfDialog))
                boxText = box->text();
            else
                boxText = QStringLiteral("<no %1>").arg(boxOfDialog);
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
        });
        QTest::mouseClick(m_screen->findChild<QToolButton *>(button), Qt::LeftButton);
        // If no modal window appeared, the dialog name says so.
        if (!reached)
            return {QStringLiteral("<no dialog>"), QString()};
        return {dialogName, boxText};
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<TempDataDir>();
        m_platform = std::make_unique<FakePlatform>();
        m_screen = std::make_unique<TfrmClienti>();
        QVERIFY(showActive(m_screen.get()));
    }

    void cleanup()
    {
        m_screen.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void boxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("next");
        // With 29 rows, (i + 1) % count makes the last row, txtNote, expect txtCliente as its
        // successor.
        const int count = int(std::size(kBoxes));
        for (int i = 0; i < count; ++i) {
            QTest::newRow(kBoxes[i].name)
                << QString::fromLatin1(kBoxes[i].name) << QString::fromUtf8(kBoxes[i].label)
                << kBoxes[i].maxLength << QString::fromLatin1(kBoxes[(i + 1) % count].name);
        }
    }

    // Each box: its label, its length, its highlight while it has the focus,
    // and Enter moving on along the ring (txtNote back to txtCliente).
    void boxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QFETCH(int, maxLength);
        QFETCH(QString, next);

        QWidget *box = control(name);
        QVERIFY(box);
        QCOMPARE(edit(name)->maxLength(), maxLength);

        // The caption is the label whose buddy is the box; if several match, the last one found is
        // kept.
        QLabel *caption = nullptr;
        for (QLabel *l : m_screen->findChildren<QLabel *>()) {
            if (l->buddy() == box)
                caption = l;
        }
        QVERIFY(caption);
        QCOMPARE(caption->text(), label);

        // Highlight names swap the three-letter prefix: txtCliente gives effCliente.
        auto *highlight = m_screen->findChild<QWidget *>(QStringLiteral("eff") + name.mid(3));
        QVERIFY(highlight);
        // Before focusing, the highlight must mirror the current focus, visible only for a box
        // that already has it.
        QCOMPARE(highlight->isVisible(), box->hasFocus());
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(highlight->isVisible());

        // Enter is sent to the widget that really holds the focus, which for a province combo can
        // be its line edit rather than the combo itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(control(next)->hasFocus());
        QVERIFY(!highlight->isVisible());
        // Enter moves on without typing: the box, empty since init, stays empty.
        QCOMPARE(edit(name)->text(), QString()); // Enter types nothing
    }

    // Text longer than a box cannot be typed.
    void typingStopsAtTheLength()
    {
        QLineEdit *box = edit(QStringLiteral("txtPartitaIva"));
        box->setFocus();
        // Thirteen digits into a box of length 11: the last two are refused, leaving the first
        // eleven.
        QTest::keyClicks(box, QStringLiteral("1234567890123"));
        QCOMPARE(box->text(), QStringLiteral("12345678901"));
    }

    void typingRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sex upper-cased") << "txtSesso" << "f" << "F";
        QTest::newRow("postcode upper-cased") << "txtCapRes" << "ab12" << "AB12";
        // à keeps its case while b becomes B.
        QTest::newRow("accents keep their case") << "txtCapRes" << "àb" << "àB";
        QTest::newRow("tax code trimmed and upper-cased") << "txtCodFisc" << " rss mra " << "RSSMRA";
        QTest::newRow("IBAN trimmed and upper-cased") << "txtIban" << "  it60x " << "IT60X";
        QTest::newRow("e-mail trimmed") << "txtEmail" << " Mario@Example.it " << "Mario@Example.it";
        // Only digits get in: the letters, the hyphen and the blank are swallowed, so 0a1b2-3
        // gives 0123.
        QTest::newRow("VAT number: letters swallowed") << "txtPartitaIva" << "0a1b2-3 " << "0123";
        QTest::newRow("card: letters swallowed") << "txtCarta" << "x4111 y1" << "41111";
        // The leading blank is dropped, leaving two characters for the length-2 box.
        QTest::newRow("birth province upper-cased") << "txtProvNasc" << " mi" << "MI";
        // No check against the province list: the digit 9 is accepted and x is only upper-cased.
        QTest::newRow("residence province, any two characters") << "txtProvRes" << "x9" << "X9";
        QTest::newRow("free text kept as typed") << "txtCivile" << " nubile " << " nubile ";
    }

    void typingRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget *box = control(name);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        // Keys go to the focus widget, which for a combo can be its inner line edit.
        typeText(QApplication::focusWidget(), typed);
        QCOMPARE(edit(name)->text(), shown);
    }

    // A number pasted from elsewhere: the card keeps the blanks between its
    // groups (the card check reads past them), the VAT number keeps digits only.
    void pasting_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("card in groups") << "txtCarta" << "4111 1111 1111 1111" << "4111 1111 1111 1111";
        QTest::newRow("card, blanks at the ends") << "txtCarta" << "  5500 0000 0000 0004 " << "5500 0000 0000 0004";
        // Traced: n, the dot, the hyphen and x are dropped, the blanks between groups stay and the
        // leading one is trimmed, so "n. 4111-1111 x1111" shows "41111111 1111".
        QTest::newRow("card, hyphens and letters") << "txtCarta" << "n. 4111-1111 x1111" << "41111111 1111";
        // The VAT box keeps digits only, dropping the blank and the hyphen: "0123 456-78" becomes
        // "012345678".
        QTest::newRow("VAT number") << "txtPartitaIva" << "0123 456-78" << "012345678";
    }

    void pasting()
    {
        QFETCH(QString, name);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QApplication::clipboard()->setText(pasted);
        // Fails early if the clipboard did not take the text, so a paste result is never judged on
        // stale clipboard content.
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        QLineEdit *box = edit(name);
        box->setFocus();
        // Pastes through the standard shortcut, so the box's own paste handling runs.
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), shown);
    }

    // The pasted card goes to the card check as it shows, blanks and all.
    void pastedCardGoesToTheCheckWithItsBlanks()
    {
        QApplication::clipboard()->setText(QStringLiteral("4111 1111 1111 1111"));
        QLineEdit *box = edit(QStringLiteral("txtCarta"));
        box->setFocus();
        QTest::keySequence(box, QKeySequence::Paste);
        // The card dialog's box is named txtNumero, not txtCarta.
        const auto [dialog, handed] = openCheck(QStringLiteral("btnCarta"), QStringLiteral("txtNumero"));
        QCOMPARE(dialog, QStringLiteral("frmCarta"));
        QCOMPARE(handed, QStringLiteral("4111 1111 1111 1111"));
    }

    // Tab does not leave a digits-only box.
    void tabStaysInDigitBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("VAT number") << "txtPartitaIva";
        QTest::newRow("card") << "txtCarta";
    }

    void tabStaysInDigitBoxes()
    {
        QFETCH(QString, name);
        QLineEdit *box = edit(name);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("12"));
        // Traced: 12 is typed, then Tab, then Backspace, which is sent to the box directly and
        // removes 2, leaving 1 only if Tab added no character; hasFocus checks separately that Tab
        // did not move the focus.
        QTest::keyClick(box, Qt::Key_Tab);
        QTest::keyClick(box, Qt::Key_Backspace);
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("1"));
    }

    // Changes that do not come from typing are tidied too, and leaving the
    // e-mail box trims it again.
    void tidyOnChangeAndOnLeaving_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tax code") << "txtCodFisc" << " bnc " << "BNC";
        QTest::newRow("IBAN") << "txtIban" << "de89 " << "DE89";
        QTest::newRow("e-mail") << "txtEmail" << "\ta@b.it " << "a@b.it";
        QTest::newRow("province") << "txtProvRes" << "x " << "X";
    }

    void tidyOnChangeAndOnLeaving()
    {
        QFETCH(QString, name);
        QFETCH(QString, set);
        QFETCH(QString, shown);
        // setText alone already tidies: the text set here must show transformed at once.
        edit(name)->setText(set);
        QCOMPARE(edit(name)->text(), shown);

        control(name)->setFocus();
        QTRY_VERIFY(control(name)->hasFocus());
        // End then Space adds a blank at the end, unless the box's typing rules drop it; leaving
        // for txtNote must trim it again, so the shown text ends up unchanged.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        edit(QStringLiteral("txtNote"))->setFocus();
        QTRY_VERIFY(edit(QStringLiteral("txtNote"))->hasFocus());
        QCOMPARE(edit(name)->text(), shown);
    }

    void provinceSuggestions()
    {
        const QStringList expected = QString::fromLatin1(kProvinces).split(u' ');
        // 112 codes are expected; the same list is checked on both combos, which must also be
        // editable and start with no current item.
        QCOMPARE(expected.size(), 112);
        for (const char *name : {"txtProvNasc", "txtProvRes"}) {
            QComboBox *box = combo(QString::fromLatin1(name));
            QVERIFY(box->isEditable());
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, expected);
            QCOMPARE(box->currentIndex(), -1);
        }
    }

    // Taking the focus resets the list selection and keeps the text.
    void provinceSelectionResetOnFocus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("birth") << "txtProvNasc";
        QTest::newRow("residence") << "txtProvRes";
    }

    void provinceSelectionResetOnFocus()
    {
        QFETCH(QString, name);
        QComboBox *box = combo(name);
        // Selecting RM gives the combo a current index; taking the focus must reset it to -1 while
        // the text RM stays.
        box->setCurrentIndex(box->findText(QStringLiteral("RM")));
        QVERIFY(box->currentIndex() >= 0);
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QStringLiteral("RM"));
    }

    void hintStripStartsReady()
    {
        // A local screen that is never shown is enough, since the strip's text is checked straight
        // after construction.
        TfrmClienti fresh;
        auto *strip = fresh.findChild<QLabel *>(QStringLiteral("panInfo"));
        QVERIFY(strip);
        QCOMPARE(strip->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    }

    void hints_data()
    {
        // Each row pairs a control name with the exact hint the strip shows while the mouse is
        // over it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdNuovo") << "cmdNuovo" << "Prepara la schermata per la registrazione di una nuova scheda.";
        QTest::newRow("cmdSalva") << "cmdSalva" << "Salva la scheda corrente in archivio.";
        QTest::newRow("cmdDuplica") << "cmdDuplica" << "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.";
        QTest::newRow("cmdPrimo") << "cmdPrimo" << "Visualizza la prima scheda in archivio.";
        QTest::newRow("cmdIndietro") << "cmdIndietro" << "Visualizza la scheda precedente in archivio.";
        QTest::newRow("cmdAvanti") << "cmdAvanti" << "Visualizza la scheda successiva in archivio.";
        QTest::newRow("cmdUltimo") << "cmdUltimo" << "Visualizza l'ultima scheda in archivio.";
        QTest::newRow("cmdTrova") << "cmdTrova" << "Trova una scheda in archivio.";
        QTest::newRow("cmdRicontatta") << "cmdRicontatta" << "Visualizza il riepilogo dei Clienti da ricontattare.";
        QTest::newRow("cmdFile") << "cmdFile" << "Allega file alla scheda corrente.";
        QTest::newRow("cmdEsporta") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
        QTest::newRow("cmdStampa") << "cmdStampa" << "Stampa la scheda corrente.";
        QTest::newRow("cmdAnteprima") << "cmdAnteprima" << "Visualizza l'anteprima di stampa.";
        QTest::newRow("cmdPDF") << "cmdPDF" << "Esporta la scheda in formato PDF.";
        QTest::newRow("cmdGuida") << "cmdGuida" << "Visualizza la guida in linea.";
        QTest::newRow("cmdEsci") << "cmdEsci" << "Esci dalla schermata di lavoro corrente.";
        QTest::newRow("btnCodFisc") << "btnCodFisc" << "Controlla il codice fiscale.";
        QTest::newRow("btnPartitaIva") << "btnPartitaIva" << "Controlla il numero di partita IVA.";
        QTest::newRow("btnCarta") << "btnCarta" << "Controlla il numero di carta di credito.";
        QTest::newRow("btnIban") << "btnIban" << "Controlla l'IBAN.";
        QTest::newRow("btnEmail") << "btnEmail" << "Invia una e-mail all'indirizzo indicato.";
        QTest::newRow("chkRicontatta") << "chkRicontatta" << "Annota che il Cliente è da ricontattare per questioni in sospeso.";
    }

    // The hint while the mouse is over the control; the background, the
    // sections and the position label clear it.
    void hints()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QWidget *widget = control(name);
        QVERIFY(widget);
        // Tool buttons must also carry an icon.
        if (auto *button = qobject_cast<QToolButton *>(widget))
            QVERIFY(!button->icon().isNull());

        // The clearers are the screen itself, the position label and every group box; the count
        // below pins the group boxes at five.
        QList<QWidget *> clearers{m_screen.get(), control(QStringLiteral("lblPosizione"))};
        for (QGroupBox *section : m_screen->findChildren<QGroupBox *>())
            clearers << section;
        QCOMPARE(clearers.size(), 2 + 5);
        // Hovering the control again before each clearer means every clearer is tested on a strip
        // that holds text.
        for (QWidget *clearer : clearers) {
            hover(widget);
            QCOMPARE(info()->text(), hint);
            hover(clearer);
            QCOMPARE(info()->text(), QString());
        }
    }

    void emailButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("opened");
        // The opened string includes the quotes around the mailto URL; with no address the bare
        // mailto: is still opened.
        QTest::newRow("an address") << "mario.rossi@example.it" << "\"mailto:mario.rossi@example.it\"";
        QTest::newRow("no address") << "" << "\"mailto:\"";
    }

    void emailButton()
    {
        QFETCH(QString, typed);
        QFETCH(QString, opened);
        edit(QStringLiteral("txtEmail"))->setFocus();
        // keyClicks with an empty string types nothing, leaving the box empty for the no-address
        // row.
        QTest::keyClicks(edit(QStringLiteral("txtEmail")), typed);
        QTest::mouseClick(m_screen->findChild<QToolButton *>(QStringLiteral("btnEmail")), Qt::LeftButton);
        QCOMPARE(m_platform->shell.opened, QStringList{opened});
        QVERIFY(m_platform->messages.shown.isEmpty());
    }

    void checkButtons_data()
    {
        // The card dialog names its box txtNumero; the other dialogs use the same name as the box
        // on the screen.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dialogBox");
        QTest::addColumn<QString>("handed");
        QTest::newRow("personal tax code") << "txtCodFisc" << "RSSMRA80A01H501U" << "btnCodFisc"
                                           << "frmCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U";
        QTest::newRow("VAT number") << "txtPartitaIva" << "01234567890" << "btnPartitaIva"
                                    << "frmPartitaIva" << "txtPartitaIva" << "01234567890";
        QTest::newRow("card") << "txtCarta" << "4111111111111111" << "btnCarta" << "frmCarta"
                              << "txtNumero" << "4111111111111111";
        QTest::newRow("IBAN") << "txtIban" << "IT60X0542811101000000123456" << "btnIban"
                              << "frmIban" << "txtIban" << "IT60X0542811101000000123456";
    }

    // Each button opens its check dialog with the box's text; nothing comes
    // back into the screen.
    void checkButtons()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(QString, dialogBox);
        QFETCH(QString, handed);
        // setText puts the value in directly, bypassing the typing filters.
        edit(box)->setText(text);
        const auto [openedDialog, openedText] = openCheck(button, dialogBox);
        QCOMPARE(openedDialog, dialog);
        QCOMPARE(openedText, handed);
        // Rejecting the dialog leaves the screen's box as it was.
        QCOMPARE(edit(box)->text(), text);
        // A fresh dialog each time, gone once closed.
        QTRY_VERIFY(m_screen->findChildren<QDialog *>().isEmpty());
    }
};

// QTEST_MAIN supplies main and the QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestFrmClientiKeys)
#include "tst_frmclienti_keys.moc"
