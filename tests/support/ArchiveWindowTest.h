#pragma once
// The fixture of a test that drives one archive window: before each test a
// fresh data folder, the platform's fakes and the window shown as the active
// one; after it, the window goes first, then the fakes and the folder.

#include "FakePlatform.h"
#include "ShowActive.h"
#include "TempDataDir.h"

#include <QByteArray>
#include <QObject>
#include <QTest>

#include <initializer_list>
#include <memory>

namespace dossiera::test {

class ArchiveWindowTest : public QObject {
protected:
    template <typename Window>
    bool openWindow(std::unique_ptr<Window> &window)
    {
        m_dir = std::make_unique<TempDataDir>();
        m_platform = std::make_unique<FakePlatform>();
        window = std::make_unique<Window>();
        return showActive(window.get());
    }

    template <typename Window>
    void closeWindow(std::unique_ptr<Window> &window)
    {
        window.reset();
        m_platform.reset();
        m_dir.reset();
    }

    // The archive file (a name inside the data folder) holding one record
    // per row, in order.
    template <typename Row>
    void writeArchive(const QString &fileName, std::initializer_list<Row> rows,
                      QByteArray (*record)(const Row &))
    {
        QByteArray file;
        for (const Row &row : rows)
            file += record(row);
        QVERIFY(m_dir->write(fileName, file));
    }

    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

} // namespace dossiera::test
