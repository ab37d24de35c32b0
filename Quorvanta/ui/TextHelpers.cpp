/*
 * Turns strings and numbers into what is shown: hyphenated phone numbers, initials and a palette
 * index for a name, file sizes, and text with controlled line breaks. It also looks in text for a
 * one-time code, an emergency alert or signs of spam. No state passes between calls apart from
 * constant tables and patterns built on first use. Initials and digit groups are cut by grapheme,
 * while character classes are tested by code point. withWholeWords ends by calling
 * withLineBreakRules, and both take word boundaries from ICU.
 */
#include "ui/TextHelpers.h"

#include <QChar>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <unicode/brkiter.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace {

// Spaces and tabs, but not line breaks.
bool isHorizontalSpace(QChar character)
{
    // Separator_Space includes the no-break and the ideographic space; the tab is a control
    // character and needs its own test.
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

bool containsLetter(const QString &text)
{
    for (char32_t codePoint : text.toUcs4()) {
        if (QChar::isLetter(codePoint))
            return true;
    }
    return false;
}

QString numericCharacters(const QString &text)
{
    std::u32string digits;
    for (char32_t codePoint : text.toUcs4()) {
        // isNumber accepts more than 0 to 9, such as digits of other scripts, and these are kept
        // unchanged.
        if (QChar::isNumber(codePoint))
            digits.push_back(codePoint);
    }
    return QString::fromUcs4(digits.data(), static_cast<qsizetype>(digits.size()));
}

QStringList graphemes(const QString &text)
{
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Empty text has no next boundary, so the list stays empty.
    while (finder.toNextBoundary() != -1) {
        characters.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return characters;
}

// Characters [from, from + count) of a list of graphemes, joined.
QString characterRange(const QStringList &characters, qsizetype from, qsizetype count)
{
    return characters.mid(from, count).join(QString());
}

QString withoutLeadingZeros(const QString &text)
{
    // "010-1234-5678" becomes "10-1234-5678".
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u'0')
        ++start;
    return text.mid(start);
}

qsizetype letterCount(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::count_if(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) { return QChar::isLetterOrNumber(codePoint); });
}

// A character without width that forbids a line break on either side of it.
constexpr QChar wordJoiner(0x2060);

// The text's words by the dictionary of Japanese and Chinese words (ICU's), or nullptr.
std::unique_ptr<icu::BreakIterator> wordsOf(const QString &text, icu::UnicodeString &icuText)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
    if (U_FAILURE(status))
        return nullptr;
    // The iterator reads icuText, which refers to the buffer of `text` without copying it, so both
    // must outlive the iterator. Both strings are UTF-16, so ICU's boundaries serve directly as
    // QString positions.
    icuText = icu::UnicodeString(false, reinterpret_cast<const UChar *>(text.utf16()), static_cast<int32_t>(text.size()));
    words->setText(icuText);
    return words;
}

// The characters joined so that no line breaks between them; a space among them does not break either.
QString joinedCharacters(const QString &text)
{
    QStringList characters = graphemes(text);
    // Joiners from an earlier pass are removed first, so running this twice over the same text
    // does not double them.
    characters.removeAll(QString(wordJoiner));
    characters.replaceInStrings(QStringLiteral(" "), QString(QChar(0x00A0)));
    return characters.join(wordJoiner);
}

// Where the text's last words start once they hold four letters, taken whole by the dictionary's
// words; a space ends them, unless only one letter came after it ("7 次。"). -1 when that end holds
// no Japanese or Chinese.
qsizetype wholeTailStart(const QString &text)
{
    constexpr qsizetype wholeLetters = 4;
    icu::UnicodeString icuText;
    const std::unique_ptr<icu::BreakIterator> words = wordsOf(text, icuText);
    if (!words)
        return -1;
    qsizetype start = text.size();
    qsizetype letters = 0;
    // Walks backwards word by word. Punctuation is taken along but adds no letters, so it does not
    // use up the four.
    for (int32_t boundary = words->last(); letters < wholeLetters && boundary > 0;) {
        const int32_t previous = words->previous();
        const QString word = text.mid(previous, boundary - previous);
        const bool isSpace = std::any_of(word.cbegin(), word.cend(), [](QChar character) { return character.isSpace(); });
        // In "第 7 次。" the walk takes "。" (no letters) and "次" (one), passes the space because the
        // count is one, takes "7" (two) and stops at the next space: the tail is "7 次。".
        if (isSpace && letters != 1)
            break;
        start = previous;
        letters += letterCount(word);
        boundary = previous;
    }
    // Empty text, or text ending in a space, leaves `start` at the end and gives -1.
    return start < text.size() && TextHelpers::containsKanaOrHan(text.mid(start)) ? start : -1;
}

QString dropLastCharacter(const QString &text)
{
    // The text must not be empty, as removeLast needs an element; the callers check for at least
    // two graphemes.
    QStringList characters = graphemes(text);
    characters.removeLast();
    return characters.join(QString());
}

} // namespace

namespace TextHelpers {

QString trimmedOfSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isHorizontalSpace(text.at(start)))
        ++start;
    while (end > start && isHorizontalSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString formatNationalNumber(const QString &digits)
{
    const QStringList characters = graphemes(digits);
    const auto group = [&characters](qsizetype from, qsizetype count) {
        return characterRange(characters, from, count);
    };
    // The prefix 02 is one digit shorter than the others, so it is split off first: "0212345678"
    // becomes "02-1234-5678", while "0311234567" becomes "031-123-4567". Other lengths come back
    // ungrouped.
    if (digits.startsWith(QLatin1String("02"))) {
        const qsizetype rest = characters.size() - 2;
        if (rest == 7)
            return QStringLiteral("02-") + group(2, 3) + u'-' + group(5, 4);
        if (rest == 8)
            return QStringLiteral("02-") + group(2, 4) + u'-' + group(6, 4);
        return digits;
    }
    if (characters.size() == 11)
        return group(0, 3) + u'-' + group(3, 4) + u'-' + group(7, 4);
    if (characters.size() == 10)
        return group(0, 3) + u'-' + group(3, 3) + u'-' + group(6, 4);
    return digits;
}

QString formatPhoneNumber(const QString &number)
{
    const QString trimmed = trimmedOfSpacesAndTabs(number);
    // Such text is not a plain number, and stripping it to digits would lose part of it.
    if (trimmed.isEmpty() || trimmed.startsWith(u'#') || containsLetter(trimmed))
        return trimmed;
    const QString digits = numericCharacters(trimmed);
    if (digits.isEmpty())
        return trimmed;

    // "+82 10-1234-5678" has the digits 821012345678. Without 82 and with a leading zero they are
    // 01012345678, grouped as "010-1234-5678"; the zero is then removed again, giving
    // "+82-10-1234-5678". A number already written with the zero gets no second one.
    if (trimmed.startsWith(u'+')) {
        if (!digits.startsWith(QLatin1String("82")))
            return trimmed;
        QString national = digits.mid(2);
        if (!national.startsWith(u'0'))
            national.prepend(u'0');
        return QStringLiteral("+82-") + withoutLeadingZeros(formatNationalNumber(national));
    }
    if (digits.startsWith(u'0'))
        return formatNationalNumber(digits);

    static const QStringList representativePrefixes{QStringLiteral("15"), QStringLiteral("16"),
                                                    QStringLiteral("18")};
    const QStringList characters = graphemes(digits);
    // "15881234" becomes "1588-1234"; anything else keeps the hyphens and spaces it came with.
    if (characters.size() == 8 && representativePrefixes.contains(characterRange(characters, 0, 2)))
        return characterRange(characters, 0, 4) + u'-' + characterRange(characters, 4, 4);
    return trimmed;
}

bool looksLikePhoneNumber(const QString &text)
{
    bool sawCharacter = false;
    for (char32_t codePoint : text.toUcs4()) {
        if (QChar::isSpace(codePoint) || codePoint == U'-' || codePoint == U'+' || codePoint == U'('
            || codePoint == U')')
            continue;
        if (!QChar::isNumber(codePoint))
            return false;
        sawCharacter = true;
    }
    // Empty text, or text of only spaces and signs, is not a number.
    return sawCharacter;
}

bool looksLikeSpam(const QString &text)
{
    return text.contains(QStringLiteral("스팸")) || text.contains(QStringLiteral("스미싱"))
           || text.contains(QStringLiteral("의심"));
}

qint64 unicodeScalarSum(const QString &text)
{
    qint64 sum = 0;
    for (char32_t codePoint : text.toUcs4())
        sum += codePoint;
    return sum;
}

int monogramPaletteIndex(const QString &name)
{
    constexpr int paletteSize = 6;
    if (name.isEmpty())
        return paletteSize - 1;
    // The same name gives the same index: "Kim" sums to 75 + 105 + 109 = 289, and 289 % 6 = 1. An
    // empty name takes the last index, 5, which other names can also get.
    return static_cast<int>(unicodeScalarSum(name) % paletteSize);
}

QString monogramInitials(const QString &name)
{
    QString trimmed = trimmedOfSpacesAndTabs(name);
    // The two endings are removed in this order, so "김씨님" becomes "김씨" and then "김". A name
    // consisting of the ending alone is kept.
    if (trimmed.endsWith(QStringLiteral("님")) && graphemes(trimmed).size() > 1)
        trimmed = dropLastCharacter(trimmed);
    if (trimmed.endsWith(QStringLiteral("씨")) && graphemes(trimmed).size() >= 2)
        trimmed = dropLastCharacter(trimmed);
    if (trimmed.isEmpty())
        return QStringLiteral("?");

    const QStringList words = trimmed.split(u' ', Qt::SkipEmptyParts);
    const QChar firstCode = words.isEmpty() ? QChar() : words.first().front();
    const bool startsWithAsciiLetter = firstCode.unicode() < 128 && firstCode.isLetter();
    // "john smith" gives "JS", from the first and last words; "홍길동" gives "홍".
    if (words.size() >= 2 && startsWithAsciiLetter)
        return (graphemes(words.first()).first() + graphemes(words.last()).first()).toUpper();
    return graphemes(trimmed).first();
}

bool containsKanaOrHan(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        const QChar::Script script = QChar::script(codePoint);
        // Hangul is not among these scripts, so purely Korean text passes the line-break functions
        // unchanged.
        return script == QChar::Script_Hiragana || script == QChar::Script_Katakana || script == QChar::Script_Han;
    });
}

QString withLineBreakRules(const QString &text)
{
    const qsizetype start = wholeTailStart(text);
    if (start < 0)
        return text;
    return text.left(start) + joinedCharacters(text.mid(start));
}

QString withWholeWords(const QString &text)
{
    icu::UnicodeString icuText;
    const std::unique_ptr<icu::BreakIterator> words = wordsOf(text, icuText);
    if (!words)
        return withLineBreakRules(text);
    QString joined;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE; start = end, end = words->next()) {
        const QString word = text.mid(start, end - start);
        // Only words with kana or Han are glued; lines may still break between words until the
        // tail rule joins the last ones.
        joined += containsKanaOrHan(word) ? joinedCharacters(word) : word;
    }
    return withLineBreakRules(joined);
}

QString formatFileSize(qint64 size)
{
    constexpr qint64 step = 1024;
    // Each unit starts at 1024 of the one before: 1023 gives "1023 B" and 1572864 gives "1.5 MB".
    if (size < step)
        return QString::number(size) + QStringLiteral(" B");
    if (size < step * step)
        return QString::asprintf("%.0f KB", double(size) / step);
    if (size < step * step * step)
        return QString::asprintf("%.1f MB", double(size) / step / step);
    return QString::asprintf("%.2f GB", double(size) / step / step / step);
}

std::optional<QString> extractOneTimeCode(const QString &text)
{
    static const std::array<const char *, 11> keywords{
        "인증", "인증번호", "verification", "code", "otp", "보안",
        "확인번호", "one-time", "onetime", "passcode", "비밀번호"};
    const QString lowered = text.toLower();
    bool mentionsCode = false;
    for (const char *keyword : keywords) {
        if (lowered.contains(QString::fromUtf8(keyword))) {
            mentionsCode = true;
            break;
        }
    }
    // Digits count as a code only if the text also has a keyword; otherwise any year or price
    // would match.
    if (!mentionsCode)
        return std::nullopt;

    // Tried in order: first a run of four to eight digits standing alone, then one touching other
    // characters. In "인증번호123456입니다" Hangul counts as word characters, so there is no \b beside
    // the digits and only the second pattern finds 123456.
    static const std::array<QRegularExpression, 2> patterns{
        QRegularExpression(QStringLiteral("\\b\\d{4,8}\\b"), QRegularExpression::UseUnicodePropertiesOption),
        QRegularExpression(QStringLiteral("\\d{4,8}"), QRegularExpression::UseUnicodePropertiesOption),
    };
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (match.hasMatch())
            return match.captured();
    }
    return std::nullopt;
}

// Labels are translation keys in the "Localizable" context, looked up where they are shown.
std::optional<EmergencyAlertBadge> emergencyAlertBadge(const QString &text)
{
    const QString upper = text.toUpper();
    if (!upper.contains(QLatin1String("CMAS")))
        return std::nullopt;
    const auto mentions = [&upper](const char *word) { return upper.contains(QLatin1String(word)); };
    // The order decides when several words occur: text with both SEVERE and TEST gets the badge
    // for SEVERE. Text with CMAS but none of the words gets the general badge at the end.
    if (mentions("PRESIDENTIAL"))
        return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "위급재난문자")), QStringLiteral("danger")};
    if (mentions("EXTREME"))
        return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "긴급재난문자")), QStringLiteral("danger")};
    if (mentions("SEVERE"))
        return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "안전안내문자")), QStringLiteral("warning")};
    if (mentions("AMBER"))
        return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "실종경보")), QStringLiteral("warning")};
    if (mentions("TEST") || mentions("EXERCISE"))
        return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "훈련재난문자")), QStringLiteral("brandAccent")};
    return EmergencyAlertBadge{QString::fromUtf8(QT_TRANSLATE_NOOP("Localizable", "재난문자")), QStringLiteral("warning")};
}

} // namespace TextHelpers
