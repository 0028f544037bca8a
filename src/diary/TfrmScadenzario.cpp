#include "diary/TfrmScadenzario.h"

#include "diary/DeadlineEditor.h"
#include "diary/DiaryHelp.h"
#include "diary/DiaryStartPanel.h"
#include "storage/AppPaths.h"
#include "ui/TfrmGuida.h"

#include <QShowEvent>
#include <QVBoxLayout>

namespace dossiera {

namespace {

const QString kStartCaption = QStringLiteral(" Dossiera - Scadenze e Appuntamenti");
const QString kYearCaption = QStringLiteral(" Dossiera - Scadenze e appuntamenti anno ");

} // namespace

TfrmScadenzario::TfrmScadenzario(QWidget *parent) : ArchiveWindow(parent)
{
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(kStartCaption);
    setMinimumSize(1000, 640);
    setStyleSheet(QStringLiteral("QWidget#frmScadenzario { background: #e9eff6; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_start = new DiaryStartPanel(this);
    m_editor = new DeadlineEditor(this);
    layout->addWidget(m_start);
    layout->addWidget(m_editor);
    m_editor->setVisible(false);

    connect(m_start, &DiaryStartPanel::yearChosen, this, &TfrmScadenzario::openYear);
    connect(m_start, &DiaryStartPanel::helpRequested, this, &TfrmScadenzario::showHelp);
    connect(m_editor, &DeadlineEditor::helpRequested, this, &TfrmScadenzario::showHelp);
    connect(m_start, &DiaryStartPanel::closeRequested, this, &QWidget::close);
    connect(m_editor, &DeadlineEditor::closeRequested, this, &QWidget::close);
}

TfrmScadenzario::~TfrmScadenzario() = default;

QDate TfrmScadenzario::calendarDate() const
{
    return m_start->calendarDate();
}

QString TfrmScadenzario::yearFileName() const
{
    return m_editor->yearFileName();
}

void TfrmScadenzario::showEvent(QShowEvent *event)
{
    ArchiveWindow::showEvent(event);
    if (event->spontaneous())
        return; // the window coming back from the task bar is not a new showing
    showStartPanel();
    m_start->prepare();
}

void TfrmScadenzario::beforeHandBack()
{
    m_start->silence();
    showStartPanel();
}

void TfrmScadenzario::showStartPanel()
{
    setWindowTitle(kStartCaption);
    m_editor->setVisible(false);
    m_start->setVisible(true);
}

void TfrmScadenzario::openYear(const QString &year)
{
    setWindowTitle(kYearCaption + year);
    m_start->setVisible(false);
    m_editor->setVisible(true);
    m_editor->openYear(year);
    m_start->showYearFile(AppPaths::file(m_editor->yearFileName()));
}

void TfrmScadenzario::showHelp()
{
    TfrmGuida::showTopic(this, DiaryHelp::topic());
}

void TfrmScadenzario::showRecord(const Record &record, int position)
{
    m_editor->showRecord(record, position);
}

void TfrmScadenzario::importCaseFields(const QHash<QString, QString> &fields)
{
    m_editor->importCaseFields(fields);
}

void TfrmScadenzario::importRecord(const Record &caseRecord)
{
    m_editor->importRecord(caseRecord);
}

} // namespace dossiera
