/*
 * Builds the help dialog: a logo and a red title above a read-only, word-wrapped text area, and a
 * footer with a PDF picture, a link to the manual and a Close button. showTopic is the usual entry
 * point. It makes a fresh dialog, fills the title and text from a HelpTopic, runs it modally and
 * then deletes it. The link calls lnkWebClick, which opens the manual file found beside the
 * program through TMisc::Open.
 */
#include "ui/TfrmGuida.h"

#include "platform/TMisc.h"
#include "storage/AppPaths.h"
#include "ui/ClickablePicture.h"
#include "ui/LinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace dossiera {

TfrmGuida::TfrmGuida(QWidget *owner)
    : FixedDialog(owner)
{
    setObjectName(QStringLiteral("frmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));

    auto *imgLogo = new ClickablePicture(QStringLiteral("imgLogo"),
                                         QStringLiteral(":/icons/dossiera.svg"), this, false);
    imgLogo->setFixedSize(56, 56);

    m_title = new QLabel(QStringLiteral("Argomento della guida."), this);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    m_title->setWordWrap(true);
    m_title->setStyleSheet(QStringLiteral("color: #DC143C; font-weight: bold; font-size: 15px;"));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtGuida"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WordWrap);
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    // The title is the text's buddy, and the text's accessible name copies the title. setTopic
    // keeps the two in step for each new topic.
    m_title->setBuddy(m_text);
    m_text->setAccessibleName(m_title->text());

    auto *imgPDF = new ClickablePicture(QStringLiteral("imgPDF"), QStringLiteral(":/commands/pdf.svg"), this);
    imgPDF->setFixedSize(32, 32);
    imgPDF->describe(QStringLiteral("Guida in formato PDF"),
                     QStringLiteral("Apre il manuale completo del programma."));
    m_manual = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    m_manual->actAlso(imgPDF);
    connect(m_manual, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setAutoDefault(false);
    // On a modal dialog, close() ends exec() in showTopic with a rejected result.
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::close);

    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(imgLogo, 0, Qt::AlignTop);
    header->addWidget(m_title, 1, Qt::AlignVCenter);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(8);
    footer->addWidget(imgPDF);
    footer->addWidget(m_manual);
    footer->addStretch(1);
    footer->addWidget(btnChiudi);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addLayout(header);
    layout->addWidget(m_text, 1);
    layout->addLayout(footer);

    // The fixed size overrides the size the layout would ask for.
    setFixedSize(620, 560);
    // The Close button starts with the focus, not the read-only text.
    btnChiudi->setFocus();
}

void TfrmGuida::showTopic(QWidget *owner, const HelpTopic &topic)
{
    // Held by a guard: the owner may be destroyed while the screen is up.
    QPointer<TfrmGuida> screen = new TfrmGuida(owner);
    screen->setTopic(topic);
    screen->exec();
    // Deleting through data() does nothing if the guard is already null. That happens when the
    // dialog was destroyed along with its owner during exec().
    delete screen.data();
}

void TfrmGuida::setTopic(const HelpTopic &topic)
{
    m_title->setText(topic.title);
    m_text->setAccessibleName(topic.title);
    // The text is replaced whole, so the dialog shows only the new topic.
    m_text->setPlainText(topic.text());
}

QString TfrmGuida::manualName()
{
    return QStringLiteral("Guida.pdf");
}

void TfrmGuida::lnkWebClick()
{
    // The path is wrapped in double quotes, so a path with spaces reaches TMisc::Open as one
    // quoted string.
    TMisc::Open(u'"' + AppPaths::programFile(manualName()) + u'"');
}

} // namespace dossiera
