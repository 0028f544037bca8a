/*
 * Builds the frame the check dialogs share: a painted banner, the prompt, one fixed-width edit box
 * in a frame, and the Controlla and Chiudi buttons. Subclasses pass a Layout and implement
 * check(), which reads text() and ends through tryAgain() or verdict(). setText() may raise the
 * box's limit to fit a pre-filled text that is too long; a textChanged handler lowers it again
 * once the text fits. showEvent() puts the focus in the box with its text selected.
 */
#include "checks/CheckDialog.h"

#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"
#include "platform/Platform.h"
#include "storage/Text.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <algorithm>

namespace dossiera {

namespace {

// The decorative banner above the prompt: the program's folder picture, its
// name and the subject of the dialog on a blue band.
class Banner : public QWidget {
public:
    Banner(const QString &subject, QWidget *parent) : QWidget(parent), m_subject(subject)
    {
        setObjectName(QStringLiteral("imgLogo"));
        // The fixed height of 64 centres the 48-pixel picture vertically: (64 - 48) / 2 puts it 8
        // pixels from the top.
        setFixedHeight(64);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The band runs horizontally, dark blue at the left edge fading to light blue at the
        // right.
        QLinearGradient band(rect().topLeft(), rect().topRight());
        band.setColorAt(0.0, QColor(0x2c, 0x52, 0x82));
        band.setColorAt(1.0, QColor(0x7f, 0xa7, 0xd3));
        painter.fillRect(rect(), band);

        const int margin = 10;
        const QRect picture(margin, (height() - 48) / 2, 48, 48);
        QSvgRenderer art(QStringLiteral(":/icons/dossiera.svg"));
        // When the SVG resource cannot be loaded the picture is skipped, and the name and subject
        // are still drawn.
        if (art.isValid())
            art.render(&painter, picture);

        // The words start one margin right of the picture and end one margin short of the right
        // edge. With the picture at x 10 and 48 wide, picture.right() is 57, so the text starts at
        // x 67.
        const QRect words(picture.right() + margin, 0, width() - picture.right() - 2 * margin, height());
        QFont name = font();
        name.setBold(true);
        name.setPointSizeF(font().pointSizeF() * 1.5);
        painter.setPen(Qt::white);
        painter.setFont(name);
        // The name is bottom-aligned in the upper half and the subject top-aligned 2 pixels below
        // the middle, so the two lines meet near the banner's centre.
        painter.drawText(words.adjusted(0, 6, 0, -height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("Dossiera"));
        QFont subject = font();
        subject.setPointSizeF(font().pointSizeF() * 1.1);
        painter.setFont(subject);
        painter.drawText(words.adjusted(0, height() / 2 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                         m_subject);
    }

private:
    QString m_subject;
};

} // namespace

CheckDialog::CheckDialog(QWidget *parent, const Layout &layout)
    : FixedDialog(parent), m_maxLength(layout.maxLength)
{
    setObjectName(QString::fromLatin1(layout.objectName));
    const QString caption = QString::fromUtf8(layout.caption);
    setWindowTitle(caption);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    outer->addWidget(panel);

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(14);
    // The caption doubles as the window title and may begin with a blank (the card dialog's does),
    // so it is trimmed for the banner.
    column->addWidget(new Banner(Text::trimmed(caption), panel));

    auto *frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("shpContainer"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto *framed = new QVBoxLayout(frame);
    framed->setContentsMargins(16, 14, 16, 16);
    framed->setSpacing(12);

    auto *prompt = new QLabel(QString::fromUtf8(layout.prompt), frame);
    prompt->setObjectName(QStringLiteral("lblTitolo"));
    prompt->setAlignment(Qt::AlignCenter);
    framed->addWidget(prompt);

    auto *boxFrame = new QFrame(frame);
    boxFrame->setObjectName(QStringLiteral("shpCodFisc"));
    boxFrame->setFrameShape(QFrame::Box);
    boxFrame->setFrameShadow(QFrame::Plain);
    boxFrame->setLineWidth(1);
    auto *boxLayout = new QHBoxLayout(boxFrame);
    boxLayout->setContentsMargins(4, 4, 4, 4);

    m_box = new QLineEdit(boxFrame);
    m_box->setObjectName(QString::fromLatin1(layout.boxName));
    QFont fixed(QStringLiteral("Courier New"), 20, QFont::Bold);
    fixed.setStyleHint(QFont::TypeWriter);
    m_box->setFont(fixed);
    m_box->setMaxLength(m_maxLength);
    m_box->setAlignment(Qt::AlignCenter);
    // Room for every character the box takes, plus the frame and margins.
    const QFontMetrics metrics(fixed);
    m_box->setFixedWidth(metrics.horizontalAdvance(QString(m_maxLength, u'W')) + 24);
    boxLayout->addWidget(m_box);
    framed->addWidget(boxFrame, 0, Qt::AlignHCenter);
    ArchiveKit::labelBox(prompt, m_box);

    auto *padded = new QHBoxLayout;
    padded->setContentsMargins(14, 0, 14, 0);
    padded->addWidget(frame);
    column->addLayout(padded);

    m_check = new QPushButton(QStringLiteral("Controlla"), panel);
    m_check->setObjectName(QStringLiteral("btnControlla"));
    auto *close = new QPushButton(QStringLiteral("Chiudi"), panel);
    close->setObjectName(QStringLiteral("btnChiudi"));
    for (QPushButton *button : {m_check, close})
        button->setMinimumSize(110, 30);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    buttons->addWidget(m_check);
    buttons->addWidget(close);
    buttons->addStretch();
    column->addLayout(buttons);

    // A pre-filled text longer than the box takes: typing stays blocked until
    // it is no longer than the box's own limit.
    connect(m_box, &QLineEdit::textChanged, this, [this](const QString &text) {
        // This acts only while setText() has raised the limit. With a limit of 16 and a pre-filled
        // text of 18, deleting down to 16 characters restores the limit of 16.
        if (m_box->maxLength() > m_maxLength && text.size() <= m_maxLength)
            m_box->setMaxLength(m_maxLength);
    });
    KeyRules::enterMovesTo(m_box, m_check);
    connect(m_check, &QPushButton::clicked, this, [this] { check(); });
    // Chiudi ends the dialog by rejecting it, with no message box.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    fixSize();
}

void CheckDialog::setText(const QString &text)
{
    // QLineEdit cuts a text at its maximum length, so the limit is raised before setText(). A
    // 20-character text in a 16-character box keeps all 20 characters.
    m_box->setMaxLength(std::max<int>(m_maxLength, int(text.size())));
    m_box->setText(text);
}

QString CheckDialog::text() const
{
    return m_box->text();
}

void CheckDialog::tryAgain(const QString &warning)
{
    Platform::messages().warning(this, warning);
    // The dialog stays open; the focus returns to the box so that the user can correct the text.
    m_box->setFocus(Qt::OtherFocusReason);
}

void CheckDialog::verdict(bool good, const QString &message)
{
    if (good)
        Platform::messages().information(this, message);
    else
        Platform::messages().warning(this, message);
    // The dialog closes after the message, whether the check passed or failed.
    accept();
}

void CheckDialog::showEvent(QShowEvent *event)
{
    FixedDialog::showEvent(event);
    // The box takes the focus with its text selected (QDialog gives it a
    // Tab-style focus when it appears), so typing replaces a pre-filled text
    // and Enter, Enter checks it as it is.
    m_box->setFocus(Qt::OtherFocusReason);
    m_box->selectAll();
}

} // namespace dossiera
