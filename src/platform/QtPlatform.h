#pragma once
// The Qt implementations of the platform services.

#include "platform/Platform.h"

#include <memory>


namespace dossiera {

class QtMessages : public Messages {
public:
    void warning(QWidget *parent, const QString &text) override;
    void information(QWidget *parent, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
    bool confirm(QWidget *parent, const QString &text) override;
    void plain(QWidget *parent, const QString &text) override;

    // Message texts use LF+CR and CR+LF pairs as written in the program; a
    // message box shows each pair as one line break.
    static QString displayText(const QString &text);
};

class QtShell : public Shell {
public:
    bool open(const QString &target) override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override;
};

class QtFolderDialogs : public FolderDialogs {
public:
    QString existingFolder(QWidget *parent, const QString &caption,
                           const QString &suggested) override;
};

class SystemClock : public Clock {
public:
    QDate today() const override;
    QTime now() const override;
};

class QtAlertSound : public AlertSound {
public:
    QtAlertSound();
    ~QtAlertSound() override;
    void play(const QString &path) override;
    void stop() override;

private:
    // The player of the sound module, loaded on the first sound; null when
    // the module cannot be loaded (the program then plays nothing).
    AlertSound *player();

    std::unique_ptr<AlertSound> m_player;
    bool m_loaded = false;
};

class QtPrintDialogs : public PrintDialogs {
public:
    bool askToPrint(QWidget *parent, QPrinter *printer) override;
};

} // namespace dossiera
