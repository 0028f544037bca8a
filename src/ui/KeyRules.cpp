/*
 * Adds keyboard, focus and mouse-hover behaviour to existing widgets by attaching small QObject
 * helpers to them, as event filters or as receivers of their signals. Each helper is created with
 * the widget it serves as its parent, so it is deleted with that widget; the public functions only
 * create and install the helpers. An event filter returns true only to swallow a key, and every
 * other filter only observes and returns false. The text rules rewrite the box with setText and
 * then put the cursor back, and QLineEdit does not emit textEdited for setText, so those rewrites
 * do not trigger themselves again.
 */
#include "ui/KeyRules.h"

#include "storage/Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QPointer>

#include <algorithm>

namespace dossiera::KeyRules {

namespace {

// Covers both the main Return key and the keypad's Enter.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// m_to is a QPointer: if the target is deleted, Enter is still swallowed but the focus stays where
// it is.
class EnterMover : public QObject {
public:
    EnterMover(QWidget *from, QWidget *to) : QObject(from), m_to(to) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
            if (m_to)
                m_to->setFocus(Qt::OtherFocusReason);
            // Enter is consumed even without a target, so neither the widget nor its parents ever
            // see it.
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> m_to;
};

// The view is both the watched object and the parent, so m_view lives as long as the filter does.
class EnterPicker : public QObject {
public:
    EnterPicker(QAbstractItemView *view, std::function<void()> pick)
        : QObject(view), m_view(view), m_pick(std::move(pick))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's Enter carries KeypadModifier, which is masked out so both Enter keys
        // qualify; Shift+Enter, Ctrl+Enter and the like pass on untouched.
        if (!isEnter(key) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const QItemSelectionModel *selection = m_view->selectionModel();
        if (selection && selection->hasSelection())
            m_pick();
        // The key is consumed even when nothing is selected, so Enter on an empty selection has no
        // effect at all.
        return true;
    }

private:
    QAbstractItemView *m_view;
    std::function<void()> m_pick;
};

// Works on two paths: the key filter blocks rejected characters as they are typed, and clean
// strips them from whatever textEdited reports, such as pasted text.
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
        // Returning true keeps the focus in the box; returning false lets Tab move on as usual.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return m_filter.swallowTab;
        // Clipboard, select-all and undo shortcuts pass whatever text they carry; text they bring
        // in is cleaned afterwards by clean.
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy)
            || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::SelectAll)
            || key->matches(QKeySequence::Undo))
            return false;
        const QString text = key->text();
        // Key texts below 32 or equal to 127 belong to editing keys (Backspace gives 8, Enter 13,
        // Delete 127), and arrows give empty text, so these keys always work.
        if (text.isEmpty() || text.at(0).unicode() < 32 || text.at(0).unicode() == 127)
            return false; // editing and movement keys
        // A single rejected character blocks the whole key: with digits only, "5" passes and "a"
        // is swallowed.
        for (QChar c : text) {
            if (!accepts(c))
                return true;
        }
        return false;
    }

private:
    bool accepts(QChar c) const
    {
        // Only ASCII 0-9 count as digits; any other accepted character must be listed in allowed.
        return (m_filter.digits && c >= u'0' && c <= u'9') || m_filter.allowed.contains(c);
    }

    void clean(const QString &text)
    {
        QString kept;
        for (QChar c : text) {
            // keptWhenPasted is tested only here, so those characters survive a paste but are
            // still blocked as keys.
            if (accepts(c) || m_filter.keptWhenPasted.contains(c))
                kept.append(c);
        }
        if (kept != text) {
            // The cursor moves back by the number of removed characters and is clamped at 0:
            // "12a3" with the cursor at 4 becomes "123" with the cursor at 3.
            const int cursor = std::max<int>(0, m_box->cursorPosition() - int(text.size() - kept.size()));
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
            // Runs on user edits only; the cursor is put back at the same index after the
            // replacement.
            const QString upper = Text::upperAZ(text);
            if (upper != text) {
                const int cursor = m_box->cursorPosition();
                m_box->setText(upper);
                m_box->setCursorPosition(cursor);
            }
        });
    }

private:
    QLineEdit *m_box;
};

// When both rules are installed on a box, this must be connected after UpperCaser so that it runs
// second on the same edit.
class Trimmer : public QObject {
public:
    explicit Trimmer(QLineEdit *box) : QObject(box), m_box(box)
    {
        // Reads the box rather than the signal's text, so that a rule that
        // changed the text before this one (upper-casing) is kept.
        connect(box, &QLineEdit::textEdited, this, [this] {
            const QString text = m_box->text();
            const QString trimmed = Text::trimmed(text);
            if (trimmed == text)
                return;
            qsizetype leading = 0;
            // Counts the leading characters with codes up to 32, so the cursor can move back by
            // that many: "  ab" with the cursor at 4 gives "ab" with the cursor at 2.
            while (leading < text.size() && text.at(leading).unicode() <= 32)
                ++leading;
            // The clamp keeps the cursor between 0 and the trimmed length, even if the cursor was
            // inside the blanks removed at the end.
            const qsizetype cursor = std::clamp<qsizetype>(m_box->cursorPosition() - leading, 0,
                                                           trimmed.size());
            m_box->setText(trimmed);
            m_box->setCursorPosition(int(cursor));
        });
    }

private:
    QLineEdit *m_box;
};

// Replaces the box's text by `tidy` of it when that differs, keeping the
// cursor where it was relative to the text that stays.
void retouch(QLineEdit *box, const QString &tidy)
{
    const QString text = box->text();
    if (tidy == text)
        return;
    int cursor = box->cursorPosition();
    // When tidy is no longer than text, text is assumed to have lost characters at its front; a
    // longer tidy leaves the cursor alone.
    if (tidy.size() <= text.size()) {
        // Trimming removed characters in front of the cursor: move it back.
        const qsizetype lead = Text::upperAZ(text).indexOf(Text::upperAZ(tidy));
        if (lead > 0)
            cursor -= int(std::min<qsizetype>(lead, cursor));
    }
    box->setText(tidy);
    box->setCursorPosition(std::min<int>(cursor, int(tidy.size())));
}

// Trims first, then upper-cases the trimmed text.
QString tidied(const QString &text, bool upperCase)
{
    const QString trimmed = Text::trimmed(text);
    return upperCase ? Text::upperAZ(trimmed) : trimmed;
}

// Focus events of a combo's editor reach the combo box, its focus proxy.
QWidget *focusOwner(QWidget *box)
{
    return box->focusProxy() ? box->focusProxy() : box;
}

class KeyReleaseUpperCaser : public QObject {
public:
    explicit KeyReleaseUpperCaser(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            retouch(m_box, Text::upperAZ(m_box->text()));
        return false;
    }

private:
    QLineEdit *m_box;
};

// The filter is installed on focusOwner(box), so the focus-out of a combo box editor is seen on
// the combo box itself.
class LeaveTidier : public QObject {
public:
    LeaveTidier(QLineEdit *box, bool upperCase) : QObject(box), m_box(box), m_upper(upperCase) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            retouch(m_box, tidied(m_box->text(), m_upper));
        return false;
    }

private:
    QLineEdit *m_box;
    bool m_upper;
};

class SelectionResetter : public QObject {
public:
    explicit SelectionResetter(QComboBox *combo) : QObject(combo), m_combo(combo) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && m_combo->currentIndex() >= 0) {
            const QString text = m_combo->currentText();
            // Saves the text first because leaving the selection empty empties the editor; the
            // text is then written back.
            m_combo->setCurrentIndex(-1); // clears the editor too
            m_combo->setEditText(text);
        }
        return false;
    }

private:
    QComboBox *m_combo;
};

class FocusHighlighter : public QObject {
public:
    FocusHighlighter(QWidget *box, QWidget *highlight) : QObject(box), m_highlight(highlight) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Once the highlight has been deleted, the QPointer is null and events pass by untouched.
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
        // MouseMove arrives without a pressed button only because hint() turns on mouse tracking;
        // Enter alone would not rewrite the strip after another control's hint.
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

void enterPicks(QAbstractItemView *view, std::function<void()> pick)
{
    view->installEventFilter(new EnterPicker(view, std::move(pick)));
}

void enterRing(const QList<QWidget *> &ring)
{
    // The modulo sends the last widget back to the first. A one-item ring points at itself, so
    // Enter is swallowed and the focus stays; an empty ring installs nothing.
    for (qsizetype i = 0; i < ring.size(); ++i)
        enterMovesTo(ring.at(i), ring.at((i + 1) % ring.size()));
}

void acceptOnly(QLineEdit *box, const Filter &filter)
{
    box->installEventFilter(new CharacterFilter(box, filter));
}

void cardNumber(QLineEdit *box, bool swallowTab)
{
    // Digits only from keys, with a blank kept only from pasted text. The trimmer, connected after
    // the filter, reads the cleaned box text and drops the blanks at the ends.
    acceptOnly(box, Filter{QString(), true, swallowTab, QStringLiteral(" ")});
    trimWhileTyping(box);
}

void upperCaseTyping(QLineEdit *box)
{
    // No pointer is kept: the box owns the helper, and the connection lasts as long as both exist.
    new UpperCaser(box);
}

void trimWhileTyping(QLineEdit *box)
{
    new Trimmer(box);
}

void upperCaseOnKeyRelease(QLineEdit *box)
{
    box->installEventFilter(new KeyReleaseUpperCaser(box));
    // textEdited also covers pastes made with the mouse, where no key is released in the box.
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [box](const QString &text) { retouch(box, Text::upperAZ(text)); });
}

void tidyOnChange(QLineEdit *box, bool upperCase)
{
    // textChanged fires on setText too, so retouch re-enters once with the tidied text, finds
    // nothing to change and returns.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, upperCase](const QString &text) {
        retouch(box, tidied(text, upperCase));
    });
}

void tidyOnLeave(QLineEdit *box, bool upperCase)
{
    focusOwner(box)->installEventFilter(new LeaveTidier(box, upperCase));
}

void resetSelectionOnFocus(QComboBox *combo)
{
    combo->installEventFilter(new SelectionResetter(combo));
}

void highlightWhileFocused(QWidget *box, QWidget *highlight)
{
    // Sets the starting state by hand, because the filter only sees later focus changes.
    highlight->setVisible(box->hasFocus());
    box->installEventFilter(new FocusHighlighter(box, highlight));
}

void hint(QLabel *strip, QWidget *control, const QString &text)
{
    control->setMouseTracking(true);
    // A button ignores a move without a pressed button, and Qt would then pass
    // it on to the panel behind, whose own (empty) hint would wipe this one.
    if (!text.isEmpty())
        control->setAttribute(Qt::WA_NoMousePropagation);
    // An empty hint leaves propagation on, so a background control writes an empty string and
    // clears the strip.
    control->installEventFilter(new HintWriter(control, strip, text));
}

void clearHintOver(QLabel *strip, QWidget *background)
{
    hint(strip, background, QString());
}

} // namespace dossiera::KeyRules
