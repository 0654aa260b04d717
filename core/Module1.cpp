#include "core/Module1.h"

qint16 CurrentTask = 0;
qint16 OpenLesson = 0;
qint16 ProgressLesson = 0;
qint16 ProgressTask = 0;

Array1<QString> LessonTitles;
Array2<QString, 2> VocabWords;
Array2<qint16, 2> VocabSource;
Array1<QString> VocabPinyin;
qint16 VocabCount = 0;
qint16 VocabPinyinCount = 0;
qint16 LessonVocabCount = 0;
Array1<QString> ExampleSentences;
Array1<qint16> ExampleSentenceLesson;
qint16 ExampleSentenceCount = 0;
Array1<CharacterEntry> CharacterIndex;
qint16 CharacterCount = 0;

Array2<QString, 3> WordTable;
qint16 WordCount = 0;
Array1<QString> TextLines;
qint16 TextLineCount = 0;
QString TextTitle;

Array1<QString> FileLines;
qint16 FileLineCount = 0;

Array2<QString, 2> PlayQueue;
qint16 PlayQueueCount = 0;
qint16 PlayQueuePos = 0;
QString PlayingTone;
qint16 SoundCallbackCode = 0;

Array1<SpokenSentence> SpokenSentences;
qint16 SpokenCount = 0;
qint16 SpokenCategorisedCount = 0;
bool SpokenLoaded = false;

QString AppFolder;
Array1<QString> SyllableTokens;

qint16 BlankCount = 0;
Array1<BlankEntry> Blanks;
qint16 ChatMessageCount = 0;
QString ChartLetter;
qint16 ChartCount = 0;
Array1<QString> SyllableTable;
bool HideExamples = false;
bool VocabularyDrillOpen = false;

void ResetProgramState()
{
    CurrentTask = 0;
    OpenLesson = 0;
    ProgressLesson = 0;
    ProgressTask = 0;

    LessonTitles.clear();
    VocabWords.clear();
    VocabSource.clear();
    VocabPinyin.clear();
    VocabCount = 0;
    VocabPinyinCount = 0;
    LessonVocabCount = 0;
    ExampleSentences.clear();
    ExampleSentenceLesson.clear();
    ExampleSentenceCount = 0;
    CharacterIndex.clear();
    CharacterCount = 0;

    WordTable.clear();
    WordCount = 0;
    TextLines.clear();
    TextLineCount = 0;
    TextTitle.clear();

    FileLines.clear();
    FileLineCount = 0;

    PlayQueue.clear();
    PlayQueueCount = 0;
    PlayQueuePos = 0;
    PlayingTone.clear();
    SoundCallbackCode = 0;

    SpokenSentences.clear();
    SpokenCount = 0;
    SpokenCategorisedCount = 0;
    SpokenLoaded = false;

    AppFolder.clear();
    SyllableTokens.clear();

    BlankCount = 0;
    Blanks.clear();
    ChatMessageCount = 0;
    ChartLetter.clear();
    ChartCount = 0;
    SyllableTable.clear();
    HideExamples = false;
    VocabularyDrillOpen = false;
}
