#pragma once

// Steps a tool window takes when it closes, in the order each window needs them; the
// shared player and the dictionary are left as a task window leaves them.
#include "core/LessonMenus.h"
#include "reading/ReadingReturn.h"

#include <QString>

// Looks a word (characters, or pinyin with tone digits) up in the dictionary above the tool.
void LookUpInDictionary(const QString& word);
