#pragma once

// Tone-numbered pinyin as the course files write it: a dot before the vowel that takes the tone mark.

#include <QString>
#include <optional>

// "zhuang1" -> "zhu.ang1", "lu:e4" -> "lv.e4", "ma5" -> "m.a0"; nothing for a token that is no syllable.
std::optional<QString> DotSyllable(const QString& token);

// Blank-separated syllables in the dotted form; nothing when a token is no syllable.
std::optional<QString> DotPinyin(const QString& pinyin);

// The recording name of one syllable: the dotted form without its dot ("ma5" -> "ma0"); nothing for no syllable.
std::optional<QString> PlainSyllable(const QString& token);
