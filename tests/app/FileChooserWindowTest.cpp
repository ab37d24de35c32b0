// The app's own file dialog as a user meets it from the real main window on a desktop where no
// file chooser answers (a test's bus has none): it opens where the action concerns, lists that
// folder, and what is chosen there, or not, shows in the app. Where the test's portal stand-in
// runs, the desktop's chooser over the same window.
#include "MainWindowBench.h"

#include "settings/SettingsKeys.h"
#include "support/FileChooserPlayer.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace {

class FileChooserWindowTest : public ::testing::Test, public MainWindowBench, public FileChooserPlayer
{
protected:
    FileChooserWindowTest()
        : MainWindowBench(QStringLiteral("galaxy"))
    {
        UserDefaults::standard().set(QStringLiteral("onboardingGuideShown"), true);
        for (const char *folder : {"휴가 사진", "스크린샷"})
            QDir().mkpath(inDownloads(folder));
        writeFile(inDownloads("메모.txt"), "장보기");
    }

    using MainWindowBench::click;

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
    }

    static QString downloads() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }
    static QString inDownloads(const char *name) { return QDir(downloads()).filePath(QString::fromUtf8(name)); }
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray contentOf(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void openSettings()
    {
        ASSERT_NO_FATAL_FAILURE(loadMainWindow());
        ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("settings")));
    }

    // What the user sees of the dialog as it opens: its window is the app's, over the main window.
    struct FirstLook
    {
        bool appWindow = false;
        QString title;
        QString folder;
        QStringList rows;
    };
    FirstLook lookAt(QQuickWindow &dialog)
    {
        bool widgetShown = false;
        for (QWidget *widget : QApplication::topLevelWidgets())
            widgetShown = widgetShown || widget->isVisible();
        return {!widgetShown && dialog.transientParent() == mainWindow, dialog.title(),
                item(dialog, "shownFolder")->property("text").toString(), rows(dialog)};
    }

    // The window the X server keeps the dialog over; 0 when it names none or this is no X11 desktop.
    static quint32 transientFor(QWindow &dialog)
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
            return 0;
        xcb_connection_t *connection = x11->connection();
        const xcb_get_property_cookie_t cookie = xcb_get_property(connection, false, xcb_window_t(dialog.winId()),
                                                                  XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
        quint32 owner = 0;
        if (xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr)) {
            if (xcb_get_property_value_length(reply) == sizeof(quint32))
                owner = *static_cast<const quint32 *>(xcb_get_property_value(reply));
            free(reply);
        }
        return owner;
    }

    // What the test's Wayland compositor lent of the app's windows, "exported <handle>" and
    // "unexported <handle>" in turn; nothing where the compositor lends no windows.
    static QStringList lentWindows()
    {
        QFile record(qEnvironmentVariable("QUORVANTA_TEST_LENT_WINDOWS"));
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString shownGalleryFolder() const { return find(QStringLiteral("galleryFolder"))->property("value").toString(); }
    QString storedGalleryFolder() const
    {
        return UserDefaults::standard().stringValue(QString::fromLatin1(SettingsKeys::galleryFolder));
    }
};

// "변경…" opens in Downloads with its folders only; the folder chosen is stored and shown, and
// the next dialog opens there, where the place "다운로드" goes back to Downloads. Escape changes nothing.
TEST_F(FileChooserWindowTest, TheGalleryFolderIsChosenInTheAppsOwnDialog)
{
    ASSERT_NO_FATAL_FAILURE(openSettings());
    QQuickItem *change = find(QStringLiteral("chooseFolderButton"));
    ASSERT_TRUE(change);

    FirstLook look;
    whenShown([&](QQuickWindow &dialog) {
        look = lookAt(dialog);
        click(row(dialog, QStringLiteral("휴가 사진")));
        click(item(dialog, "fileChooserAccept"));
    });
    ASSERT_NO_FATAL_FAILURE(click(change));
    EXPECT_TRUE(look.appWindow) << "the dialog is the app's window over the main window";
    EXPECT_EQ(look.title.toStdString(), "폴더 선택");
    EXPECT_EQ(look.folder, downloads());
    EXPECT_EQ(look.rows, QStringList({"스크린샷", "휴가 사진"}));
    EXPECT_EQ(storedGalleryFolder(), inDownloads("휴가 사진"));
    EXPECT_EQ(shownGalleryFolder().toStdString(), "휴가 사진");

    QString folderAfterPlace;
    whenShown([&](QQuickWindow &dialog) {
        look = lookAt(dialog);
        click(shownText(QStringLiteral("다운로드"), dialog.contentItem()));
        folderAfterPlace = item(dialog, "shownFolder")->property("text").toString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(click(change));
    EXPECT_EQ(look.folder, inDownloads("휴가 사진")) << "it opens in the folder chosen before";
    EXPECT_EQ(folderAfterPlace, downloads()) << "the usual places open their folder";
    EXPECT_EQ(storedGalleryFolder(), inDownloads("휴가 사진"));
    EXPECT_EQ(shownGalleryFolder().toStdString(), "휴가 사진");
}

// The bug report's "파일로 저장" proposes its name in Downloads and saves under the name typed;
// a name already taken is asked about, and kept, the file is left as it was.
TEST_F(FileChooserWindowTest, TheBugReportIsSavedUnderTheNameTypedAndReplacesNothingUnasked)
{
    ASSERT_NO_FATAL_FAILURE(openSettings());
    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("bugReportButton"))));
    ASSERT_TRUE(waitUntil([&] { return popupOpened(QStringLiteral("bugReportSheet")); }));
    QQuickItem *sheet = popup(QStringLiteral("bugReportSheet"))->property("contentItem").value<QQuickItem *>();
    QQuickItem *save = shownItem(QStringLiteral("saveButton"), sheet);
    ASSERT_TRUE(save);

    FirstLook look;
    QString proposed;
    whenShown([&](QQuickWindow &dialog) {
        look = lookAt(dialog);
        QQuickItem *name = item(dialog, "saveNameField");
        proposed = name->property("text").toString();
        name->setProperty("text", QStringLiteral("문제 리포트.txt"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasActiveFocus(); }, 5000));
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(click(save));
    EXPECT_TRUE(look.appWindow);
    EXPECT_EQ(look.folder, downloads());
    EXPECT_EQ(look.rows, QStringList({"메모.txt", "스크린샷", "휴가 사진"}));
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".txt"))) << proposed.toStdString();
    EXPECT_TRUE(contentOf(inDownloads("문제 리포트.txt")).contains("Quorvanta")) << "the report was saved";

    bool askedFirst = false;
    whenShown([&](QQuickWindow &dialog) {
        QQuickItem *name = item(dialog, "saveNameField");
        name->setProperty("text", QStringLiteral("메모.txt"));
        // Return reaches the name once the dialog has put the keyboard there.
        EXPECT_TRUE(QTest::qWaitFor([&] { return name->hasActiveFocus(); }, 5000));
        QTest::keyClick(&dialog, Qt::Key_Return);
        askedFirst = QTest::qWaitFor(
            [&] {
                QQuickItem *keep = findQuickItem(dialog.contentItem(), QStringLiteral("cancelButton"));
                return keep && keep->isVisible();
            },
            5000);
        click(findQuickItem(dialog.contentItem(), QStringLiteral("cancelButton")));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(click(save));
    EXPECT_TRUE(askedFirst) << "replacing a file is asked first";
    EXPECT_EQ(contentOf(inDownloads("메모.txt")), QByteArray("장보기"));
}


// A call rings while the dialog asks: the dialog steps aside, the call is answered in the main
// window, and once the call is over the dialog is back over its window and still answers. On X11
// the window system is told which window the dialog belongs to.
TEST_F(FileChooserWindowTest, ACallIsAnsweredWhileTheDialogIsOpen)
{
    plugInPhoneWithCompanion();
    ASSERT_NO_FATAL_FAILURE(loadMainWindow());
    startLookingForPhones();
    ASSERT_TRUE(bridgeConnects(20000));
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("settings")));

    bool stoodAside = false;
    bool backAfterTheCall = false;
    quint32 owner = 0;
    QString shownFolder;
    whenShown([&](QQuickWindow &dialog) {
        owner = transientFor(dialog);
        shownFolder = item(dialog, "shownFolder")->property("text").toString();
        companion.push("call.state", {{"state", "ringing"}, {"number", "01098765432"}, {"name", "엄마"}, {"incoming", true}});
        ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("answerButton")); }));
        stoodAside = !dialog.isVisible();
        click(find(QStringLiteral("answerButton")));
        ASSERT_TRUE(waitUntil([&] { return !companion.receivedPayloads("call.answer").isEmpty(); }, 5000));
        companion.push("call.state", {{"state", "disconnected"}, {"number", "01098765432"}});
        backAfterTheCall = waitUntil([&] { return dialog.isExposed(); }, 5000);
        click(item(dialog, "fileChooserAccept"));
    });
    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("chooseFolderButton"))));
    EXPECT_TRUE(stoodAside) << "the dialog stayed over the call";
    EXPECT_TRUE(backAfterTheCall);
    EXPECT_EQ(storedGalleryFolder(), shownFolder) << "the dialog did not answer after the call";
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_EQ(owner, quint32(mainWindow->winId())) << "the dialog is not transient for the main window";
    }
}

// Where a portal runs, its chooser is modal over the window as the app's own layers are: while it
// is open, clicks and keys on the window do nothing, "변경…" pressed again (a screen reader's press
// still reaches it) opens no second chooser, and the portal is told the window it stands over: by
// its X id, or on Wayland by the handle the compositor lent it under until the answer, if it lends
// and tells.
TEST_F(FileChooserWindowTest, ThePortalsChooserTakesTheWindowsInputWhileItIsOpen)
{
    if (qEnvironmentVariable("QUORVANTA_TEST_SESSION_BUS") != QStringLiteral("file-portal"))
        GTEST_SKIP() << "no portal runs on this test's bus";
    QDBusInterface portal(QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/control"),
                          QStringLiteral("dev.bremmarod.quorvanta.TestFilePortal"));
    ASSERT_TRUE(portal.call(QStringLiteral("Reset")).errorMessage().isEmpty());
    ASSERT_TRUE(portal.call(QStringLiteral("Hold"), true).errorMessage().isEmpty());
    const auto questions = [&] {
        const QDBusReply<QStringList> asked = portal.call(QStringLiteral("Questions"));
        return asked.isValid() ? asked.value() : QStringList{QStringLiteral("no answer: ") + asked.error().message()};
    };
    ASSERT_NO_FATAL_FAILURE(openSettings());
    QQuickItem *change = find(QStringLiteral("chooseFolderButton"));
    ASSERT_TRUE(change);
    QSignalSpy changePressed(change, SIGNAL(clicked()));

    // The user's steps while the chooser is open: the call that opened it waits for its answer.
    bool chooserOpened = false;
    qsizetype pressedWhileOpen = 0;
    QStringList questionsAfterPress;
    QStringList lentWhileOpen;
    QTimer user;
    user.setInterval(50);
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (chooserOpened || questions().size() != 1)
            return;
        chooserOpened = true;
        const qsizetype pressedBefore = changePressed.count();
        click(find(QStringLiteral("row-messages")));
        click(change);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space})
            QTest::keyClick(mainWindow, key);
        QTest::qWait(300);
        pressedWhileOpen = changePressed.count() - pressedBefore;
        // Read and answered from a timer: a second chooser would hold up the press until answered.
        QTimer::singleShot(500, [&] {
            questionsAfterPress = questions();
            lentWhileOpen = lentWindows();
            portal.call(QStringLiteral("Hold"), false);
        });
        QAccessible::queryAccessibleInterface(change)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    user.start();
    // Pressed as a screen reader presses it: the press stands for the user's, wherever the button
    // lies on the page.
    QAccessible::queryAccessibleInterface(change)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    user.stop();

    ASSERT_TRUE(chooserOpened) << questions().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pressedWhileOpen, 0) << "a click or a key reached the window under the chooser";
    EXPECT_TRUE(find(QStringLiteral("screen-settings")) && !find(QStringLiteral("screen-messages")))
        << "the sidebar took a click under the chooser";
    EXPECT_EQ(questionsAfterPress.size(), 1) << "a second chooser was asked for: " << questionsAfterPress.join(QLatin1Char('\n')).toStdString();
    const QJsonObject question = QJsonDocument::fromJson(questionsAfterPress.value(0).toUtf8()).object();
    const QString parentWindow = question.value("parent_window").toString();
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        EXPECT_EQ(parentWindow, QStringLiteral("x11:%1").arg(mainWindow->winId(), 0, 16));
    } else if (qEnvironmentVariableIsSet("QUORVANTA_TEST_LENT_WINDOWS")) {
        ASSERT_EQ(lentWhileOpen.size(), 1) << "lent while the chooser was open: " << lentWhileOpen.join(QLatin1Char('\n')).toStdString();
        const QString handle = lentWhileOpen.constFirst().section(QLatin1Char(' '), 1);
        EXPECT_EQ(lentWhileOpen.constFirst(), QStringLiteral("exported ") + handle);
        // A handle the compositor never tells is no name for the window.
        const QString named = qEnvironmentVariableIsSet("QUORVANTA_TEST_HANDLES_WITHHELD") ? QString() : QStringLiteral("wayland:") + handle;
        EXPECT_EQ(parentWindow.toStdString(), named.toStdString());
        EXPECT_TRUE(waitUntil([&] { return lentWindows().contains(QStringLiteral("unexported ") + handle); }, 5000))
            << "the window is still lent after the answer: " << lentWindows().join(QLatin1Char('\n')).toStdString();
    } else {
        EXPECT_EQ(parentWindow.toStdString(), "") << "the compositor lends no windows";
    }
    // Answered, the window takes input again.
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("messages")));
}

// Sending files to the phone's storage root: the dialog names the folder as its crumb in the files
// section does, and gives sizes as the files section does.
TEST_F(FileChooserWindowTest, TheUploadDialogNamesThePhonesFolderAndSizesAsTheAppDoes)
{
    plugInPhoneWithCompanion();
    ASSERT_NO_FATAL_FAILURE(loadMainWindow());
    startLookingForPhones();
    ASSERT_NO_FATAL_FAILURE(openSection(QStringLiteral("files")));
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("uploadItem")) && !shown(QStringLiteral("loading")); }, 20000));

    QString title;
    bool sizeShown = false;
    whenShown([&](QQuickWindow &dialog) {
        title = dialog.title();
        EXPECT_TRUE(rows(dialog).contains(QStringLiteral("메모.txt")));
        // "장보기" is 9 bytes.
        sizeShown = shownText(QStringLiteral("9 B"), dialog.contentItem());
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(click(find(QStringLiteral("uploadItem"))));
    EXPECT_EQ(title.toStdString(), "휴대폰의 ‘내부 저장공간’ 폴더로 보낼 파일을 선택하세요.");
    EXPECT_TRUE(sizeShown) << "the file's size reads otherwise than in the files section";
}

} // namespace
