// A sound that is over (heard to its end, or unable to play) runs the step its code names (2, 6, 7, 15, 16); any other
// code, or a sound cut off, runs nothing.
#include "support/ProgramFixture.h"

#include "core/Module1.h"
#include "core/ui/SoundDispatch.h"
#include "platform/ui/Form.h"

#include <memory>

#include <QStringList>

namespace
{

class SoundDispatchTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        ResetCompletionSteps();
    }
    void TearDown() override
    {
        ResetCompletionSteps();
        ProgramFixture::TearDown();
    }

    // A spy for each code, including codes that name no step.
    void registerSpies()
    {
        for (const qint16 code : { 0, 1, 2, 3, 6, 7, 12, 13, 15, 16, 99 })
            RegisterCompletionStep(linkOwner(), code, [this, code] { ran.append(code); });
    }

    // Emptied by assigning a new list: Qt 6.4 compares an emptied list that kept its storage with an empty one
    // through memcmp with a null pointer, which UndefinedBehaviorSanitizer reports.
    QList<int> ran;
};

TEST_F(SoundDispatchTest, OnlyTheCodesOfTheTableRunAStepAndOnlyWhenTheSoundIsOver)
{
    registerSpies();
    struct Case {
        qint16 code;
        bool runs;
    };
    const Case cases[] = { { 2, true }, { 6, true }, { 7, true }, { 15, true }, { 16, true }, { 0, false },
        { 1, false }, { 3, false }, { 12, false }, { 13, false }, { 99, false }, { -1, false } };
    for (const Case& c : cases) {
        for (const int notifyCode : { 1, 2, 4, 8 }) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << ", notify " << notifyCode);
            ran = {};
            SoundCallbackCode = c.code;
            DispatchCompletion(notifyCode);
            // Heard to its end (1) or unable to play (8); a sound cut off (2, 4) runs nothing.
            const bool over = notifyCode == 1 || notifyCode == 8;
            EXPECT_EQ(ran, c.runs && over ? QList<int> { c.code } : QList<int> {});
            EXPECT_EQ(SoundCallbackCode, c.code);
        }
    }
}

TEST_F(SoundDispatchTest, AnUnregisteredStepRunsNothing)
{
    registerSpies();
    UnregisterCompletionStep(2);
    SoundCallbackCode = 2;
    DispatchCompletion(1);
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(SoundDispatchTest, AWindowsStepsEndWithTheWindowAndCodeFifteenGoesBackToTheQueue)
{
    auto window = std::make_unique<Form>(QStringLiteral("Window"));
    RegisterCompletionStep(*window, 2, [this] { ran.append(2); });
    RegisterCompletionStep(*window, 15, [this] { ran.append(15); });
    SoundCallbackCode = 15;
    DispatchCompletion(1);
    EXPECT_EQ(ran, QList<int> { 15 });

    window.reset();
    ran = {};
    SoundCallbackCode = 2;
    DispatchCompletion(1);
    EXPECT_TRUE(ran.isEmpty());
    // The built-in step plays the next syllable of the queue.
    PlayQueue.appendEntry({ QStringLiteral("3"), QStringLiteral("ni3") });
    PlayQueueCount = 1;
    SoundCallbackCode = 15;
    DispatchCompletion(1);
    EXPECT_EQ(PlayQueuePos, 1);
    EXPECT_TRUE(ran.isEmpty());
}

} // namespace
