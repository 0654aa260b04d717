/*
 * Two checks on lesson text: a translation is judged by its length and by how many meaning words
 * of the word table it contains, and a word-list row is placed by searching rows 1 to k in turn,
 * each search starting from where the row before it was found.
 */
#include "reading/ReadingChecks.h"

#include "core/Module1.h"
#include "core/Pinyin.h"

bool TranslationCheck(const QString& lessonText, const QString& translation)
{
    if (2 * translation.size() < lessonText.size())
        return false;
    const int words = qMin(int(WordCount), WordTable.entries());
    // No new words: the ratio has no value, and the length has decided.
    if (words == 0)
        return true;
    QString meanings;
    for (int i = 1; i <= words; ++i)
        meanings += StripParen(WordTable(1, i)) + QLatin1Char(' ');
    int hits = 0;
    // A meaning word repeated in the table counts each time it appears; with 5 new words, 3 hits
    // pass (6 > 5) and 2 fail.
    for (const QString& w : meanings.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (translation.contains(w, Qt::CaseInsensitive))
            ++hits;
    // hits / words rounded half-to-even is at least 1.
    return 2 * hits > words;
}

WordPlace LocateListWord(const QString& text, const QStringList& rowsChinese, int k)
{
    int p0 = 1;
    int h = 0;
    QString search;
    for (int i = 1; i <= k && i <= rowsChinese.size(); ++i) {
        const QString c = rowsChinese.at(i - 1);
        const bool partial = DotsToSpaces(c).contains(QLatin1Char(' ')) || c.contains(QLatin1Char('('))
            || c.contains(QLatin1Char(')'));
        search = partial ? StripPunct(c).left(1) : StripPunct(c);
        // h is 1-based and 0 when the row is missing; only the last row's h decides the result.
        h = int(text.indexOf(search, p0 - 1)) + 1;
        if (h > 1)
            p0 = h - 1;
    }
    WordPlace place;
    if (h >= 1) {
        place = { true, h - 1, int(search.size()) };
    } else {
        const int anywhere = int(text.indexOf(search));
        if (anywhere >= 0)
            place = { true, anywhere, int(search.size()) };
    }
    return place;
}
