/*
 * Checks the pure text rules for connection codes: how typed input is normalised and counted, and
 * how a code is read from the companion's preferences XML.
 */
#include "bridge/ConnectionCode.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionCodeTest, NormalisesToUpperCaseLettersAndNumbers)
{
    // Usable means exactly or at least twelve characters after normalising, as these rows show:
    // "abcd efgh 234" leaves 11 and fails, while "straße12345" has 11 but passes because ß becomes
    // SS. Emoji are dropped, leaving six letters.
    const struct { const char *code; const char *normalized; bool usable; } cases[] = {
        {"abcd-efgh-2345", "ABCDEFGH2345", true},
        {"abcd efgh 234", "ABCDEFGH234", false},
        {"  ab.cd_ef/gh:12!34 ", "ABCDEFGH1234", true},
        {"가나다라 마바사아 자차카타", "가나다라마바사아자차카타", true},
        {"straße12345", "STRASSE12345", true},
        {"😀😀😀😀😀😀abcdef", "ABCDEF", false},
        {"ｱｲｳｴｵ１２３４５６７", "ｱｲｳｴｵ１２３４５６７", true},
        {"", "", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ConnectionCode::normalized(QString::fromUtf8(c.code)), QString::fromUtf8(c.normalized)) << c.code;
        EXPECT_EQ(ConnectionCode::isUsable(QString::fromUtf8(c.code)), c.usable) << c.code;
    }
}

TEST(ConnectionCodeTest, CountsUserPerceivedCharacters)
{
    // Twelve letters each written with a combining accent are twelve characters, not 24.
    QString accented;
    for (int i = 0; i < 12; ++i)
        accented += QStringLiteral("e\u0301");
    EXPECT_EQ(ConnectionCode::length(accented), 12);
    // Each of these letters takes two UTF-16 units, so counting QChars would give 4.
    EXPECT_EQ(ConnectionCode::length(QStringLiteral("𝐀𝐁")), 2);
}

TEST(ConnectionCodeTest, ReadsTheCodeBetweenTheMarkersOfThePreferencesFile)
{
    // The code ends at the first closing tag and is trimmed outside but not inside. A null code
    // means nothing is found, as with a blank value, a missing end tag or a name in other case.
    const struct { const char *xml; const char *code; } cases[] = {
        {"<map><string name=\"pairing_token\">ABCD1234EFGH</string></map>", "ABCD1234EFGH"},
        {"<string name=\"pairing_token\">\n   spaced code \n</string>", "spaced code"},
        {"<string name=\"other\">x</string><string name=\"pairing_token\">A</string><string>B</string>", "A"},
        {"<string name=\"pairing_token\">   </string>", nullptr},
        {"<string name=\"pairing_token\">no end", nullptr},
        {"<string name=\"PAIRING_TOKEN\">X</string>", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        const auto code = ConnectionCode::fromPreferences(QString::fromUtf8(c.xml));
        // QString::fromUtf8(nullptr) would give a null string, which is not the same as no value,
        // so the two cases are compared separately.
        if (c.code)
            EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.xml;
        else
            EXPECT_EQ(code, std::nullopt) << c.xml;
    }
}

} // namespace
