/*
 * Keeps the list of quick replies in memory and writes it to the settings as a JSON array of
 * strings. The constructor reads the stored list or falls back to the built-in one; add() and
 * remove() build a new list and pass it to setTemplates(), where saving and notifying happen.
 */
#include "messages/QuickReplyStore.h"

#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QQmlEngine>

#include <algorithm>
#include <memory>

namespace {

UserDefaults *testStore = nullptr;
std::unique_ptr<QuickReplyStore> sharedStore;

// One entry that is not a string rejects the whole list, and the built-in replies are used. An
// empty array is valid: a user who removed every reply keeps an empty list.
std::optional<QStringList> storedTexts(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList texts;
    for (const QJsonValue &entry : value.toArray()) {
        if (!entry.isString())
            return std::nullopt;
        texts.append(entry.toString());
    }
    return texts;
}

} // namespace

QStringList QuickReplyStore::builtInTemplates()
{
    // The macro only marks the texts for translation; tr() below looks them up at run time.
    static const char *const seeds[]{QT_TR_NOOP("네, 알겠습니다 👍"), QT_TR_NOOP("지금 통화 가능해요"), QT_TR_NOOP("곧 도착해요"),
                                     QT_TR_NOOP("회의 중이라 나중에 연락드릴게요"), QT_TR_NOOP("확인했어요. 감사합니다!")};
    QStringList texts;
    for (const char *seed : seeds)
        texts.append(tr(seed));
    return texts;
}

QuickReplyStore::QuickReplyStore(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_templates(storedTexts(defaults.storedValue(QLatin1String(key))).value_or(builtInTemplates()))
{
}

QuickReplyStore &QuickReplyStore::shared()
{
    if (!sharedStore)
        sharedStore = std::make_unique<QuickReplyStore>(testStore ? *testStore : UserDefaults::standard());
    return *sharedStore;
}

QuickReplyStore *QuickReplyStore::create(QQmlEngine *, QJSEngine *)
{
    // sharedStore owns the object, so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&shared(), QQmlEngine::CppOwnership);
    return &shared();
}

void QuickReplyStore::setStore(UserDefaults *defaults)
{
    testStore = defaults;
    // Destroys the shared instance, so references taken from shared() earlier must not be used
    // afterwards.
    sharedStore.reset();
}

void QuickReplyStore::setTemplates(const QStringList &templates)
{
    const bool changed = templates != m_templates;
    m_templates = templates;
    save();
    if (changed)
        emit templatesChanged();
}

void QuickReplyStore::add(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || m_templates.contains(trimmed))
        return;
    setTemplates(m_templates + QStringList{trimmed});
}

void QuickReplyStore::remove(const QList<int> &offsets)
{
    QStringList kept;
    // Offsets refer to the list before removal: {0, 2} on A, B, C leaves B. Offsets outside the
    // list match nothing.
    for (int index = 0; index < m_templates.size(); ++index) {
        if (!offsets.contains(index))
            kept.append(m_templates.at(index));
    }
    setTemplates(kept);
}

QString QuickReplyStore::picked(const QString &draft, const QString &text)
{
    return draft.isEmpty() ? text : draft + QLatin1Char(' ') + text;
}

void QuickReplyStore::save()
{
    m_defaults.set(QLatin1String(key), QJsonArray::fromStringList(m_templates));
}
