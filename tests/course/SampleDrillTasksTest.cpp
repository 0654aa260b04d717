// On the sample course, tasks 2, 3 and 7 of each lesson, text or listening, are worked from the lesson chooser through
// the windows' own controls and keys: a pass writes the next task into the progress file, a fail leaves the file as it
// was, and leaving an unfinished task asks first and stays on OK.
#include "support/LoadedWindow.h"
#include "support/MsgBoxRecorder.h"
#include "support/SampleCourseFixture.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/ui/CourseData.h"
#include "drills/Question.h"
#include "drills/Typing.h"
#include "drills/Vocabulary.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

#include <functional>

namespace
{

// The lessons of the sample course: text lessons, then listening lessons.
const int SampleLessons[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 81, 82 };

// A new word of a lesson as its source gives it.
struct SourceWord {
    // Each syllable sits at the same index as its character in chinese, because LettersOf reads
    // the syllable at the position where the character was found.
    QStringList syllables; // tone-numbered, one a character
    QString chinese;
    // Trimmed so they can be compared directly with the trimmed option captions of the vocabulary
    // window.
    QStringList meanings; // the English cut at ";"
};

// The answers and right lists run in step: right[k] is true when answer k's source line began with
// '#', and that '#' is stripped from the stored answer.
struct SourceQuestion {
    QString text;
    QStringList answers;
    QList<bool> right;
};

// A lesson's words in [words] order and its questions in [questions] order, as the task checks
// walk them.
struct LessonSource {
    QList<SourceWord> words;
    QList<SourceQuestion> questions;
};

// The words and questions of a sample lesson, read from its source text (not from the course files).
LessonSource ReadLessonSource(int n)
{
    // Lesson n is read from lessons/lesson<n>.txt under the SAMPLE_COURSE_SOURCES directory, so
    // lesson 81 comes from lessons/lesson81.txt.
    QFile file(QDir(QStringLiteral(SAMPLE_COURSE_SOURCES)).filePath(QStringLiteral("lessons/lesson%1.txt").arg(n)));
    // A file that does not open records a failure but lets reading go on, which yields an empty
    // lesson; the callers' count assertions then stop the run.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    LessonSource lesson;
    QString section;
    // Starts true so that the first non-blank line of [questions] is taken as a question text, not
    // as an answer.
    bool newQuestion = true;
    // Each line is taken by value so that its trailing whitespace can be chopped in place.
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Only trailing whitespace is dropped, including the '\r' of CRLF line ends, so the '//',
        // '[' and '#' markers must still stand in the first column.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // Comment lines are skipped in every section and leave newQuestion as it was, so a comment
        // inside a question does not split it.
        if (line.startsWith(QLatin1String("//")))
            continue;
        // Any line that starts with '[' replaces the section outright; lines in sections other
        // than [words] and [questions] fall through both branches and are ignored.
        if (line.startsWith(QLatin1Char('['))) {
            section = line;
            continue;
        }
        // A word line holds tab-separated fields: space-separated syllables, the characters, then
        // the meanings split at ';'. For example "a1 b2<TAB>XY<TAB>one; two" gives syllables {a1,
        // b2}, chinese "XY" and meanings {one, two}. Missing fields come back empty through
        // value().
        if (section == QLatin1String("[words]") && !line.isEmpty()) {
            const QStringList f = line.split(QLatin1Char('\t'));
            QStringList meanings;
            for (const QString& m : f.value(2).split(QLatin1Char(';')))
                meanings.append(m.trimmed());
            lesson.words.append({ f.value(0).split(QLatin1Char(' ')), f.value(1), meanings });
        } else if (section == QLatin1String("[questions]")) {
            // A blank line closes the current question, so the next non-blank line starts a new
            // one.
            if (line.isEmpty()) {
                newQuestion = true;
            } else if (newQuestion) {
                // The question starts with no answers; the lines that follow it up to the next
                // blank line fill its answers and right lists.
                lesson.questions.append({ line, {}, {} });
                newQuestion = false;
            } else {
                // A leading '#' marks an answer as right.
                const bool right = line.startsWith(QLatin1Char('#'));
                lesson.questions.last().answers.append(right ? line.mid(1) : line);
                lesson.questions.last().right.append(right);
            }
        }
    }
    return lesson;
}

// The characters of a lesson's words that no word of an earlier sample lesson holds, in the order first met.
QString NewCharacters(int n)
{
    // Lesson numbers are compared by value, so for lesson 81 the lessons 1 to 10 count as earlier,
    // and lesson 82 also counts 81.
    QString earlier;
    // Every earlier lesson's source file is read again on each call.
    for (const int m : SampleLessons) {
        if (m < n)
            for (const SourceWord& w : ReadLessonSource(m).words)
                earlier += w.chinese;
    }
    // Each character is kept once, in the order of the lesson's words, and only if no earlier
    // lesson holds it; this count is the number of characters task 2 asks for.
    QString chars;
    for (const SourceWord& w : ReadLessonSource(n).words)
        for (const QChar c : w.chinese)
            if (!earlier.contains(c) && !chars.contains(c))
                chars += c;
    return chars;
}

// The letters typed for a character: its syllable in the first word of the lesson that holds it, without the tone,
// as far as the box takes them (five letters: "chuan" finds the characters read "chuang").
QString LettersOf(const LessonSource& lesson, QChar c)
{
    // The first word holding the character wins, even when a later word reads it differently.
    for (const SourceWord& w : lesson.words) {
        const qsizetype at = w.chinese.indexOf(c);
        if (at >= 0)
            return w.syllables.value(at).chopped(1).left(5);
    }
    // Empty when no word of the lesson holds the character; the typing test asserts that this does
    // not happen.
    return QString();
}

// The expected contents of Study.zem, built without padding: the lesson byte, a zero byte, the
// task byte and a zero byte. Lesson 81 at task 4 gives the bytes 81, 0, 4, 0. This only matches
// values below 256.
QByteArray ProgressBytes(int lesson, int task)
{
    return QByteArray(1, char(lesson)) + QByteArray(1, '\0') + QByteArray(1, char(task)) + QByteArray(1, '\0');
}

// What the learner sees of a window: every label's text, every button's caption, state and tick, every box's text.
QStringList Looks(QWidget& w)
{
    // One string per descendant widget, so comparing two snapshots shows any change in visibility,
    // enabled state, text or check state.
    QStringList looks;
    // findChildren searches recursively, so widgets nested inside frames are covered as well.
    for (QWidget* child : w.findChildren<QWidget*>()) {
        // isVisibleTo(&w) judges visibility relative to the window, so the snapshot does not
        // depend on whether the window itself is on screen.
        QString look = child->objectName()
            + (child->isVisibleTo(&w) ? QStringLiteral(" shown") : QStringLiteral(" hidden"))
            + (child->isEnabled() ? QString() : QStringLiteral(" disabled"));
        if (auto* label = qobject_cast<QLabel*>(child))
            look += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
        if (auto* line = qobject_cast<QLineEdit*>(child))
            look += QStringLiteral(" \"") + line->text() + QLatin1Char('"');
        if (auto* box = qobject_cast<QPlainTextEdit*>(child))
            look += QStringLiteral(" \"") + box->toPlainText() + QLatin1Char('"');
        // The check state is added as 0 or 1, so a box that gets ticked or unticked alters the
        // snapshot.
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            look += QStringLiteral(" \"") + button->text() + QStringLiteral("\" ")
                + QString::number(button->isChecked());
        looks.append(look);
    }
    return looks;
}

// Each test loops over many runs in one fixture. openAt writes fresh progress and opens the lesson
// each time, and every run ends with the window closed.
class SampleDrillTasksTest : public SampleCourseFixture
{
protected:
    // Setup also builds the character index that the typing window uses for its candidates.
    void SetUp() override
    {
        // Wrapped so that a fatal failure in the base setup also stops this setup before the index
        // is built.
        ASSERT_NO_FATAL_FAILURE(SampleCourseFixture::SetUp());
        // The typing task's candidates come from the index the loading window builds.
        ProgressBar a, b, c;
        // The three ProgressBar objects are local and only serve this call.
        BuildCharacterIndex({ a, b, c });
        // An empty index would leave the typing task without candidates, so the tests are stopped
        // here instead.
        ASSERT_GT(CharacterCount, 0);
    }

    // Lesson n opened in the chooser with the learner at its task, as the progress file says.
    void openAt(int n, int task)
    {
        // Progress is written before the lesson is opened, so the chooser reads this lesson and
        // task from the file.
        writeProgress(qint16(n), qint16(task));
        ASSERT_NO_FATAL_FAILURE(openLesson(n, qint16(task)));
        // The task button is addressed by task - 1, so task 3 passes 2.
        ASSERT_NO_FATAL_FAILURE(open(task - 1));
    }

    // A left-button press and release on the widget through QTest, the same path a learner's click
    // takes.
    void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }

    // The file name of the last sound started, or an empty string if none has started; callers
    // only check its ending or a path part.
    QString lastSound() const
    {
        // lastStarted can return null, and the check on the next line guards against that.
        const MMControl* played = player.lastStarted();
        return played ? played->FileName() : QString();
    }

    // The window has gone, the menus are back and the focus is on the chooser's button.
    void expectBackAt(int button)
    {
        // CurrentTask being 0 confirms that no task is running once the window has gone.
        expectMenusBack();
        EXPECT_EQ(CurrentTask, 0);
        EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(button));
    }

    // Every box these tasks raise has the title "Advice", so only the text and style vary from
    // case to case.
    static void expectBox(const ShownBox& box, const QString& text, int style)
    {
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.style, style);
        EXPECT_EQ(box.title, QStringLiteral("Advice"));
    }
};

// ---- task 3 ----

struct VocabularyRun {
    // One scripted pass through task 3 of a lesson, with the rate the window must show at the end.
    int lesson;
    int words;
    // The right answers come last: a run answers word k right only when k > words - right.
    int right; // the others wrong: the first time-out, then wrong clicks and time-outs in turn
    // The rate is the rounded percentage: 14 of 17 is 82.35, shown as 82, and 18 of 22 is 81.8,
    // shown as 82.
    int rate;
};

// The counts straddle 80: 12 of 15 makes exactly 80 and passes, 11 of 15 makes 73 and fails, 20 of
// 25 passes and 19 of 25 fails. The row with 0 right makes every word wrong.
const VocabularyRun VocabularyRuns[] = {
    { 1, 17, 17, 100 },
    { 1, 17, 14, 82 },
    { 1, 17, 13, 76 },
    { 2, 15, 12, 80 },
    { 2, 15, 11, 73 },
    { 3, 22, 18, 82 },
    { 3, 22, 17, 77 },
    { 3, 22, 0, 0 },
    { 4, 12, 12, 100 },
    { 5, 11, 11, 100 },
    { 6, 13, 13, 100 },
    { 7, 14, 14, 100 },
    { 8, 16, 16, 100 },
    { 9, 16, 16, 100 },
    { 10, 8, 8, 100 },
    { 81, 25, 25, 100 },
    { 81, 25, 20, 80 },
    { 81, 25, 19, 76 },
    { 82, 11, 11, 100 },
    { 82, 11, 8, 73 },
};

} // namespace

// Each run opens task 3, answers every word by script, and then checks the verdict box, the
// progress file and where the chooser leaves the focus.
TEST_F(SampleDrillTasksTest, TaskThreeIsPassedAtEightyAndFailedBelow)
{
    for (const VocabularyRun& run : VocabularyRuns) {
        SCOPED_TRACE(testing::Message() << "lesson " << run.lesson << ", " << run.right << " right");
        const LessonSource lesson = ReadLessonSource(run.lesson);
        // Guards the table against the source: a changed lesson file stops the run instead of
        // skewing the rate.
        ASSERT_EQ(lesson.words.size(), run.words);
        ASSERT_NO_FATAL_FAILURE(openAt(run.lesson, 3));
        // The box recorder is set up after the window opens, so it sees only the boxes raised by
        // the drill.
        Vocabulary& v = *Windows::Loaded<Vocabulary>();
        expectMenusHidden();
        EXPECT_EQ(v.Label6.Caption(), QStringLiteral("Lesson %1").arg(run.lesson));
        EXPECT_EQ(v.Label1.Caption(), QStringLiteral("%1 vocabulary").arg(run.words));
        MsgBoxRecorder boxes;
        // The start button disables itself once the drill begins.
        click(v.Command2);
        EXPECT_FALSE(v.Command2.isEnabled());

        // Each word may be asked only once in a run.
        QSet<QString> asked;
        int right = 0;
        int wrong = 0;
        for (int k = 1; k <= run.words; ++k) {
            const QString word = v.Label1.Caption();
            SCOPED_TRACE(word.toStdString());
            ASSERT_FALSE(asked.contains(word));
            asked.insert(word);
            // Label4(3) shows the number of the word being asked, counting from 1.
            EXPECT_EQ(v.Label4(3).Caption(), QString::number(k));
            // The word's caption is its characters, which is how it is matched to its source
            // entry.
            const auto source = std::find_if(
                lesson.words.begin(), lesson.words.end(), [&](const SourceWord& w) { return w.chinese == word; });
            ASSERT_NE(source, lesson.words.end());
            // The word's meanings each stand once among the options, and no text stands twice.
            QStringList shown;
            // The last visible option that is a meaning and the last one that is not; a right
            // click and a wrong click each need one of these.
            int meaningOption = -1;
            int otherOption = -1;
            // Eight option labels are checked, and the hidden ones are skipped.
            for (int i = 0; i < 8; ++i) {
                if (!v.Label2(i).Visible())
                    continue;
                const QString text = v.Label2(i).Caption().trimmed();
                EXPECT_FALSE(shown.contains(text)) << text.toStdString();
                shown.append(text);
                (source->meanings.contains(text) ? meaningOption : otherOption) = i;
            }
            for (const QString& m : source->meanings)
                EXPECT_TRUE(shown.contains(m)) << m.toStdString();
            ASSERT_GE(meaningOption, 0);
            ASSERT_GE(otherOption, 0);

            // With 17 words and 14 right, words 1 to 3 are answered wrong and words 4 to 17 right.
            const bool answerRight = k > run.words - run.right;
            // Taken before any increment: with an even count of wrongs so far the answer times
            // out, with an odd count a wrong option is clicked, so the first, third and fifth
            // wrong answers are time-outs.
            const int wrongSoFar = wrong;
            if (answerRight) {
                click(v.Label2(meaningOption));
                ++right;
                EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Good job!\n正确!"));
                EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/right.WAV")));
            } else if (wrongSoFar % 2 == 0) {
                // No answer: the twentieth tick of the clock counts it wrong.
                for (int tick = 1; tick < 20; ++tick)
                    ASSERT_TRUE(FireTimer(v.Timer1));
                EXPECT_TRUE(v.Answerable);
                ASSERT_TRUE(FireTimer(v.Timer1));
                ++wrong;
                EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Carry on!\n继续努力!"));
                EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/carryon.WAV")));
            } else {
                click(v.Label2(otherOption));
                ++wrong;
                EXPECT_EQ(v.Label9.Caption(), QStringLiteral("Be careful!\n仔细点!"));
                EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/careful.WAV")));
            }
            // Whatever the outcome, the word takes no further answer once it has been judged.
            EXPECT_FALSE(v.Answerable);
            EXPECT_EQ(v.Label4(0).Caption(), QString::number(right));
            EXPECT_EQ(v.Label4(1).Caption(), QString::number(wrong));
            // The rate is checked only after the last word, when it is final.
            if (k == run.words) {
                EXPECT_EQ(v.Label4(2).Caption(), QString::number(run.rate));
            }
            // The answer stays shown two seconds a meaning.
            Timer& pause = k == run.words ? v.Timer3 : v.Timer2;
            // A word with three meanings pauses for 6000 ms.
            EXPECT_EQ(pause.Interval(), 2000 * int(source->meanings.size()));
            ASSERT_TRUE(FireTimer(pause));
        }
        // Whatever the rate, the progress file still holds exactly one lesson and task pair.
        EXPECT_EQ(readFile(QStringLiteral("Study.zem")).size(), 4);

        // One box only: the verdict.
        ASSERT_EQ(boxes.boxes.size(), 1);
        // A pass at 80 or above writes task 4, closes the window and focuses chooser button 3.
        if (run.rate >= 80) {
            expectBox(boxes.boxes.at(0), QStringLiteral("You have finished task 3. Let's go on to do task 4."), 65);
            EXPECT_FALSE(Windows::IsLoaded<Vocabulary>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 4));
            expectBackAt(3);
        } else {
            expectBox(boxes.boxes.at(0),
                QStringLiteral("Your correctness rate hasn't reached 80%. Do task 3 again, please."), 64);
            // A failed run keeps the window open with the start button enabled again, ready for
            // another round, and the progress stays at task 3.
            ASSERT_TRUE(Windows::IsLoaded<Vocabulary>());
            EXPECT_TRUE(v.Command2.isEnabled());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 3));
            // The leave box is answered Cancel, which closes the window without touching the
            // progress.
            boxes.queueAnswers({ vbCancel });
            click(v.Command5);
            EXPECT_FALSE(Windows::IsLoaded<Vocabulary>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 3));
            expectBackAt(2);
        }
    }
}

namespace
{

// ---- task 7 ----

struct QuestionRun {
    int lesson;
    // One letter per question, in source order; the table length must match the lesson's question
    // count.
    const char* answers; // r: the ticks of the right answers shown, w: the other ticks
    bool passes;
};

// One right answer is enough to pass, so "wwwr" and "rwww" both pass, while all wrong fails.
const QuestionRun QuestionRuns[] = {
    { 1, "rrrr", true },
    { 1, "wwww", false },
    { 2, "wwwr", true },
    { 2, "rwww", true },
    { 3, "rrrrr", true },
    { 3, "wwwww", false },
    { 4, "rrrrr", true },
    { 5, "rrrrr", true },
    { 6, "rrrrr", true },
    { 7, "rrrrr", true },
    { 8, "rrrrr", true },
    { 9, "rrrrr", true },
    { 10, "rrrr", true },
    { 81, "rrrr", true },
    { 81, "wwww", false },
    { 82, "rrrr", true },
    { 82, "wwwr", true },
};

} // namespace

// Each run works through every question of task 7 by script, then checks the verdict, the progress
// file and the chooser's focus.
TEST_F(SampleDrillTasksTest, TaskSevenIsPassedWithOneRightAnswerAndFailedWithNone)
{
    for (const QuestionRun& run : QuestionRuns) {
        SCOPED_TRACE(testing::Message() << "lesson " << run.lesson << ", " << run.answers);
        const LessonSource lesson = ReadLessonSource(run.lesson);
        // The answer script must cover exactly the questions in the source.
        ASSERT_EQ(lesson.questions.size(), qsizetype(strlen(run.answers)));
        ASSERT_NO_FATAL_FAILURE(openAt(run.lesson, 7));
        Question& w = *Windows::Loaded<Question>();
        expectMenusHidden();
        EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Lesson %1").arg(run.lesson));
        // A disabled Timer1 is taken to mean the question file was found; the message is shown if
        // it is not.
        EXPECT_FALSE(w.Timer1.Enabled()) << "the question file is there";
        MsgBoxRecorder boxes;
        int right = 0;
        int wrong = 0;
        for (int q = 1; q <= lesson.questions.size(); ++q) {
            SCOPED_TRACE(q);
            const SourceQuestion& source = lesson.questions.at(q - 1);
            EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Question %1").arg(q));
            EXPECT_EQ(w.Text1.Text(), source.text);
            // OK stays disabled until a box is ticked.
            EXPECT_FALSE(w.Command2.isEnabled());
            // The first four answers stand beside their boxes; the ticks of the right ones among them answer right.
            const bool answerRight = run.answers[q - 1] == 'r';
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(w.Text2(k).Text(), source.answers.value(k));
                // A box shows only for an answer that exists, and the text beside an absent answer
                // is empty because value(k) returns an empty string past the end.
                EXPECT_EQ(w.Check2(k).Visible(), k < source.answers.size());
                if (k < source.answers.size() && source.right.at(k) == answerRight)
                    click(w.Check2(k));
            }
            ASSERT_TRUE(w.Command2.isEnabled());
            // The same button reads OK before judging and Next after.
            EXPECT_EQ(w.Command2.Caption(), QStringLiteral("OK"));
            click(w.Command2);
            if (answerRight) {
                ++right;
                EXPECT_EQ(w.Label3(2).Caption(), QStringLiteral("Right  正确"));
                EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/right.WAV")));
            } else {
                ++wrong;
                // A failed run starts again at once, without the verdict.
                const bool restarted = q == lesson.questions.size() && !run.passes;
                EXPECT_EQ(w.Label3(2).Caption(), restarted ? QString() : QStringLiteral("Wrong  不对"));
                EXPECT_TRUE(lastSound().endsWith(QStringLiteral("Sound/wrong.WAV")));
            }
            // Only questions before the last one show the counts and a Next button; the last one
            // goes straight to the verdict.
            if (q < lesson.questions.size()) {
                EXPECT_EQ(w.Label3(0).Caption(), QString::number(right));
                EXPECT_EQ(w.Label3(1).Caption(), QString::number(wrong));
                ASSERT_EQ(w.Command2.Caption(), QStringLiteral("Next"));
                click(w.Command2);
            }
        }

        ASSERT_EQ(boxes.boxes.size(), 1);
        // A pass finishes the lesson, so the progress moves to task 1 of the next lesson number:
        // lesson 10 becomes 11, 0, 1, 0.
        if (run.passes) {
            expectBox(boxes.boxes.at(0),
                QStringLiteral("Great! You have finished studying lesson %1. Let's do the next lesson tomorrow.\r\n"
                               "As long as you keep doing one lesson per day, your Chinese will make a great "
                               "progress soon!")
                    .arg(run.lesson),
                65);
            EXPECT_FALSE(Windows::IsLoaded<Question>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson + 1, 1));
            // After the last task the new words' button takes the focus.
            expectBackAt(7);
        } else {
            // The style differs from the pass box, and the text is checked exactly as shown.
            expectBox(boxes.boxes.at(0),
                QStringLiteral("You haven't correctly answer all the questions. Do task 7 again, please"), 64);
            ASSERT_TRUE(Windows::IsLoaded<Question>());
            // A failed task 7 keeps the progress at the same lesson and task.
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 7));
            // Back at the first question with both counts at 0, OK ready at once.
            EXPECT_EQ(w.Label1.Caption(), QStringLiteral("Question 1"));
            EXPECT_EQ(w.Text1.Text(), lesson.questions.first().text);
            EXPECT_EQ(w.Label3(0).Caption(), QStringLiteral("0"));
            EXPECT_EQ(w.Label3(1).Caption(), QStringLiteral("0"));
            EXPECT_EQ(w.Command2.Caption(), QStringLiteral("OK"));
            EXPECT_TRUE(w.Command2.isEnabled());
            // Leaving through Command1 with Cancel closes the window, and the progress stays at
            // task 7.
            boxes.queueAnswers({ vbCancel });
            click(w.Command1);
            EXPECT_FALSE(Windows::IsLoaded<Question>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 7));
            expectBackAt(7);
        }
    }
}

namespace
{

// ---- task 2 ----

struct TypingRun {
    // The character count is the size of NewCharacters; the wrong picks come first.
    int lesson;
    int characters;
    int wrong; // the first picks wrong, the others right
    int rate;
};

// The rates are rounded: 15 of 19 is 78.9, shown as 79 and failing; 20 of 25 is exactly 80 and
// passes; 11 of 13 is 84.6, shown as 85.
const TypingRun TypingRuns[] = {
    { 1, 19, 0, 100 },
    { 1, 19, 3, 84 },
    { 1, 19, 4, 79 },
    { 2, 21, 0, 100 },
    { 2, 21, 4, 81 },
    { 2, 21, 5, 76 },
    { 3, 25, 5, 80 },
    { 3, 25, 6, 76 },
    { 4, 14, 0, 100 },
    { 5, 10, 0, 100 },
    { 6, 15, 0, 100 },
    { 7, 14, 0, 100 },
    { 8, 15, 0, 100 },
    { 9, 18, 0, 100 },
    { 10, 9, 0, 100 },
    { 81, 21, 0, 100 },
    { 81, 21, 4, 81 },
    { 81, 21, 5, 76 },
    { 82, 13, 0, 100 },
    { 82, 13, 2, 85 },
    { 82, 13, 3, 77 },
};

// Only lowercase a to z map onto the letter keys, Key_A plus the letter's offset from 'a'; the
// keys go to the window itself.
void KeyIn(Typing& w, const QString& letters)
{
    for (const QChar c : letters)
        QTest::keyClick(&w, Qt::Key(Qt::Key_A + (c.toLatin1() - 'a')));
}

// The candidates on show: "1 你 2 呢 ..." read back as the characters in their order.
QStringList CandidatesShown(const Typing& w)
{
    QStringList shown;
    const QStringList parts = w.Label5.Caption().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts.at(i) == QString::number(i / 2 + 1))
            shown.append(parts.at(i + 1));
    }
    return shown;
}

} // namespace

// Each run types every new character of the lesson with the keyboard, picks from the candidate
// pages by number or space, and then checks the verdict and the progress file.
TEST_F(SampleDrillTasksTest, TaskTwoIsTypedThroughWithTheKeysAndPassedAtEighty)
{
    for (const TypingRun& run : TypingRuns) {
        SCOPED_TRACE(testing::Message() << "lesson " << run.lesson << ", " << run.wrong << " wrong");
        const LessonSource lesson = ReadLessonSource(run.lesson);
        const QString newCharacters = NewCharacters(run.lesson);
        const int n = int(newCharacters.size());
        // The table's count must match the count worked out from the sources.
        ASSERT_EQ(n, run.characters);
        ASSERT_NO_FATAL_FAILURE(openAt(run.lesson, 2));
        Typing& w = *Windows::Loaded<Typing>();
        expectMenusHidden();
        EXPECT_EQ(w.Label16.Caption(), QStringLiteral("Lesson %1").arg(run.lesson));
        MsgBoxRecorder boxes;
        QString seen;
        for (int k = 1; k <= n; ++k) {
            const QString target = w.Label1.Caption();
            SCOPED_TRACE(target.toStdString());
            // One character is asked at a time.
            ASSERT_EQ(target.size(), 1);
            EXPECT_TRUE(newCharacters.contains(target));
            EXPECT_FALSE(seen.contains(target));
            seen += target;
            // Shown as "k / n", counting from 1.
            EXPECT_EQ(w.Label17.Caption(), QStringLiteral("%1 / %2").arg(k).arg(n));
            // The answer label shows "?" until a pick is made.
            EXPECT_EQ(w.Label4.Caption(), QStringLiteral("?"));
            // The character is spoken half a second after it is shown.
            ASSERT_TRUE(FireTimer(w.Timer5));
            EXPECT_TRUE(lastSound().contains(QStringLiteral("Phonetic Symbols/")));

            // With wrong = 3, characters 1 to 3 get a wrong pick and the rest a right one.
            const bool pickRight = k > run.wrong;
            const QString letters = LettersOf(lesson, target.at(0));
            ASSERT_FALSE(letters.isEmpty());
            // A wrong pick: another character among those of "sh".
            const QString typed = pickRight ? letters : QStringLiteral("sh");
            KeyIn(w, typed);
            // The typed letters are shown after a leading space.
            EXPECT_EQ(w.Label8.Caption(), QLatin1Char(' ') + typed);
            int choice = -1;
            // Pages are turned with '=' for at most 20 pages, and only while the caption ends in "
            // +/-", which marks that more pages follow.
            for (int page = 1; choice < 0 && page <= 20; ++page) {
                const QStringList shown = CandidatesShown(w);
                ASSERT_FALSE(shown.isEmpty()) << w.Label6.Caption().toStdString();
                for (int j = 0; j < shown.size() && choice < 0; ++j) {
                    // Takes the target for a right pick, or the first other character for a wrong
                    // one.
                    if ((shown.at(j) == target) == pickRight)
                        choice = j + 1;
                }
                if (choice < 0) {
                    ASSERT_TRUE(w.Label5.Caption().endsWith(QStringLiteral(" +/-")));
                    QTest::keyClick(&w, Qt::Key_Equal);
                }
            }
            ASSERT_GT(choice, 0);
            // On odd k a first candidate is taken with Space, otherwise with its digit key: k = 3
            // with choice 1 presses Space, and k = 2 with choice 1 presses '1'.
            QTest::keyClick(&w, choice == 1 && k % 2 ? Qt::Key_Space : Qt::Key(Qt::Key_0 + choice));
            EXPECT_NE(w.Label4.Caption(), QStringLiteral("?"));
            EXPECT_EQ(w.Label4.Caption() == target, pickRight);
            EXPECT_TRUE(lastSound().contains(QStringLiteral("Phonetic Symbols/")));
            // A pick clears both the candidate line and the typed letters.
            EXPECT_TRUE(w.Label5.Caption().isEmpty());
            EXPECT_TRUE(w.Label8.Caption().isEmpty());
            // The summary line holds its final figures only after the last character.
            if (k == n) {
                EXPECT_EQ(w.Label10.Caption(),
                    QStringLiteral("Correct: %1 , Wrong: %2 , Correctness Rate: %3 %")
                        .arg(n - run.wrong)
                        .arg(run.wrong)
                        .arg(run.rate));
            }
            if (pickRight) {
                // After a right pick any key moves on at once: Timer1 is not running and the H is
                // not typed.
                EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Correct! Press any key to go to next word."));
                // Any key goes on at once, and is not typed.
                QTest::keyClick(&w, Qt::Key_H);
                EXPECT_FALSE(w.Timer1.Enabled());
            } else {
                // After a wrong pick, the H pressed during the blink adds no letters, and nine
                // ticks of Timer1 finish the blink.
                EXPECT_EQ(w.Label6.Caption(), QStringLiteral("Wrong!"));
                // The blink of a wrong pick runs to its end whatever is pressed.
                QTest::keyClick(&w, Qt::Key_H);
                EXPECT_EQ(w.Label8.Caption(), QString());
                for (int tick = 1; tick <= 9; ++tick)
                    ASSERT_TRUE(FireTimer(w.Timer1));
            }
            // Stops the loop if the window has closed.
            if (!Windows::IsLoaded<Typing>())
                break;
            EXPECT_TRUE(w.Label8.Caption().isEmpty());
        }
        // Every new character was asked exactly once.
        EXPECT_EQ(seen.size(), n);

        ASSERT_EQ(boxes.boxes.size(), 1);
        // On a pass, task 3 is written before the window closes, and the window then waits 200 ms
        // on Timer2.
        if (run.rate >= 80) {
            expectBox(boxes.boxes.at(0), QStringLiteral("You have finished task 2. Let's go on to do task 3."), 65);
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 3));
            // The window closes 200 ms after the box.
            ASSERT_TRUE(Windows::IsLoaded<Typing>());
            EXPECT_EQ(w.Timer2.Interval(), 200);
            ASSERT_TRUE(FireTimer(w.Timer2));
            EXPECT_FALSE(Windows::IsLoaded<Typing>());
            expectBackAt(2);
        } else {
            expectBox(boxes.boxes.at(0),
                QStringLiteral("Your correctness rate hasn't reached 80%. Do task 2 again, please."), 64);
            // A failure starts a new round at once, with the counters cleared and the progress
            // unchanged.
            ASSERT_TRUE(Windows::IsLoaded<Typing>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 2));
            // A new round.
            EXPECT_EQ(w.Label17.Caption(), QStringLiteral("1 / %1").arg(n));
            EXPECT_EQ(w.Label10.Caption(), QStringLiteral("Correct: 0 , Wrong: 0 , Correctness Rate: 0 %"));
            // Escape with Cancel leaves the task and puts the focus on chooser button 1.
            boxes.queueAnswers({ vbCancel });
            QTest::keyClick(&w, Qt::Key_Escape);
            EXPECT_FALSE(Windows::IsLoaded<Typing>());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(run.lesson, 2));
            expectBackAt(1);
        }
    }
}

namespace
{

// ---- leaving early ----

struct LeaveCase {
    // The task the progress file is set to before the window opens.
    int task;
    const char* window;
    int focus; // the chooser's button focused after leaving
    // Capture-free lambdas so the table can hold plain function pointers; the casts assume the
    // window matches the name given.
    void (*work)(Form&); // some of the task done
    void (*leave)(Form&); // the learner's way out
};

// Typing leaves with Escape after "sh" is typed; Vocabulary leaves by Command5 after starting and
// one tick, or by Escape after starting; Question leaves by Command1 after ticking its first box.
const LeaveCase LeaveCases[] = {
    { 2, "Typing", 1, [](Form& f) { KeyIn(static_cast<Typing&>(f), QStringLiteral("sh")); },
        [](Form& f) { QTest::keyClick(&f, Qt::Key_Escape); } },
    { 3, "Vocabulary", 2,
        [](Form& f) {
            Vocabulary& v = static_cast<Vocabulary&>(f);
            QTest::mouseClick(&v.Command2, Qt::LeftButton);
            ASSERT_TRUE(FireTimer(v.Timer1));
        },
        [](Form& f) { QTest::mouseClick(&static_cast<Vocabulary&>(f).Command5, Qt::LeftButton); } },
    { 3, "Vocabulary", 2, [](Form& f) { QTest::mouseClick(&static_cast<Vocabulary&>(f).Command2, Qt::LeftButton); },
        [](Form& f) { QTest::keyClick(&f, Qt::Key_Escape); } },
    { 7, "Question", 7, [](Form& f) { QTest::mouseClick(&static_cast<Question&>(f).Check2(0), Qt::LeftButton); },
        [](Form& f) { QTest::mouseClick(&static_cast<Question&>(f).Command1, Qt::LeftButton); } },
};

} // namespace

// Every sample lesson is tried with each way out, reopening the task each time.
TEST_F(SampleDrillTasksTest, LeavingAnUnfinishedTaskAsksAndOkStays)
{
    for (int n : SampleLessons) {
        for (const LeaveCase& c : LeaveCases) {
            SCOPED_TRACE(testing::Message() << "lesson " << n << ", " << c.window);
            ASSERT_NO_FATAL_FAILURE(openAt(n, c.task));
            // The window is looked up by its name.
            Form* window = LoadedWindow(QString::fromLatin1(c.window));
            ASSERT_TRUE(window);
            ASSERT_NO_FATAL_FAILURE(c.work(*window));
            // The snapshot is taken after the partial work, so OK must leave even that work as it
            // was.
            const QStringList before = Looks(*window);
            // Task 7 ends the lesson, so its text says "lesson" where the other tasks say "task".
            const QString leaveText = QStringLiteral("You haven't finished task %1 yet. Let's finish task %1 now, "
                                                     "otherwise you are unable to do the next %2.")
                                          .arg(c.task)
                                          .arg(c.task == 7 ? QStringLiteral("lesson") : QStringLiteral("task"));

            // OK: the window stays as it was.
            MsgBoxRecorder boxes(vbOK);
            // The recorder was made to answer OK.
            c.leave(*window);
            ASSERT_EQ(boxes.boxes.size(), 1);
            expectBox(boxes.boxes.at(0), leaveText, 65);
            // The same window object must still be loaded, not a fresh one.
            ASSERT_EQ(LoadedWindow(QString::fromLatin1(c.window)), window);
            EXPECT_EQ(Looks(*window), before);
            expectMenusHidden();

            // Cancel: it goes, and the progress stays.
            boxes.queueAnswers({ vbCancel });
            // The second attempt is answered with the queued Cancel.
            c.leave(*window);
            ASSERT_EQ(boxes.boxes.size(), 2);
            expectBox(boxes.boxes.at(1), leaveText, 65);
            EXPECT_FALSE(LoadedWindow(QString::fromLatin1(c.window)));
            // Leaving early never advances the progress file.
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), ProgressBytes(n, c.task));
            expectBackAt(c.focus);
        }
    }
}
