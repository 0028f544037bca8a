#pragma once
// The program's screens: all thirty are created once at start-up, in a fixed
// order, and live until the process ends. Screens find each other here.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace dossiera {

class Screens {
public:
    // Creates every screen, in order. The first, frmPassword, is the main window.
    static void createAll();
    // Destroys them all (at the end of the process, and between tests).
    static void destroyAll();
    static bool created();

    // The screen with that object name, or null when the screens do not exist.
    static QWidget *find(const QString &objectName);
    template <typename T>
    static T *get(const QString &objectName)
    {
        return qobject_cast<T *>(find(objectName));
    }
    // The object names in creation order.
    static QStringList order();

    // Shows the start menu (when the screens exist).
    static void showStartMenu();
    // Ends the message loop after the current event.
    static void terminate();
    // How many times terminate() was asked for (tests look at it).
    static int terminations();
};

} // namespace dossiera
