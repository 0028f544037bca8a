// The diary screen driven as a user would, with a fake clock, fake messages
// and a fake sound player, over a temporary data folder.
// Longer than most files on purpose: one fixture opens the window and a
// year for every case, and the cases follow a user from the start panel into
// the editor, so they stay together rather than being split by panel.

#include "diary/TfrmScadenzario.h"

#include "diary/DeadlineFile.h"
#include "support/FailingSysCalls.h"
#include "support/FakePlatform.h"
#include "support/ModalHelper.h"
#include "support/TempDataDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace dossiera;
namespace DF = dossiera::test::DeadlineFile;
using Kind = dossiera::Messages::Kind;

// Drives the diary window as a user would, over a fresh data folder and a fake platform whose
// clock reads 5 March 2026 and which records messages and sounds. init builds both for each case;
// openScreen creates the window once and reuses it, so a close followed by another showing reruns
// the opening alert on the same instance. Year files are built from short "dd/mm/yyyy notice"
// entries by deadlineOn, and stored records are read back field by field through DF::textAt at
// named offsets. The cases follow a user from the start panel into the editor, checking the
// messages, the focus and the bytes on disk.
Q_DECLARE_METATYPE(dossiera::Messages::Kind)

namespace {

// Information text after a save that adds a record; kUpdated follows a save of a record already
// stored.
const QString kAppended = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// "dd/mm/yyyy notice" -> a stored deadline of that day.
QByteArray deadlineOn(const QString &entry)
{
    // A record whose date, 31/04/2026, does not exist, used to see how a showing copes with a
    // damaged file.
    if (entry == u"damaged")
        return DF::Hand().put(DF::kData, QStringLiteral("31/04/2026")).put(DF::kAvviso, QStringLiteral("1")).bytes();
    // For "07/03/2026 2": date "07/03/2026", month 3 giving "Marzo", year "2026", time 10:00 and
    // notice "2". The month indexes names directly, so it must be 1 to 12.
    const QString data = entry.section(u' ', 0, 0);
    const int month = data.mid(3, 2).toInt();
    static const char *names[] = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio",
                                  "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return DF::deadline(data.left(2), QString::fromLatin1(names[month - 1]), month, data.right(4),
                        QStringLiteral("10"), QStringLiteral("00"), entry.section(u' ', 1, 1))
        .bytes();
}

QList<QByteArray> deadlines(const QStringList &entries)
{
    QList<QByteArray> out;
    // Keeps entry order, so record positions in the file follow the list.
    for (const QString &e : entries)
        out << deadlineOn(e);
    return out;
}

} // namespace

class TestFrmScadenzario : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showingSetsYearAndCaption();
    void alert_data();
    void alert();
    void alertSoundOfTheOfficeOrTheProgram_data();
    void alertSoundOfTheOfficeOrTheProgram();
    void alertAtEachShowing_data();
    void alertAtEachShowing();
    void closingStopsSoundAndRestoresStartPanel();

    void openYear_data();
    void openYear();

    void saveChecks_data();
    void saveChecks();
    void saveAppendsThenUpdates();
    void duplicateKeepsAndAppends();
    void duplicateNeedsStoredRecord();
    void navigationReadsTheOpenYear();

    void enterChain_data();
    void enterChain();
    void dateBoxesTakeNoTyping();
    void amountNormalisedOnLeaving();
    void windowSteppingBackIsNotLeaving_data();
    void windowSteppingBackIsNotLeaving();
    void digitsOnlyBoxes();
    void taxCodeUpperCase();
    // Paired with hints by name, not by place; in declaration order hints runs last, after
    // accessFailure.
    void hints_data();
    void importKeepsTheRest();
    void accessFailure_data();
    void accessFailure();
    void hints();

private:
    void openScreen();
    void openYear(const QString &year);
    void fillValid();
    void click(const char *name);
    // Each finder searches every descendant of the window by object name and gives null when no
    // child of that type has it.
    QLineEdit *edit(const QString &name) const { return m_screen->findChild<QLineEdit *>(name); }
    QComboBox *combo(const QString &name) const { return m_screen->findChild<QComboBox *>(name); }
    QLabel *label(const QString &name) const { return m_screen->findChild<QLabel *>(name); }
    QWidget *widget(const QString &name) const { return m_screen->findChild<QWidget *>(name); }
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &value);

    // Created in init before the folder; cleanup drops the window first, then the folder, then the
    // platform.
    std::unique_ptr<test::FakePlatform> m_platform;
    std::unique_ptr<test::TempDataDir> m_dir;
    std::unique_ptr<TfrmScadenzario> m_screen;
};

void TestFrmScadenzario::init()
{
    m_platform = std::make_unique<test::FakePlatform>();
    // The fixed date makes 2026 the default year and the day from which notice days are counted in
    // the alert cases.
    m_platform->clock.date = QDate(2026, 3, 5);
    m_dir = std::make_unique<test::TempDataDir>();
}

void TestFrmScadenzario::cleanup()
{
    m_screen.reset();
    m_dir.reset();
    m_platform.reset();
}

void TestFrmScadenzario::openScreen()
{
    // Created once per case and reused, so a close followed by openScreen shows the same window
    // and runs its opening again.
    if (!m_screen)
        m_screen = std::make_unique<TfrmScadenzario>();
    m_screen->open();
    // Focus checks compare with QApplication::focusWidget, which relies on this window being
    // active.
    QApplication::setActiveWindow(m_screen.get());
}

void TestFrmScadenzario::openYear(const QString &year)
{
    // The screen is shown first, so the alert for the clock's year has run before the typed year
    // is opened.
    openScreen();
    edit(QStringLiteral("txtAnno"))->setText(year);
    QTest::mouseClick(m_screen->findChild<QPushButton *>(QStringLiteral("btnApri")), Qt::LeftButton);
}

void TestFrmScadenzario::click(const char *name)
{
    // QAbstractButton covers the push, tool and check buttons clicked by name in these cases.
    auto *button = m_screen->findChild<QAbstractButton *>(QLatin1StringView(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

QString TestFrmScadenzario::text(const QString &name) const
{
    // Combo first, then line edit, then label; an unknown name gives a marker text, so a compare
    // fails showing the name instead of using a null pointer.
    if (QComboBox *c = combo(name))
        return c->currentText();
    if (QLineEdit *e = edit(name))
        return e->text();
    if (QLabel *l = label(name))
        return l->text();
    return QStringLiteral("<no control %1>").arg(name);
}

void TestFrmScadenzario::setText(const QString &name, const QString &value)
{
    // Combos take edit text, which may be a value outside their list; the save checks rely on this
    // to enter "Marz" or a one-digit day.
    if (QComboBox *c = combo(name))
        c->setEditText(value);
    else
        edit(name)->setText(value);
}

// A deadline that passes every check: 15 March 09:30 with 3 days' notice.
void TestFrmScadenzario::fillValid()
{
    // Day index n shows day n+1, while hour and minute indexes show their own value: 14 gives
    // "15", 9 gives "09", 30 gives "30".
    combo(QStringLiteral("txtGiorno"))->setCurrentIndex(14);   // "15"
    combo(QStringLiteral("txtMese"))->setCurrentIndex(2);      // "Marzo"
    combo(QStringLiteral("txtOreApp"))->setCurrentIndex(9);    // "09"
    combo(QStringLiteral("txtMinutiApp"))->setCurrentIndex(30); // "30"
    setText(QStringLiteral("txtAvviso"), QStringLiteral("3"));
    setText(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Luca"));
    setText(QStringLiteral("txtOggetto"), QStringLiteral("Successione Bianchi"));
    setText(QStringLiteral("txtDettagli"), QStringLiteral("Imposta di registro"));
}

// ---------------------------------------------------------------------------

void TestFrmScadenzario::showingSetsYearAndCaption()
{
    // Before any year is opened the start panel shows, the year box holds the clock's year and has
    // the focus, and the editor stays hidden.
    openScreen();
    QCOMPARE(text(QStringLiteral("txtAnno")), QStringLiteral("2026"));
    QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Dossiera - Scadenze e Appuntamenti"));
    QVERIFY(!widget(QStringLiteral("panAvvio"))->isHidden());
    QVERIFY(widget(QStringLiteral("panContainer"))->isHidden());
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtAnno")));
    QCOMPARE(m_screen->calendarDate(), QDate(2026, 3, 5));
}

void TestFrmScadenzario::alert_data()
{
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("soundFile");
    QTest::addColumn<bool>("presenti");
    QTest::addColumn<bool>("played");
    // With the clock on 5 March: 07/03 with 2 days' notice is imminent, 20/03 with 1 is not, and
    // 04/03 has passed despite 9 days' notice.
    QTest::newRow("one imminent record, sound file present")
        << QStringList{"20/03/2026 1", "07/03/2026 2"} << true << true << true;
    QTest::newRow("one imminent record, no sound file")
        << QStringList{"07/03/2026 2"} << false << true << false;
    QTest::newRow("nothing imminent") << QStringList{"20/03/2026 1", "04/03/2026 9"} << true << false << false;
    // No year file: nothing is imminent, yet the showing leaves 2026.sca in place, as the last
    // check of every row asserts.
    QTest::newRow("no year file yet") << QStringList{} << true << false << false;
}

void TestFrmScadenzario::alert()
{
    QFETCH(QStringList, records);
    QFETCH(bool, soundFile);
    QFETCH(bool, presenti);
    QFETCH(bool, played);
    // An empty list writes no file at all, which makes the last row.
    if (!records.isEmpty())
        QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines(records)));
    if (soundFile)
        QVERIFY(m_dir->write(QStringLiteral("Avviso.mp3"), QByteArray("ID3 sound")));
    openScreen();

    // The two banners exclude each other and OK is enabled along with the present banner.
    QCOMPARE(!widget(QStringLiteral("imgPresenti"))->isHidden(), presenti);
    QCOMPARE(!widget(QStringLiteral("imgAssenti"))->isHidden(), !presenti);
    QCOMPARE(widget(QStringLiteral("btnOK"))->isEnabled(), presenti);
    // The sound plays once, from the data folder, only when the sound file exists and something is
    // imminent.
    QCOMPARE(m_platform->sound.played,
             played ? QStringList{m_dir->file(QStringLiteral("Avviso.mp3"))} : QStringList{});
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(m_dir->exists(QStringLiteral("2026.sca")));
}

// An installed program plays its own sound from its data folder, unless the
// office put its own Avviso.mp3 in the archives' folder.
void TestFrmScadenzario::alertSoundOfTheOfficeOrTheProgram_data()
{
    QTest::addColumn<bool>("office");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("played"); // "office", "program" or nothing
    QTest::newRow("program's only") << false << true << "program";
    QTest::newRow("office's own wins") << true << true << "office";
    QTest::newRow("office's only") << true << false << "office";
    QTest::newRow("none") << false << false << "";
}

void TestFrmScadenzario::alertSoundOfTheOfficeOrTheProgram()
{
    QFETCH(bool, office);
    QFETCH(bool, program);
    QFETCH(QString, played);
    // The temporary installation folder is removed when the case ends.
    QTemporaryDir installation;
    AppPaths::setProgramDataDir(installation.path());
    const QString programSound = installation.filePath(QStringLiteral("Avviso.mp3"));
    if (program) {
        QFile file(programSound);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ID3 program") > 0);
    }
    if (office)
        QVERIFY(m_dir->write(QStringLiteral("Avviso.mp3"), QByteArray("ID3 office")));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines({"07/03/2026 2"})));
    openScreen();

    // Empty played means no sound at all: neither folder holds the file.
    const QStringList expected = played == u"office"    ? QStringList{m_dir->file(QStringLiteral("Avviso.mp3"))}
                                 : played == u"program" ? QStringList{programSound}
                                                        : QStringList{};
    QCOMPARE(m_platform->sound.played, expected);
    // Points the program data folder back at the data folder, since the temporary installation is
    // about to be removed.
    AppPaths::setProgramDataDir(m_dir->path());
}

// The alert runs again at every showing; a damaged record leaves the
// banners as the previous showing set them.
void TestFrmScadenzario::alertAtEachShowing_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<bool>("presenti");
    QTest::addColumn<int>("plays");
    QTest::newRow("quiet, then imminent") << QStringList{"01/04/2026 1"} << QStringList{"06/03/2026 1"} << true << 1;
    QTest::newRow("imminent, then quiet") << QStringList{"06/03/2026 1"} << QStringList{"01/04/2026 1"} << false << 1;
    QTest::newRow("imminent twice") << QStringList{"06/03/2026 1"} << QStringList{"05/03/2026 0"} << true << 2;
    // The damaged record stops the second alert whether it comes after the imminent 05/03 record
    // or before it: the banners keep the first showing's state and no further sound plays.
    QTest::newRow("imminent, then damaged")
        << QStringList{"06/03/2026 1"} << QStringList{"05/03/2026 0", "damaged"} << true << 1;
    QTest::newRow("quiet, then damaged")
        << QStringList{"01/04/2026 1"} << QStringList{"damaged", "05/03/2026 0"} << false << 0;
}

void TestFrmScadenzario::alertAtEachShowing()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(bool, presenti);
    QFETCH(int, plays);
    QVERIFY(m_dir->write(QStringLiteral("Avviso.mp3"), QByteArray("ID3 sound")));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines(first)));
    openScreen();
    // Closing, then rewriting the file, makes the second showing read new data on the same window.
    m_screen->close();
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines(second)));
    openScreen();

    QCOMPARE(!widget(QStringLiteral("imgPresenti"))->isHidden(), presenti);
    QCOMPARE(!widget(QStringLiteral("imgAssenti"))->isHidden(), !presenti);
    QCOMPARE(widget(QStringLiteral("btnOK"))->isEnabled(), presenti);
    // plays counts the sounds of both showings together.
    QCOMPARE(m_platform->sound.played.size(), plays);
    // A damaged record produces no message either.
    QVERIFY(m_platform->messages.shown.isEmpty());
}

void TestFrmScadenzario::closingStopsSoundAndRestoresStartPanel()
{
    QVERIFY(m_dir->write(QStringLiteral("Avviso.mp3"), QByteArray("ID3 sound")));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines({"05/03/2026 0"})));
    // The alert reads the clock's year, 2026, when the window is shown, and the sound keeps
    // playing after 2025 is opened from the start panel.
    openYear(QStringLiteral("2025"));
    QVERIFY(m_platform->sound.playing);
    QVERIFY(widget(QStringLiteral("panAvvio"))->isHidden());

    m_screen->close();
    // Closing stops the sound exactly once and returns the window to its start panel.
    QCOMPARE(m_platform->sound.stops, 1);
    QVERIFY(!m_platform->sound.playing);
    QVERIFY(m_screen->isHidden());
    QVERIFY(!widget(QStringLiteral("panAvvio"))->isHidden());
    QVERIFY(widget(QStringLiteral("panContainer"))->isHidden());

    openScreen();
    // The next showing resets the year box and caption to the clock's year, not to the year opened
    // before.
    QCOMPARE(text(QStringLiteral("txtAnno")), QStringLiteral("2026"));
    QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Dossiera - Scadenze e Appuntamenti"));
}

void TestFrmScadenzario::openYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("opens");
    QTest::newRow("four digits") << "2021" << true;
    // Only the count of digits is checked, so 0000 opens.
    QTest::newRow("0000 opens too") << "0000" << true;
    QTest::newRow("three digits") << "202" << false;
    QTest::newRow("empty") << "" << false;
}

void TestFrmScadenzario::openYear()
{
    QFETCH(QString, year);
    QFETCH(bool, opens);
    openScreen();
    // Leftovers of an earlier year must not survive the opening.
    setText(QStringLiteral("txtCliente"), QStringLiteral("Vecchio"));
    label(QStringLiteral("lblPosizione"))->setText(QStringLiteral("4"));
    // openYear shows the screen again before typing the year, so the leftovers set here are
    // present when btnApri is pressed.
    openYear(year);

    if (!opens) {
        // texts holds every message shown, so this asks for exactly one warning and nothing else.
        QCOMPARE(m_platform->messages.texts(),
                 QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")});
        QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
        QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtAnno")));
        QVERIFY(!widget(QStringLiteral("panAvvio"))->isHidden());
        QVERIFY(widget(QStringLiteral("panContainer"))->isHidden());
        return;
    }
    QVERIFY(m_platform->messages.shown.isEmpty());
    QVERIFY(widget(QStringLiteral("panAvvio"))->isHidden());
    QVERIFY(!widget(QStringLiteral("panContainer"))->isHidden());
    QCOMPARE(text(QStringLiteral("lblAnno")), year);
    QCOMPARE(m_screen->windowTitle(), QStringLiteral(" Dossiera - Scadenze e appuntamenti anno ") + year);
    // The file path is the data folder, a slash, the year and ".sca".
    QCOMPARE(text(QStringLiteral("lblFile")), m_dir->path() + u'/' + year + QStringLiteral(".sca"));
    QCOMPARE(m_screen->yearFileName(), year + QStringLiteral(".sca"));
    QVERIFY(!m_dir->exists(year + QStringLiteral(".sca"))); // untouched until navigation or save
    QCOMPARE(text(QStringLiteral("lblPosizione")), QString());
    QCOMPARE(text(QStringLiteral("txtCliente")), QString());
    QCOMPARE(text(QStringLiteral("txtGiorno")), QString());
    QCOMPARE(text(QStringLiteral("txtMese")), QString());
    // A freshly opened year starts with empty date boxes, 00 for the time and 0,00 for the cost.
    QCOMPARE(text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    QCOMPARE(text(QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    QCOMPARE(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtGiorno")));
}

// Each row changes a valid deadline ("name=value" pairs) and names the
// message and the control that gets the focus.
void TestFrmScadenzario::saveChecks_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Kind>("kind");
    // Every presence and digit-count message shares this prefix; the two date-validity messages do
    // not.
    const QString need = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString day = need + QStringLiteral("il giorno della scadenza.");
    const QString dayDigits = need + QStringLiteral("il giorno della scadenza usando due cifre.");
    const QString month = need + QStringLiteral("il mese della scadenza.");
    const QString hour = need + QStringLiteral("l'ora dell'appuntamento.");
    const QString minutes = need + QStringLiteral("i minuti dell'ora dell'appuntamento.");
    const QString hourDigits = need + QStringLiteral("l'ora dell'appuntamento usando due cifre.");
    const QString minutesDigits = need + QStringLiteral("i minuti dell'ora dell'appuntamento usando due cifre.");
    const QString notice = need + QStringLiteral("i giorni di preavviso.");
    const QString client = need + QStringLiteral("il nome del Cliente.");
    const QString subject = need + QStringLiteral("l'oggetto della pratica a cui la scadenza si riferisce.");
    const QString reason = need + QStringLiteral("la causale della scadenza.");
    const QString pickMonth = QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\r"
                                             "Per poter salvare la scheda è necessario indicare una data valida.");
    // For a date that does not exist; these rows expect a Plain message while every other check
    // gives a Warning.
    const auto noDate = [](const QString &date) {
        return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.\n\r\n\r"
                                                                            "Per poter salvare la scheda è necessario indicare una data valida.");
    };

    QTest::newRow("day empty") << QStringList{"txtGiorno="} << day << "txtGiorno" << Kind::Warning;
    QTest::newRow("day of one digit") << QStringList{"txtGiorno=5"} << dayDigits << "txtGiorno" << Kind::Warning;
    QTest::newRow("month empty") << QStringList{"txtMese="} << month << "txtMese" << Kind::Warning;
    QTest::newRow("hour empty") << QStringList{"txtOreApp="} << hour << "txtOreApp" << Kind::Warning;
    QTest::newRow("minutes empty") << QStringList{"txtMinutiApp="} << minutes << "txtMinutiApp" << Kind::Warning;
    QTest::newRow("hour of one digit") << QStringList{"txtOreApp=7"} << hourDigits << "txtOreApp" << Kind::Warning;
    QTest::newRow("minutes of one digit")
        << QStringList{"txtMinutiApp=5"} << minutesDigits << "txtMinutiApp" << Kind::Warning;
    QTest::newRow("notice empty") << QStringList{"txtAvviso="} << notice << "txtAvviso" << Kind::Warning;
    QTest::newRow("client empty") << QStringList{"txtCliente="} << client << "txtCliente" << Kind::Warning;
    // Three blanks count as no client.
    QTest::newRow("client blank") << QStringList{"txtCliente=   "} << client << "txtCliente" << Kind::Warning;
    QTest::newRow("subject empty") << QStringList{"txtOggetto="} << subject << "txtOggetto" << Kind::Warning;
    QTest::newRow("reason empty") << QStringList{"txtDettagli="} << reason << "txtDettagli" << Kind::Warning;
    QTest::newRow("month not in the list") << QStringList{"txtMese=Marz"} << pickMonth << "txtMese" << Kind::Warning;
    QTest::newRow("31 April") << QStringList{"txtGiorno=31", "txtMese=Aprile"} << noDate("31/04/2026")
                              << "txtGiorno" << Kind::Plain;
    QTest::newRow("29 February of a common year")
        << QStringList{"txtGiorno=29", "txtMese=Febbraio"} << noDate("29/02/2026") << "txtGiorno" << Kind::Plain;

    // The first failing check in order wins.
    QTest::newRow("everything empty")
        << QStringList{"txtGiorno=", "txtMese=", "txtOreApp=", "txtMinutiApp=", "txtAvviso=", "txtCliente=",
                       "txtOggetto=", "txtDettagli="}
        << day << "txtGiorno" << Kind::Warning;
    // These pairs fix parts of the order: day digits before month empty, minutes empty before hour
    // digits, hour digits before notice empty, reason empty before the month list, and the month
    // list before the date's existence.
    QTest::newRow("day of one digit before month empty")
        << QStringList{"txtGiorno=5", "txtMese="} << dayDigits << "txtGiorno" << Kind::Warning;
    QTest::newRow("minutes empty before hour of one digit")
        << QStringList{"txtOreApp=7", "txtMinutiApp="} << minutes << "txtMinutiApp" << Kind::Warning;
    QTest::newRow("hour of one digit before notice empty")
        << QStringList{"txtOreApp=7", "txtAvviso="} << hourDigits << "txtOreApp" << Kind::Warning;
    QTest::newRow("reason empty before a month not in the list")
        << QStringList{"txtDettagli=", "txtMese=Marz"} << reason << "txtDettagli" << Kind::Warning;
    // "Aprilee" is not a list item, so the month check fires before day 31 is tried against April.
    QTest::newRow("month not in the list before a day that does not exist")
        << QStringList{"txtGiorno=31", "txtMese=Aprilee"} << pickMonth << "txtMese" << Kind::Warning;
}

void TestFrmScadenzario::saveChecks()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(Kind, kind);
    openYear(QStringLiteral("2026"));
    fillValid();
    // The amount is emptied so the last check can see it restored to 0,00 after a failure.
    setText(QStringLiteral("txtCosto"), QString());
    for (const QString &change : changes)
        setText(change.section(u'=', 0, 0), change.section(u'=', 1));

    click("cmdSalva");
    QCOMPARE(m_platform->messages.texts(), QStringList{message});
    QCOMPARE(m_platform->messages.lastKind(), kind);
    QCOMPARE(QApplication::focusWidget(), widget(focus));
    // The alert created this year's file when the screen was shown; the
    // failed save added nothing to it.
    QCOMPARE(QFileInfo(m_dir->file(QStringLiteral("2026.sca"))).size(), 0);
    QCOMPARE(text(QStringLiteral("lblPosizione")), QString());
    // An empty amount becomes "0,00" even when a check fails.
    QCOMPARE(text(QStringLiteral("txtCosto")), QStringLiteral("0,00"));
}

void TestFrmScadenzario::saveAppendsThenUpdates()
{
    openYear(QStringLiteral("2024"));
    fillValid();
    // Index 28 is day 29 and index 1 is Febbraio; 2024 is a leap year, so the date exists.
    combo(QStringLiteral("txtGiorno"))->setCurrentIndex(28); // 29 February of a leap year
    combo(QStringLiteral("txtMese"))->setCurrentIndex(1);
    // Typed in lower case, stored upper case.
    setText(QStringLiteral("txtCodFisc"), QStringLiteral("bnclcu80a01h501z"));
    setText(QStringLiteral("txtCosto"), QString());
    // The blanks around the note are trimmed in the stored record.
    setText(QStringLiteral("txtNote"), QStringLiteral("  portare la ricevuta  "));
    m_screen->findChild<QCheckBox *>(QStringLiteral("chkDaConfermare"))->setChecked(true);

    click("cmdSalva");
    QCOMPARE(m_platform->messages.texts(), QStringList{kAppended});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Information);
    QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QCOMPARE(text(QStringLiteral("lblData")), QStringLiteral("29/02/2024"));
    QCOMPARE(text(QStringLiteral("lblOra")), QStringLiteral("09:30"));

    QList<QByteArray> records = DF::readFile(m_dir->file(QStringLiteral("2024.sca")));
    QCOMPARE(records.size(), 1);
    QCOMPARE(QFileInfo(m_dir->file(QStringLiteral("2024.sca"))).size(), 1328);
    const QByteArray &r = records.first();
    // Stored fields: the tax code upper-cased, the empty amount as 0,00, the note trimmed and the
    // untouched text fields empty.
    const struct { int offset; const char *value; } stored[] = {
        {DF::kGiorno, "29"},           {DF::kMese, "Febbraio"},     {DF::kAnno, "2024"},
        {DF::kData, "29/02/2024"},     {DF::kOreApp, "09"},         {DF::kMinutiApp, "30"},
        {DF::kOra, "09:30"},           {DF::kAvviso, "3"},          {DF::kCliente, "Bianchi Luca"},
        {DF::kCodFisc, "BNCLCU80A01H501Z"}, {DF::kOggetto, "Successione Bianchi"},
        {DF::kDettagli, "Imposta di registro"}, {DF::kCosto, "0,00"}, {DF::kNote, "portare la ricevuta"},
        {DF::kRecapito, ""},           {DF::kOfficina, ""},
    };
    for (const auto &s : stored)
        QCOMPARE(DF::textAt(r, s.offset), QString::fromUtf8(s.value));
    // Flags are compared as three bytes against kYes and kNo.
    QCOMPARE(r.mid(DF::kDaConfermare, 3), DF::kYes);
    QCOMPARE(r.mid(DF::kEffettuata, 3), DF::kNo);

    // Saving the shown record again rewrites it in place.
    setText(QStringLiteral("txtCliente"), QStringLiteral("Bianchi Luca e Anna"));
    // A second save of the shown record gives the update message, keeps position 1 and still one
    // record.
    click("cmdSalva");
    QCOMPARE(m_platform->messages.lastText(), kUpdated);
    QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    records = DF::readFile(m_dir->file(QStringLiteral("2024.sca")));
    QCOMPARE(records.size(), 1);
    QCOMPARE(DF::textAt(records.first(), DF::kCliente), QStringLiteral("Bianchi Luca e Anna"));
}

void TestFrmScadenzario::duplicateKeepsAndAppends()
{
    openYear(QStringLiteral("2026"));
    fillValid();
    setText(QStringLiteral("txtCosto"), QStringLiteral("12,50"));
    setText(QStringLiteral("txtOfficina"), QStringLiteral("Bonifico"));
    m_screen->findChild<QCheckBox *>(QStringLiteral("chkEffettuata"))->setChecked(true);
    click("cmdSalva");
    // Only the duplicate's own message is checked next.
    m_platform->messages.clear();

    click("cmdDuplica");
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                        "Al termine premere Salva per inserire la scheda in archivio.")});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Information);
    QCOMPARE(text(QStringLiteral("lblPosizione")), QString());
    QCOMPARE(text(QStringLiteral("txtGiorno")), QString());
    QCOMPARE(text(QStringLiteral("txtMese")), QString());
    // The time boxes show 00 yet hold no selection: every combo's index is -1.
    QCOMPARE(text(QStringLiteral("txtOreApp")), QStringLiteral("00"));
    QCOMPARE(text(QStringLiteral("txtMinutiApp")), QStringLiteral("00"));
    for (QComboBox *box : m_screen->findChildren<QComboBox *>())
        QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtGiorno")));
    // Everything but the date and time survives the duplicate, the paid box included.
    const struct { const char *name; const char *value; } kept[] = {
        {"txtAvviso", "3"},       {"txtCliente", "Bianchi Luca"}, {"txtOggetto", "Successione Bianchi"},
        {"txtDettagli", "Imposta di registro"}, {"txtCosto", "12,50"}, {"txtOfficina", "Bonifico"},
    };
    for (const auto &k : kept)
        QCOMPARE(text(QString::fromLatin1(k.name)), QString::fromUtf8(k.value));
    QVERIFY(m_screen->findChild<QCheckBox *>(QStringLiteral("chkEffettuata"))->isChecked());

    combo(QStringLiteral("txtGiorno"))->setCurrentIndex(19); // "20"
    combo(QStringLiteral("txtMese"))->setCurrentIndex(3);    // "Aprile"
    // The copy is appended at position 2 while record 1 keeps 15/03; its time is 00:00 because the
    // duplicate reset the time boxes.
    click("cmdSalva");
    QCOMPARE(m_platform->messages.lastText(), kAppended);
    QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    const QList<QByteArray> records = DF::readFile(m_dir->file(QStringLiteral("2026.sca")));
    QCOMPARE(records.size(), 2);
    QCOMPARE(DF::textAt(records.at(0), DF::kData), QStringLiteral("15/03/2026"));
    QCOMPARE(DF::textAt(records.at(1), DF::kData), QStringLiteral("20/04/2026"));
    QCOMPARE(DF::textAt(records.at(1), DF::kOra), QStringLiteral("00:00"));
    QCOMPARE(DF::textAt(records.at(1), DF::kCliente), QStringLiteral("Bianchi Luca"));
    QCOMPARE(DF::textAt(records.at(1), DF::kCosto), QStringLiteral("12,50"));
    QCOMPARE(records.at(1).mid(DF::kEffettuata, 3), DF::kYes);
}

void TestFrmScadenzario::duplicateNeedsStoredRecord()
{
    openYear(QStringLiteral("2026"));
    fillValid();
    click("cmdDuplica");
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                        "questa è stata inserita in archivio.")});
    QCOMPARE(m_platform->messages.lastKind(), Kind::Warning);
    // The form keeps its values and the year file stays empty.
    QCOMPARE(text(QStringLiteral("txtGiorno")), QStringLiteral("15"));
    QCOMPARE(text(QStringLiteral("txtOreApp")), QStringLiteral("09"));
    QCOMPARE(QFileInfo(m_dir->file(QStringLiteral("2026.sca"))).size(), 0);
}

void TestFrmScadenzario::navigationReadsTheOpenYear()
{
    // Second record of 2025: 2 January 16:45, notice 12, client Verdi Anna, later marked to
    // confirm and given a numeric tax code.
    DF::Hand second = DF::deadline(QStringLiteral("02"), QStringLiteral("Gennaio"), 1, QStringLiteral("2025"),
                                   QStringLiteral("16"), QStringLiteral("45"), QStringLiteral("12"),
                                   QStringLiteral("Verdi Anna"));
    second.flag(DF::kDaConfermare, true).put(DF::kCodFisc, QStringLiteral("12345678901"));
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2025.sca")),
                          {deadlineOn(QStringLiteral("10/10/2025 5")), second.bytes()}));
    // 2026 also has a file, so the checks below show that navigation reads the year opened, not
    // the clock's year.
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines({"01/01/2026 1"})));
    openYear(QStringLiteral("2025"));

    click("cmdUltimo");
    QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
    const struct { const char *name; const char *value; } shown[] = {
        {"txtGiorno", "02"},   {"txtMese", "Gennaio"}, {"lblAnno", "2025"},     {"lblData", "02/01/2025"},
        {"txtOreApp", "16"},   {"txtMinutiApp", "45"}, {"lblOra", "16:45"},     {"txtAvviso", "12"},
        {"txtCliente", "Verdi Anna"}, {"txtCodFisc", "12345678901"},
    };
    for (const auto &s : shown)
        QCOMPARE(text(QString::fromLatin1(s.name)), QString::fromUtf8(s.value));
    QVERIFY(m_screen->findChild<QCheckBox *>(QStringLiteral("chkDaConfermare"))->isChecked());

    click("cmdIndietro");
    QCOMPARE(text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QCOMPARE(text(QStringLiteral("lblData")), QStringLiteral("10/10/2025"));
    // The to-confirm box follows each record shown, so it clears on record 1.
    QVERIFY(!m_screen->findChild<QCheckBox *>(QStringLiteral("chkDaConfermare"))->isChecked());
    QVERIFY(m_platform->messages.shown.isEmpty());

    // Another year with no file: the empty-archive message, and an empty file.
    m_screen->close();
    // In a year with no file the first navigation reports an empty archive and leaves an empty
    // 2030.sca behind.
    openYear(QStringLiteral("2030"));
    click("cmdPrimo");
    QCOMPARE(m_platform->messages.texts(), QStringList{QStringLiteral("L'archivio non contiene nessuna scheda.")});
    QVERIFY(m_dir->exists(QStringLiteral("2030.sca")));
}

void TestFrmScadenzario::enterChain_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Return moves the focus along this ring; the repeated txtGiorno at the end makes the last row
    // check the wrap from txtNote back to the day.
    const char *ring[] = {"txtGiorno", "txtMese", "txtOreApp", "txtMinutiApp", "txtAvviso", "txtCliente",
                          "txtCodFisc", "txtRecapito", "txtOggetto", "txtTipologia", "txtProtocollo",
                          "txtApertura", "txtChiusura", "txtStato", "txtConsulente", "txtDettagli",
                          "txtOfficina", "txtCosto", "txtContatto", "txtNote", "txtGiorno"};
    // Stopping one short gives one row per step: 20 rows for 21 names.
    for (size_t i = 0; i + 1 < std::size(ring); ++i)
        QTest::newRow(ring[i]) << ring[i] << ring[i + 1];
}

void TestFrmScadenzario::enterChain()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    openYear(QStringLiteral("2026"));
    widget(from)->setFocus();
    // Confirms the focus landed before the key is sent, so a failure points at setFocus rather
    // than at Return.
    QCOMPARE(QApplication::focusWidget(), widget(from));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(to));
}

void TestFrmScadenzario::dateBoxesTakeNoTyping()
{
    openYear(QStringLiteral("2026"));
    QComboBox *giorno = combo(QStringLiteral("txtGiorno"));
    combo(QStringLiteral("txtMese"))->setFocus();
    // Selected while the month box has the focus; the day box is entered afterwards.
    giorno->setCurrentIndex(6); // "07"
    giorno->setFocus();
    QCOMPARE(giorno->currentIndex(), -1); // entering forgets the selection, not the text
    QCOMPARE(giorno->currentText(), QStringLiteral("07"));
    // Digits, letters, Down and Tab are all ignored: the text stays 07 and Tab does not move the
    // focus.
    QTest::keyClicks(giorno, QStringLiteral("3a"));
    QTest::keyClick(giorno, Qt::Key_Down);
    QTest::keyClick(giorno, Qt::Key_Tab);
    QCOMPARE(giorno->currentText(), QStringLiteral("07"));
    QCOMPARE(QApplication::focusWidget(), giorno);
    // Backspace does empty the box.
    QTest::keyClick(giorno, Qt::Key_Backspace);
    QCOMPARE(giorno->currentText(), QString());

    // Leaving a box whose text is not one of its items empties it.
    QComboBox *mese = combo(QStringLiteral("txtMese"));
    mese->setFocus();
    mese->setEditText(QStringLiteral("marzo"));
    // "marzo" differs from the item "Marzo" only in case and is still emptied, so the match is
    // exact; Return also moves on to the hour box.
    QTest::keyClick(mese, Qt::Key_Return);
    QCOMPARE(mese->currentText(), QString());
    QComboBox *ore = combo(QStringLiteral("txtOreApp"));
    QCOMPARE(QApplication::focusWidget(), ore);
    // The hour box ends empty after Delete and Return.
    QTest::keyClick(ore, Qt::Key_Delete);
    QTest::keyClick(ore, Qt::Key_Return);
    QCOMPARE(ore->currentText(), QString());
    QComboBox *minuti = combo(QStringLiteral("txtMinutiApp"));
    QCOMPARE(minuti->currentText(), QStringLiteral("00"));
    QTest::keyClick(minuti, Qt::Key_Return);
    QCOMPARE(minuti->currentText(), QStringLiteral("00")); // a list item stays
}

void TestFrmScadenzario::amountNormalisedOnLeaving()
{
    openYear(QStringLiteral("2026"));
    QLineEdit *costo = edit(QStringLiteral("txtCosto"));
    costo->setFocus();
    costo->clear();
    // The 'x' is refused while typing; the comma is taken.
    QTest::keyClicks(costo, QStringLiteral("7x,5"));
    QCOMPARE(costo->text(), QStringLiteral("7,5"));
    // Leaving with Return goes to txtContatto and pads one decimal to two.
    QTest::keyClick(costo, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtContatto")));
    QCOMPARE(costo->text(), QStringLiteral("7,50"));

    // Save stores the box as it is, without normalising it.
    fillValid();
    // The amount box has the focus when save is clicked, and the stored amount keeps its leading
    // zeros and single decimal.
    costo->setFocus();
    costo->setText(QStringLiteral("0012,5"));
    click("cmdSalva");
    // value(0) gives an empty array when nothing was stored, so the compare fails rather than
    // indexing out of range.
    QCOMPARE(DF::textAt(DF::readFile(m_dir->file(QStringLiteral("2026.sca"))).value(0), DF::kCosto),
             QStringLiteral("0012,5"));
}

// A message box (after a save, say) or another program taking the window's
// focus is not leaving the amount box: it keeps what was typed, and the amount
// is normalised only when the focus moves on to another control.
void TestFrmScadenzario::windowSteppingBackIsNotLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("one decimal") << "7,5" << "7,50";
    QTest::newRow("no comma") << "12" << "12,00";
    // A second comma is kept while typing and becomes 0,00 on leaving.
    QTest::newRow("a second comma") << "1,2,3" << "0,00";
}

void TestFrmScadenzario::windowSteppingBackIsNotLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    openYear(QStringLiteral("2026"));
    QLineEdit *costo = edit(QStringLiteral("txtCosto"));
    costo->setFocus();
    costo->clear();
    QTest::keyClicks(costo, typed);

    // A separate top-level window takes activation; it is destroyed at the end of the case.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QCOMPARE(costo->text(), typed);
    QApplication::setActiveWindow(m_screen.get());
    // Coming back gives the focus to the amount box with its text untouched.
    QCOMPARE(QApplication::focusWidget(), costo);
    QCOMPARE(costo->text(), typed);

    // A click on the note box is a real move to another control, so now the amount is normalised.
    QTest::mouseClick(edit(QStringLiteral("txtNote")), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("txtNote")));
    QCOMPARE(costo->text(), normalised);
}

void TestFrmScadenzario::digitsOnlyBoxes()
{
    openScreen();
    QLineEdit *anno = edit(QStringLiteral("txtAnno"));
    anno->clear();
    anno->setFocus();
    // Only digits are taken: the letter, the dash and the blank are refused.
    QTest::keyClicks(anno, QStringLiteral("2a0-2 5"));
    QCOMPARE(anno->text(), QStringLiteral("2025"));
    QTest::keyClick(anno, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), widget(QStringLiteral("btnApri")));

    openYear(QStringLiteral("2026"));
    QLineEdit *avviso = edit(QStringLiteral("txtAvviso"));
    avviso->setFocus();
    QTest::keyClicks(avviso, QStringLiteral("1,0d5"));
    QCOMPARE(avviso->text(), QStringLiteral("105"));
    // Tab does not leave the notice box.
    QTest::keyClick(avviso, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), avviso);
}

void TestFrmScadenzario::taxCodeUpperCase()
{
    openYear(QStringLiteral("2026"));
    QLineEdit *codFisc = edit(QStringLiteral("txtCodFisc"));
    codFisc->setFocus();
    // The blank is dropped and the letters upper-cased while typing.
    QTest::keyClicks(codFisc, QStringLiteral("rss mr1"));
    QCOMPARE(codFisc->text(), QStringLiteral("RSSMR1"));
    // Text put there by the program (an import, a shown record) too; only
    // the letters a to z change case.
    codFisc->setText(QStringLiteral("vrdnna80a41f205x"));
    QCOMPARE(codFisc->text(), QStringLiteral("VRDNNA80A41F205X"));
    // Blanks in text set by the program are dropped as well.
    codFisc->setText(QStringLiteral(" 123 "));
    QCOMPARE(codFisc->text(), QStringLiteral("123"));
    codFisc->setText(QStringLiteral("àbc"));
    QCOMPARE(codFisc->text(), QStringLiteral("àBC"));
}

void TestFrmScadenzario::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("hint");
    const struct { const char *control; const char *hint; } rows[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdImporta", "Importa i dati dall'archivio delle pratiche."},
        {"cmdDaEffettuare", "Visualizza il riepilogo dei pagamenti da effettuare, sia scaduti che non."},
        {"cmdEffettuate", "Visualizza il riepilogo storico dei pagamenti effettuati."},
        {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"chkDaConfermare", "Spunta questa casella per annotare che l'appuntamento è in attesa di conferma."},
        {"chkEffettuata", "Spunta questa casella per annotare che il pagamento è stata effettuato."},
    };
    for (const auto &r : rows)
        QTest::newRow(r.control) << r.control << QString::fromUtf8(r.hint);
}

void TestFrmScadenzario::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, hint);
    openYear(QStringLiteral("2026"));
    auto *strip = label(QStringLiteral("panInfo"));
    QCOMPARE(strip->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    // An Enter event sent directly stands in for the mouse entering the control.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(widget(control), &enter);
    QCOMPARE(strip->text(), hint);
    QEvent background(QEvent::Enter);
    // Entering the container background clears the strip.
    QCoreApplication::sendEvent(widget(QStringLiteral("panContainer")), &background);
    QCOMPARE(strip->text(), QString());
}

void TestFrmScadenzario::importKeepsTheRest()
{
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")), deadlines({"01/04/2026 1"})));
    openYear(QStringLiteral("2026"));
    click("cmdPrimo");
    // An unsaved change to a field the import does not cover.
    setText(QStringLiteral("txtCosto"), QStringLiteral("80,00"));
    // Avviso and Dettagli are in the hash but are not case fields, so they are ignored; the blanks
    // around Oggetto show the trimming.
    const QHash<QString, QString> fields{
        {"Oggetto", " Causa Neri "}, {"Tipologia", "Civile"},     {"Protocollo", "12/2026"},
        {"Apertura", "02/02/2026"},  {"Chiusura", ""},            {"Stato", "Aperta"},
        {"Consulente", "Avv. Blu"},  {"Cliente", "Neri Paolo"},   {"Recapito", "333 1234567"},
        {"CodFisc", "nripla70a01f205q"}, {"Avviso", "99"},        {"Dettagli", "non importato"},
    };
    m_screen->importCaseFields(fields);
    // Case fields take the imported values, trimmed and with the tax code upper-cased; the
    // position stays 1, so the form still refers to the stored record.
    const struct { const char *name; const char *value; } expected[] = {
        {"txtOggetto", "Causa Neri"},  {"txtTipologia", "Civile"},     {"txtProtocollo", "12/2026"},
        {"txtApertura", "02/02/2026"}, {"txtChiusura", ""},            {"txtStato", "Aperta"},
        {"txtConsulente", "Avv. Blu"}, {"txtCliente", "Neri Paolo"},   {"txtRecapito", "333 1234567"},
        {"txtCodFisc", "NRIPLA70A01F205Q"},
        // Not case fields: as they were.
        {"txtAvviso", "1"}, {"txtDettagli", "Versamento F24"}, {"txtCosto", "80,00"}, {"txtGiorno", "01"},
        {"lblPosizione", "1"},
    };
    for (const auto &e : expected)
        QCOMPARE(text(QString::fromLatin1(e.name)), QString::fromUtf8(e.value));
}

// An access failure gives the access message and ends the action.
void TestFrmScadenzario::accessFailure_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("giorno");
    // position is what lblPosizione must show after the failure, and giorno what the day box must
    // hold.
    QTest::newRow("save of a new record") << "cmdSalva" << "" << "15";
    QTest::newRow("update of a stored record") << "cmdSalva" << "1" << "15";
    // The failed duplicate keeps the day at 15 while its position ends empty.
    QTest::newRow("duplicate") << "cmdDuplica" << "" << "15";
}

void TestFrmScadenzario::accessFailure()
{
    QFETCH(QString, action);
    QFETCH(QString, position);
    QFETCH(QString, giorno);
    openYear(QStringLiteral("2026"));
    fillValid();
    // A first save stores a record, so each row starts from a stored record at position 1.
    click("cmdSalva");
    m_platform->messages.clear();
    // For the new-record row the position is cleared, so the save that fails is an append.
    if (position.isEmpty() && action == u"cmdSalva")
        label(QStringLiteral("lblPosizione"))->clear();
    const QByteArray before = m_dir->read(QStringLiteral("2026.sca"));
    {
        test::FailingSysCalls calls;
        // Fails the first open with EACCES only inside this scope, so the read afterwards works.
        calls.failOn(test::FailingSysCalls::Call::Open, 1, EACCES);
        click(action.toLatin1().constData());
    }
    QCOMPARE(m_platform->messages.texts(),
             QStringList{QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                        "installazione del programma.")});
    // An access failure is an Error, unlike the save checks.
    QCOMPARE(m_platform->messages.lastKind(), Kind::Error);
    QCOMPARE(text(QStringLiteral("lblPosizione")), position);
    QCOMPARE(text(QStringLiteral("txtGiorno")), giorno);
    // The year file's bytes are unchanged by the failed action.
    QCOMPARE(m_dir->read(QStringLiteral("2026.sca")), before);
}

QTEST_MAIN(TestFrmScadenzario)
#include "tst_frmscadenzario.moc"
