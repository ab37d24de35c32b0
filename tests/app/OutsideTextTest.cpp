#include "LocalHttpReceiver.h"
#include "MainWindowBench.h"

#include "clipboard/ClipboardHistory.h"
#include "ui/Feature.h"
#include "ui/NavigationModel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

const QString serial = QStringLiteral("R58M");
const QString phone = QStringLiteral("galaxy");
const QString code = QStringLiteral("ABCD2345EFGH");
// What every outside text below starts with; an item showing it as markup draws a heading.
const QString marker = QStringLiteral("<h1>");

// The main window with a real bridge against a phone whose names, messages, labels, titles
// and files are all markup naming an image on a local listener, and a clipboard history of
// the same.
class OutsideTextTest : public ::testing::Test, public MainWindowBench
{
protected:
    OutsideTextTest()
        : MainWindowBench(phone)
    {
        keyringCode = code;
        simulator.setTransports({{serial, QStringLiteral("device"), phone, {}}});
        simulator.setProperties(phone, {{QStringLiteral("ro.product.model"), markup(QStringLiteral("model"))}});
        simulator.makePhoneFolder(phone, QStringLiteral("/storage/emulated/0/") + marker + QStringLiteral("folder &amp;"));
        companion.install();
        companion.setCode(code);
        companion.setState(phoneState());
        companion.start();
        ClipboardHistory::shared().add(markup(QStringLiteral("clipboard")));
    }
    ~OutsideTextTest() override
    {
        ClipboardHistory::shared().clear();
    }

    // A text that, read as markup, is a heading in bold with an image fetched from the listener.
    QString markup(const QString &word) const
    {
        return QStringLiteral("%1<b>%2</b> R&amp;D<img src=\"http://127.0.0.1:%3/%2.png\">")
            .arg(marker, word, QString::number(listener.port()));
    }

    QJsonObject phoneState() const
    {
        const QString number = QStringLiteral("01012345678");
        const QJsonObject message{{"id", "m1"}, {"body", markup("body")}, {"date", 1.7e12}, {"address", number}};
        return QJsonObject{
            {"threads", QJsonArray{QJsonObject{{"threadId", "1"}, {"address", number}, {"name", markup("person")},
                                               {"snippet", markup("snippet")}, {"unread", 1}, {"date", 1.7e12}}}},
            {"messages", QJsonObject{{"1", QJsonArray{message}}}},
            {"contacts", QJsonArray{QJsonObject{{"id", "c1"}, {"name", markup("contact")}, {"number", number}}}},
            {"calls", QJsonArray{QJsonObject{{"number", "0212345678"}, {"name", markup("caller")}, {"type", 1},
                                             {"date", 1.7e12}}}},
            {"notifications", QJsonArray{QJsonObject{{"key", "n1"}, {"package", "com.kakao.talk"}, {"app", markup("app")},
                                                     {"title", markup("title")}, {"text", markup("text")},
                                                     {"postTime", 1.7e12}}}},
            {"apps", QJsonArray{QJsonObject{{"package", "com.example.app"}, {"label", markup("label")}}}},
            {"media", QJsonObject{{"hasSession", true}, {"playing", true}, {"title", markup("song")},
                                  {"artist", markup("artist")}, {"app", markup("player")}}},
        };
    }

    // Every text item in every window, popups included.
    static QList<QQuickItem *> textItems()
    {
        QList<QQuickItem *> found;
        std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
            if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
                found.append(item);
            for (QQuickItem *child : item->childItems())
                visit(child);
        };
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *quickWindow = qobject_cast<QQuickWindow *>(window); quickWindow && quickWindow->isVisible())
                visit(quickWindow->contentItem()->parentItem() ? quickWindow->contentItem()->parentItem()
                                                               : quickWindow->contentItem());
        }
        return found;
    }

    // The outside texts shown now, and every item that would draw one as markup.
    static std::pair<QStringList, QStringList> outsideTexts()
    {
        QStringList shown, interpreted;
        for (QQuickItem *item : textItems()) {
            const QString text = item->property("text").toString();
            if (!text.contains(marker) || !item->isVisible())
                continue;
            shown.append(text);
            // PlainText is 0 in Text, TextEdit and TextInput alike; TextInput has no other.
            const QVariant format = item->property("textFormat");
            if (format.isValid() && format.toInt() != 0)
                interpreted.append(QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(item->metaObject()->className()),
                                                                    item->objectName(), text));
        }
        return {shown, interpreted};
    }

    LocalHttpReceiver listener;
};

TEST_F(OutsideTextTest, EverySectionShowsOutsideTextAsWrittenAndFetchesNothing)
{
    ASSERT_NO_FATAL_FAILURE(loadMainWindow());
    startLookingForPhones();
    ASSERT_TRUE(bridgeConnects(20000)) << bridge().failureMessage().toStdString();

    // (section, a word its screen shows from the phone or the clipboard)
    const QList<std::pair<Feature, QString>> sections{
        {Feature::devices, "model"},   {Feature::devices, "title"},      {Feature::devices, "clipboard"},
        {Feature::messages, "person"}, {Feature::calls, "caller"},       {Feature::notifications, "text"},
        {Feature::media, "artist"},    {Feature::apps, "label"},         {Feature::files, "folder"},
    };
    QStringList interpreted;
    for (const auto &[feature, word] : sections) {
        delegate->nav()->navigate(Features::rawValue(feature));
        // Rows may shorten a text: its start is enough.
        const QString expected = marker + (word == QStringLiteral("folder") ? word : QStringLiteral("<b>") + word);
        const bool shown = waitUntil([&] {
            const auto [texts, faults] = outsideTexts();
            interpreted += faults;
            return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &text) { return text.contains(expected); });
        }, 30000);
        EXPECT_TRUE(shown) << Features::rawValue(feature).toStdString() << " never showed " << word.toStdString();
    }
    interpreted.removeDuplicates();
    EXPECT_TRUE(interpreted.isEmpty()) << interpreted.join(u'\n').toStdString();
    // A rich text asks for its image as soon as it is laid out: by now the request has arrived.
    EXPECT_TRUE(listener.requests().isEmpty()) << listener.requests().first().path.toStdString();
}

} // namespace
