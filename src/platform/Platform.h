#pragma once
// The platform layer: every service that talks to the user's desktop or the
// system (message boxes, the shell, the file dialog, the clock, the alert
// sound, the print dialog, the folder dialog) goes through one of these interfaces, so that the
// screens stay testable: tests install fakes with Platform::install().

#include <QDate>
#include <QString>
#include <QTime>

class QWidget;
class QPrinter;

namespace dossiera {

// The four forms of message of the program. warning/information/error show
// OK and Cancel, and their answer is never looked at; confirm shows Yes and
// No and returns true for Yes; plain shows OK only.
class Messages {
public:
    enum class Kind { Warning, Information, Error, Confirmation, Plain };
    virtual ~Messages() = default;
    virtual void warning(QWidget *parent, const QString &text) = 0;
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual void error(QWidget *parent, const QString &text) = 0;
    virtual bool confirm(QWidget *parent, const QString &text) = 0;
    virtual void plain(QWidget *parent, const QString &text) = 0;
};

// Hands a file, folder, web address or mailto: link to the desktop; false
// when the desktop could not open it.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString &target) = 0;
};

// The file-open dialog; an empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual QString openFileName(QWidget *parent, const QString &caption,
                                 const QString &folder, const QString &filter) = 0;
};

// The folder dialog: the user picks an existing folder (or makes one there);
// `suggested` is the folder it opens on, made for the occasion when missing.
// An empty result means the user cancelled.
class FolderDialogs {
public:
    virtual ~FolderDialogs() = default;
    virtual QString existingFolder(QWidget *parent, const QString &caption,
                                   const QString &suggested) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const = 0;
    virtual QTime now() const = 0;
};

// Plays an MP3 once without blocking. A missing or unplayable file is silent.
class AlertSound {
public:
    virtual ~AlertSound() = default;
    virtual void play(const QString &path) = 0;
    virtual void stop() = 0;
};

// The print dialog; returns true when the user confirms printing.
class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    virtual bool askToPrint(QWidget *parent, QPrinter *printer) = 0;
};

// The services in force. By default the Qt implementations; tests install
// fakes (a null pointer restores the default).
class Platform {
public:
    static Messages &messages();
    static Shell &shell();
    static FileDialogs &fileDialogs();
    static FolderDialogs &folderDialogs();
    static Clock &clock();
    static AlertSound &sound();
    static PrintDialogs &printDialogs();

    static void install(Messages *m);
    static void install(Shell *s);
    static void install(FileDialogs *f);
    static void install(FolderDialogs *f);
    static void install(Clock *c);
    static void install(AlertSound *a);
    static void install(PrintDialogs *p);
};

} // namespace dossiera
