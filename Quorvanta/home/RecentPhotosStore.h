#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>

class ADBManager;

// The newest pictures of the connected phone for the home page: listed over adb, copied into the
// cache folder the gallery shares (a copy already there is never fetched again) and shrunk into
// small thumbnails, one picture after another. Main thread only. A newer load supersedes an older
// one: the older stops at its next step and never touches the newer list.
class RecentPhotosStore : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString cacheDir READ cacheDir CONSTANT)

public:
    struct Item
    {
        QUuid id;
        QString remote;       // the picture's path on the phone
        QImage image;         // the thumbnail; null until it is made
        bool failed = false;  // no thumbnail could be made: no copy, or a picture that cannot be decoded

        bool operator==(const Item &) const = default;
    };

    enum Role { IdRole = Qt::UserRole + 1, RemoteRole, ImageRole, HasImageRole, FailedRole };
    Q_ENUM(Role)

    static constexpr int limit = 8;
    static constexpr int thumbnailPixels = 220;
    // A single picture copy; a phone that stops answering must not hold the page's photos.
    static constexpr std::chrono::milliseconds defaultPullDeadline{30000};

    explicit RecentPhotosStore(QObject *parent = nullptr);
    RecentPhotosStore(ADBManager &adb, QString cacheDir, QObject *parent = nullptr);

    const QList<Item> &items() const { return m_items; }
    QString cacheDir() const { return m_cacheDir; }
    static QString cacheFileName(const QString &remote);

    // Replaces the list with the phone's newest pictures, then fills in their thumbnails.
    QCoro::Task<> load(QString serial);
    Q_INVOKABLE void reload(const QString &serial);
    // For tests: a shorter limit for one copy.
    void setPullDeadline(std::chrono::milliseconds deadline) { m_pullDeadline = deadline; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    // A load has run to its end (or was superseded).
    void loadFinished();

private:
    void setItems(QList<Item> items);
    void setImage(int row, QImage image);
    void setFailed(int row);

    ADBManager &m_adb;
    QString m_cacheDir;
    QList<Item> m_items;
    int m_generation = 0;
    std::chrono::milliseconds m_pullDeadline = defaultPullDeadline;
};
