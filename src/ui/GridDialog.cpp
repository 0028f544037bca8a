/*
 * Builds a fixed 1100x560 dialog with the grid on top and, at the bottom, the hint strip followed
 * by three command pictures that all write into it. Subclasses fill the grid through
 * setGridModel(), choose the help page with setHelpTopic(), and insert extra pictures through
 * addCommandAfterExport(). Closing and help are wired here. Subclasses reach the export picture
 * through exportButton().
 */
#include "ui/GridDialog.h"

#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"
#include "ui/TfrmGuida.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dossiera {

GridDialog::GridDialog(QWidget *owner, const QString &objectName, const QString &caption)
    : FixedDialog(owner)
{
    setObjectName(objectName);
    setWindowTitle(caption);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(8);

    auto *container = new QFrame(this);
    container->setObjectName(QStringLiteral("panContainer"));
    auto *containerLayout = new QVBoxLayout(container);
    containerLayout->setContentsMargins(0, 0, 0, 0);

    m_grid = new QTableView(container);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    // Screen readers name the grid after the dialog's caption, with its surrounding spaces
    // removed.
    m_grid->setAccessibleName(caption.trimmed());
    m_grid->setAlternatingRowColors(true);
    // A click selects one whole row, and cells can never be edited.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    // There are no row numbers, and every row is fixed at 22 pixels high.
    m_grid->verticalHeader()->setVisible(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setHighlightSections(false);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->setStyleSheet(QStringLiteral(
        "QTableView { alternate-background-color: #eef4fb; gridline-color: #d5dde8; }"
        "QHeaderView::section { background: #e2e8f0; padding: 3px 5px; border: none;"
        " border-right: 1px solid #cbd5e0; border-bottom: 1px solid #cbd5e0; font-weight: bold; }"));
    containerLayout->addWidget(m_grid);
    outer->addWidget(container, 1);

    auto *bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("shpSfondo"));
    // The layout is kept so that addCommandAfterExport() can insert pictures into it later.
    auto *bottomLayout = m_commands = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(6);

    auto *infoFrame = new QFrame(bottom);
    infoFrame->setObjectName(QStringLiteral("shpInfo"));
    auto *infoLayout = new QHBoxLayout(infoFrame);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    m_info = ArchiveKit::hintStrip(infoFrame, QStringLiteral("Esportazione archivio in Microsoft Excel."));
    infoLayout->addWidget(m_info);
    bottomLayout->addWidget(infoFrame, 1, Qt::AlignVCenter);

    m_export = ArchiveKit::command(bottom, QStringLiteral("cmdEsporta"), QStringLiteral("esporta"),
                                   QStringLiteral("Esporta"),
                                   QStringLiteral("Esporta l'archivio in formato Microsoft Excel."), m_info);
    m_help = ArchiveKit::command(bottom, QStringLiteral("cmdGuida"), QStringLiteral("guida"),
                                 QStringLiteral("Guida"),
                                 QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), m_info);
    QToolButton *exit = ArchiveKit::command(bottom, QStringLiteral("cmdEsci"), QStringLiteral("esci"),
                                            QStringLiteral("Esci"),
                                            QStringLiteral("Esci da questo ambiente di lavoro."), m_info);
    // From left to right: the strip, which takes the spare width, then export, help and exit.
    for (QToolButton *button : {m_export, m_help, exit})
        bottomLayout->addWidget(button);
    outer->addWidget(bottom);

    connect(exit, &QToolButton::clicked, this, &QDialog::close);
    // The topic is read at click time, so a setHelpTopic() call made after construction still
    // takes effect.
    connect(m_help, &QToolButton::clicked, this, [this] { TfrmGuida::showTopic(this, m_helpTopic); });

    // Mouse movement over the grid's cells reaches the viewport, not the table itself, so both are
    // listed.
    for (QWidget *background : {static_cast<QWidget *>(this), static_cast<QWidget *>(container),
                                static_cast<QWidget *>(m_grid), m_grid->viewport(),
                                static_cast<QWidget *>(bottom), static_cast<QWidget *>(infoFrame)})
        KeyRules::clearHintOver(m_info, background);

    resize(1100, 560);
    // The user cannot resize the dialog.
    setFixedSize(1100, 560);
}

QToolButton *GridDialog::addCommandAfterExport(const QString &objectName, const QString &picture,
                                              const QString &caption, const QString &hint)
{
    // The new picture shares the bottom frame and the strip with the other pictures.
    QToolButton *button = ArchiveKit::command(m_export->parentWidget(), objectName, picture, caption, hint, m_info);
    // Each new picture goes right after export, before any added earlier. Adding A and then B
    // gives export, B, A, help, exit.
    m_commands->insertWidget(m_commands->indexOf(m_export) + 1, button);
    return button;
}

void GridDialog::setGridModel(QAbstractItemModel *model, const QList<int> &widths)
{
    m_grid->setModel(model);
    // The header is measured in bold, as its style sheet draws it.
    QFont headerFont = m_grid->horizontalHeader()->font();
    headerFont.setBold(true);
    const QFontMetrics headerMetrics(headerFont);
    for (int c = 0; c < model->columnCount(); ++c) {
        // The 22 pixels allow for the header's padding and border.
        const int header = headerMetrics.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + 22;
        // A column with no given width gets 100. For example, a given 80 with a header measuring
        // 50 stays 80, since 80 is more than 50 + 22. A header measuring 120 with no given width
        // gets 142.
        m_grid->setColumnWidth(c, std::max(c < widths.size() ? widths.at(c) : 100, header));
    }
}

} // namespace dossiera
