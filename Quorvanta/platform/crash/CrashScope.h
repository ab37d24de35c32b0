#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

struct CrashBreadcrumb
{
    QDateTime timestamp;
    QString level;
    QString category;
    QString message;
};

struct CrashAttachment
{
    QByteArray data;
    QString fileName;
    QString contentType;
};

// What travels with a report: tags, the recent breadcrumbs, a level and attachments.
// The client keeps one current scope; each captured event works on its own copy.
class CrashScope
{
public:
    static constexpr int maximumBreadcrumbs = 100;

    void setTag(const QString &key, const QString &value) { m_tags.insert(key, value); }
    void setLevel(const QString &level) { m_level = level; }
    void addBreadcrumb(CrashBreadcrumb breadcrumb);
    void addAttachment(CrashAttachment attachment) { m_attachments.append(std::move(attachment)); }

    const QMap<QString, QString> &tags() const { return m_tags; }
    QString level() const { return m_level; }
    const QList<CrashBreadcrumb> &breadcrumbs() const { return m_breadcrumbs; }
    const QList<CrashAttachment> &attachments() const { return m_attachments; }

private:
    QMap<QString, QString> m_tags;
    QString m_level = QStringLiteral("error");
    QList<CrashBreadcrumb> m_breadcrumbs;
    QList<CrashAttachment> m_attachments;
};
