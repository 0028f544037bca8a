#pragma once
// The two kinds of window of the program.

#include <QDialog>
#include <QWidget>

#include <functional>

namespace dossiera {

// Shows a main window maximised on its screen.
void showMaximizedOnScreen(QWidget *window);

// An archive window: opens maximised from the start menu, and closing it (by
// its exit button or the title bar) shows the start menu again and hides the
// window, which lives on for the next opening.
class ArchiveWindow : public QWidget {
    Q_OBJECT
public:
    explicit ArchiveWindow(QWidget *parent = nullptr);

    // Shows the window maximised (its show handler runs each time).
    void open();

    // What closing any archive window does once the window has tidied up
    // (the program shows its start menu again). Set once at start-up.
    static void setHandBack(std::function<void()> handBack);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Runs before the start menu comes back (stop a sound, restore panels...).
    virtual void beforeHandBack() {}
};

// A fixed-size dialog without title-bar buttons, centred on the screen (or on
// its owner when asked to).
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget *owner = nullptr);

    // Fixes the size to what the layout needs; call once the controls exist.
    void fixSize();
    void setCentredOnOwner(bool centred) { m_centredOnOwner = centred; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_centredOnOwner = false;
};

} // namespace dossiera
