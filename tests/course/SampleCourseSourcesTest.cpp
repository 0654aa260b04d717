// The sample course's sources are well-formed: every Chinese line has one tone-numbered syllable per character.
#include "core/BuildInfo.h"
#include "core/Pinyin.h"
#include "drills/SentenceSwap.h"
#include "tools/SyllableTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace
{

// Named by the build: a source path taken from __FILE__ is relative where the compiler cache rewrites it.
QString sampleDir()
{
    // Every file the tests open, including each path in SampleLessons, is resolved against this
    // directory.
    return QStringLiteral(SAMPLE_COURSE_SOURCES);
}

// A source's lines without its comment lines, each with its line number.
struct Line {
    // The line with trailing whitespace stripped, so a carriage return left by CRLF endings is
    // gone too.
    QString text;
    // One-based line number in the file, counted before comment lines are dropped, so failure
    // messages point at the real line.
    int number = 0;
};

// Blank lines are kept because sections() and the question grouping use them as separators; only
// blank lines at the very end are removed. If the file cannot be opened, the failure is recorded
// and an empty list comes back, so callers then fail on their own counts.
QList<Line> sourceLines(const QString& relative)
{
    QFile file(QDir(sampleDir()).filePath(relative));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QList<Line> out;
    for (int i = 0; i < lines.size(); ++i) {
        QString text = lines[i];
        // QChar::isSpace is true for '\r', so this loop also strips the carriage return of a CRLF
        // line.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        // Leading whitespace is not stripped, so only a line whose first two characters are "//"
        // counts as a comment; an indented "//" line is kept as text.
        if (!text.startsWith(QLatin1String("//")))
            out.append({ text, i + 1 });
    }
    while (!out.isEmpty() && out.back().text.isEmpty())
        out.removeLast();
    return out;
}

using Sections = QMap<QString, QList<Line>>;

// Splits lines into sections named by whole-line headers such as "[text]". Lines before the first
// header belong to no section and are dropped. A repeated header appends to the section it already
// has. Example: "[head]", "X", "", "[text]" gives head = {"X", ""} and an empty text entry.
Sections sections(const QList<Line>& lines)
{
    static const QRegularExpression header(QStringLiteral("^\\[([^\\]]+)\\]$"));
    Sections out;
    QString current;
    for (const Line& line : lines) {
        const auto m = header.match(line.text);
        if (m.hasMatch()) {
            current = m.captured(1);
            // The bare subscript inserts an empty list, so a header with no lines under it still
            // shows up in contains() and size().
            out[current];
        } else if (!current.isEmpty()) {
            out[current].append(line);
        }
    }
    return out;
}

QList<Line> nonEmpty(const QList<Line>& lines)
{
    QList<Line> out;
    for (const Line& l : lines)
        if (!l.text.isEmpty())
            out.append(l);
    return out;
}

// Counts characters of the Han script, with U+3000 excluded explicitly. Punctuation such as "，"
// and "。" is not counted: the case "我是学生，他是大学生。" has nine syllables and passes the check against
// this count.
int hanziCount(const QString& text)
{
    int count = 0;
    for (const QChar c : text)
        count += c.script() == QChar::Script_Han && c.unicode() != 0x3000 ? 1 : 0;
    return count;
}

// Checks one Chinese text against its pinyin; returns a message, empty when they match.
QString pinyinProblem(const QString& chinese, const QString& pinyin)
{
    // A token is lowercase letters with at least one of a, e, i, o, u, v, ending in exactly one
    // tone digit 0 to 4. So "zheng4" and "ge0" pass, while "Ni3", "ma5" and an untoned "er" fail.
    static const QRegularExpression syllable(QStringLiteral("^[a-z]*[aeiouv][a-z]*[0-4]$"));
    // SkipEmptyParts keeps a doubled space from producing an empty token.
    const QStringList tokens = pinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& t : tokens)
        if (!syllable.match(t).hasMatch())
            return QStringLiteral("\"%1\" is no tone-numbered syllable").arg(t);
    // The count is compared only after every token is well-formed, so the first malformed token is
    // what gets reported.
    if (tokens.size() != hanziCount(chinese))
        return QStringLiteral("%1 characters, %2 syllables").arg(hanziCount(chinese)).arg(tokens.size());
    return {};
}

// Tab-separated fields with no trimming; an empty line gives one empty field.
QStringList fields(const Line& line)
{
    return line.text.split(QLatin1Char('\t'));
}

// A non-fatal check, so one bad record does not stop the remaining records of the file from being
// checked. The line argument is evaluated more than once.
#define EXPECT_FIELDS(line, n, file)                                                                                   \
    EXPECT_EQ(fields(line).size(), n) << (file) << ":" << (line).number << " needs " << (n) << " tab-separated fields"

// Trims, then parses as a double. " 2.5 " and "3" read as numbers; "#3" and "很好" do not.
bool readsAsNumber(const QString& s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

// The recording name the dialogues tool derives from a sentence's English.
QString soundName(const QString& english)
{
    QString name = english.left(1);
    int count = 1;
    for (int i = 0; i < english.size() && count < 5; ++i) {
        if (english[i] != QLatin1Char(' '))
            continue;
        const QString c = english.mid(i + 1, 1);
        if (!c.isEmpty() && QStringLiteral(". ,?!").contains(c))
            continue;
        name += c;
        ++count;
    }
    return (name + QStringLiteral(".wav")).toLower();
}

// The file path is relative to sampleDir(). A number above 80 marks a listening lesson.
struct LessonCase {
    const char* file;
    int number;
};

// gtest calls this to print the parameter in failure output, so a failure shows the lesson path
// rather than raw bytes.
void PrintTo(const LessonCase& c, std::ostream* os)
{
    *os << c.file;
}

// Every lesson of the sample, in the order a learner meets them.
const LessonCase SampleLessons[]
    = { { "lessons/lesson1.txt", 1 }, { "lessons/lesson2.txt", 2 }, { "lessons/lesson3.txt", 3 },
          { "lessons/lesson4.txt", 4 }, { "lessons/lesson5.txt", 5 }, { "lessons/lesson6.txt", 6 },
          { "lessons/lesson7.txt", 7 }, { "lessons/lesson8.txt", 8 }, { "lessons/lesson9.txt", 9 },
          { "lessons/lesson10.txt", 10 }, { "lessons/lesson81.txt", 81 }, { "lessons/lesson82.txt", 82 } };

// Compares the table with the lesson files that exist on disk, so a new file without a table entry
// fails, and so does an entry without a file.
TEST(SampleCourseSources, TheLessonTableNamesEveryLessonFile)
{
    QStringList listed;
    for (const LessonCase& lesson : SampleLessons)
        listed.append(QString::fromLatin1(lesson.file).mid(8));
    QStringList files = QDir(QDir(sampleDir()).filePath(QStringLiteral("lessons")))
                            .entryList({ QStringLiteral("lesson*.txt") }, QDir::Files);
    // Both lists are sorted the same way, so the order of the table does not matter, even though
    // the string order puts "lesson10" before "lesson2".
    std::sort(listed.begin(), listed.end());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, listed);
}

// Empty fixture; the lessons are supplied by the instantiation over SampleLessons further down.
class SampleLessonTest : public ::testing::TestWithParam<LessonCase>
{
};

TEST_P(SampleLessonTest, TextWordsQuestionsAndPicturesAreWellFormed)
{
    const LessonCase lesson = GetParam();
    const std::string name = lesson.file;
    const Sections parts = sections(sourceLines(QString::fromLatin1(lesson.file)));
    // Listening lessons are the ones numbered above 80, which here means 81 and 82.
    const bool listening = lesson.number > 80;

    EXPECT_EQ(nonEmpty(parts.value(QStringLiteral("head"))).size(), 1) << name;
    // The section only has to exist, even empty, for contains() to be true.
    EXPECT_EQ(parts.contains(QStringLiteral("title")), listening) << name << ": only listening lessons have [title]";
    for (const Line& l : nonEmpty(parts.value(QStringLiteral("title")))) {
        EXPECT_FIELDS(l, 2, name);
        EXPECT_EQ(pinyinProblem(fields(l).value(0), fields(l).value(1)), QString()) << name << ":" << l.number;
    }

    // One recording per text line (for a listening lesson, one timing record per sentence of the MP3).
    const QList<Line> text = nonEmpty(parts.value(QStringLiteral("text")));
    // A fatal check because the checks below treat a text with fewer than two lines as malformed
    // throughout.
    ASSERT_GE(text.size(), 2) << name;
    // The Chinese of all lines joined with no separator, so a word's contains() match can also
    // straddle the join between two lines.
    QString wholeText;
    for (const Line& l : text) {
        EXPECT_FIELDS(l, 2, name);
        const QString chinese = fields(l).value(0);
        EXPECT_FALSE(chinese.trimmed().isEmpty()) << name << ":" << l.number;
        EXPECT_GT(hanziCount(chinese), 0) << name << ":" << l.number << ": a line with nothing to say";
        EXPECT_EQ(pinyinProblem(chinese, fields(l).value(1)), QString()) << name << ":" << l.number;
        wholeText += chinese;
    }
    if (!listening) {
        // The failure message treats the first text line of a non-listening lesson as its title,
        // so that line may not begin with a space.
        EXPECT_FALSE(text.first().text.startsWith(QLatin1Char(' '))) << name << ": the title line starts the text";
    }

    // Word records: three fields, their Chinese in the text, at least eight for the vocabulary drill.
    const QList<Line> words = nonEmpty(parts.value(QStringLiteral("words")));
    EXPECT_GE(words.size(), 8) << name;
    QSet<QString> english;
    for (const Line& l : words) {
        EXPECT_FIELDS(l, 3, name);
        const QStringList f = fields(l);
        // Word records hold pinyin, then Chinese, then English, which is the reverse of the text
        // lines' Chinese-then-pinyin order; the arguments are swapped to match.
        EXPECT_EQ(pinyinProblem(f.value(1), f.value(0)), QString()) << name << ":" << l.number;
        EXPECT_TRUE(wholeText.contains(f.value(1))) << name << ":" << l.number << ": word not in the text";
        // English meanings are unique within one lesson only; the set starts empty for each
        // lesson.
        EXPECT_FALSE(english.contains(f.value(2))) << name << ":" << l.number << ": two words with one meaning";
        english.insert(f.value(2));
    }

    // Questions: a question and two or more answers, one marked right; nothing reads as a number.
    QList<QList<Line>> questions(1);
    for (const Line& l : parts.value(QStringLiteral("questions"))) {
        if (l.text.isEmpty())
            questions.append(QList<Line>());
        else
            questions.back().append(l);
    }
    // Runs of blank lines and leading or trailing blanks leave empty groups; they are dropped
    // here, so q.first() below always exists.
    questions.removeIf([](const QList<Line>& q) { return q.isEmpty(); });
    EXPECT_GE(questions.size(), 1) << name;
    for (const QList<Line>& q : questions) {
        EXPECT_GE(q.size(), 3) << name << ":" << q.first().number << ": fewer than two answers";
        bool marked = false;
        for (int i = 0; i < q.size(); ++i) {
            // The question line is checked as well as its answers.
            EXPECT_FALSE(readsAsNumber(q[i].text)) << name << ":" << q[i].number;
            // Only answers (i > 0) can carry the '#' mark. Example: "你好吗？", "#很好", "不好" has size 3
            // and is marked.
            marked = marked || (i > 0 && q[i].text.startsWith(QLatin1Char('#')));
        }
        EXPECT_TRUE(marked) << name << ":" << q.first().number << ": no right answer";
    }

    const QList<Line> pictures = nonEmpty(parts.value(QStringLiteral("pictures")));
    // Pictures exist exactly when the lesson is not a listening one.
    EXPECT_EQ(pictures.isEmpty(), !listening) << name;
    for (const Line& l : pictures)
        EXPECT_FIELDS(l, 2, name);
}

// The blanks task cuts blanks only where HasNonHanzi sees a Chinese character, and the sentence-finding task changes
// round only swappable characters: a separator in a title or a line must be neither.
TEST_P(SampleLessonTest, NoBlankOrSwapFallsOnASeparator)
{
    // The separator test covers plain whitespace and all three Unicode separator categories, in
    // the Chinese field of each title and text line only.
    const LessonCase lesson = GetParam();
    const Sections parts = sections(sourceLines(QString::fromLatin1(lesson.file)));
    for (const QString& part : { QStringLiteral("title"), QStringLiteral("text") }) {
        for (const Line& l : nonEmpty(parts.value(part))) {
            for (const QChar c : fields(l).value(0)) {
                const bool separator = c.isSpace() || c.category() == QChar::Separator_Space
                    || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph;
                if (!separator)
                    continue;
                // HasNonHanzi must report the lone separator as non-Chinese, and Swappable must
                // refuse it.
                EXPECT_TRUE(HasNonHanzi(QString(c)))
                    << lesson.file << ":" << l.number << ": U+" << std::hex << int(c.unicode()) << " could be blanked";
                EXPECT_FALSE(Swappable(c)) << lesson.file << ":" << l.number << ": U+" << std::hex << int(c.unicode())
                                           << " could be changed round";
            }
        }
    }
}

TEST_P(SampleLessonTest, EveryCharacterOfTheTextIsInAWordOfThisLessonOrAnEarlierOne)
{
    // The read-aloud walk speaks the text word by word: a character no word holds is passed over in silence.
    const LessonCase lesson = GetParam();
    // The Chinese of every word from this lesson and all lower-numbered ones, concatenated. A
    // character counts as known if it occurs anywhere in any of those words. Lesson 81 therefore
    // gets lessons 1 to 10 and itself, but not 82.
    QString known;
    for (const LessonCase& earlier : SampleLessons) {
        if (earlier.number > lesson.number)
            continue;
        const Sections parts = sections(sourceLines(QString::fromLatin1(earlier.file)));
        for (const Line& l : nonEmpty(parts.value(QStringLiteral("words"))))
            known += fields(l).value(1);
    }
    const Sections parts = sections(sourceLines(QString::fromLatin1(lesson.file)));
    QString missing;
    for (const Line& l : nonEmpty(parts.value(QStringLiteral("text")))) {
        for (const QChar c : fields(l).value(0)) {
            // hanziCount of a single character is 1 only for a Han character, so punctuation and
            // U+3000 are never reported. Each missing character is listed once.
            if (hanziCount(QString(c)) == 1 && !known.contains(c) && !missing.contains(c))
                missing += c;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << lesson.file << ": " << missing.toStdString();
}

// The generator produces names such as "Lesson81", because gtest test names may only use letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lessons, SampleLessonTest, ::testing::ValuesIn(SampleLessons),
    [](const auto& info) { return "Lesson" + std::to_string(info.param.number); });

TEST(SampleCourseSources, TitlesAreOneLineForEachOfThe140Lessons)
{
    QFile file(QDir(sampleDir()).filePath(QStringLiteral("titles.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // This file is read directly, not through sourceLines, so no "//" lines are skipped.
    // SkipEmptyParts drops blank lines, but a line holding only spaces or a carriage return still
    // counts and fails the trimmed check.
    const QStringList titles = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(titles.size(), 140);
    for (const QString& t : titles)
        EXPECT_FALSE(t.trimmed().isEmpty());
}

TEST(SampleCourseSources, EverydaySentencesFillTheTwentyCategoriesAndAPlainFile)
{
    // Each record is Chinese, pinyin and a third field; the third field is only inspected for the
    // "<<<" prefix.
    const auto checkLine = [](const Line& l, const char* name) {
        EXPECT_FIELDS(l, 3, name);
        const QStringList f = fields(l);
        EXPECT_EQ(pinyinProblem(f.value(0), f.value(1)), QString()) << name << ":" << l.number;
        // Only the marks the program strips before it counts characters.
        EXPECT_FALSE(f.value(0).contains(QRegularExpression(QStringLiteral("[,.?!:;()、：；“”]"))))
            << name << ":" << l.number;
    };
    const Sections parts = sections(sourceLines(QStringLiteral("spoken/sentences.txt")));
    // Exactly twenty sections, and the loop below requires them to be named "1" to "20". A section
    // with any other name leaves some number empty and fails there.
    EXPECT_EQ(parts.size(), 20);
    int structures = 0;
    for (int k = 1; k <= 20; ++k) {
        const QList<Line> lines = nonEmpty(parts.value(QString::number(k)));
        EXPECT_FALSE(lines.isEmpty()) << "category " << k;
        for (const Line& l : lines) {
            checkLine(l, "sentences.txt");
            // A third field that starts with "<<<" counts as a sentence pattern.
            structures += fields(l).value(2).startsWith(QLatin1String("<<<")) ? 1 : 0;
        }
    }
    // A few sentence patterns among the sentences.
    EXPECT_GE(structures, 3);
    // plain.txt has no sections, so every non-comment line must be a three-field record; a header
    // line there would fail the field count.
    const QList<Line> plain = nonEmpty(sourceLines(QStringLiteral("spoken/plain.txt")));
    EXPECT_FALSE(plain.isEmpty());
    for (const Line& l : plain)
        checkLine(l, "plain.txt");
}

// A small state machine over the headers. At each header, the dialogue that has just ended must
// have held at least two lines. Because the file has to end under [goodbye], every [dialogue] is
// followed by a header and so gets this check. Every line must own its recording name.
TEST(SampleCourseSources, DialogueSentencesHaveTheirOwnRecordings)
{
    QMap<QString, QString> recordings; // name -> Chinese
    int dialogues = 0;
    int inDialogue = 0;
    bool goodbye = false;
    for (const Line& l : nonEmpty(sourceLines(QStringLiteral("spoken/dialogues.txt")))) {
        if (l.text == QLatin1String("[dialogue]") || l.text == QLatin1String("[goodbye]")) {
            if (dialogues > 0 && !goodbye) {
                // The check is skipped before the first header and after [goodbye], because
                // neither state is a dialogue.
                EXPECT_GE(inDialogue, 2) << "dialogues.txt:" << l.number << ": a dialogue without answers ends here";
            }
            goodbye = l.text == QLatin1String("[goodbye]");
            // Only [dialogue] headers are counted; [goodbye] just switches the mode.
            dialogues += goodbye ? 0 : 1;
            inDialogue = 0;
            continue;
        }
        EXPECT_FIELDS(l, 3, "dialogues.txt");
        const QStringList f = fields(l);
        EXPECT_EQ(pinyinProblem(f.value(0), f.value(1)), QString()) << "dialogues.txt:" << l.number;
        EXPECT_FALSE(f.value(0).contains(QLatin1Char('='))) << "dialogues.txt:" << l.number;
        // Every [goodbye] line gets the fixed name "b.wav", so all of them must carry the same
        // Chinese. Other lines take the name soundName derives from their English.
        const QString name = goodbye ? QStringLiteral("b.wav") : soundName(f.value(2));
        // Two sentences whose English gives the same name, such as "How are you?" and "Have a
        // yes", must have identical Chinese; repeating a sentence itself is allowed.
        EXPECT_TRUE(!recordings.contains(name) || recordings.value(name) == f.value(0))
            << "dialogues.txt:" << l.number << ": " << name.toStdString() << " is another sentence's recording";
        recordings.insert(name, f.value(0));
        ++inDialogue;
    }
    EXPECT_GE(dialogues, 1);
    EXPECT_TRUE(goodbye) << "no [goodbye] sentence";
}

TEST(SampleCourseSources, FeedbackSoundsAndNumberWordsAreAllNamed)
{
    const Sections parts = sections(sourceLines(QStringLiteral("sounds.txt")));
    // Collects the first field of each record in a section. Because these are sets, order does not
    // matter and duplicate names collapse into one.
    auto names = [&](const QString& folder) {
        QSet<QString> out;
        for (const Line& l : nonEmpty(parts.value(folder))) {
            EXPECT_FIELDS(l, 2, "sounds.txt");
            out.insert(fields(l).value(0));
        }
        return out;
    };
    EXPECT_EQ(
        names(QStringLiteral("Sound")), (QSet<QString> { "right.WAV", "wrong.WAV", "careful.WAV", "carryon.WAV" }));
    QSet<QString> codes;
    // Ten digits and fifteen letters, each with ".wav", give 25 names that the Numbers section
    // must match exactly.
    for (const QChar c : QStringLiteral("0123456789avilnsbqwyzdftp"))
        codes.insert(QString(c) + QStringLiteral(".wav"));
    EXPECT_EQ(names(QStringLiteral("Numbers")), codes);
}

// A feedback recording says the Chinese the window shows with it.
TEST(SampleCourseSources, FeedbackSoundsSayWhatTheirLabelsShow)
{
    // Maps each feedback file to its expected pinyin. A file missing from this map expects an
    // empty second field, so an unknown name fails.
    const QHash<QString, QString> spoken { { QStringLiteral("right.WAV"), QStringLiteral("zheng4 que4") },
        { QStringLiteral("wrong.WAV"), QStringLiteral("bu2 dui4") },
        { QStringLiteral("careful.WAV"), QStringLiteral("zi3 xi4 dian3") },
        { QStringLiteral("carryon.WAV"), QStringLiteral("ji4 xu4 nu3 li4") } };
    for (const Line& l : nonEmpty(sections(sourceLines(QStringLiteral("sounds.txt"))).value(QStringLiteral("Sound"))))
        EXPECT_EQ(fields(l).value(1), spoken.value(fields(l).value(0))) << "sounds.txt:" << l.number;
}

TEST(SampleCourseSources, ChartSyllablesCoverThePhrasesTheProgramSpeaks)
{
    QSet<QString> recordings;
    int groups = 0;
    int syllables = 0;
    // Each line is one group: a label, then syllables with their tone digits, such as "ma134",
    // which stands for ma1, ma3 and ma4.
    for (const Line& l : nonEmpty(sourceLines(QStringLiteral("syllables.txt")))) {
        const QStringList parts = l.text.split(QLatin1Char(' '));
        ++groups;
        for (const QString& s : parts.mid(1)) {
            const auto m = QRegularExpression(QStringLiteral("^([a-z]+)([1-4]+)$")).match(s);
            ASSERT_TRUE(m.hasMatch()) << "syllables.txt:" << l.number << ": " << s.toStdString();
            // Each syllable must start with the lowercase form of the group label's first
            // character.
            EXPECT_EQ(m.captured(1).at(0).toUpper(), parts.first().at(0)) << s.toStdString();
            ++syllables;
            for (const QChar tone : m.captured(2))
                recordings.insert(m.captured(1) + tone);
        }
    }
    // 23 groups holding 400 syllables, which between them offer 1222 distinct syllable-and-tone
    // recordings.
    EXPECT_EQ(groups, 23);
    EXPECT_EQ(syllables, 400);
    EXPECT_EQ(recordings.size(), 1222);
    // The welcome phrase is split on spaces, so each space-separated syllable of ProductNamePinyin
    // must also have a recording. Only tones 1 to 4 are recorded, so no neutral-tone syllable can
    // pass.
    const QString spoken = QStringLiteral("huan1 ying2 shi3 yong4 ") + BuildInfo::ProductNamePinyin
        + QStringLiteral(" ke4 cheng2 zhu4 shou3 she4 zhi4 guan1 yu2");
    for (const QString& s : spoken.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        EXPECT_TRUE(recordings.contains(s)) << s.toStdString();
}

// The word lists of every lesson: Chinese -> pinyin, and a message for each word listed with two readings.
struct Lexicon {
    // Chinese word mapped to one syllable per character. The first reading met wins.
    QMap<QString, QStringList> readings;
    // One message for each disagreeing reading, and for each unlisted word that turns out to be
    // listed after all.
    QStringList conflicts;
    // Length in QChars of the longest listed word; misreadWords uses it as the starting length of
    // its greedy match.
    qsizetype longest = 0;
};

Lexicon sampleLexicon()
{
    Lexicon out;
    for (const LessonCase& lesson : SampleLessons) {
        const Sections parts = sections(sourceLines(QString::fromLatin1(lesson.file)));
        for (const Line& l : nonEmpty(parts.value(QStringLiteral("words")))) {
            const QString chinese = fields(l).value(1);
            const QStringList pinyin = fields(l).value(0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // An identical repeat is accepted silently. A different reading is recorded as a
            // conflict, and the first reading is kept.
            if (out.readings.contains(chinese) && out.readings.value(chinese) != pinyin)
                out.conflicts.append(QStringLiteral("%1:%2: %3 %4, elsewhere %5")
                                         .arg(QString::fromLatin1(lesson.file))
                                         .arg(l.number)
                                         .arg(chinese, pinyin.join(QLatin1Char(' ')),
                                             out.readings.value(chinese).join(QLatin1Char(' '))));
            else
                out.readings.insert(chinese, pinyin);
            // Updated even for a conflicting entry.
            out.longest = std::max(out.longest, chinese.size());
        }
    }
    // Words of the spoken files that no lesson lists, whose listed characters read otherwise in them.
    const char* const unlisted[][2] = { { "上海", "shang4 hai3" }, { "这个", "zhe4 ge0" }, { "哪里", "na3 li3" } };
    for (const auto& [chinese, pinyin] : unlisted) {
        const QString word = QString::fromUtf8(chinese);
        if (out.readings.contains(word))
            out.conflicts.append(word + QStringLiteral(" is listed: drop it from the unlisted words"));
        // An unlisted word overwrites any lesson reading, which is why such a clash is also
        // reported as a conflict.
        out.readings.insert(word, QString::fromLatin1(pinyin).split(QLatin1Char(' ')));
    }
    return out;
}

// 一 and 不 change their tone with the next syllable. 一 reads yi1 anywhere (counting, ordinals, 第一), yi2
// only before a fourth tone and yi4 only before a first, second or third tone; 不 must read bu2 before a
// fourth tone and bu4 before any other, or bu0 inside a phrase, with a character on either side (对不起,
// 听不懂). Every other syllable of a listed word reads exactly as listed.
bool readsAsListed(QChar character, const QString& listed, const QString& read, const QString& next, bool inside)
{
    // Even when the reading is the listed one, 不 before a fourth tone fails. So "不大" read "bu4
    // da4" is wrong even though 不 is listed as bu4.
    if (read == listed)
        return character != u'不' || !next.endsWith(QLatin1Char('4'));
    // Only the last character of the next syllable, its tone digit, matters. A null QChar at the
    // end of the line matches no tone.
    const QChar nextTone = next.isEmpty() ? QChar() : next.back();
    if (character == u'一')
        return (read == QLatin1String("yi2") && nextTone == u'4')
            || (read == QLatin1String("yi4") && QStringLiteral("123").contains(nextTone) && !next.isEmpty());
    if (character == u'不')
        return (read == QLatin1String("bu2") && nextTone == u'4') || (read == QLatin1String("bu0") && inside);
    return false;
}

// The listed words of one line that it reads otherwise, longest listed word first from left to right.
QStringList misreadWords(const Lexicon& lexicon, const QString& chinese, const QString& pinyin)
{
    const QStringList syllables = pinyin.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One slot longer than the line and left at -1, so looking up the character after the last one
    // reads "no syllable". Non-Han characters keep -1 too.
    QList<int> syllableAt(chinese.size() + 1, -1); // character index -> index of its syllable
    int count = 0;
    for (qsizetype i = 0; i < chinese.size(); ++i)
        if (hanziCount(chinese.mid(i, 1)) == 1)
            syllableAt[i] = count++;
    if (count != syllables.size())
        return { QStringLiteral("%1 characters, %2 syllables").arg(count).arg(syllables.size()) };
    QStringList out;
    for (qsizetype at = 0; at < chinese.size();) {
        // Greedy longest match from the left. Try up to longest characters and shrink until the
        // text is a listed word; with no match, move on one character. Example: in "大学生", 大学生
        // matches before 学生 is tried, so sheng1 is checked rather than sheng0.
        qsizetype length = std::min(lexicon.longest, chinese.size() - at);
        while (length > 0 && !lexicon.readings.contains(chinese.mid(at, length)))
            --length;
        if (length == 0) {
            ++at;
            continue;
        }
        const QString word = chinese.mid(at, length);
        const QStringList listed = lexicon.readings.value(word);
        QStringList read;
        bool same = true;
        for (qsizetype k = 0; k < length; ++k) {
            const int s = syllableAt[at + k];
            if (s < 0) { // a listed word with a mark in it has no syllable for it
                same = false;
                continue;
            }
            read.append(syllables[s]);
            // Syllable indices skip non-Han characters, so the next syllable may lie beyond
            // punctuation in the line.
            const QString next = s + 1 < syllables.size() ? syllables[s + 1] : QString();
            // True only when the characters on both sides of this one have syllables; the sentinel
            // slot makes the line's last character never count as inside.
            const bool inside = at + k > 0 && syllableAt[at + k - 1] >= 0 && syllableAt[at + k + 1] >= 0;
            same = same && readsAsListed(word[k], listed.value(k), syllables[s], next, inside);
        }
        if (!same)
            out.append(QStringLiteral("%1 read %2, listed %3")
                           .arg(word, read.join(QLatin1Char(' ')), listed.join(QLatin1Char(' '))));
        // Matched characters are consumed, so a shorter word inside a longer match is not checked
        // on its own.
        at += length;
    }
    return out;
}

TEST(SampleCourseSources, ToneChangesOfYiAndBuFollowTheNextSyllable)
{
    // A hand-made lexicon with longest set to 3. It holds both 学生 and 大学生 so that the greedy match
    // can be tested against neutral and full tones.
    const Lexicon lexicon {
        { { QStringLiteral("一"), { QStringLiteral("yi1") } }, { QStringLiteral("不"), { QStringLiteral("bu4") } },
            { QStringLiteral("一起"), { QStringLiteral("yi4"), QStringLiteral("qi3") } },
            { QStringLiteral("学生"), { QStringLiteral("xue2"), QStringLiteral("sheng0") } },
            { QStringLiteral("大学生"), { QStringLiteral("da4"), QStringLiteral("xue2"), QStringLiteral("sheng1") } } },
        {}, 3
    };
    const struct {
        const char* chinese;
        const char* pinyin;
        bool right;
    } cases[] = {
        { "第一课", "di4 yi1 ke4", true },
        { "一个", "yi2 ge4", true },
        { "一天", "yi4 tian1", true },
        { "十一", "shi2 yi1", true },
        { "一个", "yi4 ge4", false },
        { "一天", "yi2 tian1", false },
        { "一", "yi4", false },
        { "一起", "yi4 qi3", true },
        { "一起", "yi1 qi3", false },
        { "不大", "bu2 da4", true },
        { "不大", "bu4 da4", false },
        { "不好", "bu4 hao3", true },
        { "不好", "bu2 hao3", false },
        { "对不起", "dui4 bu0 qi3", true },
        { "不好", "bu0 hao3", false },
        { "不。", "bu0", false },
        { "学生", "xue2 sheng0", true },
        { "学生", "xue2 sheng1", false },
        { "大学生", "da4 xue2 sheng1", true },
        { "大学生", "da4 xue2 sheng0", false },
        { "我是学生，他是大学生。", "wo3 shi4 xue2 sheng0 ta1 shi4 da4 xue2 sheng1", true },
    };
    // A case is right exactly when misreadWords finds nothing to report.
    for (const auto& c : cases) {
        const QStringList misread = misreadWords(lexicon, QString::fromUtf8(c.chinese), QString::fromLatin1(c.pinyin));
        EXPECT_EQ(misread.isEmpty(), c.right)
            << c.chinese << " " << c.pinyin << ": " << misread.join(QStringLiteral("; ")).toStdString();
    }
}

// A listed word reads as its word list has it wherever it stands: in a lesson text or title, a word list, an
// everyday sentence or a dialogue. A word listed twice is listed with one reading.
TEST(SampleCourseSources, ListedWordsReadAsListedEverywhere)
{
    const Lexicon lexicon = sampleLexicon();
    EXPECT_TRUE(lexicon.conflicts.isEmpty()) << lexicon.conflicts.join(QLatin1Char('\n')).toStdString();
    // Readings a learner is easily taught wrong: the neutral tones of everyday speech.
    const char* const kept[][2] = { { "喜欢", "xi3 huan0" }, { "学生", "xue2 sheng0" }, { "大学生", "da4 xue2 sheng1" },
        { "小学生", "xiao3 xue2 sheng1" }, { "上", "shang0" }, { "里", "li0" } };
    for (const auto& [chinese, pinyin] : kept)
        EXPECT_EQ(lexicon.readings.value(QString::fromUtf8(chinese)).join(QLatin1Char(' ')), QLatin1String(pinyin))
            << chinese;
    QStringList problems;
    // Gathers every problem across all files so that one run reports them all.
    const auto check = [&](const QString& where, const QString& chinese, const QString& pinyin) {
        for (const QString& m : misreadWords(lexicon, chinese, pinyin))
            problems.append(where + QStringLiteral(": ") + m);
    };
    for (const LessonCase& lesson : SampleLessons) {
        const Sections parts = sections(sourceLines(QString::fromLatin1(lesson.file)));
        for (const QString& part : { QStringLiteral("title"), QStringLiteral("text") })
            for (const Line& l : nonEmpty(parts.value(part)))
                check(QStringLiteral("%1:%2").arg(QString::fromLatin1(lesson.file)).arg(l.number), fields(l).value(0),
                    fields(l).value(1));
        // Word records hold pinyin before Chinese, so the fields are passed swapped. Each entry is
        // also checked against the other listed words it contains.
        for (const Line& l : nonEmpty(parts.value(QStringLiteral("words"))))
            check(QStringLiteral("%1:%2").arg(QString::fromLatin1(lesson.file)).arg(l.number), fields(l).value(1),
                fields(l).value(0));
    }
    for (const QString& file : { QStringLiteral("spoken/sentences.txt"), QStringLiteral("spoken/plain.txt"),
             QStringLiteral("spoken/dialogues.txt") })
        for (const Line& l : nonEmpty(sourceLines(file)))
            if (fields(l).size() == 3)
                check(QStringLiteral("%1:%2").arg(file).arg(l.number), fields(l).value(0), fields(l).value(1));
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " misread:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// The real readings of the chart's syllables, from tests/course/readings.txt: syllable -> tones ("0" to "4").
QMap<QString, QString> realReadings()
{
    // The path comes from the build, like sampleDir().
    QFile file(QStringLiteral(SYLLABLE_READINGS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << SYLLABLE_READINGS;
    QMap<QString, QString> out;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("//")))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString tones;
        // Each reading is two characters: a tone digit, then one Han character. The digits are
        // concatenated in file order, so a syllable with readings in tones 1, 3 and 0 maps to
        // "130".
        for (const QString& reading : parts.mid(1)) {
            EXPECT_EQ(reading.size(), 2) << line.toStdString();
            EXPECT_EQ(hanziCount(reading.mid(1)), 1) << line.toStdString();
            tones += reading.at(0);
        }
        // A syllable may have only one line.
        EXPECT_FALSE(out.contains(parts.value(0))) << line.toStdString();
        out.insert(parts.value(0), tones);
    }
    return out;
}

// The chart offers each syllable only in tones in which Mandarin reads it, and holds every syllable of the table
// that has a reading in tones 1 to 4.
TEST(SampleCourseSources, ChartOffersOnlyRealReadings)
{
    const QMap<QString, QString> real = realReadings();
    // A fatal floor, so an empty or unreadable readings file stops the test here instead of
    // reporting every charted syllable as unreal.
    ASSERT_GE(real.size(), 400);
    QStringList unreal;
    QSet<QString> charted;
    for (const Line& l : nonEmpty(sourceLines(QStringLiteral("syllables.txt")))) {
        for (const QString& s : l.text.split(QLatin1Char(' ')).mid(1)) {
            const auto m = QRegularExpression(QStringLiteral("^([a-z]+)([1-4]+)$")).match(s);
            ASSERT_TRUE(m.hasMatch()) << s.toStdString();
            charted.insert(m.captured(1));
            // A syllable absent from the readings file is reported once by name, and none of its
            // tones are checked.
            if (!real.contains(m.captured(1)))
                unreal.append(m.captured(1));
            for (const QChar tone : m.captured(2))
                if (real.contains(m.captured(1)) && !real.value(m.captured(1)).contains(tone))
                    unreal.append(m.captured(1) + tone);
        }
    }
    EXPECT_TRUE(unreal.isEmpty()) << unreal.join(QLatin1Char(' ')).toStdString();
    QStringList missing;
    for (auto it = real.cbegin(); it != real.cend(); ++it)
        if (!charted.contains(it.key()) && it.value().contains(QRegularExpression(QStringLiteral("[1-4]"))))
            missing.append(it.key());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

} // namespace

TEST(SampleCourseSources, ChartSyllablesAreTheProgramsOwnGroupByGroup)
{
    QStringList lines;
    for (const Line& l : nonEmpty(sourceLines(QStringLiteral("syllables.txt"))))
        lines.append(l.text);
    QStringList expected;
    // Rebuilds each chart line from the program's own table. In each entry, the last four
    // characters are flags for tones 1 to 4, and the rest is the syllable with any '|' removed.
    // For example, an entry "ba1101" becomes "ba124".
    for (const SyllableGroup& group : SyllableGroups()) {
        QString line = group.Letter;
        for (const char* entry : group.Entries) {
            const QString e = QLatin1String(entry);
            line += QLatin1Char(' ') + e.left(e.size() - 4).remove(QLatin1Char('|'));
            for (int t = 1; t <= 4; ++t) {
                if (e.at(e.size() - 5 + t) == QLatin1Char('1'))
                    line += QString::number(t);
            }
        }
        expected.append(line);
    }
    // The comparison covers the whole list in order, so groups and entries must match the file
    // line for line.
    EXPECT_EQ(lines, expected);
}
