#include "platform/LogRedaction.h"

#include <gtest/gtest.h>

// Every code tried in a long session is registered: the newest stay masked, the oldest are let go.
TEST(LogRedactionTest, TheNewestSecretsAreMaskedAndTheListStaysBounded)
{
    LogRedaction::forgetSecrets();
    for (int number = 0; number < 1000; ++number)
        LogRedaction::addSecret(QStringLiteral("CODE%1").arg(number, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(LogRedaction::redacted(QStringLiteral("CODE0999 CODE0990 ws://h/?c=CODE0998")),
              QStringLiteral("<redacted> <redacted> ws://h/?c=<redacted>"));
    EXPECT_EQ(LogRedaction::redacted(QStringLiteral("CODE0000 CODE0500")), QStringLiteral("CODE0000 CODE0500"));
    LogRedaction::forgetSecrets();
}
