#pragma once
// Acting on a modal dialog that a test opens: arm a handler before the action
// that calls exec(); it runs as soon as a modal widget is up.

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace dossiera::test {

// Calls handler(dialog) once a modal widget is active (polling for up to
// timeoutMs). For a dialog opened from inside another, arm the inner handler
// inside the outer one.
inline void whenModal(std::function<void(QWidget *)> handler, int timeoutMs = 5000)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, handler, deadline]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            handler(modal);
    });
    timer->start();
}

} // namespace dossiera::test
