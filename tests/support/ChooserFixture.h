#pragma once

#include "support/LearnerClick.h"
#include "support/LoadedWindow.h"
#include "support/ShellFixture.h"

#include "core/Module1.h"
#include "drills/FindSentence.h"
#include "platform/base/Journal.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/ListeningTV.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"

#include <QEvent>
#include <QRegularExpression>
#include <QTest>

// The program as the start-up leaves it: backdrop and main menu shown, the dictionary loaded hidden, the lesson
// chooser shown; its buttons open the task windows. Lessons 1-140 have titles and empty folders.
class ChooserFixture : public ShellFixture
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
        menu.Move(1905, 1165);
        menu.Show(&backdrop);
        Windows::Load<Dictionary>();
        menu.Timer2_Timer();
    }

    Begin1& chooser() { return *Windows::Loaded<Begin1>(); }
    Background& backdrop() { return *Windows::Loaded<Background>(); }
    Dictionary& dictionary() { return *Windows::Loaded<Dictionary>(); }

    // Opens lesson n in the chooser with the progress at (lesson, task).
    void pick(int n, qint16 lesson, qint16 task)
    {
        ProgressLesson = lesson;
        ProgressTask = task;
        chooser().Combo1.setListIndex(n - 1);
    }

    // A lesson whose words bring new characters, so the typing task has something to ask.
    static void giveNewWords()
    {
        WordTable.clear();
        WordTable.appendEntry({ QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") });
        WordCount = 1;
    }

    // The learner clicks the chooser's button through its window; a hidden, disabled or covered one fails the test.
    void open(int button) { ASSERT_TRUE(LearnerClick(chooser().Command1(button))) << "button " << button; }

    void expectMenusHidden()
    {
        EXPECT_FALSE(chooser().Visible());
        EXPECT_FALSE(Windows::Loaded<Begin>()->Visible());
    }

    void expectMenusBack()
    {
        EXPECT_TRUE(chooser().Visible());
        EXPECT_TRUE(Windows::Loaded<Begin>()->Visible());
        EXPECT_FALSE(dictionary().Visible());
    }

    // Journal entries without the numbers of the moves.
    static QStringList operations(const QStringList& entries)
    {
        QStringList ops;
        for (const QString& e : entries)
            ops.append(e.startsWith(QStringLiteral("Move ")) ? e.section(QLatin1Char(' '), 0, 1) : e);
        return ops;
    }

    static QStringList split(const char* ops)
    {
        if (!*ops)
            return {};
        return QString::fromLatin1(ops).split(QLatin1Char(','));
    }

    // Notes the windows hidden while a player had not yet been sent "Close".
    class CloseWatcher : public QObject
    {
    public:
        CloseWatcher(const FakePlayer& player, const MMControl* control)
            : m_player(player)
            , m_control(control)
        {
        }

        QStringList hiddenBeforeClose;

    protected:
        bool eventFilter(QObject* watched, QEvent* e) override
        {
            if (e->type() == QEvent::Hide
                && !(m_control && m_player.commandNames(m_control).contains(QStringLiteral("Close"))))
                hiddenBeforeClose.append(static_cast<Form*>(watched)->Name());
            return false;
        }

    private:
        const FakePlayer& m_player;
        const MMControl* m_control;
    };

    // A task window opened from the chooser and closed again.
    struct ClosingCase {
        int button;
        int lesson;
        const char* window;
        const char* closes; // the player closed: shared, own or none
        const char* ops;
        int focus; // -1: the focus stays on the button clicked
        const char* beforeClose; // the dictionary and companions hidden before the player's "Close"
    };

    // Closing the task window brings the menus back with its focus rule, after the windows beside it have gone
    // and its player has been closed.
    void checkClosing(const ClosingCase& c)
    {
        SCOPED_TRACE(c.window);
        SCOPED_TRACE(c.lesson);
        // Every row open; then the learner at task 5. The click gives its button the focus.
        pick(c.lesson, 140, 5);
        giveNewWords();
        open(c.button);
        ProgressLesson = 12;
        Form* T = LoadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(T);
        // The task windows that play on a player of their own.
        MMControl* own = nullptr;
        if (auto* w = Windows::Loaded<ListeningTV>())
            own = &w->MMControl1;
        if (auto* w = Windows::Loaded<FindSentence>())
            own = &w->MMControl1;
        player.clearCommands();
        HideExamples = true;
        SoundCallbackCode = 2;
        const QString closes = QString::fromLatin1(c.closes);
        CloseWatcher watcher(player,
            closes == QLatin1String("shared") ? &backdrop().MMControl1
                                              : (closes == QLatin1String("own") ? own : nullptr));
        for (const char* name : { "Dictionary", "Notepad", "WordsPanel", "Expressions_Related", "Result1" }) {
            if (Form* w = LoadedWindow(QString::fromLatin1(name)))
                w->installEventFilter(&watcher);
        }
        StartJournal();
        ASSERT_TRUE(Windows::Unload(T));
        StopJournal();
        dictionary().removeEventFilter(&watcher);
        EXPECT_EQ(watcher.hiddenBeforeClose, split(c.beforeClose));

        EXPECT_EQ(operations(JournalEntries()), split(c.ops));
        EXPECT_EQ(CurrentTask, 0);
        expectMenusBack();
        const QStringList shared = player.commandNames(&backdrop().MMControl1);
        const QStringList ownCommands = own ? player.commandNames(own) : QStringList();
        EXPECT_EQ(shared.contains(QStringLiteral("Close")), closes == QLatin1String("shared"));
        EXPECT_EQ(ownCommands.contains(QStringLiteral("Close")), closes == QLatin1String("own"));
        QWidget* expected = c.focus >= 0 ? &chooser().Command1(c.focus) : &chooser().Command1(c.button);
        EXPECT_EQ(chooser().focusWidget(), expected);
        const bool examplesReset = QString::fromLatin1(c.window).contains(
            QRegularExpression(QStringLiteral("^(Exercise3|FindSentence|Question)$")));
        EXPECT_EQ(HideExamples, !examplesReset);
    }

    // A task window opened from the chooser that Esc closes or not.
    struct EscCase {
        int button;
        int lesson;
        const char* window;
        bool closes;
    };

    void checkEsc(const EscCase& c)
    {
        SCOPED_TRACE(c.window);
        pick(c.lesson, 140, 7);
        giveNewWords();
        open(c.button);
        Form* T = LoadedWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(T);
        QTest::keyClick(T, Qt::Key_Escape);
        EXPECT_EQ(Windows::IsLoaded<Dictionary>() && !dictionary().Visible(), c.closes);
        EXPECT_EQ(LoadedWindow(QString::fromLatin1(c.window)) == nullptr, c.closes);
        if (!c.closes)
            Windows::Unload(T);
    }
};
