// What a screen reader is told, read through the same interface the
// accessibility bridge reads (QAccessible::queryAccessibleInterface): every
// control a person can reach on every screen has a name and the role of what
// it does, pictures that act are buttons that can be pressed, boxes carry
// their label's words, and the diary's banners speak up when they appear.

#include "FakePlatform.h"
#include "TempDataDir.h"
#include "app/Screens.h"
#include "diary/DeadlineFile.h"
#include "ui/AlertBanner.h"
#include "ui/ClickablePicture.h"
#include "ui/LinkLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

namespace {

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QString spokenName(QWidget *widget)
{
    QAccessibleInterface *iface = accessible(widget);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

bool pressable(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

bool toggleable(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(QAccessibleActionInterface::toggleAction());
}

bool opensMenu(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions && actions->actionNames().contains(QAccessibleActionInterface::showMenuAction());
}

// A person reaches a control with Tab or with the mouse: it takes the focus,
// or it is a button or a picture that acts. A control that hands its focus to
// another one is reached as that one. Hidden controls are not reachable, but
// those of a panel that the screen swaps in later (a search's result list,
// the diary's editor) are.
bool reachable(QWidget *widget, QWidget *screen)
{
    for (QWidget *w = widget; w && w != screen; w = w->parentWidget()) {
        if (w->isWindow())
            return false; // a popup of its own (a combo's list, a menu)
        const bool swappedPanel = w != widget && w->objectName().startsWith(u"pan");
        if (w->isHidden() && !swappedPanel)
            return false;
    }
    if (widget->focusProxy())
        return false;
    if (auto *picture = qobject_cast<ClickablePicture *>(widget))
        return picture->isClickable();
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton *>(widget)
           || qobject_cast<LinkLabel *>(widget);
}

// The roles of something that only fills space or shows a picture: a screen
// reader cannot tell what such a control does.
bool speechlessRole(QAccessible::Role role)
{
    return role == QAccessible::NoRole || role == QAccessible::Client
           || role == QAccessible::Graphic || role == QAccessible::Pane;
}

QString describe(QWidget *screen, QWidget *widget, const QString &fault)
{
    return QStringLiteral("%1/%2 (%3): %4")
        .arg(screen->objectName(), widget->objectName(),
             QLatin1StringView(widget->metaObject()->className()), fault);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyReachableControlIsNamedWithWhatItDoes();
    void startMenuPicturesArePressedThroughTheBridge_data();
    void startMenuPicturesArePressedThroughTheBridge();
    void drawingsAreNeitherButtonsNorPressable();
    void boxesInHighlightFramesSayTheirLabel_data();
    void boxesInHighlightFramesSayTheirLabel();
    void diaryBannersAreAnnouncedWhenTheyAppear_data();
    void diaryBannersAreAnnouncedWhenTheyAppear();

private:
    std::unique_ptr<TempDataDir> m_dir;
    std::unique_ptr<FakePlatform> m_platform;
};

void AccessibilityTest::init()
{
    m_dir = std::make_unique<TempDataDir>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->clock.date = QDate(2026, 3, 5);
    Screens::createAll();
}

void AccessibilityTest::cleanup()
{
    Screens::destroyAll();
    m_platform.reset();
    m_dir.reset();
}

void AccessibilityTest::everyReachableControlIsNamedWithWhatItDoes()
{
    const QStringList screens = Screens::order();
    QCOMPARE(screens.size(), 30);
    QStringList faults;
    int controls = 0;
    for (const QString &name : screens) {
        QWidget *screen = Screens::find(name);
        QVERIFY2(screen, qPrintable(name));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        const auto widgets = screen->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!reachable(widget, screen))
                continue;
            ++controls;
            QAccessibleInterface *iface = accessible(widget);
            if (!iface) {
                faults << describe(screen, widget, QStringLiteral("not seen by the bridge"));
                continue;
            }
            if (spokenName(widget).isEmpty())
                faults << describe(screen, widget, QStringLiteral("no name"));
            if (speechlessRole(iface->role()))
                faults << describe(screen, widget, QStringLiteral("role %1").arg(int(iface->role())));
            if (qobject_cast<QAbstractItemView *>(widget)
                && !QList<QAccessible::Role>{QAccessible::List, QAccessible::Table, QAccessible::Tree}.contains(
                    iface->role()))
                faults << describe(screen, widget, QStringLiteral("a list that is not a list or table"));
            if (qobject_cast<ClickablePicture *>(widget)
                && (iface->role() != QAccessible::Button || !pressable(iface)))
                faults << describe(screen, widget, QStringLiteral("a picture that is no button to press"));
            if (qobject_cast<LinkLabel *>(widget) && (iface->role() != QAccessible::Link || !pressable(iface)))
                faults << describe(screen, widget, QStringLiteral("a link that cannot be followed"));
            if (!widget->isEnabled())
                continue; // nothing to press for now, but named all the same
            if (qobject_cast<QAbstractButton *>(widget) && !pressable(iface) && !toggleable(iface)
                && !opensMenu(iface))
                faults << describe(screen, widget, QStringLiteral("a button that cannot be pressed"));
        }
        screen->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    QVERIFY2(controls > 300, qPrintable(QString::number(controls))); // the walk saw the screens' controls
}

void AccessibilityTest::startMenuPicturesArePressedThroughTheBridge_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("screen");
    QTest::newRow("clients button") << "btnAnagrafica" << "frmClienti";
    QTest::newRow("clients tile") << "imgAnagrafica" << "frmClienti";
    QTest::newRow("cases button") << "btnBollettino" << "frmPratica";
    QTest::newRow("cases tile") << "imgBollettino" << "frmPratica";
    QTest::newRow("diary button") << "btnRiepilogo" << "frmScadenzario";
    QTest::newRow("diary tile") << "imgRiepilogo" << "frmScadenzario";
}

void AccessibilityTest::startMenuPicturesArePressedThroughTheBridge()
{
    QFETCH(QString, picture);
    QFETCH(QString, screen);
    Screens::showStartMenu();
    QWidget *menu = Screens::find(QStringLiteral("frmAvvio"));
    QVERIFY(menu->isVisible());
    QWidget *target = Screens::find(screen);
    QVERIFY(!target->isVisible());

    QAccessibleInterface *iface = accessible(menu->findChild<QWidget *>(picture));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QVERIFY(pressable(iface));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QVERIFY(target->isVisible());
    QVERIFY(!menu->isVisible());
}

// The title and subtitle drawings are read, but are no buttons: nothing to
// press, no Tab stop.
void AccessibilityTest::drawingsAreNeitherButtonsNorPressable()
{
    QWidget *menu = Screens::find(QStringLiteral("frmAvvio"));
    int terminations = Screens::terminations();
    for (const char *name : {"imgTitolo", "imgSottotitolo"}) {
        auto *drawing = menu->findChild<ClickablePicture *>(QLatin1StringView(name));
        QVERIFY2(drawing, name);
        QSignalSpy clicked(drawing, &ClickablePicture::clicked);
        QAccessibleInterface *iface = accessible(drawing);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        QVERIFY2(!pressable(iface), name);
        QVERIFY(!iface->state().focusable);
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicked.size(), 0);
    }
    // The exit picture, by contrast, is a button, and its press action ends
    // the program as a click does.
    QAccessibleInterface *exit = accessible(menu->findChild<QWidget *>(QStringLiteral("imgEsci")));
    QCOMPARE(exit->role(), QAccessible::Button);
    QVERIFY(exit->state().focusable);
    exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Screens::terminations(), terminations + 1);
}

void AccessibilityTest::boxesInHighlightFramesSayTheirLabel_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("login password") << "frmPassword" << "txtPassword" << "Immetti la password e premi OK.";
    QTest::newRow("new password") << "frmCambiaPassword" << "txtPasswordNew" << "Nuova password";
    QTest::newRow("client name") << "frmClienti" << "txtCliente" << "Cognome e nome o ragione sociale";
    QTest::newRow("case subject") << "frmPratica" << "txtOggetto" << "Oggetto pratica";
    QTest::newRow("diary notice") << "frmScadenzario" << "txtAvviso" << "Avvisa n.";
    // An empty combo box says its label (a filled one, on Linux, says its text).
    QTest::newRow("case state combo") << "frmPratica" << "txtStato" << "Stato avanzamento";
    QTest::newRow("client search filter") << "frmTrovaClienti" << "txtCliente" << "Cognome e nome Cliente";
}

void AccessibilityTest::boxesInHighlightFramesSayTheirLabel()
{
    QFETCH(QString, screen);
    QFETCH(QString, box);
    QFETCH(QString, name);
    QWidget *window = Screens::find(screen);
    QWidget *control = window->findChild<QWidget *>(box);
    QVERIFY2(control, qPrintable(box));
    QCOMPARE(spokenName(control), name);
    QAccessibleInterface *iface = accessible(control);
    // The screen reader also finds the label itself: "labelled by" (and by
    // the title of the section around it, where there is one).
    QStringList labels;
    const auto related = iface->relations(QAccessible::Label);
    for (const auto &[label, relation] : related) {
        if (label->object() != control->parentWidget())
            labels << label->text(QAccessible::Name);
    }
    QCOMPARE(labels.size(), 1);
    QVERIFY2(labels.first().startsWith(name), qPrintable(labels.first()));
    const QAccessible::Role expected = qobject_cast<QComboBox *>(control) ? QAccessible::ComboBox
                                                                           : QAccessible::EditableText;
    QCOMPARE(iface->role(), expected);
}

void AccessibilityTest::diaryBannersAreAnnouncedWhenTheyAppear_data()
{
    QTest::addColumn<bool>("imminent");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("words");
    QTest::newRow("a deadline tomorrow") << true << "imgPresenti" << "Attenzione! Ci sono scadenze imminenti.";
    QTest::newRow("nothing imminent") << false << "imgAssenti" << "Tutto in ordine. Nessuna scadenza imminente.";
}

// Only the banner that appears is announced, with the words it shows.
void AccessibilityTest::diaryBannersAreAnnouncedWhenTheyAppear()
{
    QFETCH(bool, imminent);
    QFETCH(QString, banner);
    QFETCH(QString, words);
    namespace DF = DeadlineFile;
    const QString day = imminent ? QStringLiteral("06") : QStringLiteral("20");
    QVERIFY(DF::writeFile(m_dir->file(QStringLiteral("2026.sca")),
                          {DF::deadline(day, QStringLiteral("Marzo"), 3, QStringLiteral("2026"),
                                        QStringLiteral("10"), QStringLiteral("00"), QStringLiteral("2"))
                               .bytes()}));

    // The accessibility bridge is not running offscreen (there is no AT-SPI
    // bus), so Qt passes no event on; the banner says when it announced.
    QWidget *diary = Screens::find(QStringLiteral("frmScadenzario"));
    auto *presenti = diary->findChild<AlertBanner *>(QStringLiteral("imgPresenti"));
    auto *assenti = diary->findChild<AlertBanner *>(QStringLiteral("imgAssenti"));
    QVERIFY(presenti && assenti);
    QSignalSpy presentiSpoke(presenti, &AlertBanner::announced);
    QSignalSpy assentiSpoke(assenti, &AlertBanner::announced);
    diary->show();
    QVERIFY(QTest::qWaitForWindowExposed(diary));

    AlertBanner *shown = imminent ? presenti : assenti;
    QCOMPARE(shown->objectName(), banner);
    QVERIFY(shown->isVisible());
    QAccessibleInterface *iface = accessible(shown);
    QCOMPARE(iface->role(), QAccessible::AlertMessage);
    QCOMPARE(iface->text(QAccessible::Name), words);
    QTRY_COMPARE((imminent ? presentiSpoke : assentiSpoke).size(), 1);
    QTest::qWait(50);
    QCOMPARE(presentiSpoke.size(), imminent ? 1 : 0);
    QCOMPARE(assentiSpoke.size(), imminent ? 0 : 1); // the banner swapped out at once is not announced
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
