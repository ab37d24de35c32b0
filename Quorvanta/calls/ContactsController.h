#pragma once

#include "calls/ContactEditorModel.h"
#include "calls/ContactsFilterModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "bridge/BridgeManager.h"

// The contacts page's work with the phone: loading, opening a contact into the editor, saving and
// deleting it, and the vCard export. Main thread.
class ContactsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BridgeManager *bridge READ bridge WRITE setBridge NOTIFY bridgeChanged)
    // The open editor, or null.
    Q_PROPERTY(ContactEditorModel *editor READ editor NOTIFY editorChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged)
    // Why the last contact could not be opened; "" when it could.
    Q_PROPERTY(QString openFailure READ openFailure NOTIFY openFailureChanged)
    // The phone's contacts that match `query` (a ContactsFilterModel).
    Q_PROPERTY(QObject *shownContacts READ shownContacts CONSTANT)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY shownCountChanged)

public:
    explicit ContactsController(QObject *parent = nullptr);

    BridgeManager *bridge() const { return m_bridge; }
    void setBridge(BridgeManager *bridge);
    ContactEditorModel *editor() const { return m_editor; }
    bool loading() const { return m_loading; }
    bool opening() const { return m_opening; }
    QString openFailure() const { return m_openFailure; }
    QObject *shownContacts() { return &m_filter; }
    QString query() const { return m_filter.query(); }
    void setQuery(const QString &query) { m_filter.setQuery(query); }
    int shownCount() const { return m_filter.count(); }

    Q_INVOKABLE void reload() { load(); }
    Q_INVOKABLE void open(const QString &id) { fetchAndOpen(id); }
    Q_INVOKABLE void createNew();
    Q_INVOKABLE void save() { saveEditor(); }
    Q_INVOKABLE void remove() { deleteEditorContact(); }
    Q_INVOKABLE void closeEditor();
    Q_INVOKABLE void clearOpenFailure();
    // Asks where to save, then writes; a failure shows as the app-wide message.
    Q_INVOKABLE void exportContacts() { chooseAndExport(); }

    QCoro::Task<> load();
    QCoro::Task<> fetchAndOpen(QString id);
    QCoro::Task<> saveEditor();
    QCoro::Task<> deleteEditorContact();
    QCoro::Task<> chooseAndExport();

signals:
    void bridgeChanged();
    void editorChanged();
    void loadingChanged();
    void openingChanged();
    void openFailureChanged();
    void queryChanged();
    void shownCountChanged();

private:
    void setEditor(ContactEditorModel *editor);
    void setLoading(bool loading);
    void setOpening(bool opening);
    void setOpenFailure(const QString &failure);

    QPointer<BridgeManager> m_bridge;
    ContactsFilterModel m_filter;
    QPointer<ContactEditorModel> m_editor;
    bool m_loading = false;
    bool m_opening = false;
    QString m_openFailure;
};
