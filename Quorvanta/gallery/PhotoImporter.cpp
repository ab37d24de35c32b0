/*
 * Polls a phone for pictures newer than a stored watermark and pulls them into a folder, oldest
 * first. start launches loop, which alternates poll and a sleep until m_generation moves on. poll
 * raises the watermark only when the pictures of a second are all dealt with; paths done before
 * that are kept in m_arrivedAhead. Both are written to the defaults as they change, so a later run
 * can pick up from there.
 */
#include "gallery/PhotoImporter.h"

#include "adb/ADBManager.h"
#include "adb/PhoneFilePull.h"
#include "gallery/LocalFiles.h"
#include "platform/FileName.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "platform/notifier/SystemNotifier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>

#include <qcoro/qcorotimer.h>

#include <algorithm>

namespace {

QString watermark()
{
    return QString::fromLatin1(PhotoImporter::watermarkKey);
}

QString arrived()
{
    return QString::fromLatin1(PhotoImporter::arrivedKey);
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList strings;
    for (const QJsonValue &entry : value.toArray())
        strings.append(entry.toString());
    return strings;
}

} // namespace

PhotoImporter::PhotoImporter(ADBManager &adb, UserDefaults &defaults, QString destination, WallClock clock,
                             Timing timing, QObject *parent)
    : QObject(parent)
    , m_adb(adb)
    , m_defaults(defaults)
    , m_destination(std::move(destination))
    , m_clock(std::move(clock))
    , m_timing(timing)
    , m_lastSeen(defaults.doubleValue(watermark(), 0))
    , m_arrivedAhead(stringsOf(defaults.storedValue(arrived())))
{
    QDir().mkpath(m_destination);
    LocalFiles::removeLeftovers(m_destination, {QString::fromLatin1(PhoneFilePull::partialPattern)});
}

PhotoImporter::WallClock PhotoImporter::systemClock()
{
    return [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
}

QString PhotoImporter::defaultDestination()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(QStringLiteral("Quorvanta"));
}

void PhotoImporter::start(const QString &serial)
{
    if (m_running)
        return;
    // Pictures that were on the phone before the very first start are not imported.
    if (m_lastSeen == 0)
        advanceWatermark(m_clock());
    m_running = true;
    loop(++m_generation, serial);
}

void PhotoImporter::stop()
{
    m_running = false;
    // loop watches this number and not m_running, so this is what ends it, at its next check. A
    // poll under way still finishes its pass.
    ++m_generation;
}

QCoro::Task<> PhotoImporter::loop(int generation, QString serial)
{
    QPointer<PhotoImporter> self(this);
    while (self && m_generation == generation) {
        co_await poll(serial);
        if (!self || m_generation != generation)
            co_return;
        co_await QCoro::sleepFor(m_timing.interval);
    }
}

QCoro::Task<int> PhotoImporter::poll(QString serial)
{
    QPointer<PhotoImporter> self(this);
    ADBManager &adb = m_adb;
    QList<ADBManager::PhotoEntry> fresh;
    // A full listing that holds nothing but new pictures may have cut off further new ones, so it
    // is asked for again at four times the limit. A listing shorter than its limit, or one that
    // reaches a picture already seen, ends the search.
    for (int limit = listingLimit; limit <= largestListing; limit *= 4) {
        const QList<ADBManager::PhotoEntry> listed = co_await adb.listPhotos(serial, limit);
        if (!self)
            co_return 0;
        fresh.clear();
        std::copy_if(listed.cbegin(), listed.cend(), std::back_inserter(fresh),
                     [this](const ADBManager::PhotoEntry &entry) { return entry.date > m_lastSeen; });
        if (listed.size() < limit || fresh.size() < listed.size())
            break;
    }
    // Oldest first, so the watermark can rise step by step and a pass that breaks off leaves the
    // newer pictures above it for the next one.
    std::stable_sort(fresh.begin(), fresh.end(),
                     [](const ADBManager::PhotoEntry &a, const ADBManager::PhotoEntry &b) { return a.date < b.date; });

    int imported = 0;
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        const ADBManager::PhotoEntry &entry = fresh[i];
        const QString name = FileName::lastComponent(entry.path);
        // A name that is not plain counts as dealt with; left open, it would hold the watermark
        // back on every pass.
        bool dealtWith = !FileName::isPlain(name) || m_arrivedAhead.contains(entry.path);
        if (!dealtWith) {
            const bool arrived = co_await importPicture(serial, entry.path, name);
            if (!self)
                co_return imported;
            if (arrived) {
                ++imported;
                m_failedAttempts.remove(entry.path);
                dealtWith = true;
            } else if (++m_failedAttempts[entry.path] >= attemptsPerPicture) {
                // Each earlier failure ended its pass at the break below, so the attempts fall in
                // separate polls. Giving up lets the newer pictures through.
                qCWarning(Log::adb) << "picture given up after" << attemptsPerPicture << "failed pulls:" << entry.path;
                m_failedAttempts.remove(entry.path);
                dealtWith = true;
            }
        }
        if (!dealtWith)
            break;
        // Pictures of the same second move the watermark together, so none of them is passed over.
        const bool lastOfItsSecond = i + 1 == fresh.size() || fresh[i + 1].date > entry.date;
        // With dates 10, 10 and 12, the first picture is only noted, the second moves the
        // watermark to 10 and the third to 12. If the second fails, the watermark stays below 10,
        // and the next pass lists the first again but skips it by its path.
        if (lastOfItsSecond)
            advanceWatermark(entry.date);
        else
            noteArrivedAheadOfWatermark(entry.path);
    }
    if (imported > 0 && m_notifier)
        m_notifier->postPhotosImported(imported, m_destination);
    emit passFinished(imported);
    co_return imported;
}

// A pull lands in a temporary file of the folder and is then renamed onto a free name, so an
// existing picture is never replaced and a failed pull leaves nothing behind.
QCoro::Task<bool> PhotoImporter::importPicture(QString serial, QString remote, QString name)
{
    QDir().mkpath(m_destination);
    const auto pulled = co_await PhoneFilePull::intoFolder(m_adb, serial, remote, m_destination, name);
    co_return pulled.has_value();
}

// Written through at once (atomically, by the store's save file). What arrived ahead of the
// watermark is all of the second it now passes.
void PhotoImporter::advanceWatermark(double date)
{
    // The watermark only rises: a lower one would let pictures already imported through the date
    // filter again.
    if (date <= m_lastSeen)
        return;
    m_lastSeen = date;
    m_arrivedAhead.clear();
    m_defaults.set(watermark(), m_lastSeen);
    m_defaults.remove(arrived());
    saveDefaults();
}

void PhotoImporter::noteArrivedAheadOfWatermark(const QString &remote)
{
    if (m_arrivedAhead.contains(remote))
        return;
    m_arrivedAhead.append(remote);
    m_defaults.set(arrived(), QJsonArray::fromStringList(m_arrivedAhead));
    saveDefaults();
}

void PhotoImporter::saveDefaults()
{
    // A failed save is only logged, and the values in memory go on serving this run.
    if (!m_defaults.synchronize())
        qCWarning(Log::app) << "photo import watermark not saved";
}
