// How a help topic's paragraphs become the text of the help screen.

#include "ui/HelpTopic.h"

#include <QtTest>

using namespace dossiera;

// Checks how HelpTopic::text() joins paragraphs: "\r\n\r\n" between each two paragraphs and
// nothing at either end, so three paragraphs take two separators and none gives an empty string.
class HelpTopicTest : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void HelpTopicTest::text_data()
{
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<QString>("text");
    QTest::newRow("no paragraph") << QStringList{} << "";
    QTest::newRow("one paragraph: no empty line around it") << QStringList{"Uno."} << "Uno.";
    QTest::newRow("an empty line between each two")
        << QStringList{"Uno.", "Due.", "Tre."} << "Uno.\r\n\r\nDue.\r\n\r\nTre.";
}

void HelpTopicTest::text()
{
    QFETCH(QStringList, paragraphs);
    QFETCH(QString, text);
    // The title plays no part in the text; the parentheses keep the braced initializer's comma
    // from splitting the macro's arguments.
    QCOMPARE((HelpTopic{QStringLiteral("Titolo."), paragraphs}.text()), text);
}

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(HelpTopicTest)
#include "tst_helptopic.moc"
