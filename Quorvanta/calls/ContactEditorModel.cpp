/*
 * Keeps the edits of one contact apart from the record they came from and puts them together again
 * in detail() for saving. The id stays as it was given, so a save can be matched to its contact.
 * The setters signal only real changes, and a change of the name or of a phone value also
 * announces canSave.
 */
#include "calls/ContactEditorModel.h"

#include <algorithm>

namespace {

// Empty text counts as blank too, since all_of is true for an empty range.
bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || c == u'\t'; });
}

} // namespace

ContactEditorModel::ContactEditorModel(const ContactDetail &detail, QObject *parent)
    : QObject(parent), m_id(detail.id), m_name(detail.name), m_org(detail.org), m_note(detail.note)
{
    m_phones.setFields(detail.phones);
    m_emails.setFields(detail.emails);
    // The e-mail list has no such connection because canSave() does not look at it.
    connect(&m_phones, &ContactFieldListModel::valuesChanged, this, &ContactEditorModel::canSaveChanged);
}

ContactDetail ContactEditorModel::newContact()
{
    ContactDetail detail;
    // Gives the editor one phone row to type in; being blank, it does not enable saving by itself.
    detail.phones = {ContactField{QUuid::createUuid(), QString(), QStringLiteral("mobile")}};
    return detail;
}

void ContactEditorModel::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit nameChanged();
    emit canSaveChanged();
}

bool ContactEditorModel::canSave() const
{
    if (!isBlank(m_name))
        return true;
    const auto &phones = m_phones.fields();
    return std::any_of(phones.begin(), phones.end(), [](const ContactField &f) { return !isBlank(f.value); });
}

ContactDetail ContactEditorModel::detail() const
{
    // Rows go out as they stand, blank ones included.
    return ContactDetail{m_id, m_name, m_phones.fields(), m_emails.fields(), m_org, m_note};
}

void ContactEditorModel::setSaving(bool saving)
{
    if (saving == m_saving)
        return;
    m_saving = saving;
    emit busyChanged();
}

void ContactEditorModel::setDeleting(bool deleting)
{
    if (deleting == m_deleting)
        return;
    m_deleting = deleting;
    emit busyChanged();
}

void ContactEditorModel::setFailure(const QString &failure)
{
    if (failure == m_failure)
        return;
    m_failure = failure;
    emit failureChanged();
}
