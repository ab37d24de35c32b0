#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The text and date helpers for the screens, as the QML singleton `TextHelpers`.
class TextHelpersQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextHelpers)
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString formatPhoneNumber(const QString &number);
    Q_INVOKABLE static bool looksLikePhoneNumber(const QString &text);
    Q_INVOKABLE static bool looksLikeSpam(const QString &text);
    Q_INVOKABLE static int monogramPaletteIndex(const QString &name);
    Q_INVOKABLE static QString monogramInitials(const QString &name);
    Q_INVOKABLE static QString withLineBreakRules(const QString &text);
    Q_INVOKABLE static QString withWholeWords(const QString &text);
    Q_INVOKABLE static QString formatFileSize(qint64 size);
    // The code, or an empty text.
    Q_INVOKABLE static QString extractOneTimeCode(const QString &text);
    // {label, colorToken}, or an empty map when the text is no emergency alert.
    Q_INVOKABLE static QVariantMap emergencyAlertBadge(const QString &text);
    // The text with %1 filled in, its Korean particle written both ways chosen for the word.
    Q_INVOKABLE static QString withParticle(const QString &text, const QString &word);
    Q_INVOKABLE static QString timeLabel(const QDateTime &date);
    Q_INVOKABLE static QString listDateLabel(const QDateTime &date);
    Q_INVOKABLE static QString daySectionLabel(const QDateTime &date);
    Q_INVOKABLE static QString dateTimeLabel(const QDateTime &date);
    Q_INVOKABLE static QString timeFieldLabel(const QDateTime &date, const QString &pattern);
    Q_INVOKABLE static QString dayLabel(const QDateTime &date);
    Q_INVOKABLE static QString monthLabel(const QDateTime &date);
};
