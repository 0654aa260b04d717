#pragma once

// Steps a tool window takes when it closes, in the order each window needs them; the
// shared player and the dictionary are left as a task window leaves them.
#include "shell/LessonMenus.h"

#include <QString>

// The main menu and then the tools menu become visible again; the focus is not moved.
void ShowToolsMenu();

// Looks a word (characters, or pinyin with tone digits) up in the dictionary above the tool.
void LookUpInDictionary(const QString& word);
