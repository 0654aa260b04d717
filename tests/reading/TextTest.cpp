// The text window of lessons 1-80: the text laid out as its lines say, one recording per line played with a bar that
// follows and seeks, the read-aloud walk of task 6 paced by the ends of its sounds, and tasks 1 and 6 passed or left
// by the rules every task shares, advancing the progress only on the learner's frontier.
#include "support/ChooserFixture.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"

#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/TaskRules.h"
#include "reading/Expressions_Related.h"
#include "reading/Notepad.h"
#include "reading/Text.h"
#include "reading/WordsPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>

namespace
{

// Each test picks a lesson in the chooser with a given progress, fills the global text and word
// tables, and writes an empty recording per line. It then opens task 1 or task 6 through the
// chooser's buttons and checks the Text window that appears.
class TextTest : public ChooserFixture
{
protected:
    // Lesson n picked in the chooser with the progress at (lesson, task), given its text lines, its new words and a
    // recording for each line.
    void lesson(int n, qint16 progressLesson, qint16 progressTask, const QStringList& lines,
        const QList<std::array<QString, 3>>& words = {}, int recordings = -1)
    {
        // pick sets the chooser's lesson and the progress. The tables filled after it are what the
        // Text window reads as this lesson's lines and words.
        pick(n, progressLesson, progressTask);
        TextLines.clear();
        for (const QString& l : lines)
            TextLines.append(l);
        TextLineCount = qint16(lines.size());
        // The title is the first line. A lesson with no lines gets an empty title, which a test
        // may set back by hand.
        TextTitle = lines.isEmpty() ? QString() : lines.first();
        WordTable.clear();
        for (const auto& w : words)
            WordTable.appendEntry(w);
        WordCount = qint16(words.size());
        // The folder is made even when no recording is written, as when recordings is 0 and the
        // test writes its own file names.
        QDir().mkpath(path(QStringLiteral("Lessons/Sound/Lesson_%1").arg(n)));
        // A negative count means one recording per line, so four lines give 1.wav to 4.wav, all
        // empty.
        for (int k = 1; k <= (recordings < 0 ? lines.size() : recordings); ++k)
            writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/%2.wav").arg(n).arg(k), QByteArray());
    }

    Text& openTask(int task)
    {
        // Chooser buttons count from 0, so task 1 is button 0 and task 6 is button 5.
        open(task - 1);
        Text* text = Windows::Loaded<Text>();
        EXPECT_TRUE(text);
        return *text;
    }

    // The backdrop's player, on which the Text window opens its recordings and syllables.
    MMControl& shared() { return backdrop().MMControl1; }

    // The files opened on the shared player, relative to the program folder.
    QStringList played()
    {
        QStringList files;
        for (const MMCommandRecord& r : player.commands(&shared()))
            if (r.command == QLatin1String("Open"))
                files.append(r.fileName.mid(AppFolder.size()));
        return files;
    }

    static QString selected(Text& t) { return t.Text1.SelText(); }

    // The expected Study.zem contents: lesson, then task, each as a 16-bit little-endian value, so
    // (12, 2) gives 0C 00 02 00.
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

// A title, two lines that open with two blanks, and one line without them; the blanks decide the
// layout checked below.
const QStringList Lines = {
    QStringLiteral("第一课 你好"),
    QStringLiteral("  李明：你好！"),
    QStringLiteral("  王老师：你好！"),
    QStringLiteral("你好吗？"),
};

} // namespace

TEST_F(TextTest, TheTitleIsIndentedAndLinesWithTwoBlanksStartAParagraph)
{
    // In the four-line case the six-character title comes after 44 blanks, a break comes before
    // each line that starts with two blanks, and 你好吗？ runs on without a break. A title of exactly
    // 28 or more characters gets no blanks, and a ten-character title gets 36.
    const struct {
        QStringList lines;
        QString shown;
    } cases[] = {
        { Lines,
            QString(36 + 8, QLatin1Char(' '))
                + QStringLiteral("第一课 你好\r\n  李明：你好！\r\n  王老师：你好！你好吗？") },
        { { QStringLiteral("A title of twenty-eight char"), QStringLiteral("next") },
            QStringLiteral("A title of twenty-eight charnext") },
        { { QStringLiteral("A title longer than twenty-eight"), QStringLiteral("  next") },
            QStringLiteral("A title longer than twenty-eight\r\n  next") },
        { { QStringLiteral("0123456789") }, QString(36, QLatin1Char(' ')) + QStringLiteral("0123456789") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.first().toStdString());
        // With progress at lesson 12 task 1, task 1 of lesson 12 is the frontier.
        lesson(12, 12, 1, c.lines);
        Text& t = openTask(1);
        EXPECT_EQ(t.Text1.Text(), c.shown);
        EXPECT_EQ(t.Label2.Caption(), QStringLiteral("Lesson 12"));
        Windows::Unload<Notepad>();
        t.MayLeave = true;
        ProgressTask = 2; // off the frontier: leaving asks nothing
        Windows::Unload(&t);
    }
}

TEST_F(TextTest, TaskOneListsTheLinesAndPlaysTheOneChosenWithItsArrows)
{
    lesson(12, 12, 1, Lines);
    Text& t = openTask(1);
    // Nothing is chosen yet, so the counter reads 0 of the four lines.
    EXPECT_EQ(t.Label1.Caption(), QStringLiteral("0 / 4"));
    // The list holds a prompt, then one item per line: the line's number, up to its first five
    // characters after the blanks, and dots. 你好吗？ has only four characters.
    ASSERT_EQ(t.Combo1.ListCount(), 5);
    EXPECT_EQ(t.Combo1.List(0), QStringLiteral("- Select 请选择 -"));
    EXPECT_EQ(t.Combo1.List(2), QStringLiteral("2. 李明：你好..."));
    EXPECT_EQ(t.Combo1.List(4), QStringLiteral("4. 你好吗？..."));
    // Task 1 hides Label4 and disables the read-aloud button. At the start only the next arrow
    // works.
    EXPECT_FALSE(t.Label4.Visible());
    EXPECT_FALSE(t.Command5.isEnabled());
    EXPECT_FALSE(t.Command3.isEnabled());
    EXPECT_TRUE(t.Command4.isEnabled());
    // The opener has played line 1 once.
    EXPECT_EQ(played(), QStringList({ "Lessons/Sound/Lesson_12/1.wav" }));
    player.clearCommands();

    const struct {
        const char* click;
        int index;
        bool previous;
        bool next;
        const char* highlight;
    } steps[] = {
        { ">>", 1, false, true, "第一课 你好" },
        { "<<", 1, false, true, "第一课 你好" },
        { ">>", 2, true, true, "李明：你好！" },
        { ">>", 3, true, true, "王老师：你好！" },
        { ">>", 4, true, false, "你好吗？" },
        { ">>", 4, true, false, "你好吗？" },
        { "<<", 3, true, true, "王老师：你好！" },
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.index);
        (QLatin1String(s.click) == QLatin1String("<<") ? t.Command3 : t.Command4).click();
        EXPECT_EQ(t.Combo1.ListIndex(), s.index);
        EXPECT_EQ(t.SentenceNumber, s.index);
        EXPECT_EQ(t.Label1.Caption(), QStringLiteral("%1 / 4").arg(s.index));
        EXPECT_EQ(t.Command3.isEnabled(), s.previous);
        EXPECT_EQ(t.Command4.isEnabled(), s.next);
        // The highlight is the line without its leading blanks.
        EXPECT_EQ(selected(t), QString::fromUtf8(s.highlight));
        // The arrows open the recording as N.WAV, while the opener used 1.wav.
        EXPECT_EQ(played().last(), QStringLiteral("Lessons/Sound/Lesson_12/%1.WAV").arg(s.index));
        // Every play sets the callback code to 2 and starts Timer2, whose ticks move the bar.
        EXPECT_EQ(SoundCallbackCode, 2);
        EXPECT_TRUE(t.Timer2.Enabled());
    }
    // Item 0 takes the highlight away; Playback then plays line 1.
    t.Combo1.setListIndex(0);
    EXPECT_EQ(t.Text1.SelLength(), 0);
    EXPECT_EQ(t.Text1.SelStart(), 1);
    EXPECT_FALSE(t.Command3.isEnabled());
    EXPECT_TRUE(t.Command4.isEnabled());
    t.Command2.click();
    EXPECT_EQ(t.Combo1.ListIndex(), 1);
    EXPECT_EQ(played().last(), QStringLiteral("Lessons/Sound/Lesson_12/1.WAV"));
    // Playback of the line on show plays it again.
    player.clearCommands();
    t.Command2.click();
    EXPECT_EQ(played(), QStringList({ "Lessons/Sound/Lesson_12/1.WAV" }));

    // The end of the recording stops the bar and empties it.
    t.FenPeiTiao1.Common01(3000.0);
    player.finish(&shared());
    EXPECT_FALSE(t.Timer2.Enabled());
    EXPECT_EQ(t.FenPeiTiao1.Value, 13);
}

TEST_F(TextTest, ARepeatedLineIsHighlightedAtItsFirstPlaceAndASingleLineLeavesOnlyNext)
{
    lesson(12, 12, 1, { QStringLiteral("Title"), QStringLiteral("  你好！"), QStringLiteral("  你好！") });
    Text& t = openTask(1);
    // Item 3 is the second 你好！, yet the highlight falls on the first place the text holds it.
    t.Combo1.setListIndex(3);
    EXPECT_EQ(t.Text1.SelStart(), t.Text1.Text().indexOf(QStringLiteral("你好！")));
    Windows::Unload<Notepad>();
    ProgressTask = 2;
    Windows::Unload(&t);

    lesson(12, 12, 1, { QStringLiteral("Only line") });
    Text& single = openTask(1);
    // With one line, choosing it leaves the previous arrow off and the next arrow on, and next
    // goes nowhere.
    single.Combo1.setListIndex(1);
    EXPECT_FALSE(single.Command3.isEnabled());
    EXPECT_TRUE(single.Command4.isEnabled());
    single.Command4.click();
    EXPECT_EQ(single.Combo1.ListIndex(), 1);
}

TEST_F(TextTest, TheBarFollowsTheRecordingAndAPressSeeksWithHalvesToEven)
{
    lesson(12, 12, 1, Lines);
    Text& t = openTask(1);
    float X = 500;
    t.FenPeiTiao1.MouseDown(X);
    // The press may find the opener's single Open, but it adds no seek.
    EXPECT_TRUE(player.commands(&shared()).isEmpty() || played().size() == 1)
        << "nothing plays: the press does nothing";
    player.clearCommands();

    // From here on, every recording opened is reported as 10000 long.
    player.setDefaultLength(10000);
    t.Combo1.setListIndex(2);
    player.setPosition(&shared(), 2500);
    ASSERT_TRUE(FireTimer(t.Timer2));
    // At 2500 of 10000, a tick of Timer2 puts the bar at a quarter of its width.
    EXPECT_EQ(t.FenPeiTiao1.Value, t.FenPeiTiao1.Width() / 4);

    const struct {
        qint32 length;
        float x;
        qint32 from;
    } seeks[] = {
        { 5, float(t.FenPeiTiao1.Width()) / 2, 2 },
        { 7, float(t.FenPeiTiao1.Width()) / 2, 4 },
        { 10000, float(t.FenPeiTiao1.Width()) / 4, 2500 },
    };
    for (const auto& s : seeks) {
        SCOPED_TRACE(s.length);
        player.setDefaultLength(s.length);
        t.Combo1.setListIndex(2);
        player.clearCommands();
        float x = s.x;
        t.FenPeiTiao1.MouseDown(x);
        const QList<MMCommandRecord> commands = player.commands(&shared());
        // A seek is a Stop followed by a Play from the computed point that asks to be notified,
        // which is how the finish still reaches the window.
        ASSERT_EQ(commands.size(), 2);
        EXPECT_EQ(commands.at(0).command, QStringLiteral("Stop"));
        EXPECT_EQ(commands.at(1).command, QStringLiteral("Play"));
        EXPECT_EQ(commands.at(1).from, s.from);
        EXPECT_TRUE(commands.at(1).notify);
    }
    // The restarted play still ends the line.
    player.finish(&shared());
    EXPECT_FALSE(t.Timer2.Enabled());

    // A recording of no length leaves the bar where it stands.
    player.setDefaultLength(0);
    t.Combo1.setListIndex(1);
    t.FenPeiTiao1.Common01(600.0);
    ASSERT_TRUE(FireTimer(t.Timer2));
    EXPECT_EQ(t.FenPeiTiao1.Value, 600);
}

TEST_F(TextTest, RecordingsThatDoNotMatchTheLinesDisableTheWindowAndWarn)
{
    const struct {
        const char* what;
        QStringList files;
        // The lesson has four lines. A missing 3.wav and a fifth file both warn, while names in
        // other letter cases still count as the four recordings.
        bool warns;
    } cases[] = {
        { "a gap", { "1.wav", "2.wav", "4.wav", "5.wav" }, true },
        { "one too many", { "1.wav", "2.wav", "3.wav", "4.wav", "5.wav" }, true },
        { "another case on disk", { "1.WAV", "2.Wav", "3.wav", "4.wav" }, false },
    };
    for (int task : { 1, 6 }) {
        for (const auto& c : cases) {
            SCOPED_TRACE(task);
            SCOPED_TRACE(c.what);
            // The sound folder is emptied and the lesson is written with no recordings, so each
            // row holds exactly the files it lists.
            QDir(path(QStringLiteral("Lessons/Sound/Lesson_12"))).removeRecursively();
            lesson(12, 12, qint16(task), Lines, {}, 0);
            for (const QString& f : c.files)
                writeFile(QStringLiteral("Lessons/Sound/Lesson_12/") + f, QByteArray());
            MsgBoxRecorder boxes;
            Text& t = openTask(task);
            // A mismatch disables the text at once, but the warning appears only when Timer1
            // fires, 1000 ms after opening.
            EXPECT_EQ(t.Timer1.Enabled(), c.warns);
            EXPECT_EQ(t.Text1.isEnabled(), !c.warns);
            // Without a mismatch, only task 1 offers the line list and only task 6 the read-aloud
            // button.
            EXPECT_EQ(t.Combo1.isEnabled(), !c.warns && task == 1);
            EXPECT_EQ(t.Command5.isEnabled(), !c.warns && task == 6);
            if (task == 1) {
                // Task 1 also loads the words panel, which a mismatch disables too.
                EXPECT_EQ(Windows::Loaded<WordsPanel>()->isEnabled(), !c.warns);
            }
            if (c.warns) {
                EXPECT_EQ(t.Timer1.Interval(), 1000);
                ASSERT_TRUE(FireTimer(t.Timer1));
                EXPECT_FALSE(t.Timer1.Enabled());
                ASSERT_EQ(boxes.boxes.size(), 1);
                EXPECT_EQ(boxes.boxes.at(0).text,
                    QStringLiteral("Error: The number of sound files ≠ the number of lines in the script. Check the "
                                   "files, please."));
                EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
                EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
            }
            // The window can still be closed.
            boxes.queueAnswers({ vbCancel });
            EXPECT_TRUE(Windows::Unload(&t));
        }
    }
}

TEST_F(TextTest, ALessonWithoutTextOpensEmptyAfterALessonWithOne)
{
    // Lesson 1 has a text; lesson 2's file is missing, so the tables keep lesson 1's title.
    for (int task : { 1, 6 }) {
        SCOPED_TRACE(task);
        lesson(1, 2, qint16(task), Lines);
        lesson(2, 2, qint16(task), {});
        // Restoring lesson 1's title is what makes lesson 2 open with that title and no lines.
        TextTitle = Lines.first();
        Text& t = openTask(task);
        EXPECT_EQ(t.Text1.Text(), QString());
        EXPECT_FALSE(t.Combo1.isEnabled());
        EXPECT_FALSE(t.Command2.isEnabled());
        EXPECT_FALSE(t.Command5.isEnabled());
        // No lines and no recordings agree, so no warning is armed.
        EXPECT_FALSE(t.Timer1.Enabled());
        // Cancel answers task 6's leave question, and the window closes.
        MsgBoxRecorder boxes(vbCancel);
        EXPECT_TRUE(Windows::Unload(&t));
        // Task 1 closes without a check; task 6 asks, as it was never finished.
        EXPECT_EQ(boxes.boxes.size(), task == 6 ? 1 : 0);
        // Neither task advances the progress, so Study.zem is never written.
        EXPECT_FALSE(exists(QStringLiteral("Study.zem")));
        EXPECT_EQ(ProgressTask, task);
    }
}

TEST_F(TextTest, TaskOnePassesWhenTheTranslationHoldsEnoughMeaningWords)
{
    const QList<std::array<QString, 3>> words = {
        { QStringLiteral("你"), QStringLiteral("you"), QStringLiteral("n.i3") },
        { QStringLiteral("好"), QStringLiteral("good; well"), QStringLiteral("h.ao3") },
        { QStringLiteral("老师"), QStringLiteral("teacher"), QStringLiteral("l.ao3 sh.i1") },
    };
    // The passing translation contains the meaning you and, capitalised, Teacher. The failing one
    // contains none of the three meanings.
    const QString pass = QStringLiteral("Lesson one: hello. Li Ming: hello! Teacher Wang: hello! How are you?");
    const QString fail = QStringLiteral("Lesson one. Li Ming: hi! Mr Wang: hi! Hi there, how are things?");
    const struct {
        const char* what;
        qint16 progressTask;
        QString translation;
        int answer;
        bool closes;
        qint16 taskAfter;
        int focus;
    } cases[] = {
        { "pass on the frontier", 1, pass, vbOK, true, 2, 1 },
        { "fail, staying", 1, fail, vbOK, false, 1, -1 },
        { "fail, leaving", 1, fail, vbCancel, true, 1, 0 },
        { "below the frontier", 3, fail, vbOK, true, 3, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Study.zem is removed first, so finding it afterwards shows that this case advanced the
        // progress.
        QFile::remove(path(QStringLiteral("Study.zem")));
        lesson(12, 12, c.progressTask, Lines, words);
        Text& t = openTask(1);
        QPointer<Text> window(&t);
        Windows::Loaded<Notepad>()->Text1.setText(c.translation);
        MsgBoxRecorder boxes(c.answer);
        EXPECT_EQ(Windows::Unload(&t), c.closes);
        EXPECT_EQ(ProgressTask, c.taskAfter);
        // Only a failing translation on the frontier asks. Below the frontier the window closes
        // without a question.
        const bool asked = c.translation == fail && c.progressTask == 1;
        ASSERT_EQ(boxes.boxes.size(), asked ? 1 : 0);
        if (asked) {
            EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(1));
            EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
            EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + vbOKCancel);
        }
        if (c.taskAfter == 2) {
            // Passing on the frontier writes lesson 12 task 2.
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(12, 2));
        } else {
            EXPECT_FALSE(exists(QStringLiteral("Study.zem")));
        }
        if (c.closes) {
            EXPECT_FALSE(Windows::IsLoaded<Notepad>());
            EXPECT_FALSE(Windows::IsLoaded<WordsPanel>());
            expectMenusBack();
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(c.focus));
            // The translation is kept for the lesson.
            EXPECT_EQ(readFile(QStringLiteral("Translation_12.txt")), (c.translation + "\r\n").toUtf8());
        } else {
            EXPECT_TRUE(window);
            EXPECT_TRUE(Windows::IsLoaded<Notepad>());
            // The window that stayed is closed with Cancel.
            MsgBoxRecorder leave(vbCancel);
            Windows::Unload(&t);
        }
    }
}

TEST_F(TextTest, TheTranslationOfANotepadClosedOnItsOwnIsReadBack)
{
    const QList<std::array<QString, 3>> words
        = { { QStringLiteral("你"), QStringLiteral("you"), QStringLiteral("n.i3") } };
    lesson(12, 12, 1, Lines, words);
    Text& t = openTask(1);
    // The only meaning is you. The Notepad is unloaded before the Text window, so the translation
    // it held must still count when the Text window closes.
    Windows::Loaded<Notepad>()->Text1.setText(QStringLiteral("Are you well, you two? You are, you are!"));
    Windows::Unload<Notepad>();
    EXPECT_TRUE(Windows::Unload(&t));
    EXPECT_EQ(ProgressTask, 2);
}

TEST_F(TextTest, TaskSixWalksTheWordsThenPlaysEveryLineAndPassesOnItsFrontier)
{
    const QStringList lines = { QStringLiteral("你好"), QStringLiteral("  老师好！A") };
    const QList<std::array<QString, 3>> words = {
        { QStringLiteral("你好"), QStringLiteral("hello"), QStringLiteral("n.i3 h.ao3") },
        { QStringLiteral("老师"), QStringLiteral("teacher"), QStringLiteral("l.ao3 sh.i1") },
    };
    // The lesson's vocabulary adds 好, which is walked after the text's two words.
    VocabWords.appendEntry({ QStringLiteral("好"), QStringLiteral(" good ") });
    VocabPinyin.append(QStringLiteral("h.ao3"));
    VocabCount = VocabPinyinCount = LessonVocabCount = 1;
    for (const bool frontier : { true, false }) {
        SCOPED_TRACE(frontier);
        QFile::remove(path(QStringLiteral("Study.zem")));
        // Off the frontier, the progress sits at lesson 13 task 1, past this lesson.
        lesson(12, frontier ? 12 : 13, frontier ? 6 : 1, lines, words);
        Text& t = openTask(6);
        QPointer<Text> window(&t);
        EXPECT_EQ(t.Label1.Caption(), QStringLiteral("1 / 2"));
        EXPECT_TRUE(t.Label4.Visible());
        EXPECT_EQ(t.Label3.Caption(),
            QStringLiteral("Your task is to read aloud the text after the computer teacher. Don't load on the job. It "
                           "is important."));
        EXPECT_FALSE(t.Combo1.isEnabled());
        EXPECT_TRUE(t.Command5.isEnabled());
        Expressions_Related& related = *Windows::Loaded<Expressions_Related>();
        player.clearCommands();

        // Starting the walk disables the button and renames it Stop.
        t.Command5.click();
        EXPECT_FALSE(t.Command5.isEnabled());
        EXPECT_EQ(t.Command5.Caption(), QStringLiteral("Stop"));
        const struct {
            const char* word;
            QStringList sounds;
            int rows;
        } walk[] = {
            { "你好", { "N/ni3", "H/hao3" }, 1 },
            { "老师", { "L/lao3", "S/shi1" }, 1 },
            { "好", { "H/hao3" }, 1 },
        };
        for (const auto& w : walk) {
            SCOPED_TRACE(w.word);
            EXPECT_EQ(selected(t), QString::fromUtf8(w.word));
            EXPECT_EQ(related.Word_Number, w.rows);
            EXPECT_EQ(related.Rows().first().Chinese, QString::fromUtf8(w.word));
            for (const QString& s : w.sounds) {
                ASSERT_FALSE(played().isEmpty());
                EXPECT_EQ(played().last(), QStringLiteral("Phonetic Symbols/") + s + QStringLiteral(".wav"));
                // Timer5 stays off while syllables remain; each finish plays the next one.
                EXPECT_FALSE(t.Timer5.Enabled());
                player.finish(&shared());
            }
            // 3000 ms after the last syllable the walk goes on.
            EXPECT_TRUE(t.Timer5.Enabled());
            EXPECT_EQ(t.Timer5.Interval(), 3000);
            ASSERT_TRUE(FireTimer(t.Timer5));
        }
        // The text is passed: every line is played once, the title first.
        EXPECT_EQ(t.Walk.WalkPhase(), 2);
        EXPECT_EQ(t.Label1.Caption(), QStringLiteral("2 / 2"));
        // The related-words window is emptied once the lines start.
        EXPECT_EQ(related.Word_Number, 0);
        EXPECT_TRUE(related.Rows().isEmpty());
        for (int k = 1; k <= 2; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(played().last(), QStringLiteral("Lessons/Sound/Lesson_12/%1.WAV").arg(k));
            // Line k is selected, without its leading blanks, while its recording plays.
            EXPECT_EQ(selected(t), TrimBlanks(lines.at(k - 1)));
            EXPECT_TRUE(t.Timer2.Enabled());
            player.finish(&shared());
            EXPECT_FALSE(t.Timer2.Enabled());
            MsgBoxRecorder boxes;
            // Timer5 moves on to the next line. After the last line it ends the task, and off the
            // frontier it asks nothing.
            ASSERT_TRUE(FireTimer(t.Timer5));
            if (k == 2) {
                ASSERT_EQ(boxes.boxes.size(), frontier ? 1 : 0);
                if (frontier) {
                    EXPECT_EQ(
                        boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
                    EXPECT_EQ(boxes.boxes.at(0).style, vbInformation);
                    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
                }
            }
        }
        // The window has closed by itself.
        EXPECT_FALSE(Windows::IsLoaded<Text>());
        EXPECT_FALSE(Windows::IsLoaded<Expressions_Related>());
        expectMenusBack();
        if (frontier) {
            // The frontier advances to lesson 12 task 7, and task 7's chooser button, index 6,
            // takes the focus.
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(12, 7));
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(6));
        } else {
            EXPECT_FALSE(exists(QStringLiteral("Study.zem")));
        }
    }
}

TEST_F(TextTest, LeavingAnUnfinishedReadAloudOnTheFrontierAsks)
{
    lesson(12, 12, 6, Lines);
    Text& t = openTask(6);
    t.Command5.click();
    MsgBoxRecorder boxes;
    // The first answer, OK, keeps the window and the walk going; the second, Cancel, then leaves.
    boxes.queueAnswers({ vbOK, vbCancel });
    EXPECT_FALSE(Windows::Unload(&t));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, LeaveText(6));
    EXPECT_EQ(t.Command5.Caption(), QStringLiteral("Stop"));
    EXPECT_TRUE(Windows::Unload(&t));
    // Leaving early keeps the progress at task 6 and puts the focus on its button, index 5.
    EXPECT_EQ(ProgressTask, 6);
    EXPECT_FALSE(exists(QStringLiteral("Study.zem")));
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(5));
}

TEST_F(TextTest, AWalkedWordWithNothingToSpeakGoesOnAfterThePause)
{
    // The entry's pinyin has no syllable for the word.
    lesson(12, 12, 6, { QStringLiteral("你们") }, { { QStringLiteral("你们"), QStringLiteral("you"), QString() } });
    Text& t = openTask(6);
    player.clearCommands();
    t.Command5.click();
    // The word is selected and no syllable plays, so the 3000 ms pause starts at once.
    EXPECT_EQ(selected(t), QStringLiteral("你们"));
    EXPECT_TRUE(played().isEmpty());
    EXPECT_TRUE(t.Timer5.Enabled());
    ASSERT_TRUE(FireTimer(t.Timer5));
    // Firing the pause moves the walk on to the lines, which is phase 2.
    EXPECT_EQ(t.Walk.WalkPhase(), 2);
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&t);
}

TEST_F(TextTest, TheTextOpensAtItsFirstLineInBothTasks)
{
    // The title and twelve copies of a long line make up a text that is checked to open at its top
    // rather than at some later line.
    QStringList lines { QStringLiteral("第二课 你叫什么名字") };
    for (int k = 1; k <= 12; ++k)
        lines << QStringLiteral("  张文：你好！我叫张文。你叫什么名字？");
    for (int task : { 6, 1 }) {
        SCOPED_TRACE(task);
        // With progress at lesson 3, lesson 2 is below the frontier in both tasks.
        lesson(2, 3, 1, lines);
        Text& t = openTask(task);
        ASSERT_TRUE(t.isVisible());
        // Pending events run first, so any layout or scrolling caused by opening has happened
        // before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(t.Text1.verticalScrollBar()->value(), 0);
        // The block at the top-left of the box is block 0, the title.
        EXPECT_EQ(t.Text1.cursorForPosition(QPoint(4, 4)).blockNumber(), 0);
        t.close();
    }
}
