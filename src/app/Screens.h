#pragma once
// The program's screens: thirty long-lived screens, one instance each, in a
// fixed order, living until the process ends. Screens find each other here.
// Only the login window is built at start-up; every other screen is built the
// first time it is asked for, so the login shows as soon as a bare dialog
// would. What a screen shows (caption, controls, the state it opens in) does
// not depend on when it was built: its constructor touches no file.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace dossiera {

class Screens {
public:
    // Makes the screens available: fixes the process formats and builds the
    // main window, frmPassword; the others are built on first need.
    static void createAll();
    // Destroys the screens built so far, the later in the order first (at
    // the end of the process, and between tests).
    static void destroyAll();
    static bool created();

    // The screen with that object name, built now if this is the first time
    // it is asked for; the same instance from then on. Null for a name that
    // is not a screen, and when the screens do not exist.
    static QWidget *find(const QString &objectName);
    template <typename T>
    static T *get(const QString &objectName)
    {
        return qobject_cast<T *>(find(objectName));
    }
    // The object names of all thirty screens, in the fixed order.
    static QStringList order();
    // The object names of the screens built so far, in the fixed order.
    static QStringList built();

    // Shows the start menu (when the screens exist).
    static void showStartMenu();
    // Ends the message loop after the current event.
    static void terminate();
    // How many times terminate() was asked for (tests look at it).
    static int terminations();
};

} // namespace dossiera
