/*
 * Searches the course vocabulary and builds the dictionary's texts from the course tables alone;
 * nothing is kept between calls. SearchVocabulary picks a mode from the word's shape and returns
 * entry numbers from 1, and ResultRowOf turns each hit into a ResultRow. ChooseRow,
 * LocateHeadword, ExampleLines, EntryDetails and EntrySoundOf all work from such rows.
 * HeadwordParts splits a headword the same way for Locate and for the example search.
 */
#include "reading/DictionarySearch.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"

#include <algorithm>

namespace
{

const QString CrLf = QStringLiteral("\r\n");

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The ASCII marks plus full-width punctuation that the pinyin search drops before comparing.
bool isPunct(QChar c)
{
    switch (c.unicode()) {
    case u'/':
    case u'.':
    case u'(':
    case u')':
    case u'\\':
    case 0xFF1F:
    case 0xFF01:
    case 0xFF0C:
    case 0xFF08:
    case 0xFF09:
    case 0x3002:
        return true;
    default:
        return false;
    }
}

// A narrower set, brackets and three full-width marks. A Chinese entry containing any of them is
// compared without them, so "好(的)" is found by "好的".
bool isPunct2(QChar c)
{
    switch (c.unicode()) {
    case u'(':
    case u')':
    case 0xFF1F:
    case 0xFF01:
    case 0xFF0C:
        return true;
    default:
        return false;
    }
}

// s without the characters drop() names, written into a buffer kept between entries.
template <class Drop> const QString& stripInto(QString& buffer, const QString& s, Drop drop)
{
    // resize(0) keeps the buffer's storage for the next entry. The reference returned stays valid
    // only until the buffer is used again.
    buffer.resize(0);
    for (const QChar c : s)
        if (!drop(c))
            buffer.append(c);
    return buffer;
}

// Only A–Z are folded, by adding 32 ('Q' becomes 'q'); every other character is left as it is.
QChar asciiLower(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(c.unicode() + 32) : c;
}

QString asciiLower(const QString& s)
{
    QString out = s;
    for (QChar& c : out)
        c = asciiLower(c);
    return out;
}

// A word without letters that have a case compares the same with and without regard to case.
Qt::CaseSensitivity caseFor(const QString& word)
{
    // For example, "好" stays case sensitive, while "TV" is compared without regard to case because
    // 'T' changes under case folding.
    for (const QChar c : word)
        if (c.toCaseFolded() != c || c.toUpper() != c)
            return Qt::CaseInsensitive;
    return Qt::CaseSensitive;
}

bool hasPunct2(const QString& s)
{
    for (const QChar c : s)
        if (isPunct2(c))
            return true;
    return false;
}

// The entries the tables really hold, whatever the counts say.
int vocabularyEntries()
{
    return std::min({ int(VocabCount), VocabWords.entries(), VocabPinyin.size(), VocabSource.entries() });
}

} // namespace

// The digit test comes first, so "a4" is pinyin. "love" is English, "爱" is Chinese, and an empty
// word also falls through to Chinese.
SearchMode SearchModeOf(const QString& word)
{
    if (!word.isEmpty() && IsDigitChar(word.back()))
        return SearchMode::Pinyin;
    if (!word.isEmpty() && isLatinLetter(word.front()))
        return SearchMode::English;
    return SearchMode::Chinese;
}

QList<int> SearchVocabulary(const QString& word, int fullMatch)
{
    QList<int> hits;
    if (word.isEmpty())
        return hits;
    const int entries = vocabularyEntries();
    QString buffer;
    switch (SearchModeOf(word)) {
    case SearchMode::Pinyin: {
        // Whole syllables: the entry's pinyin between blanks holds the word between blanks.
        // Both sides are compared with ASCII letters folded to lower case.
        const QString needle = QLatin1Char(' ') + asciiLower(word) + QLatin1Char(' ');
        for (int k = 1; k <= entries; ++k) {
            buffer.resize(0);
            buffer.append(QLatin1Char(' '));
            for (const QChar c : VocabPinyin(k))
                if (!isPunct(c))
                    buffer.append(asciiLower(c));
            buffer.append(QLatin1Char(' '));
            if (buffer.contains(needle))
                hits.append(k);
        }
        break;
    }
    case SearchMode::English: {
        // A whole word: the word after a blank, then a blank or the ";" between meanings.
        const QString before = QLatin1Char(' ') + word;
        for (int k = 1; k <= entries; ++k) {
            const QString& english = VocabWords(1, k);
            // Each occurrence is tried in turn. In " lovely; love " the word "love" first lands
            // before 'l', which does not qualify, and the loop then finds the second occurrence,
            // followed by a blank.
            for (qsizetype at = english.indexOf(before, 0, Qt::CaseInsensitive); at >= 0;
                 at = english.indexOf(before, at + 1, Qt::CaseInsensitive)) {
                const qsizetype next = at + before.size();
                if (next < english.size()
                    && (english.at(next) == QLatin1Char(' ') || english.at(next) == QLatin1Char(';'))) {
                    hits.append(k);
                    break;
                }
            }
        }
        break;
    }
    case SearchMode::Chinese: {
        const Qt::CaseSensitivity cs = caseFor(word);
        for (int k = 1; k <= entries; ++k) {
            const QString& chinese = VocabWords(0, k);
            bool hit;
            // In the drill (fullMatch -1), and with any other nonzero value, the whole entry must
            // equal the word.
            if (fullMatch != 0)
                hit = chinese.compare(word, cs) == 0;
            else if (hasPunct2(chinese))
                hit = stripInto(buffer, chinese, isPunct2).contains(word, cs);
            else
                hit = chinese.contains(word, cs);
            if (hit)
                hits.append(k);
        }
        break;
    }
    }
    return hits;
}

ResultRow ResultRowOf(int n, int k)
{
    ResultRow row;
    row.Index = PadIndex(qint16(n));
    row.Chinese = VocabWords(0, k);
    row.English = VocabWords(1, k);
    row.Pinyin = VocabPinyin(k);
    row.Origin1 = QString::number(VocabSource(0, k));
    row.Origin2 = QString::number(VocabSource(1, k));
    return row;
}

// "  12abc" gives 12, "-3" gives -3 and "x" gives 0. The value is clamped to 1,000,000,000 while
// it is read, so a long run of digits cannot overflow.
int LeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    for (; i < text.size() && IsDigitChar(text.at(i)); ++i)
        value = qMin<qint64>(value * 10 + (text.at(i).unicode() - u'0'), 1'000'000'000);
    return int(negative ? -value : value);
}

// In the drill only the lesson number counts and the word is ignored: with openLesson 5 and rows
// whose Origin2 is "3" and "5", the result is 1.
int ChooseRow(const QList<ResultRow>& rows, const QString& word, bool drillOpen, int openLesson)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (drillOpen ? LeadingNumber(rows.at(i).Origin2) == openLesson : rows.at(i).Chinese == word)
            return i;
    }
    return -1;
}

// For example, "看(一)看" gives "看", then the skipped "一" whose ")" closes the first part, then "看":
// the parts are ["看", "看"].
QStringList HeadwordParts(const QString& headword)
{
    QStringList parts;
    QString part;
    bool skipping = false;
    for (const QChar c : headword) {
        if (skipping) {
            // The closing bracket ends the part that the stretch interrupted.
            if (c == QLatin1Char(')')) {
                skipping = false;
                if (!part.isEmpty())
                    parts.append(part);
                part.clear();
            }
            continue;
        }
        if (c == QLatin1Char('(')) {
            skipping = true;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(')')) {
            if (!part.isEmpty())
                parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    if (!part.isEmpty())
        parts.append(part);
    return parts;
}

// Only the first part of the trimmed headword is located, ignoring case.
LocateResult LocateHeadword(const QString& details, const QString& headword, int locateStart, int restart)
{
    LocateResult result;
    const QStringList parts = HeadwordParts(TrimBlanks(headword));
    if (parts.isEmpty())
        return result;
    const QString& part = parts.front();
    // InStr from a position counted from 1; a start past the end finds nothing.
    auto find = [&](int start) {
        if (start < 1 || start > details.size())
            return -1;
        return int(details.indexOf(part, start - 1, Qt::CaseInsensitive));
    };
    int p = find(locateStart);
    if (p < 0)
        p = find(restart);
    if (p < 0)
        return result;
    result.found = true;
    result.selStart = p;
    result.selLength = int(part.size());
    result.nextStart = p + int(part.size()) + 1;
    return result;
}

namespace
{

// Every part occurs in the sentence, each after the end of the one before.
bool qualifies(const QString& sentence, const QStringList& parts)
{
    // Matches are consumed in order, so the parts ["看", "看"] qualify in "看一看" but not in "看书".
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = sentence.indexOf(part, from);
        if (at < 0)
            return false;
        from = at + part.size();
    }
    return true;
}

} // namespace

QString ExampleLines(const QString& headword, int ownLesson, int lastFullMatch)
{
    const QStringList parts = HeadwordParts(headword);
    const int rows = std::min({ int(ExampleSentenceCount), ExampleSentences.size(), ExampleSentenceLesson.size() });

    // The first run of rows of the own lesson.
    int blockFirst = 0;
    int blockLast = -1;
    for (int i = 1; i <= rows; ++i) {
        if (ExampleSentenceLesson(i) == ownLesson) {
            blockFirst = i;
            blockLast = i;
            while (blockLast < rows && ExampleSentenceLesson(blockLast + 1) == ownLesson)
                ++blockLast;
            break;
        }
    }

    QString lines;
    int count = 0;
    auto add = [&](int i) {
        ++count;
        // Each line starts on a new line with its running number and a full-width closing bracket,
        // and ends with the sentence's lesson.
        lines += CrLf + QString::number(count) + QChar(0xFF09) + ExampleSentences(i) + QStringLiteral(" [Lesson  第 ")
            + QString::number(ExampleSentenceLesson(i)) + QStringLiteral(" 课]");
    };
    for (int i = blockFirst; i <= blockLast; ++i)
        if (qualifies(ExampleSentences(i), parts))
            add(i);

    // Other lessons are searched only for a headword without brackets, outside the drill's full
    // match, and with a single part.
    const bool othersToo = !headword.contains(QLatin1Char('(')) && lastFullMatch != -1 && parts.size() < 2;
    if (othersToo) {
        for (int i = 1; i <= rows; ++i) {
            if (i >= blockFirst && i <= blockLast)
                continue;
            if (!qualifies(ExampleSentences(i), parts))
                continue;
            add(i);
            // The count includes the own lesson's lines: with 6 of those, at most 14 more are
            // added.
            if (count >= 20)
                break;
        }
    }
    // "0" marks a built result with no lines; ExampleText relies on it, and EntryDetails tests for
    // it.
    return lines.isEmpty() ? QStringLiteral("0") : lines;
}

QString EntryDetails(const ResultRow& row, bool hideExamples, int currentTask, const QString& examples)
{
    const QString marked = ToneMarks(row.Pinyin);
    const QString l1
        = marked.isEmpty() ? row.Chinese : row.Chinese + QStringLiteral("  ( ") + marked + QStringLiteral(" )  ");
    QString origin;
    if (row.Origin1 == QLatin1String("1"))
        origin = QStringLiteral("[Lesson 第 ") + row.Origin2 + QStringLiteral(" 课]") + CrLf;
    else if (row.Origin1 == QLatin1String("2"))
        origin = QStringLiteral("[Additional Vocabulary 附加词汇]") + CrLf;
    const QString head = l1 + CrLf + row.English + CrLf + origin;
    if (hideExamples)
        return head + QStringLiteral("Example Sentences  例句：(being hid)");
    if (examples.isEmpty() || examples == QLatin1String("0"))
        return head;
    // In task 3 the English and origin lines are left out; since the examples begin with CrLf,
    // they follow the headword line directly.
    if (currentTask == 3)
        return l1 + examples;
    return head + QStringLiteral("Example Sentences  例句：") + examples;
}

EntrySound EntrySoundOf(const ResultRow& row)
{
    EntrySound sound;
    // A headword of more than one character, after punctuation is stripped, is given to the queue
    // as its whole stripped pinyin.
    if (StripPunct(row.Chinese).size() != 1) {
        sound.syllables = StripPunct(row.Pinyin);
        return sound;
    }
    sound.oneCharacter = true;
    QString s;
    if (!row.Pinyin.isEmpty() && IsDigitChar(row.Pinyin.back())) {
        sound.tone = row.Pinyin.back();
        s = StripPunct(row.Pinyin);
        // "ma0" keeps tone "0" but names the recording from "ma1". Pinyin with no final digit is
        // used as it is, with tone "0".
        if (s.endsWith(QLatin1Char('0')))
            s.back() = QLatin1Char('1');
    } else {
        sound.tone = QStringLiteral("0");
        s = row.Pinyin;
    }
    // A row without pinyin has no recording to name.
    if (s.isEmpty())
        return sound;
    sound.file = SyllableRecording(s);
    return sound;
}
