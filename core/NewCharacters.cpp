#include "core/NewCharacters.h"

#include "core/Module1.h"
#include "core/Pinyin.h"

#include <algorithm>

namespace
{

// The vocabulary entries before the first one of the open lesson or a later lesson.
int earlierEntries()
{
    const int count = std::min({ int(VocabPinyinCount), VocabWords.entries(), VocabSource.entries() });
    for (int k = 1; k <= count; ++k) {
        if (VocabSource(1, k) >= OpenLesson)
            return k - 1;
    }
    return qMax(count, 0);
}

} // namespace

QString NewCharactersOfLesson()
{
    QString words;
    const int wordCount = qMin(int(WordCount), WordTable.entries());
    for (int i = 1; i <= wordCount; ++i)
        words += StripPunct(WordTable(0, i));
    if (words.isEmpty())
        return QString();

    // A character written as a surrogate pair is one character.
    QStringList chars;
    for (const QString& c : Characters(words)) {
        if (!chars.contains(c))
            chars.append(c);
    }
    if (OpenLesson == 1)
        return chars.join(QString());

    const int scanned = earlierEntries();
    QString result;
    for (const QString& c : chars) {
        bool met = false;
        for (int k = 1; k <= scanned && !met; ++k)
            met = VocabWords(0, k).contains(c);
        if (!met)
            result.append(c);
    }
    return result;
}
