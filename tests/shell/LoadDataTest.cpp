// The loading window reads titles, vocabulary and example sentences and indexes the characters in first-met order.
#include "shell/LoadData.h"
#include "core/BuildInfo.h"
#include "core/Module1.h"
#include "core/ui/Sound.h"
#include "course/maker/DataFileEncoder.h"
#include "platform/base/Paths.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/Windows.h"
#include "support/FakePlayer.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"
#include "support/Timers.h"

#include <QFontMetrics>
#include <QPointer>
#include <QStringList>

namespace
{

// Data files are written through EncodeDataFile with a tag and a seeded MakerRandom, so the same
// bytes are produced on every run. The static helpers read the global tables that LoadData fills.
class LoadDataTest : public ProgramFixture
{
protected:
    // The welcome phrase is queued and its first syllable opened and played on the shared player.
    void expectWelcomeStarted(const FakePlayer& fake, const MMControl& player)
    {
        // PlayQueue is addressed as (row, position), both from 1. Row 1 holds the welcome phrase's
        // seven syllables, from huan1 at position 1 to li4 at position 7, with playback at the
        // first.
        EXPECT_EQ(PlayQueueCount, 7);
        ASSERT_GE(PlayQueue.entries(), 1);
        EXPECT_EQ(PlayQueue(1, 1), QStringLiteral("huan1"));
        EXPECT_EQ(PlayQueue(1, 7), QStringLiteral("li4"));
        EXPECT_EQ(PlayQueuePos, 1);
        EXPECT_EQ(SoundCallbackCode, 15);
        // Only one Open is expected: just the first syllable's file is opened when loading ends.
        QStringList opened;
        for (const MMCommandRecord& r : fake.commands(&player)) {
            if (r.command == QLatin1String("Open"))
                opened << r.fileName;
        }
        ASSERT_EQ(opened.size(), 1);
        // Both sides pass through ResolvePath, so they are compared as the files they resolve to,
        // not as spelled.
        EXPECT_EQ(ResolvePath(opened.at(0)), ResolvePath(path(QStringLiteral("Phonetic Symbols/H/huan1.wav"))));
        EXPECT_EQ(fake.commandNames(&player).last(), QStringLiteral("Play"));
    }

    // Lines are joined with '\n' and no final break. The tag depends on the file kind: RW for
    // lesson words, VO for vocabulary, RT for lesson texts and the title file.
    void writeData(const QString& relative, const QStringList& lines, const char* tag)
    {
        writeFile(relative, EncodeDataFile(lines.join(QLatin1Char('\n')), QString::fromLatin1(tag), m_random));
    }
    void writeWords(int lesson, const QStringList& lines)
    {
        writeData(QStringLiteral("Lessons/Script/Lesson_%1/icwp.zem").arg(lesson), lines, "RW");
    }
    void writeText(int lesson, const QStringList& lines)
    {
        writeData(QStringLiteral("Lessons/Script/Lesson_%1/lifr.zem").arg(lesson), lines, "RT");
    }
    void writeVocabulary(int file, const QStringList& lines)
    {
        writeData(QStringLiteral("Vocabulary/ci%1.zem").arg(file), lines, "VO");
    }
    void writeTitles(const QStringList& lines) { writeData(QStringLiteral("Lessons/Title.zem"), lines, "RT"); }

    // The vocabulary as BuildCharacterIndex finds it: (pinyin, Chinese) per entry.
    static void setVocabulary(const QList<QPair<QString, QString>>& entries)
    {
        // The tables are filled directly, bypassing files. Each entry gets English " x " and
        // source (2, 1). Entries are appended to whatever is already there, so callers that reuse
        // the tables run ResetProgramState first.
        for (const auto& [pinyin, chinese] : entries) {
            VocabPinyin.append(pinyin);
            VocabWords.appendEntry({ chinese, QStringLiteral(" x ") });
            VocabSource.appendEntry({ 2, 1 });
        }
        VocabCount = VocabPinyinCount = qint16(entries.size());
    }

    // Searches the index linearly. Each reading becomes six fields joined by '|': letter, dotted,
    // syllable, tone, sound tone, source tone, e.g. "m|m.a|ma|0|1|0". A character that is not
    // indexed gives an empty list.
    static QStringList readingsOf(QChar c)
    {
        for (const CharacterEntry& entry : CharacterIndex) {
            if (entry.Char == QString(c)) {
                QStringList list;
                for (const CharReading& r : entry.Readings)
                    list << QStringList { r.Letter, r.Dotted, r.Syllable, r.Tone, r.SoundTone, r.SourceTone }.join(
                        QLatin1Char('|'));
                EXPECT_EQ(entry.ReadingCount, list.size());
                return list;
            }
        }
        return {};
    }

    // Concatenating in index order shows both which characters were indexed and the order they
    // were met in. CharacterCount must agree with the list's size.
    static QString indexedCharacters()
    {
        QString chars;
        for (const CharacterEntry& entry : CharacterIndex)
            chars += entry.Char;
        EXPECT_EQ(CharacterCount, CharacterIndex.size());
        return chars;
    }

    MakerRandom m_random { 7 };
};

// Loading the window alone only designs it and arms the timer. All sizes are in twips, and label
// index 1 does not exist in the control array.
TEST_F(LoadDataTest, DesignAndLoadSwitchTimer1On)
{
    LoadData& window = Windows::Load<LoadData>();
    EXPECT_TRUE(window.Timer1.Enabled());
    EXPECT_EQ(window.Timer1.Interval(), 200);
    EXPECT_EQ(window.ScaleWidth(), 4920);
    EXPECT_EQ(window.ScaleHeight(), 5310);

    struct Expected {
        int index;
        QString caption;
        int left, top, width, height;
    };
    const Expected labels[] = {
        { 0, QStringLiteral("Loading data ...."), 510, 480, 1695, 300 },
        { 2, QStringLiteral("Step 1: loading Chinese vocabulary"), 570, 990, 2505, 195 },
        { 3, QStringLiteral("Step 2: loading sample sentences"), 570, 1980, 2385, 195 },
        { 4, QStringLiteral("Step 3: loading Chinese words (characters)"), 570, 2970, 3030, 195 },
    };
    for (const Expected& e : labels) {
        ASSERT_TRUE(window.Label1.Exists(e.index)) << e.index;
        const Label* label = &window.Label1(e.index);
        EXPECT_EQ(label->Caption(), e.caption);
        // Left, top and height must match the design exactly. The width is checked only as a lower
        // bound below.
        EXPECT_EQ(
            QList<int>({ label->Left(), label->Top(), label->Height() }), QList<int>({ e.left, e.top, e.height }));
        // The designed width, or wider where the font needs it to show the whole caption.
        EXPECT_GE(label->Width(), e.width);
        // The caption's advance is in pixels, so the label's width is converted from twips before
        // comparing.
        EXPECT_GE(TwipsToPixels(label->Width()), QFontMetrics(label->font()).horizontalAdvance(e.caption));
    }
    EXPECT_EQ(window.Label1(0).font().pointSizeF(), 12.0);
    EXPECT_FALSE(window.Label1.Exists(1));

    // The three bars differ only in top, which steps by 990 twips (1260, 2250, 3240). Each starts
    // at 0 of 0-100.
    const ProgressBar* bars[] = { &window.ProgressBar2, &window.ProgressBar3, &window.ProgressBar4 };
    const int tops[] = { 1260, 2250, 3240 };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(QList<int>({ bars[i]->Left(), bars[i]->Top(), bars[i]->Width(), bars[i]->Height() }),
            QList<int>({ 540, tops[i], 3885, 585 }));
        EXPECT_EQ(bars[i]->Min(), 0);
        EXPECT_EQ(bars[i]->Max(), 100);
        EXPECT_EQ(bars[i]->Value(), 0);
    }
}

TEST_F(LoadDataTest, TimerLoadsTheTablesThenUnloadsAndRunsTheHook)
{
    // The course: three titles, word files for lessons 1 (two words) and 3 (one word), vocabulary
    // file ci2 (one word), and texts for lessons 1 and 85.
    writeTitles({ QStringLiteral("  Greetings 问候 "), QStringLiteral("Numbers"), QStringLiteral("Family") });
    writeWords(1,
        { QStringLiteral(" n.i3 h.ao3 "), QStringLiteral(" 你好 "), QStringLiteral("  hello  "),
            QStringLiteral("x.ie4 xi.e0"), QStringLiteral("谢谢"), QStringLiteral("thanks") });
    writeWords(3, { QStringLiteral("h.ao3"), QStringLiteral("好"), QStringLiteral("good") });
    writeVocabulary(2, { QStringLiteral("m.a0"), QStringLiteral("吗"), QStringLiteral("(question particle)") });
    writeText(1, { QStringLiteral("Lesson 1"), QStringLiteral(" 第一课 "), QStringLiteral("你好！") });
    writeText(85,
        { QStringLiteral("x"), QStringLiteral("Title"), QStringLiteral("  谢谢。  "), QString(),
            QStringLiteral("好。") });
    int finished = 0;
    SetLoadingFinishedHook(linkOwner(), [&] { ++finished; });
    FakePlayer fake;
    MMControl player;
    // Commands sent to this player are recorded by the fake, which expectWelcomeStarted reads at
    // the end.
    SetSharedPlayer(linkOwner(), &player);
    const QStringList filesBefore = allFiles();

    // A QPointer becomes null if the window is deleted. The reads below expect the object to
    // outlive its unload.
    QPointer<LoadData> window = &Windows::Load<LoadData>();
    // One tick does everything: it stops the timer, fills the tables, unloads the window and runs
    // the hook once, leaving the files untouched.
    EXPECT_TRUE(FireTimer(window->Timer1));

    EXPECT_FALSE(window->Timer1.Enabled());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Windows::Loaded<LoadData>(), nullptr);
    EXPECT_EQ(allFiles(), filesBefore);

    // The title table always has 140 entries, addressed from 1. Lines the file lacks stay empty,
    // and titles keep their spaces.
    ASSERT_EQ(LessonTitles.size(), 140);
    EXPECT_EQ(LessonTitles(1), QStringLiteral("  Greetings 问候 "));
    EXPECT_EQ(LessonTitles(3), QStringLiteral("Family"));
    EXPECT_EQ(LessonTitles(4), QString());
    EXPECT_EQ(LessonTitles(140), QString());

    // 4 = 3 lesson words (two from lesson 1, one from lesson 3) + 1 from ci2. LessonVocabCount
    // counts the lesson words only; they come first in the table.
    ASSERT_EQ(VocabCount, 4);
    EXPECT_EQ(VocabPinyinCount, 4);
    EXPECT_EQ(LessonVocabCount, 3);
    const QStringList chinese { QStringLiteral("你好"), QStringLiteral("谢谢"), QStringLiteral("好"),
        QStringLiteral("吗") };
    // Chinese and pinyin are trimmed. English is trimmed and then given one space on each side: "
    // hello  " becomes " hello ".
    const QStringList english { QStringLiteral(" hello "), QStringLiteral(" thanks "), QStringLiteral(" good "),
        QStringLiteral(" (question particle) ") };
    const QStringList pinyin { QStringLiteral("n.i3 h.ao3"), QStringLiteral("x.ie4 xi.e0"), QStringLiteral("h.ao3"),
        QStringLiteral("m.a0") };
    // Source pairs are (kind, number): lesson words are (1, lesson) and vocabulary entries are (2,
    // file).
    const QList<QPair<int, int>> sources { { 1, 1 }, { 1, 1 }, { 1, 3 }, { 2, 2 } };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(VocabWords(0, k), chinese.at(k - 1));
        EXPECT_EQ(VocabWords(1, k), english.at(k - 1));
        EXPECT_EQ(VocabPinyin(k), pinyin.at(k - 1));
        EXPECT_EQ(qMakePair(int(VocabSource(0, k)), int(VocabSource(1, k))), sources.at(k - 1));
    }

    // Lesson 1 skips its first line, giving "第一课" trimmed and "你好！". Lesson 85 skips two lines,
    // giving "谢谢。", an empty sentence and "好。", five in all.
    ASSERT_EQ(ExampleSentenceCount, 5);
    const QStringList sentences { QStringLiteral("第一课"), QStringLiteral("你好！"), QStringLiteral("谢谢。"),
        QString(), QStringLiteral("好。") };
    const QList<qint16> lessons { 1, 1, 85, 85, 85 };
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(ExampleSentences(i), sentences.at(i - 1));
        EXPECT_EQ(ExampleSentenceLesson(i), lessons.at(i - 1));
    }

    // 你 and 好 come from the first word. 谢谢 adds 谢 once, the lone 好 adds nothing, and 吗 comes last.
    EXPECT_EQ(indexedCharacters(), QStringLiteral("你好谢吗"));

    // Bar 2 counts word files read: lessons 1 and 3 and ci2 give 3. Bar 3 counts text files read:
    // 1 and 85. Bar 4 runs to VocabCount, one step per entry.
    EXPECT_EQ(window->ProgressBar2.Max(), 160);
    EXPECT_EQ(window->ProgressBar2.Value(), 3);
    EXPECT_EQ(window->ProgressBar3.Max(), 140);
    EXPECT_EQ(window->ProgressBar3.Value(), 2);
    EXPECT_EQ(window->ProgressBar4.Max(), 4);
    EXPECT_EQ(window->ProgressBar4.Value(), 4);
    expectWelcomeStarted(fake, player);
}

TEST_F(LoadDataTest, ClosingBeforeTheTimerLoadsTheCourseAsTheTimerWould)
{
    writeTitles({ QStringLiteral("Greetings"), QStringLiteral("Numbers") });
    writeWords(1, { QStringLiteral("n.i3 h.ao3"), QStringLiteral("你好"), QStringLiteral("hello") });
    writeText(1, { QStringLiteral("Lesson 1"), QStringLiteral("第一课") });
    int finished = 0;
    SetLoadingFinishedHook(linkOwner(), [&] { ++finished; });
    FakePlayer fake;
    MMControl player;
    SetSharedPlayer(linkOwner(), &player);

    QPointer<LoadData> window = &Windows::Load<LoadData>();
    // The timer is still armed here, so nothing has been loaded yet when the window is closed.
    window->Show();
    ASSERT_TRUE(window->Timer1.Enabled());
    // Closing does the timer's work in its place: one unload, one hook call, the same tables and
    // the welcome started.
    window->close();

    EXPECT_EQ(Windows::Loaded<LoadData>(), nullptr);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(LessonTitles.size(), 140);
    EXPECT_EQ(LessonTitles(1), QStringLiteral("Greetings"));
    EXPECT_EQ(LessonTitles(2), QStringLiteral("Numbers"));
    EXPECT_EQ(VocabCount, 1);
    EXPECT_EQ(ExampleSentenceCount, 1);
    EXPECT_EQ(indexedCharacters(), QStringLiteral("你好"));
    ASSERT_EQ(PlayQueueCount, 7);
    EXPECT_EQ(PlayQueuePos, 1);
    EXPECT_EQ(fake.commandNames(&player).last(), QStringLiteral("Play"));
}

TEST_F(LoadDataTest, WelcomePhraseEndsWithTheProductName)
{
    EXPECT_EQ(WelcomePhrase(), QStringLiteral("huan1 ying2 shi3 yong4 ") + BuildInfo::ProductNamePinyin);
}

// Without a hook set, the tick still loads and unloads the window.
TEST_F(LoadDataTest, UnloadWithoutHookDoesNothingMore)
{
    writeTitles({ QStringLiteral("One") });
    EXPECT_TRUE(FireTimer(Windows::Load<LoadData>().Timer1));
    EXPECT_EQ(Windows::Loaded<LoadData>(), nullptr);
}

// Only the missing title file is warned of; the absent word and text files pass silently. The
// title table still has its 140 empty entries.
TEST_F(LoadDataTest, EmptyFolderWarnsOfTheTitlesAndLeavesTheTablesEmpty)
{
    MsgBoxRecorder boxes;
    int finished = 0;
    SetLoadingFinishedHook(linkOwner(), [&] { ++finished; });
    FakePlayer fake;
    MMControl player;
    SetSharedPlayer(linkOwner(), &player);
    QPointer<LoadData> window = &Windows::Load<LoadData>();
    EXPECT_TRUE(FireTimer(window->Timer1));

    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.at(0).text, QStringLiteral("Error: Fail to find file Title.zem in folder Lessons!"));
    EXPECT_EQ(boxes.boxes.at(0).style, vbExclamation);
    EXPECT_EQ(boxes.boxes.at(0).title, QStringLiteral("Warning"));
    EXPECT_EQ(LessonTitles.size(), 140);
    EXPECT_EQ(LessonTitles(1), QString());
    EXPECT_EQ(VocabCount, 0);
    EXPECT_EQ(LessonVocabCount, 0);
    EXPECT_EQ(ExampleSentenceCount, 0);
    EXPECT_EQ(CharacterCount, 0);
    EXPECT_EQ(window->ProgressBar2.Value(), 0);
    EXPECT_EQ(window->ProgressBar3.Value(), 0);
    // With no entries to index, bar 4 keeps its designed maximum of 100.
    EXPECT_EQ(window->ProgressBar4.Max(), 100);
    EXPECT_EQ(window->ProgressBar4.Value(), 0);
    // The hook and the welcome still run after the warning.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(allFiles().isEmpty());
    expectWelcomeStarted(fake, player);
}

TEST_F(LoadDataTest, TitleFileLongerThan140LinesKeepsTheFirst140)
{
    QStringList titles;
    for (int i = 1; i <= 150; ++i)
        titles << QStringLiteral("Title %1").arg(i);
    writeTitles(titles);
    LoadData& window = Windows::Load<LoadData>();
    // LoadTitles is called alone here, without the timer.
    window.LoadTitles();
    ASSERT_EQ(LessonTitles.size(), 140);
    EXPECT_EQ(LessonTitles(140), QStringLiteral("Title 140"));
    // The shared line buffer is left empty after the titles are taken from it.
    EXPECT_EQ(FileLineCount, 0);
    EXPECT_TRUE(FileLines.isEmpty());
}

TEST_F(LoadDataTest, WordBarJumpsTo160OnlyFrom144)
{
    struct Case {
        int vocabularyFiles;
        int bar;
    };
    // Each case pairs a number of vocabulary files with the value bar 2 must show.
    for (const Case c : { Case { 4, 160 }, Case { 3, 143 } }) {
        SCOPED_TRACE(c.vocabularyFiles);
        // The reset clears the tables of the previous case, and AppFolder is pointed back at the
        // fixture's folder.
        ResetProgramState();
        AppFolder = path(QString());
        writeTitles({ QStringLiteral("One") });
        for (int lesson = 1; lesson <= 140; ++lesson)
            writeWords(lesson, { QStringLiteral("h.ao3"), QStringLiteral("好"), QStringLiteral("good") });
        // Files beyond the case's count are removed, so ci4 written by the first case cannot reach
        // the second.
        for (int file = 1; file <= 20; ++file) {
            const QString relative = QStringLiteral("Vocabulary/ci%1.zem").arg(file);
            if (file <= c.vocabularyFiles)
                writeVocabulary(file, { QStringLiteral("n.i3"), QStringLiteral("你"), QStringLiteral("you") });
            else
                QFile::remove(path(relative));
        }
        // A window built on the stack lets the loading steps be called one by one, with no timer.
        LoadData window;
        window.LoadTitles();
        window.LoadVocabulary();
        // 140 lesson files + 4 vocabulary files = 144 jumps the bar to 160. 143 files leave it at
        // 143.
        EXPECT_EQ(window.ProgressBar2.Value(), c.bar);
        EXPECT_EQ(LessonVocabCount, 140);
        EXPECT_EQ(VocabCount, 140 + c.vocabularyFiles);
        // LoadVocabulary already sets bar 4's maximum to the entry count, before any indexing.
        EXPECT_EQ(window.ProgressBar4.Max(), 140 + c.vocabularyFiles);
    }
}

TEST_F(LoadDataTest, WordFilesGiveCompleteRecordsTrimmedOfBlanksOnly)
{
    // Seven lines: two words, the seventh line is no word.
    writeWords(2,
        { QStringLiteral("  w.o3  "), QStringLiteral("\u3000我 "), QStringLiteral("\tI, me"), QStringLiteral("t.a1"),
            QStringLiteral("他"), QStringLiteral("    "), QStringLiteral("n.i3") });
    LoadData window;
    // Three lines make one word. Only spaces are trimmed: the ideographic space and the tab stay.
    // English "\tI, me" becomes " \tI, me ", and a blank English line becomes two spaces. The lone
    // seventh line is dropped, and bar 2 shows the one file read.
    window.LoadVocabulary();
    ASSERT_EQ(VocabCount, 2);
    EXPECT_EQ(VocabPinyin(1), QStringLiteral("w.o3"));
    EXPECT_EQ(VocabWords(0, 1), QStringLiteral("\u3000我"));
    EXPECT_EQ(VocabWords(1, 1), QStringLiteral(" \tI, me "));
    EXPECT_EQ(VocabWords(1, 2), QStringLiteral("  "));
    EXPECT_EQ(window.ProgressBar2.Value(), 1);
}

TEST_F(LoadDataTest, ExampleSentencesSkipTheHeaderLines)
{
    // Lessons 1-80 skip line 1, lessons 81-140 lines 1 and 2 (the title).
    writeText(5, { QStringLiteral("only line") });
    writeText(6, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("a"), QString() });
    writeText(80, { QStringLiteral("x"), QStringLiteral("T80"), QStringLiteral("b") });
    writeText(81, { QStringLiteral("x"), QStringLiteral("Title81"), QStringLiteral("c") });
    writeText(85, { QStringLiteral("x"), QStringLiteral("Title") });
    writeText(90, { QStringLiteral("x"), QStringLiteral("Title"), QStringLiteral(" 早上好。 ") });
    LoadData window;
    window.LoadVocabulary();
    // Lesson 6's text ends with a line break, so it has no empty fourth line.
    const QStringList sentences = { QStringLiteral("T"), QStringLiteral("a"), QStringLiteral("T80"),
        QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("早上好。") };
    // Lesson 5 has only its header line and lesson 85 only its two, so neither gives a sentence.
    // Lesson 90's sentence is trimmed.
    const QList<qint16> lessons = { 6, 6, 80, 80, 81, 90 };
    ASSERT_EQ(ExampleSentenceCount, sentences.size());
    for (int i = 1; i <= ExampleSentenceCount; ++i) {
        EXPECT_EQ(ExampleSentences(i), sentences.at(i - 1)) << i;
        EXPECT_EQ(ExampleSentenceLesson(i), lessons.at(i - 1)) << i;
    }
    // Bar 3 counts all six text files read, including the two that gave no sentence.
    EXPECT_EQ(window.ProgressBar3.Value(), 6);
}

TEST_F(LoadDataTest, EmptyLineInsideATextIsAnEmptySentence)
{
    // "x\nT\na\n\nb" has an empty line between a and b. Unlike a final break, it gives an empty
    // third sentence of lesson 7.
    writeText(7, { QStringLiteral("x"), QStringLiteral("T"), QStringLiteral("a"), QString(), QStringLiteral("b") });
    LoadData window;
    window.LoadVocabulary();
    ASSERT_EQ(ExampleSentenceCount, 4);
    EXPECT_EQ(ExampleSentences(3), QString());
    EXPECT_EQ(ExampleSentenceLesson(3), 7);
}

TEST_F(LoadDataTest, ReadingPairsDecideWhetherAnEntryIsIndexed)
{
    struct Case {
        QString pinyin;
        QString chinese;
        QString indexed; // characters in the index afterwards
        QStringList firstReadings;
    };
    // The cases show how readings are split. "ni3hao3" and "ni3 hao3" both give syllable ni, tone
    // 3. "m.a0" gives tone 0, sound tone 1, source tone 0. Pinyin with no digit gives tone 0 and
    // empty last fields. "(h.ao3)" keeps "(" only in the dotted field.
    const Case cases[] = {
        { QStringLiteral("n.i3 h.ao3"), QStringLiteral("你好"), QStringLiteral("你好"),
            { QStringLiteral("n|n.i|ni|3|3|3") } },
        { QStringLiteral("ni3hao3"), QStringLiteral("你好"), QStringLiteral("你好"),
            { QStringLiteral("n|ni|ni|3|3|3") } },
        { QStringLiteral("ni3 hao3"), QStringLiteral("你好"), QStringLiteral("你好"),
            { QStringLiteral("n|ni|ni|3|3|3") } },
        { QStringLiteral("n.i3 h.ao"), QStringLiteral("你好"), QString(), {} },
        { QStringLiteral("h.ao3"), QStringLiteral("好？"), QStringLiteral("好"),
            { QStringLiteral("h|h.ao|hao|3|3|3") } },
        { QStringLiteral("m.a0"), QStringLiteral("吗"), QStringLiteral("吗"), { QStringLiteral("m|m.a|ma|0|1|0") } },
        { QStringLiteral("ka"), QStringLiteral("卡"), QStringLiteral("卡"), { QStringLiteral("k|ka|ka|0||") } },
        { QStringLiteral(" ka "), QStringLiteral("卡"), QStringLiteral("卡"), { QStringLiteral("k|ka|ka|0||") } },
        { QStringLiteral("x7"), QStringLiteral("卡"), QStringLiteral("卡"), { QStringLiteral("x|x|x|7|7|7") } },
        { QString(), QStringLiteral("卡"), QStringLiteral("卡"), { QStringLiteral("|||0||") } },
        { QStringLiteral("(h.ao3)"), QStringLiteral("好"), QStringLiteral("好"),
            { QStringLiteral("h|(h.ao|hao|3|3|3") } },
        // A full-width digit is no tone digit.
        { QStringLiteral("ka\uFF13"), QStringLiteral("卡"), QStringLiteral("卡"),
            { QStringLiteral("k|ka\uFF13|ka\uFF13|0||") } },
        // Two code units, two pairs needed.
        { QStringLiteral("a1"), QStringLiteral("\U00020000"), QString(), {} },
        { QStringLiteral("a1 b2"), QStringLiteral("\U00020000"), QStringLiteral("\U00020000"), {} },
    };
    // The tables are reset on each pass because setVocabulary appends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pinyin.toStdString() + " " + c.chinese.toStdString());
        ResetProgramState();
        setVocabulary({ { c.pinyin, c.chinese } });
        LoadData window;
        window.BuildCharacterIndex();
        EXPECT_EQ(indexedCharacters(), c.indexed);
        // The surrogate-pair cases list no readings, since readingsOf takes a single QChar.
        if (!c.firstReadings.isEmpty()) {
            EXPECT_EQ(readingsOf(c.indexed.at(0)), c.firstReadings);
        }
        // Bar 4 steps once per entry whether or not the entry was indexed.
        EXPECT_EQ(window.ProgressBar4.Value(), 1);
    }
}

TEST_F(LoadDataTest, ReadingsAreKeptOncePerDottedSyllableAndToneInFirstMetOrder)
{
    // For 着: zh.ao4 comes first and zh.ao2 from 睡着 follows. zhao4 is kept as a separate reading,
    // being spelled without the dot. The repeated zh.ao4 is skipped. zh.e0 is kept once, though 看着
    // meets it again.
    setVocabulary({
        { QStringLiteral("zh.ao4"), QStringLiteral("着") }, { QStringLiteral("sh.ui4 zh.ao2"), QStringLiteral("睡着") },
        { QStringLiteral("zhao4"), QStringLiteral("着") }, { QStringLiteral("zh.ao4"), QStringLiteral("着") },
        { QStringLiteral("zh.e0"), QStringLiteral("着") }, { QStringLiteral("k.an4 zh.e0"), QStringLiteral("看着") },
        { QStringLiteral("m.a"), QStringLiteral("吗") }, { QStringLiteral("m.a0"), QStringLiteral("吗") },
        { QStringLiteral("sh.ui4"), QStringLiteral("睡不") }, // not indexed: one pair, two characters
    });
    LoadData window;
    window.BuildCharacterIndex();
    // 睡 comes from the second entry and 看 from the sixth. 不 is absent because 睡不 is not indexed.
    EXPECT_EQ(indexedCharacters(), QStringLiteral("着睡看吗"));
    EXPECT_EQ(readingsOf(QChar(0x7740)),
        (QStringList { QStringLiteral("z|zh.ao|zhao|4|4|4"), QStringLiteral("z|zh.ao|zhao|2|2|2"),
            QStringLiteral("z|zhao|zhao|4|4|4"), QStringLiteral("z|zh.e|zhe|0|1|0") }));
    // The untoned m.a and m.a0 both stay: they differ in their sound tone and source tone.
    EXPECT_EQ(
        readingsOf(QChar(0x5417)), (QStringList { QStringLiteral("m|m.a|ma|0||"), QStringLiteral("m|m.a|ma|0|1|0") }));
    // Nine entries, nine steps, including the one left out of the index.
    EXPECT_EQ(window.ProgressBar4.Value(), 9);
}

TEST_F(LoadDataTest, VocabularyStopsAt32767Entries)
{
    // 3 files of 11,000 words: 33,000 records, more than a count can hold.
    QStringList lines;
    for (int i = 0; i < 11000; ++i)
        lines << QStringLiteral("h.ao3") << QStringLiteral("好") << QStringLiteral("good");
    for (int file = 1; file <= 3; ++file)
        writeVocabulary(file, lines);
    writeWords(1, { QStringLiteral("n.i3"), QStringLiteral("你"), QStringLiteral("you") });
    LoadData window;
    window.LoadVocabulary();
    window.BuildCharacterIndex();
    // The one lesson word is loaded first. Files 1 and 2 then bring the table to 22001, and file 3
    // fills entries 22002 to 32767, where the count stops. So the last entry's source is file 3.
    EXPECT_EQ(VocabCount, 32767);
    EXPECT_EQ(VocabPinyinCount, 32767);
    EXPECT_EQ(LessonVocabCount, 1);
    EXPECT_EQ(VocabWords.entries(), 32767);
    EXPECT_EQ(VocabPinyin.size(), 32767);
    EXPECT_EQ(VocabSource(1, 32767), 3);
    // Four word files were read, file 3 included, though only part of it was kept.
    EXPECT_EQ(window.ProgressBar2.Value(), 4);
    EXPECT_EQ(window.ProgressBar4.Max(), 32767);
    EXPECT_EQ(window.ProgressBar4.Value(), 32767);
    // Every vocabulary entry is 好, so the index holds just 你 from the lesson and 好.
    EXPECT_EQ(indexedCharacters(), QStringLiteral("你好"));
}

} // namespace
