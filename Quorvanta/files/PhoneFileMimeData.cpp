/*
 * Offers a dragged phone file as a URI list and fetches it only when the data is read. Asking for
 * the formats costs no adb call; retrieveData() goes through pulledFile(), which keeps its result
 * for later reads.
 */
#include "files/PhoneFileMimeData.h"

#include "adb/PhoneFilePull.h"
#include "files/PrivateFolders.h"
#include "platform/Log.h"

#include <QDir>

namespace {

const QString uriList = QStringLiteral("text/uri-list");

} // namespace

PhoneFileMimeData::PhoneFileMimeData(ADBManager &adb, QString serial, QString remotePath, QString name)
    : m_adb(&adb)
    , m_serial(std::move(serial))
    , m_remotePath(std::move(remotePath))
    , m_name(std::move(name))
{
}

QStringList PhoneFileMimeData::formats() const
{
    return {uriList};
}

bool PhoneFileMimeData::hasFormat(const QString &mimeType) const
{
    return mimeType == uriList;
}

std::optional<QUrl> PhoneFileMimeData::pulledFile() const
{
    if (m_asked || !m_adb)
        return m_pulled;
    // Set before the pull because waitFor() runs an event loop, in which a second request can
    // arrive; it gets the still empty m_pulled and starts no other pull. A failed pull is not
    // repeated either.
    m_asked = true;
    const auto folder = PrivateFolders::makeDragFolder();
    if (!folder) {
        qCWarning(Log::adb()) << "no drag folder:" << folder.error();
        return m_pulled;
    }
    // The drop target waits for the answer, so the pull runs to its end here.
    const auto pulled = QCoro::waitFor(PhoneFilePull::intoFolder(*m_adb, m_serial, m_remotePath, *folder, m_name));
    if (pulled)
        m_pulled = QUrl::fromLocalFile(*pulled);
    else {
        qCWarning(Log::adb()) << "drag pull failed:" << pulled.error();
        QDir(*folder).removeRecursively();
    }
    return m_pulled;
}

QVariant PhoneFileMimeData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (mimeType != uriList)
        return {};
    const auto file = pulledFile();
    if (!file)
        return {};
    // The text/uri-list format ends each line with CRLF.
    if (type.id() == QMetaType::QByteArray)
        return file->toEncoded() + QByteArrayLiteral("\r\n");
    return QVariantList{*file};
}
