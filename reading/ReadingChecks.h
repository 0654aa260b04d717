#pragma once

// What the reading windows of tasks 1 and 6 decide from their texts: whether a
// translation passes task 1, and where the word list finds a word in the lesson text.

#include <QString>
#include <QStringList>

// Task 1 passes when the translation is at least half as long as the lesson text and
// more than half as many of the new words' meaning words (bracketed notes left out) turn
// up in it, in any case and as parts of words, as the lesson has new words. A lesson
// without new words is judged by the length alone.
bool TranslationCheck(const QString& lessonText, const QString& translation);

// Where row k (from 1) of the word list lies in the lesson text, given the Chinese of
// rows 1 to k: each row is searched from one character before the place of the row above
// it; a dotted or bracketed word by its first character. Selection start from 0.
struct WordPlace {
    bool Found = false;
    int SelStart = 0;
    int SelLength = 0;
};
WordPlace LocateListWord(const QString& text, const QStringList& rowsChinese, int k);
