#include "core/ui/CourseData.h"

#include "core/BuildInfo.h"
#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"
#include "core/ui/DataFile.h"
#include "platform/base/FileFault.h"
#include "platform/base/Paths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MsgBox.h"

#include <QFile>

#include <utility>
#include <vector>

namespace
{

constexpr int LessonCount = 140;
constexpr int VocabularyFileCount = 20;

QString lessonFile(const ProgramState& s, int lesson, const QString& name)
{
    return s.AppFolder + LessonScriptFolder(lesson) + name;
}

QString titlesFile(const ProgramState& s)
{
    return s.AppFolder + LessonTitlesFile();
}

QString vocabularyFile(const ProgramState& s, int file)
{
    return s.AppFolder + VocabularyFile(file);
}

template <class Bar> void step(Bar& bar)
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
void appendWordRecords(ProgramState& s, const Array1<QString>& lines, qint16& n, int& room, qint16 kind, qint16 number)
{
    const int records = lines.size() / 3;
    if (room < n + records) {
        reserveFor(s.VocabWords, room, n, records);
        s.VocabPinyin.reserve(room);
        s.VocabSource.reserve(room);
    }
    for (int r = 1; r <= records && !CountIsFull(n); ++r) {
        ++n;
        const QString meaning = TrimBlanks(lines(3 * r));
        QString english;
        english.reserve(meaning.size() + 2);
        english.append(QLatin1Char(' ')).append(meaning).append(QLatin1Char(' '));
        s.VocabWords.appendEntry({ TrimBlanks(lines(3 * r - 1)), std::move(english) });
        s.VocabPinyin.append(TrimBlanks(lines(3 * r - 2)));
        s.VocabSource.appendEntry({ kind, number });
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

// The course's files as the program reads them: a missing title file is reported, a file
// is read with its messages and its runs of random blanks.
struct ProgramFiles {
    bool exists(const QString& path) const { return FileExists(path); }
    Array1<QString> lines(const QString& path, const QString& tag) const { return ReadDataFileLines(path, tag, 0); }
    void titlesMissing() const
    {
        MsgBox(QStringLiteral("Error: Fail to find file Title.zem in folder Lessons!"), vbExclamation,
            QStringLiteral("Warning"));
    }
};

template <class Bars, class Files> void loadTitles(ProgramState& s, const Bars& bars, Files& files)
{
    bars.vocabulary.setMax(160);
    bars.sentences.setMax(LessonCount);
    s.LessonTitles.clear();
    s.LessonTitles.resize(LessonCount);

    const QString path = titlesFile(s);
    if (!files.exists(path)) {
        files.titlesMissing();
        return;
    }
    Array1<QString> lines = files.lines(path, QStringLiteral("RT"));
    // Lines after the 140th have no lesson and are left out.
    const int titles = qMin(lines.size(), LessonCount);
    for (int i = 1; i <= titles; ++i)
        s.LessonTitles(i) = std::move(lines(i));
}

template <class Bars, class Files> void loadVocabulary(ProgramState& s, const Bars& bars, Files& files)
{
    s.VocabWords.clear();
    s.VocabPinyin.clear();
    s.VocabSource.clear();
    qint16 n = 0;
    int room = 0;

    for (int lesson = 1; lesson <= LessonCount; ++lesson) {
        const QString path = lessonFile(s, lesson, LessonWordsName());
        if (!files.exists(path))
            continue;
        appendWordRecords(s, files.lines(path, QStringLiteral("RW")), n, room, 1, qint16(lesson));
        step(bars.vocabulary);
    }
    s.LessonVocabCount = n;

    for (int file = 1; file <= VocabularyFileCount; ++file) {
        const QString path = vocabularyFile(s, file);
        if (!files.exists(path))
            continue;
        appendWordRecords(s, files.lines(path, QStringLiteral("VO")), n, room, 2, qint16(file));
        step(bars.vocabulary);
    }

    if (bars.vocabulary.Value() == 144)
        bars.vocabulary.setValue(160);
    s.VocabCount = n;
    s.VocabPinyinCount = n;
    if (n > 0)
        bars.characters.setMax(n);

    s.ExampleSentences.resize(s.ExampleSentenceCount);
    s.ExampleSentenceLesson.resize(s.ExampleSentenceCount);
    int sentenceRoom = s.ExampleSentenceCount;
    for (int lesson = 1; lesson <= LessonCount; ++lesson) {
        const QString path = lessonFile(s, lesson, LessonTextName());
        if (!files.exists(path))
            continue;
        const Array1<QString> lines = files.lines(path, QStringLiteral("RT"));
        const int first = lesson <= 80 ? 2 : 3;
        if (lines.size() >= first) {
            const int more = lines.size() - first + 1;
            if (sentenceRoom < s.ExampleSentenceCount + more) {
                reserveFor(s.ExampleSentences, sentenceRoom, s.ExampleSentenceCount, more);
                s.ExampleSentenceLesson.reserve(sentenceRoom);
            }
        }
        for (int j = first; j <= lines.size() && !CountIsFull(s.ExampleSentenceCount); ++j) {
            ++s.ExampleSentenceCount;
            s.ExampleSentences.append(TrimBlanks(lines(j)));
            s.ExampleSentenceLesson.append(qint16(lesson));
        }
        step(bars.sentences);
    }
}

template <class Bars> void buildCharacterIndex(ProgramState& s, const Bars& bars)
{
    // The entry of each character in CharacterIndex, by code unit (0: not met yet).
    // It finds the same entry as a search from the first one: the first entry with
    // that character, since every character has only one.
    std::vector<qint16> entryOf(0x10000, 0);
    s.CharacterIndex.resize(s.CharacterCount);
    for (int i = s.CharacterCount; i >= 1; --i) {
        const QString& c = s.CharacterIndex(i).Char;
        if (c.size() == 1)
            entryOf[c.at(0).unicode()] = qint16(i);
    }
    s.CharacterIndex.reserve(qMin(s.CharacterCount + qMin(int(s.VocabPinyinCount), 4096), int(MaxCount)));

    // The bar moves on by one per entry. Moving it costs far more than indexing an entry,
    // so it is set in strides of a thousandth of its range (less than a pixel) and to
    // its final count at the end; it shows the same.
    const int stride = qMax(1, (bars.characters.Max() - bars.characters.Min()) / 1000);
    const int barStart = bars.characters.Value();
    int steps = 0;

    std::vector<ReadingPair> pairs;
    for (int k = 1; k <= s.VocabPinyinCount; ++k) {
        cutPairs(s.VocabPinyin(k), pairs);
        const QString chars = StripPunct(s.VocabWords(0, k));
        if (qsizetype(pairs.size()) == chars.size()) {
            for (qsizetype p = 0; p < chars.size(); ++p) {
                const QChar c = chars.at(p);
                qint16 entry = entryOf[c.unicode()];
                if (entry == 0) {
                    // The index holds at most 32,767 characters.
                    if (CountIsFull(s.CharacterCount))
                        continue;
                    CharacterEntry added;
                    added.Char = QString(c);
                    s.CharacterIndex.append(std::move(added));
                    entry = ++s.CharacterCount;
                    entryOf[c.unicode()] = entry;
                }
                CharacterEntry& found = s.CharacterIndex(entry);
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

// The tables the start-up load fills, copied or moved from one state into another.
template <class From> void assignCourseTables(From&& from, ProgramState& to)
{
    to.LessonTitles = std::forward<From>(from).LessonTitles;
    to.VocabWords = std::forward<From>(from).VocabWords;
    to.VocabSource = std::forward<From>(from).VocabSource;
    to.VocabPinyin = std::forward<From>(from).VocabPinyin;
    to.VocabCount = from.VocabCount;
    to.VocabPinyinCount = from.VocabPinyinCount;
    to.LessonVocabCount = from.LessonVocabCount;
    to.ExampleSentences = std::forward<From>(from).ExampleSentences;
    to.ExampleSentenceLesson = std::forward<From>(from).ExampleSentenceLesson;
    to.ExampleSentenceCount = from.ExampleSentenceCount;
    to.CharacterIndex = std::forward<From>(from).CharacterIndex;
    to.CharacterCount = from.CharacterCount;
}

// A loading bar's range and value, kept as ProgressBar keeps them, for a load done away
// from the window.
struct CountedBar {
    int min = 0;
    int max = 100;
    int value = 0;

    explicit CountedBar(const ProgressBar& bar)
        : min(bar.Min())
        , max(bar.Max())
        , value(bar.Value())
    {
    }
    int Min() const { return min; }
    int Max() const { return max; }
    int Value() const { return value; }
    void setMax(int m)
    {
        min = qMin(min, m);
        max = m;
        setValue(value);
    }
    void setValue(int v) { value = qBound(min, v, max); }
};

struct CountedBars {
    mutable CountedBar vocabulary;
    mutable CountedBar sentences;
    mutable CountedBar characters;
};

// A file the load ahead looked at, as it was then: where it was found and its stamp.
struct SeenFile {
    QString path;
    bool exists = false;
    QString resolved;
    std::optional<FileStamp> stamp;
};

// Something only the program's own reader does: a message, or runs of random blanks.
struct NeedsTheProgram {
};

// The course's files read on the load ahead's thread: each one it looks at is noted.
struct AheadFiles {
    std::vector<SeenFile>& seen;

    bool exists(const QString& path)
    {
        seen.push_back({ path, FileExists(path), {}, {} });
        return seen.back().exists;
    }
    Array1<QString> lines(const QString& path, const QString& tag)
    {
        SeenFile& noted = seen.back();
        noted.resolved = ResolvePath(path);
        noted.stamp = StampOf(noted.resolved);
        QFile file(noted.resolved);
        if (!noted.stamp || !file.open(QIODevice::ReadOnly))
            throw NeedsTheProgram();
        const QByteArray bytes = file.readAll();
        // A file written while it was read is read again by the steps.
        if (bytes.size() != noted.stamp->size || StampOf(noted.resolved) != noted.stamp)
            throw NeedsTheProgram();
        std::optional<Array1<QString>> lines = DecodeWithoutBlanks(bytes, tag);
        if (!lines)
            throw NeedsTheProgram();
        return std::move(*lines);
    }
    [[noreturn]] void titlesMissing() const { throw NeedsTheProgram(); }
};

} // namespace

QString WelcomePhrase()
{
    return QStringLiteral("huan1 ying2 shi3 yong4 ") + BuildInfo::ProductNamePinyin;
}

void LoadTitles(const LoadingBars& bars)
{
    ProgramFiles files;
    loadTitles(programState, bars, files);
}

void LoadVocabulary(const LoadingBars& bars)
{
    ProgramFiles files;
    loadVocabulary(programState, bars, files);
}

void BuildCharacterIndex(const LoadingBars& bars)
{
    buildCharacterIndex(programState, bars);
}

struct CourseLoadAhead::Result {
    explicit Result(const LoadingBars& start)
        : bars { CountedBar(start.vocabulary), CountedBar(start.sentences), CountedBar(start.characters) }
    {
    }

    ProgramState tables;
    CountedBars bars;
    std::vector<SeenFile> seen;
    bool done = false;
};

CourseLoadAhead::CourseLoadAhead(const LoadingBars& bars)
    : m_result(std::make_unique<Result>(bars))
{
    m_result->tables.AppFolder = AppFolder;
    assignCourseTables(programState, m_result->tables);
    m_worker = std::thread([result = m_result.get()] {
        AheadFiles files { result->seen };
        try {
            loadTitles(result->tables, result->bars, files);
            loadVocabulary(result->tables, result->bars, files);
            buildCharacterIndex(result->tables, result->bars);
            result->done = true;
        } catch (...) {
            // Left to the steps: a message or random blanks, or a fault they meet as well.
        }
    });
}

CourseLoadAhead::~CourseLoadAhead()
{
    Wait();
}

void CourseLoadAhead::Wait()
{
    if (m_worker.joinable())
        m_worker.join();
}

bool CourseLoadAhead::Take(const LoadingBars& bars)
{
    Wait();
    if (!m_result->done)
        return false;
    for (const SeenFile& file : m_result->seen) {
        if (!file.exists) {
            if (FileExists(file.path))
                return false;
            continue;
        }
        // The same file, unchanged where it was found, is still the file the steps would read.
        const QString resolved = ResolvePath(file.path);
        if (resolved != file.resolved || StampOf(resolved) != file.stamp || FileFaultFor(resolved, FileAccess::Read))
            return false;
    }
    assignCourseTables(std::move(m_result->tables), programState);
    for (auto [bar, counted] :
        { std::pair<ProgressBar&, const CountedBar&> { bars.vocabulary, m_result->bars.vocabulary },
            { bars.sentences, m_result->bars.sentences }, { bars.characters, m_result->bars.characters } }) {
        bar.setMax(counted.max);
        bar.setValue(counted.value);
    }
    m_result->done = false;
    return true;
}
