// The listening window of lessons 81-140: its sentences cut from one recording by the timing file, checked against the
// recording's length, each played by its span; the slideshow beside them; bad or missing files answered with a
// message and never a crash; and tasks 1 and 6 worked to their pass, advancing the progress on the frontier.
#include "support/ChooserFixture.h"
#include "support/MsgBoxRecorder.h"
#include "support/QtPrinters.h"
#include "support/Timers.h"
#include "support/TimingFiles.h"

#include "core/Module1.h"
#include "reading/ListeningTV.h"
#include "reading/Notepad.h"
#include "reading/WordsPanel.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <functional>

namespace
{

// Length is the recording length in milliseconds the player reports, shown as 59.0 seconds.
constexpr int Lesson = 95;
constexpr qint32 Length = 59000;

const QStringList Lines = {
    QStringLiteral("我们去学校。"),
    QStringLiteral("他有一本书。我们"), // exactly 8 characters
    QStringLiteral("我们去学校。朋友好"), // 9 characters
    QStringLiteral("我们去学校。"), // repeated
};

// One span per line, in milliseconds; the last ends exactly at Length, and there are gaps between
// 3000 and 3500 and between 20000 and 21000.
const QList<std::pair<qint32, qint32>> Spans = { { 0, 3000 }, { 3500, 9000 }, { 9000, 20000 }, { 21000, 59000 } };

// The fixture writes one lesson's files into the program folder and opens a task from the chooser,
// recording every player command and message box.
class ListeningTVTest : public ChooserFixture
{
protected:
    // The lesson picked with the progress at (progressLesson, progressTask) and its files: the pictures, the timing
    // bytes and the recording.
    void lesson(qint16 progressLesson, qint16 progressTask, const QStringList& lines = Lines, int pictures = 3,
        const std::optional<QByteArray>& timings = TimingBytes(Spans), bool recording = true)
    {
        // The progress given here decides whether finishing a task advances the stored progress.
        pick(Lesson, progressLesson, progressTask);
        TextLines.clear();
        for (const QString& l : lines)
            TextLines.append(l);
        TextLineCount = qint16(lines.size());
        TextTitle = QStringLiteral("第九十五课");
        WordTable.clear();
        WordTable.appendEntry({ QStringLiteral("学校"), QStringLiteral("school"), QStringLiteral("xue2 xiao4") });
        WordTable.appendEntry({ QStringLiteral("朋友"), QStringLiteral("friend"), QStringLiteral("peng2 you0") });
        WordCount = 2;
        // Pictures are numbered 1.jpg upward, each a tiny JPG of its own colour.
        const QString pictureFolder = QStringLiteral("Lessons/Picture/Lesson_%1").arg(Lesson);
        QDir().mkpath(path(pictureFolder));
        QDir().mkpath(path(QStringLiteral("Lessons/Sound")));
        for (int k = 1; k <= pictures; ++k) {
            QImage image(8, 6, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(40 * k, 200, 200));
            ASSERT_TRUE(image.save(path(pictureFolder + QStringLiteral("/%1.jpg").arg(k)), "JPG"));
        }
        // No value means no timing file at all, while an empty array writes an empty file; the
        // cases tell the two apart.
        if (timings)
            writeFile(QStringLiteral("Lessons/Script/Lesson_%1/yeap.zem").arg(Lesson), *timings);
        // The recording's bytes are not real audio; its length comes from setDefaultLength.
        if (recording)
            writeFile(QStringLiteral("Lessons/Sound/%1.mp3").arg(Lesson), QByteArray("mp3"));
        player.setDefaultLength(Length);
    }

    ListeningTV& openTask(int task)
    {
        // Tasks are numbered from 1 but the chooser is opened by a zero-based index.
        open(task - 1);
        ListeningTV* tv = Windows::Loaded<ListeningTV>();
        EXPECT_TRUE(tv);
        return *tv;
    }

    static QStringList items(const ListeningTV& tv)
    {
        QStringList list;
        for (int i = 0; i < tv.Combo2.ListCount(); ++i)
            list.append(tv.Combo2.List(i));
        return list;
    }

    // Progress is stored as the lesson then the task, each as a little-endian 16-bit number: (95,
    // 7) gives bytes 0x5F 0x00 0x07 0x00.
    static QByteArray progressBytes(qint16 lesson, qint16 task)
    {
        QByteArray bytes(4, '\0');
        bytes[0] = char(lesson & 0xFF);
        bytes[1] = char((lesson >> 8) & 0xFF);
        bytes[2] = char(task & 0xFF);
        bytes[3] = char((task >> 8) & 0xFF);
        return bytes;
    }

    // The spans of the plays the window's own player was asked for.
    QList<std::pair<qint32, qint32>> plays(const ListeningTV& tv) const
    {
        QList<std::pair<qint32, qint32>> list;
        for (const MMCommandRecord& r : player.commands(&tv.MMControl1))
            if (r.command == QLatin1String("Play"))
                list.append({ r.from.value_or(-1), r.to.value_or(-1) });
        return list;
    }
};

} // namespace

// The text is the title then numbered lines; the list holds a prompt, two steps and one item per
// sentence, and Label1 shows position over length in seconds.
TEST_F(ListeningTVTest, TheTextListAndSlideshowAreLaidOutFromTheLessonFiles)
{
    lesson(140, 1);
    ListeningTV& tv = openTask(1);
    EXPECT_EQ(tv.Text1.Text(),
        QStringLiteral(
            "第九十五课\r\n1) 我们去学校。\r\n2) 他有一本书。我们\r\n3) 我们去学校。朋友好\r\n4) 我们去学校。"));
    EXPECT_EQ(items(tv),
        QStringList({ QStringLiteral("- Select 请选择 -"), QStringLiteral(" Step 1 "), QStringLiteral(" Step 2 "),
            QStringLiteral("1. 我们去学校。"), QStringLiteral("2. 他有一本书。我们"),
            QStringLiteral("3. 我们去学校。朋友......"), QStringLiteral("4. 我们去学校。") }));
    EXPECT_EQ(tv.Combo2.ListIndex(), 0);
    EXPECT_TRUE(tv.Combo2.isEnabled());
    EXPECT_FALSE(tv.Command5.isEnabled());
    EXPECT_EQ(tv.Label1.Caption(), QStringLiteral("0 / 59.0"));
    EXPECT_EQ(tv.Label3.Caption(), QStringLiteral("Lesson 95"));
    // Three pictures over 59 s plus one.
    EXPECT_EQ(tv.PictureCount, 3);
    // (59 + 1) s over 3 pictures gives 20000 ms per picture.
    EXPECT_EQ(tv.Timer2.Interval(), 20000);
    EXPECT_FALSE(tv.Image1.Picture().isNull());
    EXPECT_EQ(tv.SoundLength, Length);
    EXPECT_EQ(tv.SentenceTimings.size(), 4);
    const QList<MMCommandRecord> commands = player.commands(&tv.MMControl1);
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.first().command, QStringLiteral("Open"));
    EXPECT_TRUE(commands.first().fileName.endsWith(QStringLiteral("Lessons/Sound/95.mp3")));
    // The recording is opened by the window's own player as its first command, with the device
    // type as written.
    EXPECT_EQ(commands.first().deviceType, QStringLiteral("MpegvIDEO"));
}

// Each case pairs damaged or missing files with the box shown during load, the box 800 ms later,
// whether the text is shown and how many timings are read; every case runs in tasks 1 and 6.
TEST_F(ListeningTVTest, BadOrMissingFilesGiveTheirMessageAndNeverACrash)
{
    struct Case {
        const char* name;
        QStringList lines;
        int pictures;
        std::optional<QByteArray> timings;
        bool recording;
        // An empty string means no box.
        const char* atLoad; // the box during load
        const char* later; // the box 800 ms after load
        bool textShown;
        int timingsRead;
    };
    const QByteArray good = TimingBytes(Spans);
    const Case cases[] = {
        { "no timing file", Lines, 3, std::nullopt, true, "", "Some file is missed!", false, 0 },
        { "no first picture", Lines, 0, good, true, "", "Some file is missed!", false, 0 },
        { "start after end", Lines, 3, TimingBytes({ { 0, 3000 }, { 9000, 3500 }, { 9000, 20000 }, { 21000, 59000 } }),
            true, "Error: There is an error in control file!", "", false, 0 },
        { "start equal to end", Lines, 3,
            TimingBytes({ { 0, 3000 }, { 3500, 3500 }, { 9000, 20000 }, { 21000, 59000 } }), true,
            "Error: There is an error in control file!", "", false, 0 },
        { "negative start", Lines, 3, TimingBytes({ { -1, 3000 }, { 3500, 9000 }, { 9000, 20000 }, { 21000, 59000 } }),
            true, "Error: There is an error in control file!", "", false, 0 },
        { "end beyond the recording", Lines, 3,
            TimingBytes({ { 0, 3000 }, { 3500, 9000 }, { 9000, 20000 }, { 21000, 59001 } }), true,
            "Error: There is an error in control file!", "", false, 0 },
        { "text in place of numbers", Lines, 3, QByteArray("0,3000\r\n3500,9000\r\n9000,20000\r\n21000,5"), true,
            "Error: There is an error in control file!", "", false, 0 },
        { "fewer timings than lines", Lines, 3, TimingBytes(Spans.mid(0, 3)), true,
            "Error: File yeap.zem doesn't match file voep.zem!", "", false, 0 },
        { "an empty timing file", Lines, 3, QByteArray(), true, "File yeap.zem is empty!", "", true, 0 },
        { "trailing bytes after the records", Lines, 3, good + QByteArray("12345"), true, "", "", true, 4 },
        { "sentences out of time order", Lines, 3,
            TimingBytes({ { 9000, 20000 }, { 0, 3000 }, { 21000, 59000 }, { 3500, 9000 } }), true, "", "", true, 4 },
        { "no sentences", {}, 3, QByteArray(), true, "", "", true, 0 },
        { "no recording", Lines, 3, good, false, "", "Fsil to find the sound file for the text.", true, 0 },
    };
    // Files left by the previous case are removed first, since lesson() writes only what the case
    // supplies.
    for (int task : { 1, 6 }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(task);
            QDir(path(QStringLiteral("Lessons/Picture"))).removeRecursively();
            QFile::remove(path(QStringLiteral("Lessons/Script/Lesson_%1/yeap.zem").arg(Lesson)));
            QFile::remove(path(QStringLiteral("Lessons/Sound/%1.mp3").arg(Lesson)));
            lesson(140, 7, c.lines, c.pictures, c.timings, c.recording);
            // Every box is answered with Cancel.
            MsgBoxRecorder boxes(vbCancel);
            ListeningTV& tv = openTask(task);
            QStringList shown;
            for (const ShownBox& b : boxes.boxes)
                shown.append(b.text);
            EXPECT_EQ(shown, *c.atLoad ? QStringList { QString::fromUtf8(c.atLoad) } : QStringList());
            EXPECT_EQ(tv.Text1.Text().isEmpty(), !c.textShown);
            EXPECT_EQ(tv.SentenceTimings.size(), c.timingsRead);
            boxes.boxes.clear();
            // Timer4 runs only when a delayed warning is pending; firing it shows that one box and
            // stops the timer.
            ASSERT_EQ(tv.Timer4.Enabled(), *c.later != 0);
            if (*c.later) {
                ASSERT_TRUE(FireTimer(tv.Timer4));
                ASSERT_EQ(boxes.boxes.size(), 1);
                EXPECT_EQ(boxes.boxes.at(0).text, QString::fromUtf8(c.later));
                EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
                EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
                EXPECT_FALSE(tv.Timer4.Enabled());
            }
            // Without the recording the text and the list are disabled, and in task 1 the words
            // panel too.
            if (!c.recording) {
                EXPECT_FALSE(tv.Text1.isEnabled());
                EXPECT_FALSE(tv.Combo2.isEnabled());
                if (task == 1) {
                    EXPECT_FALSE(Windows::Loaded<WordsPanel>()->isEnabled());
                }
            }
            // Task 6 starts only with every sentence's timing read.
            if (task == 6) {
                EXPECT_EQ(tv.Command5.isEnabled(), c.timingsRead > 0);
            }
            // Whatever the learner picks plays nothing that was not read.
            player.clearCommands();
            // Every item is picked and Play clicked where enabled, as a learner might.
            for (int j = 0; j < tv.Combo2.ListCount(); ++j) {
                tv.Combo2.setListIndex(j);
                if (tv.Command5.isEnabled())
                    tv.Command5.click();
            }
            for (const auto& [from, to] : plays(tv)) {
                EXPECT_GE(from, 0);
                EXPECT_LE(to, Length);
            }
            // With no timings, the only play allowed is the whole recording, from 0 to Length.
            if (c.timingsRead == 0) {
                for (const auto& p : plays(tv))
                    EXPECT_EQ(p, std::make_pair(0, Length)) << "a sentence played without its timing";
            }
            // Clicking the picture and unloading must also work when pictures are missing.
            tv.Image1_Click();
            Windows::Unload(&tv);
            EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());
        }
    }
}

// Picking a sentence item selects its text, plays its span, swaps Play for Stop, locks the list
// and starts the position timer until the play ends.
TEST_F(ListeningTVTest, ASentenceIsHighlightedAndPlayedByItsSpanWithTheArrowsAroundIt)
{
    lesson(140, 1);
    ListeningTV& tv = openTask(1);
    struct Step {
        int item;
        const char* selected;
        int selStart;
        bool previous, next;
    };
    // The repeated sentence is highlighted at its first place.
    const Step steps[] = {
        { 3, "我们去学校。", 10, false, true },
        { 4, "他有一本书。我们", 21, true, true },
        { 6, "我们去学校。", 10, true, false },
    };
    // Item numbers are 3 higher than the sentence index, so item 3 plays Spans[0].
    for (const Step& s : steps) {
        SCOPED_TRACE(s.item);
        player.clearCommands();
        tv.Combo2.setListIndex(s.item);
        EXPECT_EQ(tv.Text1.SelText(), QString::fromUtf8(s.selected));
        // Title 5 characters plus CRLF plus "1) " gives 10; the first line adds 6 + 2 and "2) "
        // another 3, giving 21 for the second.
        EXPECT_EQ(tv.Text1.SelStart(), s.selStart);
        EXPECT_EQ(tv.Command2.isEnabled(), s.previous);
        EXPECT_EQ(tv.Command3.isEnabled(), s.next);
        ASSERT_EQ(plays(tv).size(), 1);
        EXPECT_EQ(plays(tv).at(0), Spans.at(s.item - 3));
        EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Stop"));
        EXPECT_FALSE(tv.Combo2.isEnabled());
        EXPECT_TRUE(tv.Timer1.Enabled());
        // A position inside the span lets Timer1 refresh Label1's "position / 59.0".
        player.setPosition(&tv.MMControl1, Spans.at(s.item - 3).first + 1250);
        ASSERT_TRUE(FireTimer(tv.Timer1));
        EXPECT_TRUE(tv.Label1.Caption().endsWith(QStringLiteral(" / 59.0")));
        ASSERT_TRUE(player.finish(&tv.MMControl1));
        EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Play"));
        EXPECT_TRUE(tv.Combo2.isEnabled());
        EXPECT_FALSE(tv.Timer1.Enabled());
    }
    // ">>" on the last item does nothing; "<<" goes back through the click.
    tv.Command3_Click();
    EXPECT_EQ(tv.Combo2.ListIndex(), 6);
    // "<<" from item 6 moves to item 5, which plays Spans[2]; Play then replays that span and a
    // second click stops it.
    tv.Command2.click();
    EXPECT_EQ(tv.Combo2.ListIndex(), 5);
    ASSERT_TRUE(player.finish(&tv.MMControl1));
    // Play again, then Stop.
    player.clearCommands();
    tv.Command5.click();
    EXPECT_EQ(plays(tv), (QList<std::pair<qint32, qint32>> { Spans.at(2) }));
    tv.Command5.click();
    EXPECT_EQ(player.commandNames(&tv.MMControl1).last(), QStringLiteral("Stop"));
    EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(player.isPlaying(&tv.MMControl1));
}

// Step 1 plays the whole recording, with Timer3 moving the highlight with the position and Timer2
// running the slideshow.
TEST_F(ListeningTVTest, StepOneFollowsThePositionAndStepTwoPlaysEachSentenceTwice)
{
    lesson(140, 1);
    ListeningTV& tv = openTask(1);
    tv.Combo2.setListIndex(1);
    EXPECT_EQ(plays(tv).last(), std::make_pair(0, Length));
    EXPECT_TRUE(tv.Timer3.Enabled());
    EXPECT_TRUE(tv.Timer2.Enabled());
    // Before the second sentence's start nothing moves past the first.
    player.setPosition(&tv.MMControl1, 3500);
    ASSERT_TRUE(FireTimer(tv.Timer3));
    // A sentence is taken only once the position passes its start, so 3500 keeps sentence 1 and
    // 3501 moves to sentence 2.
    EXPECT_EQ(tv.Text1.SelStart(), 10);
    player.setPosition(&tv.MMControl1, 3501);
    ASSERT_TRUE(FireTimer(tv.Timer3));
    EXPECT_EQ(tv.Text1.SelText(), QStringLiteral("他有一本书。我们"));
    // The last sentence repeats the first: its first place is highlighted.
    player.setPosition(&tv.MMControl1, 30000);
    ASSERT_TRUE(FireTimer(tv.Timer3));
    EXPECT_EQ(tv.Text1.SelStart(), 10);
    ASSERT_TRUE(player.finish(&tv.MMControl1));
    EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Play"));
    EXPECT_FALSE(tv.Timer3.Enabled());
    EXPECT_FALSE(tv.Timer2.Enabled());
    // At the end the player is stopped and rewound.
    EXPECT_EQ(player.commandNames(&tv.MMControl1).mid(player.commandNames(&tv.MMControl1).size() - 2),
        QStringList({ QStringLiteral("Stop"), QStringLiteral("Prev") }));

    player.clearCommands();
    // Step 2 plays each of the 4 spans twice, 8 plays, each end arming Timer5 for a 500 ms pause
    // before the next.
    tv.Combo2.setListIndex(2);
    for (int play = 0; play < 8; ++play) {
        ASSERT_TRUE(player.finish(&tv.MMControl1)) << play;
        EXPECT_EQ(tv.Timer5.Interval(), 500);
        ASSERT_TRUE(FireTimer(tv.Timer5));
    }
    QList<std::pair<qint32, qint32>> twice;
    for (const auto& span : Spans)
        twice << span << span;
    EXPECT_EQ(plays(tv), twice);
    EXPECT_TRUE(tv.Combo2.isEnabled());
    EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Play"));
    // After Step 2 the list is unlocked, the selection returns to the start and the slideshow
    // stops.
    EXPECT_EQ(tv.Text1.SelStart(), 0);
    EXPECT_FALSE(tv.Timer2.Enabled());
}

// A click moves to the next picture; after 2, two Timer2 ticks pass 3 and wrap to 1 over the three
// pictures.
TEST_F(ListeningTVTest, TheSlideshowCyclesThroughThePicturesAndAClickMovesItOn)
{
    lesson(140, 1);
    ListeningTV& tv = openTask(1);
    EXPECT_EQ(tv.PictureNumber, 1);
    tv.Image1_Click();
    EXPECT_EQ(tv.PictureNumber, 2);
    tv.Combo2.setListIndex(3);
    ASSERT_TRUE(FireTimer(tv.Timer2));
    ASSERT_TRUE(FireTimer(tv.Timer2));
    EXPECT_EQ(tv.PictureNumber, 1);
    tv.Image1_Click();
    EXPECT_EQ(tv.PictureNumber, 2);
    EXPECT_TRUE(tv.Timer2.Enabled());
    ASSERT_TRUE(player.finish(&tv.MMControl1));
    tv.Combo2.setListIndex(1);
    tv.Image1_Click();
    EXPECT_EQ(tv.PictureNumber, 1);
}

// The walk passes only when the opened lesson is the progress lesson; with progress at 140 the
// stored progress stays at (95, 6) and no box appears.
TEST_F(ListeningTVTest, TaskSixWalksTheWordsThenEverySentenceTwiceAndPassesOnTheFrontier)
{
    for (bool frontier : { true, false }) {
        SCOPED_TRACE(frontier);
        writeProgress(Lesson, 6);
        lesson(frontier ? Lesson : 140, 6);
        ListeningTV& tv = openTask(6);
        QPointer<ListeningTV> window(&tv);
        EXPECT_EQ(tv.Label1.Caption(), QStringLiteral("Step 1 / 2"));
        EXPECT_EQ(tv.Command5.Caption(), QStringLiteral("Start"));
        MsgBoxRecorder boxes;
        tv.Command5.click();
        QStringList words;
        int sentencePlays = 0;
        // Each step finishes whatever plays, records the word highlighted while Timer6 runs, or
        // fires the pause timer; the cap of 500 stops a walk that never ends, and the QPointer
        // notices the window being deleted.
        for (int step = 0; step < 500 && window && Windows::IsLoaded<ListeningTV>(); ++step) {
            if (player.isPlaying(&backdrop().MMControl1)) {
                player.finish(&backdrop().MMControl1);
            } else if (player.isPlaying(&tv.MMControl1)) {
                ++sentencePlays;
                player.finish(&tv.MMControl1);
            } else if (tv.Timer6.Running()) {
                words.append(tv.Text1.SelText());
                ASSERT_TRUE(FireTimer(tv.Timer6));
            } else {
                ASSERT_TRUE(FireTimer(tv.Timer5))
                    << "the walk stopped at " << tv.Walk.ScanPos() << " sentence " << tv.SentenceNumber << " item "
                    << tv.Combo2.ListIndex() << " plays " << sentencePlays;
            }
        }
        EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());
        EXPECT_TRUE(words.contains(QStringLiteral("学校")));
        EXPECT_TRUE(words.contains(QStringLiteral("朋友")));
        // Each of the 4 sentences is played twice.
        EXPECT_EQ(sentencePlays, 2 * Lines.size());
        if (frontier) {
            ASSERT_EQ(boxes.boxes.size(), 1);
            EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("You have finished task 6. Let's go on to do task 7."));
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(Lesson, 7));
            // Focus moves to the chooser button for task 7, index 6.
            EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(6));
        } else {
            EXPECT_TRUE(boxes.boxes.isEmpty());
            EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(Lesson, 6));
        }
    }
}

// Leaving during the walk asks in an Advice box; OK keeps the window, Cancel closes it.
TEST_F(ListeningTVTest, LeavingTaskSixEarlyAsksAndOkKeepsTheWalk)
{
    lesson(Lesson, 6);
    ListeningTV& tv = openTask(6);
    tv.Command5.click();
    MsgBoxRecorder boxes(vbOK);
    tv.Command1.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
    EXPECT_TRUE(Windows::IsLoaded<ListeningTV>());
    boxes.queueAnswers({ vbCancel });
    tv.Command1.click();
    EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());
}

TEST_F(ListeningTVTest, TaskOnePassesWithATranslationAndAsksWithoutOne)
{
    writeProgress(Lesson, 1);
    lesson(Lesson, 1);
    ListeningTV& tv = openTask(1);
    MMControl* own = &tv.MMControl1;
    {
        // A translation as short as "We go." draws an Advice box, and OK keeps the window open.
        MsgBoxRecorder boxes(vbOK);
        Windows::Loaded<Notepad>()->Text1.setText(QStringLiteral("We go."));
        tv.Command1.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Advice"));
        EXPECT_TRUE(Windows::IsLoaded<ListeningTV>());
    }
    QString translation = QStringLiteral("We go to school with a friend. ");
    // The translation grows until twice its length reaches the text's length, a length this test
    // expects to pass.
    while (2 * translation.size() < tv.Text1.Text().size())
        translation += QStringLiteral("And so on. ");
    Windows::Loaded<Notepad>()->Text1.setText(translation);
    MsgBoxRecorder boxes;
    tv.Command1.click();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_FALSE(Windows::IsLoaded<ListeningTV>());
    // Passing closes the window and its player, stores progress (95, 2) and focuses the chooser
    // button for task 2.
    EXPECT_EQ(readFile(QStringLiteral("Study.zem")), progressBytes(Lesson, 2));
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(1));
    EXPECT_EQ(player.commandNames(own).last(), QStringLiteral("Close"));
}

// With one sentence, "<<" is disabled on its item 3 but ">>" stays enabled, and clicking it leaves
// the list at item 3.
TEST_F(ListeningTVTest, TaskOneOpensWithItsInstructionAndASingleSentenceKeepsNextEnabled)
{
    lesson(140, 1, { QStringLiteral("我们去学校。") }, 3, TimingBytes({ { 0, 3000 } }));
    ListeningTV& tv = openTask(1);
    EXPECT_EQ(tv.Label2.Caption(),
        QStringLiteral("You task is to translate the text of the lesson into English. Write your translation on the "
                       "Translation panel above and email it to your teacher."));
    tv.show();
    tv.Combo2.setListIndex(3);
    EXPECT_FALSE(tv.Command2.isEnabled());
    EXPECT_TRUE(tv.Command3.isEnabled());
    ASSERT_TRUE(player.finish(&tv.MMControl1));
    QTest::mouseClick(&tv.Command3, Qt::LeftButton);
    EXPECT_EQ(tv.Combo2.ListIndex(), 3);
}
