#pragma once

// Pinyin and text routines shared by every window. A character is one UTF-16 code
// unit and characters are compared code for code, except in the routines that say they
// keep a surrogate pair whole.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// The Chinese punctuation marks that HasNonHanzi and KeepHanzi treat as non-Chinese.
inline constexpr std::array<char16_t, 20> ChineseMarks = {
    u'\xFF0C', // ，
    u'\x3002', // 。
    u'\xFF1B', // ；
    u'\xFF1A', // ：
    u'\x201C', // “
    u'\x201D', // ”
    u'\xFF01', // ！
    u'\xFF1F', // ？
    u'\x3001', // 、
    u'\x2026', // …
    u'\xFF08', // （
    u'\xFF09', // ）
    u'\x2018', // ‘
    u'\x2019', // ’
    u'\x3010', // 【
    u'\x3011', // 】
    u'\x300A', // 《
    u'\x300B', // 》
    u'\x2014', // —
    u'\x00B7', // ·
};

bool IsChineseMark(QChar c);

// Removes leading and trailing U+0020 blanks only (never tabs, line breaks or U+3000).
QString TrimBlanks(const QString& s);

// The ASCII digits 0 to 9 only.
bool IsDigitChar(QChar c);

// Right-aligns n in three characters for n up to 999.
QString PadIndex(qint16 n);

// The vowel a, o, e, i, u or v with the mark of tone 1 to 4.
QString ToneVowel(const QString& vowel, qint16 tone);

// Every lower-case v becomes ü.
QString VToU(const QString& s);

// Dotted tone-numbered pinyin ("zh.ao4 m.a0") to pinyin with tone marks ("zhào ma").
QString ToneMarks(const QString& s);

// Drops / . ( ) \ ？ ！ ， （ ） 。 (dotted pinyin to its sound form, Chinese words before counting).
QString StripPunct(const QString& s);

// Every "." becomes a blank, then the text is trimmed.
QString DotsToSpaces(const QString& s);

// Drops ) ( ？ ！ ， (Chinese words before the dictionary's substring search).
QString StripPunct2(const QString& s);

// Day 1 (Sunday) to 7 in Chinese or English; any other day gives "".
QString WeekdayName(bool chinese, qint16 day);

// Removes bracketed notes and ";" from an English meaning, then trims.
QString StripParen(const QString& s);

// True when a character has a code from 0 to 255 or is one of the Chinese marks.
bool HasNonHanzi(const QString& s);

// Keeps the characters that HasNonHanzi does not object to.
QString KeepHanzi(const QString& s);

// The keyword searches' text comparison: text holds part, letters compared without regard to case.
bool HoldsText(const QString& text, const QString& part);

// The characters of s in order, a surrogate pair kept whole as one character.
QStringList Characters(const QString& s);

// How many characters s holds, a surrogate pair counting once.
int CharacterLength(const QString& s);

// Cuts tone-numbered pinyin after each digit into SyllableTokens.
void SplitSyllables(const QString& s);
