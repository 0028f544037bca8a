// Password scrambling and the password file.

#include "FailingSysCalls.h"
#include "TempDataDir.h"
#include "app/Crypt.h"
#include "app/PasswordStore.h"

#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

// CryptTest checks CryptEncode and CryptDecode against fixed values and round trips. It also
// checks how PasswordStore reads, creates and replaces the password file. Every store test except
// the shipped-file check builds its own TempDataDir.
class CryptTest : public QObject {
    Q_OBJECT
private slots:
    void knownEncodings_data();
    void knownEncodings();
    void roundTripOfEveryCode();
    void decodeIgnoresAnOddLastDigitAndAcceptsLowerCase();
    void decodeRefusesANonHexDigit();
    void shippedPasswordFileHoldsTheFirstAccessPassword();
    void storeReadsOnlyItsSectionAndKey_data();
    void storeReadsOnlyItsSectionAndKey();
    void storeWritesAndKeepsTheRestOfTheFile();
    void storeCreatesAMissingFile();
    void failedWriteLeavesTheFileUntouched();
    void readOnlyFileIsNotReplaced();
    void replacementKeepsTheFileMode();
};

void CryptTest::knownEncodings_data()
{
    // Worked out by hand from the key 5293 (0x14AD), multiplier 31427, addend 33851.
    QTest::addColumn<QString>("plain");
    // Each row pairs a plain text with the exact uppercase hex that CryptEncode must give, and
    // knownEncodings checks both directions from that one pair.
    QTest::addColumn<QString>("hex");
    // Empty input must encode to an empty string. Decoding an empty string must give an engaged
    // optional holding an empty string, not std::nullopt.
    QTest::newRow("empty") << QString() << QString();
    // One character yields two hex digits, the same ratio roundTripOfEveryCode relies on.
    QTest::newRow("A") << QStringLiteral("A") << QStringLiteral("55");
    // Fourteen characters give twenty-eight digits. This row is also the value the shipped
    // password file must hold.
    QTest::newRow("first-access password")
        << QStringLiteral("PAROLAINIZIALE") << QStringLiteral("4410FE57680E8A44333CC273FB6E");
}

void CryptTest::knownEncodings()
{
    QFETCH(QString, plain);
    QFETCH(QString, hex);
    // The comparison is exact, so lower-case output would fail here even though the decoder
    // accepts it.
    QCOMPARE(CryptEncode(plain), hex);
    // Comparing against an engaged optional proves both that decoding succeeded and that it
    // restored the text.
    QCOMPARE(CryptDecode(hex), std::optional<QString>(plain));
}

void CryptTest::roundTripOfEveryCode()
{
    QString all;
    // This covers every code from 1 to 255, one character each. Code 0 is not included because the
    // loop starts at 1.
    for (int code = 1; code <= 255; ++code)
        all.append(QChar(char16_t(code)));
    const QString hex = CryptEncode(all);
    // Two digits per character: 255 × 2 = 510, so no code in this range takes more or fewer than
    // two digits.
    QCOMPARE(hex.size(), 510);
    QCOMPARE(CryptDecode(hex), std::optional<QString>(all));
    // The one-character case, the shortest non-empty input, is checked apart from the full string.
    QCOMPARE(CryptDecode(CryptEncode(all.left(1))), std::optional<QString>(all.left(1)));
}

void CryptTest::decodeIgnoresAnOddLastDigitAndAcceptsLowerCase()
{
    // These are the known digits in lower case plus an unpaired 29th digit. The decoder must drop
    // the lone digit and still return the same password.
    QCOMPARE(CryptDecode(QStringLiteral("4410fe57680e8a44333cc273fb6e7")),
             std::optional<QString>(QStringLiteral("PAROLAINIZIALE")));
}

void CryptTest::decodeRefusesANonHexDigit()
{
    // 'G' is not a hex digit, so the whole decode gives std::nullopt rather than a partial result.
    QVERIFY(!CryptDecode(QStringLiteral("44G0")).has_value());
    // A blank counts as a non-hex digit too; it is not skipped.
    QVERIFY(!CryptDecode(QStringLiteral("44 0")).has_value());
}

void CryptTest::shippedPasswordFileHoldsTheFirstAccessPassword()
{
    // The data folder is pointed at the test-data tree named by the build macro, which holds the
    // password file as shipped.
    AppPaths::setDataDir(QStringLiteral(DOSSIERA_TEST_DATA));
    const QString stored = PasswordStore::read();
    // The override is cleared before the comparison, because a failing QCOMPARE returns at once
    // and would otherwise leave the data folder changed for later tests.
    AppPaths::setDataDir(QString());
    QCOMPARE(CryptDecode(stored), std::optional<QString>(QStringLiteral("PAROLAINIZIALE")));
}

void CryptTest::storeReadsOnlyItsSectionAndKey_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("value");
    // Rows give raw file bytes and the value read() must return. CRLF and LF line ends are both
    // accepted.
    QTest::newRow("plain") << QByteArray("[Accesso]\r\nValore=ABCD\r\n") << "ABCD";
    // Blanks around the key, the '=' and the value are trimmed away.
    QTest::newRow("unix line ends, blanks") << QByteArray("[Accesso]\n Valore = 12 \n") << "12";
    // A key of the same name in another section is ignored, even when that section comes first.
    QTest::newRow("other section first") << QByteArray("[Altro]\nValore=99\n[Accesso]\nValore=12\n") << "12";
    // A missing key, a missing section or an empty file all read as an empty string, not as an
    // error.
    QTest::newRow("key missing") << QByteArray("[Accesso]\nAltro=12\n") << "";
    QTest::newRow("section missing") << QByteArray("[Altro]\nValore=12\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    // One pair of enclosing double quotes is stripped after the surrounding blanks are trimmed.
    QTest::newRow("between double quotes") << QByteArray("[Accesso]\r\nValore=\"ABCD\"\r\n") << "ABCD";
    QTest::newRow("quotes and blanks") << QByteArray("[Accesso]\nValore = \"12\" \n") << "12";
    QTest::newRow("empty quotes") << QByteArray("[Accesso]\nValore=\"\"\n") << "";
    // An unmatched opening quote stays part of the value.
    QTest::newRow("one quote only") << QByteArray("[Accesso]\nValore=\"12\n") << "\"12";
}

void CryptTest::storeReadsOnlyItsSectionAndKey()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, value);
    TempDataDir dir;
    // read() takes no path, so the test relies on TempDataDir making its folder the data folder.
    dir.write(QStringLiteral("unins000.dll"), file);
    QCOMPARE(PasswordStore::read(), value);
}

void CryptTest::storeWritesAndKeepsTheRestOfTheFile()
{
    TempDataDir dir;
    // There is another section before and another key after Valore, so the test shows that write()
    // changes nothing but that value.
    dir.write(QStringLiteral("unins000.dll"), "[Altro]\r\nX=1\r\n[Accesso]\r\nValore=OLD\r\nY=2\r\n");
    // write() takes text that is already encoded and returns true on success.
    QVERIFY(PasswordStore::write(QStringLiteral("55")));
    // The file must come back byte for byte, CRLF ends and section order included, with only OLD
    // replaced.
    QCOMPARE(dir.read(QStringLiteral("unins000.dll")),
             QByteArray("[Altro]\r\nX=1\r\n[Accesso]\r\nValore=55\r\nY=2\r\n"));
    QCOMPARE(PasswordStore::read(), QStringLiteral("55"));
}

void CryptTest::storeCreatesAMissingFile()
{
    TempDataDir dir;
    // With no file present, read() gives an empty string. write() then creates a file holding just
    // the section and the key, with CRLF ends.
    QCOMPARE(PasswordStore::read(), QString());
    QVERIFY(PasswordStore::write(QStringLiteral("55")));
    QCOMPARE(dir.read(QStringLiteral("unins000.dll")), QByteArray("[Accesso]\r\nValore=55\r\n"));
}

void CryptTest::failedWriteLeavesTheFileUntouched()
{
    TempDataDir dir;
    const QByteArray before("[Accesso]\r\nValore=OLD\r\n");
    dir.write(QStringLiteral("unins000.dll"), before);
    // Each pass makes a different system call on the replace path fail with EACCES.
    for (auto call : {FailingSysCalls::Call::Open, FailingSysCalls::Call::Pwrite,
                      FailingSysCalls::Call::Fdatasync, FailingSysCalls::Call::Rename}) {
        // A new FailingSysCalls is made each pass, so only the call under test is set to fail.
        FailingSysCalls sys;
        sys.failOn(call, 1, EACCES);
        QVERIFY(!PasswordStore::write(QStringLiteral("55")));
        // After any of the failures the old bytes remain, and the folder holds no leftover file
        // from the interrupted replace.
        QCOMPARE(dir.read(QStringLiteral("unins000.dll")), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("unins000.dll")});
    }
}

// A read-only file is refused even to the administrator the tests run as.
void CryptTest::readOnlyFileIsNotReplaced()
{
    TempDataDir dir;
    const QByteArray before("[Accesso]\r\nValore=OLD\r\n");
    dir.write(QStringLiteral("unins000.dll"), before);
    const QString path = dir.file(QStringLiteral("unins000.dll"));
    // Read bits are set for owner, group and others, with no write bit at all.
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QVERIFY(QFile::setPermissions(path, readOnly));
    QVERIFY(!PasswordStore::write(QStringLiteral("55")));
    QCOMPARE(dir.read(QStringLiteral("unins000.dll")), before);
    // The current-user flags are masked out because Qt derives them from the running user's
    // access; what remains must equal the mode set above.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), readOnly);
    // The refused write leaves no extra file behind in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("unins000.dll")});
}

void CryptTest::replacementKeepsTheFileMode()
{
    TempDataDir dir;
    dir.write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=OLD\r\n");
    const QString path = dir.file(QStringLiteral("unins000.dll"));
    // A mode other than the usual default, so a replacement file created with fresh permissions
    // would show up below.
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(path, mode));
    QVERIFY(PasswordStore::write(QStringLiteral("55")));
    QCOMPARE(PasswordStore::read(), QStringLiteral("55"));
    // Same masking as in readOnlyFileIsNotReplaced; the replaced file must keep the exact mode set
    // above.
    QCOMPARE(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser), mode);
}

QTEST_GUILESS_MAIN(CryptTest)
#include "tst_crypt.moc"
