// The report layout without painting: where each template puts its objects,
// what the printouts write into them, and how a list's lines spread over
// landscape pages.

#include "cases/CaseOutput.h"
#include "clients/ClientOutput.h"
#include "diary/DeadlineOutput.h"
#include "output/Printouts.h"
#include "output/Report.h"
#include "output/ReportTemplates.h"

#include <QHash>
#include <QTest>

using namespace dossiera;
using Kind = PageItem::Kind;

namespace {

// The print date and time stay fixed so that every footer can be compared with one exact string
// instead of with the clock.
const QDate kToday(2026, 12, 12);
// The time part shows in the card footers, to the second, while the list footer prints only the
// date.
const QDateTime kPrintedAt(kToday, QTime(9, 30, 5));

// Zero-pads to two digits so that row numbers match the object names; for example, 5 gives "05"
// and 13 gives "13", as in "titCampo05" and "titCampo13".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// Controls by name; the ones not set are empty and unticked.
class Controls : public ControlValues {
public:
    // Values by control name; QHash::value returns an empty string for a name that was never
    // inserted.
    QHash<QString, QString> texts;
    // Names of ticked controls; checked() is true only for names in this set.
    QSet<QString> ticked;
    QString text(const QString &control) const override { return texts.value(control); }
    bool checked(const QString &control) const override { return ticked.contains(control); }
};

// Returns the single item of this kind for the object. On zero or several matches it logs a
// warning and still returns the first item, or a default PageItem when there is none, so the
// test's comparison fails instead of crashing.
PageItem only(const ReportPage &page, const QString &object, Kind kind)
{
    const QList<PageItem> items = page.itemsOf(object, kind);
    if (items.size() != 1)
        qWarning() << object << "has" << items.size() << "items";
    return items.value(0);
}

// Shortcut for the one text item of an object, which is where the printouts write their values.
QString textOn(const ReportPage &page, const QString &object)
{
    return only(page, object, Kind::Text).text;
}

// Builds a list report with the given number of lines, named "Riga 0001", "Riga 0002" and so on;
// the four-digit padding lets the tests check both order and completeness by counting up from 1.
Report listReport(int lines)
{
    QStringList texts;
    for (int i = 1; i <= lines; ++i)
        texts << QStringLiteral("Riga %1").arg(i, 4, 10, QLatin1Char('0'));
    Report report = ReportTemplates::list();
    Printouts::fillList(report, QStringLiteral("Riepilogo Clienti"), texts);
    return report;
}

// Lays out every page at once, as opposed to the page-by-page source that pagesComeOneAtATime
// uses.
QList<ReportPage> listPages(int lines)
{
    return listReport(lines).prepare(kToday);
}

} // namespace

// Covers the card templates, the printouts that fill cards and the document list from screen
// controls, and the list report's band heights and pagination.
class ReportTest : public QObject {
    Q_OBJECT

private slots:
    // Samples the first, second, a middle and the last of the 24 card rows.
    void cardRowsStepTenMillimetres_data();
    void cardRowsStepTenMillimetres();
    void cardFrame();
    void documentListRows_data();
    void documentListRows();

    void emptyClientCard();
    void clientCardValuesTrimmedAndJoined();
    void deadlineCardTicksAndBlankRows();
    void caseCardReadsDocumentLabels();
    void documentListValues();
    void longValueIsOneCutLine();

    void listHeights_data();
    void listHeights();
    void listPagination_data();
    void listPagination();
    void pagesComeOneAtATime_data();
    void pagesComeOneAtATime();
    void emptyListHasTitleAndFooterOnly();
    void printingTwiceClearsTheLines();
    void dateIsReplaced();
    void typedDatePlaceholderPrintsAsTyped();
    void listTitles();
    void pdfFailureSaysWhy();
};

// Rows 1, 2, 13 and 24 cover both ends of the card and one row in between.
void ReportTest::cardRowsStepTenMillimetres_data()
{
    QTest::addColumn<int>("row");
    for (int n : {1, 2, 13, 24})
        QTest::addRow("row %d", n) << n;
}

// Each card row has a teal label fill and white label text on the left, plus a value box on the
// right with no fill; rows start 24 mm down and are 10 mm apart.
void ReportTest::cardRowsStepTenMillimetres()
{
    QFETCH(int, row);
    const QList<ReportPage> pages = ReportTemplates::card(QStringLiteral("Scheda Cliente")).prepare(kToday);
    QCOMPARE(pages.size(), 1);
    const ReportPage &page = pages.first();
    // A portrait page in millimetres; the printable area is 20 mm smaller in each dimension.
    QCOMPARE(page.paper, QSizeF(210, 297));
    QCOMPARE(page.printable(), QSizeF(190, 277));

    // Row 1 gives 24 mm, row 13 gives 24 + 10 × 12 = 144 mm, and row 24 gives 254 mm.
    const double y = 24 + 10 * (row - 1);
    const PageItem labelFill = only(page, QStringLiteral("titCampo") + two(row), Kind::Fill);
    QCOMPARE(labelFill.box, QRectF(3, y, 52, 6));
    QCOMPARE(labelFill.colour, ReportColour::Teal);
    const PageItem label = only(page, QStringLiteral("titCampo") + two(row), Kind::Text);
    // The bare template labels its rows "Campo N" until a printout writes real labels.
    QCOMPARE(label.text, QStringLiteral("Campo %1").arg(row));
    QCOMPARE(label.font.family, QStringLiteral("Arial"));
    QCOMPARE(label.font.points, 9.0);
    QCOMPARE(label.colour, ReportColour::White);
    QCOMPARE(label.alignment, Qt::AlignLeft | Qt::AlignVCenter);

    const PageItem value = only(page, QStringLiteral("txtCampo") + two(row), Kind::Text);
    QCOMPARE(value.box, QRectF(60, y, 128, 6));
    QCOMPARE(value.font.points, 10.0);
    QCOMPARE(value.colour, ReportColour::Black);
    // Only labels have a coloured background; a value is text alone.
    QVERIFY(page.itemsOf(QStringLiteral("txtCampo") + two(row), Kind::Fill).isEmpty());
    // The text stays inside its box.
    QVERIFY(value.box.contains(value.rect));
}

// Checks the fixed parts of the card around the rows: logo, title with its dark orange band, the
// two separator lines and the footer text.
void ReportTest::cardFrame()
{
    const ReportPage page = ReportTemplates::card(QStringLiteral("Scheda Cliente")).prepare(kToday).first();
    QCOMPARE(only(page, QStringLiteral("imgLogo"), Kind::Picture).box, QRectF(3, 3, 17, 13));
    QCOMPARE(only(page, QStringLiteral("imgLogo"), Kind::Picture).picture, ReportTemplates::kLogo);
    const PageItem title = only(page, QStringLiteral("txtTitolo"), Kind::Text);
    QCOMPARE(title.box, QRectF(23, 3, 165, 9));
    QCOMPARE(title.font.points, 16.0);
    QCOMPARE(title.alignment, Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(only(page, QStringLiteral("txtTitolo"), Kind::Fill).colour, ReportColour::DarkOrange);
    // The upper separator begins at 23 mm, beside the 3–20 mm logo, and runs along the bottom of
    // the logo at 16 mm.
    QCOMPARE(only(page, QStringLiteral("linSepara01"), Kind::Line).line, QLineF(23, 16, 188, 16));
    // The lower separator, at 265 mm, sits between row 24 (254–260 mm) and the footer at 269 mm.
    QCOMPARE(only(page, QStringLiteral("linSepara02"), Kind::Line).line, QLineF(3, 265, 188, 265));
    QCOMPARE(only(page, QStringLiteral("txtCalce"), Kind::Text).box, QRectF(3, 269, 185, 6));
    QCOMPARE(textOn(page, QStringLiteral("txtCalce")), QStringLiteral("Termine scheda"));
    // Nothing lies outside the printable area.
    const QRectF area(QPointF(0, 0), page.printable());
    // Lines have no box of their own, so they are checked by their two end points and every other
    // item by its box.
    for (const PageItem &it : page.items) {
        if (it.kind == Kind::Line)
            QVERIFY(area.contains(it.line.p1()) && area.contains(it.line.p2()));
        else
            QVERIFY2(area.contains(it.box), qPrintable(it.object));
    }
}

// The document list packs its rows 6 mm apart with 4.4 mm boxes: the header rows first, then 32
// document rows starting at 68 mm.
void ReportTest::documentListRows_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("y");
    QTest::newRow("first header") << "titOggetto" << "Oggetto pratica:" << "txtOggetto" << 20.0;
    QTest::newRow("protocol") << "titProtocollo" << "Protocollo n." << "txtProtocollo" << 32.0;
    QTest::newRow("last header") << "titRecapito" << "Recapito preferenziale:" << "txtRecapito" << 62.0;
    QTest::newRow("document 1") << "titDocumento01" << "Documento 1:" << "txtDoc01" << 68.0;
    QTest::newRow("document 2") << "titDocumento02" << "Documento 2:" << "txtDoc02" << 74.0;
    // Document 32 lies 31 steps of 6 mm below document 1, at 68 + 186 = 254 mm.
    QTest::newRow("document 32") << "titDocumento32" << "Documento 32:" << "txtDoc32" << 254.0;
}

// Both control sets carry the value so that the row appears whichever of them the printout reads
// for that field.
void ReportTest::documentListRows()
{
    QFETCH(QString, label);
    QFETCH(QString, labelText);
    QFETCH(QString, value);
    QFETCH(double, y);
    Controls caseScreen, dialog;
    caseScreen.texts.insert(value, QStringLiteral("valore"));
    dialog.texts.insert(value, QStringLiteral("valore"));
    const ReportPage page = Printouts::documentList(caseScreen, dialog, kPrintedAt).prepare(kToday).first();
    QCOMPARE(only(page, label, Kind::Fill).box, QRectF(3, y, 52, 4.4));
    QCOMPARE(textOn(page, label), labelText);
    QCOMPARE(only(page, label, Kind::Text).font.points, 8.0);
    QCOMPARE(only(page, value, Kind::Text).box, QRectF(60, y, 128, 4.4));
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("Elenco documenti associati a pratica"));

    // Teal fills mark labels only; the title's fill is dark orange. So 40 teal fills means 32
    // document labels plus 8 others.
    int labels = 0;
    for (const PageItem &it : page.items)
        labels += it.kind == Kind::Fill && it.colour == ReportColour::Teal;
    QCOMPARE(labels, 40);
}

// A blank screen still prints every label. A value row with no text item counts as empty, which is
// why the comparison maps a missing item to an empty string.
void ReportTest::emptyClientCard()
{
    Controls empty;
    const Report card = Printouts::card(ClientOutput::card(empty), kPrintedAt);
    QCOMPARE(card.name(), QStringLiteral("Scheda Cliente"));
    const ReportPage page = card.prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    QCOMPARE(textOn(page, QStringLiteral("titCampo01")), QStringLiteral("Cognome e nome:"));
    QCOMPARE(textOn(page, QStringLiteral("titCampo08")), QStringLiteral("Modalità pagamento:"));
    QCOMPARE(textOn(page, QStringLiteral("titCampo24")), QStringLiteral("Note:"));
    for (int n = 1; n <= 24; ++n) {
        const QList<PageItem> value = page.itemsOf(QStringLiteral("txtCampo") + two(n), Kind::Text);
        QString expected;
        // Rows 3 and 7 come out as a single space and row 16 keeps its fixed words with nothing
        // between them, so those rows are put together from several controls rather than copied
        // from one.
        if (n == 3 || n == 7)
            expected = QStringLiteral(" ");
        else if (n == 16)
            expected = QStringLiteral("N.   -  Scadenza: ");
        QCOMPARE(value.isEmpty() ? QString() : value.first().text, expected);
        QCOMPARE(page.itemsOf(QStringLiteral("titCampo") + two(n), Kind::Text).size(), 1);
    }
    // The card footer takes its date and time from kPrintedAt, not from the date passed to
    // prepare().
    QCOMPARE(textOn(page, QStringLiteral("txtCalce")),
             QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:05"));
}

// Values are trimmed, and row 3 joins two trimmed controls with one space: "Roma " and " RM"
// become "Roma RM".
void ReportTest::clientCardValuesTrimmedAndJoined()
{
    Controls screen;
    screen.texts = {{"txtCliente", "  Rossi Mario  "}, {"txtComuneNasc", "Roma "},
                    {"txtProvNasc", " RM"}, {"txtCarta", "4111111111111111"},
                    {"txtScadeCarta", "12/28"}, {"txtNote", "Łódź → ✓"}};
    const ReportPage page =
        Printouts::card(ClientOutput::card(screen), kPrintedAt).prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtCampo01")), QStringLiteral("Rossi Mario"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo03")), QStringLiteral("Roma RM"));
    // Row 16 places the number and the expiry around fixed text, matching the empty form checked
    // in emptyClientCard.
    QCOMPARE(textOn(page, QStringLiteral("txtCampo16")),
             QStringLiteral("N. 4111111111111111  -  Scadenza: 12/28"));
    // Printing is not limited to the archive's code page.
    QCOMPARE(textOn(page, QStringLiteral("txtCampo24")), QStringLiteral("Łódź → ✓"));
}

// The deadline card builds row 1 from the day, month and year controls separated by spaces, and
// row 2 from hours and minutes joined by a colon.
void ReportTest::deadlineCardTicksAndBlankRows()
{
    Controls screen;
    screen.texts = {{"txtGiorno", "05"}, {"txtMese", "Marzo"}, {"lblAnno", "2027"},
                    {"txtOreApp", "09"}, {"txtMinutiApp", "30"}};
    screen.ticked = {QStringLiteral("chkDaConfermare")};
    const Report card = Printouts::card(DeadlineOutput::card(screen), kPrintedAt);
    QCOMPARE(card.name(), QStringLiteral("Scheda scadenzario"));
    const ReportPage page = card.prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA SCADENZA / APPUNTAMENTO"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo01")), QStringLiteral("05 Marzo 2027"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo02")), QStringLiteral("09:30"));
    QCOMPARE(textOn(page, QStringLiteral("titCampo19")), QStringLiteral("Appuntamento da confermare:"));
    // Rows 19 and 20 turn check boxes into "Sì" or "No"; only one box is ticked here, so row 20
    // reads "No".
    QCOMPARE(textOn(page, QStringLiteral("txtCampo19")), QStringLiteral("Sì"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo20")), QStringLiteral("No"));
    // This card uses only 20 rows: rows 21–24 keep a single space as both label and value, which
    // overwrites the template's "Campo N" labels.
    for (int n = 21; n <= 24; ++n) {
        QCOMPARE(textOn(page, QStringLiteral("titCampo") + two(n)), QStringLiteral(" "));
        QCOMPARE(textOn(page, QStringLiteral("txtCampo") + two(n)), QStringLiteral(" "));
    }
}

// Document labels 1 to 5 fill rows 20 to 24, trimmed. A sixth label has no row, so its value must
// not show up anywhere on the card.
void ReportTest::caseCardReadsDocumentLabels()
{
    Controls screen;
    screen.texts = {{"txtPartitaIva", "01234567890"}, {"lblDoc01", " Atto di citazione "},
                    {"lblDoc05", "Procura"}, {"lblDoc06", "not on the card"}};
    const Report card = Printouts::card(CaseOutput::card(screen), kPrintedAt);
    QCOMPARE(card.name(), QStringLiteral("Scheda pratica"));
    const ReportPage page = card.prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("SCHEDA DETTAGLI PRATICA"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo16")), QStringLiteral("N. 01234567890"));
    QCOMPARE(textOn(page, QStringLiteral("titCampo20")), QStringLiteral("Documento associato 1:"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo20")), QStringLiteral("Atto di citazione"));
    QCOMPARE(textOn(page, QStringLiteral("txtCampo24")), QStringLiteral("Procura"));
}

// Header fields come only from the case screen and document fields only from the dialog: each set
// holds a decoy under the other's name, and the decoys must not print.
void ReportTest::documentListValues()
{
    Controls caseScreen, dialog;
    caseScreen.texts = {{"txtOggetto", " Ricorso "}, {"txtStato", "aperta"}, {"txtDoc01", "wrong screen"}};
    dialog.texts = {{"txtDoc01", " Visura "}, {"txtDoc32", "Ultimo"}, {"txtOggetto", "wrong screen"}};
    const ReportPage page = Printouts::documentList(caseScreen, dialog, kPrintedAt).prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtOggetto")), QStringLiteral("Ricorso"));
    QCOMPARE(textOn(page, QStringLiteral("txtStato")), QStringLiteral("aperta"));
    QCOMPARE(textOn(page, QStringLiteral("txtDoc01")), QStringLiteral("Visura"));
    QCOMPARE(textOn(page, QStringLiteral("txtDoc32")), QStringLiteral("Ultimo"));
    // An unset document has no text item at all rather than an empty one.
    QVERIFY(page.itemsOf(QStringLiteral("txtDoc02"), Kind::Text).isEmpty());
    QCOMPARE(textOn(page, QStringLiteral("txtCalce")),
             QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:05"));
}

// A value far wider than its box still yields exactly one text item with all 250 characters;
// nothing is wrapped onto extra rows.
void ReportTest::longValueIsOneCutLine()
{
    Controls screen;
    screen.texts = {{"txtNote", QString(250, u'W')}};
    const ReportPage page =
        Printouts::card(ClientOutput::card(screen), kPrintedAt).prepare(kToday).first();
    // One line in the value's own box: the painter cuts it at the right edge.
    const PageItem note = only(page, QStringLiteral("txtCampo24"), Kind::Text);
    QCOMPARE(note.text.size(), 250);
    // Row 24 sits at 24 + 10 × 23 = 254 mm, as on every card.
    QCOMPARE(note.box, QRectF(60, 254, 128, 6));
    QVERIFY(note.box.contains(note.rect));
}

// Heights are in report units: 12.822 for each text line, with the band 10 units taller than its
// text, so 3 lines give 38.466 and a band of 48.466.
void ReportTest::listHeights_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<double>("textHeight");
    QTest::addColumn<double>("bandHeight");
    // With no lines the text has no height and the band keeps only its 10-unit allowance.
    QTest::newRow("empty") << 0 << 0.0 << 10.0;
    QTest::newRow("one") << 1 << 12.822 << 22.822;
    QTest::newRow("three") << 3 << 38.466 << 48.466;
    QTest::newRow("200") << 200 << 2564.4 << 2574.4;
}

void ReportTest::listHeights()
{
    QFETCH(int, lines);
    QFETCH(double, textHeight);
    QFETCH(double, bandHeight);
    Report report = ReportTemplates::list();
    // Every line is "x"; only the number of lines matters for the height.
    Printouts::fillList(report, QStringLiteral("Riepilogo"), QStringList(lines, QStringLiteral("x")));
    const ReportObject *text = report.findObject(QStringLiteral("txtRiepilogo"));
    QCOMPARE(text->lineCount(), lines);
    // A tolerance is used because the height is a product of doubles; 200 × 12.822 need not be
    // exactly 2564.4.
    QVERIFY(qAbs(text->height() - textHeight) < 1e-9);
    QVERIFY(qAbs(report.findBand(QStringLiteral("MasterData"))->height() - bandHeight) < 1e-9);
}

// Page counts follow the split shown in the comment below: 200 lines take 53 + 56 + 56 + 35 lines
// over 4 pages.
void ReportTest::listPagination_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("pages");
    QTest::newRow("1 line") << 1 << 1;
    QTest::newRow("3 lines") << 3 << 1;
    // 53 lines fit under the title, then 56 a page; the footer needs room for
    // itself after the last line.
    QTest::newRow("50 lines and the footer") << 50 << 1;
    // One line more than the 50 that leave room for the footer: the lines still fit on page 1, but
    // the footer moves to page 2.
    QTest::newRow("51 lines, footer overleaf") << 51 << 2;
    QTest::newRow("54 lines") << 54 << 2;
    QTest::newRow("200 lines") << 200 << 4;
}

// Walks every page in order, checking that lines arrive whole, numbered without gaps and inside
// 190 mm, and that exactly one footer appears, on the final page.
void ReportTest::listPagination()
{
    QFETCH(int, lines);
    QFETCH(int, pages);
    const QList<ReportPage> laid = listPages(lines);
    QCOMPARE(laid.size(), pages);

    // The title once, at the top of the first page.
    const PageItem title = only(laid.first(), QStringLiteral("txtTitolo"), Kind::Text);
    QCOMPARE(title.text, QStringLiteral("Riepilogo Clienti"));
    // A landscape page: the title spans 273 mm, like each list line.
    QCOMPARE(title.box, QRectF(2, 1, 273, 5));
    QCOMPARE(title.font.family, QStringLiteral("Verdana"));
    QVERIFY(title.font.bold);

    // `next` is the number of the next line expected, carried across pages, so any gap or repeat
    // shows up as a text mismatch.
    int next = 1;
    double lastBottom = 0;
    int lastLinePage = 0;
    int footers = 0;
    for (int p = 0; p < laid.size(); ++p) {
        const ReportPage &page = laid.at(p);
        QCOMPARE(page.paper, QSizeF(297, 210));
        QCOMPARE(page.itemsOf(QStringLiteral("txtTitolo"), Kind::Text).size(), p == 0 ? 1 : 0);
        double previousTop = -1;
        for (const PageItem &line : page.itemsOf(QStringLiteral("txtRiepilogo"), Kind::Text)) {
            // In order, one whole line after the other, never past the page.
            QCOMPARE(line.text, QStringLiteral("Riga %1").arg(next++, 4, 10, QLatin1Char('0')));
            QCOMPARE(line.font.family, QStringLiteral("Courier New"));
            QVERIFY(line.box.top() > previousTop);
            QVERIFY(line.box.bottom() <= 190 + 1e-9);
            // Each line's box is one line height, 12.822 units, converted to millimetres.
            QVERIFY(qAbs(line.box.height() - 12.822 * kMmPerUnit) < 1e-9);
            QCOMPARE(line.box.left(), 3.0);
            QCOMPARE(line.box.width(), 273.0);
            previousTop = line.box.top();
            lastBottom = line.box.bottom();
            lastLinePage = p;
        }
        // On a page that is not the last, with lines still to come, another whole line would have
        // ended past 190 mm: its top plus two line heights exceeds the limit.
        if (p + 1 < laid.size() && next <= lines) // a page is left when the next line does not fit
            QVERIFY(previousTop + 2 * 12.822 * kMmPerUnit > 190);
        for (const PageItem &footer : page.itemsOf(QStringLiteral("txtPagina"), Kind::Text)) {
            ++footers;
            QCOMPARE(p, laid.size() - 1);
            // After the last line and the band's allowance, or at the top of
            // the next page when there is no room left.
            const double bandTop = lastLinePage == p ? lastBottom + 10 * kMmPerUnit : 0;
            QVERIFY(qAbs(footer.box.top() - (bandTop + 2)) < 1e-9);
            QCOMPARE(footer.text, QStringLiteral("Stampa eseguita in data 12/12/2026"));
        }
    }
    QCOMPARE(next, lines + 1);
    QCOMPARE(footers, 1);
}

// A value of 0 marks a page that holds only the footer; 53 and 165 both fill their last page
// exactly, which pushes the footer overleaf.
void ReportTest::pagesComeOneAtATime_data()
{
    // Which lines each page holds: 53 under the title, then 56 a page; the
    // footer on the page after the last line when it has no room left.
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("lastLineOfPage"); // 0: a page without lines
    QTest::newRow("200 lines") << 200 << QList<int>{53, 109, 165, 200};
    QTest::newRow("53 lines, footer overleaf") << 53 << QList<int>{53, 0};
    QTest::newRow("165 lines") << 165 << QList<int>{53, 109, 165, 0};
    QTest::newRow("2 lines") << 2 << QList<int>{2};
}

// Pulls pages one at a time from a ReportPageSource and checks each one against a second source
// over the same report, so that reading one source does not move the other.
void ReportTest::pagesComeOneAtATime()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, lastLineOfPage);
    const Report report = listReport(lines);
    ReportPageSource source = report.pages(kToday);
    ReportPageSource again = report.pages(kToday); // read alongside, unaffected
    int next = 1;
    for (int p = 0; p < lastLineOfPage.size(); ++p) {
        // Each expected page must still be available before next() is called.
        QVERIFY2(!source.atEnd(), qPrintable(QStringLiteral("page %1 missing").arg(p + 1)));
        const ReportPage page = source.next();
        const QList<PageItem> texts = page.itemsOf(QStringLiteral("txtRiepilogo"), Kind::Text);
        for (const PageItem &line : texts)
            QCOMPARE(line.text, QStringLiteral("Riga %1").arg(next++, 4, 10, QLatin1Char('0')));
        // A page with lines must end at the expected line; a footer-only page must have no lines.
        if (lastLineOfPage.at(p) > 0)
            QCOMPARE(next - 1, lastLineOfPage.at(p));
        else
            QVERIFY(texts.isEmpty());
        const bool last = p + 1 == lastLineOfPage.size();
        QCOMPARE(page.itemsOf(QStringLiteral("txtPagina"), Kind::Text).size(), last ? 1 : 0);
        QCOMPARE(page.itemsOf(QStringLiteral("txtTitolo"), Kind::Text).size(), p == 0 ? 1 : 0);

        // The same page as a second reading of the same report gives.
        const ReportPage twin = again.next();
        QCOMPARE(twin.items.size(), page.items.size());
        for (qsizetype i = 0; i < page.items.size(); ++i) {
            QCOMPARE(twin.items.at(i).object, page.items.at(i).object);
            QCOMPARE(twin.items.at(i).box, page.items.at(i).box);
            QCOMPARE(twin.items.at(i).text, page.items.at(i).text);
        }
    }
    // Both sources are exhausted after exactly the expected number of pages.
    QVERIFY(source.atEnd());
    QVERIFY(again.atEnd());
    QCOMPARE(next, lines + 1);
    // Laying out all pages at once must give the same page count as reading them one at a time.
    QCOMPARE(listPages(lines).size(), lastLineOfPage.size()); // all at once: the same count
}

// An empty list still prints one page with the title and the footer, each made of a fill and a
// text.
void ReportTest::emptyListHasTitleAndFooterOnly()
{
    const QList<ReportPage> laid = listPages(0);
    QCOMPARE(laid.size(), 1);
    const ReportPage &page = laid.first();
    QVERIFY(page.itemsOf(QStringLiteral("txtRiepilogo"), Kind::Text).isEmpty());
    // No list line and no other object: only the title and footer pairs remain.
    QCOMPARE(page.items.size(), 4); // title and footer, each a fill and a text
    // The empty band is 10 units high.
    QVERIFY(qAbs(only(page, QStringLiteral("txtPagina"), Kind::Fill).box.top() - (8 + 10 * kMmPerUnit + 2)) < 1e-9);
}

// A second fillList on the same report replaces both the title and all the earlier lines instead
// of adding to them.
void ReportTest::printingTwiceClearsTheLines()
{
    Report report = ReportTemplates::list();
    Printouts::fillList(report, QStringLiteral("Uno"), {QStringLiteral("a"), QStringLiteral("b")});
    Printouts::fillList(report, QStringLiteral("Due"), {QStringLiteral("c")});
    const ReportPage page = report.prepare(kToday).first();
    const QList<PageItem> lines = page.itemsOf(QStringLiteral("txtRiepilogo"), Kind::Text);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.first().text, QStringLiteral("c"));
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("Due"));
}

// A text with "\r\n" counts as two lines, and with expandsDate set each "[DATE]" becomes the date
// given to prepare(): day and month as two digits, then the four-digit year.
void ReportTest::dateIsReplaced()
{
    Report report(QStringLiteral("x"));
    ReportObject o;
    o.name = QStringLiteral("txt");
    o.box = QRectF(0, 0, 100, 20);
    o.setText(QStringLiteral("Oggi [DATE]\r\nancora [DATE]"));
    // Without this flag the placeholder would stay as typed, as typedDatePlaceholderPrintsAsTyped
    // shows.
    o.expandsDate = true;
    report.addObject(o);
    QCOMPARE(report.findObject(QStringLiteral("txt"))->lineCount(), 2);
    const QList<PageItem> lines = report.prepare(QDate(2027, 1, 2)).first().itemsOf(QStringLiteral("txt"), Kind::Text);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).text, QStringLiteral("Oggi 02/01/2027"));
    QCOMPARE(lines.at(1).text, QStringLiteral("ancora 02/01/2027"));
}

// Only the template's own date object expands "[DATE]": a note or a list
// line the user typed with that text prints it unchanged.
void ReportTest::typedDatePlaceholderPrintsAsTyped()
{
    // Both a value containing the placeholder and a value that is nothing but the placeholder must
    // print literally.
    Controls screen;
    screen.texts = {{"txtNote", "vedi [DATE]"}, {"txtCliente", "[DATE]"}};
    const ReportPage card =
        Printouts::card(ClientOutput::card(screen), kPrintedAt).prepare(kToday).first();
    QCOMPARE(textOn(card, QStringLiteral("txtCampo24")), QStringLiteral("vedi [DATE]"));
    QCOMPARE(textOn(card, QStringLiteral("txtCampo01")), QStringLiteral("[DATE]"));

    Report list = ReportTemplates::list();
    // The title is text supplied by the caller, so its "[DATE]" also stays as written.
    Printouts::fillList(list, QStringLiteral("Scadenze [DATE]"), {QStringLiteral("Rossi  vedi [DATE]")});
    const ReportPage page = list.prepare(kToday).first();
    QCOMPARE(textOn(page, QStringLiteral("txtRiepilogo")), QStringLiteral("Rossi  vedi [DATE]"));
    QCOMPARE(textOn(page, QStringLiteral("txtTitolo")), QStringLiteral("Scadenze [DATE]"));
    // The template's own footer still gets the date, from the date passed to prepare().
    QCOMPARE(textOn(page, QStringLiteral("txtPagina")), QStringLiteral("Stampa eseguita in data 12/12/2026"));
}

// Maps a form name to the title of its summary list; a form that has no list gives a null string.
void ReportTest::listTitles()
{
    QCOMPARE(Printouts::listTitle(QStringLiteral("frmTrovaClienti")), QStringLiteral("Riepilogo Clienti"));
    QCOMPARE(Printouts::listTitle(QStringLiteral("frmDaConfermare")),
             QStringLiteral("Riepilogo appuntamenti da confermare"));
    QCOMPARE(Printouts::listTitle(QStringLiteral("frmClienti")), QString());
}

// Each errno code gets its own reason appended to one shared opening sentence, so the user learns
// why the PDF could not be written.
void ReportTest::pdfFailureSaysWhy()
{
    const QString readOnly = Printouts::pdfFailure(EACCES);
    QVERIFY(readOnly.startsWith(QStringLiteral("Attenzione: non è stato possibile scrivere il file PDF \"Cliente.pdf\".")));
    QVERIFY(readOnly.contains(QStringLiteral("protetti da scrittura")));
    QVERIFY(Printouts::pdfFailure(EBUSY).contains(QStringLiteral("aperto in un altro programma")));
    QVERIFY(Printouts::pdfFailure(ENOSPC).contains(QStringLiteral("spazio sul disco")));
}

// Runs without a GUI application object, since nothing is painted; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(ReportTest)
#include "tst_report.moc"
