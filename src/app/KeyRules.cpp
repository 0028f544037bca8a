/*
 * Attaches small helper objects to widgets to give them keyboard, typing and hover behaviour:
 * Enter moving the focus, character filtering, upper-casing, a highlight that follows the focus,
 * and hint texts in a status strip. Each helper is a QObject parented to the widget it serves, so
 * it is deleted with that widget; most work as event filters installed by the public functions at
 * the end, and the others listen to textEdited. The widget on the other end (target, highlight,
 * strip) is held through QPointer, so if it is destroyed the helper stops acting on it.
 */
#include "app/KeyRules.h"

#include "storage/Text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace dossiera::KeyRules {

namespace {

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

class EnterMover : public QObject {
public:
    EnterMover(QWidget *from, QWidget *to) : QObject(from), m_to(to) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Enter is consumed even when the target is gone, so the watched widget never sees it.
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
            if (m_to)
                m_to->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_to;
};

class CharacterFilter : public QObject {
public:
    CharacterFilter(QLineEdit *box, Filter filter) : QObject(box), m_box(box), m_filter(std::move(filter))
    {
        // Pasted or programmatic text is cleaned too.
        connect(box, &QLineEdit::textEdited, this, &CharacterFilter::clean);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab is blocked only when the filter asks for it; otherwise it moves the focus as usual.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return m_filter.swallowTab;
        // Clipboard, select-all and undo shortcuts may carry text of their own, so they pass
        // untouched; pasted text is cleaned afterwards in clean().
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy)
            || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::SelectAll)
            || key->matches(QKeySequence::Undo))
            return false;
        const QString text = key->text();
        // Control characters (below 32, and 127) come from editing keys such as Backspace, not
        // from typed text.
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false; // editing and movement keys
        // One refused character in the key's text drops the whole key press.
        for (QChar c : text) {
            if (!accepts(c))
                return true;
        }
        return false;
    }

private:
    bool accepts(QChar c) const
    {
        return (m_filter.digits && c >= u'0' && c <= u'9') || m_filter.allowed.contains(c);
    }

    void clean(const QString &text)
    {
        QString kept;
        for (QChar c : text) {
            if (accepts(c))
                kept.append(c);
        }
        if (kept != text) {
            // The cursor moves back by the number of removed characters, as if all of them were
            // before it: "12a3" with the cursor at 4 keeps "123" and puts the cursor at 3; the min
            // keeps it inside the new text.
            const int cursor = std::max<int>(0, m_box->cursorPosition() - int(text.size() - kept.size()));
            // setText does not emit textEdited, so clean() is not called again.
            m_box->setText(kept);
            m_box->setCursorPosition(std::min<int>(cursor, int(kept.size())));
        }
    }

    QLineEdit *m_box;
    Filter m_filter;
};

class UpperCaser : public QObject {
public:
    explicit UpperCaser(QLineEdit *box) : QObject(box), m_box(box)
    {
        connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
            const QString upper = Text::upperAZ(text);
            if (upper != text) {
                // setText puts the cursor at the end, so its place is saved and restored.
                const int cursor = m_box->cursorPosition();
                m_box->setText(upper);
                m_box->setCursorPosition(cursor);
            }
        });
    }

private:
    QLineEdit *m_box;
};

class FocusHighlighter : public QObject {
public:
    FocusHighlighter(QWidget *box, QWidget *highlight) : QObject(box), m_highlight(highlight) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_highlight)
            return false;
        if (event->type() == QEvent::FocusIn)
            m_highlight->setVisible(true);
        else if (event->type() == QEvent::FocusOut)
            m_highlight->setVisible(false);
        return false;
    }

private:
    QPointer<QWidget> m_highlight;
};

class HintWriter : public QObject {
public:
    HintWriter(QWidget *control, QLabel *strip, QString hint)
        : QObject(control), m_strip(strip), m_hint(std::move(hint))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_strip && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
            m_strip->setText(m_hint);
        return false;
    }

private:
    QPointer<QLabel> m_strip;
    QString m_hint;
};

} // namespace

void enterMovesTo(QWidget *from, QWidget *to)
{
    from->installEventFilter(new EnterMover(from, to));
}

void enterRing(const QList<QWidget *> &ring)
{
    // Each widget hands Enter to the next and the last wraps to the first: with three widgets, 0
    // goes to 1, 1 to 2 and 2 to 0; a single widget points at itself.
    for (qsizetype i = 0; i < ring.size(); ++i)
        enterMovesTo(ring.at(i), ring.at((i + 1) % ring.size()));
}

void acceptOnly(QLineEdit *box, const Filter &filter)
{
    box->installEventFilter(new CharacterFilter(box, filter));
}

void upperCaseTyping(QLineEdit *box)
{
    new UpperCaser(box);
}

void highlightWhileFocused(QWidget *box, QWidget *highlight)
{
    // Starts the highlight in step with the current focus, since the filter only reacts to later
    // focus changes.
    highlight->setVisible(box->hasFocus());
    box->installEventFilter(new FocusHighlighter(box, highlight));
}

void hint(QLabel *strip, QWidget *control, const QString &text)
{
    // Mouse tracking makes the control receive MouseMove without a button held, so the hint is
    // written again whenever the pointer moves over it.
    control->setMouseTracking(true);
    control->installEventFilter(new HintWriter(control, strip, text));
}

void clearHintOver(QLabel *strip, QWidget *background)
{
    // An empty hint over the background clears the strip when the pointer moves onto it.
    hint(strip, background, QString());
}

} // namespace dossiera::KeyRules
