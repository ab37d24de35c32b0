/*
 * Checks stand-alone text functions against tables of input and expected output; the tests share
 * no state and can run in any order. Where line breaks are controlled, the expected strings are
 * put together from single characters with the invisible joiner U+2060, since it could not be seen
 * in a literal. The printer header makes a failed comparison show Qt strings as readable text.
 */
#include "QtPrinters.h"
#include "ui/TextHelpers.h"

#include <QList>

#include <gtest/gtest.h>

using namespace TextHelpers;

TEST(TextHelpersTest, PhoneNumbersTakeTheirKoreanDisplayForm)
{
    // Separators are dropped before grouping: "(02) 123-4567" becomes 021234567 and then
    // 02-123-4567. After +82 a leading 0 is dropped, and 82 counts as the country code only right
    // after the plus, so "+1 82 ..." stays as typed. Eight digits are grouped for prefixes such as
    // 1588, not for 1234. "02-1234-56789" has a digit too many, so it loses its separators and
    // gets no new ones. Outer spaces and tabs are trimmed, line breaks are not, and full-width
    // digits are left alone.
    const QList<std::pair<QString, QString>> cases{
        {"010 1234 5678", "010-1234-5678"},
        {"(02) 123-4567", "02-123-4567"},
        {"02 1234 5678", "02-1234-5678"},
        {"0311234567", "031-123-4567"},
        {"+82 10 1234 5678", "+82-10-1234-5678"},
        {"+82 2 1234 5678", "+82-2-1234-5678"},
        {"+82 010-1234-5678", "+82-10-1234-5678"},
        {"+82 12345", "+82-12345"},
        {"+1 415 555 0100", "+1 415 555 0100"},
        {"+1 82 555 0100 1234 5678", "+1 82 555 0100 1234 5678"},
        {"1588 1234", "1588-1234"},
        {"1644-1234", "1644-1234"},
        {"18001234", "1800-1234"},
        {"1234 5678", "1234 5678"},
        {"12345678", "12345678"},
        {"02-1234-56789", "02123456789"},
        {"031 12", "03112"},
        {"#31#", "#31#"},
        {"엄마", "엄마"},
        {"Mom 010", "Mom 010"},
        {"  \t010 1234 5678 ", "010-1234-5678"},
        {"  1234 \t", "1234"},
        {"\n1234\n", "\n1234\n"},
        {"", ""},
        {"---", "---"},
        {QString::fromUtf8("０１０１２３４５６７８"), QString::fromUtf8("０１０１２３４５６７８")},
    };
    for (const auto &[input, expected] : cases)
        EXPECT_EQ(formatPhoneNumber(input), expected) << input.toStdString();
}

TEST(TextHelpersTest, NationalNumbersAreGroupedOnlyAtKnownLengths)
{
    // After 02, ten digits split 2-4-4 and nine split 2-3-4. Other numbers split 3-4-4 at eleven
    // digits and 3-3-4 at ten. Lengths that fit no pattern come back unchanged.
    EXPECT_EQ(formatNationalNumber("0212345678"), "02-1234-5678");
    EXPECT_EQ(formatNationalNumber("021234567"), "02-123-4567");
    EXPECT_EQ(formatNationalNumber("02123"), "02123");
    EXPECT_EQ(formatNationalNumber("01012345678"), "010-1234-5678");
    EXPECT_EQ(formatNationalNumber("0311234567"), "031-123-4567");
    EXPECT_EQ(formatNationalNumber("123"), "123");
}

TEST(TextHelpersTest, PhoneLikeAndSpamLikeNames)
{
    EXPECT_TRUE(looksLikePhoneNumber("010-1234-5678"));
    // Plus, brackets, spaces and even a line break may stand between the digits.
    EXPECT_TRUE(looksLikePhoneNumber("+82 (10) 1234\n5678"));
    EXPECT_TRUE(looksLikePhoneNumber("12345"));
    EXPECT_TRUE(looksLikePhoneNumber(QString::fromUtf8("０１０")));
    // Separators alone are not a number: at least one digit is required, and a single letter, as
    // in the last case, rules the name out.
    EXPECT_FALSE(looksLikePhoneNumber(" - + ( ) "));
    EXPECT_FALSE(looksLikePhoneNumber(""));
    EXPECT_FALSE(looksLikePhoneNumber("010-1234-567a"));

    EXPECT_TRUE(looksLikeSpam("스팸 의심 010-0000-0000"));
    // One of the words is enough by itself, as this and the next line show.
    EXPECT_TRUE(looksLikeSpam("스미싱"));
    EXPECT_TRUE(looksLikeSpam("의심 전화"));
    EXPECT_FALSE(looksLikeSpam("홍길동"));
}

TEST(TextHelpersTest, PaletteSlotIsTheScalarSumModuloSix)
{
    EXPECT_EQ(monogramPaletteIndex(""), 5);
    // A space is U+0020, or 32, and 32 % 6 is 2, so blanks are counted and not trimmed.
    EXPECT_EQ(monogramPaletteIndex(" "), 2);
    // A is 65 and B is 66, which makes 131; 131 % 6 gives slot 5.
    EXPECT_EQ(unicodeScalarSum("AB"), 131);
    EXPECT_EQ(monogramPaletteIndex("AB"), 131 % 6);
    EXPECT_EQ(unicodeScalarSum("가"), 0xAC00);
    // Code points, not UTF-16 units: one emoji outside the basic plane counts once.
    EXPECT_EQ(unicodeScalarSum(QString::fromUtf8("😀")), 0x1F600);
    EXPECT_EQ(monogramPaletteIndex("김민수"), monogramPaletteIndex("김민수"));
}

TEST(TextHelpersTest, MonogramInitials)
{
    // Several Latin words give the first and last initial in capitals, while a single word keeps
    // its letter as written. Korean names give one syllable even with a space in them. The endings
    // 님 and 씨 are not taken for a name, yet one standing alone is still shown. A letter with a
    // combining accent stays one character, and a blank name gives "?".
    const QList<std::pair<QString, QString>> cases{
        {"John Ronald Tolkien", "JT"},
        {"john smith", "JS"},
        {"alice", "a"},
        {"홍길동", "홍"},
        {"홍길동님", "홍"},
        {"김씨", "김"},
        {"김 씨님", "김"},
        {"이씨님", "이"},
        {"님", "님"},
        {"씨", "씨"},
        {"  \t ", "?"},
        {"", "?"},
        {"김 민수", "김"},
        {"1 Infinite Loop", "1"},
        {QString::fromUtf8("e\u0301mile zola"), QString::fromUtf8("E\u0301Z")},
    };
    for (const auto &[name, expected] : cases)
        EXPECT_EQ(monogramInitials(name), expected) << name.toStdString();
}

// Japanese and Chinese end in words joined until they hold four letters, whole characters (an
// emoji sequence, a mark) joined; a space ends the joined words; other text is left as it is.
TEST(TextHelpersTest, WrappedJapaneseAndChineseKeepTheirLastWordsTogether)
{
    // An entry is one whole character, so an emoji sequence made of several code points gets no
    // joiner inside it.
    const auto joined = [](const QStringList &characters) { return characters.join(QChar(0x2060)); };
    // In the first row に and する make three letters, one short of four, so the whole word ウェブカメラ
    // joins them. In the third, 麦克风 has three and takes 头 as the fourth; the dot between them is
    // joined but not counted. 済み after "Pixel " stays at two because the space stops the joining.
    // Korean, English and text ending in a space come back unchanged.
    const QList<std::pair<QString, QString>> cases{
        {"スマホをウェブカメラにする", "スマホを" + joined({"ウ", "ェ", "ブ", "カ", "メ", "ラ", "に", "す", "る"})},
        {"開発者モードをオンにしました！🎉", "開発者モードをオンに" + joined({"し", "ま", "し", "た", "！", "🎉"})},
        {"用作网络摄像头・麦克风", "用作网络摄像" + joined({"头", "・", "麦", "克", "风"})},
        {"Samsung Galaxy S24に接続済み", "Samsung Galaxy S24に" + joined({"接", "続", "済", "み"})},
        {"Pixel 済み", "Pixel " + joined({"済", "み"})},
        {"写真を送りました👨‍👩‍👧", "写真を" + joined({"送", "り", "ま", "し", "た", "👨‍👩‍👧"})},
        {"연결된 기기 없음", "연결된 기기 없음"},
        {"Use as webcam and microphone", "Use as webcam and microphone"},
        {"終わりに空白 ", "終わりに空白 "},
        {"", ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(withLineBreakRules(text), expected) << text.toStdString();
}

// A last word of one letter after a space keeps the word before it: no last line of "次。" alone.
TEST(TextHelpersTest, ALoneLastLetterKeepsTheWordBeforeItAcrossASpace)
{
    const auto joined = [](const QStringList &characters) { return characters.join(QChar(0x2060)); };
    // Only 次 follows the space, as the full stop is no letter. The space therefore becomes the
    // no-break U+00A0, and joining goes on back to 版本号.
    EXPECT_EQ(withLineBreakRules("请连续点按“版本号”7 次。"),
              "请连续点按“" + joined({"版", "本", "号", "”", "7", "\u00A0", "次", "。"}));
    // Two letters after the space are enough, so it stays an ordinary space where the line may
    // break.
    EXPECT_EQ(withLineBreakRules("Pixel 済み"), "Pixel " + joined({"済", "み"}));
}

// Titles and labels: each Japanese or Chinese word holds together, the text breaks between words.
TEST(TextHelpersTest, LabelsKeepTheirJapaneseAndChineseWordsWhole)
{
    const auto joined = [](const QStringList &characters) { return characters.join(QChar(0x2060)); };
    // The second string is just the end of the expected result; breaks earlier in the text are not
    // pinned down.
    const QList<std::pair<QString, QString>> cases{
        {"ステップ 1 · ペアリング", " · " + joined({"ペ", "ア", "リ", "ン", "グ"})},
        {"将手机用作网络摄像头", joined({"网", "络", "摄", "像", "头"})},
        {"Use as webcam", "Use as webcam"},
        {"웹캠으로 사용", "웹캠으로 사용"},
    };
    for (const auto &[text, expected] : cases) {
        const QString shown = withWholeWords(text);
        // With joiners removed and no-break spaces turned back, the input must reappear: the
        // function may change where lines break but not what is read.
        EXPECT_EQ(QString(shown).remove(QChar(0x2060)).replace(QChar(0x00A0), u' '), text) << text.toStdString();
        EXPECT_TRUE(shown.endsWith(expected)) << shown.toStdString();
    }
    // Requires ペアリング to hold together and leaves open whether コード is joined to it.
    EXPECT_TRUE(withWholeWords("ペアリングコード").contains(joined({"ペ", "ア", "リ", "ン", "グ"})));
}

TEST(TextHelpersTest, OneTimeCodes)
{
    // A code needs both a telling word and enough digits: an order number lacks the word, "인증 요청"
    // has no digits, and "12" is too short. Nine digits are cut to the first eight, so 123456789
    // gives 12345678. Letters may touch the digits, and Arabic-Indic digits are returned as
    // written.
    const QList<std::pair<QString, std::optional<QString>>> cases{
        {"[Web발신] 인증번호 [482913]를 입력해주세요", QString("482913")},
        {"Your verification code is 1234.", QString("1234")},
        {"YOUR OTP: 99887766", QString("99887766")},
        {"인증번호482913입니다", QString("482913")},
        {"보안 코드 123456789", QString("12345678")},
        {"주문번호 123456 배송 시작", std::nullopt},
        {"인증 요청", std::nullopt},
        {"passcode 12", std::nullopt},
        {QString::fromUtf8("인증번호 ١٢٣٤٥٦"), QString::fromUtf8("١٢٣٤٥٦")},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(extractOneTimeCode(text), expected) << text.toStdString();
}

TEST(TextHelpersTest, EmergencyAlertBadges)
{
    using Badge = EmergencyAlertBadge;
    // Without the CMAS tag, in either case, there is no badge, whatever else the text says. "cmas
    // extreme test" matches two kinds, and the severity wins over the test. A tagged text with no
    // known word gets the general badge.
    const QList<std::pair<QString, std::optional<Badge>>> cases{
        {"[CMAS] Presidential Alert", Badge{"위급재난문자", "danger"}},
        {"cmas extreme test", Badge{"긴급재난문자", "danger"}},
        {"CMAS Severe weather", Badge{"안전안내문자", "warning"}},
        {"CMAS amber alert", Badge{"실종경보", "warning"}},
        {"CMAS exercise", Badge{"훈련재난문자", "brandAccent"}},
        {"CMAS Test message", Badge{"훈련재난문자", "brandAccent"}},
        {"CMAS 호우 경보", Badge{"재난문자", "warning"}},
        {"Presidential alert without the tag", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(emergencyAlertBadge(text), expected) << text.toStdString();
}

TEST(TextHelpersTest, FileSizesStepByKibibytes)
{
    // The unit follows from the byte count before rounding, so 1048575 is still in KB and rounds
    // to "1024 KB". KB has no decimals (1536 / 1024 = 1.5, shown as 2), MB has one and GB two.
    const std::pair<qint64, QString> sizes[] = {
        {0, "0 B"},          {1023, "1023 B"},       {1024, "1 KB"},       {1536, "2 KB"},
        {1048575, "1024 KB"}, {1048576, "1.0 MB"},   {1572864, "1.5 MB"},  {1073741824, "1.00 GB"},
    };
    for (const auto &[size, text] : sizes)
        EXPECT_EQ(TextHelpers::formatFileSize(size), text) << size;
}
