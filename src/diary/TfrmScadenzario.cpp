/*
 * Runs the diary screen for deadlines and appointments as two panels in one window. The start
 * panel picks a year and shows a calendar with day and month lists, plus an imminent-deadline
 * banner that is refreshed at each showing. Apri hides that panel, shows the editor and builds a
 * RecordNavigator over the chosen year file; the navigator loads records into m_buffer and,
 * through m_form, into the editor's boxes. The editor's commands check and save the current
 * deadline, or open modal dialogs for search, case import, flagged lists and export, and each
 * dialog is given the open year file. showRecord and importRecord take records from those dialogs
 * back into the editor.
 */
#include "diary/TfrmScadenzario.h"

#include "ui/ArchiveKit.h"
#include "ui/KeyRules.h"
#include "checks/CheckDialogs.h"
#include "diary/DiaryHelp.h"
#include "diary/DiaryRules.h"
#include "diary/SchedaScadenza.h"
#include "diary/TfrmExpGiornaliere.h"
#include "diary/TfrmExpImminenti.h"
#include "diary/TfrmExpMensili.h"
#include "diary/TfrmConfermati.h"
#include "diary/TfrmDaConfermare.h"
#include "diary/TfrmNonConfermati.h"
#include "diary/TfrmTrovaScadenzario.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmTrovaPratica.h"
#include "output/TfrmExpScadenzario.h"
#include "platform/Platform.h"
#include "output/RecordPrintouts.h"
#include "storage/AppPaths.h"
#include "storage/ArchiveFile.h"
#include "storage/RecordCursor.h"
#include "ui/RecordForm.h"
#include "ui/RecordNavigator.h"
#include "ui/TfrmGuida.h"
#include "storage/Text.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QSvgWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace dossiera {

namespace {

using S = SchedaScadenza;

// Window title while the start panel is showing; kYearCaption is followed by the opened year.
const QString kStartCaption = QStringLiteral(" Dossiera - Scadenze e Appuntamenti");
const QString kYearCaption = QStringLiteral(" Dossiera - Scadenze e appuntamenti anno ");
// Passed to the navigator's save together with RecordCursor::updatedText().
const QString kAppended = QStringLiteral("La scheda corrente è stata salvata in archivio.");

// Zero-padded numbers for the date and time lists: twoDigitItems(0, 3) gives "00", "01", "02",
// "03", and a first value above the last gives an empty list.
QStringList twoDigitItems(int first, int last)
{
    QStringList items;
    for (int i = first; i <= last; ++i)
        items << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return items;
}

// Leaves no list item selected while keeping the shown text. The text is read first because
// setting the index to -1 on an editable box empties its edit line.
void keepTextWithoutSelection(QComboBox *box)
{
    const QString text = box->currentText();
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

// The date and time boxes take no typing: a value is picked from the list.
// Backspace and Delete empty the box, Enter moves on (handled by the Enter
// chain), Left and Right pass, and F4 or Alt+Up/Down open the list; every
// other key is discarded. Entering the box forgets the list selection (the
// text stays); leaving it with a text that is not one of the items empties it.
class ListOnlyCombo : public QObject {
public:
    // The filter is a child of the box, so it is deleted with it. The edit line offers no context
    // menu and takes part in no drag and drop.
    explicit ListOnlyCombo(QComboBox *box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
        if (QLineEdit *line = box->lineEdit()) {
            line->setContextMenuPolicy(Qt::NoContextMenu);
            line->setDragEnabled(false);
            line->setAcceptDrops(false);
        }
    }

protected:
    // Only key presses can be swallowed. Focus events are acted on and then passed on, so the box
    // still handles them itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return discards(static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            keepTextWithoutSelection(m_box);
            break;
        // Losing focus to the box's own pop-up list is not a real leave, so the text is kept.
        case QEvent::FocusOut:
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
                emptyUnlessItem();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Returns true for the keys to drop. Up and Down pass only with Alt, which opens the list;
    // without Alt they would step the box to another item.
    bool discards(QKeyEvent *key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_F4:
            return false;
        case Qt::Key_Up:
        case Qt::Key_Down:
            return !(key->modifiers() & Qt::AltModifier);
        // Backspace or Delete clear the whole value, with no item selected, instead of removing a
        // single character.
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_box->setCurrentIndex(-1);
            m_box->setEditText(QString());
            return true;
        default:
            return true;
        }
    }

    // The comparison is exact after trimming: in the day box "05" stays, while "5" or "32" is
    // emptied, because the items are "01".."31".
    void emptyUnlessItem()
    {
        const QString text = Text::trimmed(m_box->currentText());
        for (int i = 0; i < m_box->count(); ++i) {
            if (m_box->itemText(i) == text)
                return;
        }
        // The text is neither an item nor empty, so the selection and the text are cleared
        // together.
        m_box->setCurrentIndex(-1);
        m_box->setEditText(QString());
    }

    QComboBox *m_box;
};

// Calls `leave` when the focus leaves the box for another control: not when
// the box opens its own pop-up, nor when the window steps back for a message
// box or another program (the focus then comes back to the same box).
class OnLeave : public QObject {
public:
    // Owned by the box, like ListOnlyCombo; the callback is kept for as long as the box lives.
    OnLeave(QWidget *box, std::function<void()> leave) : QObject(box), m_leave(std::move(leave))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            // Focus lost to a pop-up or to window activation is skipped; any other reason, such as
            // Tab, a click or a shortcut, counts as leaving.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                m_leave();
        }
        return false;
    }

private:
    std::function<void()> m_leave;
};

// Builds a titled white card and hands its layout back through body, which must not be null; the
// caller adds its content below the heading and the rule.
QFrame *card(QWidget *parent, const QString &title, QVBoxLayout **body)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("card"));
    // The object-name selector limits the border and background to the card itself, not to the
    // widgets inside it.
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

// An icon-and-text button that widens with its row; it is used for the buttons under the calendar.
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

// Order matters here. Both panels are built before setUpEntryRules, which finds the editor's boxes
// and commands by object name, and before the RecordForm is made over this window.
TfrmScadenzario::TfrmScadenzario(QWidget *parent)
    : ArchiveWindow(parent), m_buffer(S::layout())
{
    // The object name is what the style-sheet selector a few lines below matches.
    setObjectName(QStringLiteral("frmScadenzario"));
    setWindowTitle(kStartCaption);
    setMinimumSize(1000, 640);
    setStyleSheet(QStringLiteral("QWidget#frmScadenzario { background: #e9eff6; }"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildStartPanel();
    buildEditor();
    layout->addWidget(m_start);
    layout->addWidget(m_editor);
    // The editor stays hidden until a year is opened with Apri.
    m_editor->setVisible(false);

    setUpEntryRules();

    m_form = std::make_unique<RecordForm>(this, S::layout());
    // Anno is kept in the year label of the editor, not in the year box of
    // the start panel.
    m_form->bindCustom(u"Anno", [this] { return m_lblAnno->text(); },
                       [this](const QString &text) { m_lblAnno->setText(text); });
}

TfrmScadenzario::~TfrmScadenzario() = default;

// ---------------------------------------------------------------------------
// Building the panels

void TfrmScadenzario::buildStartPanel()
{
    // Everything built here is parented to m_start, so hiding it hides the whole year, calendar
    // and alert area.
    m_start = new QWidget(this);
    m_start->setObjectName(QStringLiteral("panAvvio"));
    auto *outer = new QVBoxLayout(m_start);
    outer->setContentsMargins(30, 20, 30, 24);
    outer->setSpacing(18);

    // Title row with help and exit.
    auto *top = new QHBoxLayout;
    auto *title = new QLabel(QStringLiteral("Scadenze e appuntamenti"), m_start);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: bold; color: #1a365d;"));
    top->addWidget(title);
    top->addStretch(1);
    QToolButton *guida = ArchiveKit::command(m_start, QStringLiteral("imgGuida"), QStringLiteral("guida"),
        QStringLiteral("Guida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto."), nullptr);
    QToolButton *esci = ArchiveKit::command(m_start, QStringLiteral("imgEsci"), QStringLiteral("esci"),
        QStringLiteral("Esci"), QStringLiteral("Esci da questa schermata di lavoro."), nullptr);
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
    guida->setAccessibleDescription(guida->toolTip());
    // The platform's standard help key also opens the help from the start panel.
    ArchiveKit::setShortcut(guida, QKeySequence(QKeySequence::HelpContents));
    connect(guida, &QToolButton::clicked, this, &TfrmScadenzario::showHelp);
    top->addWidget(guida);
    top->addWidget(esci);
    outer->addLayout(top);

    auto *cards = new QHBoxLayout;
    cards->setSpacing(18);

    // The year to open.
    QVBoxLayout *body = nullptr;
    QFrame *yearCard = card(m_start, QStringLiteral("Archivio annuale"), &body);
    auto *info05 = new QLabel(QStringLiteral("Accedi all'archivio annuale per inserire o modificare le scadenze."),
                              yearCard);
    info05->setObjectName(QStringLiteral("lblInfo05"));
    info05->setWordWrap(true);
    info05->setStyleSheet(QStringLiteral("font-weight: bold; color: #2d3748;"));
    body->addWidget(info05);
    auto *apriLabel = new QLabel(QStringLiteral("Indicare l'anno solare e premere Apri."), yearCard);
    apriLabel->setObjectName(QStringLiteral("lblApri"));
    apriLabel->setWordWrap(true);
    body->addWidget(apriLabel);
    auto *yearRow = new QHBoxLayout;
    // The box takes four characters at most, and btnApriClick requires exactly four.
    m_anno = ArchiveKit::edit(yearCard, QStringLiteral("txtAnno"), 4);
    m_anno->setAlignment(Qt::AlignCenter);
    m_anno->setFixedWidth(90);
    m_anno->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold; padding: 4px;"));
    auto *apri = new QPushButton(QStringLiteral("Apri"), yearCard);
    apri->setObjectName(QStringLiteral("btnApri"));
    apri->setAutoDefault(true); // Enter on the focused button presses it
    apri->setMinimumHeight(34);
    apri->setMinimumWidth(90);
    apri->setCursor(Qt::PointingHandCursor);
    apriLabel->setBuddy(m_anno);
    yearRow->addWidget(m_anno);
    yearRow->addWidget(apri);
    yearRow->addStretch(1);
    body->addLayout(yearRow);
    body->addStretch(1);
    connect(apri, &QPushButton::clicked, this, &TfrmScadenzario::btnApriClick);
    // Card stretches of 3, 4 and 4 share the width among the year, calendar and alert cards.
    cards->addWidget(yearCard, 3);

    // The calendar and the day and month lists.
    QFrame *calendarCard = card(m_start, QStringLiteral("Calendario"), &body);
    m_calendar = new QCalendarWidget(calendarCard);
    m_calendar->setObjectName(QStringLiteral("calAppuntamenti"));
    m_calendar->setAccessibleName(QStringLiteral("Calendario"));
    // Italian month and day names, with weeks starting on Monday.
    m_calendar->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setGridVisible(true);
    m_calendar->setMinimumSize(340, 250);
    m_calendar->setMaximumHeight(300);
    // The calendar starts on the platform clock's today; the day and month lists read its
    // selection at the moment they are pressed.
    m_calendar->setSelectedDate(Platform::clock().today());
    body->addWidget(m_calendar, 1);
    auto *calendarButtons = new QHBoxLayout;
    QToolButton *giorno = calendarButton(calendarCard, QStringLiteral("btnGiorno"),
                                         QStringLiteral(":/diary/giorno.svg"),
                                         QStringLiteral("Scadenze del giorno"),
                                         QStringLiteral("Visualizza le scadenze del giorno selezionato."));
    QToolButton *mese = calendarButton(calendarCard, QStringLiteral("btnMese"),
                                       QStringLiteral(":/diary/mese.svg"),
                                       QStringLiteral("Scadenze del mese"),
                                       QStringLiteral("Visualizza le scadenze del mese selezionato."));
    calendarButtons->addWidget(giorno);
    calendarButtons->addWidget(mese);
    body->addLayout(calendarButtons);
    connect(giorno, &QToolButton::clicked, this, &TfrmScadenzario::btnGiornoClick);
    connect(mese, &QToolButton::clicked, this, &TfrmScadenzario::btnMeseClick);
    cards->addWidget(calendarCard, 4);

    // The imminent-deadline alert.
    QFrame *alertCard = card(m_start, QStringLiteral("Scadenze imminenti"), &body);
    auto *presenti = new QSvgWidget(QStringLiteral(":/diary/presenti.svg"), alertCard);
    presenti->setObjectName(QStringLiteral("imgPresenti"));
    presenti->setFixedSize(360, 96);
    // Only one banner shows at a time. The "none found" banner is the starting state, and runAlert
    // switches the banners whenever its count succeeds.
    presenti->setVisible(false);
    auto *assenti = new QSvgWidget(QStringLiteral(":/diary/assenti.svg"), alertCard);
    assenti->setObjectName(QStringLiteral("imgAssenti"));
    assenti->setFixedSize(360, 96);
    m_presenti = presenti;
    m_assenti = assenti;
    body->addWidget(presenti, 0, Qt::AlignHCenter);
    body->addWidget(assenti, 0, Qt::AlignHCenter);
    auto *info06 = new QLabel(QStringLiteral("Visualizza le scadenze imminenti."), alertCard);
    info06->setObjectName(QStringLiteral("lblInfo06"));
    info06->setStyleSheet(QStringLiteral("font-weight: bold; color: #2d3748;"));
    body->addWidget(info06);
    auto *okLabel = new QLabel(QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."), alertCard);
    okLabel->setObjectName(QStringLiteral("lblOK"));
    okLabel->setWordWrap(true);
    body->addWidget(okLabel);
    m_ok = new QPushButton(QStringLiteral("OK"), alertCard);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setAutoDefault(true);
    m_ok->setMinimumHeight(34);
    m_ok->setMinimumWidth(90);
    m_ok->setCursor(Qt::PointingHandCursor);
    // OK stays disabled until runAlert finds at least one imminent deadline.
    m_ok->setEnabled(false);
    body->addWidget(m_ok, 0, Qt::AlignLeft);
    body->addStretch(1);
    connect(m_ok, &QPushButton::clicked, this, &TfrmScadenzario::btnOKClick);
    cards->addWidget(alertCard, 4);

    outer->addLayout(cards);
    outer->addStretch(1);

    // Hidden label that holds the full path of the opened year file; btnApriClick sets it.
    m_file = ArchiveKit::hiddenLabel(m_start, QStringLiteral("lblFile"));
}

// Builds the editor's command bar: five captioned groups, then a stretch, then the navigation
// buttons with the record position.
QWidget *TfrmScadenzario::commandBar()
{
    auto *bar = new ArchiveKit::CommandBar(m_editor, m_info);

    struct Command {
        const char *name;
        const char *picture;
        const char *caption;
        const char *hint;
    };
    // These object names are the ones setUpEntryRules looks up to connect each command, so
    // renaming an entry here means renaming it there too.
    const std::initializer_list<std::initializer_list<Command>> groups{
        {
            {"cmdNuovo", "nuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
            {"cmdSalva", "salva", "Salva", "Salva la scheda corrente in archivio."},
            {"cmdDuplica", "duplica", "Duplica",
             "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        },
        {
            {"cmdTrova", "trova", "Trova", "Trova una scheda in archivio."},
            {"cmdImporta", "importa", "Importa", "Importa i dati dall'archivio delle pratiche."},
        },
        {
            {"cmdDaEffettuare", "pagamenti", "Da pagare",
             "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
            {"cmdEffettuate", ":/diary/pagati.svg", "Pagati",
             "Visualizza il riepilogo storico dei pagamenti effettuati."},
            {"cmdDaConfermare", "appuntamenti", "Da confermare",
             "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        },
        {
            {"cmdEsporta", "esporta", "Esporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
            {"cmdStampa", "stampa", "Stampa", "Stampa la scheda corrente."},
        },
        {
            {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."},
        },
    };
    // A separator goes between groups but not before the first one, so five groups give four
    // separators.
    bool firstGroup = true;
    for (const auto &group : groups) {
        if (!firstGroup)
            bar->addSeparator();
        firstGroup = false;
        for (const Command &c : group)
            bar->add(QString::fromLatin1(c.name), QString::fromLatin1(c.picture),
                     QString::fromUtf8(c.caption), QString::fromUtf8(c.hint));
    }
    bar->addStretch();

    // Navigation in file order, with the position of the shown record.
    const Command navigation[] = {
        {"cmdPrimo", "primo", "", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "indietro", "", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "avanti", "", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "ultimo", "", "Visualizza l'ultima scheda in archivio."},
    };
    auto *scheda = new QLabel(QStringLiteral("Scheda n."), bar);
    scheda->setStyleSheet(QStringLiteral("color: #4a5568;"));
    bar->addWidget(scheda);
    // m_position is placed before the third button, which gives the order Primo, Indietro,
    // position, Avanti, Ultimo.
    for (int i = 0; i < 4; ++i) {
        if (i == 2)
            bar->addWidget(m_position);
        const Command &c = navigation[i];
        // The navigation buttons have no caption, only an icon and a hint, and may shrink down to
        // their icon.
        bar->add(QString::fromLatin1(c.name), QString::fromLatin1(c.picture), QString(),
                 QString::fromUtf8(c.hint))
            ->setMinimumWidth(0);
    }
    return bar;
}

// Builds the record editor: the command bar on top, two columns of boxes, and the hint strip at
// the bottom.
void TfrmScadenzario::buildEditor()
{
    m_editor = new QWidget(this);
    m_editor->setObjectName(QStringLiteral("panContainer"));
    // The hint strip and the position label are made first because commandBar uses both of them.
    m_info = ArchiveKit::hintStrip(m_editor, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    m_position = ArchiveKit::positionLabel(m_editor);
    m_position->setFixedHeight(30);

    auto *outer = new QVBoxLayout(m_editor);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(commandBar());

    auto *body = new QWidget(m_editor);
    body->setObjectName(QStringLiteral("shpSfondo"));
    auto *columns = new QHBoxLayout(body);
    columns->setContentsMargins(14, 10, 14, 8);
    columns->setSpacing(14);
    outer->addWidget(body, 1);

    // Left column: when, notice, flags.
    auto *left = new QVBoxLayout;
    left->setSpacing(10);

    QGroupBox *date = ArchiveKit::section(body, QStringLiteral(" Data scadenza: "));
    auto *dateGrid = new QGridLayout(date);
    // The day list offers "01".."31" for every month; a day that does not exist, such as 31 April,
    // is caught at saving.
    m_giorno = ArchiveKit::comboEdit(date, QStringLiteral("txtGiorno"), 2, twoDigitItems(1, 31));
    m_mese = ArchiveKit::comboEdit(date, QStringLiteral("txtMese"), 10, S::monthNames());
    m_giorno->setMinimumWidth(70);
    m_mese->setMinimumWidth(130);
    ArchiveKit::addField(dateGrid, 0, 0, QStringLiteral("Giorno:"), m_giorno);
    ArchiveKit::addField(dateGrid, 0, 1, QStringLiteral("Mese:"), m_mese);
    // Anno is not typed in the editor: this label shows the opened year, and the form reads and
    // writes the record's Anno through it.
    m_lblAnno = new QLabel(QStringLiteral("ANNO"), date);
    m_lblAnno->setObjectName(QStringLiteral("lblAnno"));
    m_lblAnno->setStyleSheet(QStringLiteral("font-size: 26px; font-weight: bold; color: #1a365d;"));
    m_lblAnno->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    dateGrid->addWidget(m_lblAnno, 0, 2, Qt::AlignBottom);
    dateGrid->setColumnStretch(3, 1);
    // Hidden label that carries the date cmdSalvaClick builds as dd/mm/yyyy.
    m_lblData = ArchiveKit::hiddenLabel(date, QStringLiteral("lblData"));
    left->addWidget(date);

    QGroupBox *time = ArchiveKit::section(body, QStringLiteral(" Ora appuntamento: "));
    auto *timeGrid = new QGridLayout(time);
    m_ore = ArchiveKit::comboEdit(time, QStringLiteral("txtOreApp"), 2, twoDigitItems(0, 23));
    m_minuti = ArchiveKit::comboEdit(time, QStringLiteral("txtMinutiApp"), 2, twoDigitItems(0, 59));
    m_ore->setMinimumWidth(70);
    m_minuti->setMinimumWidth(70);
    ArchiveKit::addField(timeGrid, 0, 0, QStringLiteral("Ore:"), m_ore);
    auto *colon = new QLabel(QStringLiteral(":"), time);
    colon->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    timeGrid->addWidget(colon, 0, 1, Qt::AlignBottom);
    ArchiveKit::addField(timeGrid, 0, 2, QStringLiteral("Minuti:"), m_minuti);
    timeGrid->setColumnStretch(3, 1);
    // Hidden label that carries the time cmdSalvaClick builds as hh:mm.
    m_lblOra = ArchiveKit::hiddenLabel(time, QStringLiteral("lblOra"));
    left->addWidget(time);

    QGroupBox *notice = ArchiveKit::section(body, QStringLiteral(" Preavviso: "));
    auto *noticeRow = new QHBoxLayout(notice);
    auto *avvisaLabel = new QLabel(QStringLiteral("Avvisa n."), notice);
    noticeRow->addWidget(avvisaLabel);
    // Three characters at most, which matches the Avviso field width of 3 in the record layout.
    QLineEdit *avviso = ArchiveKit::edit(notice, QStringLiteral("txtAvviso"), 3);
    avvisaLabel->setBuddy(avviso);
    avviso->setFixedWidth(56);
    avviso->setAlignment(Qt::AlignCenter);
    noticeRow->addWidget(ArchiveKit::highlighted(avviso));
    noticeRow->addWidget(new QLabel(QStringLiteral("giorni prima della scadenza."), notice));
    noticeRow->addStretch(1);
    left->addWidget(notice);

    QGroupBox *flags = ArchiveKit::section(body, QStringLiteral(" Promemoria: "));
    auto *flagsColumn = new QVBoxLayout(flags);
    m_daConfermare = new QCheckBox(QStringLiteral("Appuntamento da confermare"), flags);
    m_daConfermare->setObjectName(QStringLiteral("chkDaConfermare"));
    m_effettuata = new QCheckBox(QStringLiteral("Pagamento effettuato"), flags);
    m_effettuata->setObjectName(QStringLiteral("chkEffettuata"));
    flagsColumn->addWidget(m_daConfermare);
    flagsColumn->addWidget(m_effettuata);
    KeyRules::hint(m_info, m_daConfermare,
                   QStringLiteral("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."));
    KeyRules::hint(m_info, m_effettuata,
                   QStringLiteral("Spunta questa casella per annotare che il pagamento è stata effettuato."));
    left->addWidget(flags);
    left->addStretch(1);
    columns->addLayout(left, 2);

    // Right column: client, case, reason and payment.
    auto *right = new QVBoxLayout;
    right->setSpacing(10);

    QGroupBox *client = ArchiveKit::section(body, QStringLiteral(" Cliente: "));
    auto *clientGrid = new QGridLayout(client);
    clientGrid->setHorizontalSpacing(12);
    ArchiveKit::addField(clientGrid, 0, 0, QStringLiteral("Cognome e nome Cliente:"),
                         ArchiveKit::edit(client, QStringLiteral("txtCliente"), 50));
    {
        // The tax code with its check button beside it.
        auto *cell = new QWidget(client);
        auto *cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        cellLayout->setSpacing(2);
        auto *holder = new QWidget(cell);
        auto *holderGrid = new QGridLayout(holder);
        holderGrid->setContentsMargins(0, 0, 0, 0);
        ArchiveKit::addField(holderGrid, 0, 0, QStringLiteral("Codice fiscale:"),
                             ArchiveKit::edit(holder, QStringLiteral("txtCodFisc"), 16));
        cellLayout->addWidget(holder, 1);
        // The button sits at the bottom of its cell so that it lines up with the box under the
        // "Codice fiscale" label.
        QToolButton *check = ArchiveKit::smallCommand(cell, QStringLiteral("btnCodFisc"),
                                                      QStringLiteral("controlla"),
                                                      QStringLiteral("Controlla il codice fiscale."), m_info);
        cellLayout->addWidget(check, 0, Qt::AlignBottom);
        clientGrid->addWidget(cell, 0, 1);
        connect(check, &QToolButton::clicked, this, &TfrmScadenzario::btnCodFiscClick);
    }
    ArchiveKit::addField(clientGrid, 0, 2, QStringLiteral("Recapito preferenziale:"),
                         ArchiveKit::edit(client, QStringLiteral("txtRecapito"), 50));
    clientGrid->setColumnStretch(0, 3);
    clientGrid->setColumnStretch(1, 2);
    clientGrid->setColumnStretch(2, 3);
    right->addWidget(client);

    QGroupBox *matter = ArchiveKit::section(body, QStringLiteral(" Pratica: "));
    auto *matterGrid = new QGridLayout(matter);
    matterGrid->setHorizontalSpacing(12);
    ArchiveKit::addField(matterGrid, 0, 0, QStringLiteral("Oggetto pratica:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtOggetto"), 250), 4);
    ArchiveKit::addField(matterGrid, 1, 0, QStringLiteral("Tipologia:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtTipologia"), 50));
    ArchiveKit::addField(matterGrid, 1, 1, QStringLiteral("Protocollo n."),
                         ArchiveKit::edit(matter, QStringLiteral("txtProtocollo"), 30));
    ArchiveKit::addField(matterGrid, 1, 2, QStringLiteral("Data apertura:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtApertura"), 10));
    ArchiveKit::addField(matterGrid, 1, 3, QStringLiteral("Data chiusura:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtChiusura"), 10));
    ArchiveKit::addField(matterGrid, 2, 0, QStringLiteral("Stato avanzamento:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtStato"), 30), 2);
    ArchiveKit::addField(matterGrid, 2, 2, QStringLiteral("Consulente o curatore:"),
                         ArchiveKit::edit(matter, QStringLiteral("txtConsulente"), 50), 2);
    for (int c = 0; c < 4; ++c)
        matterGrid->setColumnStretch(c, 1);
    right->addWidget(matter);

    QGroupBox *payment = ArchiveKit::section(body, QStringLiteral(" Causale e pagamento: "));
    auto *paymentGrid = new QGridLayout(payment);
    paymentGrid->setHorizontalSpacing(12);
    ArchiveKit::addField(paymentGrid, 0, 0, QStringLiteral("Causale scadenza:"),
                         ArchiveKit::edit(payment, QStringLiteral("txtDettagli"), 250), 3);
    ArchiveKit::addField(paymentGrid, 1, 0, QStringLiteral("Modalità di pagamento:"),
                         ArchiveKit::edit(payment, QStringLiteral("txtOfficina"), 150));
    QLineEdit *costo = ArchiveKit::edit(payment, QStringLiteral("txtCosto"), 15);
    costo->setAlignment(Qt::AlignRight);
    // An amount of no cost is written "0,00": here, in clearEditor, and at saving when the box is
    // empty.
    costo->setText(QStringLiteral("0,00"));
    ArchiveKit::addField(paymentGrid, 1, 1, QStringLiteral("Importo in euro:"), costo);
    ArchiveKit::addField(paymentGrid, 1, 2, QStringLiteral("Estremi ricevuta:"),
                         ArchiveKit::edit(payment, QStringLiteral("txtContatto"), 50));
    ArchiveKit::addField(paymentGrid, 2, 0, QStringLiteral("Note:"),
                         ArchiveKit::edit(payment, QStringLiteral("txtNote"), 250), 3);
    paymentGrid->setColumnStretch(0, 3);
    paymentGrid->setColumnStretch(1, 1);
    paymentGrid->setColumnStretch(2, 2);
    right->addWidget(payment);
    right->addStretch(1);
    columns->addLayout(right, 5);

    auto *strip = new QWidget(m_editor);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(14, 0, 14, 10);
    stripLayout->addWidget(m_info);
    outer->addWidget(strip);

    // The time starts at 00:00 rather than empty, the same value clearEditor sets.
    m_ore->setEditText(QStringLiteral("00"));
    m_minuti->setEditText(QStringLiteral("00"));

    for (QWidget *background : std::initializer_list<QWidget *>{
             this, m_editor, body, strip, date, time, notice, flags, client, matter, payment})
        KeyRules::clearHintOver(m_info, background);
}

// Wires the keyboard rules, filters and command buttons. Every box and button here is found by
// object name, so buildStartPanel and buildEditor must have run first.
void TfrmScadenzario::setUpEntryRules()
{
    // Enter moves along the boxes of the editor, the last back to the first.
    QList<QWidget *> ring{m_giorno, m_mese, m_ore, m_minuti};
    // The names follow the editor's visual order after the four date and time lists, so Enter in
    // txtNote, the last box, leads back to the day box.
    for (const char *name : {"txtAvviso", "txtCliente", "txtCodFisc", "txtRecapito", "txtOggetto",
                             "txtTipologia", "txtProtocollo", "txtApertura", "txtChiusura", "txtStato",
                             "txtConsulente", "txtDettagli", "txtOfficina", "txtCosto", "txtContatto",
                             "txtNote"})
        ring << edit(QString::fromLatin1(name));
    KeyRules::enterRing(ring);
    // Enter in the year box moves to Apri, the next step on the start panel.
    KeyRules::enterMovesTo(m_anno, findChild<QPushButton *>(QStringLiteral("btnApri")));

    // Each filter is a child of its box and lives exactly as long as the box.
    for (QComboBox *box : {m_giorno, m_mese, m_ore, m_minuti})
        new ListOnlyCombo(box);

    // The year box and the notice box take digits only.
    KeyRules::digitsOnly(m_anno, true);
    KeyRules::digitsOnly(edit(QStringLiteral("txtAvviso")), true);
    QLineEdit *costo = edit(QStringLiteral("txtCosto"));
    // The comma is the one extra character named here, which matches the "0,00" form the box
    // starts with.
    KeyRules::acceptOnly(costo, KeyRules::Filter{QStringLiteral(","), true, true});
    // The amount is normalised when the focus leaves the box, not while typing, so a half-typed
    // amount is never rewritten.
    new OnLeave(costo, [costo] {
        const QString amount = DiaryRules::normaliseAmount(costo->text());
        // A normalised amount that would not fit the box (and the record
        // field) is left as typed rather than cut short.
        if (amount.size() <= costo->maxLength())
            costo->setText(amount);
    });

    // The tax code is kept trimmed and in capitals, however it gets there.
    QLineEdit *codFisc = edit(QStringLiteral("txtCodFisc"));
    // Calling setText inside the handler emits textChanged again; the second run finds clean equal
    // to the text and stops there. The cursor is clamped to the new length: " ab" with the cursor
    // at 3 becomes "AB" with the cursor at 2.
    connect(codFisc, &QLineEdit::textChanged, codFisc, [codFisc](const QString &text) {
        const QString clean = Text::upperAZ(Text::trimmed(text));
        if (clean != text) {
            const int cursor = codFisc->cursorPosition();
            codFisc->setText(clean);
            codFisc->setCursorPosition(std::min<int>(cursor, int(clean.size())));
        }
    });

    // Each command is looked up across the whole window, so its name must be unique there. The
    // dialogs opened later are not yet children when this runs.
    auto connectCommand = [this](const char *name, void (TfrmScadenzario::*slot)()) {
        connect(findChild<QToolButton *>(QLatin1StringView(name)), &QToolButton::clicked, this, slot);
    };
    connectCommand("cmdNuovo", &TfrmScadenzario::cmdNuovoClick);
    connectCommand("cmdSalva", &TfrmScadenzario::cmdSalvaClick);
    connectCommand("cmdDuplica", &TfrmScadenzario::cmdDuplicaClick);
    connectCommand("cmdTrova", &TfrmScadenzario::cmdTrovaClick);
    connectCommand("cmdImporta", &TfrmScadenzario::cmdImportaClick);
    connectCommand("cmdDaEffettuare", &TfrmScadenzario::cmdDaEffettuareClick);
    connectCommand("cmdEffettuate", &TfrmScadenzario::cmdEffettuateClick);
    connectCommand("cmdDaConfermare", &TfrmScadenzario::cmdDaConfermareClick);
    connectCommand("cmdEsporta", &TfrmScadenzario::cmdEsportaClick);
    connectCommand("cmdGuida", &TfrmScadenzario::showHelp);
    connect(findChild<QToolButton *>(QStringLiteral("cmdEsci")), &QToolButton::clicked, this, &QWidget::close);
    // The navigator exists only after Apri, so each navigation button does nothing before a year
    // is opened.
    connect(findChild<QToolButton *>(QStringLiteral("cmdPrimo")), &QToolButton::clicked, this,
            [this] { if (m_navigator) m_navigator->first(); });
    connect(findChild<QToolButton *>(QStringLiteral("cmdIndietro")), &QToolButton::clicked, this,
            [this] { if (m_navigator) m_navigator->previous(); });
    connect(findChild<QToolButton *>(QStringLiteral("cmdAvanti")), &QToolButton::clicked, this,
            [this] { if (m_navigator) m_navigator->next(); });
    connect(findChild<QToolButton *>(QStringLiteral("cmdUltimo")), &QToolButton::clicked, this,
            [this] { if (m_navigator) m_navigator->last(); });
    // The deadline as shown in the editor, saved or not.
    connect(findChild<QToolButton *>(QStringLiteral("cmdStampa")), &QToolButton::clicked, this, [this] {
        RecordPrintouts::card(m_editor, Printouts::Card::Deadline, RecordPrintouts::Action::Print);
    });
}

void TfrmScadenzario::showHelp()
{
    TfrmGuida::showTopic(this, DiaryHelp::topic());
}

// Callers use the result without a null check, so every name passed in must be one of the editor's
// boxes.
QLineEdit *TfrmScadenzario::edit(const QString &name) const
{
    // Only the editor's own boxes: dialogs this window opens may have boxes
    // of the same names.
    return m_editor->findChild<QLineEdit *>(name);
}

// ---------------------------------------------------------------------------
// Showing, the alert, closing

QDate TfrmScadenzario::calendarDate() const
{
    return m_calendar->selectedDate();
}

// A showing by the program starts over: the start panel, the current year in the year box with the
// focus on it, and a fresh imminent-deadline check.
void TfrmScadenzario::showEvent(QShowEvent *event)
{
    ArchiveWindow::showEvent(event);
    if (event->spontaneous())
        return; // the window coming back from the task bar is not a new showing
    showStartPanel();
    // The year is zero-padded to four digits, so it passes btnApriClick's length check.
    m_anno->setText(QStringLiteral("%1").arg(Platform::clock().today().year(), 4, 10, QLatin1Char('0')));
    m_anno->setFocus(Qt::OtherFocusReason);
    runAlert();
}

void TfrmScadenzario::showStartPanel()
{
    setWindowTitle(kStartCaption);
    m_editor->setVisible(false);
    m_start->setVisible(true);
}

// Counts today's imminent deadlines in the file of the current calendar year, e.g. 2026 gives
// "2026.sca", whatever year is open in the editor; the banners, OK and the sound follow that
// count.
void TfrmScadenzario::runAlert()
{
    const QDate today = Platform::clock().today();
    const std::optional<int> imminent = DiaryRules::countImminent(S::yearFileName(today.year()), today);
    if (!imminent)
        return; // a damaged record or an access failure: the banners stay as they were
    // A count of zero gives the "none found" banner and a disabled OK; any count above zero gives
    // the other banner, an enabled OK and the sound.
    const bool any = *imminent > 0;
    m_presenti->setVisible(any);
    m_assenti->setVisible(!any);
    m_ok->setEnabled(any);
    if (any) {
        // The office's own sound in the archives' folder wins over the program's.
        const QString sound = AppPaths::ownOrProgramFile(QStringLiteral("Avviso.mp3"));
        // When no sound file is found, the alert is silent rather than an error.
        if (QFileInfo(sound).isFile())
            Platform::sound().play(sound);
    }
}

// Stops any alert sound still playing and returns the window to its start panel.
void TfrmScadenzario::beforeHandBack()
{
    Platform::sound().stop();
    showStartPanel();
}

// ---------------------------------------------------------------------------
// Start panel

void TfrmScadenzario::btnApriClick()
{
    // The length is checked on the raw text, before trimming: "26" is refused here, while "2026"
    // opens "2026.sca".
    if (m_anno->text().size() != 4) {
        Platform::messages().warning(this, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        m_anno->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString year = Text::trimmed(m_anno->text());
    // m_yearFile is the name inside the data folder; the hidden label gets the full path through
    // AppPaths::file.
    m_yearFile = S::yearFileName(year);
    m_file->setText(AppPaths::file(m_yearFile));
    m_lblAnno->setText(year);
    // The title becomes kYearCaption followed by the year, e.g. ending in "anno 2026".
    setWindowTitle(kYearCaption + year);
    // Each Apri makes a new navigator over the chosen file, replacing any earlier one. It shares
    // m_form and m_buffer with showRecord.
    m_navigator = std::make_unique<RecordNavigator>(this, m_position, m_yearFile, *m_form, m_buffer);
    // After each record the navigator shows, the date and time lists lose their selection but keep
    // their text.
    m_navigator->setAfterShow([this] { resetComboSelections(); });

    m_start->setVisible(false);
    m_editor->setVisible(true);
    // The editor is cleared after the panels switch, so a newly opened year starts on an empty
    // editor with the focus on the day box.
    clearEditor();
}

void TfrmScadenzario::btnOKClick()
{
    // The dialog is modal and lives on the stack. The imminent list takes today's date by itself,
    // so no date is passed to it.
    TfrmExpImminenti list(this);
    list.exec();
}

void TfrmScadenzario::btnGiornoClick()
{
    TfrmExpGiornaliere list(this);
    // The list reads the date given here, which is the calendar's selection at the moment of the
    // click.
    list.setCalendarDate(calendarDate());
    list.exec();
}

void TfrmScadenzario::btnMeseClick()
{
    TfrmExpMensili list(this);
    // Any day of the selected month will do: the list keeps the whole month of this date.
    list.setCalendarDate(calendarDate());
    list.exec();
}

void TfrmScadenzario::btnCodFiscClick()
{
    // Digits only go to the VAT number check, anything else to the tax code check.
    CheckDialogs::taxCode(this, edit(QStringLiteral("txtCodFisc"))->text());
}

// ---------------------------------------------------------------------------
// Editor

void TfrmScadenzario::resetComboSelections()
{
    // Used after loading a record, before saving and after each navigation, so no old list index
    // stays behind the text that is shown.
    for (QComboBox *box : {m_giorno, m_mese, m_ore, m_minuti})
        keepTextWithoutSelection(box);
}

void TfrmScadenzario::clearEditor()
{
    // Indexes are dropped first and the texts set afterwards: day and month empty, time 00:00.
    for (QComboBox *box : {m_giorno, m_mese, m_ore, m_minuti})
        box->setCurrentIndex(-1);
    m_giorno->setEditText(QString());
    m_mese->setEditText(QString());
    m_ore->setEditText(QStringLiteral("00"));
    m_minuti->setEditText(QStringLiteral("00"));
    // txtCosto is left out of the list of cleared names below because it gets "0,00" instead.
    edit(QStringLiteral("txtCosto"))->setText(QStringLiteral("0,00"));
    for (const char *name : {"txtAvviso", "txtCliente", "txtCodFisc", "txtRecapito", "txtOggetto",
                             "txtTipologia", "txtProtocollo", "txtApertura", "txtChiusura", "txtStato",
                             "txtConsulente", "txtDettagli", "txtOfficina", "txtContatto", "txtNote"})
        edit(QString::fromLatin1(name))->clear();
    m_daConfermare->setChecked(false);
    m_effettuata->setChecked(false);
    // An empty position marks the editor as holding no stored record.
    m_position->clear();
    m_giorno->setFocus(Qt::OtherFocusReason);
}

void TfrmScadenzario::cmdNuovoClick()
{
    clearEditor();
}

// Shows the message as plain or as a warning, puts the focus on the box to correct, and always
// returns false, so callers can write return void(failCheck(...)) on one line.
bool TfrmScadenzario::failCheck(const QString &message, QWidget *focus, bool plain)
{
    if (plain)
        Platform::messages().plain(this, message);
    else
        Platform::messages().warning(this, message);
    focus->setFocus(Qt::OtherFocusReason);
    return false;
}

void TfrmScadenzario::cmdSalvaClick()
{
    // Before a year is opened there is no navigator, so there is nothing to save to.
    if (!m_navigator)
        return;
    // Drops the list selections so that none stays behind the texts that are checked and saved.
    resetComboSelections();
    QLineEdit *costo = edit(QStringLiteral("txtCosto"));
    // An amount box left empty is saved as "0,00".
    if (Text::trimmed(costo->text()).isEmpty())
        costo->setText(QStringLiteral("0,00"));

    // Values are trimmed before checking, so a box holding only blanks counts as empty.
    const QString giorno = Text::trimmed(m_giorno->currentText());
    const QString ore = Text::trimmed(m_ore->currentText());
    const QString minuti = Text::trimmed(m_minuti->currentText());
    const auto empty = [this](const char *name) { return Text::trimmed(edit(QString::fromLatin1(name))->text()).isEmpty(); };
    const QString required = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");

    // Checks run in screen order and stop at the first failure: day, month, time, then notice,
    // client, subject and reason. A one-character day such as "5" is refused for not using two
    // digits.
    if (giorno.isEmpty())
        return void(failCheck(required + QStringLiteral("il giorno della scadenza."), m_giorno));
    if (giorno.size() < 2)
        return void(failCheck(required + QStringLiteral("il giorno della scadenza usando due cifre."), m_giorno));
    if (Text::trimmed(m_mese->currentText()).isEmpty())
        return void(failCheck(required + QStringLiteral("il mese della scadenza."), m_mese));
    // Emptiness of the hours and minutes is checked before their length, so an empty box gets the
    // "indicate" message, not the "two digits" one.
    if (ore.isEmpty())
        return void(failCheck(required + QStringLiteral("l'ora dell'appuntamento."), m_ore));
    if (minuti.isEmpty())
        return void(failCheck(required + QStringLiteral("i minuti dell'ora dell'appuntamento."), m_minuti));
    if (ore.size() < 2)
        return void(failCheck(required + QStringLiteral("l'ora dell'appuntamento usando due cifre."), m_ore));
    if (minuti.size() < 2)
        return void(failCheck(required + QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre."),
                              m_minuti));
    if (empty("txtAvviso"))
        return void(failCheck(required + QStringLiteral("i giorni di preavviso."), edit(QStringLiteral("txtAvviso"))));
    if (empty("txtCliente"))
        return void(failCheck(required + QStringLiteral("il nome del Cliente."), edit(QStringLiteral("txtCliente"))));
    if (empty("txtOggetto"))
        return void(failCheck(required + QStringLiteral("l'oggetto della pratica a cui la scadenza si riferisce."),
                              edit(QStringLiteral("txtOggetto"))));
    if (empty("txtDettagli"))
        return void(failCheck(required + QStringLiteral("la causale della scadenza."), edit(QStringLiteral("txtDettagli"))));

    // Ora is built from the two lists: "09" and "05" give "09:05".
    m_lblOra->setText(ore + u':' + minuti);

    // A month text that is not a month name gives 0 and is refused here.
    const int month = S::monthNumber(m_mese->currentText());
    if (month == 0)
        return void(failCheck(QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                             "Per poter salvare la scheda è necessario indicare una data valida."),
                              m_mese));
    // Data is built as dd/mm/yyyy from the day, the month number and the year label: "07", "Marzo"
    // and "2026" give "07/03/2026".
    m_lblData->setText(giorno + u'/' + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + u'/'
                       + Text::trimmed(m_lblAnno->text()));
    // Day and month together can still name a day that does not exist, such as "31/04/2026"; that
    // date is refused with a plain message and the focus goes to the day box.
    if (!DiaryRules::parseDate(m_lblData->text()).isValid())
        return void(failCheck(QStringLiteral("Attenzione: la data ") + m_lblData->text() + QStringLiteral(" non esiste.")
                                  + QStringLiteral("\n\r\n\r")
                                  + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida."),
                              m_giorno, true));

    // The navigator saves only when every check has passed, with kAppended and RecordCursor's
    // updated-record text as its two messages.
    m_navigator->save(kAppended, RecordCursor::updatedText());
}

void TfrmScadenzario::cmdDuplicaClick()
{
    // Only a stored record can be duplicated; the position label tells whether the editor holds
    // one.
    if (!RecordCursor::isStored(m_position->text())) {
        Platform::messages().warning(this, QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                          "soltanto dopo che questa è stata inserita in archivio."));
        return;
    }
    // Clearing the position turns the shown data into a record not yet stored, and every box
    // except the date and time keeps its value.
    m_position->clear();
    // Opens or creates the year file and closes it again at once, to learn whether the file can be
    // reached. If it cannot, an error is shown and the date and time boxes keep their values.
    try {
        ArchiveFile file(m_yearFile, S::Size);
        file.OpenOrCreate();
        file.Close();
    } catch (const ArchiveError &) {
        Platform::messages().error(this, RecordCursor::accessFailureText());
        return;
    }
    // Date and time are reset as in clearEditor: day and month empty, time 00:00.
    m_giorno->setCurrentIndex(-1);
    m_mese->setCurrentIndex(-1);
    m_ore->setCurrentIndex(-1);
    m_minuti->setCurrentIndex(-1);
    m_giorno->setEditText(QString());
    m_mese->setEditText(QString());
    m_ore->setEditText(QStringLiteral("00"));
    m_minuti->setEditText(QStringLiteral("00"));
    m_giorno->setFocus(Qt::OtherFocusReason);
    Platform::messages().information(this, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda "
                                                          "corrente.\n\r\n\rAl termine premere Salva per inserire la "
                                                          "scheda in archivio."));
}

void TfrmScadenzario::showRecord(const Record &record, int position)
{
    // Records of any other layout are ignored. The check compares layout addresses, which works
    // because layout() always returns the same static object.
    if (&record.layout() != &S::layout())
        return;
    // The bytes go into m_buffer, the same buffer the navigator uses, before the form shows them.
    m_buffer.setBytes(record.bytes());
    m_form->show(m_buffer);
    // The position shown is the one passed in, and from then on the record counts as stored for
    // Duplica.
    m_position->setText(QString::number(position));
    resetComboSelections();
}

void TfrmScadenzario::importCaseFields(const QHash<QString, QString> &fields)
{
    // Copies only the case fields present in the map, each into the box named "txt" followed by
    // the field, e.g. "Oggetto" into txtOggetto. Date, time, notice, reason, payment and flags
    // stay as they are.
    for (const char *name : {"Oggetto", "Tipologia", "Protocollo", "Apertura", "Chiusura", "Stato",
                             "Consulente", "Cliente", "Recapito", "CodFisc"}) {
        const QString field = QString::fromLatin1(name);
        // Each value is trimmed; the tax code box's text handler then also turns its value into
        // capitals.
        if (fields.contains(field))
            edit(QStringLiteral("txt") + field)->setText(Text::trimmed(fields.value(field)));
    }
}

void TfrmScadenzario::importRecord(const Record &caseRecord)
{
    // Only case records are taken; a record of any other layout leaves the editor untouched.
    if (&caseRecord.layout() != &SchedaPratica::layout())
        return;
    QHash<QString, QString> fields;
    // Uses the same ten field names as importCaseFields, each read from the case record by name.
    for (const char16_t *field : {u"Oggetto", u"Tipologia", u"Protocollo", u"Apertura", u"Chiusura",
                                  u"Stato", u"Consulente", u"Cliente", u"Recapito", u"CodFisc"})
        fields.insert(QString::fromUtf16(field), caseRecord.text(QStringView(field)));
    importCaseFields(fields);
}

void TfrmScadenzario::cmdTrovaClick()
{
    // The search is given the open year file, so it looks in the year shown in the editor.
    TfrmTrovaScadenzario search(this);
    search.setMemory(QStringLiteral("Scadenzario"));
    search.setYearFile(m_yearFile);
    search.exec();
}

void TfrmScadenzario::cmdImportaClick()
{
    // No year file is passed to the case search.
    TfrmTrovaPratica search(this);
    search.setMemory(QStringLiteral("scadenzario"));
    search.exec();
}

void TfrmScadenzario::cmdDaEffettuareClick()
{
    // Each flagged list gets the open year file before exec, because it reads the file at its
    // first showing.
    TfrmConfermati list(this);
    list.setYearFile(m_yearFile);
    list.exec();
}

void TfrmScadenzario::cmdEffettuateClick()
{
    TfrmNonConfermati list(this);
    list.setYearFile(m_yearFile);
    list.exec();
}

void TfrmScadenzario::cmdDaConfermareClick()
{
    TfrmDaConfermare list(this);
    list.setYearFile(m_yearFile);
    list.exec();
}

void TfrmScadenzario::cmdEsportaClick()
{
    // The export dialog reads the year file when it is shown, so the file is set before exec.
    TfrmExpScadenzario dialog(this);
    dialog.setYearFile(m_yearFile);
    dialog.exec();
}

} // namespace dossiera
