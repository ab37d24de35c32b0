/*
 * Supplies translations from a hash while the object lives: the constructor installs it in the
 * application, the destructor takes it out.
 */
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

// A string table for tests: (context, Korean key) -> text, installed while it lives.
class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(QHash<QString, QString> table)
        : m_table(std::move(table))
    {
        QCoreApplication::installTranslator(this);
    }
    ~FakeTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Keys read "context|source"; a missing one gives a null string, so Qt goes on to its
        // other translators.
        return m_table.value(QString::fromUtf8(context) + u'|' + QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_table;
};
