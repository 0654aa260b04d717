#include "core/CourseData.h"

#include "core/BuildInfo.h"
#include "core/DataFile.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/Paths.h"

#include <utility>
#include <vector>

namespace
{

constexpr int LessonCount = 140;
constexpr int VocabularyFileCount = 20;

QString lessonFile(int lesson, const QString& name)
{
    return AppFolder + QStringLiteral("Lessons/Script/Lesson_") + QString::number(lesson) + QLatin1Char('/') + name;
}

QString titlesFile()
{
    return AppFolder + QStringLiteral("Lessons/Title.zem");
}

QString vocabularyFile(int file)
{
    return AppFolder + QStringLiteral("Vocabulary/ci") + QString::number(file) + QStringLiteral(".zem");
}

void step(ProgressBar& bar)
{
    bar.setValue(bar.Value() + 1);
}

// Makes room for `more` entries in a table that grows one entry at a time, doubling
// the room so that the many small files of the course cost few reallocations.
template <class Table> void reserveFor(Table& table, int& room, int used, int more)
{
    const int needed = qMin(used + more, int(MaxCount));
    if (needed <= room)
        return;
    room = qMax(needed, qMin(2 * room, int(MaxCount)));
    table.reserve(room);
}

// Appends the word records of a file's lines (3r-2, 3r-1, 3r) to the vocabulary; the
// count stops at 32,767.
void appendWordRecords(const Array1<QString>& lines, qint16& n, int& room, qint16 kind, qint16 number)
{
    const int records = lines.size() / 3;
    if (room < n + records) {
        reserveFor(VocabWords, room, n, records);
        VocabPinyin.reserve(room);
        VocabSource.reserve(room);
    }
    for (int r = 1; r <= records && !CountIsFull(n); ++r) {
        ++n;
        const QString meaning = TrimBlanks(lines(3 * r));
        QString english;
        english.reserve(meaning.size() + 2);
        english.append(QLatin1Char(' ')).append(meaning).append(QLatin1Char(' '));
        VocabWords.appendEntry({ TrimBlanks(lines(3 * r - 1)), std::move(english) });
        VocabPinyin.append(TrimBlanks(lines(3 * r - 2)));
        VocabSource.appendEntry({ kind, number });
    }
}

// A pair's text is a view into the entry's pinyin: it is copied only for a new reading.
struct ReadingPair {
    QStringView text;
    QChar digit;
    bool hasDigit = false;
};

QStringView trimmedBlanks(QStringView s)
{
    while (!s.isEmpty() && s.front() == QLatin1Char(' '))
        s = s.sliced(1);
    while (!s.isEmpty() && s.back() == QLatin1Char(' '))
        s.chop(1);
    return s;
}

// Cuts dotted tone-numbered pinyin into (text, digit) pairs: an ASCII digit closes a
// pair whose text is what came before it, trimmed; text after the last digit is
// dropped; pinyin without any digit gives one pair of the whole text.
void cutPairs(QStringView pinyin, std::vector<ReadingPair>& pairs)
{
    pairs.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < pinyin.size(); ++i) {
        const QChar c = pinyin.at(i);
        if (IsDigitChar(c)) {
            pairs.push_back({ trimmedBlanks(pinyin.sliced(start, i - start)), c, true });
            start = i + 1;
        }
    }
    if (pairs.empty())
        pairs.push_back({ trimmedBlanks(pinyin), QChar(), false });
}

bool sameReading(const CharReading& reading, const ReadingPair& pair)
{
    if (reading.Dotted != pair.text)
        return false;
    if (!pair.hasDigit)
        return reading.SourceTone.isEmpty();
    return reading.SourceTone.size() == 1 && reading.SourceTone.at(0) == pair.digit;
}

CharReading newReading(const ReadingPair& pair)
{
    CharReading reading;
    reading.Dotted = pair.text.toString();
    reading.Syllable = StripPunct(reading.Dotted);
    reading.Letter = reading.Syllable.left(1);
    if (!pair.hasDigit) {
        reading.Tone = QStringLiteral("0");
    } else if (pair.digit == QLatin1Char('0')) {
        reading.Tone = QStringLiteral("0");
        reading.SoundTone = QStringLiteral("1");
        reading.SourceTone = QStringLiteral("0");
    } else {
        reading.Tone = reading.SoundTone = reading.SourceTone = QString(pair.digit);
    }
    return reading;
}

} // namespace

QString WelcomePhrase()
{
    return QStringLiteral("huan1 ying2 shi3 yong4 ") + BuildInfo::ProductNamePinyin;
}

std::unique_ptr<DataFilePrefetch> PrefetchCourseFiles()
{
    QList<DataFilePrefetch::File> files;
    files.append({ titlesFile(), QStringLiteral("RT") });
    for (int lesson = 1; lesson <= LessonCount; ++lesson)
        files.append({ lessonFile(lesson, QStringLiteral("icwp.zem")), QStringLiteral("RW") });
    for (int file = 1; file <= VocabularyFileCount; ++file)
        files.append({ vocabularyFile(file), QStringLiteral("VO") });
    for (int lesson = 1; lesson <= LessonCount; ++lesson)
        files.append({ lessonFile(lesson, QStringLiteral("lifr.zem")), QStringLiteral("RT") });
    return std::make_unique<DataFilePrefetch>(files);
}

void LoadTitles(const LoadingBars& bars)
{
    bars.vocabulary.setMax(160);
    bars.sentences.setMax(LessonCount);
    LessonTitles.clear();
    LessonTitles.resize(LessonCount);

    const QString path = titlesFile();
    if (!FileExists(path)) {
        MsgBox(QStringLiteral("Error: Fail to find file Title.zem in folder Lessons!"), vbExclamation,
            QStringLiteral("Warning"));
        return;
    }
    Array1<QString> lines = ReadDataFileLines(path, QStringLiteral("RT"), 0);
    // Lines after the 140th have no lesson and are left out.
    const int titles = qMin(lines.size(), LessonCount);
    for (int i = 1; i <= titles; ++i)
        LessonTitles(i) = std::move(lines(i));
}

void LoadVocabulary(const LoadingBars& bars)
{
    VocabWords.clear();
    VocabPinyin.clear();
    VocabSource.clear();
    qint16 n = 0;
    int room = 0;

    for (int lesson = 1; lesson <= LessonCount; ++lesson) {
        const QString path = lessonFile(lesson, QStringLiteral("icwp.zem"));
        if (!FileExists(path))
            continue;
        appendWordRecords(ReadDataFileLines(path, QStringLiteral("RW"), 0), n, room, 1, qint16(lesson));
        step(bars.vocabulary);
    }
    LessonVocabCount = n;

    for (int file = 1; file <= VocabularyFileCount; ++file) {
        const QString path = vocabularyFile(file);
        if (!FileExists(path))
            continue;
        appendWordRecords(ReadDataFileLines(path, QStringLiteral("VO"), 0), n, room, 2, qint16(file));
        step(bars.vocabulary);
    }

    if (bars.vocabulary.Value() == 144)
        bars.vocabulary.setValue(160);
    VocabCount = n;
    VocabPinyinCount = n;
    if (n > 0)
        bars.characters.setMax(n);

    ExampleSentences.resize(ExampleSentenceCount);
    ExampleSentenceLesson.resize(ExampleSentenceCount);
    int sentenceRoom = ExampleSentenceCount;
    for (int lesson = 1; lesson <= LessonCount; ++lesson) {
        const QString path = lessonFile(lesson, QStringLiteral("lifr.zem"));
        if (!FileExists(path))
            continue;
        const Array1<QString> lines = ReadDataFileLines(path, QStringLiteral("RT"), 0);
        const int first = lesson <= 80 ? 2 : 3;
        if (lines.size() >= first) {
            const int more = lines.size() - first + 1;
            if (sentenceRoom < ExampleSentenceCount + more) {
                reserveFor(ExampleSentences, sentenceRoom, ExampleSentenceCount, more);
                ExampleSentenceLesson.reserve(sentenceRoom);
            }
        }
        for (int j = first; j <= lines.size() && !CountIsFull(ExampleSentenceCount); ++j) {
            ++ExampleSentenceCount;
            ExampleSentences.append(TrimBlanks(lines(j)));
            ExampleSentenceLesson.append(qint16(lesson));
        }
        step(bars.sentences);
    }
}

void BuildCharacterIndex(const LoadingBars& bars)
{
    // The entry of each character in CharacterIndex, by code unit (0: not met yet).
    // It finds the same entry as a search from the first one: the first entry with
    // that character, since every character has only one.
    std::vector<qint16> entryOf(0x10000, 0);
    CharacterIndex.resize(CharacterCount);
    for (int i = CharacterCount; i >= 1; --i) {
        const QString& c = CharacterIndex(i).Char;
        if (c.size() == 1)
            entryOf[c.at(0).unicode()] = qint16(i);
    }
    CharacterIndex.reserve(qMin(CharacterCount + qMin(int(VocabPinyinCount), 4096), int(MaxCount)));

    // The bar moves on by one per entry. Moving it costs far more than indexing an entry,
    // so it is set in strides of a thousandth of its range (less than a pixel) and to
    // its final count at the end; it shows the same.
    const int stride = qMax(1, (bars.characters.Max() - bars.characters.Min()) / 1000);
    const int barStart = bars.characters.Value();
    int steps = 0;

    std::vector<ReadingPair> pairs;
    for (int k = 1; k <= VocabPinyinCount; ++k) {
        cutPairs(VocabPinyin(k), pairs);
        const QString chars = StripPunct(VocabWords(0, k));
        if (qsizetype(pairs.size()) == chars.size()) {
            for (qsizetype p = 0; p < chars.size(); ++p) {
                const QChar c = chars.at(p);
                qint16 entry = entryOf[c.unicode()];
                if (entry == 0) {
                    // The index holds at most 32,767 characters.
                    if (CountIsFull(CharacterCount))
                        continue;
                    CharacterEntry added;
                    added.Char = QString(c);
                    CharacterIndex.append(std::move(added));
                    entry = ++CharacterCount;
                    entryOf[c.unicode()] = entry;
                }
                CharacterEntry& found = CharacterIndex(entry);
                const ReadingPair& pair = pairs[std::size_t(p)];
                bool known = false;
                for (const CharReading& reading : found.Readings) {
                    if (sameReading(reading, pair)) {
                        known = true;
                        break;
                    }
                }
                if (!known && !CountIsFull(found.ReadingCount)) {
                    found.Readings.append(newReading(pair));
                    ++found.ReadingCount;
                }
            }
        }
        if (++steps % stride == 0)
            bars.characters.setValue(barStart + steps);
    }
    bars.characters.setValue(barStart + steps);
}
