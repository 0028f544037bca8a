// An archive screen's buttons over a record file: the controls they fill, the
// position label and the messages the user sees.

#include "FakePlatform.h"
#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "ui/RecordNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

// Four fields with their capacities; field 2 is a flag, stored in the two forms of FlagRows, and
// field 3 has a label on the screen but is not in its layout.
const RecordLayout kLayout = {
    {"Nome", 10},
    {"Prov", 2},
    {"Attivo", 2, FieldSpec::Kind::Flag},
    {"Nascosto", 5},
};
// The archive file, inside the test's data folder, that the navigator reads and writes.
const QString kFile = QStringLiteral("Prova.pro");

QByteArray bytesOf(const QString &nome, const QString &prov, std::optional<bool> attivo,
                   const QString &nascosto = {})
{
    Record r(kLayout);
    r.setText(0, nome);
    r.setText(1, prov);
    if (attivo)
        r.setFlag(2, *attivo);
    else
        r.setText(2, QStringLiteral("??"));
    r.setText(3, nascosto);
    return r.bytes();
}

// A minimal archive screen.
struct Screen : QWidget {
    // The controls are created by the member initializers before this body runs, so the body only
    // has to name them and then build the form and the navigator over them.
    Screen()
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : {static_cast<QWidget *>(nome), static_cast<QWidget *>(prov),
                           static_cast<QWidget *>(attivo), static_cast<QWidget *>(position)})
            layout->addWidget(w);
        nome->setObjectName(QStringLiteral("txtNome"));
        prov->setObjectName(QStringLiteral("txtProv"));
        // Editable, so a test can type a province that is not in the list.
        prov->setEditable(true);
        attivo->setObjectName(QStringLiteral("chkAttivo"));
        hidden->setObjectName(QStringLiteral("lblNascosto"));
        position->setObjectName(QStringLiteral("lblPosizione"));
        // The form looks the controls up by name, so it comes after them.
        form = std::make_unique<RecordForm>(this, kLayout);
        // The navigator is given the screen, the position label, the file name, the form and the
        // shared buffer record.
        navigator = std::make_unique<RecordNavigator>(this, position, kFile, *form, buffer);
    }
    QLineEdit *nome = new QLineEdit(this);
    QComboBox *prov = new QComboBox(this);
    QCheckBox *attivo = new QCheckBox(this);
    QLabel *hidden = new QLabel(this);
    QLabel *position = new QLabel(this);
    // Declared before form and navigator, so it is built before them and destroyed after them,
    // because the navigator holds it by reference.
    Record buffer{kLayout};
    // Held by pointer so they can be built in the body, after the controls have their names.
    std::unique_ptr<RecordForm> form;
    std::unique_ptr<RecordNavigator> navigator;
};

} // namespace

class RecordNavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheRecordInItsControls();
    void flagHoldingNeitherValueLeavesTheBox();
    void emptyArchiveMessages_data();
    void emptyArchiveMessages();
    void saveStoresTrimmedTextsAndAppendsThenRewrites();
    void failedSaveKeepsTheScreenAndTheFile();
    void afterAFailedNext_data();
    void afterAFailedNext();
};

// Two records: Last shows the second with position "2" and an empty hidden field as empty label
// text, then Previous shows the first, and no message is ever shown.
void RecordNavigatorTest::showsTheRecordInItsControls()
{
    TempDataDir dir;
    FakePlatform platform;
    // The archive is just records stored one after another.
    dir.write(kFile, bytesOf(QStringLiteral("Anna"), QStringLiteral("MI"), true, QStringLiteral("x.pdf"))
                         + bytesOf(QStringLiteral("Bruno"), QStringLiteral("TO"), false));
    Screen s;
    s.navigator->last();
    QCOMPARE(s.nome->text(), QStringLiteral("Bruno"));
    QCOMPARE(s.prov->currentText(), QStringLiteral("TO"));
    QCOMPARE(s.attivo->isChecked(), false);
    QCOMPARE(s.hidden->text(), QString());
    QCOMPARE(s.position->text(), QStringLiteral("2"));
    s.navigator->previous();
    QCOMPARE(s.nome->text(), QStringLiteral("Anna"));
    QCOMPARE(s.attivo->isChecked(), true);
    QCOMPARE(s.hidden->text(), QStringLiteral("x.pdf"));
    QCOMPARE(s.position->text(), QStringLiteral("1"));
    QVERIFY(platform.messages.shown.isEmpty());
}

// Whichever state the check box had before, a flag holding neither stored form leaves it that way,
// while the other fields are still filled.
void RecordNavigatorTest::flagHoldingNeitherValueLeavesTheBox()
{
    TempDataDir dir;
    FakePlatform platform;
    dir.write(kFile, bytesOf(QStringLiteral("Anna"), QString(), std::nullopt));
    Screen s;
    for (bool before : {true, false}) {
        s.attivo->setChecked(before);
        s.navigator->first();
        QCOMPARE(s.nome->text(), QStringLiteral("Anna"));
        QCOMPARE(s.attivo->isChecked(), before);
    }
}

// With an empty archive every button shows the same information message; only Next also clears the
// position label.
void RecordNavigatorTest::emptyArchiveMessages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("positionAfter");
    QTest::newRow("first leaves the label") << "first" << "7";
    QTest::newRow("previous leaves the label") << "previous" << "7";
    QTest::newRow("last leaves the label") << "last" << "7";
    QTest::newRow("next clears the label") << "next" << "";
}

void RecordNavigatorTest::emptyArchiveMessages()
{
    QFETCH(QString, button);
    QFETCH(QString, positionAfter);
    TempDataDir dir;
    FakePlatform platform;
    // No file has been written, so the archive holds no record.
    Screen s;
    // Preset values, so the test can see what the buttons change and what they leave alone.
    s.position->setText(QStringLiteral("7"));
    s.nome->setText(QStringLiteral("kept"));
    if (button == u"first")
        s.navigator->first();
    else if (button == u"previous")
        s.navigator->previous();
    else if (button == u"next")
        s.navigator->next();
    else
        s.navigator->last();
    QCOMPARE(platform.messages.shown.size(), 1);
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Information);
    QCOMPARE(platform.messages.lastText(), QStringLiteral("L'archivio non contiene nessuna scheda."));
    QCOMPARE(s.position->text(), positionAfter);
    QCOMPARE(s.nome->text(), QStringLiteral("kept"));
}

// The first save on an empty archive appends the record as number 1 with the caller's message;
// saving again rewrites that record in place with a fixed message instead of the one passed.
void RecordNavigatorTest::saveStoresTrimmedTextsAndAppendsThenRewrites()
{
    TempDataDir dir;
    FakePlatform platform;
    Screen s;
    // Surrounding spaces are trimmed when stored, so "  Carla  " is saved as "Carla".
    s.nome->setText(QStringLiteral("  Carla  "));
    s.prov->setEditText(QStringLiteral("RM"));
    s.attivo->setChecked(true);
    QVERIFY(s.navigator->save(QStringLiteral("Inserita.")));
    QCOMPARE(s.position->text(), QStringLiteral("1"));
    QCOMPARE(platform.messages.lastText(), QStringLiteral("Inserita."));
    // The hidden field has no text on the screen, so it is stored empty.
    QCOMPARE(dir.read(kFile), bytesOf(QStringLiteral("Carla"), QStringLiteral("RM"), true));

    s.nome->setText(QStringLiteral("Carla B."));
    QVERIFY(s.navigator->save(QStringLiteral("Inserita.")));
    QCOMPARE(s.position->text(), QStringLiteral("1"));
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Information);
    QCOMPARE(platform.messages.lastText(),
             QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // Still a single record, so the second save did not append.
    QCOMPARE(dir.read(kFile), bytesOf(QStringLiteral("Carla B."), QStringLiteral("RM"), true));
}

void RecordNavigatorTest::failedSaveKeepsTheScreenAndTheFile()
{
    TempDataDir dir;
    FakePlatform platform;
    dir.write(kFile, bytesOf(QStringLiteral("Anna"), QString(), true));
    Screen s;
    s.nome->setText(QStringLiteral("Nuovo"));
    // Arms a failure of pwrite with ENOSPC for the save below.
    FailingSysCalls sys;
    sys.failOn(FailingSysCalls::Call::Pwrite, 1, ENOSPC);
    // save() returns false, and the error text speaks of access rights whatever the cause of the
    // failure, here a full disk.
    QVERIFY(!s.navigator->save(QStringLiteral("Inserita.")));
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Error);
    QCOMPARE(platform.messages.lastText(),
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
    // The position label is cleared, while the typed name and the file's bytes stay as they were.
    QCOMPARE(s.position->text(), QString());
    QCOMPARE(s.nome->text(), QStringLiteral("Nuovo"));
    QCOMPARE(dir.read(kFile), bytesOf(QStringLiteral("Anna"), QString(), true));
}

// Next from a new record fails while reading and leaves "0" in the position
// label: what each following action does with that label.
void RecordNavigatorTest::afterAFailedNext_data()
{
    // Four rows: Save appends the typed record as number 3, Next and Previous both show the first
    // record, and Last shows the second one at position 2.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");    // the name on the screen afterwards
    QTest::addColumn<QString>("position"); // the label afterwards
    QTest::addColumn<bool>("appended");    // the typed record was added to the file
    QTest::newRow("save appends") << "save" << "Bruno" << "3" << true;
    QTest::newRow("next shows the first") << "next" << "Anna" << "1" << false;
    QTest::newRow("previous shows the first") << "previous" << "Anna" << "1" << false;
    QTest::newRow("last shows the last") << "last" << "Carla" << "2" << false;
}

void RecordNavigatorTest::afterAFailedNext()
{
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(QString, position);
    QFETCH(bool, appended);
    TempDataDir dir;
    FakePlatform platform;
    // Two records, Anna and Carla; the typed Bruno is not among them.
    const QByteArray stored = bytesOf(QStringLiteral("Anna"), QString(), true)
                              + bytesOf(QStringLiteral("Carla"), QString(), true);
    dir.write(kFile, stored);
    Screen s;
    s.nome->setText(QStringLiteral("Bruno"));
    {
        FailingSysCalls sys;
        // Only reads fail this time; the braces end sys before the second action runs.
        sys.failOn(FailingSysCalls::Call::Pread, 1, EIO);
        s.navigator->next();
    }
    QCOMPARE(platform.messages.lastKind(), Messages::Kind::Error);
    QCOMPARE(platform.messages.lastText(),
             QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                            "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                            "installazione del programma."));
    // The failed read leaves "0" in the label and the typed name on the screen.
    QCOMPARE(s.position->text(), QStringLiteral("0"));
    QCOMPARE(s.nome->text(), QStringLiteral("Bruno"));
    // Only the messages of the second action are compared below.
    platform.messages.clear();

    if (action == u"save")
        QVERIFY(s.navigator->save(QStringLiteral("Inserita.")));
    else if (action == u"next")
        s.navigator->next();
    else if (action == u"previous")
        s.navigator->previous();
    else
        s.navigator->last();
    QCOMPARE(s.nome->text(), shown);
    QCOMPARE(s.position->text(), position);
    QCOMPARE(platform.messages.texts(), appended ? QStringList{QStringLiteral("Inserita.")} : QStringList());
    // The appended record has an empty province and a false flag, since the province and the check
    // box were never set.
    QCOMPARE(dir.read(kFile), appended ? stored + bytesOf(QStringLiteral("Bruno"), QString(), false) : stored);
}

QTEST_MAIN(RecordNavigatorTest)
#include "tst_recordnavigator.moc"
