// The client record as it lies in "Clienti.pro": 36 fields, 3372 bytes, each
// at its fixed offset.

#include "FlagRows.h"
#include "clients/ClientTable.h"
#include "clients/SchedaCliente.h"

#include <QtTest>

using namespace dossiera;

using namespace dossiera::test;

class TestSchedaCliente : public QObject {
    Q_OBJECT
private slots:
    void sizeAndFile()
    {
        // The record size is checked both through the layout and through the constant, so the two
        // cannot drift apart.
        QCOMPARE(SchedaCliente::layout().size(), 3372);
        QCOMPARE(SchedaCliente::kSize, 3372);
        QCOMPARE(SchedaCliente::layout().fieldCount(), 36);
        QCOMPARE(SchedaCliente::fileName(), QStringLiteral("Clienti.pro"));
    }

    // One row per kTable entry. The index counts up in table order, so kTable must list the fields
    // in the layout's order.
    void fieldAtItsOffset_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("stored");
        int index = 0;
        for (const Row &row : kTable) {
            QTest::newRow(row.field) << index++ << row.offset << row.capacity << ansi(row.text);
        }
    }

    // A record with a text of its own in every field: each field's length
    // byte and text lie at the field's offset.
    void fieldAtItsOffset()
    {
        QFETCH(int, index);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        QFETCH(QByteArray, stored);

        const RecordLayout &layout = SchedaCliente::layout();
        QCOMPARE(layout.name(index), QString::fromLatin1(kTable[index].field));
        QCOMPARE(layout.offset(index), offset);
        QCOMPARE(layout.capacity(index), capacity);
        // Ricontatta is the only field the layout may treat as a flag.
        QCOMPARE(layout.isFlag(index), QByteArray(kTable[index].field) == "Ricontatta");

        // Every field holds text, so a field written past its capacity would show up as stray
        // bytes in the next field's check.
        Record record(layout);
        for (int i = 0; i < layout.fieldCount(); ++i)
            record.setText(i, QString::fromUtf8(kTable[i].text));
        const QByteArray bytes = record.bytes();
        QCOMPARE(bytes.size(), 3372);
        // The length byte at the offset equals the stored size. "Bianchi" stores 7.
        QCOMPARE(int(quint8(bytes.at(offset))), int(stored.size()));
        QCOMPARE(bytes.mid(offset + 1, stored.size()), stored);
        // Nothing of the text runs into the next field.
        QCOMPARE(bytes.mid(offset + 1 + stored.size(), capacity - stored.size()),
                 QByteArray(capacity - stored.size(), '\0'));
        QCOMPARE(record.text(index), QString::fromUtf8(kTable[index].text));
    }

    void flagBytes_data()
    {
        test::addFlagRows();
    }

    // The flag takes 3 bytes at offset 1863, and reading it back gives the same value.
    void flagBytes()
    {
        QFETCH(bool, yes);
        const bool value = yes;
        QFETCH(QByteArray, bytes);
        Record record(SchedaCliente::layout());
        record.setFlag(QStringLiteral("Ricontatta"), value);
        QCOMPARE(record.bytes().mid(1863, 3), bytes);
        QCOMPARE(record.flag(QStringLiteral("Ricontatta")), std::optional<bool>(value));
    }

    // Only the name and the flag filled: every other field has length 0.
    void emptyRecordButNameAndFlag()
    {
        Record record(SchedaCliente::layout());
        record.setText(QStringLiteral("Cliente"), QStringLiteral("Bianchi"));
        record.setFlag(QStringLiteral("Ricontatta"), true);
        const QByteArray bytes = record.bytes();
        // The length byte 7 followed by the seven letters makes the first 8 bytes.
        QCOMPARE(bytes.left(8), QByteArray("\x07" "Bianchi"));
        for (const Row &row : kTable) {
            // Skips the name at offset 0 and the flag at 1863, the only two fields that were set.
            if (row.offset == 0 || row.offset == 1863)
                continue;
            QVERIFY2(bytes.at(row.offset) == 0, row.field);
        }
    }
};

// Only the record bytes are tested, so no GUI application is needed.
QTEST_GUILESS_MAIN(TestSchedaCliente)
#include "tst_schedacliente.moc"
