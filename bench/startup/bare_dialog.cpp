// The reference of the start-up benchmark: a bare Qt dialog of the size and
// kind of the login window (a label, a password box, three buttons), with
// nothing of the program in it. Like the program with
// DOSSIERA_EXIT_WHEN_SHOWN=1, it writes "shown" once the dialog has been
// painted for the first time, and ends.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_told) {
            m_told = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_told = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral(" Dialog"));
    auto *label = new QLabel(QStringLiteral("Password:"), &dialog);
    auto *box = new QLineEdit(&dialog);
    box->setEchoMode(QLineEdit::Password);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("Change"), &dialog));
    buttons->addStretch();
    buttons->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
    buttons->addWidget(new QPushButton(QStringLiteral("Exit"), &dialog));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addLayout(buttons);
    FirstPaint reporter;
    dialog.installEventFilter(&reporter);
    dialog.show();
    return app.exec();
}
