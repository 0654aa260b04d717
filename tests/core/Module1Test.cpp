// Resetting the program-wide state gives every variable its start value: 0, empty or false.
#include "core/Module1.h"

#include <gtest/gtest.h>

TEST(Module1, ResetGivesEveryVariableItsStartValue)
{
    const QString text = QStringLiteral("x");
    // Each variable gets a value other than its start value, so a reset that missed any one of
    // them would show.
    CurrentTask = 3;
    OpenLesson = 4;
    ProgressLesson = 5;
    ProgressTask = 6;
    LessonTitles.append(text);
    VocabWords.appendEntry({ text, text });
    VocabSource.appendEntry({ 1, 2 });
    VocabPinyin.append(text);
    VocabCount = VocabPinyinCount = LessonVocabCount = 1;
    ExampleSentences.append(text);
    ExampleSentenceLesson.append(1);
    ExampleSentenceCount = 1;
    CharacterIndex.append(CharacterEntry { text, 0, {} });
    CharacterCount = 1;
    WordTable.appendEntry({ text, text, text });
    WordCount = 1;
    TextLines.append(text);
    TextLineCount = 1;
    TextTitle = text;
    FileLines.append(text);
    FileLineCount = 1;
    PlayQueue.appendEntry({ text, text });
    PlayQueueCount = PlayQueuePos = 1;
    PlayingTone = text;
    SoundCallbackCode = 15;
    SpokenSentences.append(SpokenSentence { text, text, text, 1 });
    SpokenCount = SpokenCategorisedCount = 1;
    SpokenLoaded = true;
    AppFolder = text;
    SyllableTokens.append(text);
    BlankCount = 1;
    Blanks.append(BlankEntry { text, text });
    ChatMessageCount = 1;
    ChartLetter = text;
    ChartCount = 1;
    SyllableTable.append(text);
    HideExamples = VocabularyDrillOpen = true;

    ResetProgramState();

    int n = 0; // position in the lists below, for the failure message
    // The integers are checked in the order listed, and n in the message gives the position of the
    // one that failed.
    for (const int value : std::initializer_list<int> { CurrentTask, OpenLesson, ProgressLesson, ProgressTask,
             VocabCount, VocabPinyinCount, LessonVocabCount, ExampleSentenceCount, CharacterCount, WordCount,
             TextLineCount, FileLineCount, PlayQueueCount, PlayQueuePos, SoundCallbackCode, SpokenCount,
             SpokenCategorisedCount, BlankCount, ChatMessageCount, ChartCount })
        EXPECT_EQ(value, 0) << "integer " << n++;
    n = 0;
    // Tables and texts are checked in the same way, each reset one reporting as empty.
    for (const bool empty :
        { LessonTitles.isEmpty(), VocabWords.isEmpty(), VocabSource.isEmpty(), VocabPinyin.isEmpty(),
            ExampleSentences.isEmpty(), ExampleSentenceLesson.isEmpty(), CharacterIndex.isEmpty(), WordTable.isEmpty(),
            TextLines.isEmpty(), TextTitle.isEmpty(), FileLines.isEmpty(), PlayQueue.isEmpty(), PlayingTone.isEmpty(),
            SpokenSentences.isEmpty(), AppFolder.isEmpty(), SyllableTokens.isEmpty(), Blanks.isEmpty(),
            ChartLetter.isEmpty(), SyllableTable.isEmpty() })
        EXPECT_TRUE(empty) << "table or text " << n++;
    EXPECT_FALSE(SpokenLoaded);
    EXPECT_FALSE(HideExamples);
    EXPECT_FALSE(VocabularyDrillOpen);
}

TEST(Module1, ATableAndItsCountAreSetTogether)
{
    Array1<QString> lines;
    for (int i = 0; i < 32768; ++i)
        lines.append(QStringLiteral("x"));
    // 32768 entries stay in the table, but the count is held at 32767, the largest qint16.
    SetTable(FileLines, FileLineCount, lines);
    EXPECT_EQ(FileLines.size(), 32768);
    EXPECT_EQ(FileLineCount, 32767); // the count stops at 32,767

    Array2<QString, 3> words;
    words.appendEntry({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    // Array2 columns count from 0, so WordTable(1, 1) is the second column of the first entry,
    // "b".
    SetTable(WordTable, WordCount, words);
    EXPECT_EQ(WordCount, 1);
    EXPECT_EQ(WordTable(1, 1), QStringLiteral("b"));

    // Clearing must empty the table and set its count to 0 together.
    ClearTable(FileLines, FileLineCount);
    ClearTable(WordTable, WordCount);
    EXPECT_TRUE(FileLines.isEmpty());
    EXPECT_EQ(FileLineCount, 0);
    EXPECT_TRUE(WordTable.isEmpty());
    EXPECT_EQ(WordCount, 0);
    // Resetting keeps these globals from carrying into later tests.
    ResetProgramState();
}
