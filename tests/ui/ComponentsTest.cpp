/*
 * Loads small pieces of QML into a QuickScene and checks what the components then show: visible
 * parts, property values, drawn pixels and what a screen reader is told. Tests name their items by
 * objectName and look up inner parts below a named view, because the same inner names occur in
 * several views. A test that changes a property, the pointer or the theme does so after loading,
 * so the bindings are tested as well. Where a change is animated or laid out later, the scene has
 * to settle before anything is read.
 */
#include "FakeTranslator.h"
#include "QtPrinters.h"
#include "QuickScene.h"
#include "TestImages.h"

#include <QAccessible>
#include <QColor>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Wraps the body in an Item with the imports it needs. Properties declared at the top of a body
// therefore belong to the root, where tests set them or read them back through scene.root().
// Callers pass the result to ASSERT_TRUE, so a null root ends the test before any item is looked
// up.
QQuickItem *loadComponent(QuickScene &scene, const QString &body)
{
    QQuickItem *root = scene.load(QStringLiteral("import QtQuick\nimport Quorvanta.Ui\nItem {\n%1\n}").arg(body));
    QuickScene::settle(100);
    return root;
}

// Evaluates a QML expression such as "Theme.surface" as a colour. A result that cannot be
// converted gives an invalid QColor, so the comparison with a real colour fails.
QColor colorOf(QuickScene &scene, const QString &expression)
{
    return scene.evaluate(expression).value<QColor>();
}

// 14 characters repeated 20 times make 280, too long for one line at the widths tested below. The
// spaces give the text places to wrap.
const QString longMessage = QString(QStringLiteral("아주 긴 안내 문장입니다 ")).repeated(20);

} // namespace

// An empty state needs both a title and an action before its button shows, since either one alone
// gives a button without a label or without effect. The error and permission views label their
// buttons themselves, so the callback is enough. The permission footnote shows even without a
// callback.
TEST(StateViewsTest, ButtonsAppearOnlyWithWhatTheyNeed)
{
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        property int pressed: 0
        EmptyStateView { objectName: "titleOnly"; symbol: "folder"; title: "t"; message: "m"; actionTitle: "열기" }
        EmptyStateView { objectName: "actionOnly"; symbol: "folder"; title: "t"; message: "m"; action: () => pressed++ }
        EmptyStateView { objectName: "both"; symbol: "folder"; title: "t"; message: "m"; actionTitle: "열기"; action: () => pressed++ }
        ErrorStateView { objectName: "errorPlain"; title: "t"; message: "m" }
        ErrorStateView { objectName: "errorRetry"; title: "t"; message: "m"; retry: () => pressed++ }
        PermissionNeededView { objectName: "permissionPlain"; title: "t"; message: "m" }
        PermissionNeededView { objectName: "permissionOpen"; title: "t"; message: "m"; openPhoneAction: () => pressed++ }
    )")));
    // The button is searched for below its view, because "actionButton" and "retryButton" each
    // occur in more than one view. isVisible() also takes hidden parents into account.
    const auto buttonShown = [&](const char *view, const char *button) {
        return scene.find(button, scene.find(view))->isVisible();
    };
    EXPECT_FALSE(buttonShown("titleOnly", "actionButton"));
    EXPECT_FALSE(buttonShown("actionOnly", "actionButton"));
    EXPECT_TRUE(buttonShown("both", "actionButton"));
    EXPECT_FALSE(buttonShown("errorPlain", "retryButton"));
    EXPECT_TRUE(buttonShown("errorRetry", "retryButton"));
    EXPECT_FALSE(buttonShown("permissionPlain", "openPhoneButton"));
    EXPECT_TRUE(buttonShown("permissionOpen", "openPhoneButton"));
    EXPECT_TRUE(buttonShown("permissionPlain", "footnote"));
    EXPECT_EQ(scene.find("footnote", scene.find("permissionPlain"))->property("text").toString(),
              "휴대폰에서 권한을 허용하면 자동으로 동기화돼요.");
    EXPECT_EQ(scene.find("retryButton", scene.find("errorRetry"))->property("text").toString(), "다시 시도");

    // Each of the three callbacks adds one to the root's counter, so a total of 3 means that every
    // button reached its own view's action.
    for (const char *view : {"both", "errorRetry", "permissionOpen"}) {
        const char *button = QByteArray(view) == "both" ? "actionButton"
                             : QByteArray(view) == "errorRetry" ? "retryButton" : "openPhoneButton";
        // The signal is emitted directly and not by a mouse click: the views are given no
        // positions here, so a click could land on another view lying on top.
        QMetaObject::invokeMethod(scene.find(button, scene.find(view)), "clicked");
    }
    EXPECT_EQ(scene.root()->property("pressed").toInt(), 3);
}

// The views are 1200 wide, far more than their messages may take, so the widths measured here are
// the limits of the messages themselves: 380, 460 and 400. Only the error view swaps its plain
// message for a selectable one; the two exist side by side and exactly one is visible.
TEST(StateViewsTest, MessagesWrapWithinTheirWidthAndOnlyErrorsCanBeSelected)
{
    // Three views of 300 points each fill the height of 900.
    QuickScene scene(QSize(1200, 900));
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        property string longText
        Column {
            EmptyStateView { objectName: "empty"; width: 1200; height: 300; symbol: "folder"; title: "t"; message: longText }
            ErrorStateView { objectName: "error"; width: 1200; height: 300; title: "t"; message: longText }
            PermissionNeededView { objectName: "permission"; width: 1200; height: 300; title: "t"; message: longText }
        }
    )")));
    // The text arrives after loading, through the binding to longText, and the layout must settle
    // before widths and heights are read.
    scene.root()->setProperty("longText", longMessage);
    QuickScene::settle(100);

    QQuickItem *emptyMessage = scene.find("message", scene.find("empty"));
    EXPECT_DOUBLE_EQ(emptyMessage->width(), 380);
    EXPECT_GT(emptyMessage->height(), 40) << "the message wraps";
    QQuickItem *errorMessage = scene.find("selectableMessage", scene.find("error"));
    EXPECT_TRUE(errorMessage->isVisible());
    EXPECT_FALSE(scene.find("message", scene.find("error"))->isVisible());
    // Being visible is not enough for the error text: the mouse must be able to select it, so that
    // a user can copy it.
    EXPECT_TRUE(errorMessage->property("selectByMouse").toBool());
    EXPECT_DOUBLE_EQ(errorMessage->width(), 460);
    EXPECT_DOUBLE_EQ(scene.find("message", scene.find("permission"))->width(), 400);
    EXPECT_FALSE(scene.find("selectableMessage", scene.find("permission"))->isVisible());
}

// Title and message are joined by a full stop and a space into one accessible name. The loading
// view has no title, so its name is the message alone.
TEST(StateViewsTest, AccessibilityLabels)
{
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        ErrorStateView { objectName: "error"; title: "불러오지 못했어요"; message: "다시 시도해 주세요" }
        PermissionNeededView { objectName: "permission"; title: "권한 필요"; message: "SMS 권한" }
        LoadingStateView { objectName: "loading"; message: "불러오는 중…" }
    )")));
    // Accessible is an attached property, so the expression is evaluated with the view itself as
    // its scope.
    EXPECT_EQ(scene.evaluate("Accessible.name", scene.find("error")).toString(), "불러오지 못했어요. 다시 시도해 주세요");
    EXPECT_EQ(scene.evaluate("Accessible.name", scene.find("permission")).toString(), "권한 필요. SMS 권한");
    EXPECT_EQ(scene.evaluate("Accessible.name", scene.find("loading")).toString(), "불러오는 중…");
}

// What a screen reader finds below an item of the scene: "role: name" of every exposed
// descendant, in order.
QStringList exposedBelow(QuickScene &scene, QQuickItem *item)
{
    // A role missing from this table appears as its number, so an unexpected node still shows up
    // in the list and fails the comparison.
    static const QHash<QAccessible::Role, QString> roles{{QAccessible::Heading, "heading"},
                                                         {QAccessible::StaticText, "text"},
                                                         {QAccessible::Button, "button"},
                                                         {QAccessible::Grouping, "group"}};
    QStringList found;
    // A std::function, because the lambda has to call itself. A node is listed before its
    // children, which gives reading order. Nodes outside the item are not listed but are still
    // walked, since the item's descendants may be below them; the item itself is left out because
    // isAncestorOf() is false for an item and itself.
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface *child = node->child(index);
            const auto *childItem = qobject_cast<QQuickItem *>(child->object());
            if (childItem && item->isAncestorOf(childItem))
                found << roles.value(child->role(), QString::number(child->role())) + ": " + child->text(QAccessible::Name);
            walk(child);
        }
    };
    // Starting at the window means that a part counts only if it can be reached through the
    // accessibility tree, not merely through the item tree.
    walk(QAccessible::queryAccessibleInterface(&scene.window()));
    return found;
}

// Title and message are read out; an action button only while it is shown; icons are not.
TEST(StateViewsTest, ScreenReadersFindTitleMessageAndShownButtonsOnly)
{
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        SectionPlaceholder { objectName: "placeholder"; feature: ({ id: "files", title: "파일", icon: "folder" }) }
        EmptyStateView { objectName: "emptyWithAction"; title: "사진 없음"; message: "가져오세요"; actionTitle: "가져오기"
                         action: function() {} }
        ErrorStateView { objectName: "error"; title: "불러오지 못했어요"; message: "다시 시도해 주세요" }
        ErrorStateView { objectName: "errorWithRetry"; title: "실패"; message: "네트워크"; retry: function() {} }
        PermissionNeededView { objectName: "permission"; title: "권한 필요"; message: "SMS 권한" }
    )")));
    QuickScene::settle(100);
    // The lists are complete and ordered, so an icon that became exposed would fail as an extra
    // entry. The selectable error message must still be read as plain text, and the permission
    // view's footnote comes after its message.
    const QList<std::pair<const char *, QStringList>> cases{
        {"placeholder", {"heading: 파일", "text: 준비 중"}},
        {"emptyWithAction", {"heading: 사진 없음", "text: 가져오세요", "button: 가져오기"}},
        {"error", {"heading: 불러오지 못했어요", "text: 다시 시도해 주세요"}},
        {"errorWithRetry", {"heading: 실패", "text: 네트워크", "button: 다시 시도"}},
        {"permission", {"heading: 권한 필요", "text: SMS 권한", "text: 휴대폰에서 권한을 허용하면 자동으로 동기화돼요."}},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(exposedBelow(scene, scene.find(name)), expected) << name;
}

// The name alone decides what the disc shows. A name marked as spam gets the spam symbol, a bare
// phone number the person symbol, and other names get initials.
TEST(MonogramTest, SpamPhoneAndNameDiscs)
{
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        Monogram { objectName: "spam"; name: "스팸 010-1234-5678"; size: 40 }
        Monogram { objectName: "phone"; name: "010-1234-5678"; size: 40 }
        Monogram { objectName: "latin"; name: "alice cooper"; size: 40 }
        Monogram { objectName: "lower"; name: "alice"; size: 40 }
        Monogram { objectName: "empty"; name: ""; size: 40 }
    )")));
    const auto shown = [&](const char *monogram, const char *part) {
        return scene.find(part, scene.find(monogram))->isVisible();
    };
    // This name holds a phone number too, so the spam mark has to win over the person symbol.
    EXPECT_TRUE(shown("spam", "spamSymbol"));
    EXPECT_FALSE(shown("spam", "personSymbol"));
    EXPECT_FALSE(shown("spam", "initials"));
    EXPECT_EQ(scene.find("spam")->property("discColor").value<QColor>(), QColor("#E5484D"));

    EXPECT_TRUE(shown("phone", "personSymbol"));
    EXPECT_FALSE(shown("phone", "initials"));
    // The slot comes from the same helper, called with the same number, and the colour from the
    // theme's palette. The check holds if palette entries change, as long as the disc uses the
    // slot for its name.
    const int phoneSlot = scene.evaluate("TextHelpers.monogramPaletteIndex('010-1234-5678')").toInt();
    EXPECT_EQ(scene.find("phone")->property("discColor").value<QColor>(),
              colorOf(scene, QStringLiteral("Theme.avatarPalette[%1]").arg(phoneSlot)));

    // Two words give two capitals, "alice cooper" becoming "AC", while the single word "alice"
    // keeps its small "a". An empty name gives "?" on a fixed grey disc instead of a palette
    // colour.
    EXPECT_EQ(scene.find("initials", scene.find("latin"))->property("text").toString(), "AC");
    EXPECT_EQ(scene.find("initials", scene.find("lower"))->property("text").toString(), "a");
    EXPECT_EQ(scene.find("initials", scene.find("empty"))->property("text").toString(), "?");
    EXPECT_EQ(scene.find("empty")->property("discColor").value<QColor>(), QColor("#4B5565"));
}

// The monogram is the fallback for a missing photo as well as for one that does not decode, and it
// is hidden once a photo is shown.
TEST(ContactAvatarTest, PhotoWhenItDecodesOtherwiseTheMonogram)
{
    const QString photo = pngBase64(QSize(20, 10), Qt::blue);

    QuickScene scene;
    // The broken photo is the good one with a line break after its tenth character, which makes it
    // invalid as strict Base64. Both follow the root's photo property, which is set after loading.
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        property string photo
        ContactAvatar { objectName: "withPhoto"; name: "홍길동"; photoBase64: photo; size: 40 }
        ContactAvatar { objectName: "brokenPhoto"; name: "홍길동"; photoBase64: photo.slice(0, 10) + "\n" + photo.slice(10); size: 40 }
        ContactAvatar { objectName: "noPhoto"; name: "홍길동"; size: 40 }
    )")));
    scene.root()->setProperty("photo", photo);
    // Photos are decoded away from the window, by a process of their own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scene.find("photo", scene.find("withPhoto"))->isVisible(); }, 10000));
    EXPECT_FALSE(scene.find("monogram", scene.find("withPhoto"))->isVisible());
    EXPECT_TRUE(scene.find("monogram", scene.find("brokenPhoto"))->isVisible());
    EXPECT_TRUE(scene.find("monogram", scene.find("noPhoto"))->isVisible());
}

// The card is loaded once and keeps its binding to Theme.surface, so its new colour after the
// switch shows that existing items follow the appearance without being loaded again.
TEST(ThemeTest, AdaptiveTokensFollowTheAppearanceInPlace)
{
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral("Rectangle { objectName: \"card\"; color: Theme.surface }")));
    EXPECT_EQ(colorOf(scene, "Theme.appBackground"), QColor("#F5F7FA"));
    EXPECT_EQ(scene.find("card")->property("color").value<QColor>(), QColor("#FFFFFF"));
    EXPECT_NEAR(colorOf(scene, "Theme.textSecondary").alphaF(), 0.62, 0.01);
    // black() is 255 only for pure black, and lightness() further down is 255 only for pure white.
    // Secondary text is thus black at 62 percent in the light appearance and white at 77 percent
    // in the dark one.
    EXPECT_EQ(colorOf(scene, "Theme.textSecondary").black(), 255);

    scene.evaluate("Theme.dark = true");
    EXPECT_EQ(colorOf(scene, "Theme.appBackground"), QColor("#0E1116"));
    EXPECT_EQ(scene.find("card")->property("color").value<QColor>(), QColor("#1A1F27"));
    EXPECT_NEAR(colorOf(scene, "Theme.textSecondary").alphaF(), 0.77, 0.01);
    EXPECT_EQ(colorOf(scene, "Theme.textSecondary").lightness(), 255);
    EXPECT_EQ(colorOf(scene, "Theme.brandAccent"), QColor("#2BC489"));
    // The checks at the top of this test take the light appearance for granted, so it is restored
    // at the end.
    scene.evaluate("Theme.dark = false");
}

// Drawing is checked once, with the filled circle, whose middle must have the icon's own colour.
// For the names in the list it is enough that they resolve.
TEST(SymbolIconTest, EveryDesignSymbolHasAnIconAndDrawsInItsColour)
{
    QuickScene scene(QSize(100, 100));
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(
        "SymbolIcon { objectName: \"icon\"; width: 60; height: 60; symbol: \"circle.fill\"; color: \"#ff0000\" }")));
    const QStringList symbols{
        "iphone.gen3", "display", "web.camera", "message", "phone", "bell", "photo.on.rectangle.angled",
        "play.circle", "square.grid.2x2", "folder", "questionmark.circle", "gearshape",
        "iphone.gen3.radiowaves.left.and.right", "ellipsis.circle.fill", "circle.fill", "checkmark.circle.fill",
        "exclamationmark.triangle.fill", "exclamationmark.triangle", "lock.shield", "exclamationmark.shield.fill",
        "person.fill", "bell.and.waves.left.and.right.fill", "doc.on.clipboard", "battery.50percent"};
    QQuickItem *icon = scene.find("icon");
    // The picture is taken before the loop replaces the symbol. The icon is 60 points wide at the
    // origin, so its middle is at (30, 30).
    const QImage drawn = scene.grab();
    EXPECT_EQ(drawn.pixelColor(30, 30).rgb(), QColor(Qt::red).rgb()) << "the middle of the filled circle";
    for (const QString &symbol : symbols) {
        icon->setProperty("symbol", symbol);
        EXPECT_TRUE(icon->property("resolved").toBool()) << symbol.toStdString();
    }
    // An unknown name must not resolve; without this check, a property that is always true would
    // pass the loop above.
    icon->setProperty("symbol", "no.such.symbol");
    EXPECT_FALSE(icon->property("resolved").toBool());
}

// The brand mark: a green rounded square holding a white phone outline, at any size it is given.
TEST(SvgPictureTest, DrawsTheWholePictureAtTheItemsSize)
{
    // The sizes are half, equal to and twice the 48-unit grid in which the sample points below are
    // given.
    for (const int side : {24, 48, 96}) {
        QuickScene scene(QSize(100, 100));
        ASSERT_TRUE(loadComponent(scene, QStringLiteral(
            "SvgPicture { width: %1; height: %1; source: \"qrc:/Quorvanta/Ui/BrandMark.svg\" }").arg(side)));
        const QImage drawn = scene.grab();
        // Green must be more than twice red. White does not pass, as 255 is not greater than 510,
        // so the outline and the empty background are told apart from the square.
        const auto green = [](const QColor &color) { return color.green() > 2 * color.red(); };
        // Scales a point of the 48-unit grid to the item: (8, 40) is read at (4, 20) for 24 pixels
        // and at (16, 80) for 96.
        const auto at = [&](qreal x, qreal y) { return drawn.pixelColor(int(x * side / 48), int(y * side / 48)); };
        EXPECT_TRUE(green(at(8, 40))) << side << " px: the square";
        EXPECT_TRUE(green(at(24, 20))) << side << " px: the square inside the phone's outline";
        EXPECT_GT(at(16, 24).lightness(), 200) << side << " px: the phone's left edge, white";
        // Two pixels right of the item. For the largest size this is column 98, still inside the
        // 100-pixel scene.
        EXPECT_FALSE(green(drawn.pixelColor(side + 2, side / 2))) << side << " px: nothing beyond the item";
    }
}

// The body is drawn inside the margin: 300 less 50 on both sides leaves a height of 200, and the
// form decides the width, 94 for "generic" and 172 for "fold".
TEST(DeviceIllustrationTest, GlowShowsTheAccentOnlyWhenAsked)
{
    QuickScene scene(QSize(300, 300));
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(
        "DeviceIllustration { objectName: \"phone\"; width: 300; height: 300; margin: 50; form: \"generic\"; "
        "accent: \"#ff0000\"; glow: false }")));
    QQuickItem *phone = scene.find("phone");
    const QRectF drawing = phone->property("drawingRect").toRectF();
    EXPECT_NEAR(drawing.height(), 200, 0.01);
    EXPECT_NEAR(drawing.width(), 94, 0.01);
    // Four pixels left of the body at half its height, so the pixel is outside the drawing but
    // close enough for a glow to tint it.
    const QPoint besideTheBody(int(drawing.left()) - 4, int(drawing.center().y()));

    // Red is compared with green, not read alone, because a white or grey background has plenty of
    // red too; only a tint of the accent pulls the two apart.
    const QColor plain = scene.grab().pixelColor(besideTheBody);
    EXPECT_LT(plain.red() - plain.green(), 10) << "no accent without the glow";

    phone->setProperty("glow", true);
    // The new glow has to be rendered before the second picture is taken.
    QuickScene::settle(100);
    const QColor glowing = scene.grab().pixelColor(besideTheBody);
    EXPECT_GT(glowing.red() - glowing.green(), 10) << "accent glow around the body";

    phone->setProperty("form", "fold");
    EXPECT_NEAR(phone->property("drawingRect").toRectF().width(), 172, 0.01);
}

// The end values matter here, not the way to them, so both directions wait half a second for the
// animation before reading scale and opacity.
TEST(ModifiersTest, HoverHighlightFadesInAndBackOut)
{
    QuickScene scene(QSize(300, 300));
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        HoverHighlight {
            objectName: "card"; x: 50; y: 50; width: 200; height: 100; scaleWhileHovered: 1.05; radius: 12
            Rectangle { objectName: "fill"; anchors.fill: parent; color: "transparent" }
        }
    )")));
    QQuickItem *card = scene.find("card");
    // The pointer goes to the child that covers the whole card: content inside the card must not
    // keep it from noticing the hover.
    scene.hover(scene.find("fill"));
    QuickScene::settle(500);
    EXPECT_TRUE(card->property("hovering").toBool());
    EXPECT_NEAR(card->scale(), 1.05, 0.001);
    EXPECT_NEAR(scene.find("hoverFill", card)->opacity(), 0.06, 0.001);

    // The card starts at (50, 50) and grows by only 5 percent, so (5, 5) is outside it even while
    // it is enlarged.
    QTest::mouseMove(&scene.window(), QPoint(5, 5));
    QuickScene::settle(500);
    EXPECT_FALSE(card->property("hovering").toBool());
    EXPECT_NEAR(card->scale(), 1.0, 0.001);
    EXPECT_NEAR(scene.find("hoverFill", card)->opacity(), 0.0, 0.001);
}

// With a radius of 0 the card must still draw both its outline and its shadow, which are found by
// comparing single pixels in column 150, halfway across the card.
TEST(ModifiersTest, CardWithoutCornersKeepsItsOutlineAndShadow)
{
    QuickScene scene(QSize(300, 300));
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(
        "Rectangle { anchors.fill: parent; color: \"white\" }\n"
        "CardBackground { x: 50; y: 50; width: 200; height: 100; radius: 0 }")));
    const QImage image = scene.grab();
    // The card covers rows 50 to 149. Row 50 is therefore its outline, row 100 its inside, row 152
    // just below its edge, and row 250 far enough away to serve as the unshaded background.
    const QColor outline = image.pixelColor(150, 50);
    const QColor inside = image.pixelColor(150, 100);
    const QColor shadowBelow = image.pixelColor(150, 152);
    const QColor farAway = image.pixelColor(150, 250);
    EXPECT_LT(outline.lightness(), inside.lightness()) << "inner 1-point outline";
    EXPECT_LT(shadowBelow.lightness(), farAway.lightness()) << "soft shadow under the card";
}

// A text is its own key in the string table: one with an entry is replaced, and one without, like
// the error's message, is shown as it was given.
TEST(StateViewsTest, TextsWithAnEntryInTheStringTableAreShownTranslated)
{
    // The key is the table's name and the source text, joined by a bar. The translator is in place
    // before the scene loads, and lives until the test ends.
    FakeTranslator english({{"Localizable|불러오지 못했어요", "Could not load"}});
    QuickScene scene;
    ASSERT_TRUE(loadComponent(scene, QStringLiteral(R"(
        ErrorStateView { objectName: "error"; title: "불러오지 못했어요"; message: "표에 없는 문장" }
        LoadingStateView { objectName: "loading"; message: "불러오지 못했어요" }
    )")));
    EXPECT_EQ(scene.find("title", scene.find("error"))->property("text").toString(), "Could not load");
    EXPECT_EQ(scene.find("selectableMessage", scene.find("error"))->property("text").toString(), "표에 없는 문장");
    EXPECT_EQ(scene.find("message", scene.find("loading"))->property("text").toString(), "Could not load");
    EXPECT_EQ(scene.evaluate("Accessible.name", scene.find("loading")).toString(), "불러오지 못했어요")
        << "the loading view's accessibility label is the message unchanged";
}
