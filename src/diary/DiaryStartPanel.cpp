/*
 * Builds the diary's start panel from three cards and drives its imminent-deadline alert. The
 * constructor lays out the title row and the year, calendar and alert cards, then links the year
 * box to the Apri button by its object name, so the cards must exist first. prepare runs on each
 * showing: it fills in the current year and reruns the alert. The alert counts today's imminent
 * deadlines in the current year's file and switches the banners, the OK button and the sound. The
 * buttons either emit signals for the window or open the imminent, daily and monthly lists as
 * modal dialogs.
 */
#include "diary/DiaryStartPanel.h"

#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "diary/TfrmExpGiornaliere.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmExpMensili.h"
#include "platform/Platform.h"
#include "storage/AppPaths.h"
#include "storage/Text.h"
#include "ui/AlertBanner.h"
#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dossiera {

namespace {

using S = SchedaScadenza;

// A white rounded card with a bold heading and a rule under it. The card's layout is handed back
// through body so the caller adds its content below the rule, and the frame is returned for the
// caller to place.
QFrame *card(QWidget *parent, const QString &title, QVBoxLayout **body)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("card"));
    frame->setStyleSheet(QStringLiteral(
        "QFrame#card { background: white; border: 1px solid #c5d3e3; border-radius: 8px; }"));
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(18, 14, 18, 16);
    layout->setSpacing(10);
    auto *heading = new QLabel(title, frame);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold; color: #1a365d;"));
    layout->addWidget(heading);
    auto *rule = new QFrame(frame);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: #c5d3e3;"));
    layout->addWidget(rule);
    *body = layout;
    return frame;
}

// A tool button with a 32-pixel icon and its text beside it, growing in width so that two of them
// share a row. The tip serves as both tooltip and accessible description.
QToolButton *calendarButton(QWidget *parent, const QString &name, const QString &picture,
                            const QString &text, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(32, 32));
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setCursor(Qt::PointingHandCursor);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

DiaryStartPanel::DiaryStartPanel(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("panAvvio"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(30, 20, 30, 24);
    outer->setSpacing(18);
    outer->addLayout(titleRow());

    auto *cards = new QHBoxLayout;
    cards->setSpacing(18);
    // With stretch factors 3, 4 and 4, the year card takes less width than the calendar and the
    // alert cards.
    cards->addWidget(yearCard(), 3);
    cards->addWidget(calendarCard(), 4);
    cards->addWidget(alertCard(), 4);
    outer->addLayout(cards);
    outer->addStretch(1);

    // A hidden label that only holds the open year file's path, set through showYearFile.
    m_file = ArchiveKit::hiddenLabel(this, QStringLiteral("lblFile"));

    // Needs m_anno and the btnApri button, both made by yearCard above. findChild searches all
    // descendants, so it finds the button inside the card.
    KeyRules::enterMovesTo(m_anno, findChild<QPushButton *>(QStringLiteral("btnApri")));
    KeyRules::digitsOnly(m_anno, true);
}

// The title with help and exit.
QHBoxLayout *DiaryStartPanel::titleRow()
{
    auto *top = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Scadenze e appuntamenti"), this);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold; color: #1a365d;"));
    top->addWidget(title);
    top->addStretch(1);
    QToolButton *guida = ArchiveKit::command(this, QStringLiteral("imgGuida"), QStringLiteral("guida"),
        QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), nullptr);
    QToolButton *esci = ArchiveKit::command(this, QStringLiteral("imgEsci"), QStringLiteral("esci"),
        QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."), nullptr);
    // Esci's click is forwarded as closeRequested; the panel itself closes nothing.
    connect(esci, &QToolButton::clicked, this, &DiaryStartPanel::closeRequested);
    guida->setAccessibleDescription(guida->toolTip());
    // The platform's standard help key also triggers Guida.
    ArchiveKit::setShortcut(guida, QKeySequence(QKeySequence::HelpContents));
    connect(guida, &QToolButton::clicked, this, &DiaryStartPanel::helpRequested);
    top->addWidget(guida);
    top->addWidget(esci);
    return top;
}

// The year to open.
QWidget *DiaryStartPanel::yearCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(this, QStringLiteral("Archivio annuale"), &body);
    auto *info05 = new QLabel(QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
                              frame);
    info05->setObjectName(QStringLiteral("lblInfo05"));
    info05->setWordWrap(true);
    info05->setStyleSheet(QStringLiteral("font-weight: bold; color: #2d3748;"));
    body->addWidget(info05);
    auto *apriLabel = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), frame);
    apriLabel->setObjectName(QStringLiteral("lblApri"));
    apriLabel->setWordWrap(true);
    body->addWidget(apriLabel);
    auto *yearRow = new QHBoxLayout;
    m_anno = ArchiveKit::edit(frame, QStringLiteral("txtAnno"), 4);
    m_anno->setAlignment(Qt::AlignCenter);
    m_anno->setFixedWidth(90);
    m_anno->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; padding: 4px;"));
    auto *apri = new QPushButton(QStringLiteral("Apri"), frame);
    apri->setObjectName(QStringLiteral("btnApri"));
    apri->setAutoDefault(true); // Enter on the focused button presses it
    apri->setMinimumHeight(34);
    apri->setMinimumWidth(90);
    apri->setCursor(Qt::PointingHandCursor);
    ArchiveKit::labelBox(apriLabel, m_anno);
    yearRow->addWidget(m_anno);
    yearRow->addWidget(apri);
    yearRow->addStretch(1);
    body->addLayout(yearRow);
    body->addStretch(1);
    // Apri only validates the year and emits yearChosen; opening the year is left to the window.
    connect(apri, &QPushButton::clicked, this, &DiaryStartPanel::btnApriClick);
    return frame;
}

// The calendar and the day and month lists.
QWidget *DiaryStartPanel::calendarCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(this, QStringLiteral("Calendario"), &body);
    m_calendar = new QCalendarWidget(frame);
    m_calendar->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calendar->setAccessibleName(QStringLiteral("Calendario"));
    // The calendar hands its focus to its grid of days: that is what a screen
    // reader announces.
    if (auto *days = m_calendar->findChild<QAbstractItemView *>())
        days->setAccessibleName(QStringLiteral("Calendario"));
    // Its month arrows show a picture only.
    for (const auto &[arrow, name] : {std::pair{"qt_calendar_prevmonth", "Mese precedente"},
                                      std::pair{"qt_calendar_nextmonth", "Mese successivo"}}) {
        // Looks up the arrows by Qt's internal object names. If no child has that name, the arrow
        // stays unnamed.
        if (auto *button = m_calendar->findChild<QToolButton *>(QLatin1StringView(arrow)))
            button->setAccessibleName(QString::fromUtf8(name));
    }
    // Sets Italian month and day names, weeks starting on Monday, and no week-number column.
    m_calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    m_calendar->setMinimumSize(340, 250);
    m_calendar->setMaximumHeight(300);
    // Starts on today by the program's clock, so the day and month buttons work before any click.
    m_calendar->setSelectedDate(Platform::clock().today());
    body->addWidget(m_calendar, 1);
    auto *calendarButtons = new QHBoxLayout;
    QToolButton *giorno = calendarButton(frame, QStringLiteral("btnGiorno"),
                                         QStringLiteral(":/diary/giorno.svg"),
                                         QStringLiteral("Scadenze del giorno"),
                                         QStringLiteral("Visualizza le scadenze del giorno selezionato."));
    QToolButton *mese = calendarButton(frame, QStringLiteral("btnMese"),
                                       QStringLiteral(":/diary/mese.svg"),
                                       QStringLiteral("Scadenze del mese"),
                                       QStringLiteral("Visualizza le scadenze del mese selezionato."));
    calendarButtons->addWidget(giorno);
    calendarButtons->addWidget(mese);
    body->addLayout(calendarButtons);
    // Both lists take the calendar's selected date when the button is pressed, not the date at
    // build time.
    connect(giorno, &QToolButton::clicked, this, &DiaryStartPanel::btnGiornoClick);
    connect(mese, &QToolButton::clicked, this, &DiaryStartPanel::btnMeseClick);
    return frame;
}

// The imminent-deadline alert.
QWidget *DiaryStartPanel::alertCard()
{
    QVBoxLayout *body = nullptr;
    QFrame *frame = card(this, QStringLiteral("Scadenze imminenti"), &body);
    auto *presenti = new AlertBanner(QStringLiteral("imgPresenti"), QStringLiteral(":/diary/presenti.svg"),
                                     QStringLiteral("Attenzione! Ci sono scadenze imminenti."), frame);
    presenti->setFixedSize(360, 96);
    // Until runAlert finds imminent deadlines, the panel shows the all-clear banner and keeps OK
    // disabled.
    presenti->setVisible(false);
    auto *assenti = new AlertBanner(QStringLiteral("imgAssenti"), QStringLiteral(":/diary/assenti.svg"),
                                    QStringLiteral("Tutto in ordine. Nessuna scadenza imminente."), frame);
    assenti->setFixedSize(360, 96);
    // Kept as plain widgets, because runAlert only toggles their visibility.
    m_presenti = presenti;
    m_assenti = assenti;
    body->addWidget(presenti, 0, Qt::AlignHCenter);
    body->addWidget(assenti, 0, Qt::AlignHCenter);
    auto *info06 = new QLabel(QStringLiteral("Visualizza le scadenze imminenti."), frame);
    info06->setObjectName(QStringLiteral("lblInfo06"));
    info06->setStyleSheet(QStringLiteral("font-weight: bold; color: #2d3748;"));
    body->addWidget(info06);
    auto *okLabel = new QLabel(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), frame);
    okLabel->setObjectName(QStringLiteral("lblOK"));
    okLabel->setWordWrap(true);
    body->addWidget(okLabel);
    m_ok = new QPushButton(QStringLiteral("OK"), frame);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setAutoDefault(true);
    m_ok->setMinimumHeight(34);
    m_ok->setMinimumWidth(90);
    m_ok->setCursor(Qt::PointingHandCursor);
    // Enabled only by runAlert, when at least one deadline is imminent.
    m_ok->setEnabled(false);
    body->addWidget(m_ok, 0, Qt::AlignLeft);
    body->addStretch(1);
    connect(m_ok, &QPushButton::clicked, this, &DiaryStartPanel::btnOKClick);
    return frame;
}

void DiaryStartPanel::prepare()
{
    // Zero-padded to four digits, the length Apri requires: 2026 gives "2026", and 987 would give
    // "0987".
    m_anno->setText(QStringLiteral("%1").arg(Platform::clock().today().year(), 4, 10, QLatin1Char('0')));
    m_anno->setFocus(Qt::OtherFocusReason);
    // Rerun on each showing, so deadlines that have become imminent since the last showing raise
    // the alert.
    runAlert();
}

void DiaryStartPanel::silence()
{
    // Stops the platform sound started by runAlert.
    Platform::sound().stop();
}

QDate DiaryStartPanel::calendarDate() const
{
    return m_calendar->selectedDate();
}

void DiaryStartPanel::showYearFile(const QString &path)
{
    m_file->setText(path);
}

void DiaryStartPanel::runAlert()
{
    const QDate today = Platform::clock().today();
    // Always reads the current year's file, whatever year the user opened. A missing file is
    // created empty and counts zero.
    const std::optional<int> imminent = DiaryRules::countImminent(S::yearFileName(today.year()), today);
    if (!imminent)
        return; // a damaged record or an access failure: the banners stay as they were
    // The banners and OK are set together, so exactly one banner shows and OK is enabled only when
    // there is something to list.
    const bool any = *imminent > 0;
    m_presenti->setVisible(any);
    m_assenti->setVisible(!any);
    m_ok->setEnabled(any);
    if (any) {
        // The office's own sound in the archives' folder wins over the program's.
        const QString sound = AppPaths::ownOrProgramFile(QStringLiteral("Avviso.mp3"));
        // Nothing plays when the sound file is absent, but the banner still shows.
        if (QFileInfo(sound).isFile())
            Platform::sound().play(sound);
    }
}

void DiaryStartPanel::btnApriClick()
{
    // Checks the raw length, so "26" or an empty box is refused with a warning and the focus
    // returns to the box.
    if (m_anno->text().size() != 4) {
        Platform::messages().warning(window(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    emit yearChosen(Text::trimmed(m_anno->text()));
}

void DiaryStartPanel::btnOKClick()
{
    // A modal dialog on the stack: exec blocks until the dialog closes, and the dialog is
    // destroyed on return.
    TfrmExpImminenti list(window());
    list.exec();
}

void DiaryStartPanel::btnGiornoClick()
{
    TfrmExpGiornaliere list(window());
    // The dialog gets the selected date before exec, so it lists that day's deadlines.
    list.setCalendarDate(calendarDate());
    list.exec();
}

void DiaryStartPanel::btnMeseClick()
{
    TfrmExpMensili list(window());
    // Works the same way as the day list, using the month of the selected date.
    list.setCalendarDate(calendarDate());
    list.exec();
}

} // namespace dossiera
