#pragma once

#include <QPointer>
#include <QTimer>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>
#include <memory>
#include <optional>
#include <type_traits>

// Waits for a task at most until the limit. The task runs on after a time-out, on its own;
// its result is then dropped. One timer wakes the wait either way: at the limit, or at once
// when the task is done.
template<typename T>
QCoro::Task<std::optional<T>> withinLimit(QCoro::Task<T> task, std::chrono::milliseconds limit)
{
    auto outcome = std::make_shared<std::optional<T>>();
    const auto wake = std::make_unique<QTimer>();
    wake->setSingleShot(true);
    wake->start(limit);
    QPointer<QTimer> waking = wake.get();
    std::move(task).then([outcome, waking](T result) {
        *outcome = std::move(result);
        if (waking)
            waking->start(0);
    });
    co_await *wake;
    co_return std::move(*outcome);
}

// The same for a task without a result: true when it finished in time.
inline QCoro::Task<bool> withinLimit(QCoro::Task<> task, std::chrono::milliseconds limit)
{
    auto finished = std::make_shared<bool>(false);
    const auto wake = std::make_unique<QTimer>();
    wake->setSingleShot(true);
    wake->start(limit);
    QPointer<QTimer> waking = wake.get();
    std::move(task).then([finished, waking] {
        *finished = true;
        if (waking)
            waking->start(0);
    });
    co_await *wake;
    co_return *finished;
}
