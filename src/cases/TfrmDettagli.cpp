/*
 * Builds a fixed-size dialog with SchedaPratica::kDocumentLines edit boxes laid out in two
 * columns. It edits the document list held by a TfrmPratica case screen. editFor copies the
 * screen's lines into the boxes and remembers the screen in a QPointer. "Applica e chiudi" writes
 * the boxes back through setDocumentLines. If that screen is destroyed, or editFor was never
 * called or got null, the pointer is null: the write-back is skipped and the dialog still accepts.
 * Print and preview pass the same pointer to RecordPrintouts::documentList.
 */
#include "cases/TfrmDettagli.h"

#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "output/RecordPrintouts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

// Builds every box up front. editFor only refills them, so m_lines always holds kDocumentLines
// boxes in line order.
TfrmDettagli::TfrmDettagli(QWidget *parent)
    : FixedDialog(parent)
{
    using ArchiveKit::pushButton;
    setObjectName(QStringLiteral("frmDettagli"));
    setWindowTitle(QStringLiteral(" Documenti associati alla pratica"));

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 10);
    root->setSpacing(8);

    QGroupBox *list = ArchiveKit::section(this, QStringLiteral("Elenco dettagliato dei documenti"));
    auto *grid = new QGridLayout(list);
    grid->setContentsMargins(10, 12, 10, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // Lines 1-16 in the left column, 17-32 in the right one.
    const int perColumn = SchedaPratica::kDocumentLines / 2;
    for (int line = 1; line <= SchedaPratica::kDocumentLines; ++line) {
        const QString number = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
        auto *box = new QLineEdit(list);
        box->setObjectName(QStringLiteral("txtDoc") + number);
        box->setMaxLength(SchedaPratica::kDocumentLineLength);
        // Sized to show about 54 average characters.
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 54);
        auto *caption = new QLabel(QStringLiteral("%1.").arg(line), list);
        caption->setObjectName(QStringLiteral("lblCampo") + number);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ArchiveKit::labelBox(caption, box);
        const int row = (line - 1) % perColumn;
        const int column = (line - 1) / perColumn * 3;
        grid->addWidget(caption, row, column);
        grid->addWidget(box, row, column + 1);
        // The index in m_lines is the line number minus one; editFor and lines() both depend on
        // this order.
        m_lines << box;
    }
    // Column 2 holds no widget; its minimum width of 14 px is the gap between the left and right
    // pairs.
    grid->setColumnMinimumWidth(2, 14);
    root->addWidget(list);

    auto *buttons = new QHBoxLayout;
    QPushButton *btnAnteprima = pushButton(this, QStringLiteral("btnAnteprima"),
                                           QStringLiteral("anteprima"), QStringLiteral("Anteprima"));
    QPushButton *btnStampa = pushButton(this, QStringLiteral("btnStampa"), QStringLiteral("stampa"),
                                        QStringLiteral("Stampa"));
    QPushButton *btnChiudi = pushButton(this, QStringLiteral("btnChiudi"), QStringLiteral("salva"),
                                        QStringLiteral("Applica e chiudi"));
    QPushButton *btnAnnulla = pushButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("esci"),
                                         QStringLiteral("Annulla"));
    btnAnteprima->setToolTip(QStringLiteral("Visualizza l'anteprima di stampa dell'elenco."));
    btnStampa->setToolTip(QStringLiteral("Stampa l'elenco dei documenti. (Ctrl+P)"));
    // The shortcut matches the Ctrl+P named in the tooltip.
    btnStampa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    buttons->addWidget(btnAnteprima);
    buttons->addWidget(btnStampa);
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    buttons->addWidget(btnAnnulla);
    root->addLayout(buttons);

    // The boxes are passed in line order, from 1 to the last.
    KeyRules::enterRing(QList<QWidget *>(m_lines.cbegin(), m_lines.cend()));

    // The list as typed, with the case's main data from the case screen.
    connect(btnStampa, &QPushButton::clicked, this, [this] {
        // Passes the remembered case screen, which may be null if editFor got null or the screen
        // has been destroyed.
        RecordPrintouts::documentList(this, m_caseScreen, RecordPrintouts::Action::Print);
    });
    connect(btnAnteprima, &QPushButton::clicked, this, [this] {
        RecordPrintouts::documentList(this, m_caseScreen, RecordPrintouts::Action::Preview);
    });
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmDettagli::btnChiudiClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmDettagli::btnAnnullaClick);

    fixSize();
}

// A null caseScreen clears every box. Lines beyond the number of boxes are ignored, and boxes
// beyond the lines given are emptied.
void TfrmDettagli::editFor(TfrmPratica *caseScreen)
{
    m_caseScreen = caseScreen;
    const QStringList current = caseScreen ? caseScreen->documentLines() : QStringList();
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        m_lines.at(i)->setText(i < current.size() ? current.at(i) : QString());
        // Moving the cursor to 0 keeps the start of a long line in view.
        m_lines.at(i)->setCursorPosition(0);
    }
    // first() has a box to return because the constructor always fills m_lines.
    m_lines.first()->setFocus(Qt::OtherFocusReason);
}

// Returns exactly one text per box, in line order, untrimmed; setDocumentLines does the trimming.
QStringList TfrmDettagli::lines() const
{
    QStringList texts;
    for (const QLineEdit *line : m_lines)
        texts << line->text();
    return texts;
}

void TfrmDettagli::btnChiudiClick()
{
    // When the pointer is null, the typed lines are dropped but the dialog still closes as
    // accepted.
    if (m_caseScreen)
        m_caseScreen->setDocumentLines(lines()); // trimmed there
    accept();
}

void TfrmDettagli::btnAnnullaClick()
{
    // Closes without writing anything back to the case screen.
    reject();
}

} // namespace dossiera
