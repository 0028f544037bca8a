#pragma once
// The two stored forms of a flag field, written once for every test of a
// flag: "Sì" and "No" as a text field of capacity 2 in Windows-1252 (a length
// byte, then the two characters).

#include <QByteArray>
#include <QTest>

namespace dossiera::test {

inline const QByteArray kStoredYes("\x02\x53\xEC", 3); // 2, 'S', 'ì'
inline const QByteArray kStoredNo("\x02\x4E\x6F", 3);  // 2, 'N', 'o'

// The table of a flag test: the columns `yes` (the state) and `bytes` (what
// the field holds), one row per state.
inline void addFlagRows()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Sì") << true << kStoredYes;
    QTest::newRow("No") << false << kStoredNo;
}

} // namespace dossiera::test
