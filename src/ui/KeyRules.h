#pragma once
// The keyboard and focus rules of the data-entry screens, written once:
// Enter moving the focus along a chain, boxes that accept only some
// characters, boxes that upper-case what is typed, the highlight rectangle of
// the box with the focus, and the hint strip that explains a command picture
// while the mouse is over it.

#include <QObject>
#include <QString>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace dossiera::KeyRules {

// Enter (and the keypad's Enter) in `from` moves the focus to `to` and is
// swallowed. `to` may be a button: the focus lands on it, nothing is pressed.
void enterMovesTo(QWidget *from, QWidget *to);
// enterMovesTo along the list, the last one back to the first.
void enterRing(const QList<QWidget *> &ring);

// Enter (and the keypad's Enter) on the view's selected row runs `pick`, as a
// double click on it does; the key goes no further (it never presses the
// dialog's default button). With no row selected it does nothing.
void enterPicks(QAbstractItemView *view, std::function<void()> pick);

struct Filter {
    QString allowed;         // characters accepted besides those of the box kind
    bool digits = true;      // accept 0-9
    bool swallowTab = false; // Tab is swallowed too (the focus stays)
    QString keptWhenPasted;  // characters kept from pasted text, not from keys
};
// The box accepts only the allowed characters, typed or pasted; every other
// printable key is discarded. Editing keys (Backspace, Delete, arrows, Home,
// End, Enter) keep working.
void acceptOnly(QLineEdit *box, const Filter &filter);
inline void digitsOnly(QLineEdit *box, bool swallowTab = false)
{
    acceptOnly(box, Filter{QString(), true, swallowTab});
}

// A credit card number: only digits are typed, but a number pasted in keeps
// the blanks between its groups ("4111 1111 1111 1111"), not those at its ends.
void cardNumber(QLineEdit *box, bool swallowTab = false);

// Letters a-z typed or pasted into the box become A-Z.
void upperCaseTyping(QLineEdit *box);

// Blanks at both ends of what is typed or pasted into the box are removed at
// once. Install it after upperCaseTyping when a box has both.
void trimWhileTyping(QLineEdit *box);

// After every key released in the box, its whole text is replaced by its
// upper-case form (a-z only); text pasted with the mouse is upper-cased too.
void upperCaseOnKeyRelease(QLineEdit *box);

// After every change, typed or set, the text is replaced by its trimmed form,
// upper-cased (a-z only) when asked: a blank typed at either end disappears
// at once. For the editor of a combo box pass combo->lineEdit().
void tidyOnChange(QLineEdit *box, bool upperCase);
// Leaving the box trims its text again (and upper-cases it when asked).
void tidyOnLeave(QLineEdit *box, bool upperCase);

// Each time the combo box is about to take the focus its list selection is
// reset to none; the text in its editor stays.
void resetSelectionOnFocus(QComboBox *combo);

// `highlight` (an eff... rectangle, hidden at start) is shown while `box` has
// the focus and hidden when it loses it.
void highlightWhileFocused(QWidget *box, QWidget *highlight);

// Moving the mouse over `control` writes `hint` into the strip; moving it
// over `background` clears the strip.
void hint(QLabel *strip, QWidget *control, const QString &hint);
void clearHintOver(QLabel *strip, QWidget *background);

} // namespace dossiera::KeyRules
