#pragma once

#include <QFile>
#include <QTemporaryDir>

// The pictures this test program's decoder programs take, counted from the line each writes to the
// file QUORVANTA_DECODES_LOG names. A decoder reads the variable when it starts: make the count
// before the program's first picture.
class DecodeCount
{
public:
    DecodeCount() { qputenv("QUORVANTA_DECODES_LOG", QFile::encodeName(path())); }
    ~DecodeCount() { qunsetenv("QUORVANTA_DECODES_LOG"); }
    DecodeCount(const DecodeCount &) = delete;
    DecodeCount &operator=(const DecodeCount &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    void reset() { QFile::remove(path()); }
    int taken() const
    {
        QFile log(path());
        return log.open(QIODevice::ReadOnly) ? int(log.readAll().count('\n')) : 0;
    }

private:
    QString path() const { return m_folder.filePath(QStringLiteral("decodes")); }

    QTemporaryDir m_folder;
};
