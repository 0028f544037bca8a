/*
 * Builds the program's report templates as plain Report values. Small helpers make text boxes and
 * gray rules. portraitSheet lays down the frame that the card and the document list share, and
 * addRow places a teal label with its value to its right. The card and the document list place
 * every object on the page itself, while the list is made of three bands whose objects are given
 * within each band. All measures are millimetres, the unit of the report's coordinates.
 */
#include "output/ReportTemplates.h"

namespace dossiera::ReportTemplates {

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kCourier = QStringLiteral("Courier New");
const QString kVerdana = QStringLiteral("Verdana");
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Pads to two digits for object names: 7 gives "07" and 24 stays "24".
QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

ReportObject text(const QString &name, QRectF box, ReportFont font, quint32 colour,
                  std::optional<quint32> fill, Qt::Alignment alignment, const QString &design)
{
    ReportObject o;
    o.name = name;
    o.box = box;
    o.font = std::move(font);
    o.colour = colour;
    o.fill = fill;
    o.alignment = alignment;
    o.setText(design);
    return o;
}

// A horizontal line: its box has zero height and runs `length` from x.
ReportObject rule(const QString &name, double x, double y, double length)
{
    ReportObject o;
    o.name = name;
    o.kind = ReportObject::Kind::Line;
    o.box = QRectF(x, y, length, 0);
    o.colour = ReportColour::Gray;
    return o;
}

// What the card and the document list share: logo, title, the two rules
// and the footer.
Report portraitSheet(const QString &reportName, const QString &title)
{
    // The frame spans x 3 to 188. The title and its rule start at 23, clear of the logo's 3 to 20.
    // The lower rule at 265 and the footer at 269 close the sheet below the last row.
    Report r(reportName);
    ReportObject logo;
    logo.name = QStringLiteral("imgLogo");
    logo.kind = ReportObject::Kind::Picture;
    logo.box = QRectF(3, 3, 17, 13);
    logo.picture = kLogo;
    r.addObject(logo);
    r.addObject(text(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), {kArial, 16},
                     ReportColour::White, ReportColour::DarkOrange, kCentred, title));
    r.addObject(rule(QStringLiteral("linSepara01"), 23, 16, 165));
    r.addObject(rule(QStringLiteral("linSepara02"), 3, 265, 185));
    r.addObject(text(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), {kArial, 10},
                     ReportColour::White, ReportColour::DarkOrange, kCentred,
                     QStringLiteral("Termine scheda")));
    return r;
}

// One row of label and value.
struct RowLook {
    double height;
    double labelPoints;
    double valuePoints;
};

// Labels take x 3 to 55 and values 60 to 188, at the same y and height. The value box has no fill
// and starts empty when valueText is omitted.
void addRow(Report &r, const RowLook &look, double y, const QString &label, const QString &labelText,
            const QString &value, const QString &valueText = QString())
{
    r.addObject(text(label, QRectF(3, y, 52, look.height), {kArial, look.labelPoints},
                     ReportColour::White, ReportColour::Teal, kLeft, labelText));
    r.addObject(text(value, QRectF(60, y, 128, look.height), {kArial, look.valuePoints},
                     ReportColour::Black, std::nullopt, kLeft, valueText));
}

} // namespace

Report card(const QString &reportName)
{
    Report r = portraitSheet(reportName, QStringLiteral("Titolo Scheda"));
    // Rows sit 10 mm apart from y 24: row 1 at 24 and row 24 at 254, which ends at 260 with height
    // 6, above the rule at 265. Label and value both show the same placeholder text.
    for (int n = 1; n <= 24; ++n) {
        const QString design = QStringLiteral("Campo %1").arg(n);
        addRow(r, {6, 9, 10}, 24 + 10 * (n - 1), QStringLiteral("titCampo") + two(n), design,
               QStringLiteral("txtCampo") + two(n), design);
    }
    return r;
}

Report documentList()
{
    Report r = portraitSheet(QStringLiteral("Documenti associati a pratica"),
                             QStringLiteral("Elenco documenti associati a pratica"));
    static const char *const header[][3] = {
        {"titOggetto", "Oggetto pratica:", "txtOggetto"},
        {"titTipologia", "Tipologia:", "txtTipologia"},
        {"titProtocollo", "Protocollo n.", "txtProtocollo"},
        {"titApertura", "Data apertura:", "txtApertura"},
        {"titStato", "Stato avanzamento:", "txtStato"},
        {"titConsulente", "Consulente o curatore:", "txtConsulente"},
        {"titCliente", "Cliente:", "txtCliente"},
        {"titRecapito", "Recapito preferenziale:", "txtRecapito"},
    };
    // Header rows step 6 mm from y 20, so the eighth sits at 62. The 32 document lines then start
    // at 68, and the last sits at 254, clear of the rule at 265. All their values start empty.
    const RowLook kListRow{4.4, 8, 8};
    double y = 20;
    for (const auto &row : header) {
        addRow(r, kListRow, y, QString::fromLatin1(row[0]), QString::fromLatin1(row[1]),
               QString::fromLatin1(row[2]));
        y += 6;
    }
    for (int n = 1; n <= 32; ++n)
        addRow(r, kListRow, 68 + 6 * (n - 1), QStringLiteral("titDocumento") + two(n),
               QStringLiteral("Documento %1:").arg(n), QStringLiteral("txtDoc") + two(n));
    return r;
}

Report list()
{
    Report r(QStringLiteral("Riepilogo dati"));
    // The objects' y values fall inside their band's height (the data text from 0 to 27 in a band
    // of 28), unlike the page positions of the portrait sheets.
    r.setOrientation(Report::Orientation::Landscape);

    ReportBand title{QStringLiteral("ReportTitle"), ReportBand::Role::Title, 8, {}};
    title.objects << text(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), {kVerdana, 9, true},
                          ReportColour::White, ReportColour::SlateGray, kCentred,
                          QStringLiteral("Riepilogo"));
    r.addBand(title);

    ReportBand data{QStringLiteral("MasterData"), ReportBand::Role::Data, 28, {}};
    // One top-left aligned Courier text carries all the list's lines. linePitch sets the distance
    // between them: kListLineUnits scaled by kMmPerUnit.
    ReportObject lines = text(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27), {kCourier, 8},
                              ReportColour::Black, std::nullopt, Qt::AlignLeft | Qt::AlignTop,
                              QString());
    lines.linePitch = kListLineUnits * kMmPerUnit;
    data.objects << lines;
    r.addBand(data);

    ReportBand footer{QStringLiteral("Footer"), ReportBand::Role::Footer, 8, {}};
    ReportObject date = text(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5), {kVerdana, 8, true},
                             ReportColour::White, ReportColour::SlateGray, kCentred,
                             QStringLiteral("Stampa eseguita in data [DATE]"));
    // Flags this object for date expansion; its text holds the [DATE] marker.
    date.expandsDate = true;
    footer.objects << date;
    r.addBand(footer);
    return r;
}

} // namespace dossiera::ReportTemplates
