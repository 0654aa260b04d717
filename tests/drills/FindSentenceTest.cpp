// The sentence-finding task: the sentence heard is in one of three boxes, the others change two of its characters
// round (never a mark, a blank or a digit), the changed ones are bracketed after an answer, and the run passes at
// 80 on the frontier; a listening lesson plays each sentence's span of its recording, and bad timings stop the run.
#include "DrillsFixture.h"

#include "core/ui/TaskRules.h"
#include "drills/FindSentence.h"
#include "drills/SentenceSwap.h"
#include "platform/base/Random.h"
#include "support/TimingFiles.h"

#include <QPointer>
#include <QTest>

#include <random>

namespace
{

// Fixture for the sentence-finding window: it loads lesson text, seeds the random draws, writes
// recording files and answers through the window's own buttons.
class FindSentenceTest : public DrillsFixture
{
protected:
    // Picks the lesson and task, copies each line into the text table in order, opens task 5 and
    // returns the loaded window. The reference dangles once the window is unloaded, so each test
    // reopens before reusing it.
    FindSentence& open(int n, qint16 lesson, qint16 task, const QStringList& lines)
    {
        pick(n, lesson, task);
        Array1<QString> a;
        for (const QString& l : lines)
            a.append(l);
        SetTable(TextLines, TextLineCount, std::move(a));
        openTask(5);
        return *Windows::Loaded<FindSentence>();
    }

    // The engine sits in a shared_ptr so the copied lambda keeps it alive after seed returns. Each
    // draw is uniform in [0, 1), and the same seed repeats the same draws, so the placing and the
    // changed characters are reproducible.
    void seed(unsigned s)
    {
        auto engine = std::make_shared<std::mt19937>(s);
        SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    }

    // Writes recordings 1 through count for lesson n, each holding only the four bytes "RIFF". A
    // count of 0 writes none.
    void recordings(int n, int count)
    {
        for (int i = 1; i <= count; ++i)
            writeFile(QStringLiteral("Lessons/Sound/Lesson_%1/%2.wav").arg(n).arg(i), QByteArray("RIFF"));
    }

    // Counts opening brackets only; a box holding a changed sentence shows 2, one for each changed
    // character.
    static int bracketCount(const QString& s) { return int(s.count(QStringLiteral("【"))); }

    // Answers right or wrong and goes on to the next sentence.
    static void answer(FindSentence& w, bool right, bool next = true)
    {
        // A wrong answer takes the next box round, so it is never the right one: RightBox 2 gives
        // box 0. Each click is asserted enabled first, so a button left disabled fails here rather
        // than being clicked silently.
        const int k = right ? w.RightBox : (w.RightBox + 1) % 3;
        ASSERT_TRUE(w.Command2(k).isEnabled());
        w.Command2(k).click();
        if (next) {
            ASSERT_TRUE(w.Command4.isEnabled());
            w.Command4.click();
        }
    }
};

// Ten characters ending in a full stop, with many different Chinese characters to change round.
const QString Sentence = QStringLiteral("我每天早上七点起床。");

} // namespace

// Checks the changing-round helper on its own, without a window: it swaps two different swappable
// characters and leaves everything else as it was.
TEST(SentenceSwapTest, TwoDifferentCharactersChangeRoundButNeverMarksBlanksOrDigits)
{
    auto engine = std::make_shared<std::mt19937>(11);
    SetRandomSource([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    // The inputs mix digits, marks, blanks and repeated characters. In "一一一二" the only possible
    // swap puts 二 in place of one 一, and in "ab" the two letters must change places.
    for (const QString& s : { QStringLiteral("我有3本书，你呢？"), QStringLiteral("李明：“你好！” - 12 点。"),
             QStringLiteral("一一一二"), QStringLiteral("ab") }) {
        for (int n = 0; n < 200; ++n) {
            const QString d = SwapTwo(s);
            // A swap never changes the length.
            ASSERT_EQ(d.size(), s.size());
            QList<int> changed;
            for (int i = 0; i < s.size(); ++i) {
                if (d.at(i) != s.at(i))
                    changed.append(i);
            }
            ASSERT_EQ(changed.size(), 2) << d.toStdString();
            // The first changed position now holds what the second held, so the change is a swap
            // rather than a replacement.
            EXPECT_EQ(d.at(changed.at(0)), s.at(changed.at(1)));
            for (int i : changed)
                EXPECT_TRUE(Swappable(s.at(i)));
        }
    }
    // Nothing to change round: the sentence comes back at once.
    for (const QString& s : { QStringLiteral("哈哈哈哈。"), QStringLiteral("1234，。"), QString() }) {
        EXPECT_FALSE(CanSwap(s));
        EXPECT_EQ(SwapTwo(s), s);
    }
    // Full-width and ASCII marks, the blank and both half-width and full-width digits are never
    // swappable.
    for (QChar c : QStringLiteral("，。；！.？、“”（）- ：0９"))
        EXPECT_FALSE(Swappable(c)) << int(c.unicode());
    // Clears the random source so later tests do not draw from this engine.
    SetRandomSource({});
}

// Before Start only Start and Close can be used; the boxes are empty and the bar timer is off.
TEST_F(FindSentenceTest, OpensWithOnlyStartAndClose)
{
    FindSentence& w = open(12, 12, 5, { Sentence });
    EXPECT_TRUE(HideExamples);
    EXPECT_TRUE(w.Command5.isEnabled());
    EXPECT_TRUE(w.Command1.isEnabled());
    EXPECT_FALSE(w.Command3.isEnabled());
    EXPECT_FALSE(w.Command4.isEnabled());
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(w.Command2(k).isEnabled());
        EXPECT_TRUE(w.Text1(k).Text().isEmpty());
    }
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.MMControl1.DeviceType(), QStringLiteral("WaveAudio"));
    // Cancel is the reply to any box raised while unloading.
    MsgBoxRecorder boxes(vbCancel);
    Windows::Unload(&w);
}

TEST_F(FindSentenceTest, EachSentenceIsHeardAndFoundAmongTwoWithCharactersChangedRound)
{
    seed(1);
    recordings(12, 4);
    QFile::remove(path(QStringLiteral("Lessons/Sound/Lesson_12/4.wav")));
    // Line 3 has three Chinese characters and line 5 no two different ones: neither is asked.
    FindSentence& w = open(12, 12, 6,
        { QStringLiteral("第一课 你好"), QStringLiteral("  李明：你好！"), QStringLiteral("你呢？"),
            QStringLiteral("我有3本书。"), QStringLiteral("哈哈哈哈。") });
    MsgBoxRecorder boxes;
    w.Command5.click();
    EXPECT_FALSE(w.Command5.isEnabled());
    EXPECT_EQ(w.SentenceIndex, 1);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("1"));
    // The right box holds the line exactly as written, leading blanks trimmed.
    EXPECT_EQ(w.Text1(w.RightBox).Text(), QStringLiteral("第一课 你好"));
    // The recording is picked by text line number, not by question number.
    EXPECT_EQ(w.MMControl1.FileName(), AppFolder + QStringLiteral("Lessons/Sound/Lesson_12/1.wav"));
    EXPECT_TRUE(player.isPlaying(&w.MMControl1));
    EXPECT_TRUE(w.Timer1.Enabled());
    EXPECT_EQ(w.Timer1.Interval(), 40);
    EXPECT_TRUE(w.Command3.isEnabled());
    EXPECT_FALSE(w.Command4.isEnabled());

    answer(w, true, false);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("Right  正确!"));
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Sound/right.WAV"));
    // The rate is right answers over questions asked, as a whole percentage: 1/1 gives 100, then
    // 1/2 gives 50 and 2/3 gives 67.
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("100"));
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_FALSE(w.Command3.isEnabled());
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(w.Command2(k).isEnabled());
        // After an answer the two wrong boxes show their two changed characters in brackets; the
        // right box shows none.
        EXPECT_EQ(bracketCount(w.Text1(k).Text()), k == w.RightBox ? 0 : 2) << w.Text1(k).Text().toStdString();
        // The blank between lesson and title never moves.
        EXPECT_TRUE(w.Text1(k).Text().contains(QLatin1Char(' ')));
    }
    // The sound keeps playing after an answer; the bar stops.
    EXPECT_TRUE(player.isPlaying(&w.MMControl1));
    w.Command4.click();
    EXPECT_EQ(w.SentenceIndex, 2);
    EXPECT_EQ(w.Text1(w.RightBox).Text(), QStringLiteral("李明：你好！"));
    // Going on clears the right or wrong feedback.
    EXPECT_TRUE(w.Label2.Caption().isEmpty());
    answer(w, false, false);
    EXPECT_EQ(w.Label2.Caption(), QStringLiteral("Wrong  不对!"));
    EXPECT_EQ(backdrop().MMControl1.FileName(), AppFolder + QStringLiteral("Sound/wrong.WAV"));
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("50"));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(bracketCount(w.Text1(k).Text()), k == w.RightBox ? 0 : 2);
    w.Command4.click();

    // Line 4's recording is missing: the learner is told and the sentence is asked silently, its bar left empty.
    EXPECT_EQ(w.SentenceIndex, 4);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("3"));
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("There is no sound file for this sentence."));
    EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    ASSERT_TRUE(w.Timer1.Enabled());
    // Running the timer once with no sound playing turns it off.
    fire(w.Timer1);
    EXPECT_FALSE(w.Timer1.Enabled());
    // The same value the bar takes when playback finishes in the next test.
    EXPECT_EQ(w.FenPeiTiao1.Value, 13);
    // The digit and the mark stand where they stood in every box.
    for (int k = 0; k < 3; ++k) {
        // In "我有3本书。" the digit sits at index 2 and the full stop at index 5; neither may move in
        // any box.
        EXPECT_EQ(w.Text1(k).Text().at(2), QLatin1Char('3'));
        EXPECT_EQ(w.Text1(k).Text().at(5), QChar(0x3002));
    }
    // The last line is not asked, so this answer ends the run; going on is requested but finds
    // nothing more.
    answer(w, true);
    // Not on the frontier: the run ends quietly and can be started again.
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(w.Command5.isEnabled());
    EXPECT_FALSE(w.Command4.isEnabled());
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(w.Text1(k).Text().isEmpty());
    // Two right answers out of three questions shown as 67.
    EXPECT_EQ(w.Label4.Caption(), QStringLiteral("67"));
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(FindSentenceTest, TheBarFollowsTheSentenceAndEmptiesAtItsEnd)
{
    seed(2);
    recordings(12, 1);
    // A 4000 ms recording: a position of 1000 is a quarter of the way, so the bar fills a quarter
    // of its width.
    player.setLength(path(QStringLiteral("Lessons/Sound/Lesson_12/1.wav")), 4000);
    FindSentence& w = open(12, 12, 6, { Sentence });
    w.Command5.click();
    player.setPosition(&w.MMControl1, 1000);
    fire(w.Timer1);
    EXPECT_EQ(w.FenPeiTiao1.Value, w.FenPeiTiao1.Width() / 4);
    // Playback starts the sentence again from its beginning.
    player.finish(&w.MMControl1);
    EXPECT_FALSE(w.Timer1.Enabled());
    EXPECT_EQ(w.FenPeiTiao1.Value, 13);
    // Commands are cleared so that only those sent by replaying are checked.
    player.clearCommands();
    w.Command3.click();
    EXPECT_EQ(player.commandNames(&w.MMControl1), QStringList({ "Prev", "Play" }));
    EXPECT_TRUE(w.Timer1.Enabled());
    // Unloading mid-run may raise a box, so a recorder is in place first.
    MsgBoxRecorder boxes;
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(FindSentenceTest, TheRightSentenceGoesToTheBoxTheDrawsGive)
{
    // A table of placing draws: the first draw alone decides box 0, and otherwise the second picks
    // between boxes 1 and 2. Here a first draw of 0.2 or less gives box 0, while 0.4 or 0.7 leaves
    // 0.0 for box 1 and 0.6 for box 2.
    struct Case {
        double first;
        double second;
        int box;
    } cases[]
        = { { 0.0, 0.0, 0 }, { 0.2, 0.9, 0 }, { 0.4, 0.0, 1 }, { 0.4, 0.6, 2 }, { 0.7, 0.0, 1 }, { 0.7, 0.6, 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        SCOPED_TRACE(c.second);
        // Each of the three changed sentences takes the first two characters; then the two placing draws.
        QList<double> draws = { 0.0, 0.3, 0.0, 0.3, 0.0, 0.3, c.first, c.second };
        // The lambda takes draws by reference and gives 0.0 once the list is empty. The check at
        // the end of the loop proves that exactly the eight listed draws were used.
        SetRandomSource([&draws] { return draws.isEmpty() ? 0.0 : draws.takeFirst(); });
        FindSentence& w = open(12, 12, 6, { QStringLiteral("一二三四") });
        MsgBoxRecorder boxes;
        w.Command5.click();
        EXPECT_EQ(w.RightBox, c.box);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(w.Text1(k).Text(), k == c.box ? QStringLiteral("一二三四") : QStringLiteral("二一三四"));
        EXPECT_TRUE(draws.isEmpty());
        ASSERT_TRUE(Windows::Unload(&w));
    }

    // Over many sentences each box holds the right one about a third of the time.
    seed(7);
    // 300 identical lines with half the answers right; a fair placing puts about 100 in each box,
    // and every box must pass 80.
    FindSentence& w = open(12, 12, 6, QStringList(300, QStringLiteral("我们都是学生。")));
    MsgBoxRecorder boxes;
    w.Command5.click();
    int inBox[3] = {};
    for (int q = 0; q < 300; ++q) {
        ++inBox[w.RightBox];
        answer(w, q % 2 == 0);
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(inBox[k], 80) << k;
    ASSERT_TRUE(Windows::Unload(&w));
}

TEST_F(FindSentenceTest, OnTheFrontierARunPassesAt80)
{
    struct Case {
        int right;
        int asked;
        const char* rate;
        bool passes;
    } cases[] = { { 4, 5, "80", true }, { 7, 9, "78", false }, { 0, 0, "", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        seed(3);
        QStringList lines(c.asked, Sentence);
        if (c.asked == 0)
            lines = { QStringLiteral("你好。"), QStringLiteral("Hello!") };
        recordings(12, c.asked);
        FindSentence& w = open(12, 12, 5, lines);
        // The QPointer shows whether the result box closed the window.
        const QPointer<FindSentence> guard(&w);
        // Cancel at the result box keeps the window open, so its rate and buttons can be checked.
        MsgBoxRecorder boxes(vbCancel);
        w.Command5.click();
        for (int q = 0; q < c.asked; ++q)
            answer(w, q < c.right);
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, c.passes ? PassText(5) : FailText(5));
        EXPECT_EQ(boxes.boxes.at(0).style, vbInformation + (c.passes ? vbOKCancel : vbOKOnly));
        // A progress file holding task 6 of lesson 12 is written only on a pass.
        EXPECT_EQ(readFile("Study.zem"), c.passes ? progressBytes(12, 6) : QByteArray());
        ASSERT_TRUE(guard);
        EXPECT_EQ(w.Label4.Caption(), QString::fromLatin1(c.rate));
        EXPECT_TRUE(w.Command5.isEnabled());
        // After a pass, unloading asks nothing more. After a failure it raises one more box,
        // answered here with Cancel.
        boxes.queueAnswers({ vbCancel });
        ASSERT_TRUE(Windows::Unload(&w));
        EXPECT_EQ(boxes.boxes.size(), c.passes ? 1 : 2);
        // The progress file is removed so each case starts without one.
        QFile::remove(path(QStringLiteral("Study.zem")));
    }

    // Passed with OK: the window closes at once.
    seed(3);
    FindSentence& w = open(12, 12, 5, { Sentence });
    // OK at the pass box closes the window, moves progress to task 6 and gives the menus back with
    // focus on the chooser's fifth button.
    MsgBoxRecorder boxes(vbOK);
    w.Command5.click();
    answer(w, true);
    EXPECT_FALSE(Windows::IsLoaded<FindSentence>());
    EXPECT_EQ(ProgressTask, 6);
    expectMenusBack();
    EXPECT_EQ(chooser().focusWidget(), &chooser().Command1(5));
}

TEST_F(FindSentenceTest, AListeningLessonPlaysEachSentencesSpanOfItsRecording)
{
    seed(4);
    // Lesson 85 uses one mp3 recording for all its lines, with a timing file giving each line's
    // start and end in milliseconds.
    writeFile(QStringLiteral("Lessons/Sound/85.mp3"), QByteArray("ID3"));
    player.setLength(path(QStringLiteral("Lessons/Sound/85.mp3")), 9000);
    writeFile(QStringLiteral("Lessons/Script/Lesson_85/yeap.zem"), TimingBytes({ { 500, 3000 }, { 3000, 4000 } }));
    FindSentence& w = open(85, 85, 6, { Sentence, QStringLiteral("你呢？"), QStringLiteral("我先喝一杯牛奶。") });
    EXPECT_EQ(w.MMControl1.DeviceType(), QStringLiteral("MpegVideo"));
    MsgBoxRecorder boxes;
    // Three text lines, two timings: the run does not start.
    w.Command5.click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Error: File yeap.zem doesn't match file voep.zem!"));
    EXPECT_FALSE(w.Command5.isEnabled());
    EXPECT_FALSE(w.Command2(0).isEnabled());
    EXPECT_TRUE(w.Text1(0).Text().isEmpty());
    ASSERT_TRUE(Windows::Unload(&w));

    // One span per line: 500–3000, 3000–4000 and 4000–8000.
    writeFile(QStringLiteral("Lessons/Script/Lesson_85/yeap.zem"),
        TimingBytes({ { 500, 3000 }, { 3000, 4000 }, { 4000, 8000 } }));
    FindSentence& v = open(85, 85, 6, { Sentence, QStringLiteral("你呢？"), QStringLiteral("我先喝一杯牛奶。") });
    v.Command5.click();
    EXPECT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(v.MMControl1.FileName(), AppFolder + QStringLiteral("Lessons/Sound/85.mp3"));
    EXPECT_EQ(player.playFrom(&v.MMControl1), 500);
    EXPECT_EQ(player.playTo(&v.MMControl1), 3000);
    // Halfway through the first span: (1750 − 500) / (3000 − 500) = 0.5, so the bar shows half its
    // width.
    player.setPosition(&v.MMControl1, 1750);
    fire(v.Timer1);
    EXPECT_EQ(v.FenPeiTiao1.Value, v.FenPeiTiao1.Width() / 2);
    answer(v, true);
    // Line 2 is too short; line 3 plays its own span on the recording that stayed open.
    EXPECT_EQ(v.SentenceIndex, 3);
    EXPECT_EQ(player.playFrom(&v.MMControl1), 4000);
    EXPECT_EQ(player.playTo(&v.MMControl1), 8000);
    // The recording is opened only once across the sentences.
    EXPECT_EQ(player.commandNames(&v.MMControl1).count(QStringLiteral("Open")), 1);
    player.clearCommands();
    v.Command3.click();
    // Replaying here sends only Play, which starts again from the span's beginning, not Prev.
    EXPECT_EQ(player.commandNames(&v.MMControl1), QStringList({ "Play" }));
    EXPECT_EQ(player.playFrom(&v.MMControl1), 4000);
    ASSERT_TRUE(Windows::Unload(&v));
}

TEST_F(FindSentenceTest, AListeningLessonWithoutGoodFilesSaysWhyAndAsksNothing)
{
    const QString timings = QStringLiteral("Lessons/Script/Lesson_85/yeap.zem");
    struct Case {
        const char* name;
        bool recording;
        // Each case names the file problem and the message it must bring up.
        QByteArray file; // empty: no file
        const char* message;
    } cases[] = {
        { "no recording", false, TimingBytes({ { 0, 1000 } }), "There is no sound file for this sentence." },
        { "no timing file", true, QByteArray(), "File yeap.zem is empty!" },
        { "a span past the recording's end", true, TimingBytes({ { 0, 9001 } }),
            "Error: There is an error in control file!" },
        { "a span that ends where it starts", true, TimingBytes({ { 100, 100 } }),
            "Error: There is an error in control file!" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(QStringLiteral("Lessons/Sound/85.mp3")));
        QFile::remove(path(timings));
        if (c.recording)
            writeFile(QStringLiteral("Lessons/Sound/85.mp3"), QByteArray("ID3"));
        // The length is set even when no recording is written, so the missing-file case alone
        // brings up its message.
        player.setLength(path(QStringLiteral("Lessons/Sound/85.mp3")), 9000);
        if (!c.file.isEmpty())
            writeFile(timings, c.file);
        FindSentence& w = open(85, 85, 5, { Sentence });
        MsgBoxRecorder boxes(vbCancel);
        w.Command5.click();
        ASSERT_EQ(boxes.boxes.size(), 1);
        EXPECT_EQ(boxes.boxes.at(0).text, QString::fromUtf8(c.message));
        EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
        EXPECT_FALSE(w.Command5.isEnabled());
        EXPECT_FALSE(w.Command3.isEnabled());
        EXPECT_FALSE(w.Timer1.Enabled());
        // No question is counted when the files fail.
        EXPECT_EQ(w.QuestionNumber, 0);
        // Reading made no file.
        EXPECT_EQ(exists(timings), !c.file.isEmpty());
        // Leaving asks, as the task is not done.
        ASSERT_TRUE(Windows::Unload(&w));
        // The first box is the file message and the second is the question on leaving.
        EXPECT_EQ(boxes.boxes.size(), 2);
    }
}
