// No link outlives its window: every kind of window, unloaded or reset away, leaves nothing registered that points at
// it.
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/ShellFixture.h"

#include "core/Module1.h"
#include "core/ui/LessonMenus.h"
#include "core/ui/Progress.h"
#include "core/ui/Sound.h"
#include "core/ui/SoundDispatch.h"
#include "core/ui/SpokenSentences.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Question.h"
#include "drills/Result1.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Expressions_Related.h"
#include "reading/ListeningTV.h"
#include "reading/Newwords.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"
#include "reading/Zoom.h"
#include "shell/Background.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "shell/LoadData.h"
#include "shell/Setting.h"
#include "shell/StartOrNot.h"
#include "shell/frmAbout.h"
#include "tools/Alphabet1.h"
#include "tools/Chat.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"
#include "tools/Spoken.h"
#include "tools/Surname.h"
#include "tools/WriteCharacter.h"

#include <QCoreApplication>
#include <functional>

namespace
{

struct Kind {
    QString name;
    std::function<Form&()> load;
    std::function<Form*()> loaded;
    // The links a loaded window of this kind holds at least.
    int links;
};

template <class T> Kind kind(const char* name, int links = 0)
{
    return { QString::fromLatin1(name), []() -> Form& { return Windows::Load<T>(); },
        []() -> Form* { return Windows::Loaded<T>(); }, links };
}

const QList<Kind>& kinds()
{
    static const QList<Kind> list {
        kind<Background>("Background", 2), // the shared player, the tone display
        kind<Begin>("Begin", 2), // the way back to it, the end of the loading window
        kind<Begin1>("Begin1", 4), // the way back to it and its buttons, the task rows, the list position
        kind<Begin4>("Begin4", 1), // the way back to it
        kind<Setting>("Setting"),
        kind<StartOrNot>("StartOrNot"),
        kind<frmAbout>("frmAbout"),
        kind<LoadData>("LoadData"),
        kind<Dictionary>("Dictionary"),
        kind<Expressions_Related>("Expressions_Related"),
        kind<ListeningTV>("ListeningTV", 1), // the end of a syllable queue
        kind<Newwords>("Newwords"),
        kind<Notepad>("Notepad"),
        kind<Text>("Text", 1), // the end of a syllable queue
        kind<WordsPanel>("WordsPanel"),
        kind<Zoom>("Zoom"),
        kind<Exercise3>("Exercise3"),
        kind<FindSentence>("FindSentence"),
        kind<Question>("Question"),
        kind<Result1>("Result1"),
        kind<Typing>("Typing"),
        kind<Vocabulary>("Vocabulary"),
        kind<Alphabet1>("Alphabet1"),
        kind<Chat>("Chat", 1), // the fill bar
        kind<Figure>("Figure"),
        kind<Samples>("Samples"),
        kind<SentencesSingle>("SentencesSingle", 1), // the fill bar
        kind<Spoken>("Spoken", 1), // the dialogue step
        kind<Surname>("Surname"),
        kind<WriteCharacter>("WriteCharacter"),
    };
    return list;
}

class WindowLinksTest : public ShellFixture
{
protected:
    // Windows loaded without a course may have something to say.
    MsgBoxRecorder boxes;

    // The program's slots that still hold something.
    static QStringList heldSlots()
    {
        QStringList held;
        if (SharedPlayer())
            held << QStringLiteral("shared player");
        if (SpokenBar(ActivitySentences))
            held << QStringLiteral("sentences bar");
        if (SpokenBar(ActivityChat))
            held << QStringLiteral("chat bar");
        if (LessonListIndex())
            held << QStringLiteral("list position");
        for (const QueueEndStep step : { QueueEndText, QueueEndListening, QueueEndVocabulary })
            if (HasQueueEndStep(step))
                held << QStringLiteral("queue end %1").arg(step);
        return held;
    }

    // Every hook of the program, run as its caller runs it; none may reach a window that is gone.
    void runEveryHook()
    {
        ShowTone(QStringLiteral("2"));
        ShowLessonMenus();
        ShowToolsMenu();
        FocusChooserButton(0);
        ProgressLesson = 1;
        ProgressTask = 1;
        AdvanceProgress();
        for (const qint16 task : { qint16(ActivitySentences), qint16(ActivityChat) }) {
            CurrentTask = task;
            SpokenLoaded = false;
            LoadSpokenScripts();
        }
        for (const qint16 task : { qint16(6), qint16(3) }) {
            CurrentTask = task;
            PlayNextSyllable();
        }
        for (const qint16 code : { qint16(2), qint16(6), qint16(7), qint16(16) }) {
            SoundCallbackCode = code;
            DispatchCompletion(1);
        }
        LoadData& loading = Windows::Load<LoadData>();
        loading.Timer1.setEnabled(false);
        Windows::Unload(&loading);
        CurrentTask = 0;
    }
};

TEST_F(WindowLinksTest, AnUnloadedWindowLeavesNoLink)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name.toStdString());
        Form& form = k.load();
        const Form* gone = &form;
        EXPECT_GE(Windows::LinkCount(gone), k.links);
        // The menus and the backdrop refuse a plain unload outside the exit sequence.
        if (!Windows::Unload(&form))
            Windows::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Windows::LinkCount(gone), 0);
        // An unload may load another window (the start-up question loads the backdrop):
        // every link left belongs to a window still loaded.
        int held = 0;
        for (const Kind& other : kinds())
            held += Windows::LinkCount(other.loaded());
        EXPECT_EQ(Windows::LinkCount(), held);
        Windows::Reset();
        EXPECT_EQ(heldSlots(), QStringList {});
        runEveryHook();
        Windows::Reset();
    }
}

TEST_F(WindowLinksTest, AResetLeavesNoLinkToAnyWindow)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name.toStdString());
        const Form* gone = &k.load();
        Windows::Reset();
        EXPECT_EQ(Windows::LinkCount(gone), 0);
        EXPECT_EQ(heldSlots(), QStringList {});
        runEveryHook();
        Windows::Reset();
    }

    // All of them loaded at once, as in a long session.
    for (const Kind& k : kinds())
        k.load();
    EXPECT_EQ(heldSlots(),
        (QStringList { "shared player", "sentences bar", "chat bar", "list position", "queue end 1", "queue end 2",
            "queue end 3" }));
    Windows::Reset();
    EXPECT_EQ(Windows::LinkCount(), 0);
    EXPECT_EQ(heldSlots(), QStringList {});
    runEveryHook();
}

} // namespace
