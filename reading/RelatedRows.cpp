/*
 * Builds related-expression rows from the course tables (VocabWords, VocabPinyin and the lesson's
 * WordTable) and maps tone-numbered pinyin to a tone and a recording. Each list is scanned from
 * entry 1 in order and stops growing once it reaches its cap. Loop bounds are clamped to the table
 * sizes.
 */
#include "reading/RelatedRows.h"

#include "core/CourseLayout.h"
#include "core/Module1.h"
#include "core/Pinyin.h"

namespace
{

constexpr int NewWordRows = 20;
constexpr int OtherRows = 10;

int vocabularyEntries()
{
    return qMin(int(VocabCount), VocabWords.entries());
}

int lessonVocabularyEntries()
{
    return qMin(int(LessonVocabCount), vocabularyEntries());
}

int wordTableEntries()
{
    return qMin(int(WordCount), WordTable.entries());
}

QString vocabularyPinyin(int k)
{
    // VocabPinyin may be shorter than VocabWords; an entry past its end gets an empty pinyin.
    return k <= VocabPinyin.size() ? VocabPinyin(k) : QString();
}

// Vocabulary entry k with its pinyin marked.
RelatedRow dictRow(int k)
{
    const QString pinyin = vocabularyPinyin(k);
    return { VocabWords(0, k), ToneMarks(pinyin), TrimBlanks(VocabWords(1, k)), pinyin };
}

RelatedRow row(int k, bool withPinyin, bool source)
{
    if (source) {
        const QString pinyin = WordTable(2, k);
        // Lesson rows keep their tone-numbered pinyin for speaking with the punctuation stripped;
        // vocabulary rows pass it on unchanged.
        return { WordTable(0, k), ToneMarks(pinyin), WordTable(1, k), StripPunct(pinyin) };
    }
    const QString pinyin = vocabularyPinyin(k);
    return { VocabWords(0, k), withPinyin ? ToneMarks(pinyin) : QString(), TrimBlanks(VocabWords(1, k)), pinyin };
}

} // namespace

QList<RelatedRow> NewWordRelations(const QString& word, const QString& english)
{
    QList<RelatedRow> rows;
    const bool oneCharacter = word.size() == 1;
    for (int k = 1; k <= vocabularyEntries() && rows.size() < NewWordRows; ++k) {
        const QString chinese = VocabWords(0, k);
        const bool otherMeaning = TrimBlanks(VocabWords(1, k)) != english;
        bool listed;
        if (oneCharacter) {
            listed = otherMeaning && (chinese.size() == 1 ? chinese == word : chinese.contains(word));
        } else if (chinese.size() == 1) {
            listed = word.contains(chinese);
        } else {
            // Two multi-character words are related when they share their first or their last
            // character, as 中国 and 中文 do, unless their meanings are equal.
            listed = otherMeaning && !chinese.isEmpty() && !word.isEmpty()
                && (chinese.right(1) == word.right(1) || chinese.left(1) == word.left(1));
        }
        if (listed)
            rows.append(dictRow(k));
    }
    return rows;
}

QList<RelatedRow> TypedCharacterRelations(const QString& word, bool withPinyin)
{
    QList<RelatedRow> rows;
    for (int k = 1; k <= vocabularyEntries() && rows.size() < OtherRows; ++k)
        if (VocabWords(0, k).contains(word))
            rows.append(row(k, withPinyin, false));
    return rows;
}

QList<RelatedRow> WalkedWordRelations(const QString& word, bool withPinyin, int index, bool source, bool search)
{
    QList<RelatedRow> rows;
    const int entries = source ? wordTableEntries() : vocabularyEntries();
    // An index outside the table adds no first row, and the search below then skips no entry.
    if (index >= 1 && index <= entries)
        rows.append(row(index, withPinyin, source));
    if (!search)
        return rows;
    // Only the lesson part of the vocabulary is searched.
    const int last = source ? entries : lessonVocabularyEntries();
    // The cap of 10 includes the first row, so at most 9 search hits can follow it.
    for (int i = 1; i <= last && rows.size() < OtherRows; ++i) {
        if (i == index)
            continue;
        const QString chinese = source ? WordTable(0, i) : VocabWords(0, i);
        if (StripParen(chinese).contains(word))
            rows.append(row(i, withPinyin, source));
    }
    return rows;
}

SyllableSound SyllableSoundOf(const QString& pinyin)
{
    QString tone = QStringLiteral("0");
    QString f = pinyin;
    // Without a trailing digit the tone stays 0 and the pinyin goes to SyllableRecording as given,
    // empty input included.
    if (!pinyin.isEmpty() && IsDigitChar(pinyin.back())) {
        tone = pinyin.right(1);
        f = StripPunct(pinyin);
        // The neutral tone plays the first tone's recording.
        if (tone == QLatin1String("0"))
            f = f.chopped(1) + QLatin1Char('1');
    }
    return { tone, SyllableRecording(f) };
}
