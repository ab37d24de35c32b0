/*
 * Checks that KoreanParticles::filledIn puts a name into a text and settles a paired particle such
 * as 을(를) by the sound the name ends in. A final consonant takes the first form, a vowel the
 * second. The tables cover Hangul, Latin words, abbreviations and digits.
 */
#include "QtPrinters.h"
#include "ui/KoreanParticles.h"

#include <gtest/gtest.h>

namespace {

TEST(KoreanParticlesTest, TheParticleFollowsTheNamesLastSound)
{
    // Latin names go by their Korean reading: LG ends in a vowel, AM in a consonant. Digits do
    // too: 3 is read 삼 and takes 을, 2 is read 이 and takes 를. The word in brackets counts, since 민족
    // alone would take 을. An empty name gets the vowel form.
    const std::pair<const char *, const char *> cases[] = {
        {"네이버", "‘네이버’를 삭제할까요?"}, {"카카오톡", "‘카카오톡’을 삭제할까요?"}, {"Gmail", "‘Gmail’을 삭제할까요?"},
        {"YouTube", "‘YouTube’를 삭제할까요?"}, {"Google", "‘Google’을 삭제할까요?"}, {"Facebook", "‘Facebook’을 삭제할까요?"},
        {"Slack", "‘Slack’을 삭제할까요?"}, {"Netflix", "‘Netflix’를 삭제할까요?"}, {"Coupang", "‘Coupang’을 삭제할까요?"},
        {"Microsoft Teams", "‘Microsoft Teams’를 삭제할까요?"}, {"WhatsApp", "‘WhatsApp’을 삭제할까요?"},
        {"LG", "‘LG’를 삭제할까요?"}, {"AM", "‘AM’을 삭제할까요?"}, {"V3", "‘V3’을 삭제할까요?"}, {"T map 2", "‘T map 2’를 삭제할까요?"},
        {"배달의민족 (beta)", "‘배달의민족 (beta)’를 삭제할까요?"}, {"", "‘’를 삭제할까요?"}};
    for (const auto &[name, question] : cases)
        EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("‘%1’을(를) 삭제할까요?"), QString::fromUtf8(name)),
                  QString::fromUtf8(question)) << name;
}

TEST(KoreanParticlesTest, EachParticleAndTextsOfOtherLanguages)
{
    EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("새 버전 Quorvanta %1이(가) 나왔어요."), QStringLiteral("1.4.2")),
              QStringLiteral("새 버전 Quorvanta 1.4.2가 나왔어요."));
    // The last digit decides, and 0 is read with a final consonant, hence 은.
    EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("Quorvanta %1은(는) 최신 버전이에요."), QStringLiteral("2.0")),
              QStringLiteral("Quorvanta 2.0은 최신 버전이에요."));
    EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("‘%1’과(와) 함께"), QStringLiteral("엄마")), QStringLiteral("‘엄마’와 함께"));
    // A particle the name does not stand before, and a translation without one, are left alone.
    EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("사진을(를) ‘%1’"), QStringLiteral("앨범")), QStringLiteral("사진을(를) ‘앨범’"));
    EXPECT_EQ(KoreanParticles::filledIn(QStringLiteral("Delete ‘%1’?"), QStringLiteral("Gmail")), QStringLiteral("Delete ‘Gmail’?"));
}

} // namespace
