#pragma once

#include "scrcpy/ScrcpyError.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>
#include <tl/expected.hpp>

// A one-shot wait for an incoming connection, settled by the connection, by its
// time limit, or by the owner stopping; whichever comes first wins.
class ConnectionWait : public QObject
{
    Q_OBJECT

public:
    using Result = tl::expected<QPointer<QTcpSocket>, ScrcpyError>;

    explicit ConnectionWait(QObject *parent = nullptr);

    QCoro::Task<Result> wait(std::chrono::milliseconds timeout, ScrcpyError timeoutError);
    void resolve(QTcpSocket *socket);
    void fail(const ScrcpyError &error);

Q_SIGNALS:
    void settled();

private:
    std::optional<Result> m_result;
};
