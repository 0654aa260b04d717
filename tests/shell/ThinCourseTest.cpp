// On a course as thin as its files allow (one title, one line of text, one word; no blanks, questions, timings,
// pictures or recordings), every window opens, says what is missing where it has something to say, and closes back
// to its menu with nothing left running, so that it opens the same way again.
#include "support/ChooserFixture.h"

#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/CourseData.h"
#include "drills/Exercise3.h"
#include "drills/FindSentence.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Windows.h"
#include "reading/Dictionary.h"
#include "reading/Newwords.h"
#include "reading/Text.h"
#include "reading/Zoom.h"
#include "shell/Begin.h"
#include "shell/Begin1.h"
#include "shell/Begin4.h"
#include "tools/Figure.h"
#include "tools/Samples.h"
#include "tools/SentencesSingle.h"

#include <QApplication>

#include <functional>

namespace
{

// The windows loaded now, by name, the menus and the look-up windows left out.
QStringList openWindows()
{
    static const QStringList always { QStringLiteral("Background"), QStringLiteral("Begin"), QStringLiteral("Begin1"),
        QStringLiteral("Begin4"), QStringLiteral("Dictionary"), QStringLiteral("Zoom") };
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<Form*>(widget);
        if (form && LoadedWindow(form->Name()) == form && !always.contains(form->Name()))
            names.append(form->Name());
    }
    names.sort();
    return names;
}

QStringList texts(const QList<ShownBox>& boxes)
{
    QStringList out;
    for (const ShownBox& box : boxes)
        out.append(box.title + QStringLiteral(": ") + box.text);
    return out;
}

} // namespace

class ThinCourseTest : public ChooserFixture
{
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        writeDataFile(QStringLiteral("Lessons/Title.zem"), { QStringLiteral("Thin") }, QStringLiteral("RT"));
        // A lesson of the text window and one of the listening window, each with one line and one word.
        writeDataFile(QStringLiteral("Lessons/Script/Lesson_1/lifr.zem"),
            { QStringLiteral("Lesson 1"), QStringLiteral("我。") }, QStringLiteral("RT"));
        writeDataFile(QStringLiteral("Lessons/Script/Lesson_81/lifr.zem"),
            { QStringLiteral("Lesson 81"), QStringLiteral("我"), QStringLiteral("我。") }, QStringLiteral("RT"));
        for (int lesson : { 1, 81 })
            writeDataFile(QStringLiteral("Lessons/Script/Lesson_%1/icwp.zem").arg(lesson),
                { QStringLiteral("w.o3"), QStringLiteral("我"), QStringLiteral("I") }, QStringLiteral("RW"));
        // One dialogue of a question only.
        writeDataFile(QStringLiteral("Spoken/Script.zem"), { QStringLiteral("1"), QStringLiteral("我。=I.") },
            QStringLiteral("SP"));
        ProgressBar a, b, c;
        LoadTitles({ a, b, c });
        LoadVocabulary({ a, b, c });
        BuildCharacterIndex({ a, b, c });
        Windows::Load<Zoom>();
    }

    Begin& menu() { return *Windows::Loaded<Begin>(); }
    Begin4* tools() { return Windows::Loaded<Begin4>(); }

    // The chooser on the lesson, every task open to the learner.
    void lesson(int n)
    {
        menu().Image3_Click(1);
        pick(n, 140, 7);
    }

    void toolsMenu() { menu().Image3_Click(2); }
};

TEST_F(ThinCourseTest, EveryWindowOpensSaysWhatIsMissingAndClosesBackToItsMenu)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* window;
        // What the window has said once opened and used, each box as "title: text".
        QStringList boxes;
        bool tool;
        // The learner's first step in the window, where opening alone asks nothing.
        std::function<void()> use = [] {};
        // What the window shows of the thin course after that step.
        std::function<QString()> shows = [] { return QString(); };
        QString shown = QString();
        // Its Close button, for a window whose unload alone leaves the dictionary up.
        std::function<void()> close = {};
    };
    const auto task = [this](int lessonNumber, int button) {
        return [=, this] {
            lesson(lessonNumber);
            open(button);
        };
    };
    const auto tool = [this](CommandButton Begin4::*opener) {
        return [=, this] {
            toolsMenu();
            (tools()->*opener).click();
        };
    };
    const QString noSounds = QStringLiteral("Warning: Error: The number of sound files ≠ the number of lines in the "
                                            "script. Check the files, please.");
    const QString missed = QStringLiteral("Warning: Some file is missed!");
    const Case cases[] = {
        { "text, task 1", task(1, 0), "Text", { noSounds }, false, [] {},
            [] { return TrimBlanks(Windows::Loaded<Text>()->Text1.Text()); }, QStringLiteral("我。") },
        { "typing, task 2", task(1, 1), "Typing", {}, false, [] {},
            [] { return Windows::Loaded<Typing>()->Label1.Caption(); }, QStringLiteral("我") },
        { "vocabulary drill, task 3", task(1, 2), "Vocabulary", {}, false,
            [] { Windows::Loaded<Vocabulary>()->Command2.click(); },
            [] {
                // The word with the one option there is to offer.
                Vocabulary& drill = *Windows::Loaded<Vocabulary>();
                QString shown = drill.Label1.Caption() + QLatin1Char('=');
                for (int i = 0; i <= 7; ++i)
                    if (drill.Label2(i).isVisible())
                        shown += drill.Label2(i).Caption();
                return shown;
            },
            QStringLiteral("我= I ") },
        { "blanks, task 4", task(1, 3), "Exercise3",
            { QStringLiteral("Notice: No blank can be made in the text of this lesson.") }, false,
            [] { Windows::Loaded<Exercise3>()->Command4.click(); } },
        // No line holds the four characters a question needs: the run ends at once, saying why.
        { "finding the sentence, task 5", task(1, 4), "FindSentence",
            { QStringLiteral("Notice: No sentence in the text of this lesson is long enough to be asked.") }, false,
            [] { Windows::Loaded<FindSentence>()->Command5.click(); },
            [] { return QString::number(Windows::Loaded<FindSentence>()->Command5.isEnabled()); },
            QStringLiteral("1") },
        { "text, task 6", task(1, 5), "Text", { noSounds }, false },
        { "questions, task 7", task(1, 6), "Question", { QStringLiteral("Warning: Fail to find question file.") },
            false },
        { "new words", task(1, 7), "Newwords", {}, false, [] {},
            [] { return Windows::Loaded<Newwords>()->Label3.Caption(); }, QStringLiteral("1 / 1") },
        { "listening, task 1", task(81, 0), "ListeningTV", { missed }, false },
        { "listening, task 6", task(81, 5), "ListeningTV", { missed }, false },
        // Look-ups from a task window: a word of the course, one that is not, a character without an entry.
        { "dictionary and magnifier", task(1, 0), "Text", { noSounds }, false,
            [] {
                Windows::Loaded<Dictionary>()->Common01(QStringLiteral("你好"), 0);
                Windows::Loaded<Zoom>()->ChaZhao(QStringLiteral("你"));
            },
            [] { return Windows::Loaded<Dictionary>()->Combo1.Text(); }, QStringLiteral("Sorry 对不起.") },
        { "pinyin chart", tool(&Begin4::Command7), "Alphabet1", {}, true },
        { "numbers", tool(&Begin4::Command1), "Figure", {}, true, [] {}, [] { return QString(); }, QString(),
            [] { Windows::Loaded<Figure>()->Command1.click(); } },
        // No sentence files: every search ends with the no-hit message.
        { "everyday sentences", tool(&Begin4::Command2), "SentencesSingle", {}, true,
            [] {
                Windows::Loaded<SentencesSingle>()->Combo1.setText(QStringLiteral("你好"));
                Windows::Loaded<SentencesSingle>()->Command3.click();
            },
            [] { return Windows::Loaded<SentencesSingle>()->Text1.Text().left(38); },
            QStringLiteral("Sorry, no sentences related are found.") },
        { "surnames", tool(&Begin4::Command3), "Surname", { QStringLiteral("Notice: Fail to find enough sound file.") },
            true },
        { "dialogues", tool(&Begin4::Command4), "Spoken",
            { QStringLiteral("Warning: Error: Dialog 1 has no answers.") }, true },
        { "chat", tool(&Begin4::Command5), "Chat", {}, true },
        { "strokes", tool(&Begin4::Command6), "WriteCharacter",
            { QStringLiteral("Warning: Fail to find character file 1.zem") }, true,
            [] { Windows::Loaded<Samples>()->Combo1.setListIndex(1); } },
    };
    FakeClock clock;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second opening finds nothing left behind by the first.
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            MsgBoxRecorder boxes;
            c.open();
            // The deferred steps of the opening run, then the learner's first step and what it sets going.
            clock.Advance(1000);
            Form* window = LoadedWindow(QString::fromLatin1(c.window));
            ASSERT_TRUE(window);
            EXPECT_TRUE(window->Visible());
            EXPECT_FALSE(menu().Visible());
            c.use();
            clock.Advance(1000);
            EXPECT_EQ(c.shows(), c.shown);
            EXPECT_EQ(texts(boxes.boxes), c.boxes);

            if (c.close)
                c.close();
            else
                ASSERT_TRUE(Windows::Unload(LoadedWindow(QString::fromLatin1(c.window))));
            clock.Advance(5000);
            EXPECT_EQ(openWindows(), QStringList());
            EXPECT_TRUE(menu().Visible());
            if (c.tool)
                EXPECT_TRUE(tools()->Visible());
            else
                EXPECT_TRUE(chooser().Visible());
            EXPECT_FALSE(dictionary().Visible());
            EXPECT_EQ(CurrentTask, c.tool ? 10 : 0);
            EXPECT_EQ(texts(boxes.boxes), c.boxes) << "closing said something more";
        }
    }
}
