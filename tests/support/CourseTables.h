#pragma once

// Course tables filled in memory for window and look-up tests.

#include "core/Module1.h"
#include "core/Pinyin.h"

#include <QString>
#include <QStringList>

// Appends a vocabulary entry as the loading window stores it (English padded with blanks).
inline void AddVocabulary(
    const QString& chinese, const QString& english, const QString& pinyin, qint16 kind = 1, qint16 number = 1)
{
    VocabWords.appendEntry({ chinese, QLatin1Char(' ') + english + QLatin1Char(' ') });
    VocabPinyin.append(pinyin);
    VocabSource.appendEntry({ kind, number });
    ++VocabCount;
    ++VocabPinyinCount;
    if (kind == 1)
        LessonVocabCount = VocabCount;
}

inline void AddExampleSentence(qint16 lesson, const QString& sentence)
{
    ExampleSentences.append(sentence);
    ExampleSentenceLesson.append(lesson);
    ++ExampleSentenceCount;
}

// Appends a character with its readings, each dotted with its tone digit ("h.ao3", "m.a0").
inline void AddCharacter(const QString& character, const QStringList& readings)
{
    CharacterEntry entry;
    entry.Char = character;
    for (const QString& r : readings) {
        CharReading reading;
        const bool digit = !r.isEmpty() && IsDigitChar(r.back());
        reading.Dotted = digit ? r.chopped(1) : r;
        reading.SourceTone = digit ? r.right(1) : QString();
        reading.Syllable = StripPunct(reading.Dotted);
        reading.Letter = reading.Syllable.left(1);
        reading.Tone = digit ? reading.SourceTone : QStringLiteral("0");
        reading.SoundTone = !digit
            ? QString()
            : (reading.SourceTone == QLatin1String("0") ? QStringLiteral("1") : reading.SourceTone);
        entry.Readings.append(reading);
        ++entry.ReadingCount;
    }
    CharacterIndex.append(entry);
    ++CharacterCount;
}
