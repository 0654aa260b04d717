/*
 * Builds the typing task's data from the word table and the character index. Each character gets
 * the syllable at its own position in the first word that contains it. Typed letters are matched
 * against each index entry's readings: exact spellings come first, then spellings that only begin
 * with the letters.
 */
#include "drills/TypingCharacters.h"

#include "core/Module1.h"
#include "core/Pinyin.h"

namespace
{

// The word's pinyin cut after each digit, at most `limit` syllables.
QStringList syllables(const QString& pinyin, int limit)
{
    // A syllable ends at its tone digit, so letters with no digit after them are dropped. With a
    // limit of 2, "ni3 hao3 ma" gives "ni3" and " hao3", blanks included.
    QStringList out;
    QString pending;
    for (const QChar c : pinyin) {
        if (out.size() >= limit)
            break;
        pending.append(c);
        if (IsDigitChar(c)) {
            out.append(pending);
            pending.clear();
        }
    }
    return out;
}

PinyinCandidate candidate(const CharacterEntry& entry, const CharReading& reading)
{
    return { entry.Char, reading.Letter, reading.Syllable, reading.Tone, reading.SoundTone };
}

} // namespace

QList<TypingCharacter> TypingCharactersOf(const QString& chars)
{
    QList<TypingCharacter> list;
    // A character written as a surrogate pair is one character with one syllable.
    for (const QString& c : Characters(chars)) {
        TypingCharacter t { c, QString() };
        for (int j = 1; j <= WordCount && j <= WordTable.entries(); ++j) {
            const QString chinese = StripPunct(WordTable(0, j));
            const qsizetype at = chinese.indexOf(c);
            if (at < 0)
                continue;
            // p is the 1-based position counted in characters, so a surrogate pair counts once.
            // For "你好" and "好", at is 1 and p is 2.
            const int p = CharacterLength(chinese.left(at)) + 1;
            // The limit is the word's character count, so syllables beyond the characters are
            // never cut.
            const QStringList cut = syllables(WordTable(2, j), CharacterLength(chinese));
            // When the pinyin has fewer syllables than p, Pinyin stays empty.
            if (p <= cut.size())
                t.Pinyin = TrimBlanks(cut.at(p - 1));
            // Only the first word holding the character is used, even when it gave no syllable.
            break;
        }
        list.append(t);
    }
    return list;
}

QList<PinyinCandidate> CandidatesFor(const QString& typed)
{
    QList<PinyinCandidate> list;
    // Bounded by both counts, so the index is never read past its size.
    const int count = qMin(int(CharacterCount), CharacterIndex.size());
    for (int e = 1; e <= count; ++e) {
        const CharacterEntry& entry = CharacterIndex(e);
        for (const CharReading& r : entry.Readings) {
            if (r.Syllable == typed) {
                list.append(candidate(entry, r));
                break;
            }
        }
    }
    for (int e = 1; e <= count; ++e) {
        const CharacterEntry& entry = CharacterIndex(e);
        for (const CharReading& r : entry.Readings) {
            // Excluding exact spellings keeps the second pass to prefixes only. An empty typed
            // string matches every non-empty reading here.
            if (r.Syllable != typed && r.Syllable.startsWith(typed)) {
                list.append(candidate(entry, r));
                break;
            }
        }
    }
    return list;
}
