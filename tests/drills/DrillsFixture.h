#pragma once

#include "support/ShellFixture.h"

#include "support/MsgBoxRecorder.h"

#include "core/Module1.h"
#include "platform/Windows.h"
#include "reading/Dictionary.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"

// The program as the start-up leaves it (backdrop, main menu, the dictionary loaded
// hidden, the lesson chooser shown), for opening the task windows from the chooser.
class DrillsFixture : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        makeLessonFolders();
        LessonTitles.resize(140);
        for (int n = 1; n <= 140; ++n)
            LessonTitles(n) = QStringLiteral("Title %1").arg(n);
        Background& backdrop = Windows::Load<Background>();
        backdrop.Timer1.setEnabled(false);
        backdrop.Timer4.setEnabled(false);
        backdrop.Show();
        Begin& menu = Windows::Load<Begin>();
        menu.Timer1.setEnabled(false);
        menu.Show(&backdrop);
        Windows::Load<Dictionary>();
        menu.Timer2_Timer();
    }

    Begin1& chooser() { return *Windows::Loaded<Begin1>(); }
    Background& backdrop() { return *Windows::Loaded<Background>(); }

    // Lesson n chosen in the lesson chooser, with the progress at (lesson, task).
    void pick(int n, qint16 lesson, qint16 task)
    {
        ProgressLesson = lesson;
        ProgressTask = task;
        chooser().Combo1.setListIndex(n - 1);
    }

    // Opens task n (1 to 7) as the learner does, with its button in the chooser.
    void openTask(int n)
    {
        ASSERT_TRUE(chooser().Command1(n - 1).isEnabled()) << "task " << n;
        chooser().Command1(n - 1).click();
    }

    // Fires a timer through its wiring; a timer that is off cannot fire.
    static void fire(Timer& timer)
    {
        ASSERT_TRUE(timer.Enabled()) << "the timer is off";
        ASSERT_GT(timer.Interval(), 0);
        timer.onTimer();
    }

    void expectMenusBack()
    {
        EXPECT_TRUE(chooser().Visible());
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
        EXPECT_FALSE(Windows::Loaded<Dictionary>()->Visible());
    }

    // The progress file as it must read after a pass: lesson and task, little-endian.
    static QByteArray progressBytes(qint16 lesson, qint16 task)
    {
        QByteArray bytes(4, '\0');
        bytes[0] = char(lesson & 0xFF);
        bytes[1] = char((lesson >> 8) & 0xFF);
        bytes[2] = char(task & 0xFF);
        bytes[3] = char((task >> 8) & 0xFF);
        return bytes;
    }
};
