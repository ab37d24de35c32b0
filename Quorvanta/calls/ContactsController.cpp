/*
 * Runs the contacts page's exchanges with the phone as coroutines around at most one open editor.
 * Opening fetches the full record into a new ContactEditorModel; saving and deleting work on that
 * editor, then close it on success or leave it open with a failure text. The controller, the
 * bridge or the editor may be gone when a coroutine resumes, so QPointers are checked before they
 * are used again.
 */
#include "calls/ContactsController.h"

#include "bridge/BridgeExports.h"
#include "bridge/BridgeManager.h"
#include "calls/TextFileExport.h"
#include "settings/FileChooser.h"

ContactsController::ContactsController(QObject *parent) : QObject(parent)
{
    // The query and the count live in the filter, so its signals are passed on as this object's
    // own.
    connect(&m_filter, &ContactsFilterModel::queryChanged, this, &ContactsController::queryChanged);
    connect(&m_filter, &ContactsFilterModel::countChanged, this, &ContactsController::shownCountChanged);
}

void ContactsController::setBridge(BridgeManager *bridge)
{
    if (bridge == m_bridge)
        return;
    m_bridge = bridge;
    // Changing the source resets the filter, which announces the new count by itself.
    m_filter.setSourceModel(m_bridge ? m_bridge->phoneContactModel() : nullptr);
    emit bridgeChanged();
}

QCoro::Task<> ContactsController::load()
{
    QPointer<ContactsController> self(this);
    if (!m_bridge)
        co_return;
    setLoading(true);
    co_await m_bridge->loadAllContacts();
    if (self)
        setLoading(false);
}

// The id is taken by value: the coroutine keeps its own copy, while a reference could dangle once
// the caller has returned.
QCoro::Task<> ContactsController::fetchAndOpen(QString id)
{
    QPointer<ContactsController> self(this);
    // One fetch at a time: an open() during the wait is dropped, not queued.
    if (!m_bridge || m_opening)
        co_return;
    setOpenFailure({});
    setOpening(true);
    const auto detail = co_await m_bridge->contactDetail(id);
    if (!self)
        co_return;
    // Comes before the result is looked at, so that a failed fetch does not block the next open().
    setOpening(false);
    // A record made up from the list row would let a save wipe the phone's other numbers,
    // e-mails, company and note: without the real record nothing opens.
    if (!detail) {
        setOpenFailure(tr("연락처를 불러오지 못했어요. 잠시 후 다시 시도해 주세요."));
        co_return;
    }
    // The controller as parent owns the editor until setEditor() replaces it.
    setEditor(new ContactEditorModel(*detail, this));
}

void ContactsController::createNew()
{
    setOpenFailure({});
    setEditor(new ContactEditorModel(ContactEditorModel::newContact(), this));
}

QCoro::Task<> ContactsController::saveEditor()
{
    QPointer<ContactsController> self(this);
    // Remembers which editor this save belongs to, as m_editor may point to another one when the
    // phone answers.
    QPointer<ContactEditorModel> editor = m_editor;
    if (!m_bridge || !editor || editor->saving() || editor->deleting())
        co_return;
    editor->setFailure({});
    editor->setSaving(true);
    const bool saved = co_await m_bridge->saveContact(editor->detail());
    if (!self || !editor)
        co_return;
    editor->setSaving(false);
    if (!saved) {
        editor->setFailure(tr("휴대폰에 연락처를 저장하지 못했어요. 다시 시도해 주세요."));
        co_return;
    }
    // A replaced editor can live on until its deleteLater() runs; closing without this test would
    // then shut the editor that took its place.
    if (editor == m_editor)
        closeEditor();
}

QCoro::Task<> ContactsController::deleteEditorContact()
{
    QPointer<ContactsController> self(this);
    QPointer<ContactEditorModel> editor = m_editor;
    // A new contact has no record on the phone to delete.
    if (!m_bridge || !editor || editor->isNew() || editor->saving() || editor->deleting())
        co_return;
    editor->setFailure({});
    editor->setDeleting(true);
    const bool deleted = co_await m_bridge->deleteContact(editor->id());
    if (!self || !editor)
        co_return;
    editor->setDeleting(false);
    if (!deleted) {
        editor->setFailure(tr("휴대폰에서 연락처를 삭제하지 못했어요. 다시 시도해 주세요."));
        co_return;
    }
    if (editor == m_editor)
        closeEditor();
}

void ContactsController::closeEditor()
{
    setEditor(nullptr);
}

void ContactsController::clearOpenFailure()
{
    setOpenFailure({});
}

void ContactsController::setEditor(ContactEditorModel *editor)
{
    if (editor == m_editor)
        return;
    // Deletion waits for the event loop, because the call may come from a handler or binding that
    // still uses the editor.
    if (m_editor)
        m_editor->deleteLater();
    m_editor = editor;
    emit editorChanged();
}

void ContactsController::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void ContactsController::setOpening(bool opening)
{
    if (opening == m_opening)
        return;
    m_opening = opening;
    emit openingChanged();
}

void ContactsController::setOpenFailure(const QString &failure)
{
    if (failure == m_openFailure)
        return;
    m_openFailure = failure;
    emit openFailureChanged();
}

QCoro::Task<> ContactsController::chooseAndExport()
{
    QPointer<ContactsController> self(this);
    if (!m_bridge)
        co_return;
    // An export started before any contacts were loaded fetches them first.
    if (m_bridge->phoneContacts().isEmpty())
        co_await m_bridge->loadAllContacts();
    if (!self || !m_bridge)
        co_return;
    const auto path = FileChooser::chooseSaveFile(QStringLiteral("Quorvanta-contacts.vcf"), FileChooser::downloadsFolder());
    // No chosen path ends the export without a message.
    if (!path || !self || !m_bridge)
        co_return;
    const QString failure = writeTextExport(*path, exportContactsVCard(m_bridge->phoneContacts()));
    if (!failure.isEmpty())
        m_bridge->showToast(failure);
}
