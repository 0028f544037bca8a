// The client window at the screen sizes of the offices' monitors: every
// section fits, no text is clipped, no box is squeezed. With
// DOSSIERA_GRAB_DIR set, the window is also saved there as a picture.

#include "FakePlatform.h"
#include "TempDataDir.h"
#include "clients/ClientTable.h"
#include "clients/SchedaCliente.h"
#include "clients/TfrmClienti.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace dossiera;
using namespace dossiera::test;

// Runs the client window at the two window sizes of fits_data and checks its layout, with no
// record loaded unless a picture is asked for.
class TestFrmClientiLook : public QObject {
    Q_OBJECT
private slots:
    // Each row runs fits once. The height is the screen less 70 pixels for the title bar and task
    // bar, so the first row asks for 1366 by 698.
    void fits_data()
    {
        QTest::addColumn<QSize>("size");
        // The work area of a maximised window: the screen less title bar and task bar.
        QTest::newRow("1366x768") << QSize(1366, 768 - 70);
        QTest::newRow("1920x1080") << QSize(1920, 1080 - 70);
    }

    void fits()
    {
        QFETCH(QSize, size);
        TempDataDir dir;
        FakePlatform platform;
        TfrmClienti screen;
        screen.resize(size);
        screen.show();
        // Geometry is only final once the window is on screen, so every check below waits for
        // this.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // The window manager may refuse the size, so the test first confirms it measures the size
        // it asked for.
        QCOMPARE(screen.size(), size);
        // The layout's smallest size must fit the given height, or some section would be squeezed
        // below its hint.
        QVERIFY(screen.minimumSizeHint().height() <= size.height());
        QVERIFY(screen.minimumSizeHint().width() <= size.width());

        const QRect window = screen.rect();
        for (QWidget *w : screen.findChildren<QWidget *>()) {
            // Skipped here are hidden widgets, widgets whose object name begins with "eff", and
            // any widget whose parent is a combo box, because the combo positions those children
            // itself.
            if (!w->isVisibleTo(&screen) || w->objectName().startsWith(QLatin1String("eff"))
                || qobject_cast<QComboBox *>(w->parentWidget()))
                continue;
            // The widget's rectangle in window coordinates. A child at (10,5) inside a group box
            // at (100,200) gives (110,205).
            const QRect where(w->mapTo(&screen, QPoint(0, 0)), w->size());
            QVERIFY2(window.contains(where), qPrintable(w->objectName()));
            // Names the widget in a failure message, for widgets that have no text of their own.
            const QString what = w->objectName() + u' ' + w->metaObject()->className();
            // A label with text that is narrower or shorter than its size hint shows its text
            // clipped. Empty labels have no text to clip, so they are left out.
            if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty()) {
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
                QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->text()));
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(what));
                QVERIFY2(button->height() >= button->sizeHint().height(), qPrintable(what));
            } else if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) {
                // Boxes are held to their hinted height. Their width only needs to be the advance
                // of "WW", as boxes may be narrower than their hint.
                QVERIFY2(w->height() >= w->sizeHint().height(), qPrintable(what));
                // Room for the widest text of a two-letter code at least.
                QVERIFY2(w->width() >= w->fontMetrics().horizontalAdvance(QStringLiteral("WW")),
                         qPrintable(what));
            }
        }
        // Codes of a known length are seen whole: a 19-digit card, a whole IBAN.
        const QList<QPair<const char *, const char *>> codes{
            {"txtCodFisc", "RSSMRA60B01D704X"}, {"txtPartitaIva", "01234567890"},
            {"txtCarta", "4111111111111111111"}, {"txtIban", "IT60X0542811101000000123456"},
            {"txtCapRes", "40121"}, {"txtSesso", "M"}, {"txtDataNasc", "01/02/1960"}};
        // Each code must fit in the box's contents width less 8 pixels. A contents rect 150 wide
        // must show the sample in 142 pixels.
        for (const auto &[name, sample] : codes) {
            auto *box = screen.findChild<QLineEdit *>(QString::fromLatin1(name));
            const int room = box->contentsRect().width() - 8;
            QVERIFY2(room >= box->fontMetrics().horizontalAdvance(QString::fromLatin1(sample)), name);
        }
        // The province combos are editable. Their line edit must show "MB" with 4 pixels to spare.
        for (const char *name : {"txtProvNasc", "txtProvRes"}) {
            QLineEdit *editor = screen.findChild<QComboBox *>(QString::fromLatin1(name))->lineEdit();
            QVERIFY2(editor->width() >= editor->fontMetrics().horizontalAdvance(QStringLiteral("MB")) + 4, name);
        }

        // The sections side by side: none hides another.
        const QList<QGroupBox *> sections = screen.findChildren<QGroupBox *>();
        // All five sections must be found, or the overlap check below would pass with some of them
        // missing.
        QCOMPARE(sections.size(), 5);
        // Geometry is relative to each box's parent, so both rectangles are first moved into
        // window coordinates. Every pair is checked in both orders.
        for (QGroupBox *a : sections) {
            for (QGroupBox *b : sections) {
                if (a != b)
                    QVERIFY2(!a->geometry().translated(a->parentWidget()->mapTo(&screen, QPoint()))
                                  .intersects(b->geometry().translated(
                                      b->parentWidget()->mapTo(&screen, QPoint()))),
                             qPrintable(a->title() + u'/' + b->title()));
            }
        }

        // The picture is taken only when DOSSIERA_GRAB_DIR is set and not empty. Otherwise the
        // test ends after the layout checks.
        const QString folder = qEnvironmentVariable("DOSSIERA_GRAB_DIR");
        if (!folder.isEmpty()) {
            // Loads a filled record so the picture shows text in the boxes, not an empty form.
            screen.showRecord(Record(SchedaCliente::layout(), handRecord({}, true, true)), 12);
            screen.findChild<QLineEdit *>(QStringLiteral("txtComuneNasc"))->setFocus();
            // Lets the new texts and the focus paint before the window is grabbed.
            QApplication::processEvents();
            // One file per row, for example frmClienti-1366x698.png. The save fails the test if
            // the folder cannot be written.
            QVERIFY(screen.grab().save(QStringLiteral("%1/frmClienti-%2x%3.png")
                                           .arg(folder).arg(size.width()).arg(size.height())));
        }
    }
};

QTEST_MAIN(TestFrmClientiLook)
#include "tst_frmclienti_look.moc"
