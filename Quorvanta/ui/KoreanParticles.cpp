/*
 * Picks Korean particles by the last sound of a word. `filledIn` asks `endsOnConsonant` once and
 * uses the answer for each particle in the table, while the helpers above judge Latin words by
 * spelling, an approximation of how they are read.
 */
#include "ui/KoreanParticles.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Particle
{
    const char16_t *bothForms;
    const char16_t *afterConsonant;
    const char16_t *afterVowel;
};

constexpr Particle particles[] = {
    {u"을(를)", u"을", u"를"}, {u"이(가)", u"이", u"가"}, {u"은(는)", u"은", u"는"}, {u"과(와)", u"과", u"와"}};

bool isHangulSyllable(QChar c)
{
    return c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3;
}

bool isLatin(QChar c)
{
    return c.unicode() < 128 && c.isLetter();
}

bool isVowel(QChar c)
{
    return QStringLiteral("aeiou").contains(c);
}

// Capitals read as letter names: 엘, 엠, 엔 and 알 end on a consonant.
bool lettersEndOnConsonant(QChar last)
{
    return QStringLiteral("lmnr").contains(last);
}

// "Gmail", "Zoom", "Coupang", "Google", "Facebook", "Slack", "App", "Chat", "Web": a final
// consonant; "Naver", "YouTube", "Netflix", "Microsoft": none.
bool englishEndsOnConsonant(const QString &word)
{
    const QChar last = word.back();
    const QChar before = word.size() > 1 ? word.at(word.size() - 2) : QChar();
    if (QStringLiteral("lmn").contains(last))
        return true;
    if (last == u'g')
        return before == u'n';
    // A final e is taken as silent, so the letter before it decides: l in "google" counts, b in
    // "youtube" does not.
    if (last == u'e')
        return QStringLiteral("lmn").contains(before);
    if (QStringLiteral("kpbt").contains(last))
        return isVowel(before) || before == last || (last == u'k' && (before == u'c' || before == u'l'));
    return false;
}

} // namespace

namespace KoreanParticles {

bool endsOnConsonant(const QString &word)
{
    const auto lastSounded = std::find_if(word.crbegin(), word.crend(), [](QChar c) { return c.isLetterOrNumber(); });
    if (lastSounded == word.crend())
        return false;
    const QChar last = *lastSounded;
    // Syllables are laid out in blocks of 28 by final consonant, the first having none: 가 gives 0,
    // 각 gives 1.
    if (isHangulSyllable(last))
        return (last.unicode() - 0xAC00) % 28 != 0;
    if (last.isDigit())
        // 영, 일, 삼, 육, 칠, 팔.
        return QStringLiteral("013678").contains(last);
    if (!isLatin(last))
        return false;
    // The Latin word the last letter ends.
    const auto start = std::find_if(lastSounded, word.crend(), [](QChar c) { return !isLatin(c); });
    // A reverse iterator's `base()` is one past its letter, so "한Gmail!" yields "Gmail".
    const QString latin = QStringView(start.base(), lastSounded.base()).toString();
    if (latin.size() <= 4 && latin == latin.toUpper())
        return lettersEndOnConsonant(last.toLower());
    return englishEndsOnConsonant(latin.toLower());
}

QString filledIn(const QString &text, const QString &word)
{
    const bool consonant = endsOnConsonant(word);
    QString chosen = text;
    for (const Particle &particle : particles) {
        // The captured %1 and closing quotes are put back through \1.
        const QRegularExpression bothForms(QStringLiteral("(%1[’”'\")]*)") + QRegularExpression::escape(QString::fromUtf16(particle.bothForms)));
        chosen.replace(bothForms, QStringLiteral("\\1") + QString::fromUtf16(consonant ? particle.afterConsonant : particle.afterVowel));
    }
    // The word goes in last: the patterns need %1, and particles inside the word itself stay
    // untouched.
    return chosen.arg(word);
}

} // namespace KoreanParticles
