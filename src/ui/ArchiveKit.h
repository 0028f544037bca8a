#pragma once
// Building blocks shared by the archive screens, so that the client, case and
// diary windows look and behave alike: command pictures with their hint in
// the strip, the hint strip itself, the position label, section frames, and
// edit boxes with their highlight rectangle.
//
// Command pictures (":/commands/<name>.svg"): nuovo salva duplica primo
// indietro avanti ultimo trova ricontatta allega esporta stampa anteprima pdf
// guida esci urgenti cartella documenti importa oggi email controlla elenco
// pagamenti appuntamenti.

#include <QList>
#include <QString>

#include <QFrame>

class QComboBox;
class QHBoxLayout;
class QLayout;
class QKeySequence;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace dossiera::ArchiveKit {

QString commandPicture(const QString &name);

// A picture button named objectName, with a short caption under the picture
// (may be empty) and its hint written into the strip while the mouse is over it.
QToolButton *command(QWidget *parent, const QString &objectName, const QString &picture,
                     const QString &caption, const QString &hint, QLabel *strip);
// Gives a command picture a keyboard shortcut, shown in its tooltip and its
// accessible description (the hint in the strip stays as it is).
void setShortcut(QToolButton *button, const QKeySequence &keys);
// The standard shortcut of a command picture by its name, which command()
// gives it: Ctrl+N cmdNuovo, Ctrl+S cmdSalva, Ctrl+F cmdTrova, Ctrl+P
// cmdStampa, Ctrl+Home/Ctrl+End cmdPrimo/cmdUltimo, Ctrl+PgUp/Ctrl+PgDown
// cmdIndietro/cmdAvanti, F1 cmdGuida. None for the others (cmdEsci has none:
// no key closes a window with unsaved typing).
QKeySequence standardShortcut(const QString &objectName);
// The shortcuts of the window's command pictures work also while a box has
// the focus that would take the keys for itself (Ctrl+Home in an edit box).
// Covers the boxes that exist when called; calling again adds new ones.
void passCommandKeys(QWidget *window);
// A small picture button placed beside a box (check buttons, today buttons).
QToolButton *smallCommand(QWidget *parent, const QString &objectName, const QString &picture,
                          const QString &hint, QLabel *strip);

// A dialog's push button with a picture (a name as for command) before its
// text. It is never the default button: Enter in a box does not press it.
QPushButton *pushButton(QWidget *parent, const QString &objectName, const QString &picture,
                        const QString &text);

// The row of command pictures along the top of an archive window, the same
// on every archive window. Moving the mouse over its background clears the
// hint strip.
class CommandBar : public QFrame {
    Q_OBJECT
public:
    CommandBar(QWidget *parent, QLabel *strip);

    QToolButton *add(const QString &objectName, const QString &picture, const QString &caption,
                     const QString &hint);
    void addSeparator();
    void addStretch();
    void addWidget(QWidget *widget);

private:
    QLabel *m_strip;
    QHBoxLayout *m_row;
};

// The hint strip `panInfo`.
QLabel *hintStrip(QWidget *parent, const QString &initialText);
// The position label `lblPosizione`.
QLabel *positionLabel(QWidget *parent);
// A titled section frame.
QGroupBox *section(QWidget *parent, const QString &title);

// An edit box with its maximum length.
QLineEdit *edit(QWidget *parent, const QString &objectName, int maxLength);
// An editable combo box with its maximum length and items; no item selected.
// The items are suggestions picked from the list: typing never completes one.
QComboBox *comboEdit(QWidget *parent, const QString &objectName, int maxLength,
                     const QStringList &items);
// A hidden label that holds a field the screen does not show.
QLabel *hiddenLabel(QWidget *parent, const QString &objectName);

// Makes `caption` the label of `box`: its mnemonic moves the focus there, and
// screen readers announce the box by the caption's words, also where the box
// sits in a frame of its own (Qt looks for a buddy's label only among the
// box's siblings, so the words are given to the box itself).
void labelBox(QLabel *caption, QWidget *box);

// Gives a box its highlight rectangle (named "eff" + the box's name without
// its three-letter prefix), shown around it while the box has the focus.
// Returns the layout to put where the box goes. The rectangle is the box's
// sibling, behind it, so the box stays beside its label: screen readers find
// a box's label only among the box's siblings.
QLayout *highlighted(QWidget *box);
QFrame *highlightOf(QWidget *box);

// Adds "label" above the box (with its highlight) at row/column of the grid,
// with the widgets of `beside` (check buttons, today buttons) to the right of
// the box. A box that does not stretch keeps its own width.
QWidget *addField(QGridLayout *grid, int row, int column, const QString &label, QWidget *box,
                  int columnSpan = 1, const QList<QWidget *> &beside = {},
                  bool boxStretches = true);

} // namespace dossiera::ArchiveKit
