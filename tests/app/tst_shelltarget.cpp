// What the desktop is asked to open for a text handed to the shell.

#include "platform/ShellTarget.h"

#include <QUrlQuery>
#include <QtTest>

using namespace dossiera;

namespace {
// Folder against which relative names are resolved, with a trailing slash.
const QString kFolder = QStringLiteral("/opt/Dossiera/");
}

class ShellTargetTest : public QObject {
    Q_OBJECT
private slots:
    void toUrl_data();
    void toUrl();
    void mailFieldsArriveAsWritten_data();
    void mailFieldsArriveAsWritten();
};

void ShellTargetTest::toUrl_data()
{
    // Each row pairs a text as the program hands it over with the fully encoded URL expected.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    // Surrounding quotes are dropped and the blank in the path is encoded as %20.
    QTest::newRow("quoted path with blanks")
        << "\"/opt/Dossiera/Guida utente.pdf\"" << "file:///opt/Dossiera/Guida%20utente.pdf";
    QTest::newRow("folder") << "/opt/Dossiera/Pratica_3/" << "file:///opt/Dossiera/Pratica_3/";
    // A relative name is joined to kFolder, whatever the current directory is.
    QTest::newRow("relative folder: the program's folder, not the current one")
        << "Pratica_3/" << "file:///opt/Dossiera/Pratica_3/";
    QTest::newRow("quoted relative file")
        << "\"Documenti_Allegati/atto 1.pdf\"" << "file:///opt/Dossiera/Documenti_Allegati/atto%201.pdf";
    QTest::newRow("web address") << "https://www.dossiera.it" << "https://www.dossiera.it";
    QTest::newRow("quoted mail link with blanks")
        << "\"mailto:info@dossiera.it?subject=Software Dossiera&body=Salve, vorrei:\""
        << "mailto:info@dossiera.it?subject=Software%20Dossiera&body=Salve%2C%20vorrei%3A";
    // Existing %XX escapes are kept as they are, not encoded a second time.
    QTest::newRow("already encoded mail link is not encoded twice")
        << "mailto:info@dossiera.it?subject=Software%20Dossiera&body=Salve%2C%20vorrei%3A"
        << "mailto:info@dossiera.it?subject=Software%20Dossiera&body=Salve%2C%20vorrei%3A";
    // Only "&" followed by a field name separates fields. The one inside the subject becomes %26.
    QTest::newRow("ampersand inside the subject")
        << "\"mailto:info@dossiera.it?subject=Rossi & C. snc&body=Buongiorno\""
        << "mailto:info@dossiera.it?subject=Rossi%20%26%20C.%20snc&body=Buongiorno";
    QTest::newRow("equals sign and question mark inside the body")
        << "\"mailto:info@dossiera.it?body=Saldo = 0? Sì\""
        << "mailto:info@dossiera.it?body=Saldo%20%3D%200%3F%20S%C3%AC";
    // A percent sign not followed by two hex digits is encoded as %25.
    QTest::newRow("a percent sign that starts no escape")
        << "\"mailto:info@dossiera.it?subject=Sconto 10%\""
        << "mailto:info@dossiera.it?subject=Sconto%2010%25";
    QTest::newRow("accents") << "\"mailto:info@dossiera.it?subject=perché è così\""
                             << "mailto:info@dossiera.it?subject=perch%C3%A9%20%C3%A8%20cos%C3%AC";
    QTest::newRow("mail link without subject") << "\"mailto:mario.rossi@example.it\""
                                               << "mailto:mario.rossi@example.it";
    QTest::newRow("address with a plus") << "mailto:mario+studio@example.it"
                                         << "mailto:mario+studio@example.it";
    QTest::newRow("empty mail link") << "\"mailto:\"" << "mailto:";
    // The text is taken as a file name: the shell characters are kept, and the blanks are encoded.
    QTest::newRow("shell characters stay a file name")
        << "/tmp/a; rm -rf x" << "file:///tmp/a;%20rm%20-rf%20x";
    // Empty quotes give an empty URL.
    QTest::newRow("nothing") << "\"\"" << "";
}

void ShellTargetTest::toUrl()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    // Compared in fully encoded form, so every escape counts.
    QCOMPARE(ShellTarget::toUrl(command, kFolder).toString(QUrl::FullyEncoded), url);
}

// The mail program decodes the fields back: it must show exactly what the
// caller wrote.
void ShellTargetTest::mailFieldsArriveAsWritten_data()
{
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::newRow("the information request")
        << "Software Dossiera" << "Salve, desidererei avere le seguenti informazioni sul software in oggetto:";
    QTest::newRow("ampersands and equals signs") << "Rossi & Bianchi" << "a=b & c=d";
    QTest::newRow("line breaks and accents") << "Più & più" << "Riga uno\r\nRiga due: è così";
}

void ShellTargetTest::mailFieldsArriveAsWritten()
{
    QFETCH(QString, subject);
    QFETCH(QString, body);
    // The fields are placed into the link unencoded, exactly as a caller writes them.
    const QUrl url = ShellTarget::toUrl(
        "\"mailto:info@dossiera.it?subject=" + subject + "&body=" + body + "\"", kFolder);
    QVERIFY(url.isValid());
    QCOMPARE(url.path(), QStringLiteral("info@dossiera.it"));
    const QUrlQuery query(url);
    // Exactly two fields: ampersands and equals signs inside the values do not split or rename
    // them.
    QCOMPARE(query.queryItems().size(), 2);
    // Decoding the subject and the body must give back the original text.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
}

QTEST_GUILESS_MAIN(ShellTargetTest)
#include "tst_shelltarget.moc"
