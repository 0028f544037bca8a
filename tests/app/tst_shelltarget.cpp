// What the desktop is asked to open for a text handed to the shell.

#include "platform/ShellTarget.h"

#include <QtTest>

using namespace dossiera;

class ShellTargetTest : public QObject {
    Q_OBJECT
private slots:
    void toUrl_data();
    void toUrl();
};

void ShellTargetTest::toUrl_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("url");
    QTest::newRow("quoted path with blanks")
        << "\"/opt/Dossiera/Guida utente.pdf\"" << "file:///opt/Dossiera/Guida%20utente.pdf";
    QTest::newRow("folder") << "/opt/Dossiera/Pratica_3/" << "file:///opt/Dossiera/Pratica_3/";
    QTest::newRow("web address") << "https://www.dossiera.it" << "https://www.dossiera.it";
    QTest::newRow("quoted mail link with blanks")
        << "\"mailto:info@dossiera.it?subject=Software Dossiera&body=Salve, vorrei:\""
        << "mailto:info@dossiera.it?subject=Software%20Dossiera&body=Salve%2C%20vorrei%3A";
    QTest::newRow("mail link without subject") << "\"mailto:mario.rossi@example.it\""
                                               << "mailto:mario.rossi@example.it";
    QTest::newRow("empty mail link") << "\"mailto:\"" << "mailto:";
    QTest::newRow("shell characters stay a file name")
        << "/tmp/a; rm -rf x" << "file:///tmp/a;%20rm%20-rf%20x";
    QTest::newRow("nothing") << "\"\"" << "";
}

void ShellTargetTest::toUrl()
{
    QFETCH(QString, command);
    QFETCH(QString, url);
    QCOMPARE(ShellTarget::toUrl(command).toString(QUrl::FullyEncoded), url);
}

QTEST_GUILESS_MAIN(ShellTargetTest)
#include "tst_shelltarget.moc"
