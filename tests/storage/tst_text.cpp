// Windows-1252 conversion, the a-z case helpers and the field conversion of
// the record files.

#include "FlagRows.h"
#include "storage/RecordLayout.h"
#include "storage/Text.h"

#include <QtTest>

using namespace dossiera;

// Each private slot runs as one test, and a slot named with _data fills a table of rows; the slot
// without that suffix then runs once per row, reading the row's columns with QFETCH.
class TextTest : public QObject {
    Q_OBJECT
private slots:
    void toAnsi_data();
    void toAnsi();
    void fromAnsiCoversTheHighControls();
    void caseChangesTouchOnlyAsciiLetters();
    void storeField_data();
    void storeField();
    void loadTrimsBlanksAndControls();
    void damagedLengthByteReadsAsCapacity();
    void flagBytesAreFixed_data();
    void flagBytesAreFixed();
    void loadFlag_data();
    void loadFlag();
};

void TextTest::toAnsi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Rossi Mario") << QByteArray("Rossi Mario");
    QTest::newRow("latin-1 accents") << QStringLiteral("città è però") << QByteArray("citt\xE0 \xE8 per\xF2");
    QTest::newRow("euro sign is 0x80") << QStringLiteral("€ 12") << QByteArray("\x80 12");
    QTest::newRow("typographic quotes") << QStringLiteral("“sì”") << QByteArray("\x93s\xEC\x94");
    // In the best-fit rows a letter with no byte of its own loses its mark. In the no-fit rows
    // that follow, it becomes a question mark instead.
    QTest::newRow("best fit drops the macron") << QStringLiteral("ā") << QByteArray("a");
    QTest::newRow("best fit double acute") << QStringLiteral("Erdős") << QByteArray("Erdos");
    QTest::newRow("no fit for an arrow") << QStringLiteral("a→b") << QByteArray("a?b");
    QTest::newRow("no fit for l-stroke") << QStringLiteral("ł") << QByteArray("?");
    // In a QString the emoji takes two UTF-16 units, yet the row expects a single question mark,
    // so the surrogate pair must be treated as one character.
    QTest::newRow("emoji is one question mark") << QStringLiteral("ok😀") << QByteArray("ok?");
}

void TextTest::toAnsi()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Text::toAnsi(text), bytes);
}

void TextTest::fromAnsiCoversTheHighControls()
{
    // These bytes lie in the 0x80 to 0x9F range or above it, and each must come back as a
    // printable character rather than a control character.
    QCOMPARE(Text::fromAnsi(QByteArray("\x80\x8A\x9F\xE0")), QStringLiteral("€ŠŸà"));
    // Every byte that has a character comes back to the same byte.
    for (int b = 1; b < 256; ++b) {
        const QByteArray one(1, char(b));
        // Byte 0 is left out of the loop. Each of the other 255 single bytes must survive the trip
        // to text and back unchanged.
        QCOMPARE(Text::toAnsi(Text::fromAnsi(one)), one);
    }
}

void TextTest::caseChangesTouchOnlyAsciiLetters()
{
    // Only the letters a to z change case; accented letters, digits, blanks and punctuation must
    // come back as they were.
    QCOMPARE(Text::upperAZ(QStringLiteral("àbc èz 1!")), QStringLiteral("àBC èZ 1!"));
    QCOMPARE(Text::lowerAZ(QStringLiteral("ÀBC ÈZ")), QStringLiteral("Àbc Èz"));
}

void TextTest::storeField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("field");
    // A field is one length byte followed by capacity bytes. For example, "Anna" in capacity 6
    // gives length 4, the four letters and then two zeros, which overwrite the filler bytes.
    QTest::newRow("short text, zero tail") << QStringLiteral("Anna") << 6 << QByteArray("\x04" "Anna\0\0", 7);
    QTest::newRow("cut at capacity") << QStringLiteral("abcdefgh") << 5 << QByteArray("\x05" "abcde", 6);
    // The characters è and € each take one byte in Windows-1252, so capacity 2 keeps both of them,
    // drops the x and stores length 2.
    QTest::newRow("capacity counted in bytes") << QStringLiteral("è€x") << 2 << QByteArray("\x02\xE8\x80", 3);
    QTest::newRow("empty") << QString() << 3 << QByteArray("\0\0\0\0", 4);
    // The length byte cannot hold more than 255, so a 300-character text with capacity 255 keeps
    // 255 characters and stores a length byte of 255.
    QTest::newRow("only the first 255 characters")
        << QString(300, u'x') << 255 << (QByteArray(1, char(255)) + QByteArray(255, 'x'));
}

void TextTest::storeField()
{
    QFETCH(QString, text);
    QFETCH(int, capacity);
    QFETCH(QByteArray, field);
    QByteArray buffer(capacity + 1, '\xAA'); // leftovers of an earlier record
    Field::store(buffer.data(), capacity, text);
    QCOMPARE(buffer, field);
}

void TextTest::loadTrimsBlanksAndControls()
{
    const QByteArray field("\x09 \tMario\r\n", 10);
    // The length byte is 9, covering a blank, a tab, Mario, CR and LF. Load must strip the blank
    // and the control characters from both ends of the text.
    QCOMPARE(Field::load(field.constData(), 9), QStringLiteral("Mario"));
}

void TextTest::damagedLengthByteReadsAsCapacity()
{
    // Length 200 in a field of capacity 4 followed by another field's bytes.
    const QByteArray bytes("\xC8" "abcd" "\x03XYZ", 9);
    // The length byte claims 200, but load reads only the 4 bytes of capacity, so the next field's
    // length byte and XYZ never reach the text.
    QCOMPARE(Field::load(bytes.constData(), 4), QStringLiteral("abcd"));
}

void TextTest::flagBytesAreFixed_data()
{
    // The rows come from test::addFlagRows, which must declare the bool column yes and the
    // QByteArray column bytes that this test fetches.
    test::addFlagRows();
}

void TextTest::flagBytesAreFixed()
{
    QFETCH(bool, yes);
    QFETCH(QByteArray, bytes);
    // The field is three bytes. storeFlag must fill them to match the row's bytes, and loadFlag
    // must then give back the same bool.
    QByteArray field(3, '\0');
    Field::storeFlag(field.data(), yes);
    QCOMPARE(field, bytes);
    QCOMPARE(Field::loadFlag(field.constData()), std::optional<bool>(yes));
}

void TextTest::loadFlag_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("expected"); // 1 yes, 0 no, -1 neither
    QTest::newRow("Sì") << test::kStoredYes << 1;
    QTest::newRow("No") << test::kStoredNo << 0;
    QTest::newRow("empty") << QByteArray("\0\0\0", 3) << -1;
    QTest::newRow("other text") << QByteArray("\x02xy") << -1;
    // The comparison is case-sensitive, so a lower-case no reads as neither yes nor no.
    QTest::newRow("lower-case no") << QByteArray("\x02no") << -1;
}

void TextTest::loadFlag()
{
    QFETCH(QByteArray, field);
    QFETCH(int, expected);
    const std::optional<bool> value = Field::loadFlag(field.constData());
    // The result is mapped to -1 when empty, 0 for false and 1 for true, so one int column can
    // express all three outcomes.
    QCOMPARE(value.has_value() ? int(*value) : -1, expected);
}

// GUI-less main runs the tests under QCoreApplication. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TextTest)
#include "tst_text.moc"
