// The three archive windows as a keyboard user meets them: what is typed into
// a box with suggestions is what reaches the file, the standard keys drive
// the command pictures from inside the boxes, and every command and box can
// be told apart by a screen reader.

#include "FakePlatform.h"
#include "TempDataDir.h"
#include "cases/SchedaPratica.h"
#include "cases/TfrmPratica.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"
#include "diary/SchedaScadenza.h"
#include "diary/TfrmScadenzario.h"
#include "storage/RecordLayout.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// One archive window and where it keeps its records.
struct Archive {
    // Opens each archive window under a fake platform whose clock reads 5 March 2026 and drives it
    // with typed text and keyboard shortcuts. It checks the result both in the widgets and in the
    // fixed-size records written to the window's file in a temporary data folder. makeArchive
    // pairs a window with its file and layout, and openArchive shows and activates it, opening
    // year 2026 for the diary window. fillRequired supplies what a save needs, and recordsOf
    // splits the file back into records. The accessibility checks read names, descriptions and
    // label relations through QAccessible.
    std::unique_ptr<ArchiveWindow> window;
    // File name relative to the test's data folder, read back through TempDataDir.
    QString file;
    // Not owned; its size() is the record length used to split the file.
    const RecordLayout *layout = nullptr;
};

Archive makeArchive(const QString &name)
{
    Archive a;
    // Names are the window object names listed in kWindows; any other name falls through to the
    // diary window.
    if (name == u"frmClienti") {
        a.window = std::make_unique<TfrmClienti>();
        a.file = QStringLiteral("Clienti.pro");
        a.layout = &SchedaCliente::layout();
    } else if (name == u"frmPratica") {
        a.window = std::make_unique<TfrmPratica>();
        a.file = QStringLiteral("Pratiche.pro");
        a.layout = &SchedaPratica::layout();
    } else {
        a.window = std::make_unique<TfrmScadenzario>();
        // The year 2026 matches the clock date set in init and the year openArchive types.
        a.file = SchedaScadenza::yearFileName(2026);
        a.layout = &SchedaScadenza::layout();
    }
    return a;
}

template <typename T = QWidget>
T *child(QWidget *window, const QString &name)
{
    // Returns null when no child of that type and name exists; setBox and several tests
    // dereference the result without checking.
    return window->findChild<T *>(name);
}

void setBox(QWidget *window, const char *name, const QString &text)
{
    child<QLineEdit>(window, QLatin1StringView(name))->setText(text);
}

// Fills what the window needs before it saves, with `who` as the client.
void fillRequired(QWidget *window, const QString &who)
{
    setBox(window, "txtCliente", who);
    // Chooses by the window's object name, so that name must equal the kWindows entries.
    if (window->objectName() == u"frmPratica") {
        setBox(window, "txtOggetto", QStringLiteral("Successione"));
        setBox(window, "txtProtocollo", QStringLiteral("12/A"));
        setBox(window, "txtApertura", QStringLiteral("05/03/2026"));
    } else if (window->objectName() == u"frmScadenzario") {
        child<QComboBox>(window, QStringLiteral("txtGiorno"))->setCurrentIndex(14); // "15"
        child<QComboBox>(window, QStringLiteral("txtMese"))->setCurrentIndex(2);    // "Marzo"
        setBox(window, "txtAvviso", QStringLiteral("3"));
        setBox(window, "txtOggetto", QStringLiteral("Successione"));
        setBox(window, "txtDettagli", QStringLiteral("Imposta di registro"));
    }
}

void openArchive(Archive &a)
{
    a.window->open();
    QApplication::setActiveWindow(a.window.get());
    // Waiting for activation lets QApplication::focusWidget, which press relies on, report a
    // widget of this window.
    QVERIFY(QTest::qWaitForWindowActive(a.window.get()));
    if (a.window->objectName() == u"frmScadenzario") {
        setBox(a.window.get(), "txtAnno", QStringLiteral("2026"));
        // The diary window gets 2026 typed and btnApri clicked before use, matching the year file
        // makeArchive expects.
        QTest::mouseClick(child<QPushButton>(a.window.get(), QStringLiteral("btnApri")), Qt::LeftButton);
    }
}

QList<QByteArray> recordsOf(const TempDataDir &dir, const Archive &a)
{
    const QByteArray bytes = dir.read(a.file);
    QList<QByteArray> records;
    // Only whole records count. With a record size of 100, a 250-byte file gives records at 0 and
    // 100, and the trailing 50 bytes are dropped.
    for (qsizetype at = 0; at + a.layout->size() <= bytes.size(); at += a.layout->size())
        records << bytes.mid(at, a.layout->size());
    return records;
}

// A key pressed where the user is typing.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    // Sends to whatever has focus, so callers set focus first. Ctrl is the default because the
    // paging and saving keys tested here all use it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Object names of the three windows; the data functions build one row per window from them.
const char *const kWindows[] = {"frmClienti", "frmPratica", "frmScadenzario"};

} // namespace

class ArchiveKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void typedSuggestionBoxesStoreWhatIsTyped_data();
    void typedSuggestionBoxesStoreWhatIsTyped();
    void commandsHaveTheirStandardKeys_data();
    void commandsHaveTheirStandardKeys();
    void keysSaveAndPageFromInsideTheBoxes_data();
    void keysSaveAndPageFromInsideTheBoxes();
    void everyControlIsNamed_data();
    void everyControlIsNamed();

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

void ArchiveKeyboardTest::init()
{
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
    // A fixed date, so the 2026 year and the typed dates don't depend on when the test runs.
    m_platform->clock.date = QDate(2026, 3, 5);
}

void ArchiveKeyboardTest::cleanup()
{
    m_platform.reset();
    m_dir.reset();
}

void ArchiveKeyboardTest::typedSuggestionBoxesStoreWhatIsTyped_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("leaveWithEnter"); // otherwise the focus moves elsewhere
    QTest::addColumn<QString>("stored");

    // Province rows: the typed letters are stored upper-cased, even when they match no list entry,
    // as "z9" shows.
    QTest::newRow("client birth province, one letter") << "frmClienti" << "txtProvNasc" << "r" << false << "R";
    QTest::newRow("client birth province, Enter") << "frmClienti" << "txtProvNasc" << "r" << true << "R";
    QTest::newRow("client residence province") << "frmClienti" << "txtProvRes" << "rm" << true << "RM";
    QTest::newRow("client province not in the list") << "frmClienti" << "txtProvRes" << "z9" << false << "Z9";
    QTest::newRow("case province, one letter") << "frmPratica" << "txtProvRes" << "r" << true << "R";
    // State rows: the text is stored exactly as typed, neither completed to a suggestion nor
    // re-cased, whether the box is left with Enter or by moving focus.
    QTest::newRow("case state, start of a suggestion") << "frmPratica" << "txtStato" << "in" << true << "in";
    QTest::newRow("case state, one letter") << "frmPratica" << "txtStato" << "c" << false << "c";
    QTest::newRow("case state, a suggestion in lower case") << "frmPratica" << "txtStato" << "aperta" << true << "aperta";
    QTest::newRow("case state, own words") << "frmPratica" << "txtStato" << "In attesa del notaio" << true
                                           << "In attesa del notaio";
}

void ArchiveKeyboardTest::typedSuggestionBoxesStoreWhatIsTyped()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(bool, leaveWithEnter);
    QFETCH(QString, stored);

    Archive a = makeArchive(window);
    openArchive(a);
    fillRequired(a.window.get(), QStringLiteral("Rossi Anna"));
    auto *combo = child<QComboBox>(a.window.get(), box);
    // Mouse focus reason mimics a user clicking into the box before typing.
    combo->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(combo, typed);
    if (leaveWithEnter)
        QTest::keyClick(combo, Qt::Key_Return);
    else
        child(a.window.get(), QStringLiteral("txtCliente"))->setFocus(Qt::MouseFocusReason);
    // Either way of leaving must take the focus off the box.
    QVERIFY(!combo->hasFocus());
    QCOMPARE(combo->currentText(), stored);

    QTest::mouseClick(child<QToolButton>(a.window.get(), QStringLiteral("cmdSalva")), Qt::LeftButton);
    const QList<QByteArray> records = recordsOf(*m_dir, a);
    QCOMPARE(records.size(), 1);
    // The record field is the box name minus its three-letter prefix, so txtProvNasc is read as
    // ProvNasc.
    QCOMPARE(Record(*a.layout, records.first()).text(QStringView(box).mid(3)), stored);
}

void ArchiveKeyboardTest::commandsHaveTheirStandardKeys_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("keys"); // empty: none

    // Keys are parsed as PortableText; an empty string gives an empty sequence, meaning the
    // command has no key.
    const QPair<const char *, const char *> standard[] = {
        {"cmdNuovo", "Ctrl+N"},     {"cmdSalva", "Ctrl+S"},        {"cmdTrova", "Ctrl+F"},
        {"cmdStampa", "Ctrl+P"},    {"cmdPrimo", "Ctrl+Home"},     {"cmdIndietro", "Ctrl+PgUp"},
        {"cmdAvanti", "Ctrl+PgDown"}, {"cmdUltimo", "Ctrl+End"},   {"cmdGuida", "F1"},
        {"cmdEsci", ""},
    };
    // Ten commands for each of three windows make thirty rows, plus two window-specific commands
    // without keys.
    for (const char *window : kWindows) {
        for (const auto &[command, keys] : standard)
            QTest::addRow("%s %s", window, command) << window << command << keys;
    }
    QTest::newRow("clients, duplicate") << "frmClienti" << "cmdDuplica" << "";
    QTest::newRow("cases, export") << "frmPratica" << "cmdExcel" << "";
}

void ArchiveKeyboardTest::commandsHaveTheirStandardKeys()
{
    QFETCH(QString, window);
    QFETCH(QString, command);
    QFETCH(QString, keys);

    Archive a = makeArchive(window);
    openArchive(a);
    auto *button = child<QToolButton>(a.window.get(), command);
    QVERIFY(button);
    const QKeySequence expected = QKeySequence::fromString(keys, QKeySequence::PortableText);
    QCOMPARE(button->shortcut(), expected);

    // The tooltip and the screen reader tell the keys after the hint; the
    // strip shows the hint alone.
    auto *strip = child<QLabel>(a.window.get(), QStringLiteral("panInfo"));
    // A synthetic enter event stands in for the mouse hovering the button, which fills the panInfo
    // strip with the command's hint.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), button->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(button, &enter);
    const QString hint = strip->text();
    QVERIFY(!hint.isEmpty());
    const QString described = keys.isEmpty()
        ? hint
        : QStringLiteral("%1 (%2)").arg(hint, expected.toString(QKeySequence::NativeText));
    QCOMPARE(button->toolTip(), described);
    QCOMPARE(button->accessibleDescription(), described);
    QVERIFY(!button->accessibleName().isEmpty());
}

void ArchiveKeyboardTest::keysSaveAndPageFromInsideTheBoxes_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : kWindows)
        QTest::newRow(window) << window;
}

void ArchiveKeyboardTest::keysSaveAndPageFromInsideTheBoxes()
{
    QFETCH(QString, window);
    Archive a = makeArchive(window);
    openArchive(a);
    QWidget *w = a.window.get();
    auto *position = child<QLabel>(w, QStringLiteral("lblPosizione"));
    auto *cliente = child<QLineEdit>(w, QStringLiteral("txtCliente"));

    // Ctrl+S while typing the name saves; Ctrl+N starts the next one.
    fillRequired(w, QStringLiteral("Rossi Anna"));
    cliente->setFocus(Qt::MouseFocusReason);
    // QTRY_COMPARE polls until the record reaches the file or its timeout passes, so the save need
    // not finish within the key event.
    press(Qt::Key_S);
    QTRY_COMPARE(recordsOf(*m_dir, a).size(), 1);
    // The position label counts records from 1; after Ctrl+N it is empty until the new record is
    // saved.
    QCOMPARE(position->text(), QStringLiteral("1"));
    QCOMPARE(m_platform->messages.lastKind(), Messages::Kind::Information);
    press(Qt::Key_N);
    QTRY_COMPARE(position->text(), QString());
    QCOMPARE(cliente->text(), QString());
    fillRequired(w, QStringLiteral("Verdi Carlo"));
    // Focus is set again because press sends to whichever widget has focus after Ctrl+N cleared
    // the form.
    cliente->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_S);
    QTRY_COMPARE(recordsOf(*m_dir, a).size(), 2);
    QCOMPARE(position->text(), QStringLiteral("2"));

    // Paging works from inside an edit box, which would otherwise take
    // Ctrl+Home and Ctrl+End for itself.
    cliente->setFocus(Qt::MouseFocusReason);
    const struct {
        int key;
        const char *position, *cliente;
    } steps[] = {
        {Qt::Key_Home, "1", "Rossi Anna"},
        {Qt::Key_PageDown, "2", "Verdi Carlo"},
        {Qt::Key_PageUp, "1", "Rossi Anna"},
        {Qt::Key_End, "2", "Verdi Carlo"},
    };
    // Steps run in order, each from where the previous one left off: first, next, previous, last,
    // across the two saved records.
    for (const auto &step : steps) {
        press(step.key);
        QTRY_COMPARE(position->text(), QLatin1StringView(step.position));
        QCOMPARE(cliente->text(), QLatin1StringView(step.cliente));
    }
    // Paging must not write: the file still holds two records.
    QCOMPARE(recordsOf(*m_dir, a).size(), 2);
    QVERIFY(w->isVisible()); // no key closed the window
}

void ArchiveKeyboardTest::everyControlIsNamed_data()
{
    // Reuses the one-row-per-window data.
    keysSaveAndPageFromInsideTheBoxes_data();
}

void ArchiveKeyboardTest::everyControlIsNamed()
{
    QFETCH(QString, window);
    Archive a = makeArchive(window);
    openArchive(a);
    QWidget *w = a.window.get();

    const auto buttons = w->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons) {
        // Hidden buttons are skipped, as are buttons whose parent or grandparent is a
        // QCalendarWidget, since those belong to Qt's calendar.
        if (!button->isVisibleTo(w) || button->parentWidget()->inherits("QCalendarWidget")
            || button->parentWidget()->parentWidget()->inherits("QCalendarWidget"))
            continue;
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleDescription().isEmpty(), qPrintable(button->objectName()));
    }

    // A box is announced by the words of the label above it, as the
    // accessibility bridge hands them to a screen reader (the box sits in
    // its highlight frame, so Qt would not find the label by itself).
    QHash<const QWidget *, QString> captions;
    const auto labels = w->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        // Buddies map each box to the text of its caption label.
        if (label->buddy())
            captions.insert(label->buddy(), label->text());
    }
    QList<QWidget *> boxes;
    for (QLineEdit *edit : w->findChildren<QLineEdit *>()) {
        // The line edit inside a combo box is left out; the combo is checked as a whole below.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            boxes << edit;
    }
    for (QComboBox *combo : w->findChildren<QComboBox *>())
        boxes << combo;
    int spokenBoxes = 0;
    for (QWidget *box : std::as_const(boxes)) {
        // Only visible boxes whose names start with txt are held to the naming rule.
        if (!box->isVisibleTo(w) || !box->objectName().startsWith(u"txt"))
            continue;
        QVERIFY2(captions.contains(box), qPrintable(box->objectName()));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(box);
        QVERIFY2(spoken, qPrintable(box->objectName()));
        const QString caption = captions.value(box);
        QStringList labels;
        const auto related = spoken->relations(QAccessible::Label);
        for (const auto &[label, relation] : related) {
            if (label->object() != box->parentWidget()) // a section's title labels it too
                labels << label->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList{caption}); // "labelled by" the caption
        // An edit box is also named by the caption's words (a combo box says
        // its text, as Qt does on Linux, and is labelled by the caption).
        if (!qobject_cast<QComboBox *>(box)) {
            const QString name = spoken->text(QAccessible::Name);
            // The name is the caption without its closing colon: a caption "Cliente:" with the
            // name "Cliente" passes.
            QCOMPARE(caption.endsWith(u':') ? name + u':' : name, caption);
        }
        ++spokenBoxes;
    }
    // A floor on the number of boxes checked, so the test fails instead of passing with nothing
    // checked if names or visibility stop matching.
    QVERIFY(spokenBoxes >= 10);
}

// QTEST_MAIN builds a QApplication, which the archive windows need.
QTEST_MAIN(ArchiveKeyboardTest)
#include "tst_archivekeyboard.moc"
