/*
 * Builds a search screen's filter panel, runs the search and then swaps the panel for the
 * inherited result list. The constructor makes one line edit per FilterBox, in the order given,
 * places them two to a row, and links them into an Enter ring and a Tab chain. On Cerca,
 * btnCercaClick turns each box's text into a SearchFilters entry for its field and asks the
 * subclass's query() for the list query. RecordListDialog's fill() then loads it, and only a
 * complete fill hides the filters and shows the list. The wait label shows from the press of the
 * button until the search ends or the dialog closes.
 */
#include "ui/RecordSearchDialog.h"

#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 640;

} // namespace

RecordSearchDialog::RecordSearchDialog(QWidget *owner, const QString &objectName,
                                       const QString &caption, const RecordLayout &layout,
                                       const QString &countText,
                                       const std::vector<FilterBox> &boxes)
    : RecordListDialog(owner, objectName, caption, layout, countText), m_layout(layout), m_boxes(boxes)
{
    m_filters = new QFrame(this);
    m_filters->setObjectName(QStringLiteral("panAvvio"));
    auto *column = new QVBoxLayout(m_filters);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(instruction(m_filters, "lblRigo04",
        "Immettere nei campi prescelti una o più parole consecutive presenti nelle schede da "
        "trovare e premere il pulsante Cerca."));
    column->addWidget(instruction(m_filters, "lblRigo05", "Lasciare in bianco tutti gli altri campi."));
    column->addWidget(instruction(m_filters, "lblRigo06",
        "Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));

    QList<QWidget *> ring;
    for (const FilterBox &b : boxes) {
        // m_edits keeps the boxes in the same order as m_boxes. btnCercaClick relies on that order
        // to pair each box with its field.
        QLineEdit *edit = ArchiveKit::edit(m_filters, QString::fromLatin1(b.box), 32767);
        m_edits.push_back(edit);
        ring << edit;
    }
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    for (size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit *edit = m_edits[i];
        QFrame *highlight = nullptr;
        // Box i goes to row i / 2, column i % 2. With five boxes, the fifth (i = 4) sits alone in
        // row 2, column 0.
        ArchiveKit::addField(grid, int(i / 2), int(i % 2), QString::fromUtf8(boxes[i].label), edit);
        // The frame is renamed only when the FilterBox names one and ArchiveKit finds a frame for
        // the edit. Otherwise it keeps whatever name it already has.
        if (boxes[i].highlight && (highlight = ArchiveKit::highlightOf(edit)))
            highlight->setObjectName(QString::fromLatin1(boxes[i].highlight));
    }
    column->addLayout(grid);
    column->addStretch(1);

    m_attendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), m_filters);
    m_attendere->setObjectName(QStringLiteral("lblAttendere"));
    m_attendere->setVisible(false);
    // lblConta starts at "0" and is overwritten with the count of filters in use on each search.
    m_conta = ArchiveKit::hiddenLabel(m_filters, QStringLiteral("lblConta"));
    m_conta->setText(QStringLiteral("0"));
    m_memory = ArchiveKit::hiddenLabel(m_filters, QStringLiteral("lblMemory"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_attendere);
    buttons->addStretch(1);
    auto *search = new QPushButton(QStringLiteral("Cerca"), m_filters);
    search->setObjectName(QStringLiteral("btnCerca"));
    auto *cancel = new QPushButton(QStringLiteral("Chiudi"), m_filters);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    cancel->setAutoDefault(false);
    buttons->addWidget(search);
    buttons->addWidget(cancel);
    column->addLayout(buttons);

    KeyRules::enterRing(ring);
    // Tab follows the ring's order, each box chained to the next. A single box sets no Tab order.
    for (qsizetype i = 0; i + 1 < ring.size(); ++i)
        setTabOrder(ring.at(i), ring.at(i + 1));
    // pressed arrives before clicked, and repaint() paints at once. This way the wait label is on
    // screen before btnCercaClick runs the search.
    connect(search, &QPushButton::pressed, this, [this] {
        m_attendere->setVisible(true);
        m_attendere->repaint();
    });
    connect(search, &QPushButton::clicked, this, &RecordSearchDialog::btnCercaClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(14, 12, 14, 12);
    outer->addWidget(m_filters);
    outer->addWidget(listPanel());
    // The list panel is laid out now but stays hidden until a search completes.
    listPanel()->setVisible(false);
    setFixedSize(kWidth, kHeight);
}

void RecordSearchDialog::setMemory(const QString &caller)
{
    m_memory->setText(caller);
}

QString RecordSearchDialog::memory() const
{
    return m_memory->text();
}

void RecordSearchDialog::firstShown()
{
    // The first filter box takes the focus when the screen first appears. With no boxes, nothing
    // is focused.
    if (!m_edits.empty())
        m_edits.front()->setFocus(Qt::OtherFocusReason);
}

void RecordSearchDialog::done(int result)
{
    // The wait label is hidden on every accept or reject, so it is never left showing when the
    // dialog ends.
    m_attendere->setVisible(false);
    RecordListDialog::done(result);
}

void RecordSearchDialog::btnCercaClick()
{
    SearchFilters filters;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        filters.add(m_layout, m_boxes[i].field, m_edits[i]->text());
    // Counts only the filters that SearchFilters reports in use, recorded before the query runs.
    m_conta->setText(QString::number(filters.inUse()));
    const bool complete = fill(query(filters));
    m_attendere->setVisible(false); // the search is over, whatever its outcome
    if (!complete)
        return; // the filter panel stays, as it was
    m_filters->setVisible(false);
    listPanel()->setVisible(true);
    // The list's find box starts empty and focused, ready for typing over the results.
    findBox()->clear();
    findBox()->setFocus(Qt::OtherFocusReason);
}

} // namespace dossiera
