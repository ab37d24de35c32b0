#pragma once

#include "bridge/Contact.h"
#include "messages/MessagesController.h"
#include "messages/ScheduleStore.h"
#include "platform/RecordListModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

#include "bridge/BridgeManager.h"

// The new-message sheet: recipients found on the phone or typed, the text, one photo, and the
// send now or later. Made anew each time the sheet opens. Main thread.
class ComposeSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    Q_PROPERTY(ScheduleStore *scheduleStore MEMBER m_scheduleStore NOTIFY scheduleStoreChanged)
    // Told the first recipient after a send, to open that conversation.
    Q_PROPERTY(MessagesController *messages MEMBER m_messages NOTIFY messagesChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Rows: name, number.
    Q_PROPERTY(RecordListModel *picked READ pickedModel CONSTANT)
    // Rows: name, number, picked.
    Q_PROPERTY(RecordListModel *results READ resultModel CONSTANT)
    Q_PROPERTY(QString messageText READ messageText WRITE setMessageText NOTIFY messageTextChanged)
    // The number typed into the search field, or "" when it holds none.
    Q_PROPERTY(QString typedNumber READ typedNumberText NOTIFY queryChanged)
    // The typed number is not yet among the picked ones: its row and its pending chip show.
    Q_PROPERTY(bool typedNumberPending READ typedNumberPending NOTIFY recipientsChanged)
    Q_PROPERTY(QStringList recipients READ recipients NOTIFY recipientsChanged)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY photoChanged)
    // The attached bytes make a picture (the attachment row shows).
    Q_PROPERTY(bool photoIsImage READ photoIsImage NOTIFY photoChanged)
    Q_PROPERTY(bool scheduling READ scheduling WRITE setScheduling NOTIFY schedulingChanged)
    Q_PROPERTY(QDateTime fireDate READ fireDate WRITE setFireDate NOTIFY fireDateChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // The last press of "예약" queued nothing: the queue could not be saved.
    Q_PROPERTY(bool scheduleFailed READ scheduleFailed NOTIFY scheduleFailedChanged)

public:
    static constexpr std::chrono::milliseconds searchPause{180};

    explicit ComposeSheetModel(QObject *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    QString messageText() const { return m_messageText; }
    void setMessageText(const QString &text);
    const QList<Contact> &pickedContacts() const { return m_picked; }
    const QList<Contact> &resultContacts() const { return m_results; }
    RecordListModel *pickedModel() { return &m_pickedModel; }
    RecordListModel *resultModel() { return &m_resultModel; }
    std::optional<QString> typedNumber() const;
    QString typedNumberText() const { return typedNumber().value_or(QString()); }
    bool typedNumberPending() const;
    QStringList recipients() const;
    bool hasPhoto() const { return m_imageData.has_value(); }
    bool photoIsImage() const { return m_photoIsImage; }
    bool scheduling() const { return m_scheduling; }
    void setScheduling(bool scheduling);
    QDateTime fireDate() const { return m_fireDate; }
    void setFireDate(const QDateTime &date);
    bool sending() const { return m_sending; }
    bool canSend() const;
    bool scheduleFailed() const { return m_scheduleFailed; }
    // Tests search without the pause.
    void setSearchPause(std::chrono::milliseconds pause) { m_searchTimer.setInterval(pause); }

    // A number the user may send to as typed: at least three digits, nothing but digits and the
    // characters phone numbers are written with.
    static bool isTypedNumber(const QString &trimmed);

    bool isPicked(const QString &number) const;
    Q_INVOKABLE void toggle(const QString &name, const QString &number);
    Q_INVOKABLE void addTypedNumber();
    // The importer's file; an unreadable one leaves no photo.
    Q_INVOKABLE void attachPhoto(const QUrl &file);
    Q_INVOKABLE void removePhoto();
    // Opens the picture dialog and attaches the chosen file.
    Q_INVOKABLE void choosePhoto();
    Q_INVOKABLE void submit();

    QCoro::Task<> sendNow(QStringList recipients, QString body);
    // The Base64 text of the photo for "mms.send": as PNG when it decodes (through the picture
    // gate, on the worker that calls this), else its own bytes.
    static QString encodedPhoto(const QByteArray &bytes);

signals:
    void bridgeChanged();
    void scheduleStoreChanged();
    void messagesChanged();
    void queryChanged();
    void resultsChanged();
    void messageTextChanged();
    void recipientsChanged();
    void photoChanged();
    void schedulingChanged();
    void fireDateChanged();
    void sendingChanged();
    void canSendChanged();
    void scheduleFailedChanged();
    // The sheet closes.
    void finished();

private:
    void publishLists();
    QCoro::Task<> search(QString query, quint64 generation);
    // False, with nothing queued, when the store could not save.
    bool schedule(const QStringList &recipients, const QString &body);
    void setPhoto(std::optional<QByteArray> bytes);
    void setSending(bool sending);
    void setScheduleFailed(bool failed);

    QPointer<BridgeManager> m_bridge;
    QPointer<ScheduleStore> m_scheduleStore;
    QPointer<MessagesController> m_messages;
    QString m_query;
    QList<Contact> m_picked;
    QList<Contact> m_results;
    RecordListModel m_pickedModel{{"name", "number"}};
    RecordListModel m_resultModel{{"name", "number", "picked"}};
    QString m_messageText;
    std::optional<QByteArray> m_imageData;
    bool m_photoIsImage = false;
    bool m_scheduling = false;
    QDateTime m_fireDate;
    bool m_sending = false;
    bool m_scheduleFailed = false;
    QTimer m_searchTimer;
    quint64 m_searchGeneration = 0;
};
