#pragma once
// Acting on a modal dialog that a test opens: arm a handler before the action
// that calls exec(); it runs as soon as a modal widget is up.

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace dossiera::test {

// The test function and data row running now: a poller armed in one never
// acts in another.
inline QByteArray currentTestRow()
{
    return QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
}

// Calls handler(dialog) once a modal widget is active (polling for up to
// timeoutMs). For a dialog opened from inside another, arm the inner handler
// inside the outer one. A poller whose test (or data row) has ended, for
// example because it failed before opening its dialog, stops without acting.
inline void whenModal(std::function<void(QWidget *)> handler, int timeoutMs = 5000)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, [timer, handler, deadline, armedIn = currentTestRow()]() {
        const bool sameTest = currentTestRow() == armedIn;
        QWidget *modal = sameTest ? QApplication::activeModalWidget() : nullptr;
        if (!modal && sameTest && !deadline.hasExpired())
            return;
        timer->stop();
        timer->deleteLater();
        if (modal)
            handler(modal);
    });
    timer->start();
}

} // namespace dossiera::test
