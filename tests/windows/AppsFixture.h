/*
 * Sets up a simulated phone with a companion app and a bridge to it, for tests of the app list.
 * startPhone() comes before connectBridge(), which needs the transport and the running companion.
 * What the phone lists goes in through setPhoneState(); phoneRecords() and commandLines() read
 * back what the phone noted and which adb commands ran.
 */
#pragma once

#include "../bridge/BridgeTestBench.h"

#include "adb/DeviceManager.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

// A phone whose companion app lists a few apps, and a bridge connected to it.
class AppsFixture : public BridgeTestBench
{
public:
    static inline const QString serial = QStringLiteral("R58M");
    static inline const QString phone = QStringLiteral("galaxy");
    static inline const QString code = QStringLiteral("ABCD2345EFGH");

    static QString pngBase64(QColor colour = Qt::darkCyan)
    {
        QImage image(QSize(24, 24), QImage::Format_RGB32);
        image.fill(colour);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QString::fromLatin1(png.toBase64());
    }

    // Without a picture the icon key is left out altogether rather than sent as empty text.
    static QJsonObject app(const QString &package, const QString &label, bool system = false, const QString &icon = {})
    {
        QJsonObject entry{{"package", package}, {"label", label}, {"system", system}};
        if (!icon.isEmpty())
            entry.insert("icon", icon);
        return entry;
    }

    static QJsonArray threeApps()
    {
        // One app with a picture, one system app and one with neither. Tests address them by row,
        // 0 to 2, so the order matters.
        return {app("com.kakao.talk", "카카오톡", false, pngBase64()), app("com.android.settings", "Settings", true),
                app("org.example.notes", "Notes")};
    }

    void startPhone(const QJsonArray &apps, const QJsonObject &extra = {})
    {
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        companion.install();
        companion.setCode(code);
        setPhoneState(apps, extra);
        companion.start();
    }

    void setPhoneState(const QJsonArray &apps, const QJsonObject &extra = {})
    {
        QJsonObject state = extra;
        // Replaces an "apps" key in extra, so the apps argument wins.
        state.insert("apps", apps);
        companion.setState(state);
    }

    bool connectBridge()
    {
        return connectAndWaitForRefresh([&] { bridge().connect(serial); });
    }

    QStringList packages() const
    {
        QStringList found;
        // The cast is there because bridge() cannot be called on a const fixture; the list is only
        // read.
        for (const InstalledApp &app : const_cast<AppsFixture *>(this)->bridge().installedApps())
            found.append(app.package);
        return found;
    }

    // Lines of a record file of the phone's folder.
    QList<QJsonObject> phoneRecords(const QString &name) const
    {
        QList<QJsonObject> lines;
        QFile file(simulator.stateDir() + "/phones/" + phone + "/" + name);
        // A missing file counts as no records.
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }

    // Every adb command line run, joined by blanks.
    QStringList commandLines() const
    {
        QStringList lines;
        for (const auto &invocation : simulator.invocations())
            lines.append(invocation.argv.join(' '));
        return lines;
    }

    // Built from the base class's simulator, which exists before this member and outlives it.
    CompanionSimulator companion{simulator, phone};
};
