/*
 * Builds the widgets that the archive screens share and wires their behaviour through two private
 * helper objects. command() and its wrappers make picture buttons that write their hint into a
 * strip label and take a standard shortcut looked up by object name. passCommandKeys() installs
 * one shared CommandKeys filter on the window's focusable widgets so that those shortcuts win over
 * an edit box that wants the same keys. addField() combines labelBox() and highlighted(): each box
 * gets its caption's words as its accessible name, plus a highlight frame that a HighlightFollower
 * keeps beside it as a sibling. highlightOf() later finds that frame by the same "eff" naming
 * rule.
 */
#include "ui/ArchiveKit.h"

#include "ui/KeyRules.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dossiera::ArchiveKit {

namespace {

// Gap in pixels between a box and its highlight rectangle. It both grows the rectangle and sets
// the margins of the layout highlighted() returns, so the rectangle always fits in the space
// reserved around the box.
constexpr int kHighlightMargin = 3;

// Keeps the highlight rectangle around its box and behind it, as the box's
// sibling: it follows the box to its parent, its place and its size.
class HighlightFollower : public QObject {
public:
    // Being the box's child, the follower is destroyed with the box. Calling follow() at once
    // gives a box that already has a parent its rectangle straight away.
    HighlightFollower(QWidget *box, QFrame *rect) : QObject(box), m_box(box), m_rect(rect)
    {
        box->installEventFilter(this);
        follow();
    }
    ~HighlightFollower() override
    {
        // A box destroyed before it ever had a parent widget leaves the rectangle parentless, with
        // no owner to delete it. The QPointer turns a rectangle already deleted by its parent into
        // null, so it is not deleted twice.
        if (m_rect && !m_rect->parent())
            delete m_rect.data(); // the box never got a parent to own it
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ParentChange:
            follow();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        // The box still receives every event, because the filter only watches.
        return false;
    }

private:
    void follow()
    {
        if (!m_rect)
            return;
        // setParent() hides a widget, so the shown state is saved first and restored afterwards. A
        // rectangle with no parent is kept hidden so that it never appears as a window of its own.
        if (m_rect->parentWidget() != m_box->parentWidget()) {
            const bool shown = !m_rect->isHidden();
            m_rect->setParent(m_box->parentWidget());
            m_rect->setVisible(shown && m_rect->parentWidget());
        }
        place();
    }

    void place()
    {
        if (!m_rect)
            return;
        const int m = kHighlightMargin;
        // For example, a box at (10,20) sized 100x24 gets a rectangle at (7,17) sized 106x30.
        m_rect->setGeometry(m_box->geometry().adjusted(-m, -m, m, m));
        // Restacking works only among siblings, so it needs a parent. Putting the rectangle under
        // the box keeps it from covering the box it frames.
        if (m_rect->parentWidget())
            m_rect->stackUnder(m_box);
    }

    QWidget *m_box;
    QPointer<QFrame> m_rect;
};

// Lets a command's shortcut past the box that has the focus: a box asks
// first whether it wants a key for itself (an edit box takes Ctrl+Home and
// Ctrl+End), and the answer here is no for the keys of a command the user
// can see.
class CommandKeys : public QObject {
public:
    // Named so that passCommandKeys() finds this filter among the window's children and reuses it
    // instead of adding a second one.
    explicit CommandKeys(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(QStringLiteral("commandKeys"));
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt sends ShortcutOverride to the focus widget before it fires a shortcut, and a widget
        // that accepts it keeps the key. Ignoring it here and returning true stops the box from
        // seeing it, so the shortcut fires.
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool functionKey = key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35;
        // Ctrl+Home or F1 go on to the check. A plain letter, or Shift+Home, returns here
        // untouched.
        if (!functionKey && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false; // plain typing
        const QKeySequence keys(key->keyCombination());
        const auto buttons = m_window->findChildren<QToolButton *>();
        for (const QToolButton *button : buttons) {
            // Only a button that is visible and enabled counts. If the button with Ctrl+Home is
            // hidden, the edit box keeps Ctrl+Home for itself.
            if (button->shortcut() == keys && button->isVisible() && button->isEnabled()) {
                event->ignore(); // the box does not want it: the command gets it
                return true;
            }
        }
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

// For example, "nuovo" becomes ":/commands/nuovo.svg".
QString commandPicture(const QString &name)
{
    if (name.startsWith(QLatin1StringView(":/")))
        return name; // a screen's own picture
    return QStringLiteral(":/commands/%1.svg").arg(name);
}

QToolButton *command(QWidget *parent, const QString &objectName, const QString &picture,
                     const QString &caption, const QString &hint, QLabel *strip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(commandPicture(picture)));
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    // With no caption, the button shows only its picture.
    button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    // The button never takes the focus, so clicking it leaves the focus in the box being edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(62);
    // Screen readers announce the caption (or, for a bare picture, its hint)
    // and read the hint as the description; the tooltip repeats the hint.
    button->setAccessibleName(caption.isEmpty() ? hint : caption);
    button->setAccessibleDescription(hint);
    button->setToolTip(hint);
    if (strip)
        KeyRules::hint(strip, button, hint);
    // Must come after the description is set, because setShortcut() reads the accessible
    // description to append the keys. An unknown name yields an empty sequence, so no shortcut is
    // set.
    if (const QKeySequence keys = standardShortcut(objectName); !keys.isEmpty())
        setShortcut(button, keys);
    return button;
}

void setShortcut(QToolButton *button, const QKeySequence &keys)
{
    button->setShortcut(keys);
    const QString hint = button->accessibleDescription();
    // For example, a hint "Salva" with Ctrl+S becomes "Salva (Ctrl+S)" on platforms that write
    // keys that way. The strip still shows the bare hint, since its text was handed over by
    // command() earlier.
    const QString withKeys =
        QStringLiteral("%1 (%2)").arg(hint, keys.toString(QKeySequence::NativeText));
    button->setToolTip(withKeys);
    button->setAccessibleDescription(withKeys);
}

QKeySequence standardShortcut(const QString &objectName)
{
    // Built once, on the first call. value() returns an empty sequence for any name that is not
    // listed.
    static const QHash<QString, QKeySequence> shortcuts = {
        {QStringLiteral("cmdNuovo"), QKeySequence(Qt::CTRL | Qt::Key_N)},
        {QStringLiteral("cmdSalva"), QKeySequence(Qt::CTRL | Qt::Key_S)},
        {QStringLiteral("cmdTrova"), QKeySequence(Qt::CTRL | Qt::Key_F)},
        {QStringLiteral("cmdStampa"), QKeySequence(Qt::CTRL | Qt::Key_P)},
        {QStringLiteral("cmdPrimo"), QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {QStringLiteral("cmdUltimo"), QKeySequence(Qt::CTRL | Qt::Key_End)},
        {QStringLiteral("cmdIndietro"), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        {QStringLiteral("cmdAvanti"), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        {QStringLiteral("cmdGuida"), QKeySequence(Qt::Key_F1)},
    };
    return shortcuts.value(objectName);
}

void passCommandKeys(QWidget *window)
{
    // Only a direct child named "commandKeys" is reused, so repeated calls share one filter.
    QObject *filter = window->findChild<QObject *>(QStringLiteral("commandKeys"),
                                                   Qt::FindDirectChildrenOnly);
    if (!filter)
        filter = new CommandKeys(window);
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Command buttons have no focus policy, so they are skipped; only boxes that can hold the
        // focus get the filter.
        if (widget->focusPolicy() != Qt::NoFocus)
            widget->installEventFilter(filter); // once: installing again only moves it first
    }
}

QToolButton *smallCommand(QWidget *parent, const QString &objectName, const QString &picture,
                          const QString &hint, QLabel *strip)
{
    // An empty caption makes command() build an icon-only button whose accessible name is the
    // hint.
    QToolButton *button = command(parent, objectName, picture, QString(), hint, strip);
    button->setIconSize(QSize(20, 20));
    // Undoes the 62-pixel minimum width set by command(), so the button can sit tightly beside a
    // box.
    button->setMinimumWidth(0);
    return button;
}

QPushButton *pushButton(QWidget *parent, const QString &objectName, const QString &picture,
                        const QString &text)
{
    auto *button = new QPushButton(QIcon(commandPicture(picture)), text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

CommandBar::CommandBar(QWidget *parent, QLabel *strip)
    : QFrame(parent), m_strip(strip), m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("panComandi"));
    setFrameShape(QFrame::StyledPanel);
    // The selector names the object, so only the bar itself gets the gradient and border. Child
    // frames such as the separators keep their own look, which is why the name set above must
    // match.
    setStyleSheet(QStringLiteral(
        "QFrame#panComandi { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffffff, stop:1 #e6eef7); border: 1px solid #b8c7d9; border-radius: 5px; }"));
    m_row->setContentsMargins(6, 4, 6, 4);
    m_row->setSpacing(2);
    // The strip is remembered, so every button added later writes its hint into the same strip.
    if (strip)
        KeyRules::clearHintOver(strip, this);
}

QToolButton *CommandBar::add(const QString &objectName, const QString &picture,
                             const QString &caption, const QString &hint)
{
    QToolButton *button = command(this, objectName, picture, caption, hint, m_strip);
    // Buttons appear left to right in the order they are added.
    m_row->addWidget(button);
    return button;
}

void CommandBar::addSeparator()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setStyleSheet(QStringLiteral("color: #b8c7d9;"));
    m_row->addWidget(line);
}

void CommandBar::addStretch()
{
    // Pushes everything added after it to the right end of the bar.
    m_row->addStretch(1);
}

void CommandBar::addWidget(QWidget *widget)
{
    m_row->addWidget(widget, 0, Qt::AlignVCenter);
}

QLabel *hintStrip(QWidget *parent, const QString &initialText)
{
    auto *strip = new QLabel(initialText, parent);
    // The style sheet below matches this object name.
    strip->setObjectName(QStringLiteral("panInfo"));
    strip->setFrameShape(QFrame::StyledPanel);
    strip->setFrameShadow(QFrame::Sunken);
    strip->setMinimumHeight(26);
    strip->setContentsMargins(8, 2, 8, 2);
    strip->setStyleSheet(QStringLiteral("QLabel#panInfo { background: #f7fafc; color: #1a365d; }"));
    return strip;
}

QLabel *positionLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblPosizione"));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(56);
    label->setFrameShape(QFrame::StyledPanel);
    label->setStyleSheet(QStringLiteral("QLabel#lblPosizione { background: white; font-weight: bold; }"));
    return label;
}

QGroupBox *section(QWidget *parent, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    // Group-box rules also reach nested widgets. The "QGroupBox QLabel" rule keeps the captions
    // inside the section from inheriting the bold title colour.
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { font-weight: bold; color: #1a365d; border: 1px solid #b8c7d9; border-radius: 5px;"
        " margin-top: 10px; padding: 6px 4px 4px 4px; background: #f4f8fc; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; }"
        "QGroupBox QLabel { font-weight: normal; color: #2d3748; }"));
    return box;
}

QLineEdit *edit(QWidget *parent, const QString &objectName, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setMaxLength(maxLength);
    return box;
}

QComboBox *comboEdit(QWidget *parent, const QString &objectName, int maxLength,
                     const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // Enter never adds the typed text to the list of items.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Starts with no item chosen, so the box is empty.
    box->setCurrentIndex(-1);
    box->lineEdit()->setMaxLength(maxLength);
    // What is typed stays as typed: no item is completed into the box, nor
    // chosen by Enter; an item comes in only when picked from the list.
    box->setCompleter(nullptr);
    return box;
}

QLabel *hiddenLabel(QWidget *parent, const QString &objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setVisible(false);
    return label;
}

void labelBox(QLabel *caption, QWidget *box)
{
    caption->setBuddy(box);
    // The words as read: no mnemonic marks ("&&" is one "&"), no closing colon.
    const QString text = caption->text();
    QString words;
    // An "&" takes the next character literally: "&Cognome:" becomes "Cognome:" and "R&&D" becomes
    // "R&D". An "&" at the very end has no next character, so it is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size())
            ++i;
        words += text.at(i);
    }
    // Trimming before the colon check also drops the colon from "Nome: ". Trimming again
    // afterwards cleans up "Nome :".
    words = words.trimmed();
    if (words.endsWith(u':'))
        words.chop(1);
    box->setAccessibleName(words.trimmed());
}

QLayout *highlighted(QWidget *box)
{
    // Created without a parent; HighlightFollower gives it the box's parent as soon as the box has
    // one.
    auto *rect = new QFrame;
    // mid(3) drops the first three characters whatever they are, so a box "txtCognome" gets
    // "effCognome". highlightOf() relies on the same rule.
    rect->setObjectName(QStringLiteral("eff") + box->objectName().mid(3));
    rect->setStyleSheet(QStringLiteral("background: #fde047; border-radius: 3px;"));
    new HighlightFollower(box, rect);
    QWidget *focusTarget = box;
    if (auto *combo = qobject_cast<QComboBox *>(box); combo && combo->lineEdit())
        focusTarget = combo; // the combo reports focus for its editor
    KeyRules::highlightWhileFocused(focusTarget, rect);
    auto *place = new QHBoxLayout;
    const int m = kHighlightMargin;
    // The margins reserve room around the box for the rectangle, which extends by the same amount.
    place->setContentsMargins(m, m, m, m);
    place->addWidget(box);
    return place;
}

QFrame *highlightOf(QWidget *box)
{
    QWidget *holder = box->parentWidget();
    // Returns null when the box has no parent, or when its parent has no direct child with the
    // matching name.
    return holder ? holder->findChild<QFrame *>(QStringLiteral("eff") + box->objectName().mid(3),
                                                Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QWidget *addField(QGridLayout *grid, int row, int column, const QString &label, QWidget *box,
                  int columnSpan, const QList<QWidget *> &beside, bool boxStretches)
{
    // The cell has no parent until the grid adds it. When it gets one, the box moves inside the
    // cell and its follower moves the rectangle along.
    auto *cell = new QWidget;
    auto *layout = new QVBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *caption = new QLabel(label, cell);
    caption->setContentsMargins(3, 0, 0, 0);
    labelBox(caption, box);
    layout->addWidget(caption);
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    // A stretching box takes the spare width. Otherwise the stretch added below takes it, and the
    // box keeps its own width.
    line->addLayout(highlighted(box), boxStretches ? 1 : 0);
    for (QWidget *w : beside)
        line->addWidget(w, 0, Qt::AlignVCenter);
    if (!boxStretches)
        line->addStretch(1);
    layout->addLayout(line);
    // The cell is one row high and spans columnSpan columns.
    grid->addWidget(cell, row, column, 1, columnSpan);
    return cell;
}

} // namespace dossiera::ArchiveKit
