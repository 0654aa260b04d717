// The sample course's text files, made without recordings or network, load with the counts its sources give.
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/DataFile.h"
#include "core/ui/DialogScript.h"
#include "core/ui/Sound.h"
#include "core/ui/SpokenSentences.h"
#include "platform/base/Paths.h"
#include "platform/ui/MMControl.h"
#include "platform/ui/Windows.h"
#include "shell/LoadData.h"
#include "support/FakePlayer.h"
#include "support/MsgBoxRecorder.h"
#include "support/ProgramFixture.h"
#include "support/TextOnlyCourse.h"
#include "support/Timers.h"
#include "tools/Spoken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace
{

// The parts of course/sample that the loaded tables come from, read as the maker script reads them.
struct SampleWord {
    // normalPinyin has already collapsed any run of blanks, so the text can be split on single
    // blanks.
    QString pinyin; // tone-numbered syllables separated by one blank
    QString chinese;
    QString english;
};

struct SampleLesson {
    int number = 0;
    // Only the first tab-separated field of each line is kept.
    QStringList text; // the Chinese of each [text] line
    QList<SampleWord> words;
};

struct SampleSentence {
    QString chinese;
    QString pinyin;
    QString english;
};

struct SampleSources {
    QStringList titles;
    // Sorted by number after reading, because entryList orders names as text and puts lesson10.txt
    // before lesson2.txt.
    QList<SampleLesson> lessons; // by number
    // Index k-1 holds section [k]; a category with no section gives an empty list.
    QList<QList<SampleSentence>> categories; // categories 1 to 20
    QList<SampleSentence> plain; // outside the categories
};

QString sourcePath(const QString& relative)
{
    return QDir(QStringLiteral(SAMPLE_COURSE_SOURCES)).filePath(relative);
}

// A file that cannot be opened fails the test without stopping it and reads as empty text. A
// leading byte-order mark is dropped, so the first line can match a header or compare equal.
QString readUtf8(const QString& file)
{
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Lines without comment lines and trailing blanks, split into their "[name]" sections.
QMap<QString, QStringList> sections(const QString& file)
{
    // A header must fill the whole line once its trailing blanks are cut, so "[words]" opens
    // section words. Lines before the first header are dropped, as are blank lines and lines
    // starting with "//" at the very first column. A repeated header appends to the same section.
    static const QRegularExpression header(QStringLiteral("^\\[([^\\]]+)\\]$"));
    QMap<QString, QStringList> out;
    QString current;
    for (QString line : readUtf8(file).split(QLatin1Char('\n'))) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.startsWith(QLatin1String("//")))
            continue;
        const auto m = header.match(line);
        if (m.hasMatch())
            current = m.captured(1);
        else if (!current.isEmpty() && !line.isEmpty())
            out[current].append(line);
    }
    return out;
}

QString normalPinyin(const QString& pinyin)
{
    // Leading, trailing and repeated blanks vanish: "  xie4   xie5 " gives "xie4 xie5".
    return pinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

SampleSources readSampleSources()
{
    SampleSources s;
    QString titles = readUtf8(sourcePath(QStringLiteral("titles.txt")));
    // CRLF becomes LF, and one trailing newline is dropped, so the split gives one title per line
    // and no empty last title.
    titles.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (titles.endsWith(QLatin1Char('\n')))
        titles.chop(1);
    s.titles = titles.split(QLatin1Char('\n'));

    // Files in the folder whose names are not lessonN.txt are skipped.
    static const QRegularExpression lessonName(QStringLiteral("^lesson(\\d+)\\.txt$"));
    const QDir lessons(sourcePath(QStringLiteral("lessons")));
    for (const QString& name : lessons.entryList(QDir::Files)) {
        const auto m = lessonName.match(name);
        if (!m.hasMatch())
            continue;
        const QMap<QString, QStringList> parts = sections(lessons.filePath(name));
        SampleLesson lesson;
        lesson.number = m.captured(1).toInt();
        for (const QString& line : parts.value(QStringLiteral("text")))
            lesson.text << line.section(QLatin1Char('\t'), 0, 0);
        for (const QString& line : parts.value(QStringLiteral("words"))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            // QStringList::value gives an empty string for a missing field, so a line with fewer
            // than three tabs fields loads with blanks and does not index out of range.
            lesson.words.append({ normalPinyin(f.value(0)), f.value(1), f.value(2) });
        }
        s.lessons.append(lesson);
    }
    std::sort(s.lessons.begin(), s.lessons.end(),
        [](const SampleLesson& a, const SampleLesson& b) { return a.number < b.number; });

    const QMap<QString, QStringList> spoken = sections(sourcePath(QStringLiteral("spoken/sentences.txt")));
    for (int k = 1; k <= 20; ++k) {
        QList<SampleSentence> category;
        for (const QString& line : spoken.value(QString::number(k))) {
            const QStringList f = line.split(QLatin1Char('\t'));
            category.append({ f.value(0), normalPinyin(f.value(1)), f.value(2) });
        }
        s.categories.append(category);
    }
    // plain.txt has no sections. Each trimmed line that is not blank and does not start with "//"
    // is one sentence of Chinese, pinyin and English fields.
    for (const QString& line : readUtf8(sourcePath(QStringLiteral("spoken/plain.txt"))).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith(QLatin1String("//")))
            continue;
        const QStringList f = text.split(QLatin1Char('\t'));
        s.plain.append({ f.value(0), normalPinyin(f.value(1)), f.value(2) });
    }
    return s;
}

// SetUp reads the sources first and stops the test before the course is made if they do not hold
// 140 titles and at least one lesson.
class SampleCourseLoadTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_sources = readSampleSources();
        ASSERT_EQ(m_sources.titles.size(), 140);
        ASSERT_FALSE(m_sources.lessons.isEmpty());
        // An ASSERT inside the helper only returns from the helper, so its fatal failure has to be
        // checked again here to stop SetUp.
        ASSERT_NO_FATAL_FAILURE(makeTextOnlyCourse());
    }

    void makeTextOnlyCourse() { MakeTextOnlyCourse(m_dir.path(), m_work); }

    // Sums the words of all lessons in lesson order, the same order in which the loaded vocabulary
    // table is checked below.
    int wordCount() const
    {
        int n = 0;
        for (const SampleLesson& lesson : m_sources.lessons)
            n += int(lesson.words.size());
        return n;
    }

    SampleSources m_sources;
    QTemporaryDir m_work;
};

TEST_F(SampleCourseLoadTest, TextOnlyModeMakesTheEncipheredTextFilesOnly)
{
    // Three enciphered files per lesson, the title file, one script per category 1 to 20,
    // Script.zem and Script1.zem. The list is sorted, so allFiles must give its listing in the
    // same sorted order.
    QStringList expected { QStringLiteral("Lessons/Title.zem"), QStringLiteral("Spoken/Script.zem") };
    for (const SampleLesson& lesson : m_sources.lessons)
        for (const char* name : { "icwp", "lifr", "ogae" })
            expected << QStringLiteral("Lessons/Script/Lesson_%1/%2.zem").arg(lesson.number).arg(QLatin1String(name));
    for (int k = 1; k <= 20; ++k)
        expected << QStringLiteral("Spoken/Script_%1.zem").arg(k);
    expected << QStringLiteral("Spoken/Script1.zem");
    expected.sort();
    EXPECT_EQ(allFiles(), expected);
}

TEST_F(SampleCourseLoadTest, LoadingWindowLoadsTitlesVocabularySentencesAndIndex)
{
    FakePlayer fake;
    MMControl player;
    // The fake records every command sent to this player, which the welcome phrase is played
    // through at the end of loading.
    SetSharedPlayer(linkOwner(), &player);

    QPointer<LoadData> window = &Windows::Load<LoadData>();
    ASSERT_TRUE(window->Timer1.Enabled());
    EXPECT_EQ(window->Timer1.Interval(), 200);
    // One tick of the timer does the whole load and unloads the window.
    EXPECT_TRUE(FireTimer(window->Timer1));
    // Unloaded, its deletion waits for the event loop.
    ASSERT_TRUE(window);
    EXPECT_EQ(Windows::Loaded<LoadData>(), nullptr);

    ASSERT_EQ(LessonTitles.size(), 140);
    for (int i = 1; i <= 140; ++i)
        EXPECT_EQ(LessonTitles(i), m_sources.titles.at(i - 1)) << "title " << i;

    // One word file and one text file per lesson; no additional vocabulary in text-only mode.
    const int lessons = int(m_sources.lessons.size());
    // Each maximum stays fixed whatever the course holds, while each value counts the files that
    // were actually loaded.
    EXPECT_EQ(window->ProgressBar2.Max(), 160);
    EXPECT_EQ(window->ProgressBar2.Value(), lessons);
    EXPECT_EQ(window->ProgressBar3.Max(), 140);
    EXPECT_EQ(window->ProgressBar3.Value(), lessons);

    const int words = wordCount();
    ASSERT_EQ(VocabCount, words);
    EXPECT_EQ(LessonVocabCount, words);
    EXPECT_EQ(VocabPinyinCount, words);
    EXPECT_EQ(window->ProgressBar4.Max(), words);
    EXPECT_EQ(window->ProgressBar4.Value(), words);
    // k is 1-based and runs on across lessons, so entry k of the table is the k-th word in lesson
    // order.
    int k = 0;
    for (const SampleLesson& lesson : m_sources.lessons) {
        for (const SampleWord& w : lesson.words) {
            ++k;
            EXPECT_EQ(VocabWords(0, k), w.chinese) << k;
            // The English of a word is stored with one blank on each side.
            EXPECT_EQ(VocabWords(1, k), QLatin1Char(' ') + w.english + QLatin1Char(' ')) << k;
            // The word files write the pinyin with a dot before the marked vowel.
            EXPECT_EQ(QString(VocabPinyin(k)).remove(QLatin1Char('.')), w.pinyin) << k;
            // The first source field is 1 for every word of this course, and the second is the
            // word's lesson number.
            EXPECT_EQ(VocabSource(0, k), 1) << k;
            EXPECT_EQ(VocabSource(1, k), lesson.number) << k;
        }
    }

    // Every text line is an example sentence: after the head line, and for a listening lesson the title too.
    int sentences = 0;
    for (const SampleLesson& lesson : m_sources.lessons)
        sentences += int(lesson.text.size());
    ASSERT_EQ(ExampleSentenceCount, sentences);
    int i = 0;
    for (const SampleLesson& lesson : m_sources.lessons) {
        for (const QString& chinese : lesson.text) {
            ++i;
            // Sentences are stored with blanks trimmed by TrimBlanks, so the raw source is trimmed
            // the same way before comparing.
            EXPECT_EQ(ExampleSentences(i), TrimBlanks(chinese)) << i;
            EXPECT_EQ(ExampleSentenceLesson(i), lesson.number) << i;
        }
    }

    // Each character of each word is indexed once with the reading the word gives it.
    QSet<QChar> characters;
    for (const SampleLesson& lesson : m_sources.lessons) {
        for (const SampleWord& w : lesson.words) {
            // One syllable per character. For the second character of a word read "ni3 hao3", the
            // reading must have Syllable "hao", SourceTone "3" and Letter "h".
            const QStringList syllables = w.pinyin.split(QLatin1Char(' '));
            ASSERT_EQ(syllables.size(), w.chinese.size()) << w.chinese.toStdString();
            for (int p = 0; p < w.chinese.size(); ++p) {
                const QChar c = w.chinese.at(p);
                characters.insert(c);
                const QString& syllable = syllables.at(p);
                const CharacterEntry* entry = nullptr;
                // entry ends as the last match; the size check below proves there is one entry per
                // distinct character.
                for (const CharacterEntry& e : CharacterIndex)
                    if (e.Char == QString(c))
                        entry = &e;
                ASSERT_NE(entry, nullptr) << w.chinese.toStdString();
                bool found = false;
                for (const CharReading& r : entry->Readings)
                    found = found
                        || (r.Syllable == syllable.chopped(1) && r.SourceTone == syllable.right(1)
                            && r.Letter == syllable.left(1));
                EXPECT_TRUE(found) << w.chinese.toStdString() << " " << syllable.toStdString();
            }
        }
    }
    // The count must be positive and equal both the number of distinct word characters and the
    // size of the index, so no character is missing or indexed twice.
    EXPECT_GT(CharacterCount, 0);
    EXPECT_EQ(CharacterCount, characters.size());
    EXPECT_EQ(CharacterIndex.size(), characters.size());

    // The welcome phrase is queued and its first syllable played.
    const QStringList welcome = WelcomePhrase().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(PlayQueueCount, welcome.size());
    for (int q = 1; q <= welcome.size(); ++q)
        EXPECT_EQ(PlayQueue(1, q), welcome.at(q - 1)) << q;
    EXPECT_EQ(PlayQueuePos, 1);
    const QList<MMCommandRecord> commands = fake.commands(&player);
    ASSERT_FALSE(commands.isEmpty());
    EXPECT_EQ(commands.last().command, QStringLiteral("Play"));
    QStringList opened;
    // Both sides go through ResolvePath, so two spellings of the same path still compare equal.
    for (const MMCommandRecord& r : commands)
        if (r.command == QLatin1String("Open"))
            opened << ResolvePath(r.fileName);
    EXPECT_EQ(opened, QStringList { ResolvePath(path(QStringLiteral("Phonetic Symbols/H/huan1.wav"))) });
}

TEST_F(SampleCourseLoadTest, SpokenScriptsGiveTheSentencesOfCategories1To20InOrderThenThePlainOnes)
{
    LoadSpokenScripts();
    EXPECT_TRUE(SpokenLoaded);

    int categorised = 0;
    for (const QList<SampleSentence>& category : m_sources.categories) {
        ASSERT_FALSE(category.isEmpty());
        categorised += int(category.size());
    }
    ASSERT_FALSE(m_sources.plain.isEmpty());
    const int expected = categorised + int(m_sources.plain.size());
    ASSERT_EQ(SpokenCount, expected);
    EXPECT_EQ(SpokenCategorisedCount, categorised);
    ASSERT_EQ(SpokenSentences.size(), expected);
    // The pinyin is written in the dotted form every course file uses: one dot a syllable.
    const auto expectSentence = [](const SpokenSentence& loaded, const SampleSentence& s, int category, int i) {
        EXPECT_EQ(loaded.Category, category) << i;
        EXPECT_EQ(loaded.Chinese, s.chinese) << i;
        EXPECT_EQ(StripPunct(loaded.Pinyin), s.pinyin) << i;
        EXPECT_EQ(loaded.Pinyin.count(QLatin1Char('.')), s.pinyin.split(QLatin1Char(' ')).size()) << i;
        EXPECT_EQ(loaded.English, s.english) << i;
    };
    int i = 0;
    int structures = 0;
    for (int k = 1; k <= 20; ++k) {
        for (const SampleSentence& s : m_sources.categories.at(k - 1)) {
            ++i;
            expectSentence(SpokenSentences(i), s, k, i);
            // English with "<<<" is counted as a structure sentence, and at least three of them
            // must be found among the categories.
            structures += s.english.contains(QLatin1String("<<<")) ? 1 : 0;
        }
    }
    // Sentences outside the categories follow the categorised ones and load with category 0.
    for (const SampleSentence& s : m_sources.plain) {
        ++i;
        expectSentence(SpokenSentences(i), s, 0, i);
    }
    EXPECT_GE(structures, 3);
    // The first sentence of category 1 must be ni3 hao3, dotted as n.i3 h.ao3, which ToneMarks
    // shows as nǐ hǎo.
    EXPECT_EQ(SpokenSentences(1).Pinyin, QStringLiteral("n.i3 h.ao3"));
    EXPECT_EQ(ToneMarks(SpokenSentences(1).Pinyin), QStringLiteral("nǐ hǎo"));
}

// The dialogues of the source, each as its sentences "Chinese=English", question first.
QList<QStringList> sourceDialogues()
{
    QList<QStringList> dialogues;
    bool inDialogue = false;
    // Lines count only under a [dialogue] header, and any other header ends the dialogue until the
    // next [dialogue]. Each line keeps its first and third tab fields, joined as
    // "Chinese=English".
    for (QString line : readUtf8(sourcePath(QStringLiteral("spoken/dialogues.txt"))).split(QLatin1Char('\n'))) {
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inDialogue = line == QLatin1String("[dialogue]");
            if (inDialogue)
                dialogues.append(QStringList {});
            continue;
        }
        if (inDialogue)
            dialogues.last().append(
                line.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('=') + line.section(QLatin1Char('\t'), 2, 2));
    }
    return dialogues;
}

TEST_F(SampleCourseLoadTest, DialoguesLoadWholeAndFillTheWindowsPages)
{
    MsgBoxRecorder boxes;
    const DialogScript script = LoadDialogScript();
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(script.SkippedLines, 0);
    QList<QStringList> loaded;
    int mostAnswers = 0;
    for (const DialogRecord& d : script.Dialogs) {
        QStringList sentences;
        // k runs from 0 through AnswerCount: text 0 is the question, so a dialogue gives
        // AnswerCount + 1 sentences. Row 1 holds the Chinese and row 2 the English.
        for (int k = 0; k <= d.AnswerCount; ++k)
            sentences << d.Texts(1, k) + QLatin1Char('=') + d.Texts(2, k);
        loaded << sentences;
        mostAnswers = qMax(mostAnswers, int(d.AnswerCount));
    }
    EXPECT_EQ(loaded, sourceDialogues());
    // One dialogue pages its answers in the second person.
    EXPECT_GE(mostAnswers, 6);

    // Enough questions share a keyword for two pages of results.
    Spoken& window = Windows::Load<Spoken>();
    // Searching for "you" must find at least six questions, and the label must show page 1 of 2
    // with the next-page button enabled.
    window.Combo1.setText(QStringLiteral("you"));
    window.Command3_Click();
    EXPECT_GE(window.ResultCount, 6);
    EXPECT_EQ(window.Label2.Caption(), QStringLiteral("1 / 2"));
    EXPECT_TRUE(window.Command5.Enabled());
    Windows::Unload(&window);
}

TEST_F(SampleCourseLoadTest, TheMakerNamesEveryDialogueRecordingAsTheWindowPlaysIt)
{
    // The English half of every dialogue sentence is named in C++ by SoundName and sent to the
    // maker's soundName. The output gives one name per line, blank lines are dropped, and the
    // names must match in order.
    QJsonArray english;
    QStringList expected;
    for (const QStringList& dialogue : sourceDialogues()) {
        for (const QString& sentence : dialogue) {
            english.append(sentence.section(QLatin1Char('='), 1));
            expected << SoundName(sentence.section(QLatin1Char('='), 1));
        }
    }
    ASSERT_FALSE(expected.isEmpty());
    const QString pinyinModule
        = QFileInfo(QStringLiteral(MAKE_SAMPLE_SCRIPT)).dir().filePath(QStringLiteral("pinyin.mjs"));
    QProcess process;
    process.start(QStringLiteral(NODE_PATH),
        { QStringLiteral("--input-type=module"), QStringLiteral("-e"),
            QStringLiteral("import { soundName } from '%1';"
                           "for (const e of JSON.parse(process.argv[1])) console.log(soundName(e));")
                .arg(QUrl::fromLocalFile(pinyinModule).toString()),
            QString::fromUtf8(QJsonDocument(english).toJson(QJsonDocument::Compact)) });
    // The assertions are fatal here, since the output of a process that timed out or failed gives
    // nothing to compare.
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList made = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(made, expected);
}

} // namespace
