#pragma once
// Fakes of the platform services. A FakePlatform installs them all for the
// life of a test and restores the real ones afterwards.

#include "platform/Platform.h"

#include <QDate>
#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTime>

namespace dossiera::test {

struct ShownMessage {
    Messages::Kind kind;
    QString text;
};

class FakeMessages : public Messages {
public:
    void warning(QWidget *, const QString &text) override;
    void information(QWidget *, const QString &text) override;
    void error(QWidget *, const QString &text) override;
    bool confirm(QWidget *, const QString &text) override;
    void plain(QWidget *, const QString &text) override;

    // The answer of the next confirmation (Yes when none is queued).
    void queueAnswer(bool yes) { answers.enqueue(yes); }

    // The last message shown; with none shown, an empty text and NoMessage,
    // a kind that no message has, so that a comparison fails instead of
    // reading past the list.
    static constexpr Kind NoMessage = static_cast<Kind>(-1);
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    Kind lastKind() const { return shown.isEmpty() ? NoMessage : shown.last().kind; }
    QStringList texts() const;
    void clear() { shown.clear(); }

    QList<ShownMessage> shown;
    QQueue<bool> answers;

private:
    void record(Kind kind, const QString &text) { shown.append({kind, text}); }
};

class FakeShell : public Shell {
public:
    bool open(const QString &target) override
    {
        opened << target;
        return opens;
    }
    QStringList opened;
    bool opens = true; // what the desktop answers

};

class FakeFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget *, const QString &caption, const QString &folder,
                         const QString &filter) override;
    // The next answer; an empty name means Cancel. Cancel when none is queued.
    void queueFileName(const QString &name) { answers.enqueue(name); }
    QQueue<QString> answers;
    QStringList captions;
    QStringList folders;
    QStringList filters;
};

class FakeFolderDialogs : public FolderDialogs {
public:
    QString existingFolder(QWidget *, const QString &caption, const QString &suggested) override;
    // The next answer; an empty folder means Cancel. Cancel when none is queued.
    void queueFolder(const QString &folder) { answers.enqueue(folder); }
    QQueue<QString> answers;
    QStringList captions;
    QStringList suggested;
};

class FakeClock : public Clock {
public:
    QDate today() const override { return date; }
    QTime now() const override { return time; }
    QDate date = QDate(2026, 12, 12);
    QTime time = QTime(9, 30);
};

class FakeSound : public AlertSound {
public:
    void play(const QString &path) override { played << path; playing = true; }
    void stop() override { ++stops; playing = false; }
    QStringList played;
    int stops = 0;
    bool playing = false;
};

// Records how the printer was set up when the dialog came; when accepted
// and outputFile is set, the job goes to that PDF file instead of a printer,
// so that a test can read what was printed.
class FakePrintDialogs : public PrintDialogs {
public:
    bool askToPrint(QWidget *, QPrinter *printer) override;
    bool accept = true;
    int asked = 0;
    QString outputFile;
    QString printerName; // when set, the user picks this system printer by name
    int copies = 0;
    bool allPages = false;
    bool landscape = false;
    QString docName;
};

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform &) = delete;
    FakePlatform &operator=(const FakePlatform &) = delete;

    FakeMessages messages;
    FakeShell shell;
    FakeFileDialogs fileDialogs;
    FakeFolderDialogs folderDialogs;
    FakeClock clock;
    FakeSound sound;
    FakePrintDialogs printDialogs;
};

} // namespace dossiera::test
