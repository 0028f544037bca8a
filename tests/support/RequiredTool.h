#pragma once
// Tests that read an output back with another program (pdftotext,
// LibreOffice, libical). scripts/test installs those programs, so under
// continuous integration (CI=true) a missing one fails the test: a suite that
// silently skips them would pass without having checked anything. On a
// developer's machine without them the test is skipped, saying why.

#include <QString>
#include <QTest>
#include <QtGlobal>

namespace dossiera::test {

inline bool underCi()
{
    const QString ci = qEnvironmentVariable("CI").trimmed().toLower();
    return !ci.isEmpty() && ci != u"0" && ci != u"false";
}

} // namespace dossiera::test

// Ends the test function when `present` is false: a failure under CI, a skip
// elsewhere, with `why` as the message.
#define DOSSIERA_REQUIRE_TOOL(present, why)                                                     \
    do {                                                                                        \
        if (!(present)) {                                                                       \
            if (dossiera::test::underCi())                                                      \
                QFAIL(why);                                                                     \
            QSKIP(why);                                                                         \
        }                                                                                       \
    } while (false)
