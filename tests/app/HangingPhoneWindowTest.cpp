// The devices page of the real main window while one phone stops answering when asked for its
// properties: the list goes on refreshing, and a phone plugged in meanwhile shows its name at once.
#include "MainWindowBench.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString phone = QStringLiteral("galaxy");
const QString hangingSerial = QStringLiteral("Z9");
const QString newSerial = QStringLiteral("S2");

class HangingPhoneWindowTest : public ::testing::Test, public MainWindowBench
{
protected:
    HangingPhoneWindowTest()
        : MainWindowBench(phone)
    {
        plugInPhoneWithCompanion();
        simulator.setProperties(newSerial, {{QStringLiteral("ro.serialno"), QStringLiteral("HW-PIXEL")},
                                            {QStringLiteral("ro.product.model"), QStringLiteral("Pixel 8")},
                                            {QStringLiteral("ro.product.manufacturer"), QStringLiteral("Google")}});
        // Longer than the app's deadline for a property read: the read is cut off each time.
        simulator.setDelay(QStringLiteral("-s Z9 shell getprop"), 60);
    }

    void TearDown() override
    {
        for (QObject *root : engine.rootObjects())
            delete root;
    }

    // When each command line that begins with these words started, in seconds.
    QList<double> startTimes(const QString &commandWords) const
    {
        QList<double> times;
        for (const auto &invocation : simulator.invocations()) {
            if (invocation.argv.join(u' ').startsWith(commandWords))
                times.append(invocation.time);
        }
        return times;
    }
    QList<double> hangingPhoneAsked() const { return startTimes(QStringLiteral("-s Z9 shell getprop")); }

    // The titles of the rows under "다른 기기".
    QStringList otherPhoneTitles() const
    {
        QStringList titles;
        if (QQuickItem *others = find(QStringLiteral("otherDevices")); others && others->isVisible())
            collectTitles(others, titles);
        return titles;
    }
    static void collectTitles(QQuickItem *item, QStringList &titles)
    {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == QStringLiteral("rowTitle"))
                titles << child->property("text").toString();
            collectTitles(child, titles);
        }
    }
};

// A phone plugged in while another hangs shows its name before the hanging phone is even asked
// again, and the list is polled on as usual all the while.
TEST_F(HangingPhoneWindowTest, APluggedInPhoneShowsItsNameWhileAnotherHangs)
{
    simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), phone, {}},
                             {hangingSerial, QStringLiteral("device"), {}, {}}});
    ASSERT_NO_FATAL_FAILURE(loadMainWindow());
    startLookingForPhones();
    ASSERT_TRUE(waitUntil([&] { return !hangingPhoneAsked().isEmpty(); }, 20000));
    ASSERT_TRUE(waitUntil([&] { return otherPhoneTitles().contains(hangingSerial); }, 20000))
        << otherPhoneTitles().join(u',').toStdString();

    simulator.setTransports({{QStringLiteral("R58M"), QStringLiteral("device"), phone, {}},
                             {hangingSerial, QStringLiteral("device"), {}, {}},
                             {newSerial, QStringLiteral("device"), {}, {}}});
    const auto newPhoneNamed = [&] {
        return otherPhoneTitles().filter(QStringLiteral("Pixel 8")).size() == 1;
    };
    ASSERT_TRUE(waitUntil([&] { return newPhoneNamed() || hangingPhoneAsked().size() > 1; }, 60000));
    EXPECT_TRUE(newPhoneNamed()) << "the new phone waited for the hanging one: "
                                 << otherPhoneTitles().join(u',').toStdString();
    EXPECT_EQ(hangingPhoneAsked().size(), 1);

    // While the hanging phone's first answer was awaited and until it was asked again, the list
    // was polled again and again.
    ASSERT_TRUE(waitUntil([&] { return hangingPhoneAsked().size() > 1; }, 90000));
    const QList<double> asked = hangingPhoneAsked();
    const QList<double> polls = startTimes(QStringLiteral("devices -l"));
    const auto pollsBetween = std::count_if(polls.begin(), polls.end(),
                                            [&](double time) { return time > asked[0] && time < asked[1]; });
    EXPECT_GE(pollsBetween, 3) << "polls waited for the hanging phone; asked again after " << asked[1] - asked[0]
                               << " s";
}

} // namespace
