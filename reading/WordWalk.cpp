/*
 * Walks a lesson text from a 1-based position to the next run of characters that matches a lesson
 * word or, failing that, a vocabulary entry. It also gives the syllables of a found word out of
 * its entry's tone-numbered pinyin. For the character at the current position, NextWalkWord has
 * collect build candidate forms from one table, and bestMatch keeps the longest form actually
 * written there. The walk's result carries the entry index and the table (Source), which
 * WalkedWordSyllables takes back to pick the entry whose pinyin is cut.
 */
#include "reading/WordWalk.h"

#include "core/Module1.h"
#include "core/Pinyin.h"

#include <QList>

namespace
{

// The character at position (from 1), a surrogate pair whole; empty outside the text.
QString characterAt(const QString& text, int position)
{
    const int i = position - 1;
    const bool pair = i >= 0 && i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
    return text.mid(i, pair ? 2 : 1);
}

// Whether w begins with the character c (an empty c begins only an empty w).
bool beginsWith(const QString& w, const QString& c)
{
    // For a surrogate-pair c (size 2), the first two units of w are compared, so the pair is
    // matched whole.
    return w.left(qMax(1, int(c.size()))) == c;
}

// One word form with the 1-based entry it came from; several candidates share an index when an
// entry is split into parts.
struct Candidate {
    QString word;
    int index;
};

// The parts of an entry's Chinese that may start at character c.
void collect(QList<Candidate>& candidates, const QString& chinese, int index, const QString& c)
{
    // A dotted entry that has a space once its dots become spaces is split into parts. Any other
    // entry, spaces included, is tried whole.
    QString w = StripParen(chinese);
    if (w.contains(QLatin1Char('.'))) {
        w = DotsToSpaces(w);
        if (w.contains(QLatin1Char(' '))) {
            // Each part on its own; never the parts joined.
            for (const QString& part : w.split(QLatin1Char(' ')))
                if (beginsWith(part, c))
                    candidates.append({ part, index });
            return;
        }
    }
    if (beginsWith(w, c))
        candidates.append({ w, index });
}

// The longest candidate written in the text at scanPos, the first of equal length; -1 for none.
int bestMatch(const QList<Candidate>& candidates, const QString& text, int textLength, int scanPos, bool vocabulary)
{
    // With 中国 and 中国人 both written at scanPos, the length-3 form wins; between equal lengths the
    // strict > keeps the earlier candidate.
    int best = -1;
    for (int k = 0; k < candidates.size(); ++k) {
        const QString& w = candidates.at(k).word;
        const int len = int(w.size());
        // Lengths count UTF-16 units; the word's last unit must not pass textLength: at scanPos 9,
        // a length of 3 needs textLength of at least 11.
        if (len == 0 || scanPos + len - 1 > textLength)
            continue;
        if (vocabulary) {
            // scanPos + len is the position just after the word, so next is the character that
            // follows it.
            const QString next = characterAt(text, scanPos + len);
            // 我看 only before a mark or a letter; 小山 never before 羊.
            if (w == QStringLiteral("我看") && (next.isEmpty() || !HasNonHanzi(next)))
                continue;
            if (w == QStringLiteral("小山") && next == QStringLiteral("羊"))
                continue;
        }
        // Converts the 1-based scanPos to the string's 0-based offset.
        if (text.mid(scanPos - 1, len) != w)
            continue;
        if (best < 0 || len > candidates.at(best).word.size())
            best = k;
    }
    return best;
}

} // namespace

WalkStep NextWalkWord(const QString& text, int textLength, int scanPos)
{
    // The walk is bounded by both the given length and the string itself, and the table counts by
    // the entries that really exist.
    const int last = qMin(textLength, int(text.size()));
    const int words = qMin(int(WordCount), WordTable.entries());
    const int vocabulary = qMin(int(LessonVocabCount), VocabWords.entries());
    while (scanPos <= last) {
        const QString c = characterAt(text, scanPos);
        if (HasNonHanzi(c)) {
            scanPos += qMax(1, int(c.size()));
            continue;
        }
        QList<Candidate> candidates;
        for (int i = 1; i <= words; ++i)
            collect(candidates, WordTable(0, i), i, c);
        // Lesson words are tried first: a match there is returned with Source true even when a
        // longer vocabulary form is also written here.
        int k = bestMatch(candidates, text, last, scanPos, false);
        if (k >= 0)
            return { false, candidates.at(k).word, candidates.at(k).index, true, true, scanPos };

        candidates.clear();
        for (int i = 1; i <= vocabulary; ++i)
            collect(candidates, VocabWords(0, i), i, c);
        k = bestMatch(candidates, text, last, scanPos, true);
        if (k >= 0)
            return { false, candidates.at(k).word, candidates.at(k).index, false, true, scanPos };
        // Vocabulary forms start with c but none is written here, or the exceptions refused all of
        // them: the lone character goes with the first such entry.
        if (!candidates.isEmpty())
            return { false, c, candidates.first().index, false, true, scanPos };
        // Last resort: any vocabulary entry holding c anywhere, returned with Search false.
        for (int i = 1; i <= vocabulary; ++i)
            if (VocabWords(0, i).contains(c))
                return { false, c, i, false, false, scanPos };
        // A character no table holds is stepped over by its own size.
        scanPos += qMax(1, int(c.size()));
    }
    // Only End and ScanPos are set; ScanPos is then past the last position.
    WalkStep end;
    end.End = true;
    end.ScanPos = scanPos;
    return end;
}

QString WordSyllables(const QString& word, const QString& entryChinese, const QString& entryPinyin)
{
    // Syllables count characters: a surrogate pair has one.
    const int n = CharacterLength(word);
    const QString stripped = StripPunct(entryChinese);
    const qsizetype at = stripped.indexOf(word);
    // pos is the word's 1-based character place in the stripped Chinese: in 我们好, 好 sits at offset
    // 2, giving pos 3.
    const int pos = at < 0 ? 0 : CharacterLength(stripped.left(at)) + 1;
    QString sound;
    QString syllable;
    int s = 0;
    // Each syllable runs up to its tone digit, and dots are dropped: wo3.men0.hao3 numbers wo3 1,
    // men0 2, hao3 3, so pos 3 with n 1 gives hao3.
    for (const QChar ch : entryPinyin) {
        if (ch == QLatin1Char('.'))
            continue;
        syllable += ch;
        if (!IsDigitChar(ch))
            continue;
        ++s;
        if (pos <= s && s < pos + n)
            sound += syllable;
        syllable.clear();
    }
    return sound;
}

QString WalkedWordSyllables(const QString& word, int index, bool source)
{
    // Lesson entries read their pinyin from WordTable column 2. Vocabulary entries need the index
    // in both VocabWords and VocabPinyin.
    if (source && index >= 1 && index <= WordTable.entries())
        return WordSyllables(word, WordTable(0, index), WordTable(2, index));
    if (!source && index >= 1 && index <= VocabWords.entries() && index <= VocabPinyin.size())
        return WordSyllables(word, VocabWords(0, index), VocabPinyin(index));
    return {};
}
