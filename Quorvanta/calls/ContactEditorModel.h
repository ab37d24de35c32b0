/*
 * Offers one contact to QML as editable properties and two row models, together with the state its
 * buttons depend on. QML writes the name, company, note and rows, while ContactsController takes
 * the result from detail() and reports progress through setters that QML cannot call. Saving and
 * deleting share one notify signal, so a listener has to read both again.
 */
#pragma once

#include "bridge/ContactDetail.h"
#include "calls/ContactFieldListModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The working copy of one contact in the editor, with its busy and failure state.
class ContactEditorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the contacts page")
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString org MEMBER m_org NOTIFY orgChanged)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY noteChanged)
    Q_PROPERTY(ContactFieldListModel *phones READ phones CONSTANT)
    Q_PROPERTY(ContactFieldListModel *emails READ emails CONSTANT)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY busyChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY busyChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)

public:
    explicit ContactEditorModel(const ContactDetail &detail, QObject *parent = nullptr);

    // Sets no id, which is what makes isNew() true for an editor built from it.
    static ContactDetail newContact();

    bool isNew() const { return m_id.isEmpty(); }
    QString id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    // Points to a member, so the pointer is valid only as long as this editor.
    ContactFieldListModel *phones() { return &m_phones; }
    ContactFieldListModel *emails() { return &m_emails; }
    // A name or a phone number that is not blank (spaces and tabs); e-mail, company and note do not count.
    bool canSave() const;
    bool saving() const { return m_saving; }
    bool deleting() const { return m_deleting; }
    QString failure() const { return m_failure; }

    ContactDetail detail() const;
    // ContactsController starts neither a save nor a deletion while one of the two flags is set.
    void setSaving(bool saving);
    void setDeleting(bool deleting);
    void setFailure(const QString &failure);

signals:
    void nameChanged();
    void orgChanged();
    void noteChanged();
    // Also sent for edits that leave the result as it was.
    void canSaveChanged();
    void busyChanged();
    void failureChanged();

private:
    QString m_id;
    QString m_name;
    QString m_org;
    QString m_note;
    // The label applies to rows made by add(); rows loaded from a record keep their own.
    ContactFieldListModel m_phones{QStringLiteral("mobile")};
    ContactFieldListModel m_emails{QStringLiteral("home")};
    bool m_saving = false;
    bool m_deleting = false;
    // Empty when there is nothing to report; each new save or deletion clears it first.
    QString m_failure;
};
