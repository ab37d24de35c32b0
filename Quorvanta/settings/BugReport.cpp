/*
 * Holds the content of one bug report and passes it on by clipboard, file or sending. collect()
 * fills the diagnostics from the bridge and the device manager, which have to be set before it.
 * Copying and saving share the text made by reportText(), while send() hands over description and
 * diagnostics separately. Setters signal only real changes, so bindings are not run for nothing.
 */
#include "settings/BugReport.h"

#include "adb/DeviceManager.h"
#include "bridge/BridgeManager.h"
#include "clipboard/Pasteboard.h"
#include "platform/LogRedaction.h"
#include "platform/crash/CrashReporting.h"
#include "settings/DiagnosticsReport.h"
#include "settings/FileChooser.h"

#include <QSaveFile>

namespace {

BugReport::Sender &reportSender()
{
    // Empty until setSender() is called, and while it is empty send() goes to CrashReporting. It
    // is shared by all BugReport objects.
    static BugReport::Sender send;
    return send;
}

} // namespace

BugReport::BugReport(QObject *parent)
    : QObject(parent)
{
}

QString BugReport::reportText(const QString &detail, const QString &diagnostics)
{
    return QStringLiteral("[문제 설명]\n") + (detail.isEmpty() ? QStringLiteral("(작성 안 함)") : detail)
           + QStringLiteral("\n\n") + diagnostics;
}

void BugReport::setSender(Sender send)
{
    reportSender() = std::move(send);
}

void BugReport::setDetail(const QString &detail)
{
    if (detail == m_detail)
        return;
    m_detail = detail;
    emit detailChanged();
}

void BugReport::setDiagnostics(const QString &diagnostics)
{
    // Whatever arrives here may leave the machine: masked once more.
    const QString masked = LogRedaction::redacted(diagnostics);
    // Compares the masked text, since that is what is stored; the raw input could differ from it
    // each time and signal without a change.
    if (masked == m_diagnostics)
        return;
    m_diagnostics = masked;
    emit diagnosticsChanged();
}

void BugReport::collect()
{
    // Both pointers turn null when their objects are destroyed; the diagnostics collected earlier
    // then stay as they are.
    if (m_bridge && m_deviceManager)
        setDiagnostics(DiagnosticsReport::build(*m_bridge, *m_deviceManager));
}

void BugReport::copy()
{
    copyReport(reportText(m_detail, m_diagnostics));
}

// Through the app's one clipboard owner, which knows whether the desktop took it.
QCoro::Task<> BugReport::copyReport(QString text)
{
    // The sheet may be closed while the clipboard is being written, so members are touched after
    // the co_await only if this object still exists. The text is a parameter by value for the same
    // reason.
    QPointer self(this);
    const bool landed = co_await Pasteboard::general().setPlainText(text);
    // m_copied is never reset, so copiedChanged comes at most once per object, and not for a copy
    // that failed.
    if (self && landed && !m_copied) {
        m_copied = true;
        emit copiedChanged();
    }
}

void BugReport::save()
{
    if (const auto path = FileChooser::chooseSaveFile(QString::fromUtf8(suggestedFileName), FileChooser::downloadsFolder()))
        saveTo(*path);
}

bool BugReport::saveTo(const QString &path)
{
    QSaveFile file(path);
    const QByteArray bytes = reportText(m_detail, m_diagnostics).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target in commit(). If opening or a
    // full write fails, commit() is not reached and an existing file at the path keeps its
    // content.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    setSaveError(saved ? QString() : tr("리포트를 저장하지 못했어요: %1").arg(file.errorString()));
    return saved;
}

QString BugReport::send()
{
    const QString eventId = reportSender() ? reportSender()(m_detail, m_diagnostics)
                                           : CrashReporting::sendBugReport(m_detail, m_diagnostics);
    // A send that succeeds clears the error of an earlier one.
    const QString error = eventId.isEmpty() ? tr("리포트를 보낼 수 없어요. ‘복사’나 ‘파일로 저장’으로 전해 주세요.") : QString();
    if (error != m_sendError) {
        m_sendError = error;
        emit sendErrorChanged();
    }
    return eventId;
}

QObject *BugReport::bridgeObject() const
{
    return m_bridge.data();
}

void BugReport::setBridgeObject(QObject *bridge)
{
    // An object of another type becomes null, and collect() then does nothing.
    m_bridge = qobject_cast<BridgeManager *>(bridge);
}

QObject *BugReport::deviceManagerObject() const
{
    return m_deviceManager.data();
}

void BugReport::setDeviceManagerObject(QObject *deviceManager)
{
    m_deviceManager = qobject_cast<DeviceManager *>(deviceManager);
}

void BugReport::setSaveError(const QString &error)
{
    if (error == m_saveError)
        return;
    m_saveError = error;
    emit saveErrorChanged();
}
