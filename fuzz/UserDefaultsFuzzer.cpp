// The settings file as found on disk: whatever it holds, loading never fails, and the settings a
// sound file held are saved and read back unchanged.
#include "platform/UserDefaults.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<QTemporaryDir> folder;

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(content);
}

// What a sound load keeps of the file: the object it holds, or nothing.
QJsonObject settingsIn(const QByteArray &content)
{
    const QJsonDocument document = QJsonDocument::fromJson(content);
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // A broken file is logged on every run; the fuzzer's own output is what matters here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = folder->filePath(QStringLiteral("defaults.json"));
    writeFile(path, content);
    QJsonObject expected = settingsIn(content);
    expected.insert(QStringLiteral("written"), true);

    {
        UserDefaults loaded(path);
        loaded.integerValue(QStringLiteral("number"));
        loaded.boolValue(QStringLiteral("switch"));
        loaded.onUnlessTurnedOff(QStringLiteral("switch"));
        loaded.set(QStringLiteral("written"), true);
        if (!loaded.synchronize())
            std::abort();
    }
    const UserDefaults reloaded(path);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (reloaded.storedValue(it.key()) != it.value())
            std::abort();
    }
    // The broken files kept aside must not pile up between runs.
    for (const QString &name : QDir(folder->path()).entryList(QDir::Files))
        QFile::remove(folder->filePath(name));
    return 0;
}
